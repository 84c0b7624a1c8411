/*
 * Attaches the shared return action to this clip at LAST_FRAME.
 */
#include "OneShotAnim181.h"

#include "GeneratedClip.h"

OneShotAnim181::OneShotAnim181() : rt::MovieClip("OneShotAnim181") {
    setClassName("OneShotAnim181");
    generated::addReturnParentAction(*this, LAST_FRAME);
}

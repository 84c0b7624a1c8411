/*
 * Attaches the shared return action to this clip at LAST_FRAME.
 */
#include "OneShotAnim66.h"

#include "GeneratedClip.h"

OneShotAnim66::OneShotAnim66() : rt::MovieClip("OneShotAnim66") {
    setClassName("OneShotAnim66");
    generated::addReturnParentAction(*this, LAST_FRAME);
}

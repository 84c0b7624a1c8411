/*
 * Attaches the shared return action to this clip at LAST_FRAME.
 */
#include "OneShotAnim20.h"

#include "GeneratedClip.h"

OneShotAnim20::OneShotAnim20() : rt::MovieClip("OneShotAnim20") {
    setClassName("OneShotAnim20");
    generated::addReturnParentAction(*this, LAST_FRAME);
}

/*
 * Attaches the shared return action to this clip at LAST_FRAME.
 */
#include "OneShotAnim30.h"

#include "GeneratedClip.h"

OneShotAnim30::OneShotAnim30() : rt::MovieClip("OneShotAnim30") {
    setClassName("OneShotAnim30");
    generated::addReturnParentAction(*this, LAST_FRAME);
}

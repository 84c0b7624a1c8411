/*
 * Attaches the shared return action to this clip at LAST_FRAME.
 */
#include "OneShotAnim52.h"

#include "GeneratedClip.h"

OneShotAnim52::OneShotAnim52() : rt::MovieClip("OneShotAnim52") {
    setClassName("OneShotAnim52");
    generated::addReturnParentAction(*this, LAST_FRAME);
}

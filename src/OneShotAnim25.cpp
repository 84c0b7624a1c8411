/*
 * Attaches the shared return action to this clip at LAST_FRAME.
 */
#include "OneShotAnim25.h"

#include "GeneratedClip.h"

OneShotAnim25::OneShotAnim25() : rt::MovieClip("OneShotAnim25") {
    setClassName("OneShotAnim25");
    generated::addReturnParentAction(*this, LAST_FRAME);
}

/*
 * Attaches the shared return action to this clip at LAST_FRAME.
 */
#include "OneShotAnim23.h"

#include "GeneratedClip.h"

OneShotAnim23::OneShotAnim23() : rt::MovieClip("OneShotAnim23") {
    setClassName("OneShotAnim23");
    generated::addReturnParentAction(*this, LAST_FRAME);
}

/*
 * The caller's lastFrame decides where the shared return action is attached.
 */
#include "OneShotAnim.h"

#include "GeneratedClip.h"

OneShotAnim::OneShotAnim(const std::string& dottedName, int lastFrame) : rt::MovieClip(dottedName) {
    setClassName(dottedName);
    generated::addReturnParentAction(*this, lastFrame);
}

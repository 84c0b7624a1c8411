/*
 * A movie clip set to dispatch EVENT at LAST_FRAME.
 */
#include "AJPuBuHideAnim.h"

#include "GeneratedClip.h"

AJPuBuHideAnim::AJPuBuHideAnim() : rt::MovieClip("AJPuBuHideAnim") {
    setClassName("AJPuBuHideAnim");
    generated::addDispatchAction(*this, LAST_FRAME, EVENT);
}

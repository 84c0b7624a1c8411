/*
 * A movie clip set to dispatch EVENT at LAST_FRAME.
 */
#include "AJPuBuShowAnim.h"

#include "GeneratedClip.h"

AJPuBuShowAnim::AJPuBuShowAnim() : rt::MovieClip("AJPuBuShowAnim") {
    setClassName("AJPuBuShowAnim");
    generated::addDispatchAction(*this, LAST_FRAME, EVENT);
}

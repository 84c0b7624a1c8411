/*
 * Attaches the shared dispatch action that sends EVENT at LAST_FRAME.
 */
#include "PuBuUpAnim.h"

#include "GeneratedClip.h"

PuBuUpAnim::PuBuUpAnim() : rt::MovieClip("PuBuUpAnim") {
    setClassName("PuBuUpAnim");
    generated::addDispatchAction(*this, LAST_FRAME, EVENT);
}

/*
 * Builds the clip and attaches the shared language action to it.
 */
#include "NetworkTextClip.h"

#include "GeneratedClip.h"

NetworkTextClip::NetworkTextClip() : rt::MovieClip("NetworkTextClip") {
    setClassName("NetworkTextClip");
    generated::addLanguageAction(*this);
}

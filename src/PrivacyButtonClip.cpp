/*
 * Builds the button face and attaches the shared language action.
 */
#include "PrivacyButtonClip.h"

#include "GeneratedClip.h"

PrivacyButtonClip::PrivacyButtonClip() : rt::MovieClip("PrivacyButtonClip") {
    setClassName("PrivacyButtonClip");
    generated::addLanguageAction(*this);
}

#pragma once
#include "rt/timeline/MovieClip.h"

// The face of the cross-promotion overlay's privacy button: one frame per language (1 English, 2 simplified Chinese,
// 3 traditional Chinese), showing that of GameData::lang.
class PrivacyButtonClip : public rt::MovieClip {
public:
    PrivacyButtonClip();
};

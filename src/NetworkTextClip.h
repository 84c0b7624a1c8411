#pragma once
#include "rt/timeline/MovieClip.h"

// The text of the app information's reachability view: one frame per language (1 English, 2 simplified Chinese,
// 3 traditional Chinese), showing that of GameData::lang.
class NetworkTextClip : public rt::MovieClip {
public:
    NetworkTextClip();
};

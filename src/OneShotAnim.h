#pragma once
#include <string>

#include "rt/timeline/MovieClip.h"

// A one-shot animation on a later frame of a scene item: at its last frame it
// returns the item to its first (idle) frame. One class for all lengths, made
// with its last frame: "OneShotAnim20" is OneShotAnim("OneShotAnim20", 20).
class OneShotAnim : public rt::MovieClip {
public:
    OneShotAnim(const std::string& dottedName, int lastFrame);
};

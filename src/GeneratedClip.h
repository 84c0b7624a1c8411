#pragma once
#include <string>

#include "rt/timeline/MovieClip.h"

// Frame actions of the editor-generated clips: each stops its clip on the
// frame it sits on, then does one thing.
namespace generated {

// Stops the clip on `frame`, then sends its parent clip to frame 1 (which
// removes the one-shot clip itself when it lives on a later frame).
void addReturnParentAction(rt::MovieClip& clip, int frame);
// Stops the clip on `frame` and dispatches a bubbling event of that type.
void addDispatchAction(rt::MovieClip& clip, int frame, const std::string& type);
// Shows the frame of the interface language now and on every return to frame 1.
void addLanguageAction(rt::MovieClip& clip);

}  // namespace generated

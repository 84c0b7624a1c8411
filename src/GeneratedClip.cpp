#include "GeneratedClip.h"

#include "events/ExEvent.h"
#include "vo/GameData.h"

namespace generated {

void addReturnParentAction(rt::MovieClip& clip, int frame) {
    clip.addFrameScript(frame, [&clip] {
        clip.stop();
        if (auto* parent = dynamic_cast<rt::MovieClip*>(clip.parent())) parent->gotoAndStop(1);
    });
}

void addDispatchAction(rt::MovieClip& clip, int frame, const std::string& type) {
    clip.addFrameScript(frame, [&clip, type] {
        clip.stop();
        clip.dispatchEvent(events::ExEvent(type, {}, true));
    });
}

void addLanguageAction(rt::MovieClip& clip) {
    auto show = [&clip] { clip.gotoAndStop(vo::GameData::lang); };
    clip.addFrameScript(1, show);
    // An action added for the frame shown does not run now: run it here.
    show();
}

}  // namespace generated

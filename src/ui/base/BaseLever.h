#pragma once
#include <memory>
#include <string>

#include "core/TickInfo.h"
#include "ui/base/NormalSceneItem.h"

namespace ui::base {

class BaseBoat;

// A lever beside a boat: a press (not a tap) on it at rest locks the input,
// plays its pull one frame per frame-clock tick and then sails its world's
// boat. Frame 1 is the lever at rest, frame 2 holds the pull animation as its
// bottom child.
class BaseLever : public NormalSceneItem {
public:
    static constexpr int FRAME_REST = 1;
    static constexpr int FRAME_PULL = 2;

    bool isPulling() const { return currentFrame() == FRAME_PULL; }
    // The pull animation while it runs.
    rt::MovieClip* pull() const { return pull_.get(); }

protected:
    // logEvent: the analytics name of a pull.
    BaseLever(const std::string& symbolName, std::string logEvent);
    // The boat this lever sails: its own world's.
    virtual BaseBoat* boat() const = 0;

private:
    void onPress(rt::Event& e);
    void onTick(core::TickInfo& info);
    void finishPull();

    std::string logEvent_;
    std::shared_ptr<rt::MovieClip> pull_;
};

}  // namespace ui::base

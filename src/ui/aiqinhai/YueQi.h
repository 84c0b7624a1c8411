#pragma once
#include <string>

#include "core/TickInfo.h"
#include "ui/base/InteractiveObj.h"

namespace ui::aiqinhai {

// An instrument of the music stage. Held in a hand it shows its played pose
// (frame 2) and loops its tune; anywhere else it is silent at frame 1: the
// loop ends whatever route takes it out of the hand (given back, a rope).
// "ui.aiqinhai.Qin1" to "Qin3".
class YueQi : public ui::base::InteractiveObj {
public:
    static constexpr int FRAME_REST = 1;
    static constexpr int FRAME_PLAYED = 2;

    YueQi(const std::string& dottedName, int number);
    static std::string musicOf(int number);

    const std::string& music() const { return music_; }
    bool isPlaying() const { return playing_; }
    void doAction(const vo::ItemAction& action) override;

private:
    void silence();
    bool inHand() const;
    void onTick(core::TickInfo& info);

    std::string music_;
    bool playing_ = false;
};

}  // namespace ui::aiqinhai

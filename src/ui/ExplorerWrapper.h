#pragma once
#include <memory>
#include <optional>

#include "rt/assets/Packages.h"
#include "rt/display/Container.h"
#include "rt/timeline/MovieClip.h"

namespace ui {

// The explorer view: a full-screen overlay in which the child shines a
// flashlight over a dark temple wall. Its art is the package "explorerGame"
// (root clip "ExplorerGame"), loaded when the view is made; until it has
// loaded, or when it fails to, the view stays empty and show does nothing.
// A black veil covers the picture; the beam, alpha-blended into the veil's
// layer group, clears it where the light falls and follows the flashlight
// at a fixed offset. The back button (a press) hides the view.
class ExplorerWrapper : public rt::Sprite {
public:
    static constexpr const char* PACKAGE = "explorerGame";
    static constexpr const char* ROOT_SYMBOL = "ExplorerGame";
    static constexpr double VEIL_ALPHA = 0.8;
    static constexpr double BACK_X = 92, BACK_Y = 85;  // from the screen's top-left, below the band

    // The one view of the run, made at the first call.
    static std::shared_ptr<ExplorerWrapper> getInstance();
    // The game uses getInstance; tests make their own.
    ExplorerWrapper();
    ~ExplorerWrapper() override;

    // Fits the view to the screen's height and shows it.
    void show();

    rt::MovieClip* game() const { return game_.get(); }
    rt::Point lampOffset() const { return lampOffset_; }

private:
    void onLoaded();
    void onLampDown(rt::Event& e);
    void onStageMove(rt::Event& e);
    void onStageUp(rt::Event& e);
    void stopDrag();
    void drawVeil(const rt::Rect& area);
    rt::Point pointerIn(const rt::Event& e) const;

    struct TouchInfo {
        int64_t id = 0;
        rt::Point pt;  // the press point minus the flashlight's position
    };

    rt::PackageLoadPtr load_;  // a failed load leaves the view empty
    std::shared_ptr<rt::MovieClip> game_;
    std::shared_ptr<rt::Sprite> group_;
    std::shared_ptr<rt::Shape> veil_;
    rt::DisplayObjectPtr lamp_;
    rt::DisplayObjectPtr beam_;
    rt::DisplayObjectPtr back_;
    rt::Point lampOffset_;
    std::optional<TouchInfo> touchInfo_;
    rt::Weak<rt::EventDispatcher> dragStage_;
    rt::ListenerId moveId_ = 0, upId_ = 0;
};

}  // namespace ui

#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/TickInfo.h"
#include "rt/assets/Packages.h"
#include "rt/display/Container.h"

namespace ui {

// The map of the sibling editions: two copies of one 8130-unit picture side
// by side that trade places as the child scrolls, so the map never ends.
// A sign or building of a sibling opens its store page; this app's own
// edition closes the map and sends GO_GAME; a place without a store link
// plays the coming-soon voice. The overlay is unscaled: its coordinates are
// screen pixels. Its art is the "map" package beside the app; without it the
// map never opens.
class Lumbrel : public rt::Sprite {
public:
    static constexpr int ID_DWENNA = 1, ID_MARVU = 2, ID_PINDRA = 3, ID_GOLLIN = 4, ID_NERROW = 5, ID_ULVAR = 6,
                         ID_JORVEL = 7, ID_VIMSY = 8;
    static constexpr int PLACES = 14;
    static constexpr double MAP_WIDTH = 8130;
    static constexpr double MAX_SPEED = 10;           // pixels per millisecond, either way
    static constexpr const char* GO_GAME = "GoGame";  // bubbling
    static constexpr const char* PACKAGE = "map";
    static constexpr const char* ROOT_SYMBOL = "LumbrelMap";
    static constexpr const char* HUAWEI_EXTENSION = "com.vornaska.anes.airhuawei.AirHuawei";

    struct Edition {
        std::optional<std::string> ios, android;  // the store pages; none when the edition has none
        std::string name, label;
    };
    // Rows 0 (empty) to 14, by edition id.
    static const std::vector<Edition>& configs();

    static std::shared_ptr<Lumbrel> getInstance();
    ~Lumbrel() override;

    // Keeps the channel word; the first call records the own edition and
    // starts loading the "map" package.
    void init(int editionId, const std::string& channel = "");
    void show();
    void close();

    int editionId() const { return mapIdx_; }
    const std::string& channel() const { return curPlatForm_; }
    bool loaded() const { return root_ != nullptr; }
    rt::Container* mapA() const { return mapA_.get(); }
    rt::Container* mapB() const { return mapB_.get(); }
    rt::DisplayObject* btnBack() const { return btnBack_.get(); }
    rt::DisplayObject* hookLayer() const { return hookLayer_.get(); }
    double minX() const { return minX_; }
    double maxX() const { return maxX_; }
    double mapWidth() const { return w_; }
    double speed() const { return speed_; }
    bool dragging() const { return dragging_; }
    bool gliding() const { return ticking_ && !dragging_; }

private:
    Lumbrel();
    void onLoaded();
    void startMap();
    void stopMap();
    void eachContentClip(const std::function<void(rt::DisplayObject&)>& fn) const;
    void onPress(rt::Event& e, rt::Container* copy);
    void onMove(rt::Event& e);
    void onRelease(rt::Event& e);
    void onTick(core::TickInfo& info);
    void moveBy(double d);
    void stopWatchingPointer();
    void findClickTarget(rt::Container& copy, const rt::Point& stagePoint);
    void openEdition(int id);

    int mapIdx_ = 0;
    std::string curPlatForm_;
    rt::PackageLoadPtr load_;
    rt::DisplayObjectPtr root_;
    std::shared_ptr<rt::Container> mapA_, mapB_;
    rt::DisplayObjectPtr hookLayer_, btnBack_;
    double minX_ = 0, maxX_ = 0, w_ = MAP_WIDTH, lastScale_ = 0;
    double left_ = 0, right_ = 1920;  // the screen in the overlay's coordinates, at the first opening
    bool opened_ = false;

    // The drag.
    int pointer_ = 0;
    rt::Point pressPoint_;
    rt::Container* v_ = nullptr;
    rt::Container* o_ = nullptr;
    double curX_ = 0, lastX_ = 0, speed_ = 0;
    bool dragging_ = false, ticking_ = false;
    std::vector<rt::ListenerId> pressIds_;
    rt::ListenerId moveId_ = 0, releaseId_ = 0;
};

}  // namespace ui

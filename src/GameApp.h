#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "IClipActivity.h"
#include "core/MessageData.h"
#include "rt/core/Geometry.h"
#include "rt/display/Container.h"
#include "vo/FloorVo.h"
#include "vo/StoreInfo.h"

namespace ui {
class Store;
}

namespace events {
class ExEvent;
}  // namespace events
namespace ui::base {
class BaseFloor;
class DarkLayer;
class PersonPanel;
}  // namespace ui::base
class ZhuanChang;
class DragRouter;
class PanelLift;
class SceneChanger;
class SceneScroller;

// The game activity, one for the run: the hall and the four worlds in
// layers, the scene table, the screen fit and the answers to the reports
// scene content bubbles up. Its collaborators do the rest: the scroller
// slides the shown scene, the drag router runs every drag, the scene changer
// moves between hall and worlds, the panel lift raises the scene for the
// open person panel.
class GameApp : public IClipActivity {
public:
    static constexpr double MARGIN = 400;  // every floor's content starts this far right
    static constexpr double SCENE_HEIGHT = 1080;
    static constexpr double SMOKE_SCALE = 0.65;
    static constexpr double SHAKE_RANGE = 10;
    static constexpr double PANEL_X = 1175;

    static std::shared_ptr<GameApp> getInstance();
    ~GameApp() override;

    void onStart(const std::any& data = {}) override;
    void onTick(core::TickInfo&) override {}
    // Keeps the activity and its scenes as they are.
    void destroy();

    // Releases every drag under way as if its pointer had been lifted.
    void releaseAllDrag();
    // The scene change back to the hall (the overlay's back button); ignored
    // while the input is locked.
    void back2Hall();

    // Layers, bottom up, made with the activity and kept.
    const std::shared_ptr<rt::Sprite> view;
    const std::shared_ptr<rt::Sprite> storeLayer;
    const std::shared_ptr<rt::Sprite> dragLayer;
    const std::shared_ptr<rt::Sprite> viewDarkLayer;
    const std::shared_ptr<rt::Sprite> storeDarkLayer;
    const std::shared_ptr<rt::Sprite> effectLayer;
    const std::shared_ptr<ZhuanChang> zhuanChang;
    const std::shared_ptr<rt::Sprite> darkLayer;

    // The hall's floors (one), and the worlds by key: their rows of the
    // world table with what the run made of them.
    std::vector<std::shared_ptr<vo::FloorVo>> floorVos;
    std::map<std::string, vo::StoreInfo> storeInfos;

    // Null until the activity is set up.
    const std::shared_ptr<ui::base::PersonPanel>& personPanel() const { return personPanel_; }
    // The open world and its key; null and "" in the hall.
    const std::shared_ptr<ui::Store>& curStore() const;
    const std::string& storeName() const;

    // The screen fit: the visible width, the hall's scroll limits
    // (screenWidth - hall width .. 0) and the rubber band (400 / visible width).
    double screenWidth() const { return screenWidth_; }
    double minX() const { return minX_; }
    double maxX() const { return maxX_; }
    double factor() const { return factor_; }

    // The shown hall floor, kept while a world is open.
    std::shared_ptr<ui::base::BaseFloor> hallFloor() const;
    // The scroll position of the shown scene.
    double sceneX() const;
    // The shown scene's floor: the open world, else the shown hall floor.
    ui::base::BaseFloor* currentFloor() const;
    // The night layer of the shown scene.
    ui::base::DarkLayer* currentDark() const;
    // Where the pointer moves and releases of slides and drags are heard.
    rt::EventDispatcher* stageTarget() const;

    bool inputLocked() const;
    bool isShaking() const { return shaking_; }
    // From a change's request until its cover has gone.
    bool isChanging() const;
    // Turns the input on or off as the locks say; the changer calls it when
    // its cover comes and goes.
    void applyInput();

    SceneScroller& scroller() const { return *scroller_; }
    DragRouter& drags() const { return *drags_; }
    SceneChanger& changer() const { return *changer_; }
    PanelLift& panelLift() const { return *panelLift_; }

private:
    GameApp();
    void onAdded(rt::Event& event);
    void setUp();
    void layout();
    void onResize(core::MessageData& data);
    void updateBounds();

    // Reports.
    void onLamp(events::ExEvent& e);
    void onHook(events::ExEvent& e);
    void onShowSmoke(events::ExEvent& e);
    void onStartShake(rt::Event& e);
    void onStopShake(rt::Event& e);
    void onShakeTick(core::TickInfo& info);
    void onBackClick(rt::Event& e);

    const std::unique_ptr<SceneScroller> scroller_;
    const std::unique_ptr<DragRouter> drags_;
    const std::unique_ptr<SceneChanger> changer_;
    const std::unique_ptr<PanelLift> panelLift_;

    std::shared_ptr<ui::base::PersonPanel> personPanel_;
    int curFloor = 0;
    double screenWidth_ = 0;
    double minX_ = 0, maxX_ = 0;
    double factor_ = 0;

    bool setUp_ = false;
    bool hookLocked_ = false;
    bool shakeLocked_ = false;
    bool shaking_ = false;
    rt::Point shakePos_;
};

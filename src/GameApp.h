#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "IClipActivity.h"
#include "rt/core/Geometry.h"
#include "core/MessageData.h"
#include "rt/display/Container.h"
#include "vo/EnterStoreData.h"
#include "vo/FloorVo.h"
#include "vo/PersonPanelInfo.h"
#include "vo/StoreInfo.h"
#include "vo/TouchedPointItem.h"

namespace ui {
class Store;
}

namespace events {
class DragEvent;
class ExEvent;
}  // namespace events
namespace ui::base {
class BaseFloor;
class DarkLayer;
class PersonPanel;
}  // namespace ui::base
class ZhuanChang;

// The game activity, one for the run: the hall and the four worlds in
// layers, the person panel, the scrolling of the shown scene, the routing of
// every drag, the scene changes that hand the persons over, and the answers
// to the reports scene content bubbles up.
class GameApp : public IClipActivity {
public:
    static constexpr double HALL_WIDTH = 11408;
    static constexpr double MARGIN = 400;  // every floor's content starts this far right
    static constexpr double SCENE_HEIGHT = 1080;
    static constexpr double SMOKE_SCALE = 0.65;
    static constexpr double SHAKE_RANGE = 10;
    // Scrolling.
    static constexpr int SLIDE_X = 1;
    static constexpr int SLIDE_Y = 2;
    static constexpr double MAX_SPEED = 4;       // units per ms
    static constexpr double SLIDE_DECAY = 0.95;  // per tick while the finger rests
    static constexpr double FLING_DECAY = 0.8;   // per tick after release
    static constexpr double STOP_SPEED = 0.1;
    static constexpr double RETURN_SECONDS = 0.2;
    // Edge scrolling during drags.
    static constexpr double EDGE_ZONE = 0.2;  // of the visible width, on either side
    static constexpr double EDGE_SPEED = 2;   // units per ms at the screen edge
    // The person panel and the lift of the scene while it is open.
    static constexpr double PANEL_X = 1175;
    static constexpr double LIFT_Y = -113;
    static constexpr double LIFT_SPEED = 1.32;  // units per ms
    static constexpr double LIFTED_BELOW = -50;
    // Scene changes.
    static constexpr double COVER_SECONDS = 0.5;
    static constexpr double BOAT_UNCOVER_DELAY = 0.3;
    static constexpr double PANEL_ROW_Y = 352;
    static constexpr const char* HALL_KEY = "floor";  // the hall's snapshot key

    static std::shared_ptr<GameApp> getInstance();

    void onStart(const std::any& data = {}) override;
    void onTick(core::TickInfo&) override {}
    // Keeps the activity and its scenes as they are.
    void destroy();

    // Releases every drag under way as if its pointer had been lifted.
    void releaseAllDrag();
    // The scene change back to the hall (the overlay's back button); ignored
    // while the input is locked.
    void back2Hall();

    // Layers, bottom up.
    std::shared_ptr<rt::Sprite> view;
    std::shared_ptr<rt::Sprite> storeLayer;
    std::shared_ptr<rt::Sprite> dragLayer;
    std::shared_ptr<rt::Sprite> viewDarkLayer;
    std::shared_ptr<rt::Sprite> storeDarkLayer;
    std::shared_ptr<rt::Sprite> effectLayer;
    std::shared_ptr<ZhuanChang> zhuanChang;
    std::shared_ptr<rt::Sprite> darkLayer;

    std::vector<std::shared_ptr<vo::FloorVo>> floorVos;
    int curFloor = 0;
    std::map<std::string, vo::StoreInfo> storeInfos;
    std::shared_ptr<ui::Store> curStore;  // null in the hall
    std::string storeName;                // "" in the hall
    std::string nextStore;
    bool isEnterStoreStarted = false;
    bool isBoat = false;
    std::vector<rt::DisplayObjectPtr> personInDoors;
    // Where the persons were when each scene was last left: "floor" for the
    // hall, the world key for a world.
    std::map<std::string, vo::PersonPanelInfo> personInfos;
    std::shared_ptr<ui::base::PersonPanel> personPanel;

    double screenWidth = 0;
    double minX = 0, maxX = 0;  // the hall's
    double factor = 0;          // rubber band: 400 / visible width

    std::vector<std::shared_ptr<vo::TouchedPointItem>> dragedArr;
    double dragAutoSpeed = 0;

    bool isSliding = false;
    int touchedId = 0;
    rt::Point touchedPt, lastPt;
    double curVal = 0;
    double speed = 0;
    int slideDir = 0;
    struct MoveObj {
        double x = 0;      // target
        double value = 0;  // current
    };
    std::optional<MoveObj> moveObj;

    // The scroll position of the shown scene.
    double sceneX() const;
    // The shown scene's floor: the open world, else the shown hall floor.
    ui::base::BaseFloor* currentFloor() const;
    // The night layer of the shown scene.
    ui::base::DarkLayer* currentDark() const;

    bool inputLocked() const { return hookLocked_ || shakeLocked_ || coverLocked_; }
    bool isShaking() const { return shaking_; }
    // From a change's request until its cover has gone.
    bool isChanging() const { return coverLocked_; }
    bool isLifting() const { return lifting_; }
    bool isWatchingPanel() const { return watching_; }

private:
    GameApp();
    void onAdded(rt::Event& event);
    void setUp();
    void layout();
    void onResize(core::MessageData& data);
    void updateBounds();
    void applyInput();

    // Reports.
    void onEnterStore(events::ExEvent& e);
    void onPersonInDoor(events::ExEvent& e);
    void onLamp(events::ExEvent& e);
    void onHook(events::ExEvent& e);
    void onShowSmoke(events::ExEvent& e);
    void onStartShake(rt::Event& e);
    void onStopShake(rt::Event& e);
    void onShakeTick(core::TickInfo& info);

    // Scene changes. A request starts a change unless one is under way or
    // the target is unknown; true when it started.
    bool canChangeTo(const std::string& store) const;
    bool enterStore(const vo::EnterStoreData& data);
    void onZhuanChangComplete(rt::Event& e);
    void switchScene(const std::string& target);
    void leaveScene();
    void enterHall();
    void enterWorld(const std::string& key);
    void showWorld(const std::string& key);
    void endChange();
    void stopCover();
    // Takes a person out of a snapshot: out of the row (later entries close
    // up) and out of the others, removing its placeholder.
    static void takeOut(vo::PersonPanelInfo& info, rt::DisplayObject* person);
    // Persons left aboard a boat that has sailed wait in the panel.
    static void boatLeftoversToRow(vo::PersonPanelInfo& info, const std::vector<rt::DisplayObjectPtr>& boatPersons);

    // The person panel: offered every dropped person first.
    bool handlePerson(const rt::DisplayObjectPtr& item);
    void onPanelMove(events::ExEvent& e);
    void onLiftTick(core::TickInfo& info);
    void stopLift();
    void startWatch();
    void stopWatch();
    void onWatchTick(core::TickInfo& info);

    // Scrolling.
    void onPress(rt::Event& e);
    void onSlideMove(rt::Event& e);
    void onSlideRelease(rt::Event& e);
    void onScrollTick(core::TickInfo& info);
    void moveScene(double d, bool rubberBand);
    void setSceneX(double x);
    void stopReturn();

    // Drags.
    void onDragStart(events::DragEvent& e);
    void onDragDrop(events::DragEvent& e);
    void onDragMove(rt::Event& e);
    void onDragRelease(rt::Event& e);
    void onDragTick(core::TickInfo& info);
    void release(int id);
    void removeDrag(const std::shared_ptr<vo::TouchedPointItem>& record);
    void endDragMode();

    rt::EventDispatcher* stageTarget() const;

    bool setUp_ = false;
    bool hookLocked_ = false;
    bool shakeLocked_ = false;
    bool coverLocked_ = false;  // the black layer or the transition covers the scene
    bool shaking_ = false;
    bool dragMode_ = false;
    bool lifting_ = false;
    bool watching_ = false;
    double liftRemain_ = 0;
    double liftDir_ = 0;
    rt::Point shakePos_;
    rt::Weak<rt::EventDispatcher> slideStage_;
    rt::Weak<rt::EventDispatcher> dragStage_;
};

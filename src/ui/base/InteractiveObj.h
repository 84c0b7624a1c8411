#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/TickInfo.h"
#include "rt/core/Geometry.h"
#include "rt/timeline/MovieClip.h"
#include "ui/ISceneItem.h"
#include "vo/ItemAction.h"
#include "vo/PropVo.h"
#include "vo/TouchedPointItem.h"

namespace ui::base {

class IDropHandler;

// The base of every item the child can pick up: the tap-or-drag decision,
// the birth place and the rebirth there, the motion list (falls, rises,
// slides) and the reactions to action records.
class InteractiveObj : public rt::MovieClip, public ui::ISceneItem {
public:
    // The tap-or-drag decision.
    static constexpr uint32_t DRAG_DELAY_MS = 80;     // frame-clock time
    static constexpr double DRAG_DISTANCE = 20;       // design units
    static constexpr uint32_t REBORN_WAIT_MS = 1000;  // frame-clock time
    static constexpr double REBORN_DROP = 100;
    static constexpr double BREAK_DISTANCE = 200;
    static constexpr double SCALE_SECONDS = 0.2;

    // Completion of a move; params as given to moveTo.
    using MoveCallback = std::function<void(const std::vector<std::any>& params)>;

    struct BornProps {
        double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
    };
    struct BornInfo {
        BornProps props;
        rt::Weak<rt::Container> parent;
        uint32_t times = 0;  // frame-clock ms waited hidden at the birth place
        // A birth container made by a timeline may be gone at the rebirth: the
        // item then comes back onto its floor, at the same place there.
        bool parentFromTimeline = false;
        rt::Weak<rt::Container> floorLayer;
        rt::Point floorPt;
    };
    struct UnhandledTouchInfo {
        std::shared_ptr<vo::TouchedPointItem> item;
        uint32_t times = 0;  // frame-clock ms since the press
        rt::Point pt;        // the press on the stage
    };
    struct MoveCompleteCallback {
        MoveCallback callback;
        rt::Weak<rt::Object> thisObj;
        bool hasThisObj = false;
        std::vector<std::any> params;
    };

    // Items without art.
    InteractiveObj();
    ~InteractiveObj() override;

    int32_t type = 0;
    std::vector<vo::PropVo> propsVo;
    double yspeed = 0;  // units per ms, positive down
    uint32_t lastStamp = 0;
    int gravity = 1;  // -1 rises
    double selectedScale = 1.2;
    std::string _clickSoundId = "FX_CLICK";
    double inHandLimit = 50;
    double inHandRotation = 0;
    bool destroyable = true;
    double bottomOffset = 0;
    bool canReborn = true;
    bool _isFrozed = false;
    std::optional<rt::Rect> areaRect;
    std::optional<BornInfo> bornInfo;
    std::optional<UnhandledTouchInfo> unhandledTouchInfo;
    std::optional<MoveCompleteCallback> moveCompleteCallback;
    bool canPack = true;

    bool isFrozed() const { return _isFrozed; }

    // --- overridable, in declaration order ---
    virtual void drawShape();
    // Also setSceneInfo and getSceneInfo of ISceneItem, which keeps the record.
    rt::Rect getPlaceArea() override;
    // Starts a drag at once from a press another object received.
    virtual void prepare4Drag(rt::Event& press, IDropHandler* lastHandler = nullptr);
    // Dispatches "drag_start" for this item from the press (its touch and
    // stage point); no sound.
    void startDragFrom(const rt::Event& press, IDropHandler* lastHandler = nullptr);
    // One motion step on the millisecond clock.
    virtual void handleEnterFrame(rt::Event& e);
    virtual void onDown(rt::Event& e);
    virtual void onUnHandledMove(rt::Event& e);
    virtual void onUnHandledStop(rt::Event& e);
    virtual void handleAsClick();
    virtual void handleAsDrag();
    virtual void createBornInfo();
    virtual bool canBreakup() { return false; }
    // A balloon of the hall's balloon sellers: the floor offers it only to
    // persons and to targets that hold such balloons.
    virtual bool isHallBalloon() const { return false; }
    virtual void breakup();
    virtual void reset() {}
    virtual void reborn();
    // The end of the rebirth wait: shown above the birth point, dropping onto it.
    virtual void doReborn();
    virtual void destroy();
    virtual void doAction(const vo::ItemAction& action);
    // The item's unscaled area placed at its position, in the container's
    // coordinates.
    virtual rt::Rect getValidRect(const rt::DisplayObject* container);
    virtual void moveTo(double x, double y, MoveCallback callback = nullptr, rt::Object* thisObj = nullptr,
                        std::vector<std::any> params = {});
    virtual void moveBy(double dx, double dy, MoveCallback callback = nullptr, rt::Object* thisObj = nullptr,
                        std::vector<std::any> params = {});
    virtual void releaseSelf(IDropHandler* lastHandler = nullptr);
    virtual void moveToAndRelease(const rt::Point& point, IDropHandler* lastHandler = nullptr);
    virtual void stopMove();
    virtual void moveByAndRelease(const rt::Point& offset, IDropHandler* lastHandler = nullptr);
    virtual void doPack(int frame);
    virtual void giftIn();

    // Ends a pending press without a decision (no "RELEASED", no drag): the
    // item is being taken away from under the finger.
    void cancelPendingPress();
    bool hasPendingPress() const { return unhandledTouchInfo.has_value(); }

protected:
    // Items with art pass the symbol of their own dotted name.
    explicit InteractiveObj(const std::string& symbolName);

    // Frame-clock tick while a press is pending.
    void onPressTick(core::TickInfo& info);
    // Frame-clock tick during the rebirth wait.
    void onRebornTick(core::TickInfo& info);
    // Ends what the item is doing: a press under the finger, a move and its
    // completion.
    void stopActivity();
    // Takes the item away for good: stopped, destroyed and off its parent.
    void removeForGood();
    // Plays "PACK_ANI" once on the item and takes it off at its end; null
    // without that art.
    std::shared_ptr<rt::MovieClip> playPackAni();

private:
    void init();
    void onAddedToStage(rt::Event& e);
    void removePressListeners();
    // Stops the scale parts of running tweens and tweens to the given scale.
    void tweenScale(double scale, bool rotationToZero);

    bool shapeDrawn_ = false;
    bool listeningPress_ = false;
    rt::Weak<rt::EventDispatcher> pressStage_;
};

}  // namespace ui::base

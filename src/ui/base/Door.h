#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/TickInfo.h"
#include "ui/base/DropContainer.h"
#include "vo/DoorLeafInfo.h"

class MouseClick;

namespace ui::base {

// A door into a world. A tap opens it (the leaves slide apart), a tap on the
// open door asks for its world ("EnterStore"), a person dropped into the
// open doorway falls in and goes along ("PersonInDoor"). It closes by itself
// after 10 s of frame-clock time.
//
// Subclasses set openInfo and closeInfo (and may set store) in initData,
// which runs from onConstructed: make doors through the class registry or
// make<T>().
class Door : public DropContainer {
public:
    static constexpr const char* ENTER_STORE = "EnterStore";
    static constexpr const char* PERSON_IN_DOOR = "PersonInDoor";
    static constexpr double MOVE_SECONDS = 0.5;
    static constexpr int64_t OPEN_MS = 10000;

    template <class T = Door>
    static std::shared_ptr<T> make() {
        auto door = std::make_shared<T>();
        door->onConstructed();
        return door;
    }

    // A door without art.
    Door();
    ~Door() override;

    // Runs the set-up once: initData, the leaves at closeInfo, the tap.
    void onConstructed() override;

    std::string store;  // the world key sent with both reports
    vo::DoorLeafInfo openInfo;
    vo::DoorLeafInfo closeInfo;
    double minX = -175;  // the doorway's drop window, door coordinates
    double maxX = 175;
    double positionY = 450;  // the doorway's floor line
    rt::DisplayObjectPtr doorView;
    std::shared_ptr<rt::MovieClip> aniView;
    rt::DisplayObjectPtr leftDoor;
    rt::DisplayObjectPtr rightDoor;
    bool isOpen = false;
    bool isAnimating = false;
    int64_t openTimeLeft = 0;  // ms until it closes by itself
    std::shared_ptr<MouseClick> doorMouse;

    void handleDrop(const vo::TouchedPointItem& item) override;

protected:
    explicit Door(const std::string& symbolName);

    virtual void initData() {}
    virtual void onDoorClick(const rt::Point& stagePt);
    virtual void onMoveComplete();
    bool isOpened() const { return isOpen; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    virtual void closeDoor();
    virtual void doorTick(core::TickInfo& info);

private:
    void init();
    void moveLeaves(const vo::DoorLeafInfo& to, bool completes);

    bool constructed_ = false;
};

}  // namespace ui::base

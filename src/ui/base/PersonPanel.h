#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/TickInfo.h"
#include "rt/core/Geometry.h"
#include "rt/timeline/MovieClip.h"
#include "ui/base/HolderVo.h"
#include "ui/base/Person.h"
#include "vo/PersonPanelInfo.h"
#include "vo/TouchedPointItem.h"

namespace rt {
class Event;
class EventDispatcher;
}  // namespace rt

namespace ui::base {

// The strip of dolls at the bottom of the game screen and the owner of the
// thirteen persons. The child opens and closes it with its button, slides the
// row sideways and pulls persons up out of it; dropped persons are taken back.
// The game activity hosts it, lifts the scene on "PersonPanelMove" and moves
// persons between scenes with saveInfo / initWithInfo.
class PersonPanel : public rt::MovieClip {
public:
    static constexpr const char* PANEL_MOVE = "PersonPanelMove";  // ExEvent, int data: -1 opening, 1 closing
    static constexpr int PERSONS = 13;
    static constexpr double HIDE_Y = 1200;
    static constexpr double SHOW_Y = 1087;
    static constexpr double ROW_Y = 352;         // a row person's y while open
    static constexpr double PULL_DISTANCE = 30;  // pointer travel that pulls out or slides
    static constexpr double DROP_TOP = -80;      // drops above this panel y are refused
    static constexpr double MARGIN = 20;         // a wide row keeps this far from the screen edges
    static constexpr double ADJUST_MIN = 20;     // edge-check shifts up to this are left alone
    static constexpr double RUBBER = 0.3;        // slide factor past the row's ends
    static constexpr uint32_t IDLE_MS = 10000;   // millisecond clock
    static constexpr int TAPS_PER_AD = 4;
    static constexpr double OPEN_SECONDS = 0.1;
    static constexpr double CLOSE_SECONDS = 0.3;
    static constexpr double PERSON_SECONDS = 0.2;
    static constexpr double PERSON_MAX_DELAY = 0.2;

    // One queued row movement: the horizontal distance still to cover.
    struct Movement {
        std::shared_ptr<Person> person;
        double dx = 0;
    };

    // The game's one panel, made (with its persons) on first use.
    static std::shared_ptr<PersonPanel> getInstance();

    // Tests and the class registry make their own; the game uses getInstance.
    PersonPanel();
    ~PersonPanel() override;

    // Person n (1 to 13) wherever it is; null, traced, for any other n.
    std::shared_ptr<Person> getPerson(int n) const;
    // More than IDLE_MS of the millisecond clock since the last panel activity.
    bool isIdle() const;
    // Starts closing (also the button's tap while open or closing).
    void closePanel();
    // Offers a dropped person; true when the row took it. Unless forced the
    // panel must be open (or closing) and the drop not above DROP_TOP.
    bool handlePerson(const rt::DisplayObjectPtr& person, bool force = false);
    // handlePerson forced.
    void addPerson(const rt::DisplayObjectPtr& person);
    // The scene's snapshot; seated persons leave their seats to placeholders.
    vo::PersonPanelInfo saveInfo();
    // Rebuilds the panel, closed, for the scene being entered, from its
    // snapshot or (null) with every person in the row. Persons in leaveOut
    // stay where they are.
    void initWithInfo(const vo::PersonPanelInfo* info, const std::vector<rt::DisplayObjectPtr>& leaveOut = {});

    // State for the game activity and tests.
    bool isOpenShown() const { return shownFrame_ == 2; }  // open or closing
    rt::MovieClip* btn() const { return btn_.get(); }
    rt::Container* personList() const { return personList_.get(); }
    const std::vector<HolderVo>& persons() const { return persons_; }
    const std::vector<Movement>& movements() const { return movedArr_; }
    double personWidths() const { return personWidths_; }
    double screenWidth() const { return screenWidth_; }
    double leftX() const { return leftX_; }
    uint32_t lastActive() const { return lastActive_; }
    int clickCount() const { return clickCount_; }
    bool autoAdjusted() const { return autoAdjusted_; }
    bool rowMoving() const { return tickListening_; }

private:
    void findChildren();
    void onAddedToStage(rt::Event& e);
    void onLayoutFrame(rt::Event& e);
    void scheduleLayout();
    void layoutRow();
    void onPress(rt::Event& e);
    void onMove(rt::Event& e);
    void onRelease(rt::Event& e);
    void onButtonTap(rt::Event& e);
    void openPanel();
    void showFrame(int frame);
    void pullOut(const std::shared_ptr<vo::TouchedPointItem>& record, const rt::Point& stagePt);
    void slide(double dx);
    void removeFromRow(const Person* person);
    // Drops the slot and queued movements of a person without closing the gap.
    bool dropSlot(const Person* person);
    void moveToCentre();
    void startRowMove();
    void stopRowMove();
    void onRowTick(core::TickInfo& info);
    void edgeCheck();
    void stopStageListening();
    void putInRow(const std::shared_ptr<Person>& person);
    void tweenPersonsY(bool open);
    double rowLeft() const;
    double rowRight() const;
    std::shared_ptr<Person> personAt(const rt::Point& panelPt) const;
    rt::Point panelPoint(const rt::Event& e) const;
    bool inRow(const Person* person) const;

    std::vector<std::shared_ptr<Person>> personRefs_;
    std::vector<HolderVo> persons_;
    double personWidths_ = 0;
    double screenWidth_ = 0;
    double leftX_ = 0;
    bool measured_ = false;
    std::vector<std::shared_ptr<vo::TouchedPointItem>> touchedArr_;
    std::shared_ptr<vo::TouchedPointItem> slideItem_;
    std::vector<Movement> movedArr_;
    int clickCount_ = 0;
    uint32_t lastActive_ = 0;
    bool autoAdjusted_ = false;
    bool tickListening_ = false;
    int shownFrame_ = 1;
    bool layoutPending_ = false;
    rt::Weak<rt::EventDispatcher> stageListening_;
    std::shared_ptr<rt::MovieClip> btn_;
    std::shared_ptr<rt::Container> personList_;
};

}  // namespace ui::base

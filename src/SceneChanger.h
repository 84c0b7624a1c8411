#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Object.h"
#include "rt/display/DisplayObject.h"
#include "ui/base/ItemArtWarmer.h"
#include "vo/EnterStoreData.h"
#include "vo/PersonPanelInfo.h"

class GameApp;
namespace events {
class ExEvent;
}
namespace rt {
class Event;
}
namespace ui {
class Store;
namespace base {
class BaseFloor;
class DarkLayer;
}
}  // namespace ui

// Moves the game between the hall and the worlds ("EnterStore",
// "PersonInDoor", the back button): covers the screen with the flight or a
// fade to black, saves where the persons are in the scene being left, takes
// it down, builds or re-shows the scene being entered, hands it the persons
// that came through a door or by boat, and uncovers it.
class SceneChanger : public rt::Object {
public:
    static constexpr double COVER_SECONDS = 0.5;
    static constexpr double BOAT_UNCOVER_DELAY = 0.3;
    static constexpr double PANEL_ROW_Y = 352;
    static constexpr const char* HALL_KEY = "floor";  // the hall's snapshot key
    // Strip bitmaps of the scene being entered painted a frame under the
    // flight, and under the boat's black fade, which lasts a twelfth as long.
    static constexpr int PREPARE_BITMAPS = 1;
    static constexpr int BOAT_PREPARE_BITMAPS = 2;
    // Frames under the flight that let go of the scene being left (its
    // strips' bitmaps, a few a frame, and the renderer's rasters, half of
    // them, then the rest, then the last of the cache), then frames left
    // alone while the flight's own pictures are made again; five frames in
    // all, after which the scene being entered is prepared (its art set up).
    static constexpr int RELEASE_STEPS = 4;
    static constexpr int RELEASE_BITMAPS = 12;
    // Stage pixels of pictures made a frame under the cover for the floor
    // being entered: of its items' art for a world not entered before, of
    // its own pieces for a floor entered before.
    static constexpr double ART_PIXELS = 1920.0 * 1080.0 / 8;
    static constexpr int SETTLE_FRAMES = 1;

    explicit SceneChanger(GameApp& game);

    // The end of the flight is heard from now on (the activity's construction).
    void listenToCover();
    // The reports that ask for a change are heard from now on.
    void listen();
    // The hall is shown (the activity's set-up).
    void reset() { storeName_.clear(); }

    // A request starts a change unless one is under way or the target is
    // unknown; true when it started.
    bool enterStore(const vo::EnterStoreData& data);
    // Hides the treasure map and changes to the hall.
    void back2Hall();

    // The open world and its key; null and "" in the hall.
    const std::shared_ptr<ui::Store>& curStore() const { return curStore_; }
    const std::string& storeName() const { return storeName_; }
    // From a change's request until its cover has gone.
    bool isChanging() const { return covering_; }

    // Persons that went through a hall door and wait for the change.
    std::vector<rt::DisplayObjectPtr> personInDoors;
    // Where the persons were when each scene was last left: HALL_KEY for the
    // hall, the world key for a world.
    std::map<std::string, vo::PersonPanelInfo> personInfos;

private:
    void onEnterStore(events::ExEvent& e);
    void onPersonInDoor(events::ExEvent& e);
    void onZhuanChangComplete(rt::Event& e);
    // Every frame of a change until the switch: once the flight hides the
    // scene being left, its pixels go; the scene being entered is painted
    // ahead, a little a frame, so the switch builds no pixels of its own.
    void onPrepareFrame(rt::Event& e);
    void stopPreparing();
    // A floor entered before: its pieces that show once it is placed at x in
    // its layer have their pictures made, a budget a frame.
    void warmPictures(ui::base::BaseFloor& floor, const rt::DisplayObject& layer, double x);
    // A world not entered before has no items until it arrives: the art of
    // those on its first screen is drawn off the stage a little a frame, so
    // that its switch finds their pictures made. True when every row is done.
    bool warmItemArt(ui::base::BaseFloor& floor, const rt::DisplayObject& layer, double x);
    // Under the flight, a step a frame: the scene being left is hidden and
    // lets go of its strips' pixels, then the renderer of all its rasters.
    void releaseStep();
    // The scene left at the switch: whatever the steps have not let go yet.
    void releaseAll(ui::base::BaseFloor* floor);
    // The world's floor: its own once entered, else the one made ahead
    // (with its night layer) for its first entry.
    ui::Store* worldToEnter(const std::string& key);
    // Where the world's floor stands in its layer when entered now.
    double worldX(const std::string& key) const;
    bool canChangeTo(const std::string& store) const;
    void switchScene(const std::string& target);
    void leaveScene();
    void enterHall();
    void enterWorld(const std::string& key);
    // Whether the world, or furniture of it that is off the display, holds the person.
    static bool worldHolds(ui::Store& world, const rt::DisplayObject* person);
    void showWorld(const std::string& key);
    void endChange();
    void stopCover();
    // Takes a person out of a snapshot: out of the row (later entries close
    // up) and out of the others, removing its placeholder.
    static void takeOut(vo::PersonPanelInfo& info, rt::DisplayObject* person);
    // Persons left aboard a boat that has sailed wait in the panel.
    static void boatLeftoversToRow(vo::PersonPanelInfo& info, const std::vector<rt::DisplayObjectPtr>& boatPersons);

    GameApp& game_;
    std::shared_ptr<ui::Store> curStore_;
    std::string storeName_;
    std::string nextStore;
    bool isEnterStoreStarted = false;
    bool isBoat = false;
    bool covering_ = false;  // the black layer or the transition covers the scene
    // A world's floor and night layer made ahead of its first entry; they
    // become the world's own when it is entered.
    struct Ready {
        std::string key;
        std::shared_ptr<ui::Store> view;
        std::shared_ptr<ui::base::DarkLayer> dark;
    } ready_;
    bool preparing_ = false;  // a change's frames paint the scene being entered
    bool prepared_ = false;   // ... and it has all it needs
    int releaseStep_ = 0;  // of the scene being left and the frames after
    bool pixelsReleased_ = false;  // the strips of the scene being left have no pixels
    size_t cacheLeft_ = 0;         // the renderer's bytes when its release began
    bool warmed_ = false;  // the pictures of the floor being entered are made
    ui::base::ItemArtWarmer itemArt_;  // its pictures, a budget a frame
};

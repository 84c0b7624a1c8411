/*
 * Runs a change of scene as a chain of callbacks. An accepted request puts up a cover, frame steps
 * release the old scene and prepare the new one beneath it, the end of the cover triggers the
 * switch, and the end of the uncovering tween closes the change. isEnterStoreStarted spans request
 * to switch and turns further requests away; covering_ lasts until the uncovering ends, so a new
 * change can begin in between. Snapshots of the person panel, kept by scene key, carry the
 * persons' places from one visit to the next.
 */
#include "SceneChanger.h"

#include <algorithm>

#include "GameApp.h"
#include "LogApp.h"
#include "PanelLift.h"
#include "SceneScroller.h"
#include "ZhuanChang.h"
#include "controller/GDTController.h"
#include "controller/ScreenSolution.h"
#include "controller/sound/SoundCtrller.h"
#include "events/ExEvent.h"
#include "rt/anim/Ease.h"
#include "rt/anim/Tween.h"
#include "rt/display/Stage.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/render/Renderer.h"
#include "ui/CrossPromo.h"
#include "ui/Store.h"
#include "ui/TreasureMap.h"
#include "ui/base/BaseFloor.h"
#include "ui/base/DarkLayer.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/PersonPanel.h"
#include "vo/GameData.h"
#include "vo/PersonInDoorData.h"
#include "vo/SceneItemInfo.h"

SceneChanger::SceneChanger(GameApp& game) : game_(game) {}

void SceneChanger::listenToCover() {
    game_.zhuanChang->addEventListener("ZhuanChangComplete", this, &SceneChanger::onZhuanChangComplete);
}

void SceneChanger::listen() {
    game_.addEventListener("EnterStore", this, &SceneChanger::onEnterStore);
    game_.addEventListener("PersonInDoor", this, &SceneChanger::onPersonInDoor);
}

// The empty store name stands for the hall throughout this class. The map is hidden even when the
// change is then refused.
void SceneChanger::back2Hall() {
    ui::TreasureMap::getInstance()->hide();
    enterStore(vo::EnterStoreData{"", false});
}

void SceneChanger::onEnterStore(events::ExEvent& e) {
    const auto* data = e.data<vo::EnterStoreData>();
    if (!data) {
        ::log(&game_, "EnterStore without its data; ignored");
        return;
    }
    enterStore(*data);
}

// Door persons are queued one by one, while a boat brings its whole list at once and empties the
// door queue, so a boat change carries its passengers only.
void SceneChanger::onPersonInDoor(events::ExEvent& e) {
    const auto* data = e.data<vo::PersonInDoorData>();
    if (!data) {
        ::log(&game_, "PersonInDoor without its data; ignored");
        return;
    }
    if (data->boat) {
        // The passengers change hands only with a change that really starts.
        if (!canChangeTo(data->store)) return;
        vo::GameData::boatPersons.clear();
        for (const auto& p : data->persons)
            if (p) vo::GameData::boatPersons.emplace_back(p.get());
        personInDoors.clear();
    } else if (data->person) {
        personInDoors.push_back(data->person);
    }
    ::log(&game_, "PersonInDoor", data->store, static_cast<int>(personInDoors.size()));
    // A person coming through a door while a change is under way only joins the queue; switchScene
    // hands the whole queue to the scene already chosen.
    if (!isEnterStoreStarted) enterStore(vo::EnterStoreData{data->store, data->boat});
}

// Decides without changing any state, so onPersonInDoor can ask before it replaces the passengers
// and enterStore can ask again.
bool SceneChanger::canChangeTo(const std::string& store) const {
    if (isEnterStoreStarted) {
        ::log(&game_, "scene change under way; ignored", store);
        return false;
    }
    if (store.empty()) return true;
    auto it = game_.storeInfos.find(store);
    if (it == game_.storeInfos.end()) {
        ::log(&game_, "unknown world", store);
        return false;
    }
    // The class has to be registered only for a world without a floor yet; one entered before
    // keeps its view and needs no creation.
    const std::string def(it->second.row->def);
    if (!it->second.view && !rt::ClassRegistry::has(def)) {
        ::log(&game_, "world class not registered", def);
        return false;
    }
    return true;
}

bool SceneChanger::enterStore(const vo::EnterStoreData& data) {
    ::log(&game_, "EnterStore", data.store, data.boat);
    if (!canChangeTo(data.store)) return false;
    isBoat = data.boat;
    vo::GameData::isBoat = data.boat;
    controller::GDTController::getInstance().showInterstitial();
    isEnterStoreStarted = true;
    ui::CrossPromo::getInstance()->hideMapAndBack();
    nextStore = data.store;
    // A change asked for while the last cover still fades takes over from it.
    stopCover();
    covering_ = true;
    game_.applyInput();
    // Progress starts over with each change: a prepared_ or warmed_ left true by the last one
    // would make onPrepareFrame skip the new floor. ready_ is kept, so a world already made ahead
    // can still be used.
    releaseStep_ = 0;
    pixelsReleased_ = false;
    prepared_ = false;
    warmed_ = false;
    itemArt_.reset();
    // Registered once per change at most, so the single removal in stopPreparing is enough.
    if (!preparing_) {
        preparing_ = true;
        game_.addEventListener(rt::Event::ENTER_FRAME, this, &SceneChanger::onPrepareFrame);
    }
    auto& darkLayer = game_.darkLayer;
    auto& zhuanChang = game_.zhuanChang;
    // The two covers end differently: the flight reports ZhuanChangComplete, the black fade calls
    // switchScene from its tween.
    if (!isBoat) {
        darkLayer->setVisible(false);
        zhuanChang->show();
        return true;
    }
    zhuanChang->gotoAndStop(2);
    zhuanChang->setVisible(false);
    darkLayer->setAlpha(0);
    darkLayer->setVisible(true);
    rt::TweenOptions options;
    options.ease = rt::Ease::linear();
    // The tween may outlast the changer, so its callback holds a weak reference and does nothing
    // once the changer is gone.
    rt::Weak<SceneChanger> self(this);
    options.onComplete = [self] {
        if (auto* changer = self.get()) changer->switchScene(changer->nextStore);
    };
    rt::Tween::to(darkLayer, COVER_SECONDS, {{"alpha", 1}}, options);
    return true;
}

// Stops both kinds of cover whatever isBoat says: enterStore has by then set it for the new
// change, while the cover still fading may be of the other kind.
void SceneChanger::stopCover() {
    game_.zhuanChang->stopFlight();
    rt::Tween::killTweensOf(game_.darkLayer.get());
}

void SceneChanger::onZhuanChangComplete(rt::Event&) {
    if (!isEnterStoreStarted) return;  // a flight nobody asked for
    switchScene(nextStore);
}

// Does one kind of work a frame, in a fixed order: release the old scene (flight only), paint the
// new floor's strips, then make its pictures. The release comes first because it empties the
// renderer's cache, which would throw away pictures made earlier. If the cover ends sooner,
// switchScene stops this wherever it stands.
void SceneChanger::onPrepareFrame(rt::Event&) {
    if (!isEnterStoreStarted) {
        stopPreparing();
        return;
    }
    if (!isBoat) {
        // The flight's sky hides the screen once it has faded in; before
        // that the scene being left is still seen.
        const auto& cover = *game_.zhuanChang;
        if (!cover.visible() || cover.alpha() < 1) return;
        // Letting go of the scene being left costs a frame's time a step,
        // and the flight's pictures are made again in the frames after.
        if (releaseStep_ < RELEASE_STEPS + SETTLE_FRAMES) {
            releaseStep();
            return;
        }
    }
    // Nothing is left to do; the remaining frames only wait for the cover to end.
    if (prepared_ && warmed_) return;
    ui::base::BaseFloor* floor = nullptr;
    rt::DisplayObject* layer = nullptr;
    double x = 0;
    if (nextStore.empty()) {
        floor = game_.hallFloor().get();
        layer = game_.view.get();
        // The hall is prepared where it was left, a world where worldX will place it.
        x = floor ? floor->x() : 0;
    } else {
        floor = worldToEnter(nextStore);
        layer = game_.storeLayer.get();
        x = worldX(nextStore);
    }
    // Without a floor there is nothing to prepare, and both flags are set so that later frames
    // return early.
    if (!floor) {
        prepared_ = true;
        warmed_ = true;
        return;
    }
    if (!prepared_) {
        auto& screen = controller::ScreenSolution::getInstance();
        // The screen's edges are turned into the floor's own coordinates: edges at 0 and 1000 in
        // the layer, with the floor to stand at -20, ask for the strip from 20 to 1020.
        const double left = screen.getTopLeft(layer).x - x;
        const double right = screen.getBottomRight(layer).x - x;
        // Under the boat's fade the scene being left is still seen and keeps
        // its pixels: only the screen of the next one is painted.
        prepared_ = isBoat ? floor->prepareView(left, right, BOAT_PREPARE_BITMAPS, false)
                           : floor->prepareView(left, right, PREPARE_BITMAPS);
        // Picture making waits for a later frame even when this call finished the strips, so the
        // two costs do not add up.
        return;
    }
    // A floor entered before has its items: its pictures can be made now.
    if (floor->isSetUp())
        warmPictures(*floor, *layer, x);
    else if (warmItemArt(*floor, *layer, x))
        warmed_ = true;
}

// Works from the floor's item data, since the items themselves do not exist yet. Without a usable
// stage size it reports done, so the preparation does not retry on each frame.
bool SceneChanger::warmItemArt(ui::base::BaseFloor& floor, const rt::DisplayObject& layer, double x) {
    auto* stage = game_.stage();
    if (!stage || stage->stageWidth() <= 0 || stage->stageHeight() <= 0) return true;
    const rt::Rect screen{0, 0, double(stage->stageWidth()), double(stage->stageHeight())};
    // The items layer's transform once the floor stands at x in its layer.
    rt::Matrix at = floor.matrix();
    // Only a copy of the matrix is moved; the floor stays where it is. y is 0 because showWorld
    // places a world there.
    at.tx = x;
    at.ty = 0;
    const rt::Rect scroll = floor.scrollRect() ? *floor.scrollRect() : rt::Rect{};
    // The scroll offset comes off first, then the floor's place is applied, then the layer's. With
    // a scroll of 300 and a floor at -20, unscaled, an item at 500 lands at 500 - 300 - 20 = 180
    // in the layer.
    const rt::Matrix items = rt::Matrix::translation(-scroll.x, -scroll.y).then(at).then(layer.concatenatedMatrix());
    return itemArt_.step(floor.itemsData, items, screen, ART_PIXELS);
}

// The counterpart of warmItemArt for a floor that has its items: it walks the floor's own branch
// and sets warmed_ itself.
void SceneChanger::warmPictures(ui::base::BaseFloor& floor, const rt::DisplayObject& layer, double x) {
    auto* stage = game_.stage();
    if (!stage || stage->stageWidth() <= 0 || stage->stageHeight() <= 0) {
        warmed_ = true;
        return;
    }
    const rt::Rect screen{0, 0, double(stage->stageWidth()), double(stage->stageHeight())};
    // Its content's transform once the floor stands at x in its layer.
    rt::Matrix at = floor.matrix();
    // Unlike in warmItemArt, y keeps the floor's own value, because the hall also comes this way
    // and is not placed at 0.
    at.tx = x;
    const rt::Rect scroll = floor.scrollRect() ? *floor.scrollRect() : rt::Rect{};
    const rt::Matrix content =
        rt::Matrix::translation(-scroll.x, -scroll.y).then(at).then(layer.concatenatedMatrix());
    if (itemArt_.stepBranch(floor, content, screen, ART_PIXELS)) warmed_ = true;
}

// Callable at any time: the flag makes a second call do nothing. switchScene calls it before it
// touches the scenes, so no preparing frame runs during the swap.
void SceneChanger::stopPreparing() {
    if (!preparing_) return;
    preparing_ = false;
    itemArt_.reset();
    game_.removeEventListener(rt::Event::ENTER_FRAME, this, &SceneChanger::onPrepareFrame);
}

// Called on RELEASE_STEPS + SETTLE_FRAMES = 5 frames, steps 0 to 4. Step 0 hides the old scene,
// steps 1 to 3 empty the renderer's cache, and step 4 leaves the cache alone. Strip pixels are let
// go on each of them until none are left; what remains after that falls to releaseAll.
void SceneChanger::releaseStep() {
    const int step = releaseStep_++;
    if (step == 0) {
        // Nothing of it is drawn under the cover any more.
        if (curStore_) {
            game_.storeLayer->setVisible(false);
            game_.storeDarkLayer->setVisible(false);
        } else {
            game_.view->setVisible(false);
            game_.viewDarkLayer->setVisible(false);
        }
    }
    // Its strips' pixels, and then the renderer's rasters of its pictures
    // and its night veil, a part a frame: freeing them costs by the byte.
    // The rasters go the least recently drawn first, the last with what the
    // cover shows, which is rasterised again as it is drawn.
    if (!pixelsReleased_) {
        // No floor counts as released, which ends the attempts.
        auto* floor = game_.currentFloor();
        pixelsReleased_ = !floor || floor->releasePixels(RELEASE_BITMAPS);
    }
    if (step == 0 || step >= RELEASE_STEPS) return;
    auto& renderer = rt::Renderer::shared();
    // The size is read once, so that later trims are shares of the starting amount and not of what
    // the trim before left. With 80 MB at step 1 the limit is 80 / 2 * 1 = 40 MB, at step 2 it is
    // 0, and step 3 clears the cache.
    if (step == 1) cacheLeft_ = renderer.stats().cacheBytes;
    if (step == RELEASE_STEPS - 1)
        renderer.clearCache();
    else
        renderer.trimCache(cacheLeft_ / (RELEASE_STEPS - 2) * size_t(RELEASE_STEPS - 2 - step));
}

// Finishes what the frame steps did not reach. A boat change runs none of them, so its whole
// release happens here. Once the steps are through, the cache is left alone: by then it may hold
// pictures made for the floor being entered.
void SceneChanger::releaseAll(ui::base::BaseFloor* floor) {
    if (!pixelsReleased_ && floor) floor->releasePixels();
    pixelsReleased_ = true;
    if (releaseStep_ < RELEASE_STEPS) rt::Renderer::shared().clearCache();
    // Counts the steps as done, so another call would not clear the cache again.
    releaseStep_ = std::max(releaseStep_, RELEASE_STEPS);
}

// The swap itself, run while the cover is up. The old scene must be quiet before it is saved and
// taken down: preparing, lifts, drags and scrolling all end first.
void SceneChanger::switchScene(const std::string& target) {
    stopPreparing();
    game_.panelLift().settle();
    game_.releaseAllDrag();
    // A fling or a return still running would move the scene being entered.
    game_.scroller().stopForChange();
    // Comes before leaveScene, so the panel has these persons when its state is saved.
    for (const auto& p : personInDoors) game_.personPanel()->addPerson(p);
    // A new request is accepted from here on, although covering_ stays true until endChange.
    isEnterStoreStarted = false;
    leaveScene();
    if (target.empty())
        enterHall();
    else
        enterWorld(target);
    // Cleared only now because enterWorld reads the list; left filled, it would bring the same
    // persons into the next scene as well.
    personInDoors.clear();

    rt::TweenOptions options;
    options.ease = rt::Ease::linear();
    rt::Weak<SceneChanger> self(this);
    options.onComplete = [self] {
        if (auto* changer = self.get()) changer->endChange();
    };
    // The boat's black layer waits 0.3 s and then fades for 0.5 s, so endChange comes 0.8 s after
    // the switch, against 0.5 s after a flight.
    if (isBoat) {
        options.delay = BOAT_UNCOVER_DELAY;
        rt::Tween::to(game_.darkLayer, COVER_SECONDS, {{"alpha", 0}}, options);
    } else {
        rt::Tween::to(rt::TweenTarget(game_.zhuanChang.get()), COVER_SECONDS, {{"alpha", 0}}, options);
    }
}

// curStore_ tells which scene is being left: set for a world, null for the hall. For a world,
// storeName_ must be a key of storeInfos, since at() throws otherwise.
void SceneChanger::leaveScene() {
    auto& logApp = LogApp::getInstance();
    auto* panel = game_.personPanel().get();
    if (curStore_) {
        const vo::StoreInfo& info = game_.storeInfos.at(storeName_);
        const std::string name(info.row->name);
        logApp.stopTimer(name + "计时");
        logApp.logEvent(name + "退出");
        // Saved while the floor is still in its layer, under the key enterWorld looks up on the
        // next visit.
        personInfos[storeName_] = panel->saveInfo();
        game_.storeLayer->removeChild(curStore_.get());
        releaseAll(curStore_.get());
        // Drops only the changer's share; the world's entry in storeInfos still owns the floor,
        // which is how a later visit finds it again.
        curStore_.reset();
        if (info.dark && info.dark->parent() == game_.storeDarkLayer.get())
            game_.storeDarkLayer->removeChild(info.dark.get());
        // Hidden under the flight; the layers show the next world.
        game_.storeLayer->setVisible(true);
        game_.storeDarkLayer->setVisible(true);
        storeName_ = "";
        return;
    }
    personInfos[HALL_KEY] = panel->saveInfo();
    logApp.stopTimer("大场景计时");
    auto hall = game_.hallFloor();
    if (hall && hall->parent() == game_.view.get()) game_.view->removeChild(hall.get());
    releaseAll(hall.get());
    // Undoes the hiding done by releaseStep, now that the hall is out of the layer. viewDarkLayer
    // is not emptied here as a world's is, so it is hidden until enterHall shows it.
    game_.view->setVisible(true);
    game_.viewDarkLayer->setVisible(false);
}

void SceneChanger::enterHall() {
    game_.view->setVisible(true);
    auto hall = game_.hallFloor();
    if (hall) game_.view->addChild(hall);  // its slot puts it back where it was left
    game_.viewDarkLayer->setVisible(true);
    auto it = personInfos.find(HALL_KEY);
    // A null snapshot means the hall has not been left yet.
    game_.personPanel()->initWithInfo(it != personInfos.end() ? &it->second : nullptr);
    controller::sound::SoundCtrller::getInstance().showMusic("BG_GAME");
    LogApp::getInstance().logEvent("进入大场景");
    LogApp::getInstance().startTimer("大场景计时");
    if (hall) hall->update();
}

// Sorts the persons before the panel is rebuilt: arrivals go into the world, and the panel gets
// the snapshot without them. info is null on a first visit; otherwise it points into personInfos,
// so the edits below change the stored snapshot itself.
void SceneChanger::enterWorld(const std::string& key) {
    // Strong references keep the passengers alive through the switch. Those already gone, or that
    // are no display objects, are skipped.
    std::vector<rt::DisplayObjectPtr> boatPersons;
    for (const auto& w : vo::GameData::boatPersons)
        if (auto p = std::dynamic_pointer_cast<rt::DisplayObject>(w.get() ? w.get()->keepAlive() : nullptr))
            boatPersons.push_back(p);
    // Persons named here are handed to initWithInfo as exclusions, because the world holds them
    // now.
    std::vector<rt::DisplayObjectPtr> excluded = personInDoors;
    excluded.insert(excluded.end(), boatPersons.begin(), boatPersons.end());

    auto snap = personInfos.find(key);
    vo::PersonPanelInfo* info = snap != personInfos.end() ? &snap->second : nullptr;
    // Runs before showWorld puts the floor on its layer, where its boat takes the passengers, so
    // their old placeholders are already out of the way.
    if (isBoat && info) {
        for (const auto& p : boatPersons) takeOut(*info, p.get());
        boatLeftoversToRow(*info, boatPersons);
    }

    showWorld(key);
    vo::StoreInfo& world = game_.storeInfos.at(key);
    const vo::WorldRow& row = *world.row;
    const std::string name(row.name);
    std::string music(row.bg);
    // This world's music depends on hasPuBu and replaces the one in its row.
    if (key == "Amazon") music = vo::GameData::hasPuBu ? "BG_AMAZON1" : "BG_AMAZON2";
    controller::sound::SoundCtrller::getInstance().showMusic(music);
    LogApp::getInstance().logEvent(name + "进入");
    LogApp::getInstance().startTimer(name + "计时");
    curStore_->update();
    world.dark->update();

    // Arrivals stand side by side from the entry point: with entry x 300 and widths 80 and 60, the
    // first is placed at 300, the second at 380, and a third would go to 440.
    rt::Point at = row.entry;
    for (const auto& p : personInDoors) {
        p->setPosition(at.x, at.y);
        at.x += p->width();
        if (auto* obj = dynamic_cast<ui::base::InteractiveObj*>(p.get())) obj->stopMove();
        curStore_->addItem(p);
        // An older snapshot may still list this person at an earlier place; removing it also
        // closes the gap in the row.
        if (info) takeOut(*info, p.get());
    }
    // Residents stay out of the row only where the world's furniture took them;
    // a world without that furniture would otherwise lose them. Furniture culled
    // off screen holds its resident outside the display list, so what counts is
    // that the resident left the panel.
    auto* panel = game_.personPanel().get();
    // Residents matter on a first visit only; later the snapshot says where they are.
    if (!info)
        for (int n : row.residents)
            if (auto resident = panel->getPerson(n); resident && worldHolds(*curStore_, resident.get()))
                excluded.push_back(resident);
    panel->initWithInfo(info, excluded);
    // A second update, because the arrivals were added after the first.
    curStore_->update();
}

bool SceneChanger::worldHolds(ui::Store& world, const rt::DisplayObject* person) {
    if (world.contains(person)) return true;
    // Furniture the floor has off the display (out of view) holds it too.
    for (const auto& record : world.sceneItems) {
        // A record without a view, or with one that is no container, gives null here and is passed
        // over.
        auto* item = dynamic_cast<rt::Container*>(record->view().get());
        if (item && item->contains(person)) return true;
    }
    return false;
}

// Called on several frames and again at the switch, so the floor made ahead is kept in ready_ and
// reused while the key stays the same. Another key replaces it. The returned pointer is borrowed:
// storeInfos or ready_ owns the floor.
ui::Store* SceneChanger::worldToEnter(const std::string& key) {
    vo::StoreInfo& world = game_.storeInfos.at(key);
    if (world.view) return world.view.get();
    if (ready_.key != key || !ready_.view) {
        const vo::WorldRow& row = *world.row;
        const std::string def(row.def), darkDef(row.darkDef);
        ready_ = {key, rt::ClassRegistry::createAs<ui::Store>(def), nullptr};
        if (!ready_.view) {
            ::log(&game_, "world class is not a world floor", def);
            // A class that is not a Store still gives a usable plain floor, sized from the world's
            // row, so callers need no null check.
            ready_.view = ui::base::BaseFloor::make<ui::Store>();
            ready_.view->viewWidth = row.width;
            ready_.view->setScrollRect(rt::Rect{0, 0, row.width, ui::Store::VIEW_HEIGHT});
        }
        ready_.view->setName(key);
        ready_.dark = rt::ClassRegistry::createAs<ui::base::DarkLayer>(darkDef);
        if (!ready_.dark) {
            ::log(&game_, "night layer class not registered", darkDef);
            ready_.dark = std::make_shared<ui::base::DarkLayer>();
        }
    }
    return ready_.view.get();
}

// A flight returns to the x stored for the world. A boat arrives at one end: for "AiQinHai" the
// floor's right edge stands at the screen width less MARGIN, otherwise its left edge at -MARGIN.
// If MARGIN were 20, a 3000 wide floor on a 1000 wide screen would stand at 1000 - 3000 - 20 =
// -2020, its right edge at 980.
double SceneChanger::worldX(const std::string& key) const {
    const vo::StoreInfo& world = game_.storeInfos.at(key);
    if (!isBoat) return world.x;
    return key == "AiQinHai" ? game_.screenWidth() - world.row->width - GameApp::MARGIN : -GameApp::MARGIN;
}

void SceneChanger::showWorld(const std::string& key) {
    storeName_ = key;
    vo::StoreInfo& world = game_.storeInfos.at(key);
    // On a first visit ownership moves from ready_ to the world's entry. worldToEnter returns at
    // once if the floor was made under the cover and builds it now if not.
    if (!world.view) {
        worldToEnter(key);
        world.view = std::move(ready_.view);
        world.dark = std::move(ready_.dark);
    }
    // After the move ready_ holds a key without a floor; a floor made ahead for another world is
    // kept.
    if (ready_.key == key) ready_ = {};
    const double x = worldX(key);
    curStore_ = world.view;
    // Floor and night layer get the same place, and before they are added, so they do not appear
    // at an old position.
    curStore_->setPosition(x, 0);
    world.dark->setPosition(x, 0);
    game_.storeDarkLayer->addChild(world.dark);
    // A boat of the world that arrives now takes the passengers aboard.
    game_.storeLayer->addChild(curStore_);
}

// Ends the change once the uncovering tween completes. Both covers are put away without asking
// which was used.
void SceneChanger::endChange() {
    game_.darkLayer->setVisible(false);
    game_.zhuanChang->gotoAndStop(2);
    game_.zhuanChang->setVisible(false);
    auto promo = ui::CrossPromo::getInstance();
    if (curStore_)
        promo->hideBack(false);
    else
        promo->showBack(true);
    covering_ = false;
    game_.applyInput();
    // The boat sails only when the screen is clear again, and only in a world; a boat trip to the
    // hall has no curStore_.
    if (isBoat && curStore_) curStore_->doSail();
}

// Searches the row and the others separately, removing at most one entry from each; a person in
// neither changes nothing.
void SceneChanger::takeOut(vo::PersonPanelInfo& info, rt::DisplayObject* person) {
    auto& cur = info.cur;
    for (size_t i = 0; i < cur.size(); ++i) {
        if (cur[i].view.get() != person) continue;
        const double w = person->width();
        cur.erase(cur.begin() + static_cast<std::ptrdiff_t>(i));
        // After the erase, index i is the next entry. With x 0, 80 and 140 and widths 80, 60 and
        // 50, taking out the second moves the third from 140 to 80.
        for (size_t k = i; k < cur.size(); ++k) cur[k].x -= w;
        break;
    }
    auto& others = info.others;
    for (auto it = others.begin(); it != others.end(); ++it) {
        if (it->view.get() != person) continue;
        if (it->holder && it->holder->parent()) it->holder->parent()->removeChild(it->holder.get());
        others.erase(it);
        break;
    }
}

// Looks for persons whose placeholder sits on a boat and who are not among the passengers arriving
// now. A boat is known by a class name ending in "Boat", on the seat or on its parent.
void SceneChanger::boatLeftoversToRow(vo::PersonPanelInfo& info, const std::vector<rt::DisplayObjectPtr>& boatPersons) {
    auto endsInBoat = [](const rt::DisplayObject* d) {
        const std::string name = d ? d->className() : "";
        // The length test comes first: for a shorter name, size() - 4 would wrap around and
        // compare would throw.
        return name.size() >= 4 && name.compare(name.size() - 4, 4, "Boat") == 0;
    };
    auto& others = info.others;
    for (auto it = others.begin(); it != others.end();) {
        const bool aboard = std::find(boatPersons.begin(), boatPersons.end(), it->view) != boatPersons.end();
        // An entry without a placeholder, or whose placeholder has no parent, sits nowhere and
        // stays in the others.
        auto* seat = it->holder ? it->holder->parent() : nullptr;
        if (aboard || !seat || !(endsInBoat(seat) || endsInBoat(seat->parent()))) {
            ++it;
            continue;
        }
        // The boat sailed away with the seat: the placeholder holds nobody.
        seat->removeChild(it->holder.get());
        const double x = info.cur.empty() ? 0 : info.cur.back().x;
        info.cur.push_back({it->view, x, PANEL_ROW_Y});
        // erase returns the following entry, so the loop steps forward itself only for entries it
        // keeps. The view has been copied into the row before its entry goes.
        it = others.erase(it);
    }
}

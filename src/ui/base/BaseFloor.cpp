/*
 * Setup runs once: the art is shifted by MARGIN, the area shapes become push rules, and background
 * and sky are cut into strips that hold pixels only near the screen. update() does the recurring
 * work: it frees far strips, paints those on screen, prepares what lies beside it on the paint
 * thread or within budgets, then culls and orders the items. A floor that is not seen yet spreads
 * this over frames. Drops are offered to the scene items first, and what none takes is pushed
 * clear of the areas and given a record.
 */
#include "ui/base/BaseFloor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "controller/ScreenSolution.h"
#include "log.h"
#include "rt/display/DrawingCopy.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/ISceneItem.h"
#include "ui/base/DayNight.h"
#include "ui/base/DropSearch.h"
#include "ui/base/IDropHandler.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/PicturePieces.h"
#include "ui/disableShapes/DisableLine.h"
#include "ui/disableShapes/DisableShape.h"
#include "vo/Constant.h"
#include "vo/MoveCheckData.h"

namespace ui::base {

namespace {

vo::SceneItemInfo::Ptr recordOf(rt::DisplayObject* child) {
    auto* item = dynamic_cast<ui::ISceneItem*>(child);
    return item ? item->getSceneInfo() : nullptr;
}

// The items layer holds three bands from back to front: static items, ordinary items sorted by
// their bottoms, and top items. A record marked both static and top belongs to the top band.
bool isStaticBand(const vo::SceneItemInfo& rec) {
    return rec.isStatic && !rec.isTop;
}

int32_t typeOf(const rt::DisplayObject* view) {
    auto* obj = dynamic_cast<const InteractiveObj*>(view);
    return obj ? obj->type : 0;
}

// The hall's balloons (and their numbered kinds) go only to persons and
// balloon holders.
bool isHallBalloon(const rt::DisplayObject* view) {
    auto* obj = dynamic_cast<const InteractiveObj*>(view);
    return obj && obj->isHallBalloon();
}

bool takesHallBalloons(IDropHandler* handler) {
    if (handler->holdsHallBalloons()) return true;
    return typeOf(dynamic_cast<rt::DisplayObject*>(handler)) == vo::Constant::TYPE_PERSON;
}

// A strip of floor x strip.x .. strip.x + strip.width reaches into left..right.
bool overlaps(const BaseFloor::Strip& strip, double left, double right) {
    // The width already includes the overlap. Both tests are strict, so a strip ending exactly at
    // the left edge is out.
    return strip.x > left - strip.width && strip.x < right + BaseFloor::STRIP_OVERLAP;
}

}  // namespace

bool BaseFloor::Strip::isLive() const {
    return std::any_of(bitmaps.begin(), bitmaps.end(), [](const auto& b) { return b && b->bitmapData(); });
}

BaseFloor::BaseFloor() {
    setClassName("ui.base.BaseFloor");
    init();
}

BaseFloor::BaseFloor(const std::string& symbolName) : rt::MovieClip(symbolName) {
    setClassName(symbolName);
    init();
}

BaseFloor::~BaseFloor() {
    // The jobs first: they paint the copies of the art, which go with the members.
    leaving_.clear();
    for (auto* list : {&bgs, &dayNightBlocks})
        for (auto& strip : *list) strip.jobs.clear();
}

void BaseFloor::init() {
    container = getChildByName("containerView");
    // Zero means not set yet: setUpArt then puts the scroll rectangle's right edge here.
    maxX = 0;
    leftX = 0;
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &BaseFloor::onAddedToStage);
}

void BaseFloor::onConstructed() {
    if (constructed_) return;
    constructed_ = true;
    initData();
}

void BaseFloor::initData() {
    disableAreas.clear();
    disableTrapezoids.clear();
}

void BaseFloor::onAddedToStage(rt::Event& e) {
    if (e.target() != this) return;
    released_ = false;  // shown again: what its screen needs is painted
    if (!setUp_) onAdded();
}

// Swaps in the given record for the one with the same view, at the same place in the list. A view
// that has no record yet is not added.
void BaseFloor::updateSceneItem(const vo::SceneItemInfo::Ptr& record) {
    if (!record) return;
    auto view = record->view();
    for (auto& rec : sceneItems) {
        if (rec && view && rec->view() == view) {
            rec = record;
            return;
        }
    }
}

void BaseFloor::onAdded() {
    if (setUp_) return;
    // Set before initUI, so a call that comes back here during the setup does nothing.
    setUp_ = true;
    initUI();
}

void BaseFloor::setUpArt(double screenWidth) {
    // prepareView may get here before the floor is ever on the stage; the later initUI must not
    // shift the art a second time.
    if (artReady_) return;
    if (!constructed_) {
        // Made without the post-construction hook: its data comes late but whole.
        log(this, "made without onConstructed; running initData now");
        onConstructed();
    }
    artReady_ = true;
    // Moving the art by one margin and widening the scroll rectangle by two leaves one margin free
    // on each side. Taking MARGIN as 100, a floor 2000 wide becomes 2200 and art from x 0 stands
    // at 100.
    for (const auto& child : children()) child->setX(child->x() + MARGIN);
    rt::Rect scroll = scrollRect() ? *scrollRect() : rt::Rect{0, 0, 0, SCENE_HEIGHT};
    if (!scrollRect()) log(this, "no scroll rectangle; the floor has no width");
    scroll.width += 2 * MARGIN;
    setScrollRect(scroll);
    if (maxX == 0) maxX = scroll.right();
    // Both steps need the shift done: the areas are measured in the shifted coordinates, and the
    // strips cover the widened rectangle.
    readAreas();
    buildStrips(screenWidth);
}

void BaseFloor::initUI() {
    setUpArt(screenWidth());
    itemsLayer = std::make_shared<rt::Sprite>();
    itemsLayer->setName("itemsLayer");
    addChild(itemsLayer);
    // A control, not scenery: above the building and the items, so nothing
    // drawn in front of the sky hides it or takes its presses.
    if (switcher_) {
        addChild(switcher_);
        // How far the switcher's left edge lies from its own x; setSun needs it to keep that edge
        // on the screen.
        switcherLeft_ = switcher_->getBounds(this).x - switcher_->x();
    }
    createItems();
    update();
}

void BaseFloor::readAreas() {
    auto areas = std::dynamic_pointer_cast<rt::Container>(getChildByName("areaViews"));
    if (!areas) return;
    const std::vector<rt::DisplayObjectPtr> shapes = areas->children();
    for (const auto& shape : shapes) {
        if (auto* line = dynamic_cast<ui::disableShapes::DisableLine*>(shape.get())) {
            addLinesFromView(*line);
            continue;
        }
        vo::DisableArea area;
        // The bounds are taken in floor coordinates while the shape still hangs in the floor; the
        // group is removed only after all shapes are read.
        area.rect = shape->getBounds(this);
        if (auto* marked = dynamic_cast<ui::disableShapes::DisableShape*>(shape.get())) {
            for (const auto& rule : marked->pushRules()) area.addAdjustPolicy(rule);
        }
        disableAreas.push_back(area);
    }
    removeChild(areas.get());
}

void BaseFloor::addLinesFromView(ui::disableShapes::DisableLine& shape) {
    std::vector<rt::Point> points;
    // Marks are numbered from p1 without gaps, because the first missing number ends the search:
    // p1, p2, p4 gives two points.
    for (int i = 1;; ++i) {
        auto mark = shape.getChildByName("p" + std::to_string(i));
        if (!mark) break;
        points.push_back(globalToLocal(shape.localToGlobal({mark->x(), mark->y()})));
    }
    for (const auto& line : vo::LineVo::parseLines(points)) disableTrapezoids.emplace_back(line);
}

double BaseFloor::screenWidth() const {
    auto& screen = controller::ScreenSolution::getInstance();
    return screen.getBottomRight(this).x - screen.getTopLeft(this).x;
}

void BaseFloor::buildStrips(double screenWidth) {
    dayNightLayer = std::make_shared<rt::Sprite>();
    dayNightLayer->setName("dayNightLayer");
    addChildAt(dayNightLayer, 0);
    bgLayer = std::make_shared<rt::Sprite>();
    bgLayer->setName("bgLayer");
    bgLayer->setMouseEnabled(false);
    bgLayer->setMouseChildren(false);
    // Above the sky and up to three pieces of art; a floor with fewer children gets it on top of
    // what there is.
    addChildAt(bgLayer, std::min(4, numChildren()));

    auto bg = getChildByName("bg");
    if (!bg) log(this, "no bg art; the background stays empty");
    auto sky = std::dynamic_pointer_cast<rt::Container>(getChildByName("dayNightView"));
    rt::DisplayObjectPtr day = sky ? sky->getChildByName("dayView") : nullptr;
    rt::DisplayObjectPtr night = sky ? sky->getChildByName("nightView") : nullptr;
    if (!day) log(this, "no dayView art; the day sky stays empty");
    if (!night) log(this, "no nightView art; the night sky stays empty");
    switcher_ = getChildByName("dayNightSwitcher");
    if (!switcher_) log(this, "no dayNightSwitcher");

    // At least one unit, so a zero-sized screen cannot stall the cutting.
    const double s = std::max(1.0, std::round(STRIP_SCREENS * screenWidth));
    if (bg) {
        // This reference keeps the art alive after it leaves the floor, since strips are painted
        // from it again whenever they come near.
        bgArt_ = {bg};
        cutStrips(bgs, false, s);
        removeChild(bg.get());
    }
    if (day || night) {
        // Day first, then night: the order must match the bitmaps cutStrips makes, as both are
        // used with one index.
        skyArt_ = {day, night};
        cutStrips(dayNightBlocks, true, s);
    }
    if (sky) removeChild(sky.get());
}

// Makes strips without pixels. A width of 2500 with s at 1000 gives strips at 0, 1000 and 2000,
// covering 1000, 1000 and 500, each wider by STRIP_OVERLAP so no seam shows. x0 runs in the art's
// coordinates and strip.x in the floor's, one MARGIN apart.
void BaseFloor::cutStrips(std::vector<Strip>& list, bool dayNight, double s) {
    double remaining = scrollRect() ? scrollRect()->width : 0;
    double x0 = -MARGIN;
    while (remaining > 0) {
        const double w = std::min(s, remaining);
        remaining -= w;
        Strip strip;
        strip.x = x0 + MARGIN;
        strip.width = w + STRIP_OVERLAP;
        if (dayNight) {
            // Missing sky art leaves a null bitmap in its slot, so day stays at 0 and night at 1;
            // the painting loops step over nulls.
            auto dayBmp = skyArt_[0] ? std::make_shared<rt::Bitmap>(nullptr, true) : nullptr;
            auto nightBmp = skyArt_[1] ? std::make_shared<rt::Bitmap>(nullptr, true) : nullptr;
            strip.bitmaps = {dayBmp, nightBmp};
            // One job slot for each bitmap, under the same index.
            strip.jobs.resize(2);
            strip.view = std::make_shared<DayNight>(dayBmp, nightBmp);
        } else {
            auto bmp = std::make_shared<rt::Bitmap>(nullptr, true);
            strip.bitmaps = {bmp};
            strip.jobs.resize(1);
            strip.view = bmp;
        }
        strip.view->setPosition(strip.x, 0);
        list.push_back(std::move(strip));
        x0 += w;
    }
}

void BaseFloor::updateStrips(std::vector<Strip>& list, rt::Container* layer, double left, double right) {
    // Strips within half a screen of the view stay; the rest let go of their
    // pixels, so memory stays bounded on long floors.
    const double ahead = PAINT_AHEAD_SCREENS * (right - left);
    std::vector<rt::DisplayObjectPtr> shown;
    for (auto& strip : list) {
        if (overlaps(strip, left, right)) {
            shown.push_back(strip.view);
            continue;
        }
        // Near but not on screen: the strip is left as it is, with its pixels and its place on the
        // layer if it has one.
        if (overlaps(strip, left - ahead, right + ahead)) continue;
        if (strip.view->parent()) strip.view->parent()->removeChild(strip.view.get());
        dropJobs(strip);
        for (auto& bmp : strip.bitmaps) {
            if (!bmp || !bmp->bitmapData()) continue;
            keepSpare(bmp->bitmapData());
            bmp->setBitmapData(nullptr);
        }
    }
    // The strips on screen lie on top of the layer in the list's order. Added
    // again when they already do, they would be reordered on every update: a
    // change of the whole screen.
    const int first = layer->numChildren() - static_cast<int>(shown.size());
    bool inOrder = true;
    for (size_t i = 0; i < shown.size() && inOrder; ++i)
        inOrder = shown[i]->parent() == layer && layer->getChildIndex(shown[i].get()) == first + static_cast<int>(i);
    if (!inOrder) placeOnTop(shown, *layer);
}

void BaseFloor::placeOnTop(const std::vector<rt::DisplayObjectPtr>& shown, rt::Container& layer) {
    // The most of those already on the layer in the list's order stay where
    // they are (a strip moved counts as a change of its whole box on the
    // screen): what is not shown but lies above them goes beneath, the rest
    // of the shown go in beside them.
    const size_t n = shown.size();
    // For each shown strip: its index on the layer (-1 when it is not there), the length of the
    // longest rising run that ends with it, and the strip before it in that run. The run found
    // longest stays put.
    std::vector<int> at(n, -1), run(n, 0), prev(n, -1);
    for (size_t i = 0; i < n; ++i)
        if (shown[i]->parent() == &layer) at[i] = layer.getChildIndex(shown[i].get());
    int best = -1;
    for (size_t i = 0; i < n; ++i) {
        if (at[i] < 0) continue;
        run[i] = 1;
        for (size_t j = 0; j < i; ++j)
            if (at[j] >= 0 && at[j] < at[i] && run[j] + 1 > run[i]) {
                run[i] = run[j] + 1;
                prev[i] = int(j);
            }
        // For shown A, B, C, D on a layer holding B, C, A, the indices are 2, 0, 1, -1. The
        // longest run is B, C, so only A is moved and D added.
        if (best < 0 || run[i] > run[size_t(best)]) best = int(i);
    }
    std::vector<bool> keep(n, false);
    for (int i = best; i >= 0; i = prev[size_t(i)]) keep[size_t(i)] = true;
    const rt::DisplayObject* lowest = nullptr;
    for (size_t i = 0; i < n && !lowest; ++i)
        if (keep[i]) lowest = shown[i].get();
    if (lowest) {
        std::vector<rt::DisplayObject*> above;
        for (int j = layer.getChildIndex(lowest) + 1; j < layer.numChildren(); ++j) {
            rt::DisplayObject* child = layer.getChildAt(j).get();
            bool kept = false;
            for (size_t i = 0; i < n && !kept; ++i) kept = keep[i] && shown[i].get() == child;
            if (!kept) above.push_back(child);
        }
        // Each goes directly beneath the lowest kept strip, which moves up by one; the next then
        // lands above the one before, so their order among themselves is kept.
        for (rt::DisplayObject* child : above) layer.setChildIndex(child, layer.getChildIndex(lowest));
    }
    for (size_t i = 0; i < n; ++i) {
        if (keep[i]) continue;
        // Before the next index, counted with the strip itself still in place.
        int target = i > 0 ? layer.getChildIndex(shown[i - 1].get()) + 1
                           : (lowest ? layer.getChildIndex(lowest) : layer.numChildren());
        if (shown[i]->parent() == &layer) {
            const int from = layer.getChildIndex(shown[i].get());
            // Taking the strip out lowers everything behind it by one, so a target behind its old
            // place drops by one: from 1 to before 4 becomes index 3.
            layer.setChildIndex(shown[i].get(), from < target ? target - 1 : target);
        } else {
            layer.addChildAt(shown[i], target);
        }
    }
}

bool BaseFloor::paintStrips(std::vector<Strip>& list, const std::vector<rt::DisplayObjectPtr>& sources, double left,
                            double right, bool atOnce) {
    // Stays true only if no bitmap in the range is left without pixels, which is what the callers
    // read as finished.
    bool whole = true;
    for (auto& strip : list) {
        if (!overlaps(strip, left, right)) continue;
        for (size_t i = 0; i < strip.bitmaps.size() && i < sources.size(); ++i) {
            if (!strip.bitmaps[i] || !sources[i] || strip.bitmaps[i]->bitmapData()) continue;
            // Asked before the budget: a finished job costs nothing here, and a queued bitmap must
            // not be painted a second time.
            if (fromJob(strip, i, atOnce, whole)) continue;
            if (!atOnce && paintBudget_ <= 0) {
                whole = false;
                // Leaves this strip only. The following ones are still visited, because they may
                // have finished jobs to collect.
                break;
            }
            if (!atOnce) --paintBudget_;
            paintBitmap(strip, *sources[i], i);
        }
    }
    return whole;
}

void BaseFloor::paintBitmap(Strip& strip, const rt::DisplayObject& art, size_t index) {
    // The art's own origin is what counts, not where it stood on the floor.
    auto data = takeSpare(static_cast<int>(std::ceil(strip.width)), static_cast<int>(SCENE_HEIGHT));
    // Moves the art so that the strip's first column falls on the bitmap's column 0: with strip.x
    // at 1000 and a MARGIN of 100, the art shifts by -900.
    data->draw(art, rt::Matrix::translation(-(strip.x - MARGIN), 0), true);
    strip.bitmaps[index]->setBitmapData(data);
}

// Paints ahead on this thread, for when queueAhead could not. Two budgets count in pixels:
// aheadLeft_, already reduced by the item pictures, and stripsLeft_, for strips alone. Either one
// running out ends the loop.
void BaseFloor::paintAhead(double left, double right) {
    bool painted = false;
    while (aheadLeft_ > 0 && stripsLeft_ > 0) {
        // The next bitmap missing, in the order the screen's are painted.
        Strip* next = nullptr;
        const rt::DisplayObject* art = nullptr;
        size_t index = 0;
        for (auto [list, sources] : {std::pair{&bgs, &bgArt_}, std::pair{&dayNightBlocks, &skyArt_}}) {
            for (auto& strip : *list) {
                if (!overlaps(strip, left, right)) continue;
                for (size_t i = 0; i < strip.bitmaps.size() && i < sources->size() && !next; ++i) {
                    if (!strip.bitmaps[i] || !(*sources)[i] || strip.bitmaps[i]->bitmapData()) continue;
                    next = &strip;
                    art = (*sources)[i].get();
                    index = i;
                }
                if (next) break;
            }
            if (next) break;
        }
        if (!next) return;
        // A bitmap an update while budget is left; another only when it
        // fits in what is left (the layers' strips meet at the same x, so
        // three come due at once).
        const double pixels = std::ceil(next->width) * SCENE_HEIGHT;
        // The first bitmap may exceed the budget, or a large one would never get its turn. With
        // 1.5 million left and bitmaps of 1 million, one is painted and the second waits for the
        // next update.
        if (painted && (pixels > aheadLeft_ || pixels > stripsLeft_)) return;
        paintBitmap(*next, *art, index);
        painted = true;
        aheadLeft_ -= pixels;
        stripsLeft_ -= pixels;
    }
}

// Copies are made once, and a failure is remembered as well. Both lists are copied or neither is,
// so a floor never works half on the thread; a null source gives a null copy, which keeps the
// indices equal.
bool BaseFloor::makeCopies() {
    if (copiesTried_) return copiesMade_;
    copiesTried_ = true;
    auto copy = [this](const std::vector<rt::DisplayObjectPtr>& sources, std::vector<rt::DisplayObjectPtr>& out) {
        for (const auto& art : sources) {
            out.push_back(art ? rt::drawingCopy(*art) : nullptr);
            if (art && !out.back()) {
                log(this, "strip art holds text or masks; its strips are painted in step");
                return false;
            }
        }
        return true;
    };
    copiesMade_ = copy(bgArt_, bgCopies_) && copy(skyArt_, skyCopies_);
    if (!copiesMade_) {
        bgCopies_.clear();
        skyCopies_.clear();
    }
    return copiesMade_;
}

bool BaseFloor::queueAhead(double left, double right, double screenLeft, double screenRight) {
    // False tells the caller to paint on its own thread. True means only that everything missing
    // is queued, not that it is painted.
    if (!rt::PaintThread::running() || !makeCopies()) return false;
    struct Due {
        double distance;
        Strip* strip;
        const rt::DisplayObject* art;
        size_t index;
    };
    std::vector<Due> due;
    for (auto [list, copies] : {std::pair{&bgs, &bgCopies_}, std::pair{&dayNightBlocks, &skyCopies_}}) {
        for (auto& strip : *list) {
            if (!overlaps(strip, left, right)) continue;
            // Zero for a strip on the screen, otherwise the gap to the nearer edge. With the
            // screen from 1000 to 2000, a strip starting at 2500 is 500 away and one ending at 700
            // is 300 away.
            const double distance = std::max({0.0, strip.x - screenRight, screenLeft - (strip.x + strip.width)});
            for (size_t i = 0; i < strip.bitmaps.size() && i < copies->size(); ++i) {
                // A bitmap with pixels or with a job already queued is left out, so repeated calls
                // do not queue it twice.
                if (!strip.bitmaps[i] || !(*copies)[i] || strip.bitmaps[i]->bitmapData() || strip.jobs[i]) continue;
                due.push_back({distance, &strip, (*copies)[i].get(), i});
            }
        }
    }
    // Nearest first. Equal distances keep the order of collection: background before sky, day
    // before night.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.distance < b.distance; });
    for (const Due& d : due) {
        // A spare buffer is cleared on the thread; new pixels are made there.
        const int w = static_cast<int>(std::ceil(d.strip->width)), h = static_cast<int>(SCENE_HEIGHT);
        // The thread works from the copies, because the art itself still belongs to this thread.
        d.strip->jobs[d.index] = rt::PaintThread::paint(*d.art, rt::Matrix::translation(-(d.strip->x - MARGIN), 0), w,
                                                        h, takeSpare(w, h, false, false));
    }
    return true;
}

// Only looks and paints nothing. A job that is finished but not collected still counts as missing,
// so takePainted has to run first.
bool BaseFloor::painted(double left, double right) const {
    for (auto [list, sources] : {std::pair{&bgs, &bgArt_}, std::pair{&dayNightBlocks, &skyArt_}})
        for (const auto& strip : *list) {
            if (!overlaps(strip, left, right)) continue;
            for (size_t i = 0; i < strip.bitmaps.size() && i < sources->size(); ++i)
                if (strip.bitmaps[i] && (*sources)[i] && !strip.bitmaps[i]->bitmapData()) return false;
        }
    return true;
}

void BaseFloor::takePainted() {
    for (auto* list : {&bgs, &dayNightBlocks}) {
        for (auto& strip : *list) {
            for (size_t i = 0; i < strip.jobs.size(); ++i) {
                auto& job = strip.jobs[i];
                if (!job || !job.painted()) continue;
                auto data = job.target();
                // The job lets go of the buffer before keepSpare sees it, since that refuses a
                // buffer held elsewhere.
                job = {};
                if (strip.bitmaps[i] && !strip.bitmaps[i]->bitmapData())
                    strip.bitmaps[i]->setBitmapData(data);
                else
                    keepSpare(data);
            }
        }
    }
}

// True means the caller need not paint this bitmap: its pixels were taken from the job, or the job
// is still running and whole is set to false. False means there is no usable job and the caller
// paints.
bool BaseFloor::fromJob(Strip& strip, size_t index, bool atOnce, bool& whole) {
    auto& job = strip.jobs[index];
    if (!job) return false;
    if (!atOnce && !job.painted()) {
        whole = false;
        return true;
    }
    // The bitmap is needed now, so the job is claimed whether or not it has finished; when it had
    // not been painted, its buffer goes back to the spares for paintBitmap to use.
    const bool done = job.claim();
    auto data = job.target();
    job = {};
    if (!done) {
        if (data) keepSpare(data);  // taken back before it was painted: painted here
        return false;
    }
    strip.bitmaps[index]->setBitmapData(data);
    return true;
}

void BaseFloor::dropJobs(Strip& strip) {
    for (auto& job : strip.jobs) {
        if (!job) continue;
        if (!job.cancel()) {
            // A job that can no longer be cancelled is parked here until it is painted, so its
            // buffer outlives the work; update() clears the list.
            leaving_.push_back(std::move(job));
            job = {};
            continue;
        }
        auto data = job.target();
        job = {};
        // After a release the aim is to give memory back, so the buffer is not kept.
        if (data && !released_) keepSpare(data);
    }
}

bool BaseFloor::paintScreen(double left, double right, bool atOnce) {
    bool screen = paintStrips(bgs, bgArt_, left, right, atOnce);
    // The sky's call stands before the && on purpose: it has to paint even when the background is
    // not finished.
    return paintStrips(dayNightBlocks, skyArt_, left, right, atOnce) && screen;
}

bool BaseFloor::paintView(double left, double right, bool atOnce, bool* all) {
    // Strips within half a screen of the view are painted ahead, within the
    // budget, so a strip never has to be painted whole in the frame it
    // comes into view.
    const double ahead = PAINT_AHEAD_SCREENS * (right - left);
    const bool screen = paintScreen(left, right, atOnce);
    // This range includes the screen, whose bitmaps are passed over once they have pixels. The
    // sides always go by the budget, even when the screen is painted at once.
    bool beside = paintStrips(bgs, bgArt_, left - ahead, right + ahead, false);
    beside = paintStrips(dayNightBlocks, skyArt_, left - ahead, right + ahead, false) && beside;
    if (all) *all = screen && beside;
    return screen;
}

// Makes the pixels of a floor ahead of its showing, without creating its items. It returns true
// once the whole requested range has pixels; until then, each further call collects finished jobs
// or paints up to the given number of bitmaps.
bool BaseFloor::prepareView(double left, double right, int bitmaps, bool beside) {
    // Only the first width counts: once the strips are cut, later calls change nothing here.
    setUpArt(right - left);
    released_ = false;
    // On the paint thread: all of it queued at once, nothing painted here.
    takePainted();
    const double ahead = beside ? PAINT_AHEAD_SCREENS * (right - left) : 0;
    if (queueAhead(left - ahead, right + ahead, left, right)) return painted(left - ahead, right + ahead);
    paintBudget_ = bitmaps;
    if (!beside) return paintScreen(left, right, false);
    bool all = false;
    paintView(left, right, false, &all);
    return all;
}

void BaseFloor::releasePixels() {
    // A limit never reached, so one call frees everything.
    releasePixels(std::numeric_limits<int>::max());
}

bool BaseFloor::releasePixels(int bitmaps) {
    // Set first, as dropJobs reads it. It also stops update() from painting the strips again until
    // the floor comes on stage or prepareView is called.
    released_ = true;
    for (auto* list : {&bgs, &dayNightBlocks})
        for (auto& strip : *list)
            if (strip.view->parent()) strip.view->parent()->removeChild(strip.view.get());
    for (auto* list : {&bgs, &dayNightBlocks}) {
        for (auto& strip : *list) {
            dropJobs(strip);
            for (auto& bmp : strip.bitmaps) {
                if (!bmp || !bmp->bitmapData()) continue;
                // Stops at the first bitmap beyond the limit. With four bitmaps and a limit of 2,
                // the first call frees two and returns false, the second frees the rest and
                // returns true.
                if (bitmaps-- <= 0) return false;
                bmp->setBitmapData(nullptr);
            }
        }
    }
    // The spare buffers go last, in the call that finds no bitmap beyond its limit.
    spare_.clear();
    return true;
}

bool BaseFloor::isShown() const {
    // A hidden ancestor hides the floor too, so the whole chain is checked.
    for (const rt::DisplayObject* o = this; o; o = o->parent())
        if (!o->visible()) return false;
    return isOnStage();
}

void BaseFloor::onCatchUpFrame(rt::Event&) {
    // The first call may come in the very frame that set the floor up,
    // which has had its share of work.
    if (!catchUpDue_) {
        catchUpDue_ = true;
        return;
    }
    // catchingUp_ is still true here, which gives catchUp its budget and keeps update() from
    // adding this listener again.
    if (isOnStage()) update();
    if (behind() && isOnStage()) return;
    catchingUp_ = false;
    removeEventListener(rt::Event::ENTER_FRAME, this, &BaseFloor::onCatchUpFrame);
}

rt::BitmapDataPtr BaseFloor::takeSpare(int w, int h, bool clear, bool make) {
    for (auto it = spare_.begin(); it != spare_.end(); ++it) {
        // Only an exact fit is used; the narrower last strip therefore does not take a full
        // strip's buffer.
        if ((*it)->width() != w || (*it)->height() != h) continue;
        auto data = *it;
        spare_.erase(it);
        if (clear) data->fill(0x00000000);
        return data;
    }
    // Without a fitting spare, make decides between new transparent pixels and null.
    return make ? std::make_shared<rt::BitmapData>(w, h, 0x00000000) : nullptr;
}

void BaseFloor::keepSpare(const rt::BitmapDataPtr& data) {
    // Fresh pixel buffers of this size cost more in page faults than in drawing.
    if (data.use_count() > 1 || spare_.size() >= MAX_SPARE_STRIPS) return;  // still shown elsewhere, or enough
    spare_.push_back(data);
}

int BaseFloor::liveStripCount() const {
    int n = 0;
    for (const auto* list : {&bgs, &dayNightBlocks}) {
        for (const auto& s : *list) n += s.isLive() ? 1 : 0;
    }
    return n;
}

void BaseFloor::addItem(const rt::DisplayObjectPtr& item) {
    if (!item) return;
    // The item needs a place on the floor before the drop, so that the point converted there is a
    // floor position.
    addChild(item);
    handleDrop(vo::TouchedPointItem(item.get()));
}

void BaseFloor::createItems() {
    for (const auto& row : itemsData) {
        // A row that brings its own view needs no registered class.
        if (!row.view && !rt::ClassRegistry::has(row.c)) {
            // The floor still builds; the row's item is missing.
            log(this, "Error placement row with unknown class " + row.c);
            continue;
        }
        if (auto rec = vo::SceneItemInfo::create(row, itemsLayer.get())) sceneItems.push_back(rec);
    }
}

// Does more than its name says: when a handler is found, the drop is carried out here before true
// is returned. Records are asked from last to first, and items off the stage are passed over.
bool BaseFloor::canHandleDrop(const vo::TouchedPointItem& item, IDropHandler* lastHandler) {
    const bool balloon = isHallBalloon(item.view.get());
    // A target's drop may change the list: walk a copy.
    const std::vector<vo::SceneItemInfo::Ptr> records = sceneItems;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        auto view = (*it)->view();
        auto* target = dynamic_cast<IDropHandler*>(view.get());
        if (!target || !view->isOnStage()) continue;
        IDropHandler* handler = target->findHandler(item, lastHandler);
        if (!handler) continue;
        // A refused hall balloon goes on to the next record, so a holder further down the list can
        // still take it.
        if (balloon && !takesHallBalloons(handler)) continue;
        handler->handleDrop(item);
        return true;
    }
    return false;
}

void BaseFloor::handleDrop(const vo::TouchedPointItem& item, IDropHandler* lastHandler) {
    if (canHandleDrop(item, lastHandler)) return;
    auto view = item.view.lock();
    if (!view || !itemsLayer) return;
    // The position is taken under the old parent and set again in the items layer, so the item
    // stays where it was let go.
    const rt::Point p = dropsearch::toLocal(view.get(), itemsLayer.get());
    itemsLayer->addChild(view);
    view->setPosition(p.x, p.y);
    if (auto* obj = dynamic_cast<InteractiveObj*>(view.get())) {
        putOnGround(*obj);
    } else {
        putItem(view.get(), p);
    }
}

void BaseFloor::putOnGround(InteractiveObj& view) {
    rt::Rect rect = view.getValidRect(itemsLayer.get());
    if (view.type == vo::Constant::TYPE_BUBBLE || view.type == vo::Constant::TYPE_BING_FANG_BALLOON) {
        const double dy = BALLOON_TOP - rect.top();
        // The end position is worked out before moveBy, so the record gets where the item is
        // going, however moveBy brings it there.
        const rt::Point target{view.x(), view.y() + dy};
        view.moveBy(0, dy);
        putItem(&view, target);
        return;
    }
    // Kept within the floor at once.
    if (rect.bottom() > SCENE_HEIGHT) {
        const double d = rect.bottom() - SCENE_HEIGHT;
        view.setY(view.y() - d);
        rect.y -= d;
    } else if (rect.top() < 0) {
        const double d = -rect.top();
        view.setY(view.y() + d);
        rect.y += d;
    }
    // The limits leave out the side margins. With a scroll rectangle from 0 to 2200, a MARGIN of
    // 100 and leftX at 0, an item may stand between 100 and 2100, or up to maxX when that is
    // smaller.
    const double minLeft = leftX + MARGIN;
    double maxRight = maxX;
    if (scrollRect()) maxRight = std::min(scrollRect()->right() - MARGIN, maxX);
    if (rect.left() < minLeft) {
        const double d = minLeft - rect.left();
        view.setX(view.x() + d);
        rect.x += d;
    } else if (rect.right() > maxRight) {
        const double d = rect.right() - maxRight;
        view.setX(view.x() - d);
        rect.x -= d;
    }
    rect.height -= view.bottomOffset;  // its bottom is the foot line now

    rt::Point total;
    bool answered = false;
    // An area leaves this list once it has pushed, so two areas facing each other cannot send the
    // item back and forth for ever.
    std::vector<const vo::DisableArea*> left;
    for (const auto& area : disableAreas) left.push_back(&area);
    // A push can move the item into an area that had no objection before, so the remaining ones
    // are asked again until a full pass changes nothing. Three areas give at most three pushes.
    for (bool pushed = true; pushed;) {
        pushed = false;
        for (auto it = left.begin(); it != left.end();) {
            if (auto push = (*it)->adjust(rect)) {
                rect = rect.offset(push->x, push->y);
                total.x += push->x;
                total.y += push->y;
                answered = pushed = true;
                it = left.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Edges come after the areas and work on the pushed rectangle; the first one to answer is the
    // only one applied.
    for (const auto& edge : disableTrapezoids) {
        if (auto push = edge.handleView(rect, view.x())) {
            total.x += push->x;
            total.y += push->y;
            answered = true;
            break;
        }
    }
    const rt::Point target{view.x() + total.x, view.y() + total.y};
    // All pushes are added up and made as a single move, not one by one.
    if (answered) view.moveBy(total.x, total.y);
    putItem(&view, target);
}

void BaseFloor::putItem(rt::DisplayObject* item, const rt::Point& pt) {
    if (!item || !itemsLayer) return;
    auto* sceneItem = dynamic_cast<ui::ISceneItem*>(item);
    if (!sceneItem) {
        log(this, "Error " + item->className() + " does not implement ISceneItem");
        return;
    }
    // An item that already has a record keeps it with the new place; otherwise one is created,
    // with x given without MARGIN. Only a bubble's new record goes into the top band.
    auto rec = sceneItem->getSceneInfo();
    if (!rec) {
        vo::SceneItemRow row(pt.x - MARGIN, pt.y, item->name(), item->className(), false, false);
        row.view = std::dynamic_pointer_cast<rt::DisplayObject>(item->keepAlive());
        if (!row.view) return;
        rec = vo::SceneItemInfo::create(row, itemsLayer.get());
        if (!rec) return;
        rec->isTop = typeOf(item) == vo::Constant::TYPE_BUBBLE;
    } else {
        rec->x = pt.x;
        rec->y = pt.y;
        rec->container = itemsLayer.get();
    }
    // One record per view: a stale copy of the same view gives way.
    sceneItems.erase(std::remove_if(sceneItems.begin(), sceneItems.end(),
                                    [&](const vo::SceneItemInfo::Ptr& r) {
                                        return r && r.get() != rec.get() && r->view().get() == item;
                                    }),
                     sceneItems.end());
    // The same record must not stand in the list twice, or the item would be asked and updated
    // twice.
    if (std::none_of(sceneItems.begin(), sceneItems.end(), [&](const auto& r) { return r.get() == rec.get(); }))
        sceneItems.push_back(rec);

    // Sorting makes sense only among siblings; an item that is elsewhere has its record but no
    // place here.
    if (item->parent() != itemsLayer.get()) return;
    const std::vector<rt::DisplayObjectPtr> kids = itemsLayer->children();
    for (size_t i = 0; i < kids.size(); ++i) {
        rt::DisplayObject* child = kids[i].get();
        if (child == item) continue;
        auto other = recordOf(child);
        if (!other) {
            log(this, child->className() + " is NOT a SceneItem");
            continue;
        }
        if (isStaticBand(*other)) continue;
        // The item goes directly behind the first non-static one whose bottom is lower on the
        // screen. After others with bottoms at 100, 200 and 300, an item at 250 takes the place of
        // the 300. When none is lower, it stays where it is.
        if (other->getBottom() > rec->getBottom()) {
            itemsLayer->setChildIndex(item, static_cast<int>(i));
            return;
        }
    }
}

void BaseFloor::removeItem(rt::DisplayObject* item) {
    if (!item) return;
    // Only the record goes; the view keeps its parent.
    sceneItems.erase(std::remove_if(sceneItems.begin(), sceneItems.end(),
                                    [item](const vo::SceneItemInfo::Ptr& r) { return r && r->view().get() == item; }),
                     sceneItems.end());
    // A person gets a fresh record when put down again.
    if (typeOf(item) == vo::Constant::TYPE_PERSON) {
        if (auto* sceneItem = dynamic_cast<ui::ISceneItem*>(item)) sceneItem->setSceneInfo(nullptr);
    }
}

void BaseFloor::handleEnter(const vo::TouchedPointItem& item) {
    auto* view = dynamic_cast<InteractiveObj*>(item.view.get());
    // Persons and carts do not announce themselves here; every other interactive object does.
    if (!view || view->type == vo::Constant::TYPE_PERSON || view->type == vo::Constant::TYPE_CART) return;
    vo::MoveCheckData data;
    data.view = view;
    vo::Constant::moveListener.broadcast("MOVE_CHECK", data);
}

void BaseFloor::handleEscalator(rt::DisplayObject* person, int dir) {
    auto mc = std::dynamic_pointer_cast<rt::Container>(container);
    if (!mc || !mc->getChildByName("escalator")) return;
    log(this, "handleEscalator", person, dir);
}

void BaseFloor::handlePacker(const rt::Point& stagePt, int frame) {
    auto mc = std::dynamic_pointer_cast<rt::Container>(container);
    if (!mc) return;
    if (auto* item = findInMc(mc.get(), stagePt)) item->doPack(frame);
}

// Searches depth first in child order, so among overlapping items the one further back is found
// first, and an item is found before anything inside it.
InteractiveObj* BaseFloor::findInMc(rt::Container* mc, const rt::Point& stagePt) {
    if (!mc) return nullptr;
    for (const auto& child : mc->children()) {
        if (auto* item = dynamic_cast<InteractiveObj*>(child.get())) {
            // The point is brought into the item's own coordinates, so scaling and rotation are
            // taken into account.
            if (item->localBounds().contains(item->globalToLocal(stagePt))) return item;
        }
        if (auto* sub = dynamic_cast<rt::Container*>(child.get())) {
            if (auto* found = findInMc(sub, stagePt)) return found;
        }
    }
    return nullptr;
}

// Lets the switcher drift across the screen as the floor scrolls. At x 0 it stands SWITCH_OFFSET
// from the right edge. With a screen of 1000, a scroll width of 3000 and a MARGIN of 100, d is
// -2200; at x -1100, f is 0.5 and the switcher stands 500 further left.
void BaseFloor::setSun() {
    if (!switcher_ || !scrollRect()) return;
    auto& screen = controller::ScreenSolution::getInstance();
    const rt::Point tl = screen.getTopLeft(this);
    const rt::Point br = screen.getBottomRight(this);
    const double sw = br.x - tl.x;
    const double d = sw - scrollRect()->width - 2 * MARGIN;
    if (d == 0) return;  // a screen exactly that wide: no drift to compute
    const double f = x() / d;
    // The second value holds its left edge at least SWITCH_LEFT_CLEAR inside the screen.
    switcher_->setX(std::max(br.x - sw * f - SWITCH_OFFSET, tl.x + SWITCH_LEFT_CLEAR - switcherLeft_));
}

void BaseFloor::update() {
    auto& screen = controller::ScreenSolution::getInstance();
    const rt::Point tl = screen.getTopLeft(this);
    const rt::Point br = screen.getBottomRight(this);
    // picturesBehind_ is not reset here: it must last over frames until the pictures are made or
    // the floor is shown.
    screenBehind_ = besideBehind_ = false;
    const rt::Rect items = itemsLayer ? screen.getViewport(itemsLayer.get()) : rt::Rect{};
    // Jobs of released strips hold their pixels until painted.
    std::erase_if(leaving_, [](const rt::PaintThread::Job& job) { return !job || job.painted(); });
    if (!released_) {
        // Finished jobs are collected before strips are freed or painted, so neither step misses
        // pixels that are already there.
        takePainted();
        if (bgLayer) updateStrips(bgs, bgLayer.get(), tl.x, br.x);
        if (dayNightLayer) updateStrips(dayNightBlocks, dayNightLayer.get(), tl.x, br.x);
        // What is seen is painted at once; a floor not seen yet (the game
        // behind its opening fade) paints a few bitmaps a frame instead.
        if (isShown()) {
            picturesBehind_ = false;
            screenBehind_ = !paintScreen(tl.x, br.x, true);
            // The view's movement since the last shown update, in layer units; positive when the
            // view goes right. The first update has nothing to compare with and counts as no
            // movement.
            const double moved = viewKnown_ ? items.x - lastViewX_ : 0;
            lastViewX_ = items.x;
            viewKnown_ = true;
            const double px = std::fabs(concatenatedMatrix().a);  // screen pixels per unit
            const double columns = std::fabs(moved) * px * px;
            // A floor at rest gets a fixed budget; a moving one gets more the faster it goes.
            // Moving 10 units at a scale of 2 gives 40 columns, multiplied by the rate for each
            // budget. The shared one has an upper limit, the strips' own only a lower one.
            aheadLeft_ = moved == 0 ? AHEAD_REST_PIXELS
                                    : std::clamp(AHEAD_PIXELS_PER_COLUMN * columns, AHEAD_MIN_PIXELS, AHEAD_PIXELS);
            stripsLeft_ = moved == 0 ? AHEAD_REST_PIXELS : std::max(AHEAD_MIN_PIXELS, STRIP_PIXELS_PER_COLUMN * columns);
            // Item pictures spend first, and paintAhead gets what they leave.
            if (itemsLayer) warmAhead(items, moved);
            const double ahead = PAINT_AHEAD_SCREENS * (br.x - tl.x);
            if (!queueAhead(tl.x - ahead, br.x + ahead, tl.x, br.x)) paintAhead(tl.x - ahead, br.x + ahead);
        } else {
            catchUp(tl.x, br.x, items);
        }
    }
    if (itemsLayer) updateSceneItems(items);
    setSun();
    // catchingUp_ allows one listener at a time, and catchUpDue_ makes it pass over its first
    // frame.
    if (behind() && isOnStage() && !catchingUp_) {
        catchingUp_ = true;
        catchUpDue_ = false;
        addEventListener(rt::Event::ENTER_FRAME, this, &BaseFloor::onCatchUpFrame);
    }
}

void BaseFloor::catchUp(double left, double right, const rt::Rect& items) {
    // An update outside the catching-up frames paints nothing and only collects finished jobs. The
    // flags it leaves behind start the frame listener.
    paintBudget_ = catchingUp_ ? HIDDEN_PAINT_BITMAPS : 0;
    if (!itemsLayer) picturesBehind_ = false;
    // On the paint thread: the screen and beside it queued at once, the
    // item pictures made here once the screen is painted.
    const double ahead = PAINT_AHEAD_SCREENS * (right - left);
    if (paintBudget_ > 0 && queueAhead(left - ahead, right + ahead, left, right)) {
        screenBehind_ = !painted(left, right);
        // Assumed unfinished until checked, so the early returns below keep the frames coming.
        besideBehind_ = true;
        if (screenBehind_) return;
        if (picturesBehind_) {
            WarmBudget budget{HIDDEN_WARM_PIXELS};
            picturesBehind_ = !warmItems(items.left(), items.right(), items.left(), budget);
            return;
        }
        besideBehind_ = !painted(left - ahead, right + ahead);
        return;
    }
    screenBehind_ = !paintScreen(left, right, false);
    besideBehind_ = true;
    if (screenBehind_ || paintBudget_ == 0) return;
    if (picturesBehind_) {
        // Less than the full budget means strips were painted in this frame. With a budget of 2
        // and three bitmaps missing, two frames go to the strips, the third to the pictures, and
        // the sides follow.
        if (paintBudget_ < HIDDEN_PAINT_BITMAPS) return;  // the pictures take a frame of their own
        WarmBudget budget{HIDDEN_WARM_PIXELS};
        // False from warmItems means the budget ran out, so the next frame goes on with the
        // pictures.
        picturesBehind_ = !warmItems(items.left(), items.right(), items.left(), budget);
        return;
    }
    bool all = false;
    paintView(left, right, false, &all);
    besideBehind_ = !all;
}

void BaseFloor::warmAhead(const rt::Rect& items, double moved) {
    // Strict, as the floor is being watched: after the first picture, the next is made only if it
    // fits.
    WarmBudget budget{aheadLeft_, PICTURE_COST, true};
    if (moved > 0)
        warmItems(items.right(), items.right() + WARM_AHEAD, items.right(), budget);
    else if (moved < 0)
        warmItems(items.left() - WARM_AHEAD, items.left(), items.left(), budget);
    // What was spent is taken off the budget that paintAhead uses next. A floor at rest spends
    // nothing here.
    aheadLeft_ = budget.pixels;
}

// Pieces cost by their boxes on the screen.
bool BaseFloor::warmBranch(const rt::DisplayObject& o, const rt::Matrix& parent, WarmBudget& budget) {
    // A hidden branch needs no pictures and counts as finished.
    if (!o.visible()) return true;
    const rt::Matrix m = o.matrix().then(parent);
    if (!onlyGroups(o)) {
        // False ends the whole walk. The next one starts from the beginning again but passes
        // quickly over what is done, because only pictures newly made are charged.
        if (budget.pixels <= 0) return false;
        const rt::Rect box = m.transformRect(o.localBounds());
        // Area times the cost factor, at least one pixel's worth: a box of 300 by 200 with a
        // factor of 2 costs 120000.
        const double cost = std::max(1.0, box.width * box.height) * budget.cost;
        if (budget.strict && budget.spent && cost > budget.pixels) return false;
        if (makePictures(o, parent)) {
            budget.pixels -= cost;
            budget.spent = true;
        }
        return true;
    }
    for (const auto& child : static_cast<const rt::Container&>(o).children())
        if (!warmBranch(*child, m, budget)) return false;
    return true;
}


bool BaseFloor::warmItems(double left, double right, double from, WarmBudget& budget) {
    struct Near {
        double distance;
        rt::DisplayObjectPtr view;
    };
    std::vector<Near> near;
    for (const auto& rec : sceneItems) {
        auto view = rec ? rec->view() : nullptr;
        if (!view || !view->visible()) continue;
        const double l = rec->x + rec->boundBox.left(), r = rec->x + rec->boundBox.right();
        if (r < left || l > right) continue;
        // Zero when from lies within the item's box, otherwise the distance to its nearer edge:
        // from 400 to a box of 500 to 700 is 100. The nearest are warmed first, as they are seen
        // first.
        const double d = l <= from && from <= r ? 0 : std::min(std::fabs(l - from), std::fabs(r - from));
        near.push_back({d, std::move(view)});
    }
    std::stable_sort(near.begin(), near.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
    const rt::Matrix layer = itemsLayer->concatenatedMatrix();
    for (const auto& n : near) {
        // Culled items are off the display: placed as they will be in the layer.
        const rt::Matrix parent = n.view->parent() ? n.view->parent()->concatenatedMatrix() : layer;
        if (!warmBranch(*n.view, parent, budget)) return false;
    }
    return true;
}

void BaseFloor::updateSceneItems(const rt::Rect& viewport) {
    // Widened on both sides, so items are in place before they reach the screen's edge.
    const rt::Rect wide{viewport.x - CULL_MARGIN, viewport.y, viewport.width + 2 * CULL_MARGIN, viewport.height};
    // A copy, so that changes to the list during the updates do not upset either loop.
    const std::vector<vo::SceneItemInfo::Ptr> records = sceneItems;
    for (const auto& rec : records) {
        if (rec) rec->update(wide);
    }
    // A second pass, because an item's place depends on its neighbours, whose records must be up
    // to date first.
    for (const auto& rec : records) {
        if (!rec || !rec->isDirty()) continue;
        insertByBand(rec);
        rec->setHandled();
    }
}

void BaseFloor::insertByBand(const vo::SceneItemInfo::Ptr& record) {
    auto view = record->view();
    if (!view) return;
    // Off the stage but still ours (the floor was away): it is placed afresh.
    if (view->parent() == itemsLayer.get()) itemsLayer->removeChild(view.get());
    // Taken after the view's own removal, so an index in this list is the right place for
    // addChildAt.
    const std::vector<rt::DisplayObjectPtr> kids = itemsLayer->children();
    const int n = static_cast<int>(kids.size());
    auto recordAt = [&](int i) {
        auto rec = recordOf(kids[i].get());
        if (!rec) log(this, "old item not sceneitem " + kids[i]->className());
        return rec;
    };
    if (record->isTop) {
        // From the front backwards: the item goes directly above the first one that is not in the
        // top band or that it is higher than.
        for (int i = n - 1; i >= 0; --i) {
            auto rec = recordAt(i);
            if (!rec) continue;
            if (!rec->isTop || record->highThan(*rec)) {
                itemsLayer->addChildAt(view, i + 1);
                return;
            }
        }
        // Every top item found is to stay above it, and nothing of another band lies beneath.
        itemsLayer->addChildAt(view, 0);
        return;
    }
    const bool isStatic = record->isStatic;
    for (int i = 0; i < n; ++i) {
        auto rec = recordAt(i);
        if (!rec) continue;
        if (isStatic) {
            // A static item stays within its band: it goes before the first static one it is lower
            // than, or before the first item of another band.
            if (!isStaticBand(*rec) || record->lowerThan(*rec)) {
                itemsLayer->addChildAt(view, i);
                return;
            }
        } else {
            if (isStaticBand(*rec)) continue;
            // With ordinary items at 100 and 300 behind a top item, one at 200 goes between them
            // and one at 400 directly beneath the top item. Equal bottoms put the new item in
            // front.
            if (rec->isTop || rec->getBottom() > record->getBottom()) {
                itemsLayer->addChildAt(view, i);
                return;
            }
        }
    }
    // Nothing has to stand in front of it, so it goes to the end; this also serves an empty layer.
    itemsLayer->addChild(view);
}

}  // namespace ui::base

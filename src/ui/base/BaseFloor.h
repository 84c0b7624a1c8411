#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/render/PaintThread.h"
#include "rt/timeline/MovieClip.h"
#include "vo/DisableArea.h"
#include "vo/DisableTrapezoid.h"
#include "vo/SceneItemInfo.h"
#include "vo/SceneItemRow.h"
#include "vo/TouchedPointItem.h"

namespace ui::disableShapes {
class DisableLine;
}

namespace ui::base {

class IDropHandler;
class InteractiveObj;

// One horizontally scrolling scene built from a placement table: a 400-unit
// margin on either side, the building and sky art cut into bitmap strips,
// the items culled by x and stacked in three depth bands by foot line, the
// floor's part of the drop search and the ground placement of what nothing
// takes.
//
// Subclasses override initData (call the base first) to set itemsData and
// the limits. initData runs from onConstructed, after every constructor: a
// floor must be made through the class registry or through make<T>(), which
// both run that hook.
class BaseFloor : public rt::MovieClip {
public:
    static constexpr double MARGIN = 400;         // on either side of the art
    static constexpr double SCENE_HEIGHT = 1080;  // the played height
    static constexpr double STRIP_SCREENS = 0.3;  // a strip is this many screens wide
    static constexpr double STRIP_OVERLAP = 20;
    static constexpr double PAINT_AHEAD_SCREENS = 0.5;  // strips this near the view are painted ahead
    static constexpr double CULL_MARGIN = 100;          // items this far outside the screen stay attached
    static constexpr double SWITCH_OFFSET = 160;
    // The overlay's corner buttons reach 172 units into the screen's top left:
    // the switch's art keeps right of that.
    static constexpr double SWITCH_LEFT_CLEAR = 200;
    static constexpr double BALLOON_TOP = 10;      // balloons rise until their top is here
    static constexpr size_t MAX_SPARE_STRIPS = 3;  // released strip pixels kept for reuse
    // Strip bitmaps painted a frame, from the second frame after it was set
    // up (never in the frame that set it up), while the floor is on the
    // stage but not seen (the game still hidden behind its opening fade).
    static constexpr int HIDDEN_PAINT_BITMAPS = 2;
    // The pictures of items within this many units ahead of a moving view
    // are made before they come into view, nearest first, within the
    // update's budget below: what scrolls in is drawn from the renderer's
    // cache from its first frame, and a fling spreads the rasterising.
    static constexpr double WARM_AHEAD = 960;
    // What an update of a floor on the screen does ahead, in pixels of work:
    // item pictures first (their screen pixels count twice, as rasterising
    // vector items costs about twice what painting strips does), then strip
    // bitmaps while budget is left. The budget follows the view's speed: for
    // each screen column the view moved, what a column of the strips and
    // items costs with room to catch up, between a floor and a cap; so that
    // an update of a fling whose item pictures spent the budget paints no
    // strip besides. A picture larger than what is left waits for the next
    // update, where it comes first. An update without a move paints about a
    // strip bitmap.
    static constexpr double AHEAD_PIXELS_PER_COLUMN = 7000;
    // Of that, strips at about the pace at which a moving view needs them
    // (a column of each of three layers, and a quarter more).
    static constexpr double STRIP_PIXELS_PER_COLUMN = 4000;
    static constexpr double AHEAD_MIN_PIXELS = 130000;
    static constexpr double AHEAD_PIXELS = 1200000;
    static constexpr double AHEAD_REST_PIXELS = 640000;
    static constexpr double PICTURE_COST = 2;
    // A floor on the stage but not seen makes the pictures of its screen's
    // items once the screen's strips are painted, this many pixels a frame
    // (in a frame of their own), then paints the strips beside, so that a
    // first scroll finds them painted.
    static constexpr double HIDDEN_WARM_PIXELS = 600000;

    // The safe way to make a floor outside the registry.
    template <class T = BaseFloor>
    static std::shared_ptr<T> make() {
        auto floor = std::make_shared<T>();
        floor->onConstructed();
        return floor;
    }

    // One bitmap strip of the building or the sky. Its pixels exist only
    // while the strip is attached (near the screen).
    struct Strip {
        rt::DisplayObjectPtr view;  // a Bitmap, or a DayNight of two
        double x = 0;               // floor x of its left edge
        double width = 0;
        // Filled from the art (building; or day then night) when attached,
        // emptied when detached.
        std::vector<std::shared_ptr<rt::Bitmap>> bitmaps;
        // Bitmaps being painted on the paint thread (a window's run only),
        // by the same index.
        std::vector<rt::PaintThread::Job> jobs;
        bool isLive() const;
    };

    // A floor without art.
    BaseFloor();
    ~BaseFloor() override;

    // Runs initData once.
    void onConstructed() override;

    std::vector<vo::SceneItemRow> itemsData;
    std::vector<vo::SceneItemInfo::Ptr> sceneItems;
    std::shared_ptr<rt::Sprite> itemsLayer;
    std::shared_ptr<rt::Sprite> bgLayer;
    std::vector<Strip> bgs;
    std::shared_ptr<rt::Sprite> dayNightLayer;
    std::vector<Strip> dayNightBlocks;
    std::vector<vo::DisableArea> disableAreas;
    std::vector<vo::DisableTrapezoid> disableTrapezoids;
    double leftX = 0;                // dropped items stay right of leftX + 400
    double maxX = 0;                 // and left of min(art width + 400, maxX)
    rt::DisplayObjectPtr container;  // "containerView"; no floor has one

    // --- in declaration order ---
    virtual void onStart() {}
    // Replaces the record that has the same view; no such record changes nothing.
    void updateSceneItem(const vo::SceneItemInfo::Ptr& record);
    // The first arrival on the stage: set-up.
    virtual void onAdded();
    virtual void initUI();
    // An item from outside the scene: attached on top and dropped.
    virtual void addItem(const rt::DisplayObjectPtr& item);
    void createItems();
    void addLinesFromView(ui::disableShapes::DisableLine& shape);
    // The drop search over the records, newest first; true when a target took it.
    virtual bool canHandleDrop(const vo::TouchedPointItem& item, IDropHandler* lastHandler = nullptr);
    // The drop search, else the ground placement.
    virtual void handleDrop(const vo::TouchedPointItem& item, IDropHandler* lastHandler = nullptr);
    // Records an item standing at a point of the item layer and gives it its depth.
    void putItem(rt::DisplayObject* item, const rt::Point& pt);
    void removeItem(rt::DisplayObject* item);
    // Every move of a drag over the floor: "MOVE_CHECK" for items other than
    // persons and carts.
    virtual void handleEnter(const vo::TouchedPointItem& item);
    // Hooks into "containerView"; without it they do nothing.
    virtual void handleEscalator(rt::DisplayObject* person, int dir);
    virtual void handlePacker(const rt::Point& stagePt, int frame);
    InteractiveObj* findInMc(rt::Container* mc, const rt::Point& stagePt);
    void setSun();
    // Attaches strips and items near the screen, detaches the rest, places the switch.
    virtual void update();
    void updateSceneItems(const rt::Rect& viewport);

    // Strips whose pixels exist now, of both kinds.
    int liveStripCount() const;
    bool isSetUp() const { return setUp_; }

    // Before the floor is shown (off the stage, under a cover): paints at
    // most `bitmaps` strip bitmaps of what a view of floor x left..right will
    // show, that view's own first, then (with `beside`) those half a screen
    // beside it (while the paint thread runs: queues them all there and
    // paints none). The floor's art is set up on the first call; its items
    // still come with its arrival on the stage. True when nothing is left
    // to paint.
    bool prepareView(double left, double right, int bitmaps, bool beside = true);
    // The floor left the screen: its strips let go of their pixels (the
    // spare buffers too) and paint nothing until the floor is prepared or
    // arrives on the stage again.
    void releasePixels();
    // As releasePixels, letting go of at most `bitmaps` strip bitmaps (the
    // strips leave the layers at once); true once all are gone.
    bool releasePixels(int bitmaps);

protected:
    // Subclasses with art pass the symbol of their own dotted name.
    explicit BaseFloor(const std::string& symbolName);

    // Creates the empty geometry lists; subclasses call it first, then set
    // itemsData and the limits.
    virtual void initData();

private:
    void init();
    void onAddedToStage(rt::Event& e);
    // The margins, the areas and the cut strips; once, whether the floor
    // is prepared off the stage or set up on arrival.
    void setUpArt(double screenWidth);
    void readAreas();
    void buildStrips(double screenWidth);
    void cutStrips(std::vector<Strip>& list, bool dayNight, double stripWidth);
    // Attaches the strips on the screen, releases those far from it.
    void updateStrips(std::vector<Strip>& list, rt::Container* layer, double left, double right);
    // Puts the strips shown on top of the layer in their order.
    static void placeOnTop(const std::vector<rt::DisplayObjectPtr>& shown, rt::Container& layer);
    // Paints the missing bitmaps of the strips that overlap left..right, at
    // once or within paintBudget_; true when they are all whole.
    bool paintStrips(std::vector<Strip>& list, const std::vector<rt::DisplayObjectPtr>& sources, double left,
                     double right, bool atOnce);
    // The screen's strips (at once, or within the budget), then those within
    // half a screen (within the budget). Returns whether the screen's are
    // whole; `all` tells whether every one is.
    bool paintView(double left, double right, bool atOnce, bool* all = nullptr);
    bool paintScreen(double left, double right, bool atOnce);
    // Hidden with something of its screen or beside it still to paint or make.
    bool behind() const { return !released_ && (screenBehind_ || picturesBehind_ || besideBehind_); }
    // Paints what the screen lacks, the item pictures and the strips beside
    // of a floor not seen, within this update's budget.
    void catchUp(double left, double right, const rt::Rect& items);
    // Item pictures in the strip of item-layer x the view moves into, after
    // a move by `moved` (item-layer x).
    void warmAhead(const rt::Rect& items, double moved);
    // What pictures made ahead may still cost in this update. Strict: a
    // picture that costs more than is left is made only while nothing else
    // has been (else it waits); loose: pictures are made while any is left.
    struct WarmBudget {
        double pixels = 0;
        double cost = 1;  // budget spent per screen pixel of a picture
        bool strict = false;
        bool spent = false;
    };
    // Makes the pictures of the items that reach into item-layer x
    // left..right, nearest to x `from` first, within the budget; true when
    // none was left to make.
    bool warmItems(double left, double right, double from, WarmBudget& budget);
    // Prepares a branch piece by piece (containers that only group their
    // children are walked), so that a large item's pictures can be made over
    // several updates; false once the budget stops it.
    static bool warmBranch(const rt::DisplayObject& o, const rt::Matrix& parent, WarmBudget& budget);
    // The strips within half a screen of the view, one bitmap at a time
    // while the update's budget lasts, a second only within what is left
    // (at a fling's top speed one bitmap an update keeps ahead). Strips are painted whole: art drawn
    // in bands of rows costs more in all (the renderer walks the whole art
    // once a band and draws pieces across a seam once a band).
    void paintAhead(double left, double right);
    // Paints one of a strip's bitmaps from its art.
    void paintBitmap(Strip& strip, const rt::DisplayObject& art, size_t index);
    // While the paint thread runs, the bitmaps missing within left..right are
    // painted there, nearest the screen (screenLeft..screenRight) first, from
    // drawing copies of the art; false when this floor paints in step.
    bool queueAhead(double left, double right, double screenLeft, double screenRight);
    bool makeCopies();
    // Takes in what the paint thread has painted.
    void takePainted();
    // Every bitmap of the strips within left..right has its pixels.
    bool painted(double left, double right) const;
    // A strip's bitmap wanted: from its job (at once: waited for, or taken
    // back to be painted here). True when the bitmap has its pixels, or is
    // still being painted and not wanted at once.
    bool fromJob(Strip& strip, size_t index, bool atOnce, bool& whole);
    // A released strip's jobs: dropped, or kept aside while being painted.
    void dropJobs(Strip& strip);
    // Drawn: on the stage with every ancestor visible.
    bool isShown() const;
    // Paints what a hidden floor's screen still lacks, a few bitmaps a frame.
    void onCatchUpFrame(rt::Event& e);
    // Pixels for a strip: a released buffer of that size, cleared unless
    // told, or a new (clear) one unless told (null then).
    rt::BitmapDataPtr takeSpare(int w, int h, bool clear = true, bool make = true);
    void keepSpare(const rt::BitmapDataPtr& data);
    void insertByBand(const vo::SceneItemInfo::Ptr& record);
    void putOnGround(InteractiveObj& view);
    // The screen's width in floor units.
    double screenWidth() const;

    // The art the strips are drawn from, kept off the display.
    std::vector<rt::DisplayObjectPtr> bgArt_;
    std::vector<rt::DisplayObjectPtr> skyArt_;  // day, night
    std::vector<rt::BitmapDataPtr> spare_;
    // Copies of the art for the paint thread (rt::drawingCopy), by source;
    // the jobs painting them go before they do.
    std::vector<rt::DisplayObjectPtr> bgCopies_;
    std::vector<rt::DisplayObjectPtr> skyCopies_;
    bool copiesTried_ = false;
    bool copiesMade_ = false;
    std::vector<rt::PaintThread::Job> leaving_;  // of released strips, still being painted
    double aheadLeft_ = 0;          // budget left in this update
    double stripsLeft_ = 0;         // of which strips may still take this much
    rt::DisplayObjectPtr switcher_;
    double switcherLeft_ = 0;  // its art's left edge from its x
    int paintBudget_ = 0;  // bitmaps that may still be painted ahead in this update
    bool constructed_ = false;
    bool artReady_ = false;
    bool setUp_ = false;
    bool catchingUp_ = false;
    bool catchUpDue_ = false;  // the catch-up has skipped its first call
    bool released_ = false;      // pixels let go until prepared or back on the stage
    bool screenBehind_ = false;  // hidden with strips of its screen unpainted
    bool picturesBehind_ = true;  // not seen yet, its screen's item pictures not made
    bool besideBehind_ = false;   // hidden with strips beside its screen unpainted
    double lastViewX_ = 0;        // the item layer's view at the last update
    bool viewKnown_ = false;
    rt::ListenerId addedId_ = 0;
};

}  // namespace ui::base

/*
 * Builds timeline clips from library symbols and moves their playheads. instantiateSymbol() picks
 * a registered class, a bitmap or a clip, and building a clip applies frame 1, which calls it
 * again for nested instances. Later moves go through arrive(), which sets the frame, updates the
 * children and tells whether this arrival still stands; gotoFrame() then runs the frame's action,
 * while advance() leaves that to its caller. Applying a frame can run handlers that move or
 * destroy the clip, so arrival_ and applyGen_ number the moves and weak references tell whether
 * the clip still lives.
 */
#include "rt/timeline/MovieClip.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "rt/assets/Library.h"
#include "rt/audio/Audio.h"
#include "rt/core/Trace.h"
#include "rt/display/TextField.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/timeline/ArtCopy.h"
#include "rt/timeline/Scheduler.h"

namespace rt {
namespace {

// Symbols whose clips are being built, outermost first. A symbol met again
// inside its own build would never finish.
std::vector<std::string>& building() {
    static std::vector<std::string> stack;
    return stack;
}

bool isBuilding(const std::string& name) {
    auto& b = building();
    return std::find(b.begin(), b.end(), name) != b.end();
}

// Popping in a destructor keeps the stack right when a build throws, since instantiateSymbol()
// catches the exception and the outer build goes on.
struct BuildGuard {
    explicit BuildGuard(const std::string& name) { building().push_back(name); }
    ~BuildGuard() { building().pop_back(); }
    BuildGuard(const BuildGuard&) = delete;
    BuildGuard& operator=(const BuildGuard&) = delete;
};

// Above any layer number, so code children marked with it stay over all timeline children.
constexpr int kOnTop = INT_MAX;
// Art can send clips back and forth from their actions, or nest symbols
// without end; both stop here with a trace instead of exhausting the stack.
constexpr size_t kMaxBuildDepth = 64;
constexpr int kMaxActionDepth = 64;
int g_actionDepth = 0;

}  // namespace

DisplayObjectPtr instantiateSymbol(const std::string& name) {
    // With A holding B holding A, the stack reads A, B when A is asked for again, so the inner A
    // is left out.
    if (isBuilding(name)) {
        trace("[" + name + "] symbol contains an instance of itself; instance skipped");
        return nullptr;
    }
    if (building().size() >= kMaxBuildDepth) {
        trace("[" + name + "] symbols nested deeper than " + std::to_string(kMaxBuildDepth) + "; instance skipped");
        return nullptr;
    }
    const bool registered = ClassRegistry::has(name);
    // A class without art of its own draws nothing in an art copy.
    if (registered && buildingArtCopy() && !Library::instance().symbol(name)) return nullptr;
    if (registered && !buildingArtCopy()) {
        // A class that throws costs only its own instance; the clip being built around it carries
        // on.
        try {
            auto obj = std::dynamic_pointer_cast<DisplayObject>(ClassRegistry::create(name));
            if (!obj) trace("[" + name + "] registered class is not a display object; instance skipped");
            return obj;
        } catch (const std::exception& e) {
            trace("[" + name + "] could not be built: " + e.what());
            return nullptr;
        }
    }
    auto sym = Library::instance().symbol(name);
    if (!sym) {
        trace("unknown symbol or class \"" + name + "\"; instance skipped");
        return nullptr;
    }
    if (sym->kind == Symbol::Kind::Bitmap) return makeBitmapInstance(*sym);
    return std::make_shared<MovieClip>(name);
}

MovieClip::MovieClip() : scripts_(2) {}

MovieClip::MovieClip(const std::string& symbolName) : scripts_(2) {
    setClassName(symbolName);
    // A constructor cannot return null, so a clip that would recurse, or whose symbol is absent or
    // of another kind, is left without art instead.
    if (isBuilding(symbolName)) {
        trace("[" + symbolName + "] symbol contains an instance of itself; left empty");
        return;
    }
    auto sym = Library::instance().symbol(symbolName);
    if (!sym || sym->kind != Symbol::Kind::Clip) {
        trace("[" + symbolName + "] no clip symbol of that name in the library; empty clip");
        return;
    }
    // Must enclose init(), which builds the nested instances that consult the stack.
    BuildGuard guard(symbolName);
    init(std::move(sym));
}

MovieClip::~MovieClip() = default;

void MovieClip::init(SymbolPtr sym) {
    symbol_ = std::move(sym);
    totalFrames_ = symbol_->totalFrames;
    // One slot more than there are frames: slot 0 stays empty, so frame numbers index directly.
    scripts_.assign(static_cast<size_t>(totalFrames_) + 1, nullptr);
    // A copy, because the stop inserted below must not reach the symbol, which other clips may
    // share.
    std::map<int, std::vector<ActionStep>> actions = symbol_->actions;
    // "Starts stopped" is a stop action at the front of frame 1.
    if (symbol_->startsStopped) actions[1].insert(actions[1].begin(), ActionStep{});  // Kind::Stop
    // Steps on frames outside the timeline are dropped. Each action captures this, so it must not
    // run after the clip is gone.
    for (auto& [frame, steps] : actions)
        if (frame >= 1 && frame <= totalFrames_)
            scripts_[static_cast<size_t>(frame)] = [this, steps = std::move(steps)] { runArtSteps(steps); };
    playing_ = totalFrames_ > 1;
    // One-frame clips never advance: the scheduler need not know them.
    if (totalFrames_ > 1) serial_ = Scheduler::enroll(this);
    currentFrame_ = 1;
    // Set before the frame is applied: code run by applyFrame() may move the clip, which raises
    // arrival_, and the action of frame 1 is then left out.
    arrival_ = 1;
    applyFrame(1);
    if (arrival_ == 1) runScript(1);
}

void MovieClip::play() {
    // A clip its parent's timeline has dropped stays stopped; a goto still shows the frame but
    // does not set it playing.
    if (retired_) return;
    playing_ = true;
}

void MovieClip::stop() {
    playing_ = false;
}

void MovieClip::gotoAndPlay(int frame) {
    gotoFrame(frame, true, "gotoAndPlay");
}

void MovieClip::gotoAndStop(int frame) {
    gotoFrame(frame, false, "gotoAndStop");
}

// Stops on the last frame, whereas advance() wraps from it to frame 1.
void MovieClip::nextFrame() {
    if (currentFrame_ < totalFrames_)
        gotoFrame(currentFrame_ + 1, false, "nextFrame");
    else
        stop();
}

void MovieClip::prevFrame() {
    if (currentFrame_ > 1)
        gotoFrame(currentFrame_ - 1, false, "prevFrame");
    else
        stop();
}

int MovieClip::clampFrame(int frame, const char* what) const {
    if (frame >= 1 && frame <= totalFrames_) return frame;
    // Frame 12 of a 10-frame clip becomes 10, and frame 0 becomes 1.
    int clamped = std::clamp(frame, 1, totalFrames_);
    trace("[" + className() + "] " + what + "(" + std::to_string(frame) + ") clamped to " + std::to_string(clamped) +
          " of " + std::to_string(totalFrames_));
    return clamped;
}

void MovieClip::gotoFrame(int frame, bool play, const char* what) {
    int f = clampFrame(frame, what);
    // Set before the move, so a handler or the action of the new frame can overrule it: a stop()
    // there holds even after gotoAndPlay().
    playing_ = play && !retired_;
    // Going to the frame already shown changes only playing_; children and action are not redone.
    if (f == currentFrame_) return;
    auto pin = keepAlive();
    uint64_t arrival = 0;
    if (arrive(f, arrival)) runScript(f);
}

// True when the clip is alive and no nested move came after this one. The number catches what the
// frame cannot: if arrival 7 is at frame 3 and a handler goes to 5 and back, the frame is 3 again
// but arrival_ is 9, so the outer move does not run the action a second time. The weak reference
// is tested first, as no member may be read once the clip is gone.
bool MovieClip::arrive(int frame, uint64_t& arrival) {
    Weak<MovieClip> self(this);
    currentFrame_ = frame;
    arrival = ++arrival_;
    applyFrame(frame);
    if (self.expired()) return false;
    return arrival_ == arrival;
}

// Steps one frame, from the last back to 1, without running the action; the caller gets the frame
// and arrival number it needs for that.
bool MovieClip::advance(int& frame, uint64_t& arrival) {
    frame = currentFrame_ >= totalFrames_ ? 1 : currentFrame_ + 1;
    return arrive(frame, arrival);
}

void MovieClip::runScript(int frame) {
    if (frame < 1 || static_cast<size_t>(frame) >= scripts_.size()) return;
    // A copy: the action may replace itself.
    auto action = scripts_[static_cast<size_t>(frame)];
    if (!action) return;
    // The count is shared by all clips, so two clips sending each other back and forth reach the
    // limit together.
    if (g_actionDepth >= kMaxActionDepth) {
        trace("[" + className() + "] frame actions nested deeper than " + std::to_string(kMaxActionDepth) +
              "; the action of frame " + std::to_string(frame) + " skipped");
        return;
    }
    // The action works on this clip and may remove it from its parent, so the clip is held until
    // the action returns.
    auto pin = keepAlive();
    ++g_actionDepth;
    struct Leave {
        ~Leave() { --g_actionDepth; }
    } leave;
    action();
}

void MovieClip::addFrameScript(int frame, std::function<void()> action) {
    if (frame < 1 || frame > totalFrames_) {
        trace("[" + className() + "] addFrameScript on frame " + std::to_string(frame) + " of " +
              std::to_string(totalFrames_) + " ignored");
        return;
    }
    // Replaces the whole action of the frame, art steps included; an empty function clears it.
    scripts_[static_cast<size_t>(frame)] = std::move(action);
    // Not run for the frame shown, even when the playhead just arrived.
    if (frame == currentFrame_) skipArrival_ = arrival_;
}

void MovieClip::setSoundVolume(double v) {
    // Checked first because clamp() lets NaN through, and it would then spoil every product in
    // effectiveSoundVolume().
    if (!std::isfinite(v)) {
        trace("[" + className() + "] ignored non-finite sound volume");
        return;
    }
    soundVolume_ = std::clamp(v, 0.0, 1.0);
}

// Multiplies the volumes up the parent chain: 0.5 inside a clip at 0.5 gives 0.25. Parents that
// are not clips are passed over.
double MovieClip::effectiveSoundVolume() const {
    double v = 1;
    for (const DisplayObject* o = this; o; o = o->parent())
        if (auto* clip = dynamic_cast<const MovieClip*>(o)) v *= clip->soundVolume_;
    return v;
}

void MovieClip::retire() {
    retired_ = true;
    playing_ = false;
}

bool MovieClip::isTimelineChild(const DisplayObject* child) const {
    return child &&
           std::any_of(timeline_.begin(), timeline_.end(), [&](const TimelineChild& t) { return t.obj == child; });
}

// The entry stays with a null object, so applyFrame() still finds the span filled and builds
// nothing until it is entered anew. When applyFrame() itself removes a child the entry is already
// erased, and only codeChildren_ is left to clear.
void MovieClip::childDetached(DisplayObject* child) {
    // Code took it away: not put back within its span.
    for (auto& t : timeline_)
        if (t.obj == child) t.obj = nullptr;
    codeChildren_.erase(child);
}

// Gives each child added by code a layer to stay above. With T0, X, T2, Y, where T0 and T2 are
// timeline children of layers 0 and 2, X gets 0 and Y gets kOnTop. A code child below all timeline
// children gets -1; with no timeline children at all, each gets kOnTop.
void MovieClip::observeCodeChildren() {
    const auto& kids = children();
    auto layerOf = [&](const DisplayObject* c) {
        for (auto& t : timeline_)
            if (t.obj == c) return t.layer;
        return -1;
    };
    int topTimeline = -1;
    for (size_t i = 0; i < kids.size(); ++i)
        if (layerOf(kids[i].get()) >= 0) topTimeline = static_cast<int>(i);
    int below = -1;
    for (size_t i = 0; i < kids.size(); ++i) {
        const DisplayObject* c = kids[i].get();
        int layer = layerOf(c);
        if (layer >= 0) {
            below = std::max(below, layer);
            continue;
        }
        // Remembered where code first put it: later timeline children of
        // layers above go above it, the others below.
        if (!codeChildren_.count(c)) codeChildren_[c] = static_cast<int>(i) > topTimeline ? kOnTop : below;
    }
}

// Scans from the top for the first child that sorts below the new one. Timeline children have the
// key (layer, 0) and code children (layer, 1), just above their layer. In T0, X, T2, Y, with X at
// (0, 1), a child for layer 1 passes Y and T2, stops at X and goes in at index 2. Children not yet
// noted count as topmost.
int MovieClip::insertionIndex(int layer) const {
    const auto& kids = children();
    const std::pair<int, int> key{layer, 0};
    for (int i = static_cast<int>(kids.size()) - 1; i >= 0; --i) {
        const DisplayObject* c = kids[static_cast<size_t>(i)].get();
        std::pair<int, int> k{kOnTop, 1};
        bool found = false;
        for (auto& t : timeline_)
            if (t.obj == c) {
                k = {t.layer, 0};
                found = true;
                break;
            }
        if (!found) {
            auto it = codeChildren_.find(c);
            if (it != codeChildren_.end()) k = {it->second, 1};
        }
        if (k < key) return i + 1;
    }
    return 0;
}

DisplayObjectPtr MovieClip::buildElement(const Span& span) {
    switch (span.kind) {
        case Span::Kind::Shapes: {
            auto shape = std::make_shared<Shape>();
            for (auto& item : span.shapes) shape->graphics().addItem(item);
            return shape;
        }
        case Span::Kind::Text: {
            auto tf = std::make_shared<TextField>();
            const TextDef& t = span.text;
            tf->setFont(t.font);
            tf->setSize(t.size);
            tf->setColor(t.color);
            tf->setBold(t.bold);
            tf->setAlign(t.align);
            tf->setWordWrap(t.wordWrap);
            tf->setBox(t.box);
            tf->setText(t.text);
            return tf;
        }
        case Span::Kind::Instance:
            return instantiateSymbol(span.symbol);
    }
    return nullptr;
}

void MovieClip::applyFrame(int frame) {
    if (!symbol_) return;
    // A nested applyFrame() raises applyGen_, and overtaken() then makes this outer pass return
    // without touching the list again.
    const uint64_t gen = ++applyGen_;
    Weak<MovieClip> self(this);
    // A handler (stage events, constructors) may move or end this clip; the
    // nested change then did the whole work.
    auto overtaken = [&] { return self.expired() || applyGen_ != gen; };
    // Holds the symbol for the whole pass, since the layer and span references below point into
    // it.
    const SymbolPtr sym = symbol_;
    // Must run before this frame changes the children, while their order still shows where code
    // put its own.
    observeCodeChildren();

    // Spans that end go first.
    for (size_t i = 0; i < timeline_.size();) {
        const TimelineChild& t = timeline_[i];
        if (sym->layers[static_cast<size_t>(t.layer)].spans[static_cast<size_t>(t.span)].covers(frame)) {
            ++i;
            continue;
        }
        // Copied out because erase() ends the reference t. Erasing before removeChild() also means
        // childDetached() finds no entry to blank.
        DisplayObject* obj = t.obj;
        timeline_.erase(timeline_.begin() + static_cast<long>(i));
        DisplayObjectPtr keep = obj ? getChildAt(getChildIndex(obj)) : nullptr;
        if (!keep) continue;
        // Retired before it is removed, so a handler of the removal cannot set it playing again.
        if (auto* clip = dynamic_cast<MovieClip*>(obj)) clip->retire();
        removeChild(obj);
        // Letting go may destroy the child and run more code, so it comes before the overtaken()
        // test.
        keep.reset();
        if (overtaken()) return;
        i = 0;  // handlers may have changed the list
    }

    // Then each layer, bottom first: keep and key its instance, or build one.
    for (size_t l = 0; l < sym->layers.size(); ++l) {
        const Layer& layer = sym->layers[l];
        int si = layer.spanAt(frame);
        if (si < 0) continue;
        const Span& span = layer.spans[static_cast<size_t>(si)];
        const KeyState st = span.stateAt(frame);
        auto it = std::find_if(timeline_.begin(), timeline_.end(),
                               [&](const TimelineChild& t) { return t.layer == static_cast<int>(l) && t.span == si; });
        if (it != timeline_.end()) {
            // Written only when the key state differs from the last one applied, so on frames with
            // an unchanged state the values code has set are left alone.
            if (it->obj && !(it->applied == st)) {
                it->obj->timelineSetTransform(st.x, st.y, st.scaleX, st.scaleY, st.rotation);
                it->obj->timelineSetAlpha(st.alpha);
                it->applied = st;
            }
            continue;
        }
        DisplayObjectPtr child = buildElement(span);
        if (overtaken()) return;
        // Recorded even when nothing could be built, so it is not retried
        // (and traced) on every frame of the span.
        timeline_.push_back({static_cast<int>(l), si, child.get(), st});
        if (!child) continue;
        if (!span.name.empty()) child->setName(span.name);
        // Placed before it is added, so handlers that run on adding find it with its name,
        // position and alpha.
        child->timelineSetTransform(st.x, st.y, st.scaleX, st.scaleY, st.rotation);
        child->timelineSetAlpha(st.alpha);
        // The entry must already be in timeline_: a handler run by the adding may apply another
        // frame, and observeCodeChildren() would otherwise take this child for one added by code.
        addChildAt(child, insertionIndex(static_cast<int>(l)));
        if (overtaken()) return;
    }
}

void MovieClip::runArtSteps(const std::vector<ActionStep>& steps) {
    Weak<MovieClip> self(this);
    // A goto does not end the list; the steps after it still run, following any action of the
    // frame it reached. Each step can destroy the clip, so that is tested before the next.
    for (const ActionStep& s : steps) {
        if (self.expired()) return;
        switch (s.kind) {
            case ActionStep::Kind::Stop:
                stop();
                break;
            case ActionStep::Kind::Play:
                play();
                break;
            case ActionStep::Kind::GotoAndStop:
                gotoAndStop(s.frame);
                break;
            case ActionStep::Kind::GotoAndPlay:
                gotoAndPlay(s.frame);
                break;
            case ActionStep::Kind::Dispatch:
                dispatchEvent(Event(s.name, s.bubbles));
                break;
            case ActionStep::Kind::ParentGotoAndStop:
            case ActionStep::Kind::ParentGotoAndPlay: {
                auto* p = dynamic_cast<MovieClip*>(parent());
                if (!p) {
                    trace("[" + className() + "] frame action: the parent is not a timeline clip");
                    break;
                }
                // Held because its own goto may remove it, and this clip with it, while the call
                // is still running.
                auto pin = p->keepAlive();
                if (s.kind == ActionStep::Kind::ParentGotoAndStop)
                    p->gotoAndStop(s.frame);
                else
                    p->gotoAndPlay(s.frame);
                break;
            }
            case ActionStep::Kind::Sound:
                if (!buildingArtCopy()) Audio::instance().play(s.name, 0, effectiveSoundVolume());
                break;
        }
    }
}

}  // namespace rt

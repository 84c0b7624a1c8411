#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "rt/assets/Symbol.h"
#include "rt/display/Container.h"

namespace rt {

// A timeline clip: frames numbered from 1, play/stop/goto, one frame script
// per frame (from the art or from code), and timeline children that live for
// their frame span. Built from a symbol of the library, or empty (one frame).
class MovieClip : public Container {
public:
    MovieClip();
    // Builds frame 1 (children first, then this clip's frame-1 action) before
    // returning. An unknown symbol gives an empty clip, traced.
    explicit MovieClip(const std::string& symbolName);
    ~MovieClip() override;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return totalFrames_; }
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    // Out-of-range frames are clamped, with a trace. A goto to the frame shown
    // only sets playing or stopped; otherwise the frame's children exist and
    // its action has run when the call returns.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    // Stops; on the last (first) frame it stays there.
    void nextFrame();
    void prevFrame();

    // One action per frame: replaces the one there (art or code). Adding an
    // action for the frame shown does not run it now. Null removes it.
    void addFrameScript(int frame, std::function<void()> action);

    // Sounds started by timeline actions play at the product of the volumes
    // of the clip and its ancestors.
    double soundVolume() const { return soundVolume_; }
    void setSoundVolume(double v);

    // The symbol the timeline was built from (null for an empty clip).
    const SymbolPtr& symbol() const { return symbol_; }
    // Whether child is a timeline child (not added by code).
    bool isTimelineChild(const DisplayObject* child) const;

protected:
    void childDetached(DisplayObject* child) override;

private:
    friend class Scheduler;
    struct TimelineChild {
        int layer = 0;
        int span = 0;
        DisplayObject* obj = nullptr;  // null once code took it away within its span
        KeyState applied;
    };

    void init(SymbolPtr sym);
    void gotoFrame(int frame, bool play, const char* what);
    int clampFrame(int frame, const char* what) const;
    // Moves to frame and builds it; false when the clip died or moved on
    // meanwhile (a handler took over).
    bool arrive(int frame, uint64_t& arrival);
    // One playhead step (the scheduler's step 2), wrapping to frame 1.
    bool advance(int& frame, uint64_t& arrival);
    void runScript(int frame);
    void applyFrame(int frame);
    void observeCodeChildren();
    int insertionIndex(int layer) const;
    DisplayObjectPtr buildElement(const Span& span);
    void runArtSteps(const std::vector<ActionStep>& steps);
    double effectiveSoundVolume() const;
    // Dropped by the parent's timeline: never advances again.
    void retire();

    SymbolPtr symbol_;
    int totalFrames_ = 1;
    int currentFrame_ = 1;
    bool playing_ = false;
    bool retired_ = false;
    double soundVolume_ = 1;
    uint64_t arrival_ = 0;                        // bumps on every frame change
    uint64_t applyGen_ = 0;                       // bumps on every frame build (nesting check)
    uint64_t skipArrival_ = 0;                    // arrival whose pending action code replaced
    uint64_t advancedFrame_ = 0;                  // scheduler frame of the last advance
    uint64_t serial_ = 0;                         // construction order
    std::vector<std::function<void()>> scripts_;  // by frame, [0] unused
    std::vector<TimelineChild> timeline_;
    // Children added by code, with the highest layer below them when first
    // seen (or "above all" when they were on top).
    std::unordered_map<const DisplayObject*, int> codeChildren_;
};

// An instance of a symbol or class by name: a registered class through the
// class registry, else a clip (or bitmap) of the library's symbol. Null, with
// a trace, when neither knows the name.
DisplayObjectPtr instantiateSymbol(const std::string& name);

}  // namespace rt

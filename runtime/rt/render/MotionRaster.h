#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "rt/core/Geometry.h"
#include "rt/display/Graphics.h"

namespace rt {

// Vector content whose scale or rotation changes frame after frame (a limb
// swinging, a doll lifted with a scale tween, a particle turning) is never
// twice under the same 2x2 transform, so no raster of it exists there and it
// would be drawn as vectors every frame. On the screen it is drawn instead
// from a raster made at a nearby scale along its own axes, never below the
// scale shown (a raster is only ever shrunk, by less than one step), then
// turned and scaled the rest of the way with bilinear filtering. Once the
// transform holds still, the exact path draws it again (the renderer may
// draw it from the raster it was last drawn from for a few frames more,
// while the frame's share of new rasters is spent). Plain solid fills
// are left to the vectors: they fill faster than a raster is turned
// (GraphicsInfo::costly).

// Scales of such rasters: steps of 2^(1/kMotionStepsPerOctave).
constexpr int kMotionStepsPerOctave = 8;

struct MotionScale {
    double sx = 1, sy = 1;  // the raster's scale along the content's x and y axes
    Matrix rest;            // from the raster's space to the device: scaling(1/sx, 1/sy), then m
};

// The raster scale for content drawn through m, `above` steps over the
// smallest step that serves, or false when none serves: a shear so strong
// that the rest would enlarge the raster, a scale out of range.
bool motionScale(const Matrix& m, MotionScale& out, int above = 0);
// A raster made for a larger scale still serves, this many steps above: a
// scale tween shrinking back finds the rasters it made on the way up.
constexpr int kMotionStepsShared = 2;

constexpr uint64_t kMotionFrames = 4;

// Which pieces of content keep changing their 2x2 transform on the screen,
// frame after frame. Keyed by the Graphics, checked against its owner's life
// token (a reused address starts afresh).
class MotionTable {
public:
    // A new frame of the screen begins.
    void nextFrame();
    // Whether g, drawn in this frame through m, keeps changing: its 2x2 part
    // changed twice within the last kMotionFrames frames, this one included
    // (a limb that swings and holds a moment, a clip animated at half the
    // frame rate). One change alone (a shape turned once) is not motion.
    // Decided at the first call of a frame; later calls of the frame get the
    // same answer.
    bool moving(const Graphics& g, const std::weak_ptr<void>& owner, const Matrix& m);
    // Read-only (safe alongside other readers): what moving() decided in this
    // frame, false if it was not asked.
    bool movingNow(const Graphics& g, const std::weak_ptr<void>& owner) const;
    // Whether its last change made it larger (a doll lifted, a tween up): a
    // new raster is then made ahead, kMotionStepsShared steps above, so the
    // frames that follow find it.
    bool growing(const Graphics& g) const;
    // Whether its 2x2 part changed within the last kSettleFrames frames, this
    // one included (asked after moving() in the frame): moving, or just
    // stopped with no exact raster made yet.
    bool settling(const Graphics& g) const;
    static constexpr uint64_t kSettleFrames = 8;
    // Whether, at its first drawing in this frame (asked after moving()), it
    // stood elsewhere than at its drawing before under the same 2x2 part: a
    // piece carried along (a doll's limb held at an angle while dragged).
    bool shifting(const Graphics& g) const;

private:
    struct Slot {
        std::weak_ptr<void> owner;
        double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        uint64_t seen = 0;                  // the frame it was last drawn in
        uint64_t changed = 0, before = 0;  // the last two frames its 2x2 part changed in
        bool moving = false;   // the decision of frame `seen`
        bool grew = false;     // the last change made it larger
        bool shifted = false;  // frame `seen` moved it under an unchanged 2x2 part
    };
    void sweep();
    std::unordered_map<const Graphics*, Slot> slots_;
    uint64_t frame_ = 1;
    size_t sweepAt_ = 1024;
};

}  // namespace rt

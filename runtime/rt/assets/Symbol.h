#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Geometry.h"
#include "rt/display/Graphics.h"
#include "rt/display/TextField.h"

namespace rt {

class BitmapData;

// Transform and alpha of a timeline child at one frame.
struct KeyState {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool operator==(const KeyState&) const = default;
};

struct Keyframe {
    int frame = 1;
    KeyState state;
    bool tween = false;  // interpolate towards the next keyframe
};

struct TextDef {
    std::string text;
    std::string font = "sans-serif";
    double size = 24;
    uint32_t color = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    bool wordWrap = true;
    Rect box{0, 0, 100, 30};
};

// One element shown on a layer from frame `first` to `last`: one instance
// for the whole stretch.
struct Span {
    enum class Kind { Shapes, Text, Instance };
    int first = 1, last = 1;
    Kind kind = Kind::Shapes;
    std::string name;                  // instance name given to the child
    std::string symbol;                // Instance: symbol or class name
    std::vector<GraphicsItem> shapes;  // Shapes: drawn into one Shape
    TextDef text;                      // Text
    std::vector<Keyframe> keys;        // sorted; keys[0].frame == first

    bool covers(int frame) const { return frame >= first && frame <= last; }
    KeyState stateAt(int frame) const;
};

struct Layer {
    std::string name;
    std::vector<Span> spans;  // sorted, never overlapping

    // Index of the span showing on frame, or -1.
    int spanAt(int frame) const;
};

struct ActionStep {
    enum class Kind { Stop, Play, GotoAndStop, GotoAndPlay, Dispatch, ParentGotoAndStop, ParentGotoAndPlay, Sound };
    Kind kind = Kind::Stop;
    int frame = 1;     // gotos
    std::string name;  // event type or sound id
    bool bubbles = false;
};

struct Symbol {
    enum class Kind { Clip, Bitmap };
    std::string name;
    std::string source;  // the file it came from, for messages
    Kind kind = Kind::Clip;
    int totalFrames = 1;
    bool startsStopped = false;
    std::vector<Layer> layers;                       // bottom first
    std::map<int, std::vector<ActionStep>> actions;  // by frame
    std::string bitmapPath;                          // Bitmap: resolved file path
    mutable std::shared_ptr<BitmapData> bitmap;      // read on first use
    mutable bool bitmapUnreadable = false;           // traced once
};

using SymbolPtr = std::shared_ptr<const Symbol>;

}  // namespace rt

/*
 * Reads art documents (JSON) into immutable symbols and keeps them by name, the first definition
 * of a name winning. The parse helpers check each value and throw DocError, which loadJson() turns
 * into a failed Result. Parsed symbols are then measured by checkInstances(), and only when they
 * pass are they registered. Loading a file or a folder ends in loadJson(); a package is first
 * loaded into a separate Library and then adopted, so that it joins whole or not at all. At run
 * time Layer::spanAt() and Span::stateAt() answer what a frame shows.
 */
#include "rt/assets/Library.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "rt/assets/InstanceCost.h"
#include "rt/core/Trace.h"
#include "rt/net/Json.h"

namespace rt {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Bounds on what one document may hold.
constexpr size_t kMaxFileBytes = 16u << 20;
// Caps a symbol's length, the frame numbers in spans, keys and actions, and also the number of
// entries in a span's "keys".
constexpr int kMaxFrames = 10000;
constexpr size_t kMaxSymbols = 20000;
constexpr size_t kMaxLayers = 500;
constexpr size_t kMaxSpans = 10000;
constexpr size_t kMaxShapes = 2000;
constexpr size_t kMaxPoints = 20000;
constexpr size_t kMaxStops = 16;
constexpr size_t kMaxActions = 10000;
constexpr size_t kMaxName = 200;
constexpr size_t kMaxText = 20000;
constexpr size_t kMaxPathData = 200000;
// The message in numbers() spells this limit out as text, so the two have to change together.
constexpr double kMaxCoord = 1e6;
constexpr double kMaxScale = 1e4;

// Carries a message from deep inside the parse helpers up to loadJson(), which catches it and adds
// the document and symbol names.
struct DocError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An empty `where` leaves the message bare. parseSymbol() uses that for faults of the symbol as a
// whole, since its caller puts the symbol's name in front.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw DocError(where.empty() ? what : where + ": " + what);
}

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

// Refuses keys it does not know instead of skipping them, so a misspelt "aplha" is reported rather
// than silently leaving the default. It also proves that the value is an object, which the lookups
// after it count on.
void allowKeys(const json& o, std::initializer_list<const char*> keys, const std::string& where) {
    if (!o.is_object()) fail(where, "must be an object");
    for (auto it = o.begin(); it != o.end(); ++it) {
        bool known = std::any_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; });
        if (!known) fail(where, "unknown key " + inQuotes(it.key()));
    }
}

// A missing key gives `def` without a range check; a key that is present must be a finite number
// within lo and hi, both included. An explicit null counts as present and is refused.
double number(const json& o, const char* key, const std::string& where, double def, double lo, double hi) {
    auto it = o.find(key);
    if (it == o.end()) return def;
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < lo || it->get<double>() > hi) {
        std::ostringstream msg;
        msg << inQuotes(key) << " must be a number from " << lo << " to " << hi;
        fail(where, msg.str());
    }
    return it->get<double>();
}

// Goes by value, not by how the number is written: 3.0 is taken as 3 and 3.5 is refused. The range
// is compared as double before the cast, so a huge number cannot overflow the int.
int integer(const json& v, const std::string& what, const std::string& where, int lo, int hi) {
    if (!v.is_number() || !std::isfinite(v.get<double>()) || std::floor(v.get<double>()) != v.get<double>() ||
        v.get<double>() < lo || v.get<double>() > hi)
        fail(where, what + " must be an integer from " + std::to_string(lo) + " to " + std::to_string(hi));
    return static_cast<int>(v.get<double>());
}

// As with number(), the default is returned unchecked.
int integer(const json& o, const char* key, const std::string& where, int def, int lo, int hi) {
    auto it = o.find(key);
    if (it == o.end()) return def;
    return integer(*it, inQuotes(key), where, lo, hi);
}

bool boolean(const json& o, const char* key, const std::string& where, bool def) {
    auto it = o.find(key);
    if (it == o.end()) return def;
    if (!it->is_boolean()) fail(where, inQuotes(key) + " must be true or false");
    return it->get<bool>();
}

// `required` asks only that the key be there; an empty string still passes, so callers that need
// some content test for it themselves. The length is counted in bytes, so an accented letter in
// UTF-8 takes more than one.
std::string string(const json& o, const char* key, const std::string& where, size_t maxLen, bool required,
                   std::string def = {}) {
    auto it = o.find(key);
    if (it == o.end()) {
        if (required) fail(where, "missing " + inQuotes(key));
        return def;
    }
    if (!it->is_string()) fail(where, inQuotes(key) + " must be a string");
    const auto& s = it->get_ref<const std::string&>();
    if (s.size() > maxLen) fail(where, inQuotes(key) + " is longer than " + std::to_string(maxLen) + " characters");
    return s;
}

// Returns a reference into the document, or to one shared empty array when the key is missing, so
// callers can loop without a test. The reference is good only as long as the document is.
const json& array(const json& o, const char* key, const std::string& where, size_t maxSize) {
    static const json empty = json::array();
    auto it = o.find(key);
    if (it == o.end()) return empty;
    if (!it->is_array()) fail(where, inQuotes(key) + " must be an array");
    if (it->size() > maxSize) fail(where, inQuotes(key) + " holds more than " + std::to_string(maxSize) + " entries");
    return *it;
}

uint32_t colour(const json& v, const std::string& where) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        // With exactly six hex digits after the '#', stoul() can neither throw nor overflow:
        // "#ff5a5f" gives 0xFF5A5F. Short forms such as "#fff" fall through to the failure.
        if (s.size() == 7 && s[0] == '#' &&
            std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
            return static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
    }
    fail(where, "a colour must be a string \"#rrggbb\"");
}

// The count must match exactly, which lets callers index the result without checking its size.
std::vector<double> numbers(const json& v, size_t count, const std::string& what, const std::string& where) {
    if (!v.is_array() || v.size() != count)
        fail(where, what + " must be an array of " + std::to_string(count) + " numbers");
    std::vector<double> out;
    for (auto& n : v) {
        if (!n.is_number() || !std::isfinite(n.get<double>()) || std::fabs(n.get<double>()) > kMaxCoord)
            fail(where, what + " must hold numbers from -1e6 to 1e6");
        out.push_back(n.get<double>());
    }
    return out;
}

// Takes three forms: a plain colour string, an object with "color" and perhaps "alpha", and a
// gradient object. The "gradient" key alone tells the last two apart, so each can have its own
// list of allowed keys.
Fill parseFill(const json& v, const std::string& where) {
    if (v.is_string()) return Fill::solid(colour(v, where));
    if (!v.is_object()) fail(where, "\"fill\" must be a colour or an object");
    if (!v.contains("gradient")) {
        allowKeys(v, {"color", "alpha"}, where + ": fill");
        if (!v.contains("color")) fail(where + ": fill", "missing \"color\"");
        return Fill::solid(colour(v["color"], where + ": fill"), number(v, "alpha", where + ": fill", 1, 0, 1));
    }
    std::string w = where + ": gradient";
    allowKeys(v, {"gradient", "from", "to", "stops"}, w);
    Fill f;
    std::string kind = string(v, "gradient", w, 16, true);
    // How many numbers "from" and "to" hold: x and y for a linear gradient, x, y and radius for a
    // radial one.
    size_t n = 0;
    if (kind == "linear") {
        f.kind = Fill::Kind::Linear;
        n = 2;
    } else if (kind == "radial") {
        f.kind = Fill::Kind::Radial;
        n = 3;
    } else {
        fail(w, "\"gradient\" must be \"linear\" or \"radial\"");
    }
    // Operator [] on a const json needs the key to exist, so contains() has to come before it,
    // here and in the other parsers.
    if (!v.contains("from") || !v.contains("to")) fail(w, "needs \"from\" and \"to\"");
    auto from = numbers(v["from"], n, "\"from\"", w);
    auto to = numbers(v["to"], n, "\"to\"", w);
    f.x0 = from[0];
    f.y0 = from[1];
    f.x1 = to[0];
    f.y1 = to[1];
    if (n == 3) {
        f.r0 = from[2];
        f.r1 = to[2];
        // numbers() lets values down to -1e6 through, which suits positions but not radii.
        if (f.r0 < 0 || f.r1 < 0) fail(w, "radii must not be negative");
    }
    const json& stops = array(v, "stops", w, kMaxStops);
    if (stops.size() < 2) fail(w, "needs at least two \"stops\"");
    for (auto& s : stops) {
        allowKeys(s, {"at", "color", "alpha"}, w + ": stop");
        if (!s.contains("color")) fail(w + ": stop", "missing \"color\"");
        // A stop without "at" sits at 0, and one without "alpha" is opaque.
        f.stops.push_back({number(s, "at", w + ": stop", 0, 0, 1), colour(s["color"], w + ": stop"),
                           number(s, "alpha", w + ": stop", 1, 0, 1)});
    }
    return f;
}

// Each shape type allows only its own keys, so a "cx" on a rect is an error rather than ignored.
// Positions default to 0, while sizes must be given.
GraphicsItem parseShape(const json& v, const std::string& where) {
    if (!v.is_object()) fail(where, "must be an object");
    GraphicsItem item;
    std::string type = string(v, "type", where, 16, true);
    auto coord = [&](const char* k) { return number(v, k, where, 0, -kMaxCoord, kMaxCoord); };
    // The missing key is refused first, so the default of 0 passed to number() is never what comes
    // back. A size given as 0 is accepted.
    auto size = [&](const char* k) {
        if (!v.contains(k)) fail(where, "missing " + inQuotes(k));
        return number(v, k, where, 0, 0, kMaxCoord);
    };
    if (type == "rect") {
        allowKeys(v, {"type", "x", "y", "w", "h", "fill", "stroke"}, where);
        item.path.rect(coord("x"), coord("y"), size("w"), size("h"));
    } else if (type == "roundRect") {
        allowKeys(v, {"type", "x", "y", "w", "h", "r", "fill", "stroke"}, where);
        item.path.roundRect(coord("x"), coord("y"), size("w"), size("h"), size("r"));
    } else if (type == "ellipse") {
        allowKeys(v, {"type", "cx", "cy", "rx", "ry", "fill", "stroke"}, where);
        item.path.ellipse(coord("cx"), coord("cy"), size("rx"), size("ry"));
    } else if (type == "polygon") {
        allowKeys(v, {"type", "points", "fill", "stroke", "evenOdd"}, where);
        const json& pts = array(v, "points", where, kMaxPoints);
        if (pts.size() < 3) fail(where, "a polygon needs at least three \"points\"");
        std::vector<Point> out;
        for (auto& p : pts) {
            auto xy = numbers(p, 2, "each point", where);
            out.push_back({xy[0], xy[1]});
        }
        item.path.polygon(out);
        item.evenOdd = boolean(v, "evenOdd", where, false);
    } else if (type == "path") {
        allowKeys(v, {"type", "d", "fill", "stroke", "evenOdd"}, where);
        std::string d = string(v, "d", where, kMaxPathData, true);
        std::string err;
        if (!item.path.appendSvg(d, &err, kMaxCoord)) fail(where, "bad path data: " + err);
        item.evenOdd = boolean(v, "evenOdd", where, false);
    } else {
        fail(where, "unknown shape type " + inQuotes(type) + " (rect, roundRect, ellipse, polygon, path)");
    }
    if (v.contains("fill")) item.fill = parseFill(v["fill"], where);
    if (v.contains("stroke")) {
        const json& s = v["stroke"];
        std::string w = where + ": stroke";
        allowKeys(s, {"width", "color", "alpha"}, w);
        // An empty "stroke" object is enough for a line: width 1, black, opaque.
        Stroke st;
        st.width = number(s, "width", w, 1, 0, 1000);
        st.rgb = s.contains("color") ? colour(s["color"], w) : 0;
        st.alpha = number(s, "alpha", w, 1, 0, 1);
        item.stroke = st;
    }
    // Checked last because either one alone will do.
    if (!item.fill && !item.stroke) fail(where, "draws nothing: give it a \"fill\" or a \"stroke\"");
    return item;
}

TextDef parseText(const json& v, const std::string& where) {
    std::string w = where + ": text";
    allowKeys(v, {"text", "font", "size", "color", "bold", "align", "box", "wrap"}, w);
    TextDef t;
    t.text = string(v, "text", w, kMaxText, false);
    // The font, size and colour a document leaves out keep the values TextDef starts with; t.font
    // is passed as its own default.
    t.font = string(v, "font", w, kMaxName, false, t.font);
    t.size = number(v, "size", w, t.size, 1, 1000);
    if (v.contains("color")) t.color = colour(v["color"], w);
    t.bold = boolean(v, "bold", w, false);
    std::string align = string(v, "align", w, 16, false, "left");
    if (align == "left")
        t.align = TextAlign::Left;
    else if (align == "center")
        t.align = TextAlign::Center;
    else if (align == "right")
        t.align = TextAlign::Right;
    else
        fail(w, "\"align\" must be \"left\", \"center\" or \"right\"");
    if (v.contains("box")) {
        auto b = numbers(v["box"], 4, "\"box\"", w);
        // Only the last two numbers are sizes; the first two place the box and may be negative.
        if (b[2] < 0 || b[3] < 0) fail(w, "\"box\" width and height must not be negative");
        t.box = {b[0], b[1], b[2], b[3]};
    }
    t.wordWrap = boolean(v, "wrap", w, true);
    return t;
}

// Reads the transform keys of an object, starting from `base`.
KeyState parseState(const json& v, const KeyState& base, const std::string& where) {
    // A key left out keeps the value of `base`. From a base of x 10, y 20, a keyframe with only
    // "x": 50 gives x 50, y 20.
    KeyState s;
    s.x = number(v, "x", where, base.x, -kMaxCoord, kMaxCoord);
    s.y = number(v, "y", where, base.y, -kMaxCoord, kMaxCoord);
    s.scaleX = number(v, "scaleX", where, base.scaleX, -kMaxScale, kMaxScale);
    s.scaleY = number(v, "scaleY", where, base.scaleY, -kMaxScale, kMaxScale);
    s.rotation = number(v, "rotation", where, base.rotation, -36000, 36000);
    s.alpha = number(v, "alpha", where, base.alpha, 0, 1);
    return s;
}

// `prevLast` is the last frame of the span before in the same layer, or 0 for the first. Spans
// must come in frame order without overlap, though gaps are allowed: after a span ending on frame
// 10 the next may start on 11 or later. Layer::spanAt() searches on the strength of this order.
Span parseSpan(const json& v, int prevLast, const std::string& where) {
    allowKeys(v,
              {"from", "to", "name", "shapes", "text", "symbol", "x", "y", "scaleX", "scaleY", "rotation", "alpha",
               "tween", "keys"},
              where);
    Span sp;
    if (!v.contains("from")) fail(where, "missing \"from\"");
    sp.first = integer(v, "from", where, 1, 1, kMaxFrames);
    // Without "to" the span lasts a single frame, and the lower bound keeps it from ending before
    // it starts.
    sp.last = integer(v, "to", where, sp.first, sp.first, kMaxFrames);
    if (sp.first <= prevLast) fail(where, "overlaps the span before it (spans of a layer go in frame order)");
    sp.name = string(v, "name", where, kMaxName, false);
    // Counting the keys refuses both a span with no content and one with two kinds of it.
    int kinds = int(v.contains("shapes")) + int(v.contains("text")) + int(v.contains("symbol"));
    if (kinds != 1) fail(where, "needs exactly one of \"shapes\", \"text\" or \"symbol\"");
    if (v.contains("shapes")) {
        sp.kind = Span::Kind::Shapes;
        const json& shapes = array(v, "shapes", where, kMaxShapes);
        if (shapes.empty()) fail(where, "\"shapes\" is empty");
        for (size_t i = 0; i < shapes.size(); ++i)
            sp.shapes.push_back(parseShape(shapes[i], where + ": shape " + std::to_string(i + 1)));
    } else if (v.contains("text")) {
        sp.kind = Span::Kind::Text;
        sp.text = parseText(v["text"], where);
    } else {
        sp.kind = Span::Kind::Instance;
        sp.symbol = string(v, "symbol", where, kMaxName, true);
        if (sp.symbol.empty()) fail(where, "\"symbol\" is empty");
    }
    // The span's own transform becomes the first keyframe, on the span's first frame. So `keys` is
    // never empty for a parsed span, and keys.back() below always has something to return.
    Keyframe first;
    first.frame = sp.first;
    first.state = parseState(v, KeyState{}, where);
    first.tween = boolean(v, "tween", where, false);
    sp.keys.push_back(first);
    const json& keys = array(v, "keys", where, kMaxFrames);
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string w = where + ": key " + std::to_string(i + 1);
        const json& k = keys[i];
        allowKeys(k, {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "tween"}, w);
        if (!k.contains("frame")) fail(w, "missing \"frame\"");
        Keyframe kf;
        // Frames must strictly rise and stay inside the span. In a span from 5 to 20 the first
        // listed key may be on 6 to 20; after a key on 20 the range is 21 to 20, which nothing
        // meets. Span::stateAt() divides by the distance between keys, which this keeps above
        // zero.
        kf.frame = integer(k, "frame", w, 1, sp.keys.back().frame + 1, sp.last);
        kf.state = parseState(k, sp.keys.back().state, w);
        // Unlike the transform, "tween" is not carried over from the key before; each key that
        // should move towards the next has to say so.
        kf.tween = boolean(k, "tween", w, false);
        sp.keys.push_back(kf);
    }
    return sp;
}

// Returns the step and hands back its frame through `frame`, as the symbol groups its steps by
// frame. The first allowKeys() takes the keys of all actions together; once the kind is known,
// only() narrows them, so "stop" with a "to" is refused.
ActionStep parseAction(const json& v, int& frame, const std::string& where) {
    allowKeys(v, {"frame", "do", "to", "event", "bubbles", "id"}, where);
    if (!v.contains("frame")) fail(where, "missing \"frame\"");
    frame = integer(v, "frame", where, 1, 1, kMaxFrames);
    std::string kind = string(v, "do", where, 32, true);
    ActionStep a;
    // The upper bound is the general one, since the symbol's length is not known yet;
    // parseSymbol() compares the target with it later.
    auto target = [&] {
        if (!v.contains("to")) fail(where, inQuotes(kind) + " needs \"to\"");
        return integer(v, "to", where, 1, 1, kMaxFrames);
    };
    auto only = [&](std::initializer_list<const char*> keys) { allowKeys(v, keys, where); };
    if (kind == "stop" || kind == "play") {
        only({"frame", "do"});
        a.kind = kind == "stop" ? ActionStep::Kind::Stop : ActionStep::Kind::Play;
    } else if (kind == "gotoAndStop" || kind == "gotoAndPlay" || kind == "parentGotoAndStop" ||
               kind == "parentGotoAndPlay") {
        only({"frame", "do", "to"});
        a.kind = kind == "gotoAndStop"         ? ActionStep::Kind::GotoAndStop
                 : kind == "gotoAndPlay"       ? ActionStep::Kind::GotoAndPlay
                 : kind == "parentGotoAndStop" ? ActionStep::Kind::ParentGotoAndStop
                                               : ActionStep::Kind::ParentGotoAndPlay;
        a.frame = target();
    } else if (kind == "dispatch") {
        only({"frame", "do", "event", "bubbles"});
        a.kind = ActionStep::Kind::Dispatch;
        a.name = string(v, "event", where, kMaxName, true);
        if (a.name.empty()) fail(where, "\"event\" is empty");
        a.bubbles = boolean(v, "bubbles", where, false);
    } else if (kind == "sound") {
        only({"frame", "do", "id"});
        a.kind = ActionStep::Kind::Sound;
        a.name = string(v, "id", where, kMaxName, true);
        if (a.name.empty()) fail(where, "\"id\" is empty");
    } else {
        fail(where, "unknown action " + inQuotes(kind) +
                        " (stop, play, gotoAndStop, gotoAndPlay, parentGotoAndStop, parentGotoAndPlay, dispatch, "
                        "sound)");
    }
    return a;
}

// Judges the path's text alone and looks at no file. "art/a.png" passes; "/art/a.png" does not,
// nor does "art/../a.png", even though it would end up in the same folder.
bool plainRelative(const fs::path& p) {
    if (p.empty() || p.is_absolute() || p.has_root_name()) return false;
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

// Builds either a bitmap symbol, which holds just a path, or a clip with layers and actions. For a
// clip the order matters: spans and actions first show which frames are used, then the length is
// settled, and only then can jump targets be checked.
Symbol parseSymbol(const std::string& name, const json& v, const std::string& baseDir) {
    Symbol sym;
    sym.name = name;
    if (!v.is_object()) fail("", "must be an object");
    if (v.contains("bitmap")) {
        allowKeys(v, {"bitmap"}, "");
        sym.kind = Symbol::Kind::Bitmap;
        std::string file = string(v, "bitmap", "", 1000, true);
        fs::path rel(file);
        // The extension is compared exactly, so ".PNG" is refused.
        if (!plainRelative(rel) || rel.extension() != ".png")
            fail("", "\"bitmap\" must name a .png file beside the document");
        if (baseDir.empty()) fail("", "bitmap symbols need a document read from a folder");
        fs::path full = fs::path(baseDir) / rel;
        std::error_code ec;
        // Only the file's presence is checked here; its pixels are read when the symbol is first
        // used. The error_code form makes a failed lookup count as not found instead of throwing.
        if (!fs::is_regular_file(full, ec)) fail("", "bitmap file not found: " + file);
        sym.bitmapPath = full.string();
        return sym;
    }
    allowKeys(v, {"frames", "stopped", "layers", "actions"}, "");
    sym.startsStopped = boolean(v, "stopped", "", false);
    // Starts at 1 so that a symbol with no spans or actions still has one frame.
    int lastUsed = 1;
    const json& layers = array(v, "layers", "", kMaxLayers);
    for (size_t li = 0; li < layers.size(); ++li) {
        std::string w = "layer " + std::to_string(li + 1);
        const json& l = layers[li];
        allowKeys(l, {"name", "spans"}, w);
        Layer layer;
        layer.name = string(l, "name", w, kMaxName, false);
        // Added to the place named in error messages, as in "layer 2 (hair) span 1".
        if (!layer.name.empty()) w += " (" + layer.name + ")";
        const json& spans = array(l, "spans", w, kMaxSpans);
        int prevLast = 0;
        for (size_t si = 0; si < spans.size(); ++si) {
            layer.spans.push_back(parseSpan(spans[si], prevLast, w + " span " + std::to_string(si + 1)));
            prevLast = layer.spans.back().last;
        }
        lastUsed = std::max(lastUsed, prevLast);
        sym.layers.push_back(std::move(layer));
    }
    const json& actions = array(v, "actions", "", kMaxActions);
    for (size_t i = 0; i < actions.size(); ++i) {
        int frame = 1;
        ActionStep a = parseAction(actions[i], frame, "action " + std::to_string(i + 1));
        sym.actions[frame].push_back(a);
        lastUsed = std::max(lastUsed, frame);
    }
    // With a span up to frame 12 and an action on 15, the length defaults to 15. "frames": 20 adds
    // frames at the end that no span or action uses, and "frames": 10 is refused below.
    sym.totalFrames = integer(v, "frames", "", lastUsed, 1, kMaxFrames);
    if (sym.totalFrames < lastUsed)
        fail("", "\"frames\" is " + std::to_string(sym.totalFrames) + " but frame " + std::to_string(lastUsed) +
                     " is used");
    // The parent variants are left out because their targets lie on another timeline, whose length
    // this symbol cannot know.
    for (auto& [frame, steps] : sym.actions)
        for (auto& a : steps)
            if ((a.kind == ActionStep::Kind::GotoAndStop || a.kind == ActionStep::Kind::GotoAndPlay) &&
                a.frame > sym.totalFrames)
                fail("action on frame " + std::to_string(frame),
                     "goes to frame " + std::to_string(a.frame) + " of " + std::to_string(sym.totalFrames));
    return sym;
}

// Traces the message as well as returning it, so callers that pass a Result on need not trace it
// again.
Library::Result failure(const std::string& message) {
    trace("[Library] " + message);
    return {false, message};
}

}  // namespace

// Finds the last key at or before the frame and, if that key tweens, mixes it evenly with the
// next. With keys on 1 and 11 moving x from 0 to 100, frame 4 gives t = 3 / 10 and x 30. A frame
// before the first key gets the first key's state.
KeyState Span::stateAt(int frame) const {
    if (keys.empty()) return {};
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].frame <= frame) ++i;
    const Keyframe& k = keys[i];
    // A tween on the last key has nothing to move towards, so its state is held.
    if (!k.tween || i + 1 >= keys.size() || frame <= k.frame) return k.state;
    const Keyframe& n = keys[i + 1];
    double t = double(frame - k.frame) / double(n.frame - k.frame);
    // Rotation is mixed like the other values, with no shortest way round: halfway from 350 to 10
    // is 180, so a small turn onwards has to be written as 350 to 370.
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {mix(k.state.x, n.state.x),
            mix(k.state.y, n.state.y),
            mix(k.state.scaleX, n.state.scaleX),
            mix(k.state.scaleY, n.state.scaleY),
            mix(k.state.rotation, n.state.rotation),
            mix(k.state.alpha, n.state.alpha)};
}

// Returns the index of the span showing on the frame, or -1. The search finds the first span that
// starts after the frame, so the one before it is the only candidate; covers() then tells whether
// it reaches the frame or has already ended, as in a gap.
int Layer::spanAt(int frame) const {
    auto it = std::upper_bound(spans.begin(), spans.end(), frame, [](int f, const Span& s) { return f < s.first; });
    if (it == spans.begin()) return -1;
    --it;
    return it->covers(frame) ? static_cast<int>(it - spans.begin()) : -1;
}

// The shared library, made on first use. It is not the only one there can be: loadPackageFolder()
// makes a temporary one.
Library& Library::instance() {
    static Library lib;
    return lib;
}

// All or nothing: parsing, then the instance count, then registration, and a failure before the
// last step leaves the library as it was. A name that is already defined is not a failure; it is
// traced and skipped. `baseDir` is the folder that bitmap paths start from, and when it is empty
// bitmap symbols are refused.
Library::Result Library::loadJson(const std::string& text, const std::string& sourceName, const std::string& baseDir) {
    std::string doc = "art document " + inQuotes(sourceName);
    Json::Parsed checked = Json::parse(text, kMaxFileBytes);
    if (!checked.ok()) return failure(doc + ": not valid JSON: " + checked.error);
    json root = std::move(checked.value);
    if (!root.is_object() || !root.contains("symbols") || !root["symbols"].is_object())
        return failure(doc + ": must be an object with a \"symbols\" object");
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != "symbols") return failure(doc + ": unknown key " + inQuotes(it.key()));
    const json& symbols = root["symbols"];
    if (symbols.size() > kMaxSymbols) return failure(doc + ": more than " + std::to_string(kMaxSymbols) + " symbols");

    // Everything is checked before anything is registered.
    std::vector<Symbol> parsed;
    for (auto it = symbols.begin(); it != symbols.end(); ++it) {
        const std::string& name = it.key();
        std::string where = doc + ": symbol " + inQuotes(name);
        if (name.empty() || name.size() > kMaxName)
            return failure(doc + ": symbol names must have 1 to " + std::to_string(kMaxName) + " characters");
        try {
            parsed.push_back(parseSymbol(name, it.value(), baseDir));
            parsed.back().source = sourceName;
        } catch (const DocError& e) {
            return failure(where + ": " + e.what());
        } catch (const std::exception& e) {
            // Anything else thrown while parsing, for instance by the JSON or filesystem library,
            // also ends as a failed Result instead of leaving loadJson().
            return failure(where + ": " + e.what());
        }
    }
    // What the new symbols would build, before any of them can be built;
    // names defined already keep their first definitions.
    std::vector<SymbolPtr> ordered;
    // Lets the count below look up this document's symbols by name while they are still
    // unregistered.
    std::unordered_map<std::string, SymbolPtr> incoming;
    std::vector<std::string> added;
    for (auto& sym : parsed) {
        ordered.push_back(std::make_shared<const Symbol>(std::move(sym)));
        incoming.emplace(ordered.back()->name, ordered.back());
        if (!symbols_.count(ordered.back()->name)) added.push_back(ordered.back()->name);
    }
    // The lookup prefers registered symbols to incoming ones, just as registration does, so the
    // count measures what will really be built. A name found in neither gives null and counts as
    // one object, so a document may refer to symbols that are loaded later.
    std::string tooCostly = checkInstances(added, [&](const std::string& name) {
        if (auto mine = symbol(name)) return mine;
        auto it = incoming.find(name);
        return it == incoming.end() ? nullptr : it->second;
    });
    if (!tooCostly.empty()) return failure(doc + ": " + tooCostly);
    for (auto& sym : ordered) {
        const std::string& name = sym->name;
        auto found = symbols_.find(name);
        if (found != symbols_.end()) {
            trace("[Library] symbol " + inQuotes(name) + " from " + inQuotes(sourceName) + " already defined in " +
                  inQuotes(found->second->source) + "; the first definition stays");
            continue;
        }
        symbols_.emplace(name, sym);
    }
    return {};
}

Library::Result Library::loadFile(const std::string& path) {
    std::string doc = "art document " + inQuotes(path);
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) return failure(doc + ": cannot be read");
    // Refused by size before any memory is set aside for the text.
    if (size > kMaxFileBytes) return failure(doc + ": larger than " + std::to_string(kMaxFileBytes) + " bytes");
    std::ifstream in(path, std::ios::binary);
    if (!in) return failure(doc + ": cannot be read");
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // Fewer bytes than the size promised, as when the file shrinks in between, counts as
    // unreadable rather than leaving zero bytes at the end of the text.
    if (static_cast<uintmax_t>(in.gcount()) != size) return failure(doc + ": cannot be read");
    // The file's path becomes the symbols' source in messages, and its folder the start of their
    // bitmap paths.
    return loadJson(text, path, fs::path(path).parent_path().string());
}

// Loads every .json file below the folder and goes on after a bad one, gathering the errors one to
// a line. Symbols registered on the way stay even when the Result is a failure;
// loadPackageFolder() is the way to get all or nothing.
Library::Result Library::loadFolder(const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return failure("art document folder " + inQuotes(dir) + " not found");
    std::vector<fs::path> files;
    // An error while walking ends the loop and is reported just after it, before any file has been
    // loaded.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    if (ec) return failure("art document folder " + inQuotes(dir) + ": " + ec.message());
    // Directory order is unspecified, and the first definition of a name wins, so sorting makes
    // the winner the same on each run.
    std::sort(files.begin(), files.end());
    Result all;
    auto note = [&all](const std::string& error) {
        all.ok = false;
        all.error += (all.error.empty() ? "" : "\n") + error;
    };
    // names() is sorted, which the binary search below needs.
    std::vector<std::string> before = names();
    for (auto& f : files) {
        Result r = loadFile(f.string());
        if (!r) note(r.error);
    }
    // Files refer to each other's symbols: counted again once all are in.
    std::vector<std::string> added;
    for (auto& name : names())
        if (!std::binary_search(before.begin(), before.end(), name)) added.push_back(name);
    // If a.json has a doll that uses an arm from b.json, the arm was unknown when a.json loaded
    // and counted as one object. Only now does the doll's count include everything inside the arm.
    std::string tooCostly = checkInstances(added, [this](const std::string& name) { return symbol(name); });
    if (!tooCostly.empty()) note(failure("art document folder " + inQuotes(dir) + ": " + tooCostly).error);
    return all;
}

// Loads into a library of its own first, so a single bad file keeps the whole package out and
// leaves this library untouched.
Library::Result Library::loadPackageFolder(const std::string& dir) {
    Library staged;
    Result r = staged.loadFolder(dir);
    if (r) r = adopt(staged, "package " + inQuotes(dir));
    return r;
}

// Counts the staged symbols as they would be after joining, then moves them over. `staged` ends up
// empty whether this succeeds or fails.
Library::Result Library::adopt(Library& staged, const std::string& packageName) {
    // Counted with the symbols it would join: first definitions stay.
    std::vector<std::string> added;
    for (auto& [name, sym] : staged.symbols_)
        if (!symbols_.count(name)) added.push_back(name);
    // With more than one symbol over the limits, sorting decides which is reported.
    std::sort(added.begin(), added.end());
    std::string tooCostly = checkInstances(added, [&](const std::string& name) {
        // A name defined in both libraries resolves to this one's symbol, the one that instances
        // will use after joining. A package that was within the limits alone can therefore be over
        // them here.
        if (auto mine = symbol(name)) return mine;
        return staged.symbol(name);
    });
    if (!tooCostly.empty()) {
        staged.symbols_.clear();
        return failure(packageName + ": " + tooCostly);
    }
    adopt(staged);
    return {};
}

// Returns an empty string when each name is within the limits, else a message about the first that
// is not. One counter serves the whole list, so finished counts are reused and the allowance for
// repeated work is shared. `find` decides which definition a name means.
std::string Library::checkInstances(const std::vector<std::string>& names,
                                    const std::function<SymbolPtr(const std::string&)>& find) {
    InstanceCounter counter(find);
    for (auto& name : names) {
        InstanceCost cost = counter.of(name);
        // Asked before the limits, because an exhausted counter answers with costs over both of
        // them and the message about depth would mislead.
        if (counter.exhausted())
            return "symbol " + inQuotes(name) + ": its instances take too long to count (they refer round in circles)";
        // The limits themselves are allowed: a depth of 24 passes and 25 does not.
        if (cost.depth > kMaxInstanceDepth)
            return "symbol " + inQuotes(name) + " nests symbols more than " + std::to_string(kMaxInstanceDepth) +
                   " deep";
        if (cost.objects > kMaxInstanceObjects)
            return "symbol " + inQuotes(name) + " would build more than " + std::to_string(kMaxInstanceObjects) +
                   " display objects";
    }
    return {};
}

// Does no counting of its own; the overload that takes a package name checks first and then calls
// this.
void Library::adopt(Library& staged) {
    for (auto& [name, sym] : staged.symbols_) {
        auto found = symbols_.find(name);
        if (found != symbols_.end()) {
            trace("[Library] symbol " + inQuotes(name) + " from " + inQuotes(sym->source) + " already defined in " +
                  inQuotes(found->second->source) + "; the first definition stays");
            continue;
        }
        symbols_.emplace(name, sym);
    }
    staged.symbols_.clear();
}

bool Library::has(const std::string& name) const {
    return symbols_.count(name) != 0;
}

// Gives null for an unknown name without tracing, since the counting above looks up names that may
// not be defined yet.
SymbolPtr Library::symbol(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second;
}

// The sorted order is part of the contract, as loadFolder() searches the result by halves.
std::vector<std::string> Library::names() const {
    std::vector<std::string> out;
    for (auto& [name, sym] : symbols_) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

void Library::clear() {
    symbols_.clear();
}

}  // namespace rt

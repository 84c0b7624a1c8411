/*
 * Turns the text of a scenario into a list of steps, checking as much as can be known without
 * running it. The text is read line by line; each line is split into words, and its first word
 * picks the parser for the rest. Helpers return false after writing a message, and the first such
 * failure stops the parse, so an error always names one line. Targets and properties are checked
 * for their form here, while whether an object exists is left to the moment the step runs.
 */
#include "rt/platform/headless/Scenario.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "rt/input/PointerEvent.h"

namespace rt {
namespace {

// Large enough for any test, small enough that a typo cannot hang a run or
// ask the renderer for gigabytes.
constexpr int64_t kMaxCount = 10'000'000;
constexpr int64_t kMaxStageSide = 16384;

// The empty check is needed because strtoll reads an empty string as 0 and stops at its end, just
// like a valid number. The result is written only on success.
bool parseInt(const std::string& s, int64_t& out) {
    if (s.empty()) return false;
    // strtoll sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would look like a failure.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

bool parseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // strtod takes "inf" and "nan" and turns "1e999" into infinity, so the finite check is needed
    // as well as the check that all of the word was used.
    if (*end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Holds references to the caller's words and error text, so it must not outlive them. Its methods
// return false after writing the error, which lets a parser fail in a single return statement.
struct Line {
    int number;
    const std::vector<std::string>& words;
    std::string& error;

    bool fail(const std::string& what) {
        error = std::to_string(number) + ": " + what;
        return false;
    }
    // The verb is not counted. There must be at least one word, or the subtraction would wrap
    // round; blank lines are skipped before a Line is made.
    bool wantArgs(size_t n, const char* usage) {
        if (words.size() - 1 != n) return fail("'" + words[0] + "' takes " + usage);
        return true;
    }
    // Both limits are included. The value may already be stored when it turns out to be out of
    // range, so it counts only when this returns true. The index must exist, so callers check the
    // number of arguments first.
    bool count(size_t i, int64_t min, int64_t max, const char* what, int64_t& out) {
        if (!parseInt(words[i], out) || out < min || out > max)
            return fail(std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                        std::to_string(max) + ", not '" + words[i] + "'");
        return true;
    }
};

// "@Button" becomes a class name, and "root/menu/ok" becomes three path names. A lone "@" has no
// class name, is treated as a path and fails the test on the first name.
bool parseObject(const std::string& w, ScenarioTarget& t, std::string& why) {
    t.text = w;
    if (w.size() > 1 && w[0] == '@') {
        t.kind = ScenarioTarget::Kind::Class;
        t.className = w.substr(1);
        return true;
    }
    t.kind = ScenarioTarget::Kind::Path;
    t.path.clear();
    // A trailing '/' has to be caught here, because getline yields no empty part after it and
    // "root/" would pass as "root". Refusing the empty word also makes sure the path has a first
    // name to test below.
    if (w.empty() || w.back() == '/') {
        why = "empty name in path '" + w + "'";
        return false;
    }
    std::string part;
    std::istringstream in(w);
    while (std::getline(in, part, '/')) {
        // Catches the empty names that getline does yield, as in "root//ok" or "/root".
        if (part.empty()) {
            why = "empty name in path '" + w + "'";
            return false;
        }
        t.path.push_back(part);
    }
    if (t.path[0] != "root" && t.path[0] != "stage") {
        why = "an object is a path from 'root' or 'stage', or '@ClassName', not '" + w + "'";
        return false;
    }
    return true;
}

bool parseFile(Line& l, const std::string& w, const char* ext, std::string& out) {
    if (w.empty() || w[0] == '/' || w.find('\\') != std::string::npos)
        return l.fail("file '" + w + "' must be a relative path (it is written under --out)");
    std::istringstream in(w);
    std::string part;
    // Whole parts are compared, so "a/../b" is refused while "a..b" is an ordinary name.
    while (std::getline(in, part, '/'))
        if (part == "..") return l.fail("file '" + w + "' must stay under --out (no '..')");
    if (ext) {
        // The name must be longer than the extension, so ".png" alone is refused. The comparison
        // is case-sensitive, and "a.PNG" is refused too.
        std::string e = ext;
        if (w.size() <= e.size() || w.compare(w.size() - e.size(), e.size(), e) != 0)
            return l.fail("file '" + w + "' must end in " + e);
    }
    out = w;
    return true;
}

enum class PropType { Number, Whole, Bool, Text };

// Lists the properties a scenario may test. Its types decide how the expected value is checked, so
// a property added here must also be one the runner can read, with the same idea of whether it is
// a number.
bool propertyType(const std::string& p, PropType& t) {
    static const struct {
        const char* name;
        PropType type;
    } props[] = {
        {"x", PropType::Number},          {"y", PropType::Number},           {"scaleX", PropType::Number},
        {"scaleY", PropType::Number},     {"rotation", PropType::Number},    {"alpha", PropType::Number},
        {"visible", PropType::Bool},      {"name", PropType::Text},          {"className", PropType::Text},
        {"text", PropType::Text},         {"currentFrame", PropType::Whole}, {"totalFrames", PropType::Whole},
        {"numChildren", PropType::Whole},
    };
    for (auto& e : props)
        if (p == e.name) {
            t = e.type;
            return true;
        }
    return false;
}

// The number of words decides the form: four words mean coordinates, three mean an object.
bool parsePointerStep(Line& l, ScenarioStep& s) {
    const auto& w = l.words;
    if (w.size() != 3 && w.size() != 4)
        return l.fail("'" + w[0] + "' takes a pointer (mouse or a touch id) and X Y or an object");
    if (w[1] == "mouse") {
        s.pointer = kMousePointerId;
    } else if (!parseInt(w[1], s.pointer)) {
        return l.fail("pointer must be 'mouse' or a whole number, not '" + w[1] + "'");
    }
    if (w.size() == 4) {
        s.target.kind = ScenarioTarget::Kind::Point;
        s.target.text = w[2] + " " + w[3];
        if (!parseNumber(w[2], s.target.x) || !parseNumber(w[3], s.target.y))
            return l.fail("coordinates must be numbers, not '" + s.target.text + "'");
        return true;
    }
    // A single number is caught before it is tried as an object, so "press mouse 10" is told that
    // Y is missing instead of getting a message about paths.
    double lone;
    if (parseNumber(w[2], lone)) return l.fail("coordinates must be numbers X Y, not just '" + w[2] + "'");
    std::string why;
    if (!parseObject(w[2], s.target, why)) return l.fail(why);
    return true;
}

// The trace forms are tested before the object. They cannot hide one, since an object starts with
// "root", "stage" or '@'. At least three words are required up front, so the third can be read in
// each form.
bool parseExpect(Line& l, ScenarioStep& s) {
    const auto& w = l.words;
    if (w.size() < 3)
        return l.fail("'expect' takes an object and a property and value, 'exists' or 'absent'; or trace");
    if (w[1] == "trace") {
        if (w.size() != 3) return l.fail("'expect trace' takes one text (quote it when it has spaces)");
        s.kind = ScenarioStep::Kind::ExpectTrace;
        s.texts = {w[2]};
        return true;
    }
    if (w[1] == "no-trace") {
        if (w.size() != 3) return l.fail("'expect no-trace' takes one text (quote it when it has spaces)");
        s.kind = ScenarioStep::Kind::ExpectNoTrace;
        s.texts = {w[2]};
        return true;
    }
    if (w[1] == "trace-order") {
        s.kind = ScenarioStep::Kind::ExpectTraceOrder;
        // Takes every remaining word, and the word count checked above means there is at least
        // one.
        s.texts.assign(w.begin() + 2, w.end());
        return true;
    }
    std::string why;
    if (!parseObject(w[1], s.target, why)) return l.fail(why);
    // "exists" and "absent" are keywords only as the last of three words; in "expect root name
    // exists" the word is a plain value to compare.
    if (w.size() == 3) {
        if (w[2] == "exists") {
            s.kind = ScenarioStep::Kind::ExpectExists;
            return true;
        }
        if (w[2] == "absent") {
            s.kind = ScenarioStep::Kind::ExpectAbsent;
            return true;
        }
        return l.fail("'expect " + w[1] + " " + w[2] + "' needs a value, or use 'exists' / 'absent'");
    }
    if (w.size() != 4)
        return l.fail("'expect' takes an object, a property and one value (quote it when it has spaces)");
    s.kind = ScenarioStep::Kind::ExpectProperty;
    s.property = w[2];
    s.value = w[3];
    PropType type;
    if (!propertyType(s.property, type)) return l.fail("unknown property '" + s.property + "'");
    // A value of the wrong type stops the parse, so a slip late in the script is found before any
    // frame runs. The value is also kept as text, which the runner uses for its messages and for
    // comparing words.
    switch (type) {
        case PropType::Number:
        case PropType::Whole:
            s.isNumber = true;
            if (!parseNumber(s.value, s.number))
                return l.fail("'" + s.property + "' is a number, not '" + s.value + "'");
            break;
        case PropType::Bool:
            if (s.value != "true" && s.value != "false")
                return l.fail("'" + s.property + "' is true or false, not '" + s.value + "'");
            break;
        case PropType::Text:
            break;
    }
    return true;
}

// In each chain the argument count is tested first, and && stops there on failure, so the words
// read afterwards are known to exist.
bool parseStep(Line& l, ScenarioStep& s) {
    using K = ScenarioStep::Kind;
    const std::string& verb = l.words[0];
    if (verb == "frames") {
        s.kind = K::Frames;
        return l.wantArgs(1, "a frame count") && l.count(1, 0, kMaxCount, "frame count", s.count);
    }
    if (verb == "step") {
        s.kind = K::Step;
        return l.wantArgs(1, "a frame time in ms") && l.count(1, 0, kMaxCount, "frame time", s.count);
    }
    if (verb == "run") {
        s.kind = K::Run;
        return l.wantArgs(1, "a time in ms") && l.count(1, 0, kMaxCount, "run time", s.count);
    }
    if (verb == "press" || verb == "move" || verb == "release") {
        s.kind = verb == "press" ? K::Press : verb == "move" ? K::Move : K::Release;
        return parsePointerStep(l, s);
    }
    if (verb == "resize") {
        s.kind = K::Resize;
        return l.wantArgs(2, "a width and a height") && l.count(1, 1, kMaxStageSide, "width", s.count) &&
               l.count(2, 1, kMaxStageSide, "height", s.count2);
    }
    if (verb == "deactivate" || verb == "activate") {
        s.kind = verb == "activate" ? K::Activate : K::Deactivate;
        return l.wantArgs(0, "nothing");
    }
    if (verb == "status") {
        s.kind = K::Status;
        if (!l.wantArgs(3, "an extension id, a code and a level (quote it)")) return false;
        s.texts = {l.words[1], l.words[2], l.words[3]};
        return true;
    }
    if (verb == "seed") {
        s.kind = K::Seed;
        return l.wantArgs(1, "a seed") && l.count(1, 0, kMaxCount, "seed", s.count);
    }
    if (verb == "network") {
        s.kind = K::Network;
        return l.wantArgs(0, "nothing");
    }
    if (verb == "shot") {
        s.kind = K::Shot;
        return l.wantArgs(1, "a file name ending in .png") && parseFile(l, l.words[1], ".png", s.file);
    }
    if (verb == "tree") {
        s.kind = K::Tree;
        return l.wantArgs(1, "a file name") && parseFile(l, l.words[1], nullptr, s.file);
    }
    if (verb == "trace") {
        s.kind = K::Trace;
        return l.wantArgs(1, "a file name") && parseFile(l, l.words[1], nullptr, s.file);
    }
    if (verb == "expect") return parseExpect(l, s);
    return l.fail("unknown step '" + verb + "'");
}

}  // namespace

// Quotes may open and close inside a word, so ab"c d"e is the one word "abc de", and a pair with
// nothing between gives an empty word. On an unterminated quote the words before it stay in the
// list.
bool splitScenarioLine(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0, n = line.size();
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < n) {
        while (i < n && space(line[i])) ++i;
        if (i >= n) break;
        // Only a '#' at the start of a word begins a comment; "a#b" keeps it, and so does a quoted
        // "#1".
        if (line[i] == '#') break;  // the rest is a comment
        std::string word;
        bool quoted = false;
        while (i < n && (quoted || !space(line[i]))) {
            char c = line[i++];
            if (c == '"') {
                quoted = !quoted;
            } else if (c == '\\' && quoted && i < n && (line[i] == '"' || line[i] == '\\')) {
                // The backslash is dropped only inside quotes and before a quote or another
                // backslash; anywhere else it is an ordinary character.
                word += line[i++];
            } else {
                word += c;
            }
        }
        if (quoted) {
            error = "unterminated quote";
            return false;
        }
        words.push_back(std::move(word));
    }
    return true;
}

bool readScenarioFile(const std::string& path, std::string& text, std::string& error) {
    text.clear();
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "cannot read the script " + path;
        return false;
    }
    // Turns away folders, pipes and devices, where reading could fail oddly or never end.
    if (!std::filesystem::is_regular_file(status)) {
        error = "the script " + path + " is not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    char buf[65536];
    while (in) {
        in.read(buf, sizeof buf);
        // The last read usually comes up short and puts the stream in a failed state, yet its
        // bytes count, so they are added before the loop tests the stream again.
        text.append(buf, size_t(in.gcount()));
        // Checked after each block, so the text never grows more than one buffer past the limit,
        // whatever size the file system reports.
        if (text.size() > kMaxScenarioBytes) {
            error = "the script " + path + " is larger than " + std::to_string(kMaxScenarioBytes) + " bytes";
            return false;
        }
    }
    // Only reaching the end of the file counts as success. A file that could not be opened skips
    // the loop without reaching its end and is caught here too.
    if (in.bad() || !in.eof()) {
        error = "cannot read the script " + path;
        return false;
    }
    return true;
}

// On failure the list still holds the steps before the bad line, so it is of use only when this
// returns true.
bool parseScenario(const std::string& text, std::vector<ScenarioStep>& steps, std::string& error) {
    steps.clear();
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    std::vector<std::string> words;
    while (std::getline(in, raw)) {
        ++number;
        std::string why;
        // A NUL would cut a word short wherever it is used as a C string.
        if (raw.find('\0') != std::string::npos) {
            error = std::to_string(number) + ": NUL byte in the line";
            return false;
        }
        if (!splitScenarioLine(raw, words, why)) {
            error = std::to_string(number) + ": " + why;
            return false;
        }
        // Blank and comment lines make no step but have been counted, so the line numbers match
        // the file.
        if (words.empty()) continue;
        ScenarioStep step;
        step.line = number;
        step.source = raw;
        // The source is kept for failure messages, so the line ending and outer spaces go. A line
        // with words has something other than blanks, so the search for its start finds a place.
        while (!step.source.empty() && (step.source.back() == '\r' || step.source.back() == ' '))
            step.source.pop_back();
        size_t lead = step.source.find_first_not_of(" \t");
        step.source.erase(0, lead);
        // The Line writes straight into the caller's error and adds the number itself, unlike the
        // splitter above, which does not know the line number.
        Line l{number, words, error};
        if (!parseStep(l, step)) return false;
        steps.push_back(std::move(step));
    }
    return true;
}

}  // namespace rt

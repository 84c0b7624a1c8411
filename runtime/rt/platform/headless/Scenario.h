#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// Where a pointer step acts, or which object an expectation reads: stage
// coordinates, a path of instance names ("root/button", "stage"), or the
// first object of a class in tree order ("@SampleButton").
struct ScenarioTarget {
    enum class Kind { Point, Path, Class };
    Kind kind = Kind::Point;
    double x = 0, y = 0;
    std::vector<std::string> path;  // first element "root" or "stage"
    std::string className;
    std::string text;  // as written, for messages
};

struct ScenarioStep {
    enum class Kind {
        Frames,
        Step,
        Run,
        Press,
        Move,
        Release,
        Resize,
        Deactivate,
        Activate,
        Network,
        Seed,
        Status,
        Shot,
        Tree,
        Trace,
        ExpectProperty,
        ExpectExists,
        ExpectAbsent,
        ExpectTrace,
        ExpectTraceOrder,
        ExpectNoTrace,
    };
    Kind kind = Kind::Frames;
    int line = 0;
    std::string source;   // the line as written
    int64_t count = 0;    // frames, ms, or width
    int64_t count2 = 0;   // height
    int64_t pointer = 0;  // -9999 for the mouse
    ScenarioTarget target;
    std::string property;
    std::string value;  // as written
    double number = 0;  // numeric expectations
    bool isNumber = false;
    std::string file;
    std::vector<std::string> texts;
};

// A scenario file is a regular file of at most this many bytes.
constexpr size_t kMaxScenarioBytes = size_t(4) << 20;

// Reads a scenario file; false with a message when it is not a regular file,
// cannot be read or is larger than kMaxScenarioBytes.
bool readScenarioFile(const std::string& path, std::string& text, std::string& error);

// Splits a scenario into checked steps. On a malformed line returns false
// with a message "LINE: what is wrong"; nothing is run then.
bool parseScenario(const std::string& text, std::vector<ScenarioStep>& steps, std::string& error);

// Splits one line into words; double quotes group words, \" and \\ escape.
bool splitScenarioLine(const std::string& line, std::vector<std::string>& words, std::string& error);

}  // namespace rt

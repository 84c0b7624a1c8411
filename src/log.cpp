/*
 * Turns values into text and writes them as one trace line headed by a class name in brackets. The
 * header's templates pick a text overload for each argument and pass the results to write in
 * argument order.
 */
#include "log.h"

#include <charconv>
#include <cmath>

#include "rt/core/Trace.h"

namespace logdetail {

std::string text(const std::string& v) {
    return v;
}

std::string text(const char* v) {
    return v ? v : "null";
}

std::string text(bool v) {
    return v ? "true" : "false";
}

std::string text(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // The shortest form of a double needs at most 24 characters, so the conversion cannot run out
    // of room.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);  // shortest form that reads back the same
    return std::string(buf, r.ptr);
}

std::string text(const rt::Point& v) {
    return "(x=" + text(v.x) + ", y=" + text(v.y) + ")";
}

std::string text(const rt::Object* v) {
    return v ? "[object " + v->className() + "]" : "null";
}

void write(const std::string& className, const std::vector<std::string>& values) {
    std::string line = "[" + className + "] ";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) line += ',';
        line += values[i];
    }
    rt::trace(line);
}

}  // namespace logdetail

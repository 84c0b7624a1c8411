#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "rt/core/Geometry.h"
#include "rt/core/Object.h"

namespace logdetail {
std::string text(const std::string& v);
std::string text(const char* v);
std::string text(bool v);
std::string text(double v);
std::string text(const rt::Point& v);
std::string text(const rt::Object* v);
inline std::string text(float v) {
    return text(static_cast<double>(v));
}
inline std::string text(char v) {
    return std::string(1, v);
}
template <class T>
requires std::is_integral_v<T> std::string text(T v) {
    return std::to_string(v);
}
template <class T>
requires std::is_base_of_v<rt::Object, T> std::string text(const T* v) {
    return text(static_cast<const rt::Object*>(v));
}
void write(const std::string& className, const std::vector<std::string>& values);
}  // namespace logdetail

// The debug trace: "[" + full dotted class name of the subject + "] " + the
// values separated by commas. The subject itself is never printed.
template <class... Values>
void log(const rt::Object* subject, const Values&... values) {
    logdetail::write(subject ? subject->className() : "null", {logdetail::text(values)...});
}

// The same with the subject given by its class name ("ui.f1.UCamera").
template <class... Values>
void log(const std::string& className, const Values&... values) {
    logdetail::write(className, {logdetail::text(values)...});
}
template <class... Values>
void log(const char* className, const Values&... values) {
    logdetail::write(className ? className : "null", {logdetail::text(values)...});
}

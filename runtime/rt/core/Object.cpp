/*
 * Creates each object's life token and works out a readable class name when none was set.
 */
#include "rt/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace rt {

Object::Object() : life_(std::make_shared<char>(0)) {}

Object::~Object() = default;

std::string Object::className() const {
    if (!className_.empty()) return className_;
    int status = 0;
    // Gives the most derived type, except during construction, when it is the class whose
    // constructor is running.
    const char* mangled = typeid(*this).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates with malloc, hence free, which also accepts the null of a failed
    // call.
    std::free(demangled);
    // C++ namespaces mirror the dotted packages.
    std::string dotted;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == ':' && i + 1 < out.size() && out[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += out[i];
        }
    }
    return dotted;
}

}  // namespace rt

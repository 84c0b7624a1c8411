#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rt/core/Object.h"

namespace rt {

class ClassNotFound : public std::runtime_error {
public:
    explicit ClassNotFound(const std::string& name) : std::runtime_error("unknown class: " + name), name_(name) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// Compiled-in factories by full dotted name ("ui.f1.UCamera"). Nothing is
// ever loaded or run as code by name.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Object>()>;

    // A name registered again keeps its first factory (traced).
    static void add(const std::string& dottedName, Factory factory);
    template <class T>
    static void add(const std::string& dottedName) {
        add(dottedName, [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); });
    }
    static bool has(const std::string& dottedName);
    // Throws ClassNotFound naming the class. The object knows its dotted
    // name and has run its post-construction hook.
    static std::shared_ptr<Object> create(const std::string& dottedName);
    // Null when the name is not registered (optional classes).
    static std::shared_ptr<Object> tryCreate(const std::string& dottedName);
    template <class T>
    static std::shared_ptr<T> createAs(const std::string& dottedName) {
        return std::dynamic_pointer_cast<T>(create(dottedName));
    }
    static std::vector<std::string> names();
};

class DisplayObject;

// Sets a property by name, for placement rows: x, y, scaleX, scaleY,
// rotation, alpha, visible (non-zero is true). Other names are traced and
// ignored (false).
bool setPropertyByName(DisplayObject& obj, const std::string& name, double value);

}  // namespace rt

#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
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
    // One class serving several names, each object made with its own:
    // T(dottedName, args...).
    template <class T, class... Args>
    static void addNamed(const std::string& dottedName, Args... args) {
        add(dottedName, [dottedName, args...] {
            return std::static_pointer_cast<Object>(std::make_shared<T>(dottedName, args...));
        });
    }
    // A numbered family: prefix and number for each number, made as
    // T(dottedName, number), or as T(dottedName) when its members differ only
    // in their art. addNumbered<Hat>("ui.hats.Hat", 1, 19) registers
    // "ui.hats.Hat1" to "ui.hats.Hat19"; a list serves gaps: {20, 23, 181}.
    template <class T>
    static void addNumbered(const std::string& prefix, int first, int last) {
        for (int n = first; n <= last; ++n) addMember<T>(prefix + std::to_string(n), n);
    }
    template <class T>
    static void addNumbered(const std::string& prefix, std::initializer_list<int> numbers) {
        for (int n : numbers) addMember<T>(prefix + std::to_string(n), n);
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

private:
    template <class T>
    static void addMember(const std::string& dottedName, int number) {
        if constexpr (std::is_constructible_v<T, const std::string&, int>)
            addNamed<T>(dottedName, number);
        else
            addNamed<T>(dottedName);
    }
};

class DisplayObject;

// Sets a property by name, for placement rows: x, y, scaleX, scaleY,
// rotation, alpha, visible (non-zero is true). Other names are traced and
// ignored (false).
bool setPropertyByName(DisplayObject& obj, const std::string& name, double value);

}  // namespace rt

/*
 * Keeps a process-wide map from dotted names to factories and makes objects from it. Names are
 * added first; create() then looks one up, runs its factory, gives the object its name and calls
 * its hook. setPropertyByName() stands apart and uses no registry state.
 */
#include "rt/registry/ClassRegistry.h"

#include <algorithm>
#include <map>

#include "rt/core/Trace.h"
#include "rt/display/DisplayObject.h"

namespace rt {
namespace {

// Built on first use, so static initialisers in other files can register classes in whatever order
// they run.
std::map<std::string, ClassRegistry::Factory>& factories() {
    static std::map<std::string, ClassRegistry::Factory> f;
    return f;
}

}  // namespace

void ClassRegistry::add(const std::string& dottedName, Factory factory) {
    if (dottedName.empty() || !factory) {
        trace("[ClassRegistry] refused a class without a name or factory");
        return;
    }
    // emplace() leaves an existing entry alone and reports it through second.
    if (!factories().emplace(dottedName, std::move(factory)).second)
        trace("[ClassRegistry] class \"" + dottedName + "\" registered twice; the first stays");
}

bool ClassRegistry::has(const std::string& dottedName) {
    return factories().count(dottedName) != 0;
}

std::shared_ptr<Object> ClassRegistry::create(const std::string& dottedName) {
    auto it = factories().find(dottedName);
    if (it == factories().end()) {
        trace("[ClassRegistry] unknown class: " + dottedName);
        throw ClassNotFound(dottedName);
    }
    // A copy: a constructor may register classes meanwhile.
    Factory factory = it->second;
    std::shared_ptr<Object> obj = factory();
    if (!obj) {
        trace("[ClassRegistry] factory of \"" + dottedName + "\" made nothing");
        throw ClassNotFound(dottedName);
    }
    // The name is set before the hook runs, so onConstructed() can already read it.
    obj->setClassName(dottedName);
    obj->onConstructed();
    return obj;
}

std::shared_ptr<Object> ClassRegistry::tryCreate(const std::string& dottedName) {
    // Only a missing name gives null; a registered factory that makes nothing still throws from
    // create().
    if (!has(dottedName)) return nullptr;
    return create(dottedName);
}

std::vector<std::string> ClassRegistry::names() {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted.
    for (auto& [name, f] : factories()) out.push_back(name);
    return out;
}

bool setPropertyByName(DisplayObject& obj, const std::string& name, double value) {
    if (name == "x")
        obj.setX(value);
    else if (name == "y")
        obj.setY(value);
    else if (name == "scaleX")
        obj.setScaleX(value);
    else if (name == "scaleY")
        obj.setScaleY(value);
    else if (name == "rotation")
        obj.setRotation(value);
    else if (name == "alpha")
        obj.setAlpha(value);
    else if (name == "visible")
        obj.setVisible(value != 0);
    else {
        trace("[" + obj.className() + "] property \"" + name + "\" cannot be set by name; ignored");
        return false;
    }
    return true;
}

}  // namespace rt

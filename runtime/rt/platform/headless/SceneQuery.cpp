/*
 * Lets a scenario look at the live display tree: a target is resolved to one object, a single
 * property is read from it, or a whole subtree is written out as JSON. Nothing here changes the
 * stage. The pointers handed back are borrowed from the tree, so use them before anything can
 * remove the object. What an object can answer depends on its runtime type, which is tested with
 * dynamic_cast.
 */
#include "rt/platform/headless/SceneQuery.h"

#include <cstdio>

#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/display/TextField.h"
#include "rt/timeline/MovieClip.h"

namespace rt {
namespace {

// Depth first, with the object tested before its children, so a parent wins over a matching
// descendant. The name must match className() exactly; base classes do not count.
DisplayObject* firstOfClass(DisplayObject* obj, const std::string& name) {
    if (obj->className() == name) return obj;
    if (auto* c = dynamic_cast<Container*>(obj))
        for (auto& child : c->children())
            if (auto* hit = firstOfClass(child.get(), name)) return hit;
    return nullptr;
}

}  // namespace

DisplayObject* findScenarioObject(Stage& stage, DisplayObject* root, const ScenarioTarget& target, std::string& why) {
    if (target.kind == ScenarioTarget::Kind::Class) {
        // The search starts at the stage itself, not at root, so objects outside the document clip
        // are found too.
        auto* hit = firstOfClass(&stage, target.className);
        if (!hit) why = "no object of class '" + target.className + "' on the stage";
        return hit;
    }
    // Point targets and empty paths end here, which is what makes path[0] valid below.
    if (target.kind != ScenarioTarget::Kind::Path || target.path.empty()) {
        why = "not an object: '" + target.text + "'";
        return nullptr;
    }
    DisplayObject* obj = nullptr;
    if (target.path[0] == "stage") {
        obj = &stage;
    } else {
        obj = root;
        if (!obj) {
            why = "there is no document clip";
            return nullptr;
        }
    }
    // Keeps the part already resolved for the message: if "root/menu/ok" fails at the last step,
    // it reads "'root/menu' has no child named 'ok'".
    std::string walked = target.path[0];
    for (size_t i = 1; i < target.path.size(); ++i) {
        // An object that cannot hold children fails the same way as a missing name.
        auto* c = dynamic_cast<Container*>(obj);
        DisplayObject* next = c ? c->getChildByName(target.path[i]).get() : nullptr;
        if (!next) {
            why = "'" + walked + "' has no child named '" + target.path[i] + "'";
            return nullptr;
        }
        obj = next;
        walked += "/" + target.path[i];
    }
    return obj;
}

nlohmann::ordered_json dumpDisplayTree(const DisplayObject& top, const Stage& stage) {
    nlohmann::ordered_json j;
    j["class"] = top.className();
    j["name"] = top.name();
    j["x"] = top.x();
    j["y"] = top.y();
    // Bounds are measured in the stage's space, unlike x and y above, so they can be compared
    // between objects with different parents.
    Rect b = top.getBounds(&stage);
    j["bounds"] = {{"x", b.x}, {"y", b.y}, {"width", b.width}, {"height", b.height}};
    if (auto* clip = dynamic_cast<const MovieClip*>(&top)) {
        j["currentFrame"] = clip->currentFrame();
        j["totalFrames"] = clip->totalFrames();
    }
    j["visible"] = top.visible();
    j["alpha"] = top.alpha();
    if (auto* text = dynamic_cast<const TextField*>(&top)) j["text"] = text->text();
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    if (auto* c = dynamic_cast<const Container*>(&top))
        for (auto& child : c->children()) children.push_back(dumpDisplayTree(*child, stage));
    j["children"] = std::move(children);
    return j;
}

bool readScenarioProperty(const DisplayObject& obj, const std::string& p, std::string& text, double& number,
                          bool& isNumber) {
    // Assumed numeric until the textual branch says otherwise. It can still be true when false is
    // returned, so callers must check the result first.
    isNumber = true;
    text.clear();
    if (p == "x")
        number = obj.x();
    else if (p == "y")
        number = obj.y();
    else if (p == "scaleX")
        number = obj.scaleX();
    else if (p == "scaleY")
        number = obj.scaleY();
    else if (p == "rotation")
        number = obj.rotation();
    else if (p == "alpha")
        number = obj.alpha();
    else if (p == "numChildren") {
        auto* c = dynamic_cast<const Container*>(&obj);
        // A non-container simply has 0 children, whereas asking a non-clip for its frames fails.
        number = c ? c->numChildren() : 0;
    } else if (p == "currentFrame" || p == "totalFrames") {
        auto* clip = dynamic_cast<const MovieClip*>(&obj);
        if (!clip) return false;
        number = p == "currentFrame" ? clip->currentFrame() : clip->totalFrames();
    } else {
        isNumber = false;
        if (p == "visible")
            text = obj.visible() ? "true" : "false";
        else if (p == "name")
            text = obj.name();
        else if (p == "className")
            text = obj.className();
        else if (p == "text") {
            auto* t = dynamic_cast<const TextField*>(&obj);
            if (!t) return false;
            text = t->text();
        } else {
            return false;
        }
    }
    if (isNumber) {
        char buf[64];
        // Ten significant digits hide binary rounding: 0.1 + 0.2 becomes "0.3" and 100 becomes
        // "100".
        std::snprintf(buf, sizeof buf, "%.10g", number);
        text = buf;
    }
    return true;
}

}  // namespace rt

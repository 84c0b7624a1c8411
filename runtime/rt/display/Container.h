#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rt/display/Damage.h"
#include "rt/display/DisplayObject.h"
#include "rt/display/Graphics.h"

namespace rt {

// A display object with ordered children (index 0 at the bottom) and its own
// graphics beneath them. Owns its children.
class Container : public DisplayObject {
public:
    Container();
    ~Container() override;

    // Adding a child that has a parent takes it out of there first.
    DisplayObject* addChild(DisplayObjectPtr child);
    DisplayObject* addChildAt(DisplayObjectPtr child, int index);
    DisplayObjectPtr removeChild(DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();
    DisplayObjectPtr getChildAt(int index) const;
    DisplayObjectPtr getChildByName(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> getChild(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    int getChildIndex(const DisplayObject* child) const;
    // Removes the child and inserts it at index of the shortened list.
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    int numChildren() const { return static_cast<int>(children_.size()); }
    // Self or a descendant.
    bool contains(const DisplayObject* obj) const;
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    Graphics& graphics() {
        aboutToChange();
        damage::ownGraphicsWillChange(*this);
        return graphics_;
    }
    const Graphics& graphics() const { return graphics_; }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    const DisplayObjectPtr& hitArea() const { return hitArea_; }
    void setHitArea(DisplayObjectPtr area) {
        hitArea_ = std::move(area);
        helpersChanged(hitArea_ || mask());
    }

    bool isInteractive() const override { return true; }
    Rect ownContentBounds() const override { return graphics_.bounds(); }
    bool hitOwnContent(const Point& p) const override { return graphics_.hitTest(p); }

protected:
    // Called after a child left this container (removed or re-parented by
    // code, or by the timeline); timelines forget it.
    virtual void childDetached(DisplayObject*) {}
    // Inserts without stage events or hooks; the child has no parent.
    void insertRaw(DisplayObjectPtr child, int index);

private:
    DisplayObjectPtr detach(DisplayObject* child, bool sendEvents);

    std::vector<DisplayObjectPtr> children_;
    Graphics graphics_;
    bool mouseChildren_ = true;
    DisplayObjectPtr hitArea_;
};

// Sends added-to-stage / removed-from-stage over a branch, parent first.
void sendAddedToStage(DisplayObject* top);
void sendRemovedFromStage(DisplayObject* top);

// A plain vector shape: supplies pieces, never a target.
class Shape : public DisplayObject {
public:
    Graphics& graphics() {
        aboutToChange();
        return graphics_;
    }
    const Graphics& graphics() const { return graphics_; }
    Rect ownContentBounds() const override { return graphics_.bounds(); }
    bool hitOwnContent(const Point& p) const override { return graphics_.hitTest(p); }

private:
    Graphics graphics_;
};

// Plain container (the usual base of code-built views).
class Sprite : public Container {};

}  // namespace rt

#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Geometry.h"
#include "rt/events/EventDispatcher.h"

namespace rt {

class Container;
class Stage;
class DisplayObject;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

enum class BlendMode { Normal, Layer, Erase, Alpha };

class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Properties written by code. Non-finite values are ignored with a trace.
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const;  // degrees, (-180, 180]
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y) {
        setX(x);
        setY(y);
    }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) {
        setScaleX(v);
        setScaleY(v);
    }
    void setRotation(double degrees);
    void setAlpha(double v);
    void setVisible(bool v);

    // Local to parent transform, and its full affine form.
    Matrix matrix() const;
    void setMatrix(const Matrix& m);

    // Bounds in the parent's space; writing scales the unrotated bounds to the
    // size, keeping the sign. Empty bounds ignore the write.
    double width() const;
    double height() const;
    void setWidth(double v);
    void setHeight(double v);

    Container* parent() const { return parent_; }
    Stage* stage() const;
    // The top of this branch (the stage when connected).
    DisplayObject* root() const;
    bool isOnStage() const { return stage() != nullptr; }

    // Box of this object's drawn content (descendants included) in the space
    // of targetSpace (null means own space); through global coordinates.
    Rect getBounds(const DisplayObject* targetSpace) const;
    // Content box in own units (what the object and its branch draw).
    Rect localBounds() const { return getBounds(this); }
    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;
    // Own content space to global (the top of a detached branch).
    Matrix concatenatedMatrix() const;

    const std::optional<Rect>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rect> r);
    const DisplayObjectPtr& mask() const { return mask_; }
    void setMask(DisplayObjectPtr mask);
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode);
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    // Drawn from a raster of the branch, kept while the branch looks the same
    // and keeps its scale and rotation: moving it then costs one blit. A
    // branch holding text, masks, scroll rectangles or blends is drawn as usual.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool on);

    // Whether pointer events can target this object (containers, clips and
    // text fields); shapes and bitmaps only supply pieces.
    virtual bool isInteractive() const { return false; }
    // The object's own drawn pieces, in its content space.
    virtual Rect ownContentBounds() const { return {}; }
    virtual bool hitOwnContent(const Point&) const { return false; }
    // Lets a class report a fixed box (bounds queries in the parent's space).
    virtual std::optional<Rect> boundsOverride() const { return std::nullopt; }

    EventDispatcher* eventParent() const override;

    // Timeline writes: ignored once code has written the transform or alpha
    // of this instance, so code keeps control.
    void timelineSetMatrix(const Matrix& m);
    void timelineSetAlpha(double a);
    // Separate components, so a mirror stays on the axis the art put it on.
    void timelineSetTransform(double x, double y, double scaleX, double scaleY, double rotation);
    bool codeOwnsTransform() const { return codeTransform_; }

    // Counts added/removed-from-stage transitions; stage walks use it to skip
    // objects that moved meanwhile.
    uint64_t stageEpoch() const { return stageEpoch_; }

    // Bumps on every change that may show on a stage (rt/display/Damage.h
    // collects where); the window draws when it moved.
    static uint64_t changeCount();
    // A change whose place is unknown: the whole screen is drawn again.
    static void markChanged();
    // Bumps whenever a child is added or removed anywhere, an object goes,
    // or a mask or hit area is set: what hit tests look up beside the tree.
    static uint64_t structureCount();
    static void structureChanged();
    // Every live object that holds a mask or a hit area, on a stage or not:
    // hit tests look them up here instead of walking the whole tree.
    static const std::vector<const DisplayObject*>& helperUsers();
    // Called whenever this object's mask or hit area is set.
    void helpersChanged(bool holdsAny);
    // Display classes call this just before writing what the object draws.
    void aboutToChange() const;

protected:
    friend class Container;
    friend struct StageWalk;
    friend struct DamageMark;
    void accumulateBounds(const Matrix& frameToTarget, Rect& out) const;

private:
    bool checkFinite(double v, const char* what) const;
    void setMatrixRaw(const Matrix& m);

    std::string name_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1;
    double skewX_ = 0, skewY_ = 0;  // radians; equal unless a skewed matrix was set
    double alpha_ = 1;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    bool mouseEnabled_ = true;
    bool codeTransform_ = false;
    bool codeAlpha_ = false;
    BlendMode blendMode_ = BlendMode::Normal;
    std::optional<Rect> scrollRect_;
    DisplayObjectPtr mask_;
    Container* parent_ = nullptr;
    uint64_t stageEpoch_ = 0;
    uint64_t damageMark_ = 0;
};

}  // namespace rt

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "rt/anim/Ease.h"
#include "rt/core/Object.h"

namespace rt {

class DisplayObject;

namespace detail {
struct TweenCore;

// Identity of a tween target: objects are keyed by their Object base so every
// pointer type to the same object finds the same tweens.
template <class T>
const void* tweenKey(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>)
        return static_cast<const Object*>(p);
    else
        return static_cast<const void*>(p);
}
}  // namespace detail

// What a tween moves. A display object offers x, y, scaleX, scaleY, rotation,
// alpha, width and height by name; fields() describes anything else through
// named getters and setters. A target is only ever reached while its life
// token (the object itself, or the given owner) lives; a fields() target
// without an owner must outlive its tweens or kill them.
class TweenTarget {
public:
    TweenTarget(DisplayObject* object);
    template <class T, class = std::enable_if_t<std::is_base_of_v<DisplayObject, T>>>
    TweenTarget(const std::shared_ptr<T>& object) : TweenTarget(static_cast<DisplayObject*>(object.get())) {}

    template <class T>
    static TweenTarget fields(const T* key, const Object* owner = nullptr) {
        return TweenTarget(detail::tweenKey(key), owner);
    }

    // Adds (or, on a display object, replaces) a named numeric field.
    TweenTarget& field(std::string name, std::function<double()> get, std::function<void(double)> set);
    TweenTarget& field(std::string name, double* value);

private:
    friend class Tween;
    friend class TweenSequence;
    TweenTarget(const void* key, const Object* owner);

    struct Field {
        std::string name;
        std::function<double()> get;
        std::function<void(double)> set;
    };
    bool resolve(const std::string& name, Field& out) const;
    std::string label() const;  // for traces

    const void* key_ = nullptr;
    std::weak_ptr<void> life_;
    bool hasLife_ = false;
    DisplayObject* display_ = nullptr;
    std::vector<Field> fields_;
};

struct TweenProp {
    std::string name;
    double value;
};

struct TweenOptions {
    double delay = 0;  // seconds before the tween starts and reads its start values
    Easing ease{};     // empty: Ease::standard()
    std::function<void()> onUpdate{};
    std::function<void()> onComplete{};
    // To the end values and back again, for ever: never completes, runs until killed.
    bool yoyo = false;
};

// Handle to a tween (or to every part of a sequence). Copies share the tween;
// dropping the handle does not stop it.
class Tween {
public:
    Tween() = default;

    // Moves the target's properties to the given values over `seconds` on the
    // millisecond clock. When it starts (now, or once its delay has run out) it
    // takes each of its properties over from the target's other running tweens;
    // one left with nothing to drive is dropped without completing.
    static Tween to(TweenTarget target, double seconds, std::vector<TweenProp> props, TweenOptions options = {});

    // Stops every tween of the target, delayed ones included; none calls back.
    template <class T>
    static void killTweensOf(const T* target) {
        killKey(detail::tweenKey(target));
    }
    template <class T>
    static void killTweensOf(const std::shared_ptr<T>& target) {
        killTweensOf(target.get());
    }
    // Stops only the named properties of the target's tweens where they stand.
    template <class T>
    static void killProperties(const T* target, const std::vector<std::string>& names) {
        killKeyProperties(detail::tweenKey(target), names);
    }
    template <class T>
    static void killProperties(const std::shared_ptr<T>& target, const std::vector<std::string>& names) {
        killProperties(target.get(), names);
    }
    template <class T>
    static bool isTweening(const T* target) {
        return keyTweening(detail::tweenKey(target));
    }

    void kill();
    // Waiting for its delay or running.
    bool active() const;

private:
    friend class TweenSequence;
    static void killKey(const void* key);
    static void killKeyProperties(const void* key, const std::vector<std::string>& names);
    static bool keyTweening(const void* key);
    // Builds an unregistered tween, or null when it cannot run.
    static std::shared_ptr<detail::TweenCore> make(const TweenTarget& target, double seconds,
                                                   const std::vector<TweenProp>& props, const TweenOptions& options,
                                                   double offsetMs);

    std::vector<std::weak_ptr<detail::TweenCore>> parts_;
};

// Tweens one after another, with waits between them, and a final callback.
// start() creates every step at once, each delayed by the steps and waits
// before it, so the whole runs on the clock without drift. Killing any step
// (or losing its target) cancels the final callback; the other steps run on.
class TweenSequence {
public:
    TweenSequence& to(TweenTarget target, double seconds, std::vector<TweenProp> props, TweenOptions options = {});
    TweenSequence& wait(double seconds);
    Tween start(std::function<void()> onComplete = {});

private:
    struct Step {
        TweenTarget target;
        double seconds;
        std::vector<TweenProp> props;
        TweenOptions options;
        double offset;
    };
    std::vector<Step> steps_;
    double length_ = 0;
};

// A callback after a delay in seconds, run in the tween step; with an owner it
// is never called once the owner is gone.
class DelayedCall {
public:
    DelayedCall() = default;
    static DelayedCall call(double seconds, std::function<void()> fn, const Object* owner = nullptr);
    void cancel();
    bool pending() const;

private:
    std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace rt

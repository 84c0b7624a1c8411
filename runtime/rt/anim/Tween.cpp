/*
 * Turns requests for tweens, sequences and delayed calls into TweenCore objects on one shared
 * list. A TweenTarget resolves property names to getters and setters, Tween::make packs them with
 * times and callbacks into a core, and the public entry points put the core on the list with
 * addTween. The handles given back hold weak references, so they don't keep a core alive and do
 * nothing once it is gone. The kill functions call killTween on their matches first and
 * sweepTweens once at the end.
 */
#include "rt/anim/Tween.h"

#include <cmath>

#include "rt/anim/TweenCore.h"
#include "rt/core/Trace.h"
#include "rt/display/DisplayObject.h"

namespace rt {
namespace {

using detail::TweenCore;

// Seconds to milliseconds, rounded to the microsecond so 0.3 s is exactly
// 300 ms; bad values become 0 with a trace.
double toMs(double seconds, const char* what, const std::string& who) {
    if (!std::isfinite(seconds) || seconds < 0) {
        trace("[Tween] " + who + ": bad " + what + " " + std::to_string(seconds) + ", using 0");
        return 0;
    }
    return std::round(seconds * 1e6) / 1e3;
}

// Built-in properties of a display object.
struct DisplayProp {
    const char* name;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};
constexpr DisplayProp kDisplayProps[] = {
    {"x", &DisplayObject::x, &DisplayObject::setX},
    {"y", &DisplayObject::y, &DisplayObject::setY},
    {"scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {"scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {"rotation", &DisplayObject::rotation, &DisplayObject::setRotation},
    {"alpha", &DisplayObject::alpha, &DisplayObject::setAlpha},
    {"width", &DisplayObject::width, &DisplayObject::setWidth},
    {"height", &DisplayObject::height, &DisplayObject::setHeight},
};

}  // namespace

TweenTarget::TweenTarget(DisplayObject* object) : display_(object) {
    if (!object) return;
    key_ = detail::tweenKey(object);
    life_ = object->lifeToken();
    hasLife_ = true;
}

// Without an owner no life token is taken, so make() can't tell when the data behind the key is
// gone; the caller must then keep that data alive or kill the tween first.
TweenTarget::TweenTarget(const void* key, const Object* owner) : key_(key) {
    if (!owner) return;
    life_ = owner->lifeToken();
    hasLife_ = true;
}

TweenTarget& TweenTarget::field(std::string name, std::function<double()> get, std::function<void(double)> set) {
    if (!get || !set) {
        trace("[Tween] field '" + name + "' needs a getter and a setter");
        return *this;
    }
    // Binding a name again replaces its accessors, so a name has at most one entry.
    for (auto& f : fields_) {
        if (f.name == name) {
            f.get = std::move(get);
            f.set = std::move(set);
            return *this;
        }
    }
    fields_.push_back({std::move(name), std::move(get), std::move(set)});
    return *this;
}

TweenTarget& TweenTarget::field(std::string name, double* value) {
    if (!value) {
        trace("[Tween] field '" + name + "' bound to null");
        return *this;
    }
    // The lambdas hold the bare pointer, so the value must outlive every tween that uses this
    // field.
    return field(
        std::move(name), [value] { return *value; }, [value](double v) { *value = v; });
}

// Bound fields are searched before the built-in properties, so a field named "x" hides the display
// object's own x.
bool TweenTarget::resolve(const std::string& name, Field& out) const {
    for (auto& f : fields_) {
        if (f.name == name) {
            out = f;
            return true;
        }
    }
    if (!display_) return false;
    for (auto& p : kDisplayProps) {
        if (name == p.name) {
            // The accessors capture the bare object pointer, not this TweenTarget, so they outlast
            // the target but are valid only while the object lives. The life token copied into the
            // core is what tells when it has gone.
            DisplayObject* o = display_;
            auto get = p.get;
            auto set = p.set;
            out = {name, [o, get] { return (o->*get)(); }, [o, set](double v) { (o->*set)(v); }};
            return true;
        }
    }
    return false;
}

std::string TweenTarget::label() const {
    return display_ ? display_->className() : "fields";
}

// Builds a core without putting it on the list, so a sequence can prepare all its steps before any
// is added. Returns null if the target has no key or is already gone. offsetMs is added to the
// step's own delay: a 0.5 s delay at offset 1000 gives 1500 ms.
std::shared_ptr<TweenCore> Tween::make(const TweenTarget& target, double seconds, const std::vector<TweenProp>& props,
                                       const TweenOptions& options, double offsetMs) {
    if (!target.key_) {
        trace("[Tween] tween without a target ignored");
        return nullptr;
    }
    // A target already gone is dropped silently, as it would be a step later.
    if (target.hasLife_ && target.life_.expired()) return nullptr;
    std::string who = target.label();
    auto core = std::make_shared<TweenCore>();
    core->key = target.key_;
    core->life = target.life_;
    core->hasLife = target.hasLife_;
    core->durationMs = toMs(seconds, "duration", who);
    core->delayMs = toMs(options.delay, "delay", who) + offsetMs;
    core->ease = options.ease ? options.ease : Ease::standard();
    core->onUpdate = options.onUpdate;
    core->onComplete = options.onComplete;
    core->yoyo = options.yoyo;
    // Bad or unknown properties are skipped one by one. The core is returned even if no channel is
    // left, so its times and callbacks still stand.
    for (auto& p : props) {
        if (!std::isfinite(p.value)) {
            trace("[Tween] " + who + ": non-finite end value for '" + p.name + "' ignored");
            continue;
        }
        TweenTarget::Field f;
        if (!target.resolve(p.name, f)) {
            trace("[Tween] " + who + " has no property '" + p.name + "'");
            continue;
        }
        // The same name twice: the later value wins.
        std::erase_if(core->channels, [&](const detail::TweenChannel& c) { return c.name == p.name; });
        core->channels.push_back({p.name, std::move(f.get), std::move(f.set), 0, p.value, true});
    }
    return core;
}

Tween Tween::to(TweenTarget target, double seconds, std::vector<TweenProp> props, TweenOptions options) {
    Tween t;
    auto core = make(target, seconds, props, options, 0);
    if (!core) return t;
    detail::addTween(core);
    t.parts_.push_back(core);
    return t;
}

void Tween::killKey(const void* key) {
    if (!key) return;
    for (auto& c : detail::allTweens())
        if (c->key == key && c->killable()) detail::killTween(*c);
    detail::sweepTweens();
}

// Stops only the named channels. A tween of x and y killed for "x" goes on moving y; it is killed
// as a whole once its last live channel is taken.
void Tween::killKeyProperties(const void* key, const std::vector<std::string>& names) {
    if (!key) return;
    for (auto& c : detail::allTweens()) {
        if (c->key != key || !c->killable()) continue;
        bool took = false;
        for (auto& ch : c->channels) {
            if (!ch.live) continue;
            for (auto& n : names) {
                if (ch.name == n) {
                    ch.live = false;
                    took = true;
                    break;
                }
            }
        }
        // Without the took test, a tween that has no live channels would be killed even though
        // none of the names matched it.
        if (took && c->liveChannels() == 0) detail::killTween(*c);
    }
    detail::sweepTweens();
}

// A tween whose target has gone doesn't count, even if it is still on the list.
bool Tween::keyTweening(const void* key) {
    if (!key) return false;
    for (auto& c : detail::allTweens())
        if (c->key == key && c->alive() && !c->targetGone()) return true;
    return false;
}

// For a sequence the parts include the finale, so its completion callback is killed along with the
// steps.
void Tween::kill() {
    for (auto& w : parts_)
        if (auto c = w.lock()) detail::killTween(*c);
    detail::sweepTweens();
}

bool Tween::active() const {
    for (auto& w : parts_) {
        auto c = w.lock();
        if (c && c->alive() && !c->targetGone()) return true;
    }
    return false;
}

// Appends a step that starts where the sequence now ends. A 0.5 s step with a 0.2 s delay gets
// offset 0 and brings the length to 700 ms; a 0.3 s step after it gets offset 700 and brings it to
// 1000 ms.
TweenSequence& TweenSequence::to(TweenTarget target, double seconds, std::vector<TweenProp> props,
                                 TweenOptions options) {
    // Bad times are traced and zeroed here, once.
    std::string who = target.label();
    double durationMs = toMs(seconds, "duration", who);
    double delayMs = toMs(options.delay, "delay", who);
    options.delay = delayMs / 1e3;
    // The offset is the length before this step and leaves out the step's own delay, because
    // make() adds that; including it here would count it twice.
    steps_.push_back({std::move(target), durationMs / 1e3, std::move(props), std::move(options), length_});
    length_ += delayMs + durationMs;
    return *this;
}

// Moves only the steps added later, and the finale, since earlier steps have their offsets
// already.
TweenSequence& TweenSequence::wait(double seconds) {
    length_ += toMs(seconds, "wait", "sequence");
    return *this;
}

Tween TweenSequence::start(std::function<void()> onComplete) {
    Tween handle;
    std::shared_ptr<TweenCore> finale;
    if (onComplete) {
        // The finale is a core without channels whose delay is the whole sequence length, so it
        // comes due when the last step ends.
        finale = std::make_shared<TweenCore>();
        finale->delayMs = length_;
        finale->onComplete = std::move(onComplete);
    }
    std::vector<std::shared_ptr<TweenCore>> cores;
    bool broken = false;
    for (auto& s : steps_) {
        auto core = Tween::make(s.target, s.seconds, s.props, s.options, s.offset);
        if (!core) {
            // A step that can't be made doesn't stop the others, but the finale is then not added
            // to the list below.
            broken = true;
            continue;
        }
        core->finale = finale;
        cores.push_back(core);
    }
    for (auto& c : cores) {
        detail::addTween(c);
        handle.parts_.push_back(c);
    }
    if (finale && !broken) {
        detail::addTween(finale);
        handle.parts_.push_back(finale);
    }
    // Leaves the builder empty for reuse; calling start() again does not replay the old steps.
    steps_.clear();
    length_ = 0;
    return handle;
}

DelayedCall DelayedCall::call(double seconds, std::function<void()> fn, const Object* owner) {
    DelayedCall d;
    if (!fn) {
        trace("[Tween] delayed call without a function ignored");
        return d;
    }
    // A delayed call is a core with no channels: the delay does the waiting and onComplete carries
    // the function.
    auto core = std::make_shared<TweenCore>();
    core->delayMs = toMs(seconds, "delay", "delayed call");
    core->onComplete = std::move(fn);
    // With an owner, the call is tied to the owner's life token. Without one, whatever fn captures
    // must stay valid until it runs or is cancelled.
    if (owner) {
        core->life = owner->lifeToken();
        core->hasLife = true;
    }
    detail::addTween(core);
    d.core_ = core;
    return d;
}

// Does nothing to a call whose core has already been released, so cancelling late or twice is
// harmless.
void DelayedCall::cancel() {
    if (auto c = core_.lock()) detail::killTween(*c);
    detail::sweepTweens();
}

// Turns false as soon as the owner is gone, without waiting for a sweep.
bool DelayedCall::pending() const {
    auto c = core_.lock();
    return c && c->alive() && !c->targetGone();
}

}  // namespace rt

#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "rt/core/Object.h"

namespace controller::sound {

// A no-argument callback, optionally bound to a this-object: once that object
// is gone the callback is skipped. A plain lambda converts implicitly.
class SoundCallback {
public:
    SoundCallback() = default;
    SoundCallback(std::nullptr_t) {}
    template <class F,
              class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, SoundCallback> && std::is_invocable_v<F&>>>
    SoundCallback(F fn) : fn_(std::move(fn)) {}
    SoundCallback(std::function<void()> fn, const rt::Object* thisObj) : fn_(std::move(fn)) {
        if (thisObj) {
            life_ = thisObj->lifeToken();
            hasOwner_ = true;
        }
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }

    void operator()() const {
        if (!fn_ || (hasOwner_ && life_.expired())) return;
        // A copy: the call may drop the object that holds this callback.
        auto fn = fn_;
        fn();
    }

private:
    std::function<void()> fn_;
    std::weak_ptr<void> life_;
    bool hasOwner_ = false;
};

}  // namespace controller::sound

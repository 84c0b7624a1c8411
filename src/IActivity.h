#pragma once
#include <any>

#include "core/TickInfo.h"

// The protocol of a full-screen activity (the start screen, the game).
class IActivity {
public:
    virtual ~IActivity() = default;

    virtual void onPause() = 0;
    virtual void onResume() = 0;
    virtual void onStop() = 0;
    // data: optional start data; empty when none.
    virtual void onStart(const std::any& data = {}) = 0;
    virtual void onCreated() = 0;
    virtual void onTick(core::TickInfo& info) = 0;
    virtual int getState() const = 0;
    virtual void onRestart(const std::any& data = {}) = 0;
};

#pragma once
#include <string>

#include "ui/base/BaseFloor.h"

namespace ui {

// The base of the world floors: a floor whose width comes from its world.
class Store : public ui::base::BaseFloor {
public:
    static constexpr double VIEW_HEIGHT = 1090;

    Store();

    // Runs the base's, then sizes the scroll rectangle to viewWidth.
    void onConstructed() override;
    // Called after every boat arrival; nothing to do by default.
    virtual void doSail() {}

    double viewWidth = 0;  // the world's art width, set by the world's initData

protected:
    explicit Store(const std::string& symbolName);

private:
    bool sized_ = false;
};

}  // namespace ui

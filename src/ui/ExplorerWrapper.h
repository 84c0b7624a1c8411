#pragma once
#include <memory>

#include "rt/assets/Packages.h"
#include "rt/display/Container.h"

namespace ui {

// The explorer view. Until it is built it is an empty, hidden full-screen
// layer that lets every press through; it starts loading its package when
// made, as the real view does.
class ExplorerWrapper : public rt::Sprite {
public:
    static std::shared_ptr<ExplorerWrapper> getInstance();

private:
    ExplorerWrapper();

    rt::PackageLoadPtr load_;  // a failed load is ignored
};

}  // namespace ui

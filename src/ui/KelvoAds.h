#pragma once
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "rt/display/Container.h"

namespace ui {

// The in-house sibling-app ad view. Until its pages are built it has nothing
// to show: an empty, hidden layer that lets every press through.
class KelvoAds : public rt::Sprite {
public:
    using Callback = std::function<void(const std::vector<std::any>& args)>;

    static std::shared_ptr<KelvoAds> getInstance();

    // Would show the current page and call back when it closes. With no
    // pages it stays hidden and keeps no callback.
    void show(Callback callback = {}, rt::Object* thisObj = nullptr, std::vector<std::any> args = {});

private:
    KelvoAds();
};

}  // namespace ui

#pragma once
#include <memory>
#include <string>

#include "rt/assets/Packages.h"
#include "rt/display/Container.h"

namespace ui {

// The sibling-app map. Until its art is built it is an empty, hidden layer
// that lets every press through; init still starts loading its package.
class Lumbrel : public rt::Sprite {
public:
    static constexpr int ID_JORVEL = 7;  // this app's own edition

    static std::shared_ptr<Lumbrel> getInstance();

    // Keeps the channel word; the first call starts loading the "map" package.
    void init(int editionId, const std::string& channel = "");

    int editionId() const { return editionId_; }
    const std::string& channel() const { return channel_; }

private:
    Lumbrel();

    int editionId_ = 0;
    std::string channel_;
    rt::PackageLoadPtr load_;  // a failed load is ignored
};

}  // namespace ui

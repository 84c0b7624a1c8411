#pragma once
#include <memory>
#include <string>

#include "ui/base/DropContainer.h"

namespace ui::aiqinhai {

// A picnic plate: what is dropped on it stays exactly where the finger left
// it. "ui.aiqinhai.Disk1" and "Disk2".
class Disk : public ui::base::DropContainer {
public:
    explicit Disk(const std::string& dottedName);
    std::shared_ptr<rt::Sprite> container;

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::aiqinhai

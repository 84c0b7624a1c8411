#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::aiqinhai {

// The long picnic table, with meat and bread on its two plates. What is put
// on its top stays where it is dropped; the plates are asked first.
class BoatDesk : public ui::base::DropContainer {
public:
    BoatDesk();
    std::shared_ptr<rt::Container> container;

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::aiqinhai

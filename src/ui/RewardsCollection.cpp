#include "ui/RewardsCollection.h"

namespace ui {

std::shared_ptr<RewardsCollection> RewardsCollection::getInstance() {
    // Lives for the run; never destroyed, so exit order cannot matter.
    static auto* instance = new std::shared_ptr<RewardsCollection>(new RewardsCollection());
    return *instance;
}

RewardsCollection::RewardsCollection() {
    setClassName("ui.RewardsCollection");
    setName("rewardsCollection");
    setMouseEnabled(false);
    setMouseChildren(false);
}

}  // namespace ui

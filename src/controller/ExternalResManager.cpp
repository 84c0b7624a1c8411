#include "controller/ExternalResManager.h"

namespace controller {

ExternalResManager& ExternalResManager::getInstance() {
    static ExternalResManager* instance = new ExternalResManager();  // lives for the run
    return *instance;
}

ExternalResManager::ExternalResManager() {
    setClassName("controller.ExternalResManager");
}

void ExternalResManager::init(rt::Container& container) {
    if (!layer_) {
        layer_ = std::make_shared<rt::Sprite>();
        layer_->setClassName("controller.ExternalResManager.Layer");
        layer_->setName("externalResLayer");
        layer_->setVisible(false);
        layer_->setMouseEnabled(false);
        layer_->setMouseChildren(false);
    }
    container.addChild(layer_);
}

}  // namespace controller

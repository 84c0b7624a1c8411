#pragma once
#include <memory>

#include "rt/core/Object.h"
#include "rt/display/Container.h"

namespace controller {

// The remote app information. Until its service is built it only puts its
// layer (where the reachability view will stand) into the container: empty,
// hidden and letting presses through. It makes no request.
class ExternalResManager : public rt::Object {
public:
    static ExternalResManager& getInstance();

    // Adds the layer to the container, once.
    void init(rt::Container& container);

    const std::shared_ptr<rt::Sprite>& layer() const { return layer_; }

private:
    ExternalResManager();

    std::shared_ptr<rt::Sprite> layer_;
};

}  // namespace controller

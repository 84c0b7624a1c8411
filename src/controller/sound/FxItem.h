#pragma once
#include <memory>
#include <string>

namespace controller::sound {

class FxSound;

// An effect registered under its key in the sound service.
struct FxItem {
    std::string id;  // the key
    std::shared_ptr<FxSound> fx;
};

}  // namespace controller::sound

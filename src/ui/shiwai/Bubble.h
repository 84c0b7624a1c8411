#pragma once
#include <string>

#include "ui/base/InteractiveObj.h"

namespace ui::shiwai {

// A clown's balloon. It rises instead of falling; its child "holder" is
// the end of the string a hand holds.
class Bubble : public ui::base::InteractiveObj {
public:
    Bubble();

    // The holder slot this balloon was taken from.
    std::string targetName;

    void doAction(const vo::ItemAction& action) override;

protected:
    explicit Bubble(const std::string& symbolName);

private:
    void init();
};

}  // namespace ui::shiwai

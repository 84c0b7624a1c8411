#pragma once
#include <string>

#include "ui/base/InteractiveObj.h"

namespace ui::bingfang {

// A balloon of the balloon stand. It rises instead of falling; its child "holder" is
// the end of the string a hand holds.
class BingFangBalloon : public ui::base::InteractiveObj {
public:
    BingFangBalloon();

    // The holder slot this balloon was taken from.
    std::string targetName;

    void doAction(const vo::ItemAction& action) override;

protected:
    explicit BingFangBalloon(const std::string& symbolName);

private:
    void init();
};

}  // namespace ui::bingfang

#pragma once
#include <string>

#include "core/Listener.h"
#include "ui/base/InteractiveObj.h"

namespace ui::aiqinhai {

// A shell half buried in sand (sand covers "sa1", "sa2" ...). The first press
// brushes the sand off for good. The key shells 2 and 8 send every move of
// their drag as "MOVE" on their own channel, where the shrine listens.
// "ui.aiqinhai.BeiKe1", "2", "4" to "8".
class BeiKe : public ui::base::InteractiveObj {
public:
    BeiKe(const std::string& dottedName, int number);

    int number() const { return number_; }
    bool isKey() const { return number_ == 2 || number_ == 8; }
    // The channel of key shell 2 or 8; other numbers have none.
    static core::Listener* moveListener(int number);
    static rt::Rect areaOf(int number);

    void doAction(const vo::ItemAction& action) override;
    void hideSa();

private:
    int number_;
};

}  // namespace ui::aiqinhai

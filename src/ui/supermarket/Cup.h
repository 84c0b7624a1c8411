#pragma once
#include <memory>

#include "rt/timeline/MovieClip.h"
#include "ui/base/IDrinkable.h"
#include "ui/base/InteractiveObj.h"

namespace ui::supermarket {

// A cup of juice: its `juice` clip shows the kind, frames 1 to 6, and the
// last frame is the empty cup. Never comes back once used.
class Cup : public ui::base::InteractiveObj, public ui::base::IDrinkable {
public:
    Cup();

    std::shared_ptr<rt::MovieClip> juice;

    void doDrink() override;
    bool isEmpty() const;
    void setContent(int n);
    // The fruit stall fills its new cups through this.
    void setJuice(int n) { setContent(n); }
    void doAction(const vo::ItemAction& action) override;
};

}  // namespace ui::supermarket

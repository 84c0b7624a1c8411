#pragma once
#include <memory>

#include "rt/timeline/MovieClip.h"
#include "ui/base/IDrinkable.h"
#include "ui/base/InteractiveObj.h"

namespace ui::f1 {

// The water machine's cup: its `water` clip shows the content, frame 1 water
// and the last frame empty. Handed out empty; never comes back once used.
class Cup : public ui::base::InteractiveObj, public ui::base::IDrinkable {
public:
    static constexpr int WATER = 1;

    Cup();

    std::shared_ptr<rt::MovieClip> water;

    void doDrink() override;
    bool isEmpty() const;
    void setContent(int n);
    void doAction(const vo::ItemAction& action) override;
};

}  // namespace ui::f1

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/base/NormalSceneItem.h"

namespace ui::base {
class InteractiveObj;
}

namespace ui::nanji {

// A gift box of Antarctica: a press unwraps it (frames 2 to 10) and it hands
// its last surprise to the world through "NanJiGift", hiding itself until it
// is next put on screen. "ui.nanji.GBox1" to "GBox6" are this class made with
// their names and surprise classes; GBox7 stands in the cabin.
class GBox : public ui::base::NormalSceneItem {
public:
    static constexpr int REST = 1;
    static constexpr int RELEASE_FRAME = 10;

    GBox(const std::string& dottedName, const std::vector<std::string>& surpriseClasses);

    // Made with the box; the last one comes out first.
    std::vector<std::shared_ptr<ui::base::InteractiveObj>> surprises;

    // Shows a hidden box again while it still holds a surprise.
    void reInit();
    bool isUnwrapping() const { return unwrapping_; }

protected:
    // The box is on screen again after an opening.
    virtual void onAdded();

private:
    void onDown(rt::Event& e);
    void onRelease();

    bool unwrapping_ = false;
    bool waitAdded_ = false;
};

}  // namespace ui::nanji

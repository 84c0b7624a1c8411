#pragma once
#include "ui/base/InteractiveObj.h"
#include "ui/shiwai/ITeaPot.h"

namespace ui::nanji {

// The cabin's teapot. Dragged, it tells every tea cup where it is; an empty
// cup close by calls it over ("Pure"), and it flies there, pours once and
// drops where it hangs. One cup at a time: it is frozen while it pours.
class ChaHu : public ui::base::InteractiveObj, public ui::shiwai::ITeaPot {
public:
    ChaHu();

    bool isDropping() const override { return isFrozed(); }
    void doAction(const vo::ItemAction& action) override;
    void onDown(rt::Event& e) override;

private:
    void pour();
    void endPour();
};

}  // namespace ui::nanji

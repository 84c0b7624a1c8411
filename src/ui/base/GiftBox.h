#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Geometry.h"
#include "ui/base/InteractiveObj.h"

namespace ui::base {

// A wrapped present. A quick drag and drop (under 200 ms, ending within 30
// stage pixels of the press) unwraps it: its gift, or a surprise, is dropped
// where the box was.
class GiftBox : public InteractiveObj {
public:
    static constexpr uint32_t UNPACK_MS = 200;
    static constexpr double UNPACK_DISTANCE = 30;  // unscaled stage pixels
    // The surprises of a box that holds nothing, equally likely.
    static const std::vector<std::string>& surprises();

    GiftBox();

    std::shared_ptr<InteractiveObj> gift;
    uint32_t pressStamp = 0;
    rt::Point pressPt;

    // The wrapping's frame; the box stays on it.
    void skin(int frame);
    void doAction(const vo::ItemAction& action) override;
    void showTransformAni();
    void destroy() override;

private:
    rt::Point stagePosition() const;
    void unwrap();

    int _skin = 1;
    rt::Weak<rt::MovieClip> curAni;
};

}  // namespace ui::base

#pragma once
#include <memory>

#include "ui/base/Click2Play.h"

namespace ui::aiqinhai {

// A street lamp of the island. Its clip `ani` rests unlit at frame 1 and lit
// at FRAME_LIT; a tap at either rest switches it and sends "Lamp" with the
// lamp's name, so the night layer's hole of that name opens or closes.
class LuDeng : public ui::base::Click2Play {
public:
    static constexpr int FRAME_UNLIT = 1;
    static constexpr int FRAME_LIT = 31;

    LuDeng();
    rt::Rect getPlaceArea() override { return {-64, -325, 117, 656}; }
    bool isLit() const;

protected:
    void handleClick() override;

private:
    std::shared_ptr<rt::MovieClip> ani_;
};

}  // namespace ui::aiqinhai

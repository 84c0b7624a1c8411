#pragma once
#include <cstdint>
#include <string>

#include "ui/base/InteractiveObj.h"

namespace testbed {

// A draggable toy drawn in code: its origin is its foot point (bottom centre).
class TestItem : public ui::base::InteractiveObj {
public:
    enum class Look { Ball, Block, Cake };

    TestItem(Look look, uint32_t colour, int32_t itemType, double size = 100);

    // The actions received, in order (tests read them).
    std::vector<std::string> actions;

    void doAction(const vo::ItemAction& action) override;
};

}  // namespace testbed

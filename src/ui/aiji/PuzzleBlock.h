#pragma once
#include <string>

#include "core/Listener.h"
#include "ui/base/InteractiveObj.h"

namespace ui::aiji {

// A loose piece of a temple puzzle. Every move of its drag goes out as
// "MOVE" on its family's channel, where its puzzle listens; let go without
// fitting it sounds wrong. blockId is the slot it fills.
class PuzzleBlock : public ui::base::InteractiveObj {
public:
    static constexpr double PICKED_SCALE = 238.0 / 147.0;  // the slot's size over the piece's

    int blockId() const { return blockId_; }
    virtual core::Listener& channel() const = 0;
    void doAction(const vo::ItemAction& action) override;

protected:
    PuzzleBlock(const std::string& dottedName, int blockId, int32_t itemType);

private:
    int blockId_;
};

// The rabbit puzzle's pieces, "ui.aiji.PuzzleBlock11" to "13".
class PuzzleBlock1 : public PuzzleBlock {
public:
    PuzzleBlock1(const std::string& dottedName, int blockId);
    static core::Listener& listener();
    core::Listener& channel() const override { return listener(); }
};

// The dog puzzle's pieces, "ui.aiji.PuzzleBlock21" to "23".
class PuzzleBlock2 : public PuzzleBlock {
public:
    PuzzleBlock2(const std::string& dottedName, int blockId);
    static core::Listener& listener();
    core::Listener& channel() const override { return listener(); }
};

}  // namespace ui::aiji

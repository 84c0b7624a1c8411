#pragma once
#include "core/Listener.h"
#include "ui/base/InteractiveObj.h"

namespace ui::yamaxun {

// A coin for the carved pillars. Every drag move is announced with "MOVE" on
// the channel all coins share, so an empty pillar near it can take it.
class CoinView : public ui::base::InteractiveObj {
public:
    static constexpr const char* MOVE = "MOVE";

    CoinView();

    static core::Listener& moveListener();

    void doAction(const vo::ItemAction& action) override;
};

}  // namespace ui::yamaxun

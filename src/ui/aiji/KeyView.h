#pragma once
#include "core/Listener.h"
#include "ui/base/InteractiveObj.h"

namespace ui::aiji {

// The key to Egypt's treasure chest, found in a jar. Every move of its drag
// goes out as "MOVE" on the class's channel; the chest listens there. Its
// first press in the run is logged as the find.
class KeyView : public ui::base::InteractiveObj {
public:
    KeyView();

    static core::Listener& moveListener();
    // Whether the find was logged in this run.
    static bool& findLogged();

    void onDown(rt::Event& e) override;
    void doAction(const vo::ItemAction& action) override;
};

}  // namespace ui::aiji

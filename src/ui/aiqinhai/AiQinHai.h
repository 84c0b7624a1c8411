#pragma once
#include "ui/Store.h"
#include "vo/WorldTable.h"

namespace events {
class ExEvent;
}

namespace ui::aiqinhai {

// The Aegean island: a world floor (its width is in the world table) whose right end holds
// no ground for dropped items. A shaken palm drops a coconut here.
class AiQinHai : public ui::Store {
public:
    static constexpr double VIEW_WIDTH = vo::WorldTable::width("AiQinHai");
    static constexpr double MAX_X = 8513;  // dropped items stay left of this
    static constexpr const char* YEZI_DROP = "YeZiDrop";
    static constexpr const char* YEZI_CLASS = "ui.shiwai.YeZi";

    AiQinHai();

    // "YeZiDrop" {pt: a stage point}: a new coconut there, sent through the
    // drop search at once.
    void onYeZiDropped(events::ExEvent& e);

protected:
    void initData() override;
};

}  // namespace ui::aiqinhai

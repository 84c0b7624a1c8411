#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/timeline/MovieClip.h"
#include "ui/base/InteractiveContainer.h"

namespace ui::shiwai {

class DiaoPai;

// A suitcase: a tap opens or closes it, items go into its opened interior by
// compartments, and its tag slot holds one luggage tag. The hall's four are
// this class made with a number ("ui.shiwai.Package3" is
// Package("ui.shiwai.Package3", 3)); the number picks its place area and
// compartments.
class Package : public ui::base::InteractiveContainer {
public:
    static constexpr int NO_TAG_FRAME = 4;

    Package(const std::string& dottedName, int number);

    std::shared_ptr<rt::MovieClip> diaoPaiView;  // the tag slot: frames 1-3 a tag, 4 none
    std::shared_ptr<rt::DisplayObject> openedView;
    std::shared_ptr<rt::Container> container;  // inside openedView: what was put in
    std::shared_ptr<rt::DisplayObject> closedView;
    std::shared_ptr<DiaoPai> lastDiaoPai;  // off the display while the slot shows it
    std::vector<rt::Rect> dropRects;
    // Its bottom limits where an item's centre comes to rest in the second compartment.
    std::optional<rt::Rect> leftDropRect;

    rt::Rect getPlaceArea() override { return placeArea_; }
    bool isOpen() const { return openedView && openedView->visible(); }
    // The danger index of each item lying directly inside, bottom first.
    std::vector<int> getDangeTypes();

    void handleAsClick() override;
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

private:
    void onTagDown(rt::Event& e);
    int slotFrame() const;
    // The slot's tag object, or a new tag of the slot's kind, placed over the slot.
    std::shared_ptr<DiaoPai> takeSlotTag();
    void dropTag(const std::shared_ptr<DiaoPai>& tag);
    void dropInside(const std::shared_ptr<ui::base::InteractiveObj>& obj);

    rt::Rect placeArea_;
};

}  // namespace ui::shiwai

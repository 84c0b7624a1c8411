#pragma once
#include <memory>

#include "ui/base/InteractiveObj.h"

namespace ui::base {

// The open book a person holds in its hand in place of a closed book item.
class BookInHand : public InteractiveObj {
public:
    // The open book for a book item: it takes the book's place (on top of
    // the book's parent) and takes the book off the display list.
    static std::shared_ptr<BookInHand> create(const std::shared_ptr<InteractiveObj>& book);
    explicit BookInHand(const std::shared_ptr<InteractiveObj>& book);
    BookInHand();

    InteractiveObj* srcBook() const { return srcBook_.get(); }

    void onDown(rt::Event& e) override;
    void moveByAndRelease(const rt::Point& offset, IDropHandler* lastHandler = nullptr) override;
    void destroy() override;

private:
    void takePlace();
    // Puts the book back at this place in the same parent.
    std::shared_ptr<InteractiveObj> restoreBook();

    std::shared_ptr<InteractiveObj> srcBook_;
};

}  // namespace ui::base

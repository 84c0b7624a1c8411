/*
 * Swaps a closed book item for its open form and back. srcBook_ keeps the closed book alive while
 * it is off the display list; a press or a forced move puts it back at the open book's place,
 * passes the action on to it and destroys the open one.
 */
#include "ui/base/BookInHand.h"

#include "log.h"
#include "ui/base/IBook.h"

namespace ui::base {

BookInHand::BookInHand() : InteractiveObj("ui.base.BookInHand") {
    setClassName("ui.base.BookInHand");
    stop();
}

BookInHand::BookInHand(const std::shared_ptr<InteractiveObj>& book) : BookInHand() {
    srcBook_ = book;
}

std::shared_ptr<BookInHand> BookInHand::create(const std::shared_ptr<InteractiveObj>& book) {
    auto open = std::make_shared<BookInHand>(book);
    // Not done in the constructor: the parent takes shared ownership of this object, which needs
    // the finished shared_ptr.
    open->takePlace();
    return open;
}

void BookInHand::takePlace() {
    std::shared_ptr<InteractiveObj> book = srcBook_;
    if (!book) return;
    int bookId = 1;
    // A book that is no IBook opens on frame 1.
    if (auto* b = dynamic_cast<IBook*>(book.get())) bookId = b->getBookId();
    gotoAndStop(bookId);
    setPosition(book->x(), book->y());
    if (auto* p = book->parent()) {
        p->addChild(std::static_pointer_cast<rt::DisplayObject>(keepAlive()));
        p->removeChild(book.get());
    }
    log(this, x(), y(), book->className(), bookId, currentFrame());
}

std::shared_ptr<InteractiveObj> BookInHand::restoreBook() {
    std::shared_ptr<InteractiveObj> book = srcBook_;
    if (!book) return nullptr;
    book->setPosition(x(), y());
    if (auto* p = parent()) {
        // Takes this object's index, so the book keeps the depth once the open one is removed.
        p->addChildAt(book, p->getChildIndex(this));
    } else {
        log(this, "book put back without a place");
    }
    return book;
}

void BookInHand::onDown(rt::Event& e) {
    e.stopPropagation();
    // Holds this object until destroy() has run, even if the parent's reference was the last.
    auto keep = keepAlive();
    std::shared_ptr<InteractiveObj> book = restoreBook();
    if (!book) return;
    book->startDragFrom(e);
    if (auto* parentNow = parent()) parentNow->removeChild(this);
    destroy();
}

void BookInHand::moveByAndRelease(const rt::Point& offset, IDropHandler* lastHandler) {
    auto keep = keepAlive();
    std::shared_ptr<InteractiveObj> book = restoreBook();
    if (auto* p = parent()) p->removeChild(this);
    if (book) book->moveByAndRelease(offset, lastHandler);
    destroy();
}

void BookInHand::destroy() {
    InteractiveObj::destroy();
    srcBook_.reset();
}

}  // namespace ui::base

#pragma once

namespace ui::base {

// A book that a person's hand shows opened.
class IBook {
public:
    virtual ~IBook() = default;
    // The page frame of the open book.
    virtual int getBookId() = 0;
};

}  // namespace ui::base

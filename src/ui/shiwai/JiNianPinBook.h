#pragma once
#include <string>

#include "ui/base/IBook.h"
#include "ui/shiwai/JiNianPin.h"

namespace ui::shiwai {

// A souvenir booklet; held in a hand it opens at its page. The two are this
// class made with their page: JiNianPinBook("ui.shiwai.JiNianPin2", 5).
class JiNianPinBook : public JiNianPin, public ui::base::IBook {
public:
    JiNianPinBook(const std::string& dottedName, int page) : JiNianPin(dottedName), page_(page) {}
    int getBookId() override { return page_; }

private:
    int page_;
};

}  // namespace ui::shiwai

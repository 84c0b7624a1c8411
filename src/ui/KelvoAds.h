#pragma once
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "core/MessageData.h"
#include "rt/display/Container.h"

namespace ui {

// The in-house ad for a sibling app: a picture over a dimmed screen, a close
// button and, on Android, a download sign leading to the store (elsewhere the
// picture itself does). Each close moves the rotation on to the next app.
class KelvoAds : public rt::Sprite {
public:
    using Callback = std::function<void(const std::vector<std::any>& args)>;
    static constexpr double SHOW_SECONDS = 0.5;
    static constexpr double DROP = 200;  // screen pixels the content falls in from

    static std::shared_ptr<KelvoAds> getInstance();

    // Shows the ad at the current rotation position; the callback (if its
    // this-object, when given, still lives) is called with args once the
    // overlay closes.
    void show(Callback callback = {}, rt::Object* thisObj = nullptr, std::vector<std::any> args = {});
    void close();
    void openStore();

    rt::DisplayObject* backdrop() const { return backdrop_.get(); }
    rt::Sprite* content() const { return content_.get(); }
    rt::Sprite* picHolder() const { return picHolder_.get(); }
    rt::Sprite* btnClose() const { return btnClose_.get(); }
    rt::Sprite* btnDownload() const { return btnDownload_.get(); }
    // The row of the table on show (or next to show).
    size_t currentRow() const { return order_.empty() ? 0 : order_[position_]; }
    const std::vector<size_t>& order() const { return order_; }

private:
    KelvoAds();
    void onAdded(rt::Event& e);
    void onResize(core::MessageData&) { layout(); }
    void layout();
    double centredY() const;

    bool started_ = false;
    bool android_ = false;
    std::vector<size_t> order_;
    size_t position_ = 0;
    Callback callback_;
    rt::Weak<rt::Object> thisObj_;
    bool hasThisObj_ = false;
    std::vector<std::any> args_;
    std::shared_ptr<rt::Sprite> backdrop_, content_, picHolder_, btnClose_, btnDownload_;
    rt::DisplayObjectPtr picture_;
};

}  // namespace ui

/*
 * Keeps the installed factory in a function-local static, so it exists whenever install or create
 * first needs it.
 */
#include "controller/WebView.h"

namespace controller {

namespace {
WebView::Factory& factory() {
    static WebView::Factory f;
    return f;
}
}  // namespace

std::shared_ptr<WebView> WebView::create() {
    return factory() ? factory()() : nullptr;
}

void WebView::install(Factory f) {
    factory() = std::move(f);
}

}  // namespace controller

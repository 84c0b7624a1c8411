/*
 * Shows two-button alerts through one replaceable backend and sends the chosen button to the
 * alert's listeners. Callers go from instance() to show() and keep the returned alert, because the
 * fake backend holds its alerts only weakly. A press is posted to the main queue, so listeners run
 * later and not inside press().
 */
#include "rt/device/Dialog.h"

#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"

namespace rt {
namespace {
std::shared_ptr<Dialog>& current() {
    static std::shared_ptr<Dialog> d = std::make_shared<DesktopDialog>();
    return d;
}
}  // namespace

void Alert::deliverAnswer(int button) {
    // Several presses can be queued for one alert before the queue runs; the first to arrive wins.
    // The flag is set before dispatch, so a listener calling back in here is ignored too.
    if (answered_) return;
    answered_ = true;
    AlertEvent e(button);
    dispatchEvent(e);
}

Dialog& Dialog::instance() {
    return *current();
}
void Dialog::install(std::shared_ptr<Dialog> dialog) {
    // A reference from instance() does not keep the old backend alive, so do not hold one across
    // this call.
    current() = dialog ? std::move(dialog) : std::make_shared<DesktopDialog>();
}

AlertPtr DesktopDialog::show(const std::string& title, const std::string&, const std::string&, const std::string&) {
    trace("alert not available on this platform: " + title);
    return nullptr;
}

AlertPtr FakeDialog::show(const std::string& title, const std::string& message, const std::string& firstLabel,
                          const std::string& secondLabel) {
    if (!available_) {
        trace("alert not available: " + title);
        return nullptr;
    }
    auto alert = std::make_shared<Alert>();
    alert->title = title;
    alert->message = message;
    alert->firstLabel = firstLabel;
    alert->secondLabel = secondLabel;
    shown_.push_back(alert);
    return alert;
}

std::vector<AlertPtr> FakeDialog::shown() const {
    std::vector<AlertPtr> out;
    for (auto& w : shown_) out.push_back(w.lock());
    return out;
}

bool FakeDialog::press(int button) {
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        auto alert = it->lock();
        if (!alert || alert->answered()) continue;
        std::weak_ptr<Alert> weak = alert;
        MainQueue::post([weak, button] {
            if (auto a = weak.lock()) a->deliverAnswer(button);
        });
        return true;
    }
    return false;
}

}  // namespace rt

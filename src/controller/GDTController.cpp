/*
 * Runs the ad flow around one extension object: a start-up gate, then interstitials and native
 * ads. init settles can_ and waits for the splash, and from then on explicit requests, idle frames
 * and returns from the background all go through showInterstitial. Each kind of ad keeps one
 * pending callback, answered by the extension's completion event or at once where there is nothing
 * to show. The idle and return triggers both consult isAdShowed_, so neither starts an ad over
 * another. can_ starts out false, so interstitial requests before init are answered without an ad.
 */
#include "controller/GDTController.h"

#include <cmath>

#include "controller/ane/AirGDT.h"
#include "controller/ane/InterstitialAdEvent.h"
#include "controller/ane/NativeAdEvent.h"
#include "controller/ane/SplashAdEvent.h"
#include "core/Ticker.h"
#include "log.h"
#include "rt/app/Quit.h"
#include "rt/display/Stage.h"
#include "rt/input/KeyboardEvent.h"
#include "rt/input/PointerEvent.h"
#include "rt/store/Store.h"
#include "rt/time/Clock.h"
#include "vo/AdConfig.h"
#include "vo/GameData.h"

namespace controller {
namespace {

std::shared_ptr<GDTController>& stored() {
    static std::shared_ptr<GDTController> instance;
    return instance;
}

// One list for startTick and the destructor, so the touch listeners added and removed stay the
// same set.
const char* const kTouchTypes[] = {rt::PointerEvent::MOUSE_DOWN,  rt::PointerEvent::MOUSE_MOVE,
                                   rt::PointerEvent::MOUSE_UP,    rt::PointerEvent::TOUCH_BEGIN,
                                   rt::PointerEvent::TOUCH_MOVE,  rt::PointerEvent::TOUCH_END};

}  // namespace

// The function is moved out before it runs, so a callback fires at most once and may store a new
// one in the same slot without losing it. hasObj tells a callback given without an object, which
// runs regardless, from one whose object has died, which is dropped.
void GDTController::Pending::call() {
    auto f = std::move(fn);
    fn = nullptr;
    // Never call back into an object that is gone.
    if (f && (!hasObj || obj.get())) f();
}

GDTController& GDTController::getInstance() {
    if (!stored()) stored() = std::shared_ptr<GDTController>(new GDTController());
    return *stored();
}

void GDTController::resetInstance() {
    stored().reset();
}

// On an unsupported platform this returns before anything is attached: gdt_ stays null, and
// neither the back key nor a return from the background is handled.
GDTController::GDTController() {
    setClassName("controller.GDTController");
    if (!ane::AirGDT::isSupported()) return;
    gdt_ = ane::AirGDT::getInstance();
    gdtListeners_ = {
        gdt_->listen(ane::SplashAdEvent::AD_COMPLETE, [this](rt::Event& e) { onSplashComplete(e); }, this),
        gdt_->listen(ane::InterstitialAdEvent::AD_COMPLETE, [this](rt::Event& e) { onInterstitialComplete(e); }, this),
        gdt_->listen(ane::NativeAdEvent::AD_COMPLETE, [this](rt::Event& e) { onNativeComplete(e); }, this),
    };
    // "banner received" is not listened for: no banner is shown.
    if (rt::Stage* stage = vo::GameData::stage.get()) {
        stage_ = stage;
        stage->addEventListener(rt::Event::ACTIVATE, this, &GDTController::onActivate);
        stage->addEventListener(rt::Event::DEACTIVATE, this, &GDTController::onDeactivate);
        stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &GDTController::onKeyDown);
    }
}

// The listeners capture or point to this controller, so they must go before it does. The touch
// listeners need the same capture flag they were added with.
GDTController::~GDTController() {
    if (gdt_)
        for (auto id : gdtListeners_) gdt_->unlisten(id);
    core::Ticker::getInstance().removeListener(&GDTController::onGuardTick, this);
    if (auto* stage = stage_.get()) {
        stage->removeEventListener(rt::Event::ACTIVATE, this, &GDTController::onActivate);
        stage->removeEventListener(rt::Event::DEACTIVATE, this, &GDTController::onDeactivate);
        stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, &GDTController::onKeyDown);
        stage->removeEventListener(rt::Event::ENTER_FRAME, this, &GDTController::onStageFrame);
        for (auto type : kTouchTypes) stage->removeEventListener(type, this, &GDTController::onTouch, true);
    }
}

// ---- start-up gate

void GDTController::init(const std::optional<nlohmann::json>& config, Callback callback, rt::Object* thisObj) {
    // Stored before the checks, because every early exit below goes through endSplash, which calls
    // it.
    splashCallback_ = {std::move(callback), thisObj, thisObj != nullptr};
    if (!ane::AirGDT::isSupported()) {
        log(this, "no ads: not an Android device");
        endSplash();
        return;
    }
    can_ = true;
    if (!config || !config->is_object()) {
        can_ = false;
        log(this, "no ads: no ad configuration");
        endSplash();
        return;
    }
    std::string why;
    double limits = vo::AdConfig::limits(*config, &why);
    if (!why.empty()) log(this, why + ", counted as 0");
    // A limit of 0 skips the counting, so no record is read or written. The launch is counted
    // before the extension is checked, so it uses up one of the ad-free launches even if the
    // extension turns out to be absent.
    if (limits > 0 && countLaunch(limits)) can_ = false;
    if (can_ && (!gdt_ || !gdt_->hasContext())) {
        // Without the extension no splash can report: run as without ads.
        log(this, "no ads: the ad extension is not there");
        can_ = false;
    }
    if (!can_) {
        endSplash();
        return;
    }
    gdt_->init(*config);
    splashWaited_ = 0;
    // If the splash had already ended during the init call above, the guard tick would see
    // isSplashComplete_ and do nothing.
    core::Ticker::getInstance().addListener(&GDTController::onGuardTick, this);
}

// True while this launch is one of the first `limits` ones.
bool GDTController::countLaunch(double limits) {
    auto& store = rt::Store::instance();
    nlohmann::json record = store.read(LIMITS_RECORD);
    if (!record.is_object()) {
        if (!record.is_null()) log(this, "the limits record is not an object, starting anew");
        record = nlohmann::json::object();
    }
    // Stands for a first launch, and is kept when the stored count is absent or unusable.
    int count = 1;
    if (auto it = record.find("count"); it != record.end()) {
        double c = it->is_number() ? it->get<double>() : -1;
        // Accepts whole numbers from 0 up to 2147483646, so that adding 1 still fits an int. A
        // value that is not a number becomes -1 and fails the test.
        if (c >= 0 && c < 2147483647.0 && std::floor(c) == c) {
            count = static_cast<int>(c) + 1;
        } else {
            log(this, "the limits record's count " + it->dump().substr(0, 40) + " is not a count, starting anew");
        }
    }
    record["count"] = count;
    // A failed write is only logged: this run still decides by the count in memory, but the next
    // launch will read the old record.
    if (!store.write(LIMITS_RECORD, record)) log(this, "the limits record could not be written");
    // With a limit of 3, launches 1, 2 and 3 give true and launch 4 gives false, which leaves can_
    // on.
    bool adFree = count <= limits;
    if (adFree) log(this, "no ads: launch " + std::to_string(count) + " of the first " + vo::AdConfig::limitsText(limits));
    return adFree;
}

// Adds up frame time rather than reading a clock. At 16 ms a frame, 937 frames make 14992 and the
// wait goes on; the 938th makes 15008 and ends it.
void GDTController::onGuardTick(core::TickInfo& info) {
    if (isSplashComplete_) return;
    splashWaited_ += info.dt;
    if (splashWaited_ >= SPLASH_GUARD_MS) {
        log(this, "the splash did not report within " + std::to_string(SPLASH_GUARD_MS) + " ms: going on");
        endSplash();
    }
}

void GDTController::onSplashComplete(rt::Event&) {
    // A report that arrives after the guard has given up is ignored, so start-up is not continued
    // twice.
    if (isSplashComplete_) return;
    endSplash();
}

void GDTController::endSplash() {
    core::Ticker::getInstance().removeListener(&GDTController::onGuardTick, this);
    // Set before the callback, so the code it starts already sees the splash phase as over.
    isSplashComplete_ = true;
    splashCallback_.call();
}

// ---- interstitials

void GDTController::showInterstitial(Callback callback, rt::Object* thisObj) {
    log(this, "这里出插屏广告");
    // Counted before can_ is checked, so requests that show nothing are included.
    ++requestCount_;
    lastShowTime_ = rt::nowMs();
    // The new request takes the slot before the old callback runs. If that callback asks for an ad
    // itself, the nested call finds the newer request there and answers it in turn.
    Pending replaced = std::move(interstitialCallback_);
    interstitialCallback_ = {std::move(callback), thisObj, thisObj != nullptr};
    // A screen waiting on the replaced request must not wait forever.
    replaced.call();
    if (!can_) {
        endInterstitial();
        return;
    }
    // Raised before the extension is called, so a completion reported during that call is not
    // overwritten by a late true.
    isAdShowed_ = true;
    gdt_->showInterstitial(true);
}

void GDTController::onInterstitialComplete(rt::Event&) {
    endInterstitial();
}

// The flag drops before the callback runs: a callback that requests the next ad raises it again,
// and it must stay raised.
void GDTController::endInterstitial() {
    isAdShowed_ = false;
    interstitialCallback_.call();
}

void GDTController::showNative(Callback callback, rt::Object* thisObj) {
    nativeCallback_ = {std::move(callback), thisObj, thisObj != nullptr};
    if (!gdt_) {
        nativeCallback_.call();
        return;
    }
    isAdShowed_ = true;
    gdt_->showNative();
}

void GDTController::onNativeComplete(rt::Event&) {
    isAdShowed_ = false;
    nativeCallback_.call();
}

void GDTController::hideBanner(bool flag) {
    if (gdt_) gdt_->hideBanner(flag);
}

void GDTController::changeBannerPosition(int position) {
    if (gdt_) gdt_->setBannerPosition(position);
}

// ---- idle clock

void GDTController::startTick() {
    if (isTickStarted_) return;
    isTickStarted_ = true;
    rt::Stage* stage = vo::GameData::stage.get();
    if (!stage) {
        log(this, "no stage: the idle clock does not run");
        return;
    }
    stage_ = stage;
    // Capture phase: every touch resets the count before anything handles it.
    for (auto type : kTouchTypes) stage->addEventListener(type, this, &GDTController::onTouch, true);
    stage->addEventListener(rt::Event::ENTER_FRAME, this, &GDTController::onStageFrame);
    // Without this stamp the first frame would count all the clock time before the idle clock
    // started.
    lastActiveStamp_ = rt::nowMs();
    idleTimes_ = 0;
}

void GDTController::holdIdle(bool hold) {
    idleHeld_ = hold;
    idleTimes_ = 0;
}

void GDTController::onTouch(rt::Event&) {
    idleTimes_ = 0;
}

void GDTController::onStageFrame(rt::Event&) {
    uint32_t now = rt::nowMs();
    // Unsigned subtraction stays right when the millisecond clock wraps: from 4294967290 to 5
    // gives 11.
    uint32_t passed = now - lastActiveStamp_;
    // Moved on before the early returns, so frames spent under an ad or on hold do not add their
    // time to the count afterwards.
    lastActiveStamp_ = now;
    if (isAdShowed_) return;
    if (!isActive_ || idleHeld_) return;
    // The cap keeps the cast positive and the sum within an int, since idleTimes_ is at most 8000
    // before the addition.
    idleTimes_ += static_cast<int>(std::min<uint32_t>(passed, 1u << 30));
    // A count of exactly 8000 does not trigger; 8001 does. Clearing it first makes the next idle
    // ad need a full new wait.
    if (idleTimes_ > IDLE_MS) {
        idleTimes_ = 0;
        showInterstitial();
    }
}

// ---- background and the back key (Android)

void GDTController::onDeactivate(rt::Event&) {
    isActive_ = false;
    lastStamp_ = rt::nowMs();
    // An ad's own screen (the splash's included) takes the app away; coming
    // back from it is no return that earns another ad, even when the
    // extension reports the ad's end before the app is active again.
    awayForAd_ = isAdShowed_ || !isSplashComplete_;
}

void GDTController::onActivate(rt::Event&) {
    isActive_ = true;
    // Copied and cleared at once, so the mark excuses one return only. Otherwise an absence of
    // 1001 ms earns an ad and one of 1000 ms does not.
    bool forAd = awayForAd_;
    awayForAd_ = false;
    if (can_ && isSplashComplete_ && rt::nowMs() - lastStamp_ > static_cast<uint32_t>(AWAY_MS) && !isAdShowed_ &&
        !forAd)
        showInterstitial();
}

void GDTController::onKeyDown(rt::Event& event) {
    auto* key = dynamic_cast<rt::KeyboardEvent*>(&event);
    if (!key || (key->keyCode != rt::KeyboardEvent::BACK && key->keyCode != rt::KeyboardEvent::HOME)) return;
    auto alert = rt::Dialog::instance().show("退出?", "你确定要退出游戏吗？", "是的", "不");
    // With no dialog the event is left alone, and the platform's default handling of the key goes
    // ahead.
    if (!alert) return;
    // The dialog answers the key; the platform's own back must not run too.
    event.preventDefault();
    // Holds a reference to the dialog until its answer arrives.
    exitDialogs_.push_back(alert);
    // The listener keeps only a weak reference to the controller and a bare pointer to the dialog.
    // A shared pointer to the dialog inside its own listener would form a cycle; the bare one is
    // merely compared, not followed.
    rt::Weak<GDTController> self(this);
    rt::Alert* raw = alert.get();
    alert->listen(
        rt::AlertEvent::ANSWER,
        [self, raw](rt::Event& e) {
            auto* answer = dynamic_cast<rt::AlertEvent*>(&e);
            auto* me = self.get();
            if (!me) return;
            std::erase_if(me->exitDialogs_, [raw](const rt::AlertPtr& a) { return a.get() == raw; });
            // Button 0 quits; any other answer just closes the matter, with the dialog already
            // taken off the list.
            if (answer && answer->button == 0) rt::requestQuit();
        },
        this);
}

}  // namespace controller

/*
 * Lets components ask for mouse events and receive touch events where touch is in use. init() sets
 * isNative and the name table; eventName() then translates each name on its way to the target.
 * Adding and removing a listener by name must happen in the same mode to match, while unlisten()
 * needs just the id.
 */
#include "MouseTouch.h"

#include "rt/core/Trace.h"
#include "rt/device/Device.h"
#include "rt/input/PointerEvent.h"
#include "rt/input/PointerInput.h"
#include "vo/Constant.h"

bool MouseTouch::isNative = false;
std::map<std::string, std::string> MouseTouch::reflectObj;

void MouseTouch::init() {
    auto& device = rt::Device::instance();
    // Windows keeps mouse events even when the device reports touch support.
    bool windows = device.os().find("Windows") != std::string::npos;
    isNative = !windows && device.touchSupported();
    if (isNative) {
        if (auto* input = rt::PointerInput::current()) input->setMode(rt::PointerInput::Mode::Touch);
        rt::trace("MultiTouch 启用");
    }
    reflectObj = {
        {rt::PointerEvent::MOUSE_DOWN, rt::PointerEvent::TOUCH_BEGIN},
        {rt::PointerEvent::MOUSE_MOVE, rt::PointerEvent::TOUCH_MOVE},
        {rt::PointerEvent::MOUSE_UP, rt::PointerEvent::TOUCH_END},
        {rt::PointerEvent::CLICK, rt::PointerEvent::TOUCH_TAP},
        {rt::PointerEvent::ROLL_OUT, rt::PointerEvent::TOUCH_OUT},
        {rt::PointerEvent::ROLL_OVER, rt::PointerEvent::TOUCH_OVER},
    };
}

std::string MouseTouch::eventName(const std::string& mouseType) {
    if (!isNative) return mouseType;
    auto it = reflectObj.find(mouseType);
    // A name without a touch counterpart passes through unchanged.
    return it == reflectObj.end() ? mouseType : it->second;
}

rt::ListenerId MouseTouch::listen(rt::EventDispatcher* target, const std::string& mouseType,
                                  rt::EventDispatcher::Callback cb, const rt::Object* owner, bool capture) {
    // Id 0 stands for no listener; unlisten() ignores it, so callers can hand it back without a
    // check.
    if (!target) return 0;
    return target->listen(eventName(mouseType), std::move(cb), owner, capture);
}

void MouseTouch::unlisten(rt::EventDispatcher* target, rt::ListenerId id) {
    if (target && id) target->unlisten(id);
}

// Mouse events share one id, so a mouse press and its release match; touch events yield their own
// pointerId, which keeps fingers apart.
int MouseTouch::getTouchID(const rt::Event& event) {
    auto* p = dynamic_cast<const rt::PointerEvent*>(&event);
    if (!p) return vo::Constant::DEFAULT_TOUCHED_ID;
    const std::string& t = p->type();
    bool touch = t == rt::PointerEvent::TOUCH_BEGIN || t == rt::PointerEvent::TOUCH_MOVE ||
                 t == rt::PointerEvent::TOUCH_END || t == rt::PointerEvent::TOUCH_TAP ||
                 t == rt::PointerEvent::TOUCH_OVER || t == rt::PointerEvent::TOUCH_OUT;
    return touch ? p->pointerId : vo::Constant::DEFAULT_TOUCHED_ID;
}

rt::Point MouseTouch::stagePoint(const rt::Event& event) {
    auto* p = dynamic_cast<const rt::PointerEvent*>(&event);
    return p ? rt::Point{p->stageX, p->stageY} : rt::Point{};
}

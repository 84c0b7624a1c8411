/*
 * A notice without data of its own; cloning it through the base class still yields this concrete
 * type.
 */
#pragma once
#include "rt/events/Event.h"

namespace controller::ane {

// A native ad has ended.
class NativeAdEvent : public rt::Event {
public:
    static constexpr const char* AD_COMPLETE = "ad_complete";
    explicit NativeAdEvent(std::string type) : rt::Event(std::move(type)) {}
    std::unique_ptr<rt::Event> clone() const override { return std::make_unique<NativeAdEvent>(*this); }
};

}  // namespace controller::ane

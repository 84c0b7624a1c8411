#pragma once
#include <memory>
#include <string>

#include "core/TickInfo.h"
#include "rt/timeline/MovieClip.h"

namespace ui::base {

class Person;

// The eating face's mouth: frame 1 holds the waiting animation, frame 2 the
// eating animation, each as the frame's first child.
class EatMouth : public rt::MovieClip {
public:
    EatMouth();
    ~EatMouth() override;

    void wait();
    void eat();
    void reset();

    rt::MovieClip* curView() const { return curView_.get(); }
    Person* person() const { return person_.get(); }
    bool isStepping() const { return stepping_; }

protected:
    explicit EatMouth(const std::string& symbolName);

private:
    void init();
    void onMouthAddedToStage(rt::Event& e);
    // Goes to the frame and takes its first child as the animation, stopped.
    void takeFrame(int frame);
    void startStepping();
    void stopStepping();
    void onTick(core::TickInfo& info);

    rt::Weak<rt::MovieClip> curView_;
    rt::Weak<Person> person_;
    bool stepping_ = false;
};

}  // namespace ui::base

#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::yamaxun {

class PuBuC;

// The forest waterfall in front of the secret cave: closed, opening, open,
// closing. Its state is GameData::hasPuBu (true while closed or closing) and
// it chooses the forest's music. It takes no drop itself; the cave inside it
// does.
class PuBu : public ui::base::DropContainer {
public:
    static constexpr int FRAME_CLOSED = 1;
    static constexpr int FRAME_OPENING = 2;
    static constexpr int FRAME_CLOSING = 3;
    static constexpr const char* UP_EVENT = "PuBuUp";
    static constexpr const char* MUSIC_CLOSED = "BG_AMAZON1";
    static constexpr const char* MUSIC_OPEN = "BG_AMAZON2";
    static constexpr const char* MUSIC_OPENING = "BG_AMAZON3";

    PuBu();

    // The waterfall built last.
    static PuBu* getInstance();

    // Opens a closed fall, closes an open one; does nothing while it moves.
    void toggle();

    rt::MovieClip* ani() const { return ani_.get(); }
    rt::MovieClip* curAni() const { return curAni_.get(); }
    PuBuC* cave() const;
    bool isOpen() const;

protected:
    bool canAcceptItem(const vo::TouchedPointItem&) override { return false; }

private:
    void onUp(rt::Event& e);
    void takeCurAni();
    // Only while the forest is the scene on screen.
    void playMusic(const char* id);

    std::shared_ptr<rt::MovieClip> ani_;
    rt::Weak<rt::MovieClip> curAni_;
};

}  // namespace ui::yamaxun

#pragma once
#include <optional>

#include "rt/core/Geometry.h"

namespace vo {

// What sets one of the thirteen dolls apart from the others, besides its art's
// frame: the cloth it starts in, its default hat, where its worn hat, glasses,
// head container and mouth sit, and how its eyeballs move.
struct PersonSkin {
    // Eyeball geometry, in the eye clip's coordinates: where each ball moves
    // around and rests, and how far it may move.
    struct Eyes {
        rt::Point leftCenter, leftRest, rightCenter, rightRest;
        double radius = 0;
    };

    int cloth = 0;
    int defaultHat = 0;  // the hat view's frame; 0: no default hat
    rt::Point hat{};     // the hat view's position
    double hatRotation = 0;
    double hatScale = 1;
    rt::Point glasses{};              // the glasses view's position
    rt::Point top{};                  // the head container's position
    std::optional<double> markerY{};  // the mouth marker's y, where the art's is not used
    rt::Point mouth{1, -98};          // the mouth point of drops
    Eyes eyes{};
};

// The rows of the thirteen skins.
struct PersonSkins {
    static constexpr int COUNT = 13;
    static const PersonSkin ROWS[COUNT];
    // The row of a skin; null outside 1..13.
    static const PersonSkin* of(int skin) { return skin >= 1 && skin <= COUNT ? &ROWS[skin - 1] : nullptr; }
};

}  // namespace vo

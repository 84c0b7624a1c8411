#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageData.h"
#include "core/TickInfo.h"
#include "rt/core/Geometry.h"
#include "ui/base/InteractiveContainer.h"
#include "vo/PersonSkins.h"

namespace rt {
class Event;
}

namespace ui::base {

class Cloth;
class Glass;
class Hat;
class EatMouth;
class RedEye;
struct FoodMoveData;

// One of the thirteen dolls: skin, cloth, face, worn hat and glasses, two hands
// and a head that hold one item each. A draggable item and a drop target.
class Person : public InteractiveContainer {
public:
    // Faces (status).
    static constexpr int NORMAL = 1;
    static constexpr int HAPPY = 2;
    static constexpr int EAT = 3;
    static constexpr int SLEEP = 4;
    static constexpr int TALK = 5;
    static constexpr int SAD = 6;
    static constexpr int WAIT_EAT = 7;
    // HAPPY, TALK and SAD return to NORMAL after this much frame-clock time.
    static constexpr uint32_t FACE_MS = 2000;

    // Distances of the food channel and the drops.
    static constexpr double FOOD_WAIT_DISTANCE = 250;
    static constexpr double FOOD_EAT_DISTANCE = 50;
    static constexpr double FOOD_POINT_BELOW_MARKER = 133;
    static constexpr double DRESS_DISTANCE = 50;
    static constexpr double HOLDER_DISTANCE = 100;
    static constexpr double MOUTH_DISTANCE = 50;
    static constexpr double NULL_FOOD_DELAY_S = 0.5;
    static constexpr double CLOTH_SLIDE = -150;
    static constexpr double REACH_WIDEN = 90;

    // A skin's row of the skin table, and its eyeball geometry.
    using SkinRow = vo::PersonSkin;
    using EyePos = vo::PersonSkin::Eyes;
    static constexpr int SKINS = vo::PersonSkins::COUNT;
    // Null outside 1..13.
    static const SkinRow* skinRow(int skin) { return vo::PersonSkins::of(skin); }
    // The hand points inside the hand containers.
    static rt::Point leftHandPoint() { return {-24, 37}; }
    static rt::Point rightHandPoint() { return {24, 37}; }

    Person();
    ~Person() override;

    // --- skin, cloth, face ---
    int skin() const { return skin_; }
    void setSkin(int skin);
    int cloth() const { return cloth_; }
    void setCloth(int cloth);
    int status() const { return status_; }
    void setStatus(int face);

    bool isOnRope = false;
    bool isSit = false;

    // Worn items: off the display list while worn; null when nothing is worn.
    std::shared_ptr<Cloth> lastCloth;
    std::shared_ptr<Glass> lastGlass;
    std::shared_ptr<Hat> lastHat;

    // What the hands and the head hold (at most one item each); null before
    // initialisation.
    std::shared_ptr<rt::Sprite> leftHandContainer;
    std::shared_ptr<rt::Sprite> rightHandContainer;
    std::shared_ptr<rt::Sprite> topContainer;

    bool isInited() const { return inited_; }
    // The eye geometry of the skin (zeros outside 1..13).
    EyePos defaultEyePos() const;

    // Face TALK and the skin's animal sound.
    void introSelf();
    // Once initialised: upright, limbs 0, face NORMAL, off seat and rope.
    void setToNormal();

    // --- overrides, in the bases' order ---
    void drawShape() override {}
    void doAction(const vo::ItemAction& action) override;
    void releaseSelf(IDropHandler* lastHandler = nullptr) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    void removeSceneInfo() { setSceneInfo(nullptr); }
    void registerMouth(EatMouth* mouth);
    void registerEye(RedEye* eye);
    EatMouth* mouth() const;

    // Limbs, in degrees; the arm setters also turn that hand and re-align
    // what it holds. Nothing before initialisation.
    void setLeftArmRotation(double deg);
    void setRightArmRotation(double deg);
    void setLeftLegRotation(double deg);
    void setRightLegRotation(double deg);

    // Eyes follow a stage point; nullopt looks away (face NORMAL).
    void eyePointTo(const std::optional<rt::Point>& stagePt);

    // The mouth point of drops, in the person's coordinates.
    rt::Point mouthPoint() const;
    // The food point of the food channel (133 below the "eatAni" marker).
    rt::Point foodPoint() const;

    // Handlers of the shared channels (public for the channels' registries).
    void onMoveCheck(core::MessageData& data);
    void onFoodMove(core::MessageData& data);

protected:
    explicit Person(const std::string& symbolName);

    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void construct();
    void onPersonAddedToStage(rt::Event& e);
    // Once, on the first arrival at the stage, in this order.
    void initialise();
    void findArt();
    void findParts();
    void showNothingWorn();
    void addHoldContainers();
    void refuseCarriers();
    void takeSkinFromName();
    void wearDefaultHat(const SkinRow& row);
    void placeSkinViews(const SkinRow& row);
    void listenToChannelsAndViews();
    rt::MovieClip* artClip(const std::string& name);
    void applySkinFrames();
    void applyClothFrames();
    void onFaceTick(core::TickInfo& info);
    void onSwingTick(core::TickInfo& info);
    void startSwing();
    void stopSwing();
    void limbsToZero();
    // After a drag_start the person sent: the reset it was not told.
    void alignHand(bool left);
    void onHatDown(rt::Event& e);
    void onGlassesDown(rt::Event& e);
    void takeOffWorn(rt::Event& e, bool hat);
    // Worn items leave from their stored position.
    void addWorn(InteractiveObj* item, const std::optional<rt::Point>& at);
    void giveBack(InteractiveObj* item);
    void releaseNow(InteractiveObj* item);
    bool dropCloth(InteractiveObj* item, const rt::Point& centre);
    bool dropGlass(InteractiveObj* item, const rt::Point& centre);
    bool dropHat(InteractiveObj* item, const rt::Point& centre);
    bool dropByHolder(InteractiveObj* item);
    bool dropAtMouth(InteractiveObj* item, const rt::Point& centre);
    void dropInHand(InteractiveObj* item, const rt::Rect& rect, const rt::Point& centre);
    void dropOnHead(InteractiveObj* item);
    InteractiveObj* heldItem(rt::Container* container) const;
    // The worn item's position while worn (none for a default hat never taken off).
    std::optional<rt::Point> hatPos_, glassPos_;

    int skin_ = 0;
    int cloth_ = 0;
    int status_ = NORMAL;
    bool inited_ = false;
    bool redEye_ = false;
    std::vector<rt::Weak<RedEye>> redEyes_;
    rt::Weak<EatMouth> mouth_;

    // Face timer (frame-clock ms since the face was written).
    bool faceTimerOn_ = false;
    uint32_t faceElapsed_ = 0;
    // Swing.
    bool swingOn_ = false;
    rt::Point swingLast_;
    rt::Point swingSpeed_;

    // Art children.
    rt::Weak<rt::MovieClip> body_, clothes_, glassesView_, hatView_, wave_;
    rt::Weak<rt::DisplayObject> eatAni_;  // a position only
    rt::Weak<rt::MovieClip> happy_, normal_, sleep_, talk_, sad_, eat_;
    rt::Weak<rt::MovieClip> bodyParts_[6];     // body, leftArm, rightArm, leftLeg, rightLeg, tail
    rt::Weak<rt::MovieClip> clothesParts_[5];  // clothes, leftArm, rightArm, leftLeg, rightLeg
};

}  // namespace ui::base

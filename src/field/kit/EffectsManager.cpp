/*
 * Plays out the effect of a won coin. runEffect picks it by kind and hands the work to partners
 * found by tag, to a routine that undoes its change after a wait, or to the quake, which only
 * raises a flag that OnUpdate acts on. Each partner may be absent, and then its share of the
 * effect is skipped. Known kinds other than collectables end with the reward sound.
 */
#include "field/kit/EffectsManager.h"

#include "field/FieldTags.h"
#include "field/building/Pusher.h"
#include "field/kit/CoinSpawner.h"
#include "field/kit/Collectables.h"
#include "field/kit/KitEffect.h"
#include "field/objects/CoinManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"

namespace {

constexpr float kRewardVolume = 1;
constexpr char kBumpersFlag[] = "isActive";
// A quake hops every coin by a random push and turns it a little.
constexpr float kQuakeLeastPush = 6, kQuakeMostPush = 12;
constexpr float kQuakeMostTurn = 10;
// Pop-ups stand at a random height within this of the middle.
constexpr int kPopupSpread = 300;

// Draws points in a cube until one lies inside the unit sphere, which spreads them evenly through
// it. (0.9, 0.9, 0) has a squared length of 1.62 and is drawn again; about half of all draws pass.
Vec3 InUnitSphere() {
    while (true) {
        const Vec3 point{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace

// The tagged objects must already be in the scene, since these searches are made once; only the
// bar is looked up again later.
void EffectsManager::OnCreate() {
    coinManager = FindPartner<CoinManager>(KitTag::kCoinManager, "the effects");
    playFieldArea = FindPartnerObject(KitTag::kPlayField, "the effects");
    coinSpawner = FindPartner<CoinSpawner>(KitTag::kSpawnerArea, "the effects");
    collectableManager = FindPartner<CollectableManager>(KitTag::kCollectableManager, "the effects");
    pushBar = FindPartner<Pusher>(FieldTag::kBar, "the effects");
}

void EffectsManager::runEffect(int typeOfCoin, int coinValue) {
    using namespace KitEffect;
    switch (typeOfCoin) {
        case RegularCoin: break;
        case BumperWallCoin:
            // A second bumper coin during the effect neither restarts nor lengthens it, though its
            // sound still plays.
            if (!isBumpersRunning) StartRoutine("Bumpers", Bumpers());
            break;
        case BullseyeCoin:
            if (coinSpawner) coinSpawner->coinAttackSpawner(coinAttackDropAmount);
            Popup(coinAttackPopup);
            break;
        case CashCoin:
            if (coinManager) coinManager->addCash(coinValue);
            Popup(niceJobPopup);
            break;
        case GiftCoin: triggerGiftCoin(); break;
        case QuakeShakeCoin: triggerEarthShakeEffect(); break;
        case StopCoin:
            // Looked up afresh at each win, so the pause acts on the bar that is in the scene now.
            pushBar = FindPartner<Pusher>(FieldTag::kBar, "the effects");
            if (pushBar) StartRoutine("StopPusher", StopPusher(pushBar));
            break;
        case CollectableDonut:
        case CollectableCocoDonut:
        case CollectableDice:
        case CollectableOrangeDice:
        case CollectableGoldBar:
            // Relies on the order of the enum: the two donuts come first among the collectables
            // and get the sprinkles, while dice and gold bars get the other picture.
            Popup(typeOfCoin <= CollectableCocoDonut ? sprinklesPopup : niceJobPopup);
            if (collectableManager) collectableManager->addItem(typeOfCoin, 1);
            return;  // collectables make no sound
        default: return;
    }
    Sound();
}

void EffectsManager::triggerEarthShakeEffect() {
    // The camera's place follows the window's shape: the shake returns it to where it stands now.
    if (Camera* camera = Camera::Main(); camera && !shakeEverything) cameraOriginalPosition = camera->Object().position;
    // A quake won during another does not extend it, since internalShakeLength is reloaded only
    // when a quake ends.
    shakeEverything = true;
    Device::Vibrate();
}

void EffectsManager::triggerGiftCoin() {
    if (coinSpawner) coinSpawner->giftCoinSpawner();
}

void EffectsManager::OnUpdate() {
    if (shakeEverything) Shake();
}

// Runs one frame of the quake while time is left; the first frame after that puts everything back
// for the next one.
void EffectsManager::Shake() {
    Camera* camera = Camera::Main();
    if (internalShakeLength > 0) {
        // Offsets start from the stored place, not from the last frame's, so the camera cannot
        // wander off during the quake.
        if (camera) camera->Object().position = cameraOriginalPosition + InUnitSphere() * shakeAmount;
        // Counted down before the test for the play field, so the quake ends even when there is no
        // field to shake.
        internalShakeLength -= Time::Delta();
        if (!playFieldArea) return;
        for (GameObject* child : playFieldArea->Children()) {
            auto* body = child->Get<RigidBody>();
            if (!body) continue;
            // A blast at the coin's own centre throws it straight up.
            body->AddForce({0, Random::Range(kQuakeLeastPush, kQuakeMostPush), 0});
            const Vec3 turn{Random::Range(-kQuakeMostTurn, kQuakeMostTurn),
                            Random::Range(-kQuakeMostTurn, kQuakeMostTurn),
                            Random::Range(-kQuakeMostTurn, kQuakeMostTurn)};
            // The turn is drawn in degrees and converted, as the quaternion takes radians.
            // Multiplied on the left, it turns the coin about the world's axes, up to 10 degrees
            // on each in every frame.
            child->SetWorldRotation(Quat(glm::radians(turn)) * body->Rotation());
        }
        return;
    }
    shakeEverything = false;
    if (camera) camera->Object().position = cameraOriginalPosition;
    // Without this the time would stay used up, and the next quake would end on its first update.
    internalShakeLength = shakeLength;
}

// Raises the walls, waits bumpersEffectLength and lowers them again. isBumpersRunning is held for
// the whole wait, so that runEffect starts no second run whose walls the first would lower early.
Routine EffectsManager::Bumpers() {
    isBumpersRunning = true;
    if (bumpersAnimator) bumpersAnimator->SetBool(kBumpersFlag, true);
    for (RigidBody* wall : {leftBumperCollider.Get(), rightBumperCollider.Get()}) {
        if (wall) wall->SetEnabled(true);
    }
    co_await WaitSeconds(bumpersEffectLength);
    if (bumpersAnimator) bumpersAnimator->SetBool(kBumpersFlag, false);
    isBumpersRunning = false;
    // The handles are read again, not kept from before the wait, because a wall may have been
    // destroyed in the meantime.
    for (RigidBody* wall : {leftBumperCollider.Get(), rightBumperCollider.Get()}) {
        if (wall) wall->SetEnabled(false);
    }
}

// Takes the handle by value, so the routine releases the same bar that it stopped even if pushBar
// has been looked up again since.
Routine EffectsManager::StopPusher(Handle<Pusher> pusher) {
    pusher->paused = true;
    co_await WaitSeconds(timeToPausePusher);
    // The bar may have gone during the wait; the first use needs no such test, as runEffect passes
    // only a bar it has found.
    if (pusher) pusher->paused = false;
}

void EffectsManager::Popup(const Sprite& picture) {
    if (!effectPopupImageUIPanel || !popupTextPrefab) return;
    GameObject& popup = popupTextPrefab(*effectPopupImageUIPanel);
    if (auto* image = popup.Get<ui::Image>()) image->sprite = picture;
    // The upper bound of the whole-number range is left out, so heights run from -300 to 299.
    popup.position = {0, static_cast<float>(Random::Range(-kPopupSpread, kPopupSpread)), 0};
}

void EffectsManager::Sound() {
    if (!rewardSound.empty()) Audio::PlayEffect(rewardSound, kRewardVolume);
}

#pragma once

#include "field/kit/KitParts.h"
#include "platform/render/Sprite.h"

class CoinManager;
class CoinSpawner;
class CollectableManager;
class Pusher;
class RigidBody;

// What the machine's coins do when they are won: walls that close the gutters, a quake that throws the coins about,
// a bar that stands still, showers of coins, collectables and the pop-ups that praise them.
class EffectsManager : public Behaviour {
public:
    std::string rewardSound;  // a sound's path; none plays nothing
    float timeToPausePusher = 3;
    int coinAttackDropAmount = 5;
    float bumpersEffectLength = 10;
    Handle<Animator> bumpersAnimator;
    Handle<RigidBody> leftBumperCollider;
    Handle<RigidBody> rightBumperCollider;
    bool isBumpersRunning = false;
    bool shakeEverything = false;
    float shakeLength = 1;
    float internalShakeLength = 1;
    float shakeAmount = 2;
    Vec3 cameraOriginalPosition{0};
    GameObject* effectPopupImageUIPanel = nullptr;
    KitEntry popupTextPrefab;  // an entry with a picture
    Sprite niceJobPopup, coinAttackPopup, sprinklesPopup;

    Handle<CoinManager> coinManager;
    Handle<GameObject> playFieldArea;
    Handle<CoinSpawner> coinSpawner;
    Handle<CollectableManager> collectableManager;
    Handle<Pusher> pushBar;

    void OnCreate() override;
    void OnUpdate() override;

    void runEffect(int typeOfCoin, int coinValue);
    void triggerEarthShakeEffect();
    void triggerGiftCoin();

private:
    Routine Bumpers();
    Routine StopPusher(Handle<Pusher> pusher);
    void Popup(const Sprite& picture);
    void Sound();
    void Shake();
};

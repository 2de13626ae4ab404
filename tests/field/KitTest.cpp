// The machine's kit in a small scene of its own: the pusher field on real bodies, with a shop, power-ups, effects,
// collectables and the small helpers placed in it as a machine would place them.
#include "FieldScene.h"
#include "data/ids/ObjectId.h"
#include "field/FieldTags.h"
#include "field/building/Pusher.h"
#include "field/kit/CoinShop.h"
#include "field/kit/CoinSpawner.h"
#include "field/kit/Collectables.h"
#include "field/kit/EffectsManager.h"
#include "field/kit/KitEffect.h"
#include "field/kit/MachineHud.h"
#include "field/kit/Movers.h"
#include "field/kit/Powerups.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/world/Camera.h"
#include "platform/ui/Ui.h"

namespace {

using namespace KitEffect;

// Each entry of the test shop costs this much, so a purse of 2 is one coin short and a purse of 3
// is just enough.
constexpr int kPrice = 3;

// The scene that the kit's tests share. The pointers only borrow what SetUp() creates in the
// scene, and nothing here deletes them. A test that needs a shop, a power-up panel or bumper walls
// adds them itself.
class Kit : public FieldScene {
protected:
    // The base must run first, because the next lines already use Field(). The tags are how the
    // parts are marked for one another: once the object tagged kSpawnerArea is destroyed, a new
    // EffectsManager ends up without a coinSpawner.
    void SetUp() override {
        FieldScene::SetUp();
        Field().coinManager->Object().tag = KitTag::kCoinManager;
        Field().CoinsPlayField->tag = KitTag::kPlayField;
        canvas_ = &ui::Canvas::Create("Machine");
        popups_ = &canvas_->AddChild(Box::Fill(), "Popups");

        GameObject& area = GameObject::Create("Spawner");
        area.tag = KitTag::kSpawnerArea;
        area.position = {0, 2, 0};
        spawner_ = &area.Add<CoinSpawner>();
        // With a single entry in each list it is known which coin falls, however the spawner
        // picks.
        spawner_->coins = {Coin("Coin", RegularCoin)};
        spawner_->rare = {Coin("Gift", GiftCoin)};

        GameObject& collectables = GameObject::Create("Collectables");
        collectables.tag = KitTag::kCollectableManager;
        collectables_ = &collectables.Add<CollectableManager>();

        effects_ = &GameObject::Create("Effects").Add<EffectsManager>();
        effects_->effectPopupImageUIPanel = popups_;
        // A prefab is a function that builds its object under the parent it is given. Each popup
        // therefore becomes a child of popups_, and the tests count popups by counting its
        // children.
        effects_->popupTextPrefab = [](GameObject& parent) -> GameObject& {
            return ui::AddImage(parent, Box::Center(0, 0, 200, 100)).Object();
        };
    }

    // A coin of the field that does what `effect` says.
    static KitObject Coin(std::string name, int effect) {
        // The lambda takes effect by value, because the returned KitObject lives on after this
        // call. The body is an ordinary NormalCoin placed by the field's coin manager, so
        // OnField() counts it; only its type is overwritten, once it has been placed.
        return {std::move(name), effect, kNoRotation, [effect](Vec3 at, Quat rotation) -> GameObject& {
                    GameObject& coin = Field().coinManager->Place(ObjectId::NormalCoin, at, rotation);
                    coin.Get<CoinEffect>()->coinData.typeOfCoin = effect;
                    return coin;
                }};
    }

    // The bar strokes along x, so two equal readings some time apart mean that it stood still.
    static float BarX() { return Field().pusher->Object().position.x; }

    GameObject* canvas_ = nullptr;
    GameObject* popups_ = nullptr;
    CoinSpawner* spawner_ = nullptr;
    CollectableManager* collectables_ = nullptr;
    EffectsManager* effects_ = nullptr;
};

// Follows one coin through the kit: the shop takes the cash and raises the stock in Prefs, the
// power-up panel shows a button for that stock, and the button runs the effect and uses the stock
// up. Prefs keys such as CashCoinAmount are the link between the shop and the panel.
TEST_F(Kit, PowerUpsAreBoughtWithTheMachinesCoinsAndSpentFromTheirButtons) {
    CoinManager& machine = *Field().coinManager;
    auto& shop = canvas_->AddChild(Box::Fill(), "Shop").Add<CoinShopManager>();
    shop.coinShopPanel = &canvas_->AddChild(Box::Fill(), "ShopPanel");
    shop.coinShopItemPanel = &shop.coinShopPanel->AddChild(Box::Fill(), "Entries");
    shop.coinShopItems = {Coin("Cash", CashCoin), Coin("Stop", StopCoin)};
    shop.coinShopItemPrefab = [](GameObject& parent) -> GameObject& {
        GameObject& entry = parent.AddChild(Box::Center(0, 0, 300, 120));
        entry.Add<CoinShopItemInformation>().itemCost = kPrice;
        return entry;
    };
    // Opened twice on purpose: two items must still give two entries, not four.
    shop.showWindow();
    shop.showWindow();
    ASSERT_EQ(shop.coinShopItemPanel->Children().size(), 2u);
    auto& cash = *shop.coinShopItemPanel->Children()[0]->Get<CoinShopItemInformation>();
    EXPECT_EQ(cash.effect, CashCoin);

    // The purse holds 2 and the price is 3. A refused sale must change neither the purse nor the
    // stock.
    machine.playerCash = kPrice - 1;
    cash.sellButtonClick();
    EXPECT_EQ(machine.playerCash, kPrice - 1);
    EXPECT_EQ(Prefs::GetInt("CashCoinAmount"), 0);
    // 2 + 1 makes exactly the price, so the sale must also go through when nothing is left over.
    machine.addRewardCash(1);
    cash.sellButtonClick();
    EXPECT_EQ(machine.playerCash, 0);
    EXPECT_EQ(Prefs::GetInt("CashCoinAmount"), 1);

    auto& powerups = canvas_->AddChild(Box::Fill(), "Powerups").Add<PowerupManager>();
    powerups.powerupPanel = &canvas_->AddChild(Box::Fill(), "Buttons");
    powerups.coinShopManager = shop;
    powerups.effectManager = *effects_;
    powerups.powerupButtonPrefab = [](GameObject& parent) -> GameObject& {
        ui::Button& button = ui::AddButton(parent, Box::Center(0, 0, 200, 120), "PowerUp", nullptr);
        ui::AddText(button.Object(), Box::Fill(), {}, {});
        return button.Object();
    };
    // The panel fills its buttons during a frame, so one has to pass before they can be counted.
    game.Frame();
    ASSERT_EQ(powerups.powerupPanel->Children().size(), 1u);  // no stop coins in stock
    // Use this reference only up to the frame after the click; by then the stock is spent and the
    // button has left the panel.
    GameObject& button = *powerups.powerupPanel->Children()[0];
    button.Get<ui::Button>()->onClick();
    game.Frame();
    // A power-up passes no value: a cash coin from the button pays nothing, but praises.
    EXPECT_EQ(machine.playerCash, 0);
    EXPECT_EQ(popups_->Children().size(), 1u);
    EXPECT_EQ(Prefs::GetInt("CashCoinAmount"), 0);
    EXPECT_TRUE(powerups.powerupPanel->Children().empty());

    // The stock is written past the shop, straight into Prefs. Two coins of one kind give one
    // button with the amount 2, not two buttons.
    Prefs::SetInt("StopCoinAmount", 2);
    game.Frame();
    ASSERT_EQ(powerups.powerupPanel->Children().size(), 1u);
    EXPECT_EQ(powerups.powerupPanel->Children()[0]->Get<PowerupItemPrefabInformation>()->amount, 2);
}

TEST_F(Kit, ABullseyeShowersCoinsThatComeToRestOnTheShelf) {
    const int before = OnField();
    // A moving bar could push coins off the shelf during the wait and spoil the count.
    Field().pusher->paused = true;
    effects_->runEffect(BullseyeCoin, 0);
    // The whole shower is placed within the call, so it is counted before any time passes.
    EXPECT_EQ(OnField(), before + effects_->coinAttackDropAmount);
    game.Wait(3);
    EXPECT_EQ(OnField(), before + effects_->coinAttackDropAmount);
    for (GameObject* coin : Scene::FindAllWithTag(FieldTag::kCoin)) {
        const Vec3 p = coin->Get<RigidBody>()->Position();
        // A height above -0.05 shows that no coin sank through the shelf, and one below 1 that
        // none still hangs near the spawner, which is at height 2.
        EXPECT_GT(p.y, -0.05f);
        EXPECT_LT(p.y, 1.f);
    }
    effects_->runEffect(GiftCoin, 0);
    EXPECT_EQ(OnField(), before + effects_->coinAttackDropAmount + 1);
}

// The second stop comes 1.6 s after the first. At 3.3 s the bar must be free again; had the second
// stop started three seconds of its own, it would hold until 4.6 s.
TEST_F(Kit, AStopCoinHoldsTheBarForThreeSecondsFromTheFirstStop) {
    effects_->runEffect(StopCoin, 0);
    game.Wait(0.1);  // the move under way ends
    const float stopped = BarX();
    game.Wait(1.5);
    effects_->runEffect(StopCoin, 0);
    EXPECT_EQ(BarX(), stopped);
    game.Wait(1.7);
    EXPECT_FALSE(Field().pusher->paused);
    game.Wait(0.5);
    EXPECT_NE(BarX(), stopped);
}

TEST_F(Kit, BumperWallsCloseForTheirTimeOnceAndAQuakeThrowsTheCoinsUp) {
    GameObject& walls = GameObject::Create("Bumpers");
    effects_->bumpersAnimator = walls.Add<Animator>();
    effects_->leftBumperCollider =
        walls.AddChild("Left").Add<RigidBody>(RigidBody::Kind::Fixed, Collider::Box({1, 1, 1}));
    effects_->runEffect(BumperWallCoin, 0);
    EXPECT_TRUE(effects_->isBumpersRunning);
    EXPECT_TRUE(effects_->bumpersAnimator->GetBool("isActive"));
    game.Wait(6);
    // This second run comes at 6 s and the check at 10.5 s. The walls have to be open by then,
    // counted from the first run, although only 4.5 s have passed since this one.
    effects_->runEffect(BumperWallCoin, 0);  // does not lengthen it
    game.Wait(4.5);
    EXPECT_FALSE(effects_->isBumpersRunning);
    EXPECT_FALSE(effects_->bumpersAnimator->GetBool("isActive"));

    game.Wait(2);  // the coins lie still
    // A copy, taken before the quake moves the camera. It is later compared for exact equality, so
    // the shake has to put the camera back on its old place and not just near it.
    const Vec3 camera = Camera::Main()->Object().position;
    effects_->runEffect(QuakeShakeCoin, 0);
    game.Wait(0.2);
    // Starting from 0 leaves out coins that fall or lie still, so a speed above 0.1 can only be an
    // upward throw.
    float fastestUp = 0;
    for (GameObject* coin : Scene::FindAllWithTag(FieldTag::kCoin))
        fastestUp = std::max(fastestUp, coin->Get<RigidBody>()->Velocity().y);
    EXPECT_GT(fastestUp, 0.1f);
    EXPECT_NE(Camera::Main()->Object().position, camera);
    game.Wait(1.5);
    EXPECT_FALSE(effects_->shakeEverything);
    EXPECT_EQ(Camera::Main()->Object().position, camera);
    // The countdown is filled up again after a quake, which gives the next one its full length.
    EXPECT_EQ(effects_->internalShakeLength, effects_->shakeLength);
}

TEST_F(Kit, CollectablesAreCountedAndListedOnce) {
    effects_->runEffect(CollectableDice, 0);
    effects_->runEffect(CollectableDice, 0);
    effects_->runEffect(CollectableDonut, 0);
    // No gold bar was ever collected. Removing one must leave no entry at all, neither zero nor
    // negative, since the whole map is compared. It shows no popup either: the three come from the
    // three pickups.
    collectables_->removeItem(CollectableGoldBar, 1);
    EXPECT_EQ(collectables_->inventory, (std::map<int, int>{{CollectableDonut, 1}, {CollectableDice, 2}}));
    EXPECT_EQ(popups_->Children().size(), 3u);

    // The list is connected only now, so the counting above worked without any panel.
    collectables_->collectablesPanelUIParent = &canvas_->AddChild(Box::Fill(), "Collection");
    collectables_->collectablePanel = &collectables_->collectablesPanelUIParent->AddChild(Box::Fill());
    // The donut is in the inventory but has no object here, so it gets no entry; the bar has an
    // object but was never collected, so its entry shows 0.
    collectables_->collectableObjects = {Coin("Dice", CollectableDice), Coin("Bar", CollectableGoldBar)};
    collectables_->itemPrefab = [](GameObject& parent) -> GameObject& {
        GameObject& entry = parent.AddChild(Box::Center(0, 0, 300, 120));
        entry.Add<CollectableItemInformation>();
        return entry;
    };
    collectables_->loadCollectablesUI();
    collectables_->addItem(CollectableDice, 1);
    // The second load must refresh the two entries instead of adding two more: the dice go from 2
    // to 3.
    collectables_->loadCollectablesUI();
    const auto& entries = collectables_->collectablePanel->Children();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->Get<CollectableItemInformation>()->itemAmount, 3);
    EXPECT_EQ(entries[1]->Get<CollectableItemInformation>()->itemAmount, 0);
}

TEST_F(Kit, PartsThatMissAPartnerWarnAndStayIdle) {
    Scene::FindWithTag(KitTag::kSpawnerArea)->Destroy();
    game.Frame();
    // This manager is made after the spawner area is gone, and it has no popup panel or prefab
    // either. Its effects must do nothing rather than fail.
    auto& alone = GameObject::Create("Alone").Add<EffectsManager>();
    const int before = OnField();
    alone.runEffect(BullseyeCoin, 0);
    alone.runEffect(GiftCoin, 0);
    alone.runEffect(CollectableDice, 0);
    game.Frame();
    EXPECT_EQ(OnField(), before);
    EXPECT_FALSE(alone.coinSpawner);
}

// The level bar fills by a tenth for each win and turns over only past full.
TEST_F(Kit, TheLevelBarTurnsOverPastFull) {
    struct Case {
        float fill, increment, wins;
        float level, fillAfter;
    };
    // The level starts at 1. 0.95 + 0.1 passes 1, so the level becomes 2 and the surplus is
    // dropped. 0.5 + 0.5 is exactly full and stays at level 1. 25 wins of 0.1 make 2.5, yet one
    // call raises the level only once.
    for (const Case& c : {Case{0.95f, 0.1f, 1, 2, 0}, Case{0.5f, 0.5f, 1, 1, 1}, Case{0, 0.1f, 25, 2, 0}}) {
        LevelManager level;
        level.currentLevelAmount = c.fill;
        level.incrementAmount = c.increment;
        level.updateLevel(c.wins);
        EXPECT_EQ(level.currentLevel, c.level) << c.fill;
        EXPECT_EQ(level.currentLevelAmount, c.fillAfter) << c.fill;
    }
}

TEST_F(Kit, FreeCoinsMuteAndTheSmallMovers) {
    auto& ads = GameObject::Create("Ads").Add<AdManager>();
    auto& out = GameObject::Create("OutOfCoins").Add<OutOfCoinsManager>();
    out.outOfCoinPopup = &canvas_->AddChild(Box::Fill(), "OutOfCoinsPopup");
    out.adManager = ads;
    out.showWindow();
    EXPECT_TRUE(out.isWindowOpen);
    out.freeCoinButton();
    EXPECT_FALSE(out.isWindowOpen);
    EXPECT_FALSE(out.outOfCoinPopup->IsActive());
    EXPECT_EQ(Field().coinManager->playerCash, 5);

    auto& audio = GameObject::Create("Audio").Add<AudioManager>();
    GameObject& speakers = GameObject::Create("Speakers");
    audio.audioSources = {speakers.Add<KitSound>(), speakers.Add<KitSound>()};
    // The two sources start out different, which shows that the button flips each one by its own
    // state and does not set them all alike.
    audio.audioSources[1]->mute = true;
    audio.muteButton();
    EXPECT_TRUE(audio.audioSources[0]->mute);
    EXPECT_FALSE(audio.audioSources[1]->mute);

    GameObject& cloud = GameObject::Create("Cloud");
    auto& mover = cloud.Add<CloudMover>();
    mover.endPos = {1, 0, 0};
    GameObject& still = GameObject::Create("Still");
    auto& stopped = still.Add<CloudMover>();
    stopped.speed = 0;
    stopped.endPos = {1, 0, 0};
    GameObject& spark = GameObject::Create("Spark");
    spark.Add<HideAfter>();
    // The spark removes itself during the waits, so it is watched through a handle, which turns
    // false when the object is gone; a reference could not be asked.
    Handle<GameObject> sparkHandle = spark;
    game.Wait(0.5);
    EXPECT_GT(cloud.position.x, 0.3f);
    EXPECT_LT(cloud.position.x, 0.7f);
    // After 0.5 s the cloud was about half way to 1. At 1.3 s it would be at the end if it stopped
    // there, so a place below 0.5 means that it began again.
    game.Wait(0.8);
    EXPECT_LT(cloud.position.x, 0.5f);  // arrived and started over
    EXPECT_EQ(still.position, Vec3(0));
    game.Wait(0.5);
    EXPECT_FALSE(sparkHandle);
}

}  // namespace

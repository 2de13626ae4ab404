// Pictures of the field for a person to look at: run with --gtest_also_run_disabled_tests.
#include <cstdlib>

#include "FieldScene.h"
#include "data/ids/ObjectId.h"
#include "field/building/Pusher.h"
#include "field/gimmicks/BunasTagetObj.h"
#include "field/gimmicks/SpecialObjects.h"
#include "field/slot/SlotScript.h"
#include "platform/render/world/Camera.h"

namespace {

// Builds the path of a picture: with FIELD_PICTURES unset, "fresh" becomes /tmp/field-fresh.png.
// getenv() returns null for an unset variable, and a std::string must not be made from null, hence
// the test.
std::string Picture(const std::string& name) {
    const char* folder = std::getenv("FIELD_PICTURES");
    return std::string(folder ? folder : "/tmp") + "/field-" + name + ".png";
}

class Look : public FieldScene {};

TEST_F(Look, DISABLED_FreshField) {
    game.Wait(1);
    EXPECT_FALSE(game.Shot(Picture("fresh")));
    for (int i = 0; i < 30; ++i) {
        // The shots walk across the shelf from z -1.1 to 1.075, so the coins do not pile up in one
        // place.
        Field().coinShoter->ShotCoin(-2.8f, 0.3f, -1.1f + 0.075f * i);
        game.Wait(0.5);
    }
    EXPECT_FALSE(game.Shot(Picture("after30")));
    Field().slotScript->SetSlotCoin();
    game.Wait(2.1);
    EXPECT_FALSE(game.Shot(Picture("slot")));
}

// Every object, in rows of six from the front edge, on a shelf cleared of coins.
TEST_F(Look, DISABLED_EveryObject) {
    Field().pusher->paused = true;
    // Boxes carry a tag of their own, so clearing the shelf takes two passes.
    for (GameObject* coin : Scene::FindAllWithTag("Coin")) coin->Get<CoinEffect>()->removeCoin();
    for (GameObject* box : Scene::FindAllWithTag("TorejyarBox")) box->Get<CoinEffect>()->removeCoin();
    for (int id = 0; id < ObjectId::Count; ++id) {
        // Integer division gives the row and the remainder the place in it: id 8 is in the second
        // row at x -1.45, third from the edge at z -0.22.
        Field().coinManager->Place(id, {-1.9f + 0.45f * (id / 6), 0.2f, -1.1f + 0.44f * (id % 6)}, kNoRotation);
    }
    game.Wait(1.5);
    EXPECT_FALSE(game.Shot(Picture("objects")));
}

// The coins from near by: their rims, their faces and their shadows.
TEST_F(Look, DISABLED_CoinsCloseUp) {
    for (int shot = 0; shot < 12; ++shot) {
        // Twelve shots side by side, from z -0.6 to 0.5, lie in front of the camera that is set
        // below.
        Field().coinShoter->ShotCoin(-3, 0.3f, 0.1f * shot - 0.6f);
        game.Wait(0.3);
    }
    GameObject& camera = Camera::Main()->Object();
    camera.position = {-3.6f, 1.4f, 0.4f};
    camera.rotation = Euler(-22, -90, 0);
    game.Wait(0.5);
    EXPECT_FALSE(game.Shot(Picture("closeup")));
}

// The skills' objects and the bonus target together, as they would never be.
TEST_F(Look, DISABLED_Gimmicks) {
    SpecialObjects::Create(SpecialObjects::Tornado + 1);
    SpecialObjects::Create(SpecialObjects::Trident);
    SpecialObjects::Create(SpecialObjects::DarkZone);
    SpecialObjects::Create(SpecialObjects::WindChanger);
    BunasTagetObj::Create({-0.8f, 1.4f, 0});
    Field().coinManager->Place(ObjectId::Bomb, {-1.6f, 0.3f, -0.9f}, kNoRotation);
    Field().criticalZone->SetActive(true);
    game.Wait(0.8);
    EXPECT_FALSE(game.Shot(Picture("gimmicks")));
}

class Places : public Look, public testing::WithParamInterface<BuildingLook::Place> {
protected:
    void SetUp() override {
        // The place has to be chosen before the base sets up, because the field is built there;
        // later it would come too late for the building.
        place = GetParam();
        Look::SetUp();
    }
};

TEST_P(Places, DISABLED_Building) {
    game.Wait(1);
    // The number in the name keeps the four runs from writing over one another's picture.
    EXPECT_FALSE(game.Shot(Picture("place" + std::to_string(static_cast<int>(GetParam())))));
}

// The suffix is a plain number because GoogleTest accepts only letters, digits and underscores in
// these names, and each must be unique.
INSTANTIATE_TEST_SUITE_P(All, Places,
                         testing::Values(BuildingLook::Place::Tower, BuildingLook::Place::Arena,
                                         BuildingLook::Place::Trial, BuildingLook::Place::Treasury),
                         [](const auto& place) { return std::to_string(static_cast<int>(place.param)); });

}  // namespace

// The field that a resumed run finds: as it was left, or, when what was stored cannot be read, the start layout.
#include <map>

#include "FieldScene.h"
#include "data/ids/ObjectId.h"
#include "field/building/Pusher.h"
#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/store/Prefs.h"
#include "state/fieldsave/Base64.h"
#include "state/fieldsave/PrefsSerialize.h"

namespace {

// Coins and boxes together: a prize box takes the place of a coin, so the total is the same for
// every roll.
constexpr int kStartObjects = 72;
// A restored pile settles by a hair in its first steps.
constexpr float kSettling = 0.005f;
const std::string kKey = Key::CoinSaveData("Battle");

class FieldSave : public FieldScene {
protected:
    // Where each object lies, by its id in the save.
    static std::map<std::string, std::pair<int, Vec3>> Lying() {
        std::map<std::string, std::pair<int, Vec3>> lying;
        for (const char* tag : {"Coin", "TorejyarBox"}) {
            for (GameObject* object : Scene::FindAllWithTag(tag)) {
                const auto* effect = object->Get<CoinEffect>();
                // Two objects that shared an id would fall into one entry, and the map's size
                // would then drop below instanceCoinNum.
                lying[effect->coinData.id] = {effect->coinValue, object->Get<RigidBody>()->Position()};
            }
        }
        return lying;
    }

    // The flag has to stand before the load, for it decides whether the new scene takes up the
    // stored field or lays a fresh one. The step is set by hand, since no battle controller runs
    // here to reach it.
    void Resume() {
        Prefs::SetInt(Key::LoadGameDataFlg, 1);
        Scene::Load(kScene);
        game.Frame();
        GlobalParam::nowStep = STEP::GAME;
    }
};

TEST_F(FieldSave, AResumedFieldHasEveryObjectWhereItLay) {
    for (int shot = 0; shot < 12; ++shot) {
        Field().coinShoter->ShotCoin(-3, 0.3f, 0.2f * (shot % 5) - 0.4f);
        game.Wait(0.3);
    }
    Field().coinManager->InstanceObj(ObjectId::Potion, 0, 2);
    game.Wait(2);
    // With the pusher still, the pile comes to rest, so the places that are saved are also the
    // ones that Lying reads.
    Field().pusher->paused = true;
    game.Wait(3);
    Field().saveManager->SaveDataReflesh();
    const auto before = Lying();
    EXPECT_EQ(GlobalParam::instanceCoinNum, static_cast<int>(before.size()));

    Resume();
    const auto after = Lying();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [id, was] : before) {
        ASSERT_TRUE(after.contains(id)) << id;
        EXPECT_EQ(after.at(id).first, was.first);
        EXPECT_LT(glm::length(after.at(id).second - was.second), kSettling) << id;
    }
    EXPECT_EQ(GlobalParam::instanceCoinNum, static_cast<int>(after.size()));
    // Saving again at once writes the same objects.
    Field().saveManager->SaveDataReflesh();
    // Compared exactly, positions included, which can hold only because no frame runs between the
    // two readings.
    EXPECT_EQ(Lying(), after);
}

TEST_F(FieldSave, AFieldThatIsNotResumedIsLaidAfresh) {
    Field().saveManager->SaveDataReflesh();
    // One object more than was saved, so a count carried over from the old field would show.
    Field().coinShoter->ShotCoin(-3, 0.3f, 0);
    Prefs::SetInt(Key::LoadGameDataFlg, 0);
    Scene::Load(kScene);
    game.Frame();
    EXPECT_EQ(OnField(), kStartObjects);
    EXPECT_EQ(GlobalParam::instanceCoinNum, kStartObjects);
}

// Stored texts that cannot be the field's: each is reported, deleted, and the start layout takes its place.
TEST_F(FieldSave, UnreadableStoredFieldsGiveTheStartLayout) {
    Field().saveManager->SaveDataReflesh();
    const std::string good = Prefs::GetString(kKey);
    // The bytes beneath the Base64, so that they can be damaged and then wrapped again in valid
    // text.
    const std::string bytes = *Base64::Decode(good);
    std::string noise;
    for (int i = 0; i < 900; ++i) noise += static_cast<char>(static_cast<unsigned char>(Random::Cosmetic(0, 255.9f)));
    std::string grown = bytes;
    // 2 << 20 is 2,097,152 bytes, put in before the last byte so that the data still ends as it
    // did.
    grown.insert(grown.size() - 1, std::string(2 << 20, 'x'));
    // Four of the six are encoded anew after the damage: they pass as Base64, and it is the
    // reading of the bytes that has to refuse them.
    for (const std::string& damaged :
         {good.substr(0, good.size() / 2), Base64::Encode(bytes.substr(0, 400)), Base64::Encode(noise),
          std::string("not base64 at all"), Base64::Encode(grown), Base64::Encode(bytes + "more")}) {
        Prefs::SetString(kKey, damaged);
        Resume();
        EXPECT_EQ(OnField(), kStartObjects);
        EXPECT_EQ(GlobalParam::instanceCoinNum, kStartObjects);
        // The start layout is stored at the next save, under the same key.
        EXPECT_FALSE(Prefs::HasKey(kKey));
    }
}

TEST_F(FieldSave, AnEmptyStoredFieldStaysEmpty) {
    // A valid save of no objects, which must not be taken for a missing or damaged one.
    Prefs::SetString(kKey, PrefsSerialize::Save({}));
    Resume();
    EXPECT_EQ(OnField(), 0);
    EXPECT_EQ(GlobalParam::instanceCoinNum, 0);
    Field().coinShoter->ShotCoin(-3, 0.3f, 0);
    EXPECT_EQ(GlobalParam::instanceCoinNum, 1);
}

// The prizes of a fresh field, by the roll out of 100.
TEST_F(FieldSave, TheStartLayoutHasItsPrizesByTheRoll) {
    // Each roll maps to the indices in coinPos where boxes lie. The rolls stand on both sides of
    // each change: 9 still gives three boxes and 10 gives two, 29 two and 30 one, 64 one and 65
    // none.
    const std::map<int, std::vector<int>> prizes{{9, {10, 14, 19}}, {10, {21, 22}}, {29, {21, 22}}, {30, {12}},
                                                 {64, {12}},        {65, {}},       {99, {}}};
    for (const auto& [roll, places] : prizes) {
        Prefs::SetInt(Key::LoadGameDataFlg, 0);
        Random::Script({static_cast<double>(roll)});
        Scene::Load(kScene);
        game.Frame();
        const auto& layout = Field().saveManager->coinPos;
        std::vector<int> found;
        for (GameObject* box : Scene::FindAllWithTag("TorejyarBox")) {
            const Vec3 p = box->Get<RigidBody>()->Position();
            for (int i = 0; i < static_cast<int>(layout.size()); ++i) {
                // Matched in the plane of the shelf only, so the height at which a box rests does
                // not matter.
                if (glm::length(Vec2(p.x, p.z) - Vec2(layout[i].x, layout[i].z)) < 0.05f) found.push_back(i);
            }
        }
        std::ranges::sort(found);
        EXPECT_EQ(found, places) << "roll " << roll;
        EXPECT_EQ(OnField(), kStartObjects) << "roll " << roll;
        // Roll 9 puts down three boxes, which leaves 72 - 3 = 69 coins.
        EXPECT_EQ(static_cast<int>(Scene::FindAllWithTag("Coin").size()),
                  kStartObjects - static_cast<int>(places.size()));
    }
}

}  // namespace

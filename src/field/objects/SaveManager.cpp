/*
 * Keeps the field's records in step with GlobalParam::instanceCoinNum and carries them to and from
 * Prefs. Objects list themselves through addCoin as they are registered, so this class places
 * objects and lets them report back. Loading empties the list, then either restores each stored
 * record or builds the start layout. Whoever clears the list must reset the count with it, since
 * addCoin counts nothing but new ids.
 */
#include "field/objects/SaveManager.h"

#include <fmt/format.h>

#include "data/GameData.h"
#include "data/ids/ObjectId.h"
#include "field/FieldTags.h"
#include "field/objects/CoinEffect.h"
#include "field/objects/CoinManager.h"
#include "field/objects/FieldObject.h"
#include "field/pools/PoolManerger.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/fieldsave/PrefsSerialize.h"
#include "state/hub/CallSinglton.h"

namespace {

// Out of 100 rolls: below 10 three prizes, below 30 two, below 65 one, else none.
struct PrizeLayout {
    // The layouts must stand in rising order, as the first one above the roll wins: a roll of 20
    // misses 10, meets 30 and puts prizes at places 21 and 22. The places are indices into
    // coinPos.
    int belowRoll;
    std::vector<int> places;
};
const std::array<PrizeLayout, 3> kPrizeLayouts{{{10, {10, 14, 19}}, {30, {21, 22}}, {65, {12}}}};

// The scene's name is part of the key, so scenes with different names do not share a stored field.
std::string StoredKey() {
    return Key::CoinSaveData(Scene::Name());
}

}  // namespace

void SaveManager::OnCreate() {
    GlobalParam::instanceCoinNum = 0;
}

void SaveManager::addCoin(const CoinData& record) {
    if (savedCoins.Add(record)) ++GlobalParam::instanceCoinNum;
}

void SaveManager::updateCoin(const CoinData& record) {
    savedCoins.Update(record);
}

std::string SaveManager::NewId() const {
    // Just under 65536, so that the cast below gives 0 to 65535, which fits four hex digits.
    constexpr float kWord = 65535.99f;
    std::string id;
    do {
        std::array<unsigned, 8> words{};
        for (unsigned& word : words) word = static_cast<unsigned>(Random::Cosmetic(0, kWord));
        // The masks replace the top bits and keep the rest: 0xabcd becomes 0x4bcd here, and 0xffff
        // becomes 0xbfff in the next line.
        words[3] = (words[3] & 0x0fff) | 0x4000;  // a random GUID, of version 4 and the standard variant
        words[4] = (words[4] & 0x3fff) | 0x8000;
        id = fmt::format("{:04x}{:04x}-{:04x}-{:04x}-{:04x}-{:04x}{:04x}{:04x}", words[0], words[1], words[2], words[3],
                         words[4], words[5], words[6], words[7]);
    } while (savedCoins.Has(id));
    return id;
}

// The list is emptied along with the count; ids still listed would not be counted again. Bombs are
// not gathered, so they are not stored.
void SaveManager::SaveDataReflesh() {
    GlobalParam::instanceCoinNum = 0;
    savedCoins = {};
    for (const char* tag : {FieldTag::kCoin, FieldTag::kTreasureBox}) {
        for (GameObject* object : Scene::FindAllWithTag(tag)) {
            auto* effect = object->Get<CoinEffect>();
            if (effect && effect->IsOnField()) effect->AddCoinData();
        }
    }
    saveCoinData();
}

void SaveManager::saveCoinData() const {
    Prefs::SetString(StoredKey(), PrefsSerialize::Save(savedCoins));
}

void SaveManager::loadSavedCoinData() {
    savedCoins = {};
    GlobalParam::instanceCoinNum = 0;
    const std::string key = StoredKey();
    if (!Prefs::HasKey(key) || Prefs::GetInt(Key::LoadGameDataFlg) != 1) return BuildStartObj();
    const std::optional<CoinFieldSave> saved = PrefsSerialize::Load(Prefs::GetString(key));
    if (!saved) {
        Log::Warning("Unable to deserialize data for key, deleting: {}", key);
        // The unreadable text is deleted, so the next load goes straight to the start layout.
        Prefs::DeleteKey(key);
        return BuildStartObj();
    }
    // The loop walks the loaded copy and not savedCoins, which Restore changes as it goes.
    for (const CoinData& record : saved->Records()) {
        if (record.coinValue != CoinData::kRemoved) Restore(record);
    }
}

void SaveManager::Restore(const CoinData& record) {
    const Vec3 local{record.posX, record.posY, record.posZ};
    // Records hold positions within the container. The 1 as fourth component makes the matrix
    // apply its translation too.
    const Vec3 position = coinPlayField ? Vec3(coinPlayField->WorldMatrix() * Vec4(local, 1)) : local;
    const Quat rotation = glm::normalize(Quat(record.rotW, record.rotX, record.rotY, record.rotZ));
    GameObject& object = FieldObject::IsCoin(record.coinValue)
                             ? Hub().Pool->InstangeObj_Coin(position, rotation, record.coinValue)
                             : FieldObject::Create(record.coinValue, position, rotation);
    // A placed object has been counted under a new id: it takes back the saved one.
    if (auto* effect = object.Get<CoinEffect>()) {
        // This needs the new id, so it must come before the saved record is put back. Taking one
        // off the count keeps the object from being counted twice.
        if (savedCoins.Remove(effect->coinData.id)) --GlobalParam::instanceCoinNum;
        effect->Restore(record);
    }
}

// Adds to the field without clearing it; loadSavedCoinData has emptied the list beforehand. Each
// place gets either a box or a coin, and with a roll of 65 or more prizes stays empty and all are
// coins.
void SaveManager::BuildStartObj() {
    const int roll = Random::Range(0, 100);
    std::vector<int> prizes;
    for (const PrizeLayout& layout : kPrizeLayouts) {
        if (roll < layout.belowRoll) {
            prizes = layout.places;
            break;
        }
    }
    for (int i = 0; i < static_cast<int>(coinPos.size()); ++i) {
        if (std::ranges::find(prizes, i) != prizes.end()) {
            FieldObject::Create(ObjectId::TreasureBox, coinPos[i] + kPrizeLift, kNoRotation);
        } else {
            Hub().Pool->InstangeObj_Coin(coinPos[i], kNoRotation, ObjectId::NormalCoin);
        }
    }
}

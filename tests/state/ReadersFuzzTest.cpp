// The readers of stored text meet whatever a damaged or doctored save holds. Each is fed a few thousand mutations of a
// good input, and must answer every one with a sound value or with nothing, never with a crash (the sanitizer build
// runs these too) or a value that breaks its own rules.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "data/ids/ObjectId.h"
#include "state/fieldsave/Base64.h"
#include "state/fieldsave/PrefsSerialize.h"
#include "state/records/ItemRecord.h"
#include "state/records/OrbRecord.h"

namespace {

constexpr int kMutations = 4000;

// Flips, drops, repeats and splices bytes, the damage that a torn write or a hand edit does.
class Mutator {
public:
    explicit Mutator(uint32_t seed) : random_(seed) {}

    std::string operator()(std::string text) {
        const int edits = Pick(1, 4);
        for (int edit = 0; edit < edits; ++edit) Edit(text);
        return text;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    void Edit(std::string& text) {
        const int at = text.empty() ? 0 : Pick(0, static_cast<int>(text.size()) - 1);
        switch (Pick(0, 5)) {
            case 0:
                if (!text.empty()) text[at] = static_cast<char>(text[at] ^ (1 << Pick(0, 7)));
                break;
            case 1: text.erase(at, Pick(1, 16)); break;
            case 2: text.insert(at, text.substr(at, Pick(1, 64))); break;
            case 3: text.insert(at, 1, static_cast<char>(Pick(0, 255))); break;
            case 4: text.resize(at); break;
            default: text.insert(at, std::string(Pick(1, 12), static_cast<char>("0123456789:-"[Pick(0, 11)])));
        }
    }

    std::mt19937 random_;
};

CoinFieldSave AField() {
    CoinFieldSave field;
    for (int k = 0; k < 12; ++k) {
        CoinData coin;
        coin.posX = 0.1f * k;
        coin.posY = 0.2f;
        coin.posZ = -0.3f * k;
        coin.coinValue = k % 2 == 0 ? ObjectId::NormalCoin : ObjectId::Gem;
        coin.id = "00000000-0000-0000-0000-0000000000" + std::to_string(10 + k);
        coin.objectName = "NormalCoin";
        field.Add(coin);
    }
    return field;
}

TEST(ReadersFuzz, TheFieldSaveReaderTakesSoundRecordsOrNothing) {
    const std::string good = PrefsSerialize::Save(AField());
    const std::string bytes = *Base64::Decode(good);
    Mutator mutate(17);
    int read = 0;
    for (int k = 0; k < kMutations; ++k) {
        // Damage to the bytes beneath the Base64 reaches the stream reader itself; damage to the text, the decoder.
        const std::string text = k % 2 == 0 ? Base64::Encode(mutate(bytes)) : mutate(good);
        const auto field = PrefsSerialize::Load(text);
        if (!field) continue;
        ++read;
        for (const CoinData& record : field->Records()) {
            EXPECT_TRUE(record.IsSound()) << record.id;
            EXPECT_TRUE(std::isfinite(record.posX) && std::isfinite(record.rotW)) << record.id;
        }
    }
    // Some mutations leave the stream whole (a flipped bit inside a number, say): the reader is really reached.
    EXPECT_GT(read, 0);
}

TEST(ReadersFuzz, RecordParsersGiveRecordsThatReadBackTheSame) {
    ItemRecord item;
    item.ID = 3;
    item.ATK = 40;
    item.rearty = 2;
    item.Level = 7;
    ASSERT_TRUE(ItemRecord::Parse(item.ToText()));
    const auto orb = OrbRecord::Parse("1:2:3:0:");
    ASSERT_TRUE(orb);
    Mutator mutate(29);
    for (int k = 0; k < kMutations; ++k) {
        if (const auto parsed = ItemRecord::Parse(mutate(item.ToText()))) {
            EXPECT_EQ(ItemRecord::Parse(parsed->ToText()), parsed);
            EXPECT_GE(parsed->rearty, 0);
            EXPECT_LE(parsed->rearty, ItemRecord::kMaxRarity);
        }
        if (const auto parsed = OrbRecord::Parse(mutate(orb->ToText()))) {
            EXPECT_EQ(OrbRecord::Parse(parsed->ToText()), parsed);
        }
    }
}

}  // namespace

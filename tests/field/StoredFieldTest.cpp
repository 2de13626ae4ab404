// The stored form of the field, byte by byte as the binary object format lays it out.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "state/fieldsave/Base64.h"
#include "state/fieldsave/PrefsSerialize.h"

namespace {

// The stream's parts, as the format defines them: little-endian integers and length-prefixed UTF-8 texts.
struct Stream {
    std::string bytes;

    Stream& Byte(int value) {
        bytes += static_cast<char>(value);
        return *this;
    }
    Stream& Int(int32_t value) {
        // The cast to unsigned comes before the shift, so a negative value gives its two's
        // complement bytes, lowest first: -1 becomes four bytes of 0xff, and 300 becomes 2c 01 00
        // 00.
        for (int i = 0; i < 4; ++i) Byte(static_cast<int>((static_cast<uint32_t>(value) >> (8 * i)) & 0xff));
        return *this;
    }
    Stream& Float(float value) { return Int(std::bit_cast<int32_t>(value)); }
    Stream& Text(const std::string& text) {
        size_t length = text.size();
        do {
            // The length goes out seven bits at a time, low bits first, and the high bit says that
            // another byte follows. A text of 200 bytes is prefixed with c8 01. The loop tests at
            // its end, so an empty text still gets its single zero byte.
            Byte(static_cast<int>((length & 0x7f) | (length > 0x7f ? 0x80 : 0)));
            length >>= 7;
        } while (length);
        bytes += text;
        return *this;
    }
};

const std::string kMscorlib = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string kLibrary = "Threnmoor, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// These strings are built from one another in the order they stand here; moved above kMscorlib,
// this one would read a string not yet constructed.
const std::string kStringType = "[System.String, " + kMscorlib + "]";
const std::string kRecordType = "[CoinData, " + kLibrary + "]";
const std::string kPair = "System.Collections.Generic.KeyValuePair`2[" + kStringType + "," + kRecordType + "]";
const std::string kComparer = "System.Collections.Generic.GenericEqualityComparer`1[" + kStringType + "]";

CoinData Record() {
    CoinData record;
    record.posX = -1.25f, record.posY = 0.035f, record.posZ = 0.5f;
    record.rotX = 0, record.rotY = 0.6f, record.rotZ = 0, record.rotW = 0.8f;
    record.coinValue = 3;
    record.typeOfCoin = 2;
    record.id = "0f8fad5b-d9cb-469f-a165-70867728950e";
    record.objectName = "FieldObject_3";
    return record;
}

TEST(StoredField, IsADictionaryOfRecordsInTheBinaryObjectFormat) {
    CoinFieldSave field;
    field.Add(Record());
    Stream s;
    s.Byte(0).Int(1).Int(-1).Int(1).Int(0);  // header: root 1, version 1.0
    s.Byte(12).Int(4).Text(kLibrary);        // the library of the records
    s.Byte(4).Int(1).Text("System.Collections.Generic.Dictionary`2[" + kStringType + "," + kRecordType + "]");
    s.Int(4).Text("Version").Text("Comparer").Text("HashSize").Text("KeyValuePairs");
    // First the kinds of the four members: plain value, class, plain value, class. Then the
    // details in the same order: 8 for a 32-bit integer, and the type name for each class.
    s.Byte(0).Byte(3).Byte(0).Byte(3).Byte(8).Text(kComparer).Byte(8).Text(kPair + "[]");
    s.Int(1).Byte(9).Int(2).Int(3).Byte(9).Int(3);  // one change, the comparer, 3 buckets, the pairs
    s.Byte(4).Int(2).Text(kComparer).Int(0);
    s.Byte(7).Int(3).Byte(0).Int(1).Int(1).Byte(3).Text(kPair);  // an array of one pair
    s.Byte(4).Int(5).Text(kPair).Int(2).Text("key").Text("value").Byte(1).Byte(4).Text("CoinData").Int(4);
    // Object ids run on through the stream: 5 was the pair, 6 is its key, 7 the record, 8 and 9
    // the record's texts. The record's id is written out a second time as object 8 instead of
    // referring back to 6.
    s.Byte(6).Int(6).Text(Record().id);
    s.Byte(5).Int(7).Text("CoinData").Int(11);
    for (const char* name :
         {"posX", "posY", "posZ", "rotX", "rotY", "rotZ", "rotW", "coinValue", "typeOfCoin", "id", "objectName"}) {
        s.Text(name);
    }
    // Nine plain values and two texts, in the order of the names above. The plain ones are then
    // detailed as seven floats (11) and two integers (8), and the closing 4 refers to the library
    // declared at the start.
    for (int i = 0; i < 9; ++i) s.Byte(0);
    s.Byte(1).Byte(1);
    for (int i = 0; i < 7; ++i) s.Byte(11);
    s.Byte(8).Byte(8).Int(4);
    for (const float value : {-1.25f, 0.035f, 0.5f, 0.f, 0.6f, 0.f, 0.8f}) s.Float(value);
    s.Int(3).Int(2).Byte(6).Int(8).Text(Record().id).Byte(6).Int(9).Text("FieldObject_3");
    s.Byte(11);

    EXPECT_EQ(*Base64::Decode(PrefsSerialize::Save(field)), s.bytes);
}

TEST(StoredField, ReadsBackWhatItWrote) {
    CoinFieldSave field;
    for (int i = 0; i < 300; ++i) {
        CoinData record = Record();
        record.id += std::to_string(i);
        record.posX = 0.01f * i;
        // Runs from -1 to 27 and starts over: i = 0 gives -1, 28 gives 27, 29 gives -1 again.
        record.coinValue = i % 29 - 1;
        field.Add(record);
    }
    const auto read = PrefsSerialize::Load(PrefsSerialize::Save(field));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Records(), field.Records());
}

TEST(StoredField, LeavesOutRecordsOfNoKnownObjectOrWithoutAPlace) {
    CoinFieldSave field;
    const auto add = [&](const std::string& id, auto change) {
        CoinData record = Record();
        record.id = id;
        change(record);
        field.Add(record);
    };
    add("good", [](CoinData&) {});
    add("unknown", [](CoinData& r) { r.coinValue = 29; });
    add("below", [](CoinData& r) { r.coinValue = -2; });
    add("nowhere", [](CoinData& r) { r.posY = std::nanf(""); });
    add("far", [](CoinData& r) { r.rotW = INFINITY; });
    add("", [](CoinData&) {});
    // Five of the six records are refused, yet the load itself must succeed: a bad record costs
    // only itself, not the field.
    const auto read = PrefsSerialize::Load(PrefsSerialize::Save(field));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Records().size(), 1u);
    EXPECT_EQ(read->Records()[0].id, "good");
}

TEST(StoredField, Base64IsStrict) {
    EXPECT_EQ(Base64::Encode("Coin"), "Q29pbg==");
    EXPECT_EQ(Base64::Decode("Q29pbg=="), "Coin");
    EXPECT_EQ(Base64::Decode("Q29pbmE="), "Coina");
    // In turn: a length that is no multiple of four, a space, padding inside a group, data after
    // the padding, and a character outside the alphabet.
    for (const char* bad : {"Q29pbg=", "Q29p bg==", "Q2=pbg==", "Q29pbg==Q29p", "Q29pbg*="}) {
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
    }
}

}  // namespace

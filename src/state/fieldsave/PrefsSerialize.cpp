/*
 * Turns a CoinFieldSave into bytes and back by following one fixed sequence: header, library,
 * dictionary, comparer, then an array of pairs with a record nested in each, and an end mark. Save
 * and Load mirror each other step by step, so a change to one needs its counterpart in the other.
 * Writer appends to a string, while Reader remembers the first mismatch, which lets Load decide
 * once at the end. The first pair and the first record describe their class, and later ones refer
 * to that description by id.
 */
#include "state/fieldsave/PrefsSerialize.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "state/fieldsave/Base64.h"

namespace PrefsSerialize {
namespace {

// The records of the binary object stream that the field's form uses.
enum Record : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    Library = 12,
};
enum BinaryType : uint8_t { Primitive = 0, String = 1, SystemClass = 3, Class = 4 };
enum PrimitiveType : uint8_t { Int32 = 8, Single = 11 };
// One dimension; not to be mixed up with the float type Single above.
constexpr uint8_t kSingleArray = 0;

constexpr int32_t kRootId = 1;
constexpr int32_t kComparerId = 2;
constexpr int32_t kPairsId = 3;
constexpr int32_t kLibraryId = 4;
// Pairs, records and their texts are numbered from here on, in the order in which they are
// written.
constexpr int32_t kFirstObjectId = 5;

// Bounds of what is read: the field never holds more than a few hundred objects.
constexpr size_t kMaxStoredText = 1 << 20;
constexpr int32_t kMaxRecords = 4096;
constexpr size_t kMaxTextBytes = 256;

constexpr char kMscorlib[] = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr char kLibrary[] = "Threnmoor, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr char kRecordClass[] = "CoinData";

// Built with fmt: g++ 12 at -O2 warns falsely about chains of string additions.
std::string StringType() {
    return fmt::format("[System.String, {}]", kMscorlib);
}
std::string RecordType() {
    return fmt::format("[{}, {}]", kRecordClass, kLibrary);
}
std::string DictionaryClass() {
    // Each type argument has brackets of its own, because its name contains commas.
    return fmt::format("System.Collections.Generic.Dictionary`2[{},{}]", StringType(), RecordType());
}
std::string ComparerClass() {
    return fmt::format("System.Collections.Generic.GenericEqualityComparer`1[{}]", StringType());
}
std::string PairClass() {
    return fmt::format("System.Collections.Generic.KeyValuePair`2[{},{}]", StringType(), RecordType());
}

const std::array<const char*, 4> kDictionaryMembers{"Version", "Comparer", "HashSize", "KeyValuePairs"};
const std::array<const char*, 2> kPairMembers{"key", "value"};
// Seven floats, two ints and two texts. Types and values are matched to these names by position,
// so a new order has to reach WriteRecordClass, ReadRecordClass, WriteRecord and ReadRecord alike.
const std::array<const char*, 11> kRecordMembers{"posX", "posY",      "posZ",       "rotX", "rotY",      "rotZ",
                                                 "rotW", "coinValue", "typeOfCoin", "id",   "objectName"};
constexpr int kFloatMembers = 7;
constexpr int kIntMembers = 2;

// The dictionary's bucket count: the least prime that holds its entries.
int32_t HashSize(int32_t count) {
    if (count == 0) return 0;
    // Starting at 3 gives one or two entries 3 buckets. For 8 entries it passes 8, 9 (3 * 3) and
    // 10, and returns 11.
    for (int32_t n = std::max(count, 3);; ++n) {
        bool prime = n % 2 != 0;
        for (int32_t d = 3; prime && d * d <= n; d += 2) prime = n % d != 0;
        if (prime) return n;
    }
}

class Writer {
public:
    void Byte(uint8_t value) { bytes_ += static_cast<char>(value); }
    void Int(int32_t value) {
        // Lowest byte first, whatever the machine's own order: 258 becomes 02 01 00 00.
        for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    }
    // The bit pattern is stored, so a float comes back exactly as it was.
    void Float(float value) { Int(std::bit_cast<int32_t>(value)); }
    void Text(const std::string& text) {
        // The length in bytes goes first, seven bits at a time from the lowest, with the high bit
        // set while more follow: 300 becomes ac 02. An empty text is a single 00.
        for (size_t length = text.size();; length >>= 7) {
            Byte(static_cast<uint8_t>((length & 0x7f) | (length > 0x7f ? 0x80 : 0)));
            if (length <= 0x7f) break;
        }
        bytes_ += text;
    }
    // Each text uses up an id, even when it equals an earlier one; none is written as a reference,
    // and the reader accepts none.
    void ObjectText(int32_t& nextId, const std::string& text) {
        Byte(ObjectString);
        Int(nextId++);
        Text(text);
    }
    template <size_t N>
    void Names(const std::array<const char*, N>& names) {
        Int(static_cast<int32_t>(N));
        for (const char* name : names) Text(name);
    }

    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Reads one expected shape. Every read fails quietly once anything is out of place, and Ok() says so at the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    bool AtEnd() const { return at_ == bytes_.size(); }

    uint8_t Byte() {
        // Past the end a read yields 0, so callers can go on without a check of their own.
        if (at_ >= bytes_.size()) return Fail(), 0;
        return static_cast<uint8_t>(bytes_[at_++]);
    }
    int32_t Int() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(Byte()) << (8 * i);
        return static_cast<int32_t>(value);
    }
    float Float() { return std::bit_cast<float>(Int()); }
    std::string Text(size_t limit) {
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            const uint8_t part = Byte();
            // Five length bytes, at shifts 0 to 28, are the most accepted. After a failure Byte
            // yields 0, which has no high bit and so ends the loop.
            if (shift > 28) return Fail(), std::string();
            length |= static_cast<size_t>(part & 0x7f) << shift;
            if (!(part & 0x80)) break;
        }
        // at_ never passes the end, so the subtraction cannot wrap, and comparing with what
        // remains avoids an overflow in at_ + length.
        if (length > limit || length > bytes_.size() - at_) return Fail(), std::string();
        std::string text(bytes_.substr(at_, length));
        at_ += length;
        return text;
    }

    void Expect(bool condition) {
        if (!condition) Fail();
    }
    void ExpectByte(uint8_t value) { Expect(Byte() == value); }
    void ExpectInt(int32_t value) { Expect(Int() == value); }
    // With the expected size as the limit, a longer text fails before it is copied.
    void ExpectText(const std::string& text) { Expect(Text(text.size()) == text); }
    template <size_t N>
    void ExpectNames(const std::array<const char*, N>& names) {
        ExpectInt(static_cast<int32_t>(N));
        for (const char* name : names) ExpectText(name);
    }
    // A text record, or null.
    std::optional<std::string> ObjectText(size_t limit) {
        const uint8_t kind = Byte();
        if (kind == ObjectNull) return std::nullopt;
        Expect(kind == ObjectString);
        // The id must be positive but is otherwise unused, since nothing refers to a text.
        Expect(Int() > 0);
        return Text(limit);
    }

private:
    void Fail() {
        ok_ = false;
        // Going to the end makes every later Byte fail as well, so nothing behind the damage is
        // taken for data. AtEnd is then true too, which is why it proves nothing without Ok.
        at_ = bytes_.size();
    }

    // Only a view: the decoded bytes must outlive the reader.
    std::string_view bytes_;
    size_t at_ = 0;
    bool ok_ = true;
};

void WriteRecordClass(Writer& out) {
    out.Names(kRecordMembers);
    for (int i = 0; i < kFloatMembers + kIntMembers; ++i) out.Byte(Primitive);
    out.Byte(String);
    out.Byte(String);
    // Only the primitive members need a second type byte; the two texts are fully described by
    // their kind.
    for (int i = 0; i < kFloatMembers; ++i) out.Byte(Single);
    out.Byte(Int32);
    out.Byte(Int32);
    out.Int(kLibraryId);
}

// Has to match WriteRecordClass byte for byte. A mismatch is not returned but stays in the reader.
void ReadRecordClass(Reader& in) {
    in.ExpectNames(kRecordMembers);
    for (int i = 0; i < kFloatMembers + kIntMembers; ++i) in.ExpectByte(Primitive);
    in.ExpectByte(String);
    in.ExpectByte(String);
    for (int i = 0; i < kFloatMembers; ++i) in.ExpectByte(Single);
    in.ExpectByte(Int32);
    in.ExpectByte(Int32);
    in.ExpectInt(kLibraryId);
}

void WriteRecord(Writer& out, int32_t& nextId, std::optional<int32_t>& recordClassId, const CoinData& record) {
    if (recordClassId) {
        out.Byte(ClassWithId);
        out.Int(nextId++);
        out.Int(*recordClassId);
    } else {
        // Taken before nextId moves on, so that it is the very id written for this first record.
        recordClassId = nextId;
        out.Byte(ClassWithMembersAndTypes);
        out.Int(nextId++);
        out.Text(kRecordClass);
        WriteRecordClass(out);
    }
    for (const float value :
         {record.posX, record.posY, record.posZ, record.rotX, record.rotY, record.rotZ, record.rotW})
        out.Float(value);
    out.Int(record.coinValue);
    out.Int(record.typeOfCoin);
    out.ObjectText(nextId, record.id);
    out.ObjectText(nextId, record.objectName);
}

// Fills the record when it is well formed; returns false when it is not one to keep.
bool ReadRecord(Reader& in, std::optional<int32_t>& recordClassId, CoinData& record) {
    const uint8_t kind = in.Byte();
    // The description must come with the first record and only there: a reference before it, or a
    // second description, fails the reader.
    if (kind == ClassWithId && recordClassId) {
        in.Expect(in.Int() > 0);
        in.ExpectInt(*recordClassId);
    } else {
        in.Expect(kind == ClassWithMembersAndTypes && !recordClassId);
        // The id is taken as it stands in the stream, and later records must refer to that same
        // one.
        recordClassId = in.Int();
        in.ExpectText(kRecordClass);
        ReadRecordClass(in);
    }
    for (float* member :
         {&record.posX, &record.posY, &record.posZ, &record.rotX, &record.rotY, &record.rotZ, &record.rotW}) {
        *member = in.Float();
    }
    record.coinValue = in.Int();
    record.typeOfCoin = in.Int();
    const std::optional<std::string> id = in.ObjectText(kMaxTextBytes);
    const std::optional<std::string> name = in.ObjectText(kMaxTextBytes);
    // A null id turns into an empty one, which drops the record below; an empty name is accepted.
    record.id = id.value_or("");
    record.objectName = name.value_or("");
    // Refusing a record does not fail the reader. All its bytes have been read by now, so the next
    // pair still starts in the right place.
    return record.IsSound() && !record.id.empty();
}

}  // namespace

std::string Save(const CoinFieldSave& field) {
    const std::vector<CoinData>& records = field.Records();
    const auto count = static_cast<int32_t>(records.size());
    Writer out;
    out.Byte(Header);
    // The root object's id, the header id, and format version 1.0.
    for (const int32_t value : {kRootId, -1, 1, 0}) out.Int(value);
    out.Byte(Library);
    out.Int(kLibraryId);
    out.Text(kLibrary);

    out.Byte(SystemClassWithMembersAndTypes);
    out.Int(kRootId);
    out.Text(DictionaryClass());
    out.Names(kDictionaryMembers);
    for (const uint8_t type : {Primitive, SystemClass, Primitive, SystemClass}) out.Byte(type);
    // Further details for the four kinds above, in the same order: a primitive type for a number,
    // a class name for an object.
    out.Byte(Int32);
    out.Text(ComparerClass());
    out.Byte(Int32);
    out.Text(PairClass() + "[]");
    // The values of the four members start here. The version is set as if each entry had been
    // added once.
    out.Int(count);
    // The comparer and the pairs are named by id only; their records follow after the dictionary.
    out.Byte(MemberReference);
    out.Int(kComparerId);
    out.Int(HashSize(count));
    out.Byte(MemberReference);
    out.Int(kPairsId);

    out.Byte(SystemClassWithMembersAndTypes);
    out.Int(kComparerId);
    out.Text(ComparerClass());
    // The comparer has no members, so neither types nor values follow.
    out.Int(0);

    out.Byte(BinaryArray);
    out.Int(kPairsId);
    out.Byte(kSingleArray);
    // The number of dimensions, and then the length of the only one.
    out.Int(1);
    out.Int(count);
    out.Byte(SystemClass);
    out.Text(PairClass());

    // With two records the first pair is 5, its key 6, the record 7 and its texts 8 and 9. The
    // second pair is 10 and refers to class 5, and its record is 12 and refers to class 7.
    int32_t nextId = kFirstObjectId;
    std::optional<int32_t> pairClassId, recordClassId;
    for (const CoinData& record : records) {
        if (pairClassId) {
            out.Byte(ClassWithId);
            out.Int(nextId++);
            out.Int(*pairClassId);
        } else {
            pairClassId = nextId;
            out.Byte(SystemClassWithMembersAndTypes);
            out.Int(nextId++);
            out.Text(PairClass());
            out.Names(kPairMembers);
            out.Byte(String);
            out.Byte(Class);
            out.Text(kRecordClass);
            out.Int(kLibraryId);
        }
        // The id is stored twice, as the pair's key here and inside the record; Load compares the
        // two.
        out.ObjectText(nextId, record.id);
        WriteRecord(out, nextId, recordClassId, record);
    }
    out.Byte(MessageEnd);
    return Base64::Encode(out.Bytes());
}

std::optional<CoinFieldSave> Load(const std::string& text) {
    // Tested before decoding, so an oversized text costs no memory. The limit of 1,048,576 letters
    // stands for at most 786,432 bytes.
    if (text.size() > kMaxStoredText) return std::nullopt;
    const std::optional<std::string> bytes = Base64::Decode(text);
    if (!bytes) return std::nullopt;
    Reader in(*bytes);
    in.ExpectByte(Header);
    for (const int32_t value : {kRootId, -1, 1, 0}) in.ExpectInt(value);
    in.ExpectByte(Library);
    in.ExpectInt(kLibraryId);
    in.ExpectText(kLibrary);

    in.ExpectByte(SystemClassWithMembersAndTypes);
    in.ExpectInt(kRootId);
    in.ExpectText(DictionaryClass());
    in.ExpectNames(kDictionaryMembers);
    for (const uint8_t type : {Primitive, SystemClass, Primitive, SystemClass}) in.ExpectByte(type);
    in.ExpectByte(Int32);
    in.ExpectText(ComparerClass());
    in.ExpectByte(Int32);
    in.ExpectText(PairClass() + "[]");
    in.Int();  // the version, which counts changes
    in.ExpectByte(MemberReference);
    in.ExpectInt(kComparerId);
    in.Int();  // the bucket count
    in.ExpectByte(MemberReference);
    in.ExpectInt(kPairsId);

    in.ExpectByte(SystemClassWithMembersAndTypes);
    in.ExpectInt(kComparerId);
    in.ExpectText(ComparerClass());
    in.ExpectInt(0);

    in.ExpectByte(BinaryArray);
    in.ExpectInt(kPairsId);
    in.ExpectByte(kSingleArray);
    in.ExpectInt(1);
    const int32_t count = in.Int();
    // A count outside the bounds fails the reader, and then the loop below does not start.
    in.Expect(count >= 0 && count <= kMaxRecords);
    in.ExpectByte(SystemClass);
    in.ExpectText(PairClass());

    CoinFieldSave field;
    std::optional<int32_t> pairClassId, recordClassId;
    // Asking Ok in each round stops at the first damage instead of going through all the announced
    // pairs.
    for (int32_t i = 0; i < count && in.Ok(); ++i) {
        const uint8_t kind = in.Byte();
        if (kind == ClassWithId && pairClassId) {
            in.Expect(in.Int() > 0);
            in.ExpectInt(*pairClassId);
        } else {
            in.Expect(kind == SystemClassWithMembersAndTypes && !pairClassId);
            pairClassId = in.Int();
            in.ExpectText(PairClass());
            in.ExpectNames(kPairMembers);
            in.ExpectByte(String);
            in.ExpectByte(Class);
            in.ExpectText(kRecordClass);
            in.ExpectInt(kLibraryId);
        }
        const std::optional<std::string> key = in.ObjectText(kMaxTextBytes);
        CoinData record;
        const bool keep = ReadRecord(in, recordClassId, record);
        // A null key equals no id, so its record is left out. Of two records with one id the first
        // stays, as Add refuses the second.
        if (keep && key == record.id) field.Add(record);
    }
    in.ExpectByte(MessageEnd);
    // Bytes after the end mark make the whole text invalid.
    in.Expect(in.AtEnd());
    // Damage at any point discards the records already added too: the caller gets a field from an
    // intact stream or nothing.
    if (!in.Ok()) return std::nullopt;
    return field;
}

}  // namespace PrefsSerialize

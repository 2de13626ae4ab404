/*
 * Turns an item into its save text and back, through one shared list of fields.
 */
#include "state/records/ItemRecord.h"

#include <algorithm>
#include <array>

#include "data/ItemData.h"
#include "state/records/RecordText.h"

namespace {

constexpr int kHighestLevel = 999'999;

// The order is the save format: moving an entry would misread existing saves. The auto parameter
// serves both the writable and the const record.
auto Fields(auto& item) {
    return std::array{&item.ID,     &item.ATK,          &item.DEF,          &item.HP,     &item.totalParam,
                      &item.param3, &item.Sp_id1,       &item.Sp_id_kouka1, &item.Sp_id2, &item.Sp_id_kouka2,
                      &item.Sp_id3, &item.Sp_id_kouka3, &item.rearty,       &item.Level,  &item.getNum,
                      &item.spare,  &item.kyoukakaisuu};
}

}  // namespace

std::optional<ItemRecord> ItemRecord::Parse(std::string_view text) {
    ItemRecord item;
    if (!RecordText::Read(text, Fields(item))) return std::nullopt;
    // A bad id or rarity rejects the record, whereas level and strengthening are only pulled into
    // range: 20 strengthenings become 15.
    if (!ItemData::ItemDatas.Has(item.ID) || item.rearty < 0 || item.rearty > kMaxRarity) return std::nullopt;
    item.Level = std::clamp(item.Level, 0, kHighestLevel);
    item.kyoukakaisuu = std::clamp(item.kyoukakaisuu, 0, kMaxStrengthening);
    return item;
}

std::string ItemRecord::ToText() const {
    return RecordText::Write(Fields(*this));
}

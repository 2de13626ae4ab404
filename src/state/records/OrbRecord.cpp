#include "state/records/OrbRecord.h"

#include <array>

#include "data/ItemData.h"
#include "data/ids/OrbEffect.h"
#include "state/records/RecordText.h"

namespace {

// Far beyond any roll, and small enough for the percentages of a whole party to be added up.
constexpr int kLargestValue = 100'000;

auto Fields(auto& orb) {
    return std::array{&orb.ID, &orb.kind, &orb.value, &orb.rearty};
}

}  // namespace

std::optional<OrbRecord> OrbRecord::Parse(std::string_view text) {
    OrbRecord orb;
    if (!RecordText::Read(text, Fields(orb)) || !ItemData::OrbDatas.Has(orb.ID)) return std::nullopt;
    if (orb.kind < 0 || orb.kind >= OrbEffect::Count || orb.rearty < 0 || orb.rearty >= kOrbGrades) return std::nullopt;
    if (orb.value < -kLargestValue || orb.value > kLargestValue) return std::nullopt;
    return orb;
}

std::string OrbRecord::ToText() const {
    return RecordText::Write(Fields(*this));
}

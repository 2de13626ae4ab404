// The parts of AbirtyText that come from the UI text table instead of a template.

#include <fmt/format.h>

#include "data/Table.h"
#include "data/ids/Element.h"
#include "data/ids/ObjectId.h"
#include "data/ids/Status.h"
#include "data/ids/Upgrade.h"
#include "state/text/AbirtyText.h"
#include "state/text/LocaraizeText.h"

namespace AbirtyText {
namespace {

using LocaraizeText::Ui;

// What a skill row holds in place of an element when it means plain coins.
constexpr int kPlainCoin = -2;

// Callers add the id itself to the first row of a group, which relies on Fire being 0 and on the
// text rows following the order of the elements.
bool IsBasicElement(int element) {
    return element >= Element::Fire && element <= Element::Wind;
}

std::string Stressed(std::string_view text) {
    return LocaraizeText::Colored(text, "c04200");
}

// Only the amount is coloured; the label before it keeps the colour of the surrounding text.
std::string WithAmount(int row, std::string_view amount) {
    return Ui(row) + " " + Stressed(amount);
}

}  // namespace

std::string GetAbirtyText(int id, int koukaNum) {
    const std::string more = fmt::format("+{}", koukaNum);
    const std::string percentMore = more + "%";
    // The minus comes from the wording, so a discount is passed as a positive number: 15 reads
    // "-15%".
    const std::string percentLess = fmt::format("-{}%", koukaNum);
    if (id >= Upgrade::FireAtk && id <= Upgrade::DarkHp) {
        // The text rows must run in the same order as the upgrades: an id 4 after FireAtk takes
        // the row 4 after FireUnitAtk.
        return WithAmount(UiText::FireUnitAtk + (id - Upgrade::FireAtk), percentMore);
    }
    switch (id) {
        case kNone: return Ui(UiText::NonElemental);
        case Upgrade::MaxCost: return WithAmount(UiText::MaxCost, more);
        case Upgrade::LevelCap: return WithAmount(UiText::AllUnitsLevelCap, more);
        case Upgrade::EnemyDrops: return WithAmount(UiText::DropCountOnDefeat, more);
        case Upgrade::OrbSlots: return WithAmount(UiText::AccessorySlots, more);
        case Upgrade::BurstTime: return WithAmount(UiText::BurstAttackTime, percentMore);
        case Upgrade::SlotReward: return WithAmount(UiText::FateSlotRewardAmount, percentMore);
        case Upgrade::BreakDamage: return WithAmount(UiText::BreakDamage, percentMore);
        case Upgrade::LevelUpDiscount: return WithAmount(UiText::LevelUpGold, percentLess);
        case Upgrade::EnemyAtkCut: return WithAmount(UiText::EnemyAtk, percentLess);
        // An unlock has no amount, so koukaNum is ignored and the whole line is coloured.
        case Upgrade::BurstUnlock: return Stressed(Ui(UiText::BurstAttackUnlocked));
        case Upgrade::SlotUnlock: return Stressed(Ui(UiText::FateSlotUnlock));
        case Upgrade::ChallengeUnlock: return Stressed(Ui(UiText::TrialUnlock));
        case Upgrade::BreakUnlock: return Stressed(Ui(UiText::EnemyBreakUnlock));
        case Upgrade::GearUnlock: return Stressed(Ui(UiText::GearUnlock));
        case Upgrade::GearSlots: return Ui(UiText::GearEquipLimitUp);
        default: return "";
    }
}

std::string GetObjectName(int objId) {
    // BuildSkillText passes whatever number the column holds, also for skills that name no object,
    // so the range is tested before the table is touched.
    return objId >= 0 && objId < ObjectId::Count ? LocaraizeText::GetObjectName(objId) : "";
}

std::string GetZokuseiName(int zokusei) {
    // Dark lands on "all" here as well; GetAttributeText is the one that tells it apart.
    return Ui(IsBasicElement(zokusei) ? UiText::Fire + zokusei : UiText::All);
}

std::string GetAttributeText(int zokusei) {
    switch (zokusei) {
        case Element::Any: return Ui(UiText::NonElemental);
        case Element::All: return Ui(UiText::AllElements);
        case Element::Dark: return Ui(UiText::Dark);
        // An unknown id gives "" here, where GetZokuseiName would answer "all".
        default: return IsBasicElement(zokusei) ? GetZokuseiName(zokusei) : "";
    }
}

std::string ZokuseiCoin(int id) {
    // Tested first, because the plain coin's id is no basic element and would end as "".
    if (id == kPlainCoin) return GetObjectName(ObjectId::NormalCoin);
    return IsBasicElement(id) ? Ui(UiText::FireCoin + id) : "";
}

std::string StateText(int id) {
    switch (id) {
        case Status::Paralysis: return Ui(UiText::Paralysis);
        case Status::Poison: return Ui(UiText::Poison);
        case Status::Seal: return Ui(UiText::Seal);
        case Status::Freeze: return Ui(UiText::Freeze);
        // Skill texts ask for a state name even when the value is an ordinary amount, so a number
        // that matches no status has to pass quietly.
        default: return "";
    }
}

}  // namespace AbirtyText

#include "state/text/TemplateKey.h"

#include "data/ids/Element.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/SkillType.h"
#include "data/ids/SpecialObjectId.h"

namespace TemplateKey {
namespace {

constexpr int kWholePercent = 100;
constexpr int kHealAlsoDispels = 1;

// The three strengths of a unit's special object share one description.
std::string SpecialObjectSuffix(int object) {
    switch (object) {
        case SpecialObjectId::Whirlwind: return "_3";
        case SpecialObjectId::Trident: return "_4";
        case SpecialObjectId::DarkZone: return "_5";
        case SpecialObjectId::WindChanger:
        case SpecialObjectId::WindChanger + 1:
        case SpecialObjectId::WindChanger + 2: return "_6";
        case SpecialObjectId::ElementEraser: return "_7";
        default: return "";
    }
}

std::string SkillSuffix(const Row<int, SkillCol>& skill) {
    const int value = skill[SkillCol::Value];
    const bool inSeconds = skill[SkillCol::DurationMode] == DurationMode::Seconds;
    const bool inShots = skill[SkillCol::DurationMode] == DurationMode::Shots;
    // Zero counts as a plus here, whereas ExtendSkills below puts zero with the minus wording.
    const char* sign = value >= 0 ? "_plus" : "_minus";

    switch (skill[SkillCol::Type]) {
        case SkillType::Attack: return skill[SkillCol::Value3] >= 0 ? "_param" : "";
        // The value itself becomes part of the key, so each value in use needs its own template: 2
        // gives "_2".
        case SkillType::Walls: return "_" + std::to_string(value);
        case SkillType::DropOnHit: return inSeconds ? "_Time" : "";
        // The timed wording has no sign, so a raise and a drop of defence share one template
        // there.
        case SkillType::DefChange: return inSeconds ? "_Time" : sign;
        case SkillType::PusherReach: return value >= 0 ? "" : "_minus";
        case SkillType::Counter: return inShots ? "_count" : "";
        case SkillType::Invulnerable: return inSeconds ? "" : "_minus";
        case SkillType::Heal: return skill[SkillCol::Value2] == kHealAlsoDispels ? "_cure" : "";
        // This value is a percentage of the normal depth, so the line between more and less is 100
        // and not 0: 120 gives "_plus", 80 gives "_minus".
        case SkillType::ShelfDepth: return value >= kWholePercent ? "_plus" : "_minus";
        case SkillType::ExtendSkills: return value > 0 ? "" : "_minus";
        case SkillType::SpecialObject: return SpecialObjectSuffix(value);
        case SkillType::GutterHaste:
        // Counting in shots is the plain case for these two, and other duration modes take the
        // suffix.
        case SkillType::DropOnCatch: return inShots ? "" : "_minus";
        case SkillType::AtkChange:
        case SkillType::PotionBoost:
        case SkillType::HealPerCatch:
        case SkillType::DelaySkills:
        case SkillType::HealChange:
        case SkillType::HpPerShot: return sign;
        default: return "";
    }
}

const char* LeaderSkillSuffix(const Row<int, LeaderSkillCol>& skill) {
    switch (skill[LeaderSkillCol::Type]) {
        case LeaderSkillType::AtkPerCatch: return skill[LeaderSkillCol::Value3] == Element::Any ? "_attr" : "";
        // A guard of 60 percent reads as partial; from 100 up the plain wording is used.
        case LeaderSkillType::StatusGuard: return skill[LeaderSkillCol::Value] < kWholePercent ? "_part" : "";
        case LeaderSkillType::Atk:
        case LeaderSkillType::Def:
        case LeaderSkillType::AtkAndDef:
        case LeaderSkillType::Hp:
        case LeaderSkillType::LowHpAtk:
        case LeaderSkillType::ChargeCut:
        // The suffix marks a skill that is limited to an element; with Any the plain wording is
        // used.
        case LeaderSkillType::DamageCut: return skill[LeaderSkillCol::Value2] != Element::Any ? "_attr" : "";
        default: return "";
    }
}

}  // namespace

std::string OfSkill(const Row<int, SkillCol>& skill) {
    // Type 7 with a negative sign suffix gives "7_minus", to which AbirtyText may still add
    // "_enemy".
    return std::to_string(skill[SkillCol::Type]) + SkillSuffix(skill);
}

std::string OfLeaderSkill(const Row<int, LeaderSkillCol>& skill) {
    return std::to_string(skill[LeaderSkillCol::Type]) + LeaderSkillSuffix(skill);
}

}  // namespace TemplateKey

#pragma once

#include "data/text/TextTable.h"

// Every numbered text of the game, each table read as [id][language].

namespace LoacaraizeButtonText {
// Labels, alerts, questions and mission lines, by UiText id.
inline const TextTable LocaraizeTextData{"texts/ui.tsv"};
}  // namespace LoacaraizeButtonText

namespace PlayerData {
inline const TextTable UnitName{"texts/names/units.tsv"};
inline const TextTable SkillName{"texts/names/skills.tsv"};
inline const TextTable LeaderSkillName{"texts/names/leader_skills.tsv"};
}  // namespace PlayerData

namespace ItemData {
inline const TextTable ItemName{"texts/names/items.tsv"};
inline const TextTable OrbName{"texts/names/accessories.tsv"};
}  // namespace ItemData

namespace GameData {
inline const TextTable objectName{"texts/names/field_objects.tsv"};
inline const TextTable charengeDungeonName{"texts/names/trials.tsv"};
inline const TextTable GiaName{"texts/names/gears.tsv"};
inline const TextTable SozaiName{"texts/names/materials.tsv"};
}  // namespace GameData

namespace TextData {
// What a unit says on the home screen, and what it shouts as its skill starts.
inline const TextTable UnitHomeTextData{"texts/lines/home.tsv"};
inline const TextTable UnitCutInTextData{"texts/lines/cut_in.tsv"};
}  // namespace TextData

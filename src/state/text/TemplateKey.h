#pragma once

#include <string>

#include "data/PlayerData.h"

// Which description template fits a row: its type's number, with a suffix where one type covers
// effects that need different words ("19_minus").
namespace TemplateKey {

std::string OfSkill(const Row<int, SkillCol>& skill);
std::string OfLeaderSkill(const Row<int, LeaderSkillCol>& skill);

}  // namespace TemplateKey

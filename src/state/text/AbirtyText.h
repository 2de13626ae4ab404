#pragma once

#include <string>

// Turns rows of the master tables into the descriptions that a player reads, in the current language.
namespace AbirtyText {

std::string CurrentLangCode();

// What a skill does; `playerFlg` is false for an enemy's skill.
std::string BuildSkillText(int skillID, bool playerFlg);

// Each level of a leader skill is a row of its own, so the row says everything.
std::string BuildLeaderSkillText(int skillID, int level = 0);

// What an accessory effect or special power of this kind and value does.
std::string BuildOrbText(int id, int koukaNum);

std::string BuildGiarText(int id, int level);

// The reward line of a permanent upgrade, with its amount coloured for parchment.
std::string GetAbirtyText(int id, int koukaNum);

// Short names for use inside a sentence; "" for an id that has none.
std::string GetObjectName(int objId);
std::string GetAttributeText(int zokusei);
std::string ZokuseiCoin(int id);
std::string StateText(int id);

// The element that a condition asks for: fire, water, wind, or "all" for anything else.
std::string GetZokuseiName(int zokusei);

}  // namespace AbirtyText

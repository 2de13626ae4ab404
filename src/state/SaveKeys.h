#pragma once

#include <string>
#include <string_view>

// Every key of the preference store, named as it is stored. Values are integers unless a comment says otherwise.
// Saves in the wild depend on these spellings. Saved.h reads the values and checks them.
namespace Key {

inline std::string Indexed(std::string_view family, int index) {
    return std::string(family) + std::to_string(index);
}
inline std::string Indexed(std::string_view family, int first, int second) {
    return Indexed(family, first) + '_' + std::to_string(second);
}

// One line a key reads best.
// clang-format off

// The save itself, and the markers of its one-time repairs.
inline constexpr std::string_view GameDataInstance = "GameDataInstance";
inline constexpr std::string_view DemoFlg = "DemoFlg";
inline constexpr std::string_view DemoEndFlg = "DemoEndFlg";
inline constexpr std::string_view EndingFlg = "EndingFlg";
inline constexpr std::string_view GiarPach = "GiarPach";
inline constexpr std::string_view DataPach_2 = "DataPach_2";
inline constexpr std::string_view LightPawoe_Patch = "LightPawoe_Patch";

// Settings.
inline constexpr std::string_view Langage = "Langage";
inline constexpr std::string_view Sound = "Sound";  // text: "On" or "Off"
inline constexpr std::string_view BGMVol = "BGMVol";  // float, 0 to 100
inline constexpr std::string_view SEVol = "SEVol";  // float, 0 to 100
inline constexpr std::string_view FPSFlg = "FPSFlg";
inline constexpr std::string_view GraficSetting = "GraficSetting";
inline constexpr std::string_view CamerashakeFlg = "camerashakeFlg";  // 1 turns shaking off
inline constexpr std::string_view SkillEffCutFlg = "SkillEffCutFlg";
inline constexpr std::string_view TextDontShowFlg = "TextDontShowFlg";
inline constexpr std::string_view SafeAreaFlg = "SafeAreaFlg";
inline constexpr std::string_view AutoItemSellRearty = "AutoItemSellRearty";
inline constexpr std::string_view AutoOrbSellRearty = "AutoOrbSellRearty";
inline constexpr std::string_view GameSpeed = "GameSpeed";
inline constexpr std::string_view AutoShotFlg = "AutoShotFlg";
inline constexpr std::string_view AutoSkillFlg = "AutoSkillFlg";

// Currencies and stocks; see Wallet.h.
inline constexpr std::string_view HaveGold = "HaveGold";  // decimal text
inline constexpr std::string_view Gem = "Gem";
inline constexpr std::string_view ParkGatyaTcikets = "ParkGatyaTcikets";  // scout tickets
inline constexpr std::string_view BunasGatyaTcikets = "BunasGatyaTcikets";  // treasury tickets
inline constexpr std::string_view OrbGatyaPoint = "OrbGatyaPoint";  // magic stones
inline constexpr std::string_view SpecialPowerPoint = "SpecialPowerPoint";
inline constexpr std::string_view BattlePoints = "BattlePoints";  // power seals
inline std::string HaveBuildItem(int material) { return Indexed("HaveBuildItem_", material); }
inline std::string KyoukaItem(int stoneTier) { return Indexed("KyoukaItem_", stoneTier); }

// Progress.
inline constexpr std::string_view LastClearArea = "LastClearArea";  // absent until the first clear
inline constexpr std::string_view ClearTogijyouRankID = "ClearTogijyouRankID";  // absent until the first clear
inline std::string GetTogijyouRankHousyuu(int rank) { return Indexed("GetTogijyouRankHousyuu_", rank); }
inline std::string MusouPower(int upgrade) { return Indexed("MusouPower", upgrade); }
inline constexpr std::string_view BuyMusouCount = "BuyMusouCount";
inline constexpr std::string_view AllBuffCount = "AllBuffCount";
inline std::string GiftMissonProgress(int mission) { return Indexed("GiftMissonProgress", mission); }
inline std::string GiftMissonClear(int mission) { return Indexed("GiftMissonClear", mission); }
inline std::string TrainingTyutorealFlg(int guide) { return Indexed("TrainingTyutorealFlg", guide); }
inline std::string EndTyutorealMission(int guide) { return Indexed("EndTyutorealMission", guide); }
inline constexpr std::string_view ReviewWindowFlg = "ReviewWindowFlg";
inline constexpr std::string_view ReviewWindowFlg2 = "ReviewWindowFlg2";

// The day: login bonus, timed bonus and challenge dungeons.
inline constexpr std::string_view SavedTzOffsetMin = "SavedTzOffsetMin";
inline constexpr std::string_view LastRewardDateJPN = "LastRewardDateJPN";  // text
inline constexpr std::string_view LastRewardDateUTC = "LastRewardDateUTC";  // text
inline constexpr std::string_view AdButtonTime = "AdButtonTime";  // text
inline constexpr std::string_view CharengeDungeonLevel = "CharengeDungeonLevel";
inline constexpr std::string_view CharengeClearCount = "CharengeClearCount";
inline constexpr std::string_view TmpCharengeDungeonID = "TmpCharengeDungeonID";
inline std::string CharengeDungeonClearFlg(int position) { return Indexed("CharengeDungeonClearFlg", position); }

// Units. A unit is owned when its level is stored.
inline std::string PlayerLevel(int unit) { return Indexed("PlayerLevel_", unit); }
inline std::string UnitMaxlevel(int unit) { return Indexed("UnitMaxlevel_", unit); }
inline std::string PlayerGetCount(int unit) { return Indexed("PlayerGetCount_", unit); }
inline std::string UnitEquipeStatsu(int unit) { return Indexed("UnitEquipeStatsu_", unit); }
inline std::string DownOrbCost(int unit) { return Indexed("DownOrbCost_", unit); }
inline std::string SkillLink(int unit) { return Indexed("SkillLink_", unit); }
inline std::string EpuipeMaterial(int slot, int unit) { return Indexed("EpuipeMaterial_", slot, unit); }
inline std::string EpuipeOrb(int slot, int unit) { return Indexed("EpuipeOrb_", slot, unit); }
inline std::string SpesialPower(int slot, int unit) { return Indexed("SpesialPower_", slot, unit); }

// Decks.
inline constexpr std::string_view NowDeackNum = "NowDeackNum";
inline constexpr std::string_view NowTogijyouDeackNum = "NowTogijyouDeackNum";
inline constexpr std::string_view PlayerDeckLevel = "PlayerDeckLevel";
inline std::string NowPartyUnitID(int slot, int deck) { return Indexed("NowPartyUnitID_", slot, deck); }
inline std::string NowTogijyouPartyUnitID(int slot, int deck) { return Indexed("NowTogijyouPartyUnitID_", slot, deck); }

// Recruiting.
inline constexpr std::string_view SakabaLevel = "SakabaLevel";
inline constexpr std::string_view PremiamLevel = "PremiamLevel";
inline constexpr std::string_view PremiamCount = "PremiamCount";  // decimal text
inline constexpr std::string_view GetGatyaCount = "GetGatyaCount";
inline constexpr std::string_view UnitLevelLimit = "UnitLevelLimit";
inline constexpr std::string_view MaxTabsakuPlateNum = "MaxTabsakuPlateNum";
inline std::string PremiamUnit(int position) { return Indexed("PremiamUnit_", position); }

// Items and orbs, by inventory slot, and how their lists are shown.
inline std::string ItemData(int slot) { return Indexed("ItemData", slot); }
inline std::string OrbData(int slot) { return Indexed("OrbData", slot); }
inline std::string ProtectionItem(int slot) { return Indexed("ProtectionItem", slot); }
inline std::string ProtectionOrb(int slot) { return Indexed("ProtectionOrb", slot); }
inline constexpr std::string_view SortNum = "sortNum";
inline constexpr std::string_view OrbSortNum = "OrbSortNum";
inline constexpr std::string_view ItemMode = "ItemMode";

// Gears. The key without a deck is the old form, which the start-up repairs.
inline constexpr std::string_view GiarDeckID = "GiarDeckID";
inline constexpr std::string_view TotalGiarLevel = "TotalGiarLevel";
inline std::string GiarLevel(int gear) { return Indexed("GiarLevel_", gear); }
inline std::string EquipeGiar(int slot, int deck) { return Indexed("EquipeGiar_", slot, deck); }
inline std::string EquipeGiar(int slot) { return Indexed("EquipeGiar_", slot); }

// The run in progress.
inline constexpr std::string_view LoadGameDataFlg = "LoadGameDataFlg";  // 1 while a run waits to be resumed
inline constexpr std::string_view SavePlayerHP = "SavePlayerHP";  // decimal text
inline constexpr std::string_view SavePlayerVarrider = "SavePlayerVarrider";  // decimal text
inline constexpr std::string_view NowRoomID = "nowRoomID";
inline constexpr std::string_view AreaID = "areaID";
inline constexpr std::string_view EnemyID = "enemyID";
inline constexpr std::string_view DoRezarection = "DoRezarection";
inline constexpr std::string_view LimitBreakEndFlg = "limitBreakEndFlg";
inline constexpr std::string_view NowLimitBreakPoint = "nowLimitBreakPoint";  // float
inline constexpr std::string_view SlotCoinCount = "slotCoinCount";
inline constexpr std::string_view CharengeDungeonFlg = "CharengeDungeonFlg";
inline constexpr std::string_view CharengeDungeonCount = "CharengeDungeonCount";
inline constexpr std::string_view TogijyouFlg = "togijyouFlg";
inline constexpr std::string_view TogijyouRankID = "togijyouRankID";
inline constexpr std::string_view TogijyouRoundNum = "togijyouRoundNum";
inline constexpr std::string_view FerverFlg = "ferverFlg";
inline std::string SkillChageCount(int slot) { return Indexed("skillChageCount_", slot); }
inline std::string GetItemID(int find) { return Indexed("getItemID_", find); }
inline std::string GetItemRearty(int find) { return Indexed("getItemRearty_", find); }
inline std::string GetOrbID(int find) { return Indexed("getOrbID_", find); }
inline std::string GetOrbRearty(int find) { return Indexed("getOrbRearty_", find); }
inline std::string GetOrbData(int find) { return Indexed("getOrbData_", find); }  // text: the orb's whole record
inline std::string CoinSaveData(std::string_view scene) {  // text
    std::string key;
    key.reserve(scene.size() + 16);  // g++ 12 at -O2 warns falsely about a plain addition here
    return key.append(scene).append("_CoinSaveData");
}

// clang-format on

}  // namespace Key

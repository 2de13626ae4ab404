/*
 * Fills a reused row with a floor, a trial or a rank, and starts the run it shows. ShowPlate
 * stores the index and branches on the kind that was set when the row was built; a tap comes back
 * through GameStartButton, which branches the same way and works on that stored index. The tower
 * and the trials test the party's cost, write the run into GlobalParam and ask for the change of
 * scene. The arena writes its rank and opens the party list instead.
 */
#include "home/dungeon/DungeonPlate.h"

#include <fmt/format.h>

#include <array>

#include "data/GameData.h"
#include "data/ids/GuideId.h"
#include "home/HomeControoler.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/dialog/YesNoButtonControoler.h"
#include "home/dungeon/ChallengeRules.h"
#include "home/dungeon/DungeonControoler.h"
#include "home/sound/SoundController.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Ui.h"
#include "state/GetState.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"
#include "state/text/AbirtyText.h"
#include "state/text/LocaraizeText.h"
#include "theme/Palette.h"

namespace {

constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};
constexpr Color kSilhouette{0.05f, 0.04f, 0.12f, 0.9f};
constexpr std::array kDifficultyColors = {Color::Hex(0x2f9e55), Color::Hex(0xc98a1c), Color::Hex(0xc23b3b)};

// Reward lines are written for parchment; the plate is dark.
std::string ForDarkPlate(std::string text) {
    constexpr std::string_view kParchmentColor = "c04200";
    // The search goes on from the place just replaced. The new colour does not hold the old one,
    // so the loop ends, and both have six characters, so the text keeps its length.
    for (size_t at = text.find(kParchmentColor); at != text.npos; at = text.find(kParchmentColor, at))
        text.replace(at, kParchmentColor.size(), "ffbb00");
    return text;
}

}  // namespace

void DungeonPlate::ShowPlate(int num) {
    index = num;
    button_->name = fmt::format("DungeonPlate.GameStartButton:{}", num);
    button_->interactable = true;
    switch (kind) {
        case Kind::Tower: return ShowTower();
        case Kind::Challenge: return ShowChallenge();
        case Kind::Arena: return ShowArena();
    }
}

void DungeonPlate::ShowTower() {
    // The last cleared area counts from 0, as index does: after 4, plates 0 to 4 are cleared and 5
    // is next. Before the first win, HasClearedAFloor keeps floor 0 from counting as cleared.
    const bool cleared = Saved::HasClearedAFloor() && Saved::LastClearArea() >= index;
    // Until the demo has been watched the floor keeps its number to itself, as the battle's banner does.
    const std::string floor = Saved::Flag(Key::DemoFlg) ? std::string("???") : std::to_string(index + 1);
    text->SetText(LocaraizeText::Ui(UiText::Floor, floor));
    clearMark->SetActive(cleared);
    nextMark_->SetActive(!cleared);
    // Floors past the end of the table start over: with 50 rows, index 53 would take the boss of
    // row 3.
    const int boss = GameData::AreaData[index % GameData::AreaData.Rows()][AreaCol::Boss];
    picture_->sprite = Hub().GetSprite(boss, SpriteType::Enemy);
    // The boss of a floor not yet beaten is only a shadow.
    picture_->color = cleared ? kWhite : kSilhouette;
    tyutorealHand->SetActive(!Saved::GuideSeen(GuideId::BattleBasics));
}

void DungeonPlate::ShowChallenge() {
    // The slot and the dungeon in it are two numbers. Name and rule go by the dungeon; reward,
    // difficulty and the cleared flag go by the slot.
    const int dungeon = ChallengeRules::DungeonInSlot(index);
    text->SetText(LocaraizeText::CharengeDungeonName(dungeon));
    detail_->SetText(ChallengeRules::RuleText(dungeon));
    reward_->SetText(fmt::format("x{}", ChallengeRules::StoneReward(index)));
    nanidoText->SetText(LocaraizeText::Ui(UiText::Difficulty) + ChallengeRules::Difficulty(index));
    const Color tone = kDifficultyColors.at(index);
    nanidoText->Object().Get<ui::Panel>()->style.top = tone;
    nanidoText->Object().Get<ui::Panel>()->style.bottom = tone.Darker(0.35f);
    const bool cleared = Saved::Flag(Key::CharengeDungeonClearFlg(index));
    clearMark->SetActive(cleared);
    // Only the picture is dimmed. The button stays on, so a tap on a cleared trial still reaches
    // StartChallenge and its alert.
    banner_->color = cleared ? kDimmed : kWhite;
}

void DungeonPlate::ShowArena() {
    const auto rank = GameData::TogijyouData[index];
    text->SetText(fmt::format("LEVEL {}", rank[ArenaCol::Level]));
    const int upgrade = rank[ArenaCol::Reward];
    detail_->SetText(upgrade == kNone ? "???"
                                      : ForDarkPlate(AbirtyText::GetAbirtyText(
                                            upgrade, GameData::MusouPowerData[upgrade][UpgradeCol::PerLevel])));

    const int cleared = Saved::ClearedArenaRank();
    // With rank 3 cleared, 0 to 3 are won and can be fought again, 4 is next and 5 upwards are
    // locked. With none cleared, opening rank 0 rests on kNone + 1 being 0.
    const bool won = cleared != kNone && cleared >= index;
    const bool next = !won && index == cleared + 1;
    clearMark->SetActive(won);
    nextMark_->SetActive(next);
    lockSeet_->SetActive(!won && !next);
    button_->interactable = won || next;
    banner_->color = won || next ? kWhite : kDimmed;
}

void DungeonPlate::GameStartButton() {
    switch (kind) {
        case Kind::Tower: return StartTower();
        case Kind::Challenge: return StartChallenge();
        case Kind::Arena: return StartArena();
    }
}

void DungeonPlate::StartTower() {
    if (GlobalParam::totalCost > GlobalParam::maxCost) return Hub().ararrtControoler->ShowArrart(Alert::CostOver);
    Hub().soundController->SoundPlay(Sfx::RunStart);
    GlobalParam::areaID = index;
    Hub().yesNoButtonControoler->ChangeSean(false);
    GlobalParam::charengeDungeonFlg = false;
    GlobalParam::togijyouFlg = false;
    GlobalParam::ferverDungeonFlg = false;
}

void DungeonPlate::StartChallenge() {
    const int dungeon = ChallengeRules::DungeonInSlot(index);
    const int costLimit = GameData::CharangeDungeonData[dungeon][ChallengeCol::CostLimit];
    ArarrtControoler& alert = *Hub().ararrtControoler;
    // The dungeon's own limit is tested before the general one: with a cost of 30, a limit of 20
    // here and 25 in general, the alert names 20. A cost equal to a limit passes, and kNone means
    // the dungeon has no limit of its own.
    if (costLimit != kNone && GlobalParam::totalCost > costLimit)
        return alert.ShowArrart(Alert::DungeonCostLimit, costLimit);
    if (GlobalParam::totalCost > GlobalParam::maxCost) return alert.ShowArrart(Alert::CostOver);
    if (Saved::Flag(Key::CharengeDungeonClearFlg(index))) return alert.ShowArrart(Alert::TrialAlreadyCleared);

    GlobalParam::charengeDungeonPos = index;
    GlobalParam::charengeDungeonFlg = true;
    GlobalParam::togijyouFlg = false;
    GlobalParam::ferverDungeonFlg = false;
    GlobalParam::areaID = dungeon;
    Hub().soundController->SoundPlay(Sfx::RunStart);
    Hub().yesNoButtonControoler->ChangeSean(false);
}

void DungeonPlate::StartArena() {
    Hub().soundController->SoundPlay(Sfx::Button);
    // No cost is tested here, as StartTougijyou does that for the three parties. The arena flag
    // and party 0 are set before the stats are computed and the list opens.
    GlobalParam::togijyouRankID = GlobalParam::areaID = index;
    GlobalParam::togijyouFlg = true;
    Prefs::SetInt(Key::NowTogijyouDeackNum, 0);
    GetState::GetPlayerStatsu();
    HomeControoler& home = window_->Home();
    home.OpenTogijyouUnitListWindow();
    if (index == GameData::TogijyouData.Rows() - 1) home.ShowGuideOnce(GuideId::LastArenaRank);
}

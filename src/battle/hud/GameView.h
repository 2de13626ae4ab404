#pragma once

#include <array>
#include <cstdint>

#include "battle/hud/HudLayout.h"
#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

class FindPopup;
class Tween;
struct ItemRecord;
struct OrbRecord;

// All that the battle shows of itself. The rules never draw: they change GlobalParam, which the bars follow by
// themselves, and tell the view what has happened.
class GameView : public Behaviour {
public:
    // What the step texts announce.
    enum GameText : int { StageTitle, BossWarning, Victory, Defeat };

    static GameView& Build(const HudLayout::Regions& hud);

    // `target` when it lies within `maxDelta` of `current`, else that far toward it.
    static int64_t MoveTowardsLong(int64_t current, int64_t target, int64_t maxDelta);

    // Handed over by the dungeon's building.
    std::array<Handle<Tween>, 2> doorTween;

    // Redraws all bars at once, for a new enemy.
    void SetHP();
    // A broken enemy's HP bar changes colour and throbs.
    void ShowEnemyBroken(bool broken);
    void ShowEnemyTurn();
    void ShowSlotCoint();
    // The enemy's HP bar is shown only while an enemy stands in the room.
    void ShowEnemyHPBar(bool shown);
    void ShowRoomsLabel(std::string_view text);
    void ShowSlotGauge(bool shown);

    // Every hit of the party counts into the combo, which ends after a pause or with the room.
    void ShowCombo();
    void EndCombo();
    // This run's best combo, once it beats the stored best; else 0.
    int MaxComboCount() const { return maxComboCount; }
    // A run given up keeps no record.
    void ForgetBestCombo() { maxComboCount = 0; }

    // Explains a skill while its owner is pressed. The slot may be the enemy's, and the skill kNone.
    void ShowSkillWindow(int skillID, int partyID);
    void HideSkillWindow();

    // An EffectId at one of FieldDimensions::kEffectAnchors.
    static void InstanceEff(int effID, int posID);
    static void CameraShake();

    // The stage title, the boss warning and the two results; and the door of each new room.
    void StartShowGameText(GameText type);
    void StartDoorAnimation();

    // The burst: its gauge becomes full, its button shows the party's cut-in, whose end starts it. It drains away
    // by itself and ends once for the whole run.
    void LimitBreakRedy();
    void LimitBreakButton();
    void StartLimitBreak();
    void EndLimitBreak();
    // Hides the burst's button for good, as after a resumed run that has used it.
    void HideLimitBreakButton();
    void ShowLimitBreakPanels(bool shown);
    GameObject& LimitBreakButtonObject() const { return *limitBreakButton_; }

    // Announces a find. `res` is its number in the bag, or -1 when there was no room for it.
    void ShowGetItem(const ItemRecord& itemData, int res);
    void ShowGetItem(const OrbRecord& itemData, int res);
    void GetSozaiWindow(int id);
    // A currency that the run has earned: theme::Goods `id`, so much of it.
    void ShowGetItemInfo(int id, int64_t num);

    void OnStart() override;
    void OnUpdate() override;

private:
    friend class GameViewLayout;

    struct Bar {
        ui::Slider* fill = nullptr;
        ui::Slider* barrier = nullptr;
    };

    void ShowHPBar(int type, int64_t maxHP, int64_t currentHP);
    void ShowPlayerHPBar();
    void ShowPlayerVarrierBar();
    void ShowLimitBreakBar();
    void FollowEnemyBar(int64_t target, int64_t& shown, int type);
    void ShowLimitText(float value);
    void ShowPartyHPText();
    Routine ShowGameText(GameText type);
    Routine HideCombo();
    Routine HideComboText();
    void DrainLimitBreak();
    void PlayPulseEffect(int pulseCount);

    // The values that the bars show now.
    int64_t tmpPlayerHP = 0;
    int64_t tmpEnemyHP = 0;
    int64_t tmpPlayerVarier = 0;
    int64_t tmpEnemyVarier = 0;
    float tmpLimitBar = 0;

    Bar partyBar_;
    Bar enemyBar_;
    GameObject* enemyHPBar_ = nullptr;
    ui::Text* HPText = nullptr;
    ui::Text* enemyHPText_ = nullptr;
    ui::Text* nokoriText = nullptr;
    ui::Text* enemyAttackTurn = nullptr;
    GameObject* enemyTurnBadge_ = nullptr;
    ui::Slider* slotBar = nullptr;
    GameObject* slotPanel_ = nullptr;

    // The combo: a count, its bonus and the damage of the combo.
    GameObject* comboPanel_ = nullptr;
    ui::Text* comboCountText_ = nullptr;
    ui::Text* comboBonusText_ = nullptr;
    ui::Text* comboDamageText_ = nullptr;
    int tmpComboCount = 0;
    int maxComboCount = 0;
    float comboTimeOut_ = 3;

    // The skill and leader-skill windows.
    GameObject* skillWindow = nullptr;
    GameObject* leaderSkillWindow = nullptr;
    std::array<ui::Text*, 3> skillText{};
    std::array<ui::Text*, 2> leaderSkillText{};
    GameObject* CTTextObj = nullptr;
    ui::Text* nameText = nullptr;

    // The step texts: the title with its backdrop, the boss warning, victory and defeat, and the arena's two.
    enum TextObject : int { Title, Boss, Clear, Lost, RoundWon, ArenaWon, Backdrop, TextCount };
    std::array<GameObject*, TextCount> gametext{};
    ui::Text* titleText_ = nullptr;
    ui::Image* titleBanner_ = nullptr;

    // The burst.
    std::array<GameObject*, 2> limitBreakObj{};  // the gauge, and the button's panel
    ui::Slider* limitBreakSlider = nullptr;
    ui::Text* limitBreakText = nullptr;
    GameObject* limitBreakButton_ = nullptr;
    GameObject* breakText = nullptr;
    GameObject* limitBreakTextObj = nullptr;
    std::array<ui::Image*, 5> limitBreakUnit{};
    GameObject* concwntRateEff = nullptr;
    float downLimitBreakTimeNum = 0;
    bool redyLimitBreakFlg = false;

    FindPopup* findPopup_ = nullptr;
};

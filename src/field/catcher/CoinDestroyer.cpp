/*
 * Removes coins and boxes that fall beside the trough and lets the skills in force react to the
 * loss. The trigger handler plays the sound and removes the object, and only a NormalCoin goes
 * through LoseNormalCoin first. There the party's skills may attack, heal or drop objects, while
 * the enemy's may drop objects, hurt the party or hasten its own attack.
 */
#include "battle/combat/BattleFanction.h"
#include "battle/hud/GameView.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "data/ids/ObjectId.h"
#include "data/ids/SkillType.h"
#include "data/ids/Upgrade.h"
#include "field/FieldTags.h"
#include "field/catcher/CatchRules.h"
#include "field/catcher/CoinCacher.h"
#include "field/objects/CoinEffect.h"
#include "field/objects/CoinManager.h"
#include "field/objects/DropPoint.h"
#include "home/sound/SoundController.h"
#include "state/Arithmetic.h"
#include "state/GlobalParam.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"

namespace {

using GP = GlobalParam;

// A skill that drops objects for every lost coin.
void DropForSkill(int skillRow) {
    const auto& skill = PlayerData::SkillDatas[skillRow];
    Hub().coinManager->InstanceObj(skill[SkillCol::Value2], DropPoint::Sides, skill[SkillCol::Value]);
}

}  // namespace

void CoinDestroyer::OnTriggerEnter(GameObject& other) {
    auto* lost = other.Get<CoinEffect>();
    if (!lost || !lost->IsOnField()) return;
    SoundController* sound = Hub().soundController;
    if (other.tag == FieldTag::kCoin) {
        if (sound) sound->SoundPlay(GP::togijyouFlg ? Sfx::ArenaGutter : Sfx::Gutter);
        if (lost->coinValue == ObjectId::NormalCoin) LoseNormalCoin();
        lost->removeCoin();
    } else if (other.tag == FieldTag::kTreasureBox) {
        if (sound) sound->SoundPlay(Sfx::Gutter);
        lost->removeCoin();
    }
}

void CoinDestroyer::LoseNormalCoin() {
    const auto& dsp = GP::DoSkillParam;
    BattleFanction* battle = Hub().battleFanction;
    // The lost coin attacks as a plain catch would, and the heal per catch comes along with this
    // skill only.
    if (dsp[SkillType::GutterAttack][GP::kPartySide] >= 1 && battle) {
        battle->DoPlayerAttack(CatchType::Plain);
        CatchRules::CoinHeal(dsp[SkillType::HealPerCatch][GP::kPartySide], true);
    }
    // The stored value is itself a row of the skill table, so anything below 1 means no such
    // skill.
    if (const int row = dsp[SkillType::GutterDrop][GP::kPartySide]; row >= 1) DropForSkill(row);
    if (const int row = dsp[SkillType::GutterDrop][GP::kEnemySide]; row >= 1) DropForSkill(row);
    if (const int share = dsp[SkillType::GutterDamage][GP::kEnemySide]; share >= 1) {
        CatchRules::HurtParty(Percent(GP::PlayerMaxHP, share), PopupKind::PartyHurt);
    }
    if (dsp[SkillType::GutterHaste][GP::kEnemySide] >= 1) {
        // Every lost coin takes one turn off: a counter at 1 reaches 0, is shown, and the enemy
        // attacks in the same call.
        --GP::enemyAttackTurn;
        if (Hub().gameView) Hub().gameView->ShowEnemyTurn();
        if (GP::enemyAttackTurn <= 0 && battle) battle->CallEnemyAttack();
    }
}

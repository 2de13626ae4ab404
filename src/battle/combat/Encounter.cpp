// Each room holds one enemy: it is chosen, built and put before the door.
#include "battle/combat/BattleFanction.h"
#include "battle/combat/BreakGauge.h"
#include "battle/combat/EnemyPlate.h"
#include "battle/hud/GameView.h"
#include "battle/skills/FighterMarks.h"
#include "battle/skills/SkillControoler.h"
#include "data/EnemyData.h"
#include "data/ids/Status.h"
#include "data/ids/Upgrade.h"
#include "field/look/EnemyPicture.h"
#include "field/look/FieldDimensions.h"
#include "state/GlobalParam.h"
#include "state/Saved.h"
#include "state/hub/CallSinglton.h"
#include "state/rules/EnemyDataBuilder.h"

using GP = GlobalParam;

Vec3 BattleFanction::EnemyHome() {
    // A place set in the hub wins over the fixed one. Lunges read it anew, so they start and end
    // where the enemy was put.
    const GameObject* place = Hub().enemyObjBuildPos;
    return place ? place->position : FieldDimensions::kEnemyPlace;
}

void BattleFanction::EnemyEncount() {
    // The choice comes first, since everything below reads GP::enemyID and the values of that
    // enemy.
    EnemyDataBuilder::GetEnemyID(GP::bossFlg);
    SettingManerger& hub = Hub();
    GameView* view = hub.gameView;
    if (view) view->SetHP();
    const auto& enemy = EnemyData::EnemyDatas[GP::enemyID];
    plate_.Show(GP::enemyID);

    // A fallen enemy has been destroyed by EnemyDead already; this removes one that is still
    // standing.
    if (GameObject* old = instanceEnemyObj) old->Destroy();
    GameObject& picture = GameObject::Create("Enemy");
    picture.position = EnemyHome();
    const bool openSky = GP::togijyouFlg || GP::charengeDungeonFlg;
    picture.Add<EnemyPicture>(enemy[EnemyCol::Picture],
                              openSky ? EnemyPicture::Light::OpenSky : EnemyPicture::Light::Torches);
    instanceEnemyObj = picture;

    GP::enemyChageNum = 0;
    // Without the upgrade the gauge stays hidden, and SetBreakPoint ignores its points too.
    gauge_.ShowFor(GP::nowBreakPt, GP::maxBreakPt, Saved::HasUpgrade(Upgrade::BreakUnlock));
    // What the last enemy suffered is not this one's.
    SkillControoler& skills = *hub.skillControoler;
    // EnemyDead switched the marks off with the last enemy.
    if (FighterMarks* marks = skills.marks[GP::kEnemySlot]) marks->Object().SetActive(true);
    // Statuses at 0 are sent as well, as that is what clears a mark left from before.
    for (int status = 0; status < Status::Count; ++status) {
        skills.JuoutaiijyouMarkConrooler(GP::kEnemySlot, status, GP::jyoutaiijyou[GP::kEnemySlot][status] > 0);
    }
    skills.ShowParamMarks();
    if (view) {
        // The view may still show the last enemy as broken.
        view->ShowEnemyBroken(false);
        view->ShowEnemyTurn();
    }
}

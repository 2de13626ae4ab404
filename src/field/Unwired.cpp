// Bodies that the battle links against until the field's classes are in.
#include "field/BattleField.h"
#include "field/building/BuildDungeonObj.h"
#include "field/building/GutterWall.h"
#include "field/gears/GiarScript.h"
#include "field/gimmicks/BunasTagetObj.h"
#include "field/gimmicks/SpecialObjects.h"
#include "field/look/Effects.h"
#include "field/look/EnemyPicture.h"
#include "field/objects/CoinEffect.h"
#include "field/objects/CoinManager.h"
#include "field/objects/SaveManager.h"
#include "field/pools/PoolAtache.h"
#include "field/pools/PoolManerger.h"
#include "field/shooter/CoinShoter.h"
#include "field/slot/SlotScript.h"

void BuildField(SettingManerger&) {}
void CoinShoter::ShotCoin(float, float, float) {}
void CoinShoter::JyoutaiijyouKeika(bool) {}
void CoinEffect::removeCoin() {}
void CoinEffect::OnCollisionEnter(GameObject&) {}
void CoinManager::InstanceObj(int, int, int) {}
Routine CoinManager::InstanceObj_Crutin(int, int, int) {
    co_return;
}
void CoinManager::EnemyDeadAddObj(int, int) {}
GameObject& CoinManager::Place(int, Vec3, Quat) {
    return Object();
}
void SaveManager::SaveDataReflesh() {}
void PoolAtache::Init() {}
GameObject* PoolManerger::Place(GenericPool&, Vec3) {
    return nullptr;
}
GameObject* PoolManerger::Embellish(GenericPool&, Vec3) {
    return nullptr;
}
GameObject* PoolManerger::InstangeObj0(Vec3) {
    return nullptr;
}
GameObject* PoolManerger::InstangeAttackEff(Vec3, int) {
    return nullptr;
}
BuildDungeonObj& BuildDungeonObj::Create(BuildingLook::Place) {
    return GameObject::Create().Add<BuildDungeonObj>();
}
void BuildDungeonObj::OnStart() {}
void GutterWall::Raise() {}
void GutterWall::Lower() {}
GiarScript& GiarScript::Create(int id, Vec3) {
    return GameObject::Create().Add<GiarScript>(id);
}
void GiarScript::StartGiar(int) {}
void SlotScript::SetSlotCoin() {}
void SlotScript::StopSlot() {}
BunasTagetObj& BunasTagetObj::Create(Vec3) {
    return GameObject::Create().Add<BunasTagetObj>();
}
void BunasTagetObj::OnUpdate() {}
void BunasTagetObj::OnCreate() {}
void BunasTagetObj::OnCollisionEnter(GameObject&) {}
GameObject* SpecialObjects::Create(int) {
    return nullptr;
}
void EnemyPicture::OnCreate() {}
void EnemyPicture::OnUpdate() {}
void Effects::Add(GameObject&, int) {}
GameObject& Effects::Play(int, Vec3) {
    return GameObject::Create();
}

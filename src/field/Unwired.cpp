// Bodies that the battle links against until the field's classes are in.
#include "field/gimmicks/BunasTagetObj.h"
#include "field/gimmicks/SpecialObjects.h"
#include "field/look/EnemyPicture.h"
#include "field/slot/SlotScript.h"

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

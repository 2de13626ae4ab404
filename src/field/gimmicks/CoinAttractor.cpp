/*
 * Moves a tornado in physics steps and pulls, lifts and slows the coin-tagged bodies within its
 * reach. When lifeTime is over, StopTornado ends the pull and lets the particles fade before the
 * object is destroyed.
 */
#include "field/gimmicks/CoinAttractor.h"

#include "field/FieldTags.h"
#include "field/objects/CoinEffect.h"
#include "field/objects/FieldObject.h"
#include "field/pools/PoolManerger.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/world/ParticleSystem.h"
#include "state/hub/CallSinglton.h"

namespace {

constexpr float kFadeSeconds = 1.5f;
constexpr float kOnAxis = 0.00001f;

}  // namespace

void CoinAttractor::OnCreate() {
    Invoke("StopTornado", settings_.lifeTime, [this] { StopTornado(); });
}

void CoinAttractor::OnPhysicsStep() {
    GameObject& object = Object();
    const float step = settings_.moveSpeed * Time::kPhysicsStep;
    // Comes before the isActive test, so the tornado travels on while it fades.
    if (settings_.MoveType == AlongMinusX) object.position += Vec3(-step, 0, 0);
    if (settings_.MoveType == AlongPlusZ) object.position += Vec3(0, 0, step);
    if (!isActive) return;
    const Vec3 centre = object.WorldPosition();
    for (GameObject* found : Physics::OverlapSphere(centre, settings_.radius, FieldLayer::kObjects)) {
        if (found->tag != FieldTag::kCoin) continue;
        auto* body = found->Get<RigidBody>();
        if (!body) continue;
        auto* effect = found->Get<CoinEffect>();
        if (effect && effect->IsOnField() && FieldObject::IsHarmful(effect->coinValue)) {
            if (Hub().Pool) Hub().Pool->InstangeObj8(body->Position());
            effect->removeCoin();
            continue;
        }
        const Vec3 toAxis{centre.x - body->Position().x, 0, centre.z - body->Position().z};
        const float d = glm::length(toAxis);
        const Vec3 inward = d > kOnAxis ? toAxis / d : Vec3(0);
        if (d > settings_.safeZoneRadius) {
            // The pull grows with the distance: at 2 of a radius of 4 it is 20 * 0.5 = 10. Within
            // safeZoneRadius there is none, so objects near the axis are not thrown back and forth
            // across it.
            body->AddAcceleration(inward * settings_.inwardForce * std::min(d / settings_.radius, 1.f));
        }
        body->AddAcceleration({0, settings_.upwardForce, 0});
        const Vec3 v = body->Velocity();
        // Applied at each physics step: 0.9 leaves about 35 % after ten. Vertical speed is spared,
        // as damping it would work against the lift.
        body->SetVelocity({v.x * settings_.horizontalDamping, v.y, v.z * settings_.horizontalDamping});
    }
}

void CoinAttractor::StopTornado() {
    isActive = false;
    ParticleSystem::StopAll(Object());
    Object().DestroyAfter(kFadeSeconds);
}

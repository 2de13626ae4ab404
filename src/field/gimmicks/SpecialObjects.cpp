/*
 * Builds the objects that skills put on the field, chosen by id. Create picks the numbers for the
 * id and hands them to a maker, which creates the object, sets its place, adds its look and any
 * physics body, and adds the behaviour last. From then on the behaviour runs the object, and the
 * caller gets only a pointer to it. For ids that cover three levels, the distance from the first
 * id is the index into a table of reaches.
 */
#include "field/gimmicks/SpecialObjects.h"

#include "data/ids/ObjectId.h"
#include "field/FieldTags.h"
#include "field/gimmicks/CoinAttractor.h"
#include "field/gimmicks/CoinChengeSkillObj.h"
#include "field/gimmicks/DaekZoneScript.h"
#include "field/look/GimmickLook.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"

namespace SpecialObjects {
namespace {

// The party's tornado rises on the shelf before the bar and drifts toward the edge, wider at each level; the enemy's
// whirls across the shelf from the left.
constexpr Vec3 kPartyTornadoPlace{0.1f, 0, 0};
constexpr std::array<float, 3> kPartyTornadoReach{1.1f, 1.4f, 1.7f};
constexpr float kPartyTornadoSpeed = 0.6f;
constexpr Vec3 kEnemyTornadoPlace{-1, 0, -2};
constexpr float kEnemyTornadoSpeed = 1.4f;
constexpr float kEnemyTornadoReach = 1.2f;
// The trident stands in the lane of the shots; the void sweeps the air they fly through.
constexpr Vec3 kTridentPlace{-1.2f, 0, 0.2f};
// Only x and height last: DaekZoneScript sets z itself, to 0 on creation and then along its sweep.
constexpr Vec3 kDarkZonePlace{-1.7f, 0.75f, 0};
constexpr Vec3 kChangerPlace{-0.9f, 0.1f, 0};
constexpr std::array<float, 3> kChangerReach{0.8f, 1.2f, 1.6f};
// As wide as the changer of the highest level.
constexpr float kRemoverReach = 1.6f;

GameObject& MakeTornado(Vec3 place, CoinAttractor::Settings settings, GimmickLook::Side side) {
    GameObject& object = GameObject::Create("Tornado");
    object.position = place;
    GimmickLook::AddTornado(object, side);
    object.Add<CoinAttractor>(settings);
    return object;
}

GameObject& MakeChanger(float radius, bool removing) {
    GameObject& object = GameObject::Create("CoinChanger");
    // The place must be set before CoinChengeSkillObj is added, since its one search, made in
    // OnCreate, is centred on the object's position.
    object.position = kChangerPlace;
    GimmickLook::AddCoinChanger(object, removing ? GimmickLook::Change::Remove : GimmickLook::Change::ToWind, radius);
    // targetObjID keeps its default, kElementCoins, so the changing form turns the four coins of
    // kChangedCoins and leaves wind coins as they are.
    CoinChengeSkillObj::Settings settings;
    settings.radius = radius;
    settings.changeObjID = ObjectId::WindCoin;
    // When this is set, changeObjID is not read.
    settings.destroyFlg = removing;
    object.Add<CoinChengeSkillObj>(settings);
    return object;
}

GameObject& MakeTrident() {
    GameObject& object = GameObject::Create("Trident");
    object.position = kTridentPlace;
    object.tag = FieldTag::kWall;
    const Vec3 size = GimmickLook::kTridentSize;
    // The box is centred half its height above the origin, so that its foot, not its middle,
    // stands at kTridentPlace.
    object.Add<RigidBody>(RigidBody::Kind::Kinematic, Collider::Box(size, {0, size.y / 2, 0}));
    // This part of the look is only for the arrival: traidentScript destroys it after
    // kArrivalSeconds, while the trident stays.
    GameObject& arrival = GimmickLook::AddTrident(object);
    object.Add<traidentScript>(arrival);
    return object;
}

GameObject& MakeDarkZone() {
    GameObject& object = GameObject::Create("DarkZone");
    object.position = kDarkZonePlace;
    // A trigger reports what enters it without stopping it, which is how DaekZoneScript learns of
    // the coins that fly in.
    object.Add<RigidBody>(RigidBody::Kind::Trigger, Collider::Sphere(GimmickLook::kDarkZoneRadius));
    GimmickLook::AddDarkZone(object);
    object.Add<DaekZoneScript>();
    return object;
}

}  // namespace

GameObject* Create(int id) {
    switch (id) {
        case Tornado:
        case Tornado + 1:
        case Tornado + 2: {
            CoinAttractor::Settings settings;
            // The case labels keep the index within 0 to 2: id 2 gives a reach of 1.7.
            settings.radius = kPartyTornadoReach[id - Tornado];
            settings.moveSpeed = kPartyTornadoSpeed;
            settings.MoveType = CoinAttractor::AlongMinusX;
            return &MakeTornado(kPartyTornadoPlace, settings, GimmickLook::Side::Party);
        }
        case EnemyTornado: {
            CoinAttractor::Settings settings;
            settings.radius = kEnemyTornadoReach;
            settings.moveSpeed = kEnemyTornadoSpeed;
            settings.MoveType = CoinAttractor::AlongPlusZ;
            return &MakeTornado(kEnemyTornadoPlace, settings, GimmickLook::Side::Enemy);
        }
        case Trident: return &MakeTrident();
        case DarkZone: return &MakeDarkZone();
        case WindChanger:
        case WindChanger + 1:
        // Id 7 gives index 1, a reach of 1.2.
        case WindChanger + 2: return &MakeChanger(kChangerReach[id - WindChanger], false);
        case CoinRemover: return &MakeChanger(kRemoverReach, true);
        // Negative ids and those from Count upward end here, so a caller must be ready for null.
        default: return nullptr;
    }
}

}  // namespace SpecialObjects

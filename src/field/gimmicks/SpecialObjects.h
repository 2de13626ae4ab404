#pragma once

class GameObject;

// What skills of SkillType::SpecialObject put on the field. Each acts on its own and goes by itself.
namespace SpecialObjects {

enum Id : int {
    Tornado = 0,  // The party's, by skill level: 0 to 2.
    EnemyTornado = 3,
    Trident = 4,
    DarkZone = 5,
    WindChanger = 6,  // By skill level: 6 to 8.
    CoinRemover = 9,
    Count = 10,
};

// At its own place. Null for an id that names none.
GameObject* Create(int id);

}  // namespace SpecialObjects

// Bodies that the battle's flow links against until the rules of the fight are in.
#include "battle/combat/BattleFanction.h"

BattleFanction::BattleFanction(EnemyPlate& plate, BreakGauge& gauge, DamagePopups& popups)
    : plate_(plate), gauge_(gauge), popups_(popups) {}

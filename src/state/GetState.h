#pragma once

// GetState is the rule book: one namespace, written down by topic.
#include "state/records/Inventory.h"
#include "state/records/NewSave.h"
#include "state/records/UnitList.h"
#include "state/rules/DamageRules.h"
#include "state/rules/EconomyRules.h"
#include "state/rules/EnemyRules.h"
#include "state/rules/PartyRules.h"
#include "state/rules/UnitRules.h"

#include "data/PlayerData.h"
#include "data/ids/Element.h"
#include "data/ids/LeaderSkillType.h"
#include "data/ids/ObjectId.h"

namespace PlayerData {
namespace {

// clang-format off
constexpr Row<int, LeaderSkillCol> kLeaderSkillDatas[] = {
    {LeaderSkillType::HealBoost, 40, 0, 0                                     },  // 0 First Aid I
    {LeaderSkillType::HealBoost, 55, 0, 0                                     },  // 1 First Aid II
    {LeaderSkillType::HealBoost, 70, 0, 0                                     },  // 2 First Aid III
    {LeaderSkillType::DamageCut, 2, Element::Fire, 0                          },  // 3 Hard Body I
    {LeaderSkillType::DamageCut, 3, Element::Fire, 0                          },  // 4 Hard Body II
    {LeaderSkillType::DamageCut, 4, Element::Fire, 0                          },  // 5 Hard Body III
    {LeaderSkillType::ComboBonus, 30, 20, 0                                   },  // 6 Rush Power I
    {LeaderSkillType::ComboBonus, 60, 20, 0                                   },  // 7 Rush Power II
    {LeaderSkillType::ComboBonus, 90, 20, 0                                   },  // 8 Rush Power III
    {LeaderSkillType::BurstGain, 20, 0, 0                                     },  // 9 Concentration I
    {LeaderSkillType::BurstGain, 35, 0, 0                                     },  // 10 Concentration II
    {LeaderSkillType::BurstGain, 50, 0, 0                                     },  // 11 Concentration III
    {LeaderSkillType::TreasureDrop, 4, 0, 5                                   },  // 12 Treasure Hunt I
    {LeaderSkillType::TreasureDrop, 6, 0, 5                                   },  // 13 Treasure Hunt II
    {LeaderSkillType::TreasureDrop, 9, 0, 5                                   },  // 14 Treasure Hunt III
    {LeaderSkillType::BreakPower, 20, 3, 0                                    },  // 15 Hard Hit I
    {LeaderSkillType::BreakPower, 30, 3, 0                                    },  // 16 Hard Hit II
    {LeaderSkillType::BreakPower, 40, 3, 0                                    },  // 17 Hard Hit III
    {LeaderSkillType::Atk, 15, Element::Fire, 0                               },  // 18 Burning Soul I
    {LeaderSkillType::Atk, 25, Element::Fire, 0                               },  // 19 Burning Soul II
    {LeaderSkillType::Atk, 35, Element::Fire, 0                               },  // 20 Burning Soul III
    {LeaderSkillType::DropOnBreak, 1, ObjectId::HiPotion, 0                   },  // 21 Plunder I
    {LeaderSkillType::DropOnBreak, 2, ObjectId::HiPotion, 0                   },  // 22 Plunder II
    {LeaderSkillType::DropOnBreak, 3, ObjectId::HiPotion, 0                   },  // 23 Plunder III
    {LeaderSkillType::BurstTime, 20, 1, 5                                     },  // 24 Limit Extend I
    {LeaderSkillType::BurstTime, 35, 1, 5                                     },  // 25 Limit Extend II
    {LeaderSkillType::BurstTime, 50, 1, 5                                     },  // 26 Limit Extend III
    {LeaderSkillType::DropEveryShots, 6, ObjectId::FireCoin, 1                },  // 27 Flame of the Holy Sword I
    {LeaderSkillType::DropEveryShots, 5, ObjectId::FireCoin, 1                },  // 28 Flame of the Holy Sword II
    {LeaderSkillType::DropEveryShots, 5, ObjectId::FireCoin, 2                },  // 29 Flame of the Holy Sword III
    {LeaderSkillType::ShootObject, 8, ObjectId::WaterCoin, 0                  },  // 30 Water Dragon Seal I
    {LeaderSkillType::ShootObject, 16, ObjectId::WaterCoin, 0                 },  // 31 Water Dragon Seal II
    {LeaderSkillType::ShootObject, 20, ObjectId::WaterCoin, 0                 },  // 32 Water Dragon Seal III
    {LeaderSkillType::AtkAndDef, 15, Element::Fire, 0                         },  // 33 Gold Passion I
    {LeaderSkillType::AtkAndDef, 20, Element::Fire, 0                         },  // 34 Gold Passion II
    {LeaderSkillType::AtkAndDef, 25, Element::Fire, 0                         },  // 35 Gold Passion III
    {LeaderSkillType::ShootObject, 8, ObjectId::WindCoin, 0                   },  // 36 Wind Dragon Seal I
    {LeaderSkillType::ShootObject, 16, ObjectId::WindCoin, 0                  },  // 37 Wind Dragon Seal II
    {LeaderSkillType::ShootObject, 20, ObjectId::WindCoin, 0                  },  // 38 Wind Dragon Seal III
    {LeaderSkillType::HealOnKill, 10, 20, 0                                   },  // 39 Soul Hunt I
    {LeaderSkillType::HealOnKill, 15, 20, 0                                   },  // 40 Soul Hunt II
    {LeaderSkillType::HealOnKill, 20, 20, 0                                   },  // 41 Soul Hunt III
    {LeaderSkillType::Hp, 15, Element::Any, 0                                 },  // 42 Toughness Heart I
    {LeaderSkillType::Hp, 25, Element::Any, 0                                 },  // 43 Toughness Heart II
    {LeaderSkillType::Hp, 35, Element::Any, 0                                 },  // 44 Toughness Heart III
    {LeaderSkillType::Atk, 20, Element::Wind, 5                               },  // 45 Hunter Sense I
    {LeaderSkillType::Atk, 25, Element::Wind, 5                               },  // 46 Hunter Sense II
    {LeaderSkillType::Atk, 30, Element::Wind, 5                               },  // 47 Hunter Sense III
    {LeaderSkillType::StartObjects, 2, ObjectId::SlotCoin, 0                  },  // 48 Insight Eye I
    {LeaderSkillType::StartObjects, 3, ObjectId::SlotCoin, 0                  },  // 49 Insight Eye II
    {LeaderSkillType::StartObjects, 4, ObjectId::SlotCoin, 0                  },  // 50 Insight Eye III
    {LeaderSkillType::Gold, 4, 0, 0                                           },  // 51 Gold Hunter I
    {LeaderSkillType::Gold, 8, 0, 0                                           },  // 52 Gold Hunter II
    {LeaderSkillType::Gold, 12, 0, 0                                          },  // 53 Gold Hunter III
    {LeaderSkillType::StartObjects, 4, ObjectId::Potion, 7                    },  // 54 Portable Potion I
    {LeaderSkillType::StartObjects, 6, ObjectId::Potion, 7                    },  // 55 Portable Potion II
    {LeaderSkillType::StartObjects, 8, ObjectId::Potion, 7                    },  // 56 Portable Potion III
    {LeaderSkillType::DropEveryShots, 12, ObjectId::WindCoin, 2               },  // 57 Care Package I
    {LeaderSkillType::DropEveryShots, 10, ObjectId::WindCoin, 2               },  // 58 Care Package II
    {LeaderSkillType::DropEveryShots, 8, ObjectId::WindCoin, 2                },  // 59 Care Package III
    {LeaderSkillType::CoinHeal, 50, 1, 0                                      },  // 60 Vitality I
    {LeaderSkillType::CoinHeal, 75, 1, 0                                      },  // 61 Vitality II
    {LeaderSkillType::CoinHeal, 100, 1, 0                                     },  // 62 Vitality III
    {LeaderSkillType::MultiShot, 6, 2, 5                                      },  // 63 Hidden Kunai I
    {LeaderSkillType::MultiShot, 5, 2, 4                                      },  // 64 Hidden Kunai II
    {LeaderSkillType::MultiShot, 4, 2, 3                                      },  // 65 Hidden Kunai III
    {LeaderSkillType::BreakTime, 30, 1, 0                                     },  // 66 Big Wave I
    {LeaderSkillType::BreakTime, 45, 1, 0                                     },  // 67 Big Wave II
    {LeaderSkillType::BreakTime, 60, 1, 0                                     },  // 68 Big Wave III
    {LeaderSkillType::ComboGuard, 25, 25, 7                                   },  // 69 Rushing Beat I
    {LeaderSkillType::ComboGuard, 30, 25, 7                                   },  // 70 Rushing Beat II
    {LeaderSkillType::ComboGuard, 35, 25, 7                                   },  // 71 Rushing Beat III
    {LeaderSkillType::Hp, 25, Element::Wind, 0                                },  // 72 Life Amplifier I
    {LeaderSkillType::Hp, 35, Element::Wind, 0                                },  // 73 Life Amplifier II
    {LeaderSkillType::Hp, 45, Element::Wind, 0                                },  // 74 Life Amplifier III
    {LeaderSkillType::AtkAndDef, 15, Element::Wind, 0                         },  // 75 Wind Veil I
    {LeaderSkillType::AtkAndDef, 20, Element::Wind, 0                         },  // 76 Wind Veil II
    {LeaderSkillType::AtkAndDef, 20, Element::Any, 0                          },  // 77 Wind Veil III
    {LeaderSkillType::StartBarrier, 40, 2, 6                                  },  // 78 Wind Barrier I
    {LeaderSkillType::StartBarrier, 60, 2, 5                                  },  // 79 Wind Barrier II
    {LeaderSkillType::StartBarrier, 80, 2, 4                                  },  // 80 Wind Barrier III
    {LeaderSkillType::ChargeCut, 3, Element::Any, 0                           },  // 81 Waxing Moon I
    {LeaderSkillType::ChargeCut, 4, Element::Any, 0                           },  // 82 Waxing Moon II
    {LeaderSkillType::ChargeCut, 5, Element::Any, 0                           },  // 83 Waxing Moon III
    {LeaderSkillType::StatusGuard, 30, 2, 7                                   },  // 84 Antidote I
    {LeaderSkillType::StatusGuard, 60, 2, 7                                   },  // 85 Antidote II
    {LeaderSkillType::StatusGuard, 90, 2, 7                                   },  // 86 Antidote III
    {LeaderSkillType::AtkAndDef, 10, Element::Water, 0                        },  // 87 Water Enchant I
    {LeaderSkillType::AtkAndDef, 14, Element::Water, 0                        },  // 88 Water Enchant II
    {LeaderSkillType::AtkAndDef, 18, Element::Water, 0                        },  // 89 Water Enchant III
    {LeaderSkillType::DropOnKill, 2, ObjectId::WindCoin, 1                    },  // 90 Lucky Drop I
    {LeaderSkillType::DropOnKill, 4, ObjectId::WindCoin, 1                    },  // 91 Lucky Drop II
    {LeaderSkillType::DropOnKill, 6, ObjectId::WindCoin, 1                    },  // 92 Lucky Drop III
    {LeaderSkillType::StartObjects, 2, ObjectId::FireCoin, 0                  },  // 93 Overflowing Hellfire I
    {LeaderSkillType::StartObjects, 4, ObjectId::FireCoin, 0                  },  // 94 Overflowing Hellfire II
    {LeaderSkillType::StartObjects, 6, ObjectId::FireCoin, 0                  },  // 95 Overflowing Hellfire III
    {LeaderSkillType::PusherSpeed, 15, 20, 0                                  },  // 96 Rail Booster I
    {LeaderSkillType::PusherSpeed, 30, 20, 0                                  },  // 97 Rail Booster II
    {LeaderSkillType::PusherSpeed, 45, 20, 0                                  },  // 98 Rail Booster III
    {LeaderSkillType::Resurrect, 20, 20, 0                                    },  // 99 Resurrect I
    {LeaderSkillType::Resurrect, 30, 40, 0                                    },  // 100 Resurrect II
    {LeaderSkillType::Resurrect, 40, 60, 0                                    },  // 101 Resurrect III
    {LeaderSkillType::LowHpAtk, 40, Element::Any, 0                           },  // 102 Revenge Heart I
    {LeaderSkillType::LowHpAtk, 50, Element::Any, 0                           },  // 103 Revenge Heart II
    {LeaderSkillType::LowHpAtk, 60, Element::Any, 0                           },  // 104 Revenge Heart III
    {LeaderSkillType::ChargeCut, 4, Element::Water, 0                         },  // 105 Quick Act I
    {LeaderSkillType::ChargeCut, 5, Element::Water, 0                         },  // 106 Quick Act II
    {LeaderSkillType::ChargeCut, 6, Element::Water, 0                         },  // 107 Quick Act III
    {LeaderSkillType::DamageCut, 2, Element::Wind, 10                         },  // 108 Wind Shield I
    {LeaderSkillType::DamageCut, 3, Element::Wind, 10                         },  // 109 Wind Shield II
    {LeaderSkillType::DamageCut, 4, Element::Wind, 10                         },  // 110 Wind Shield III
    {LeaderSkillType::Atk, 20, Element::Water, 0                              },  // 111 Twinkle Power I
    {LeaderSkillType::Atk, 30, Element::Water, 0                              },  // 112 Twinkle Power II
    {LeaderSkillType::Atk, 30, Element::Any, 0                                },  // 113 Twinkle Power III
    {LeaderSkillType::DropEveryShots, 8, ObjectId::NormalCoin, 2              },  // 114 Healing Blessing I
    {LeaderSkillType::DropEveryShots, 8, ObjectId::NormalCoin, 3              },  // 115 Healing Blessing II
    {LeaderSkillType::DropEveryShots, 8, ObjectId::NormalCoin, 4              },  // 116 Healing Blessing III
    {LeaderSkillType::SlowEnemy, 1, 1, 0                                      },  // 117 Dark Aura I
    {LeaderSkillType::SlowEnemy, 2, 1, 0                                      },  // 118 Dark Aura II
    {LeaderSkillType::SlowEnemy, 3, 1, 0                                      },  // 119 Dark Aura III
    {LeaderSkillType::DamageCut, 2, Element::Water, 0                         },  // 120 Bubble Shield I
    {LeaderSkillType::DamageCut, 3, Element::Water, 0                         },  // 121 Bubble Shield II
    {LeaderSkillType::DamageCut, 3, Element::Any, 0                           },  // 122 Bubble Shield III
    {LeaderSkillType::ShootObject, 6, ObjectId::FireCoin, 0                   },  // 123 Mark of the Flame Dragon I
    {LeaderSkillType::ShootObject, 12, ObjectId::FireCoin, 0                  },  // 124 Mark of the Flame Dragon II
    {LeaderSkillType::ShootObject, 18, ObjectId::FireCoin, 0                  },  // 125 Mark of the Flame Dragon III
    {LeaderSkillType::BarrierGuard, 15, 0, 0                                  },  // 126 Reinforced Wall I
    {LeaderSkillType::BarrierGuard, 20, 0, 0                                  },  // 127 Reinforced Wall II
    {LeaderSkillType::BarrierGuard, 25, 0, 0                                  },  // 128 Reinforced Wall III
    {LeaderSkillType::FrozenDamage, 35, 0, 0                                  },  // 129 Ice Breaker I
    {LeaderSkillType::FrozenDamage, 50, 0, 0                                  },  // 130 Ice Breaker II
    {LeaderSkillType::FrozenDamage, 65, 0, 0                                  },  // 131 Ice Breaker III
    {LeaderSkillType::AtkPerCatch, 2, Element::Wind, Element::Wind            },  // 132 Blessing of the Forest I
    {LeaderSkillType::AtkPerCatch, 3, Element::Wind, Element::Wind            },  // 133 Blessing of the Forest II
    {LeaderSkillType::AtkPerCatch, 3, Element::Wind, Element::Any             },  // 134 Blessing of the Forest III
    {LeaderSkillType::DropOnCatch, 1, ObjectId::Potion, ObjectId::DarkCoin    },  // 135 Alms of the Dark God I
    {LeaderSkillType::DropOnCatch, 1, ObjectId::NormalCoin, ObjectId::DarkCoin},  // 136 Alms of the Dark God II
    {LeaderSkillType::DropOnCatch, 2, ObjectId::NormalCoin, ObjectId::DarkCoin},  // 137 Alms of the Dark God III
};
// clang-format on

}  // namespace

constinit const Table<int, LeaderSkillCol> LeaderSkillDatas{"LeaderSkillDatas", kLeaderSkillDatas};

}  // namespace PlayerData

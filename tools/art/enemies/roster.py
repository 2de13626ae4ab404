"""Who is who: for each enemy its element, its body and that body's details. The comments name their skills."""
from functools import partial

from kit import DARK, FIRE, GOLD, LEATHER, SILVER, STEEL, WATER, WIND, WOOD

from . import beasts, bipeds, bugs, constructs, dragons, flyers, gear, heads, plants, robed, spirits, swimmers
from .textures import FUR, SCALES

_ICE_SWORD = partial(gear.sword, blade=WATER.light)
_GOLD_CUTLASS = partial(gear.cutlass, blade=GOLD)

ROSTER = {
    0: (SILVER, beasts.rabbit, "#f0dcbc", "#e03050"),  # Pierce
    1: (SILVER, bipeds.runt, "#9cb860", LEATHER, heads.goblin, gear.bomb, gear.goggles),  # Bomb Toss
    2: (SILVER, beasts.rodent, "#8a809c"),  # Stench
    3: (SILVER, flyers.bat, "#b08458", "#e8c898", "courier"),  # Supply Drop
    4: (SILVER, plants.mushroom, "#9a54c8", "#c78bff"),  # Poison Fog
    5: (SILVER, bipeds.brute, "#8ca868", "#a84838", heads.orc, gear.axe, None, None, gear.horned_helm),  # Berserk
    6: (SILVER, beasts.hound, "#7c88ac", "#e4e8f4", GOLD),  # Howl
    7: (SILVER, constructs.golem, "#9c98a8"),  # Stone Armor
    8: (SILVER, constructs.mimic, WOOD, GOLD),  # Switcheroo
    9: (SILVER, robed.witch, "#6c4898", "#a8c880"),  # Wicked Elixir
    10: (FIRE, flyers.bat, "#d83c48", "#f0682c"),  # Hovering
    # Potion Break
    11: (FIRE, bipeds.runt, "#e07850", "#54406c", heads.goblin, gear.club, gear.horned_helm, gear.flask),
    12: (FIRE, beasts.hound, "#64486c", "#c8644c", GOLD, "wolf", True),  # Wild Howl
    13: (FIRE, bugs.spider, "#64406c", "#f8602c"),  # Death Trap
    14: (FIRE, beasts.hound, "#f08a30", "#fbeed4", "#58d070", "cat"),  # Beast Eye
    15: (FIRE, bipeds.skeleton, "#c03838", gear.sword, gear.horned_helm, gear.shield),  # Revenge Curse
    16: (FIRE, spirits.wisp),  # Wall of Flame
    # Power Focus
    17: (FIRE, bipeds.brute, "#d8684c", "#54406c", heads.orc, gear.fireball, None, None, gear.flaming_crest),
    18: (FIRE, robed.jack, "#7c3868"),  # Chaos Illusion
    19: (FIRE, constructs.knight, "#c84840", "#54406c", "element", gear.sword, gear.shield),  # Flame Shield
    20: (WATER, spirits.slime, "#3fa8f0"),  # Slime Spray
    21: (WATER, swimmers.frog, "#48a8d8", "#eef4d0"),  # Water Smoke
    22: (WATER, constructs.golem, "#84bce8", "ice"),  # Ice Armor
    23: (WATER, bipeds.skeleton, "#3868b8", gear.cutlass, gear.tricorn, gear.coin),  # Coin of the Dead
    24: (WATER, bipeds.brute, "#4890d0", "#33406e", heads.frilled_lizard, _ICE_SWORD, None, SCALES),  # Freezing Blade
    25: (WATER, swimmers.turtle, "#68c0b8", "#3868b8"),  # Water Shield
    26: (WATER, swimmers.jellyfish, "#c890f0"),  # Dream Haze
    27: (WATER, plants.mushroom, "#3f80e0", "#f8e860", "cone"),  # Paralytic Mist
    28: (WATER, bugs.crab, "#4880d0"),  # Hydro Smash
    29: (WATER, spirits.ghost, "#dceafa", "sleeper"),  # Weaken Mist
    30: (WIND, plants.maneater, "#58b848", "#f078a8"),  # Nutrient Drain
    31: (WIND, flyers.owl, "#5c9a58", "#eef0c8", True),  # Skill Seal
    32: (WIND, spirits.watcher, "#58a058", "#e83060"),  # Sinister Gaze
    # Dark Tonic
    33: (WIND, bipeds.runt, "#58b058", "#7a4890", heads.goblin, gear.skull_staff, bipeds.plumes, gear.flask),
    34: (WIND, plants.treant, "#9c6c44", "#48a848"),  # Regeneration
    35: (WIND, spirits.ghost, "#e8f8e4"),  # Ghost
    36: (WIND, robed.wraith, "#3c7868"),  # Spectral Hug
    37: (WIND, bipeds.runt, "#58b890", "#54406c", heads.imp, gear.staff),  # Demonic Trick
    38: (WIND, dragons.snake, "#58a848", "cobra"),  # Paralyze Breath
    39: (WIND, bugs.spider, "#48886c", "#d8f040", True),  # Creep Up
    40: (SILVER, flyers.griffin, "#c89450", "#f0eef8"),  # Whirlwind
    41: (SILVER, bipeds.minotaur, "#98643c"),  # Crush
    42: (SILVER, dragons.elder_dragon, "#dce0f0", "#e8b040"),  # Dragon's Judgment
    43: (FIRE, bipeds.fire_oni, "#d83c38"),  # Fist of Rage
    44: (FIRE, swimmers.turtle, "#d0603c", "#5c4058", "volcano"),  # Volcanic Break
    45: (FIRE, beasts.fox_spirit, "#f8ecdc"),  # Curse Flare
    46: (WATER, spirits.slime_king, "#3888e0"),  # Corrupted Slime
    47: (WATER, robed.void_mage, "#34489c"),  # Void Flame
    48: (WATER, swimmers.kraken, "#5868d0"),  # Curse Water
    49: (WIND, bipeds.goblin_king, "#68b048"),  # Bomb Rush
    50: (WIND, robed.lich, "#2f6858"),  # Nemesis Zone
    51: (WIND, dragons.storm_serpent, "#38a878"),  # Cursed Gale
    52: (DARK, constructs.dark_knight, "#54487c"),  # Dark Sword
    53: (SILVER, constructs.automaton, "#98a4c0"),  # Gigaton Punch
    54: (SILVER, bipeds.brute, "#946444", None, heads.bear, None, None, FUR),  # Revenge Claw
    55: (SILVER, dragons.snake, "#9878b8"),  # Venom Fang
    56: (FIRE, bugs.scorpion, "#d04838"),  # Burn Scar
    57: (FIRE, constructs.golem, "#6c4858", "lava"),  # Volcanic Power
    58: (FIRE, spirits.slime, "#f8702c", "molten"),  # Melt Splash
    59: (WATER, swimmers.angler, "#3868a8"),  # Water Break
    60: (WATER, spirits.watcher, "#4878d0", GOLD, False),  # Evil Eye
    61: (WATER, flyers.owl, "#88b0e8", "#f4f8ff"),  # Silent
    62: (WIND, plants.mushroom, "#48a048", "#b868e0", "cluster"),  # Forest Poison
    63: (WIND, dragons.whelp, "#50b868"),  # Draconic Aura
    64: (WIND, bipeds.mummy, "#d0d8a8", True),  # Ancient Curse
    65: (SILVER, constructs.statue, GOLD),  # the treasury's statue
    66: (SILVER, spirits.slime, "#b4b8d4", "glutton"),  # Absorb
    67: (SILVER, constructs.mimic, "#e878a8", GOLD, "gift"),  # Annoying Gift
    68: (SILVER, bipeds.mummy, "#e4d8c0"),  # Curse Bind
    69: (SILVER, flyers.bat, "#68588c", "#b83058", "vampire"),  # Bleeding Poison
    70: (SILVER, bipeds.brute, "#d0a088", "#4a3858", heads.hangman, gear.axe, gear.IRON),  # Punishment
    71: (SILVER, swimmers.turtle, "#b8a880", "#84849c", "elder"),  # Endure
    72: (SILVER, bugs.beetle, "#8894c0"),  # Power Charge
    73: (FIRE, bipeds.runt, "#e84c48", "#43385c", heads.imp, gear.trident),  # Mischief
    74: (FIRE, swimmers.frog, "#f06838", "#ffe098", True),  # Poison Conversion
    75: (FIRE, plants.maneater, "#e04840", "#f8b838", True),  # Nutrient Supply
    76: (FIRE, bipeds.brute, "#e0683c", "#7a4890", heads.horned_lizard, _GOLD_CUTLASS, GOLD, SCALES),  # Blade of Greed
    77: (FIRE, constructs.mimic, "#a83434", gear.IRON, "trap"),  # Counter Trap
    78: (FIRE, dragons.whelp, "#e85040", True),  # Fire Breath
    79: (FIRE, constructs.doll, "#d8a870"),  # Shared Pain
    80: (WATER, swimmers.puffer, "#58b0e0"),  # Poison Rebound
    81: (WATER, beasts.rodent, "#5c94d8", True),  # Acorn Eyes
    82: (WATER, flyers.penguin, "#34508c"),  # Planted Bomb
    83: (WATER, spirits.ghost, "#c4dcf4", "banshee"),  # Abyssal Scream
    84: (WATER, beasts.boar, "#6478b0"),  # Rush Style
    85: (WATER, constructs.knight, "#6c9cdc", "#33408c", "plume", gear.trident, None, STEEL),  # Dominating Aura
    86: (WATER, constructs.grimoire, "#3860b8"),  # Seal Sigil
    87: (WIND, bugs.moth, "#68c070", "#eef0c8"),  # Corrosive Mist
    88: (WIND, dragons.snake, "#38b090", "winged"),  # Snake Skin
    89: (WIND, plants.treant, "#a8a090", "#d8a838", True),  # Leaf Shield
    90: (WIND, spirits.whirlwind),  # Preventer Wind
    91: (WIND, constructs.cauldron, "#88e048"),  # Poison Brewing
    92: (WIND, bugs.mantis, "#68c050"),  # Mana Break
    93: (WIND, bipeds.skeleton, "#3c9858", gear.lute, gear.feathered_cap),  # Song of the Dead
    94: (SILVER, constructs.fortress, "#b4bcd4"),  # Iron Wall Stance
    95: (SILVER, spirits.void_eye, "#b8b4d4"),  # Void Field
    96: (SILVER, dragons.gorgon, "#7c98a8", "#e4dcf0"),  # Freezing Gaze
    97: (FIRE, beasts.cerberus, "#5c3c60", "#b85048"),  # Hatred Accumulation
    98: (FIRE, flyers.phoenix, "#e8452c"),  # Enhanced Regeneration
    99: (FIRE, dragons.hydra, "#b83448"),  # Dark Water
    100: (WATER, bipeds.yeti, "#e4eefc"),  # Terrifying Roar
    101: (WATER, bipeds.sea_king, "#58b4d0"),  # Trident
    102: (WATER, robed.reaper, "#38407c"),  # Mark of Death
    103: (WIND, bipeds.cyclops, "#c8b080"),  # Confusion Strike
    104: (WIND, plants.corpse_flower, "#c83858"),  # Noxious Stench
    105: (WIND, constructs.automaton, "#58a088", True),  # Security Activation
    106: (DARK, bipeds.demon_lord, "#9074c0"),  # Demonic Miasma
    107: (DARK, spirits.void_god, "#e8e0f8"),  # Return to Nothingness
}

# The beast that the hero slays in the opening story.
STORY_MONSTER = (FIRE, dragons.dragon, "#7c3c78", "#e8452c")

"""The heroes who fight with bows, by unit id."""

from .wardrobe import *

HEROES = {
    # Whimsy Valenzo
    14: character(WIND, FAIR, "#d98f4e", SHOW, SWAGGER, face(BOYISH, GREEN, "fang", BOLD, "wink", blush=.25), cropped(),
                  fringe(SWEPT), feathered_cap(WINE, LIME), cape(GREEN, FOREST, 520), shirt(WHITE), waistcoat(WINE),
                  tunic(WINE, GOLD, 410), quiver(LIME), belt(pouch=True), capelet(GREEN, GOLD, RED), sleeves(WHITE),
                  gloves(LEATHER, TAN), trousers(SLATE, 16), boots(LEATHER, TAN, .58), bow(WOOD, reach=1.08), coin(),
                  motes(petal, LIME, 5)),
    # Wanderbow Sylphina
    15: character(WIND, PALE, "#f4ecc9", AIM, LUNGE, face(BRIGHT, TEAL, "set"), long_hair(380, 150, wind=-110),
                  fringe(PARTED), pointed_ears(), flower(WHITE), shirt(WHITE), skirt(MINT, WHITE), belt(TAN),
                  capelet(TEAL, WHITE, LIME), gloves(TAN), quiver(MINT), boots(TAN, WHITE, .42), bow(WHITE, TEAL)),
    # Wager Shenlan
    16: character(WATER, FAIR, "#33406e", SHOW, POISED, face(SLY, GOLD, "cat", BOLD), buns(WHITE), bob(100),
                  fringe(WISPY), ribbons(RED, size=.6), wrap_top(BLUE, GOLD), coat_tails(BLUE, NAVY, GOLD, 520, 120),
                  tabard(BLUE, GOLD, 560), belt(RED), gloves(BLACK, GOLD), tights(BLACK), boots(NAVY, GOLD, .85),
                  crossbow(WINE), cards()),
    # Twistheart Veldaria
    17: character(FIRE, PALE, "#d63a86", LASH, SWAGGER, face(SLY, PURPLE, "smirk", BOLD, blush=.55), ringlets(),
                  fringe(VEILED), beret(BLACK, ROSE), bodice(BLACK, WINE, ROSE), skirt(WINE, BLACK, 430, frill=BLACK),
                  belt(BLACK, SILVER), necklace(BLACK, ROSE), gloves(BLACK, ROSE, .3), boots(BLACK, ROSE, .34),
                  bow(WINE, ROSE, thorns=True), whip(BLACK)),
    # Forestguard Thieris
    18: character(WIND, WARM, "#86b84a", AIM, STRIDE, face(GENTLE, "#c98a2e", "smile", BOLD), bob(120), fringe(CURTAIN),
                  braids(TAN), pointed_ears(), antlers(WOOD), wreath(GREEN), cape(FOREST, OLIVE, 580, True),
                  bodice(LEATHER, FOREST, TAN), skirt(FOREST, LIME), belt(UMBER), bracers(LEATHER, TAN), quiver(LIME),
                  tights(UMBER), boots(LEATHER, GREEN), bow(WOOD, LIME, feathers=GREEN), motes(petal, GREEN, 6)),
    # Driftnoble Leonil
    19: character(WIND, FAIR, "#f7e08c", REST, POISED, face(KEEN, TEAL, "smile", CALM, blush=.15),
                  long_hair(220, 150, 14), fringe(SIDELONG), feathered_cap(NAVY, PINK, True),
                  cape(TEAL, WHITE, trim=GOLD), shirt(WHITE), coat(TEAL, NAVY, length=500), belt(), cravat(GREEN),
                  sleeves(TEAL, GOLD), gloves(WHITE, start=.88), trousers(WHITE, 4), boots(NAVY, GOLD, .54),
                  bow(SILVER, GOLD, GREEN), motes(petal, ROSE, 6)),
    # Blackspy Kureha
    20: character(WIND, PALE, "#3d3a58", THRUST, LEAP, face(SLY, LIME, "set", BOLD, blush=0), mask(BLACK), bob(120),
                  fringe(VEILED), hairpin(RED, 7, -92 - 84j), scarf(GREEN), wrap_top(BLACK, FOREST),
                  tabard(BLACK, GREEN, 480), sash(FOREST, SILVER), gloves(BLACK, GREEN, .35), tights(CHARCOAL),
                  boots(BLACK, GREEN, .5), crossbow(BLACK, STEEL), motes(petal, RED, 6)),
    # Runaway Maki
    21: character(WATER, FAIR, "#7a54c4", SHOW, LEAP, face(ROUND, SKY, "fang", BOLD), ponytail(WHITE, 300, SKY),
                  fringe(SHAGGY), headband(NAVY, SILVER), side_mask(RED), swirl(SKY), scarf(RED), wrap_top(BLUE, WHITE),
                  skirt(BLUE, WHITE, 425, 108), sash(YELLOW, RED), bracers(NAVY, SILVER), tights(BLACK, .3, RED),
                  boots(NAVY, WHITE, .74), bow(BLACK, SKY, BLUE, thorns=True), throwing_star(), motes(petal, PINK)),
    # Pirate Orphe
    22: character(WATER, BRONZED, "#a83a34", THRUST, SWAGGER, face(KEEN, SKY, "grin", BOLD, blush=.1), eyepatch(),
                  long_hair(260, 160, 18), fringe(SHAGGY), tricorn(NAVY, RED), shirt(WHITE), coat(NAVY, RED), sash(RED),
                  cravat(BLUE), sleeves(NAVY, GOLD), pauldrons(GOLD, GOLD, .75), trousers(SLATE, 18),
                  boots(BLACK, LEATHER, .54), crossbow(WOOD), build=1.1),
    # Fiststar Mira
    23: character(FIRE, WARM, "#ff8fa8", CHEER, LEAP, face(ROUND, ORANGE, "laugh", BOLD), twin_tails(250, GOLD),
                  buns(GOLD), fringe(SWEPT), hairpin(YELLOW), crown(RED, size=.55), sigil(ORANGE, 5),
                  wrap_top(RED, GOLD), skirt(WHITE, RED, 430), tabard(RED, GOLD, 490), sash(GOLD, RED),
                  gloves(RED, GOLD), bracers(GOLD, RED), tights(WHITE, .3, GOLD), boots(RED, GOLD, .56, True),
                  bow(RED, GOLD, YELLOW, ORANGE, reach=.9), motes(glint, YELLOW)),
    # Cursebreaker Carmilla
    24: character(WIND, PALE, "#8f3f74", SHOW, POISED, face(SLY, LIME, "smile"), long_hair(420, 190, 22),
                  fringe(SIDELONG), glasses(), beret(FOREST), sigil(GREEN, 7), shirt(WHITE), skirt(BLACK, GOLD),
                  coat(FOREST, BLACK, length=620), belt(), neck_bow(WINE, GREEN), wide_sleeves(FOREST, GOLD, 80),
                  tights(PLUM), boots(BLACK, GOLD, .7), bow(PLUM, GOLD, LIME, thorns=True), tome(WINE),
                  motes(glint, LIME, 6)),
    # Whitewing Exilis
    25: character(WIND, PALE, "#357f86", AIM, FLOAT, face(KEEN, GREEN, "set", CALM, blush=.15),
                  long_hair(330, 140, tip=MINT), fringe(CURTAIN), halo(GOLD), circlet(GOLD, GREEN, WHITE),
                  feathered_wings(WHITE), shirt(TEAL), breastplate(WHITE, GOLD, GREEN), coat_tails(WHITE, TEAL),
                  tabard(TEAL), belt(GOLD), sleeves(TEAL), bracers(GOLD), pauldrons(GOLD, WHITE), tights(TEAL),
                  boots(WHITE, GOLD, .52, True), bow(GOLD, WHITE, GREEN, MINT), motes(petal, WHITE)),
    # Verdwind Ciel
    26: character(WIND, FAIR, "#74e6c4", CHEER, SKIP, face(ROUND, GREEN, "laugh"), cropped(), fringe(WISPY), cowlick(),
                  pointed_ears(), flower(YELLOW, 100 - 96j), fairy_wings(MINT), swirl(LIME), bodice(GREEN, WHITE),
                  skirt(WHITE, LIME, 450, 150, GREEN), sash(LIME), puff_sleeves(WHITE, GREEN), necklace(GOLD, GREEN),
                  gloves(WHITE, GOLD, .8), boots(GREEN, GOLD, .66), bow(TEAL, GOLD, LIME, MINT), motes(glint, LIME)),
    # Moonring Lunaria
    27: character(WIND, PALE, "#dfe3f7", SHOW, FLOAT, face(GENTLE, GOLD, "smile"), long_hair(500, 220, 14, tip=WHITE),
                  fringe(WISPY), sidelocks(280, WHITE), circlet(GOLD, MINT), full_moon(YELLOW), bodice(WHITE, NAVY),
                  gown(WHITE, GOLD, 170, MINT), coat_tails(NAVY, NAVY, GOLD, 590, 200), belt(GOLD),
                  capelet(NAVY, GOLD, MINT), wide_sleeves(WHITE, GOLD, 100), boots(WHITE, GOLD, .9),
                  bow(YELLOW, WHITE, MINT), spell(MINT), motes(glint, YELLOW)),
    # Deepgreen Witch Elne
    44: character(WIND, FAIR, "#d9773c", SHOW, SKIP, face(GENTLE, GREEN, "soft"), bob(), fringe(PARTED), braids(GREEN),
                  witch_hat(FOREST, LEATHER, lambda pen: blossom(pen, PINK)), sigil(LIME, 8), cape(FOREST, LIME, 560),
                  bodice(UMBER, GREEN), skirt(GREEN, GOLD, 490, 160, CREAM), belt(pouch=True),
                  puff_sleeves(WHITE, GREEN), gloves(FOREST, LIME), tights(CREAM), boots(LEATHER, GREEN),
                  bow(WOOD, GOLD, PINK, LIME), spell(LIME), motes(petal, LIME)),
}

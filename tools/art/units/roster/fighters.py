"""The heroes who fight with blades, by unit id."""

from .wardrobe import *

HEROES = {
    # Sentinel Fein
    0: character(WIND, FAIR, "#b9824a", WARD, FIRM, face(BOYISH, GREEN, "set", BOLD), cropped(), fringe(SHAGGY),
                 helmet(STEEL, BRASS, brim=True), shirt(GREEN, FOREST), tunic(GREEN, CREAM), belt(pouch=True),
                 sleeves(SLATE), gloves(LEATHER), pauldrons(STEEL, BRASS, .85), trousers(TAN), boots(LEATHER, TAN),
                 spear(STEEL, WOOD, GREEN), shield(FOREST, STEEL)),
    # Teran of Earth
    1: character(FIRE, DEEP, "#53372f", HEFT, STRIDE, face(KEEN, GOLD, "grin", BOLD, blush=.1), markings(CREAM),
                 spikes(225, 8), fringe(SLICK), braids(RED, (1,)), headband(ORANGE), bare_chest(), necklace(BONE, TEAL),
                 trousers(OLIVE, 28), tabard(ORANGE, CREAM), sash(WINE), bracers(LEATHER), boots(UMBER, CREAM, .76),
                 sword(GREATSWORD, ROUND_GUARD, "#b9a79a", BONE, ORANGE), build=1.15),
    # Glacier Balmond
    2: character(FIRE, WARM, "#dfe9f5", GUARD, FIRM, face(STERN, SKY, "set", ANGRY, blush=.2), beard(95), cropped(),
                 fringe(SLICK), helmet(IRON, BRASS), horns(BONE), shirt(WINE), tunic(LEATHER, CREAM, 450),
                 cape(UMBER, TAN, 560, True), bracers(IRON, BRASS), belt(UMBER), sleeves(WINE), gloves(LEATHER),
                 trousers(SLATE, 20), boots(UMBER), fur_cuffs(WHITE), fur_collar(TAN), axe(ICE), wrinkles(),
                 build=1.35),
    # Frostlance Lucrea
    3: character(WATER, PALE, "#9fd8f7", THRUST, LUNGE, face(BRIGHT, BLUE, "set", BOLD), bob(), fringe(SIDELONG),
                 circlet(SILVER, BLUE, WHITE), shirt(NAVY), breastplate(SILVER, SKY, BLUE), skirt(BLUE, WHITE),
                 belt(NAVY, SILVER), gloves(NAVY, WHITE, .4), pauldrons(SILVER, SKY, .8), tights(NAVY, .25),
                 boots(SILVER, SKY, .52, True), spear(ICE, NAVY, barbs=True), motes(snowflake, ICE, 5)),
    # Blaze Blade Katia
    4: character(FIRE, FAIR, "#f0483a", GUARD._replace(weapon_turn=-6), STRIDE, face(BRIGHT, "#ffab2e", "fang", BOLD),
                 ponytail(GOLD, 340, GOLD, 1), fringe(SWEPT), sidelocks(200, GOLD), cowlick(),
                 slash(ORANGE, "-330,-110 -380,260 -150,560 200,590 370,430"), ribbons(WHITE, (104 - 138j,)),
                 cape(BLACK, WINE, 560, trim=GOLD), shirt(BLACK), breastplate(SILVER), skirt(RED, GOLD, frill=WHITE),
                 tassets(SILVER), belt(), gloves(BLACK, RED), pauldrons(RED), tights(BLACK, .3, GOLD),
                 boots(SILVER, GOLD, .54, True), sword(FLAMBERGE, WINGED_GUARD, "#ffe9d6", GOLD, RED, ORANGE),
                 motes(ember, ORANGE, 6)),
    # Shadow Hunter Zex
    5: character(FIRE, FAIR, "#c9ccdc", PROWL, LEAP, face(KEEN, RED, "set", ANGRY, blush=0), mask(WINE), fringe(SHAGGY),
                 hood(BLACK, WINE, 220), cape(BLACK, WINE, 520, True), shirt(CHARCOAL, BLACK, SILVER),
                 belt(UMBER, SILVER, True), sleeves(CHARCOAL), gloves(BLACK, WINE), trousers(BLACK),
                 boots(CHARCOAL, WINE), capelet(BLACK, WINE), sword(DAGGER, WINGED_GUARD, STEEL, IRON, RED, RED),
                 slash(RED, "-300,600 20,690 330,560 400,330 300,100")),
    # Steelbreaker Reinas
    6: character(FIRE, BRONZED, "#6b3b2a", RAISE, LUNGE, face(KEEN, ORANGE, "shout", ANGRY, blush=.1), scar(),
                 cropped(), fringe(SHAGGY), helmet(STEEL, GOLD, RED), bare_chest(), tunic(RED, GOLD, 450),
                 cape(WINE, RED, 500), tassets(LEATHER), belt(UMBER), bracers(BRASS),
                 pauldrons(BRASS, GOLD, 1.15, sides=(-1,)), boots(IRON, GOLD, .54, True),
                 sword(GLADIUS, CROSSGUARD, STEEL, BRASS, RED), shield(WINE, BRASS, True), build=1.2),
    # Berserker Eirik
    7: character(WATER, WARM, "#d9dee9", HEFT, STRIDE, face(KEEN, SKY, "grin", ANGRY, blush=0), markings(BLUE),
                 spikes(235, -20, 144), fringe(SHAGGY), beast_ears(SLATE), cape(SLATE, NAVY, 560, True),
                 bare_chest(UMBER), fur_collar(SLATE), trousers(NAVY, 22), tabard(BLUE, SILVER, 490),
                 belt(UMBER, SILVER), bracers(IRON, SILVER), boots(LEATHER), fur_cuffs(SILVER), axe(STEEL, True),
                 slash(SKY, "-400,20 -400,360 -140,620 220,640 380,480"), build=1.2),
    # Weaver Mervalys
    8: character(FIRE, PALE, "#b68be0", FLOURISH, POISED, face(SLEEPY, ROSE, "smile"), long_hair(440, 170, 16),
                 fringe(PARTED), buns(WINE, (-162j,)), flower(RED, tassel=GOLD), bodice(WINE, BLACK),
                 gown(WINE, GOLD, frill=CREAM), tabard(WHITE, RED, 600), belt(BLACK), wide_sleeves(WHITE, RED, 100),
                 boots(BLACK), necklace(GOLD, RED), sword(RAPIER, ROUND_GUARD, jewel=RED), swirl(ROSE)),
    # Dawnblade Julius
    9: character(FIRE, FAIR, "#ffdc7a", PLANT, FIRM, face(BOYISH, BLUE, "smile", BOLD, blush=.2), cropped(),
                 fringe(CURTAIN), cowlick(), circlet(GOLD, RED), sunburst(GOLD), cape(WHITE, RED, 650, trim=GOLD),
                 shirt(NAVY), breastplate(WHITE), coat_tails(WHITE, RED), tassets(WHITE), belt(), sleeves(NAVY),
                 gloves(WHITE, GOLD), pauldrons(WHITE, GOLD, 1.25), trousers(NAVY), boots(WHITE, GOLD, .52, True),
                 sword(LONGSWORD, WINGED_GUARD, jewel=RED, core=GOLD), motes(glint, GOLD)),
    # Aquamancer Phiria
    10: character(WATER, PALE, "#3f8cf0", SWEEP, FLOAT, face(GENTLE, "#3fe0dc", "soft"), long_hair(470, 200, tip=ICE),
                  fringe(BLUNT), fins(ICE), crown(SKY, SILVER, .7), serpent(SKY, WHITE), wrap_top(WHITE, BLUE),
                  skirt(BLUE, WHITE, 500, 150, ICE), sash(NAVY), wide_sleeves(WHITE, BLUE), tights(WHITE),
                  boots(BLUE, GOLD, .86), sabre(ICE, GOLD, tassel=BLUE, glow=SKY), motes(bubble, SKY)),
    # Golden Lion Aion
    11: character(FIRE, BRONZED, "#f7a92e", GUARD, FIRM, face(KEEN, GREEN, "fang", ANGRY, blush=0), markings(UMBER),
                  spikes(255, 10, 157), fringe(SLICK), beast_ears(pointed=False), tail(BRASS, ORANGE, True),
                  blaze(RED, ORANGE), cape(RED, WINE, trim=GOLD), shirt(BLACK), breastplate(GOLD, WHITE), tabard(RED),
                  tassets(GOLD, WHITE), belt(UMBER), sleeves(BLACK), gloves(GOLD), pauldrons(GOLD, WHITE, 1.35),
                  fur_collar(CREAM), trousers(BLACK), boots(GOLD, RED, .52, True),
                  sword(GREATSWORD, WINGED_GUARD, CREAM, GOLD, RED, ORANGE), build=1.25),
    # Windseer Shanan
    12: character(WIND, FAIR, "#3ec28f", SWEEP, SKIP, face(BRIGHT, GOLD, "smile"), ponytail(RED, 380, LIME),
                  fringe(WISPY), sidelocks(250, LIME), antlers(BONE), serpent(MINT, GREEN), wrap_top(WHITE, GREEN),
                  skirt(FOREST, GOLD, 460, 140, WHITE), sash(RED), wide_sleeves(WHITE, GREEN, start=.3),
                  tights(WHITE, .32, RED), boots(FOREST, GOLD, .86), sabre(SILVER, GOLD, tassel=RED, glow=LIME),
                  motes(petal, LIME)),
    # Dark Knight Valdias
    13: character(FIRE, PALE, "#e8e4f2", SWEEP._replace(off=HEFT.off), FIRM, face(STERN, RED, "frown", ANGRY, blush=0),
                  long_hair(300, 150), fringe(SWEPT), helmet(BLACK, WINE),
                  horns(WINE, "116,-110 186,-120 214,-180 200,-256"), blaze(PURPLE, ROSE), cape(BLACK, WINE, 650, True),
                  shirt(BLACK), breastplate(CHARCOAL, RED), tabard(WINE, BLACK), tassets(CHARCOAL, RED),
                  belt(BLACK, RED), sleeves(BLACK), gloves(CHARCOAL, RED), pauldrons(CHARCOAL, RED, 1.3, IRON),
                  trousers(BLACK), boots(CHARCOAL, RED, .52, True), sword(BARBED, WINGED_GUARD, SLATE, BLACK, RED, RED),
                  build=1.2),
    # Blazing Warrior Alphad
    42: character(FIRE, BRONZED, "#ff6a2a", SWEEP._replace(off=CAST.off), LUNGE,
                  face(KEEN, YELLOW, "grin", ANGRY, blush=0), spikes(270, -16, 92), cropped(), fringe(SHAGGY),
                  goggles(RED), blaze(ORANGE, YELLOW), bare_chest(BLACK), coat(BLACK, ORANGE), belt(WINE),
                  sleeves(BLACK, ORANGE, .5), gloves(RED, GOLD), pauldrons(RED, GOLD, 1.1, GOLD), trousers(SLATE, 20),
                  boots(RED, GOLD, .56, True), sword(GREATSWORD, CROSSGUARD, CHARCOAL, GOLD, RED, ORANGE),
                  spell(ORANGE, YELLOW), motes(ember, ORANGE), build=1.12),
}

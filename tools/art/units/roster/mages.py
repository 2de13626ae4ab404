"""The heroes who fight with staves, by unit id."""

from .wardrobe import *

HEROES = {
    # Genius Noctar
    28: character(WATER, FAIR, "#4f74d9", CAST, SWAGGER, face(BOYISH, "#38d6d0", "smirk", BOLD), cropped(),
                  fringe(SHAGGY), cowlick(), glasses(RED), vials(LIME, ROSE, YELLOW), capelet(NAVY, GOLD, SKY),
                  shirt(NAVY, SKY), coat(WHITE, BLUE, GOLD, 560), belt(pouch=True), sleeves(WHITE, BLUE),
                  trousers(NAVY, 16, .5), boots(LEATHER, TAN, .66), staff(crystal, SKY), flask(TEAL),
                  motes(bubble, SKY, 5)),
    # Water Priest Miledia
    29: character(WATER, FAIR, "#8ee3e6", PRAY, POISED, face(GENTLE, BLUE, "smile"), long_hair(330, 150, 12),
                  fringe(PARTED), mitre(WHITE, SKY, BLUE), shirt(WHITE), gown(WHITE, SKY, 150),
                  tabard(BLUE, WHITE, 600), belt(SKY), capelet(SKY, WHITE, BLUE), wide_sleeves(WHITE, SKY, 90),
                  boots(BLUE), staff(orb, SKY, SILVER), motes(bubble, SKY, 5)),
    # Phantom Felix
    30: character(WIND, FAIR, "#a6d8b0", CAST, SWAGGER, face(KEEN, PURPLE, "smirk", RAISED, blush=.15), cropped(),
                  fringe(SIDELONG), glasses(monocle=True), top_hat(PLUM, GREEN), cape(PLUM, GREEN),
                  high_collar(PLUM, GREEN), shirt(WHITE), waistcoat(FOREST), coat_tails(PLUM, GREEN, GOLD, 500, 130),
                  neck_bow(GREEN), sleeves(PLUM, WHITE), gloves(WHITE, start=.88), trousers(BLACK, 2),
                  boots(BLACK, WHITE, .82), staff(orb, LIME, BLACK, SILVER, 130, 220), cards()),
    # Flame Heir Lilica
    31: character(FIRE, FAIR, "#ffb347", CAST, SKIP, face(BRIGHT, RED, "fang", ANGRY), twin_tails(340, RED),
                  fringe(SWEPT), ribbons(WINE), cape(BLACK, ORANGE, 500), bodice(RED, BLACK),
                  skirt(BLACK, ORANGE, 445, 145, RED), belt(WINE), puff_sleeves(RED, BLACK), neck_bow(BLACK, ORANGE),
                  gloves(BLACK, ORANGE), tights(BLACK, .34, RED), boots(RED, GOLD, .68), staff(brazier, ORANGE, BLACK),
                  spell(RED, GOLD), motes(ember, ORANGE, 6)),
    # Mage Tech Ars
    32: character(WIND, WARM, "#8a5a3a", GUARD, STRIDE, face(BOYISH, LIME, "laugh", BOLD), spikes(205), fringe(SHAGGY),
                  goggles(LIME), shirt(WHITE), apron(OLIVE, True), belt(pouch=True), scarf(YELLOW),
                  sleeves(WHITE, TAN, .5), gloves(LEATHER, BRASS), pauldrons(BRASS, STEEL, sides=(1,)),
                  trousers(FOREST, 26), boots(IRON, BRASS, .58, True), staff(cog, LIME, IRON, BRASS, 220, 300),
                  motes(glint, LIME, 5)),
    # Abyss Sister Lisette
    33: character(WATER, PALE, "#8fe0d2", PRAY, POISED, face(SLEEPY, PURPLE, "soft", WORRIED), bob(160), fringe(BLUNT),
                  veil(NAVY), shirt(NAVY), gown(NAVY, TEAL, 160, WHITE), tabard(BLACK, TEAL, 590), belt(BLACK, SILVER),
                  capelet(WHITE, TEAL, PURPLE), sleeves(NAVY, WHITE), boots(BLACK),
                  staff(ringed_cross, TEAL, BLACK, SILVER), swirl(PURPLE), motes(bubble, TEAL, 6)),
    # Madwitch Vais
    34: character(FIRE, PALE, "#f2eef5", FLOURISH, SKIP, face(STARING, RED, "grin", WORRIED, other_eye=GOLD),
                  long_hair(340, 210, 26, tip=ROSE), fringe(SHAGGY), witch_hat(WINE, BLACK, ragged=True),
                  cape(BLACK, WINE, 540, True), bodice(BLACK, RED, SILVER), skirt(WINE, BLACK), belt(BLACK, SILVER),
                  wide_sleeves(BLACK, RED, 80, .3), tights(PLUM, .28), boots(BLACK, RED, .7),
                  staff(skull, ROSE, UMBER, IRON, 170, 300)),
    # Hermit Ordiss
    35: character(WATER, WARM, "#eceff5", CAST, FIRM, face(STERN, BLUE, "set", WORRIED, "serene", blush=.2), beard(190),
                  wrinkles(), fringe(SLICK), hood("#56759e", CREAM, 236), shirt("#56759e"), gown("#56759e", CREAM, 150),
                  tabard(NAVY, CREAM, 610), sash(TAN, CREAM), wide_sleeves("#56759e", CREAM), boots(UMBER),
                  staff(crook, SKY, WOOD, GREEN), tome(NAVY), build=1.1),
    # Wild Queen Philidia
    36: character(WIND, FAIR, "#ffd45e", CHEER, SKIP, face(ROUND, GREEN, "laugh", BOLD, "wink"), ringlets(), bob(90),
                  fringe(CURTAIN), crown(GREEN, turn=-16), cape(WHITE, RED, 590, trim=WHITE), bodice(GREEN, WHITE),
                  skirt(WHITE, GOLD, 460, 140, WHITE), coat_tails(GREEN, FOREST, GOLD, 540, 200), belt(GOLD),
                  puff_sleeves(GREEN), necklace(WHITE, GREEN), gloves(WHITE, GOLD, .5), boots(LEATHER, GOLD, .5),
                  staff(orb, GREEN, GOLD, GOLD, 170, 150)),
    # Magigirl Rurika
    37: character(WATER, FAIR, "#62c8ff", CHEER, SKIP, face(ROUND, ROSE, "laugh", RAISED, blush=.5),
                  twin_tails(400, PINK), fringe(WISPY), cowlick(), ribbons(ROSE, size=1.2), sigil(PINK, 5),
                  feathered_wings(WHITE, .55), bodice(WHITE, SKY, ROSE), skirt(BLUE, WHITE, 440, 165, PINK), sash(ROSE),
                  puff_sleeves(SKY), neck_bow(ROSE, SKY), gloves(WHITE, PINK), tights(WHITE, .32, PINK),
                  boots(BLUE, WHITE, .66), staff(wishing_star, ROSE, WHITE, GOLD, 170, 130), motes(glint, PINK, 10)),
    # Taboo Saint Eliot
    38: character(WATER, PALE, "#44415f", PRAY, FIRM, face(KEEN, SKY, "smile", WORRIED, other_eye=RED, blush=0),
                  cropped(), fringe(CURTAIN), halo(PURPLE), feathered_wings(CHARCOAL, .9, (-1,)), shirt(BLACK),
                  gown(WHITE, NAVY, 135), tabard(BLACK, SILVER, 610), belt(NAVY, SILVER), capelet(WHITE, NAVY, PURPLE),
                  wide_sleeves(WHITE, NAVY, 90), gloves(BLACK, start=.9), boots(BLACK), staff(ringed_cross, BLUE, NAVY),
                  motes(petal, CHARCOAL, 6)),
    # Nightwitch Agreena
    39: character(WATER, PALE, "#9a6be6", CAST, POISED, face(SLY, GOLD, "smirk"), long_hair(480, 220, 22, tip=SKY),
                  fringe(SIDELONG), witch_hat(NAVY, PURPLE, lambda pen: crescent(pen.at(0, turn=-30, scale=.4), GOLD)),
                  sigil(BLUE), bodice(NAVY, BLACK), gown(NAVY, GOLD, 190, PURPLE, YELLOW), belt(PURPLE),
                  necklace(GOLD, BLUE), gloves(BLACK, GOLD, .3), boots(BLACK), staff(moon, SKY, BLACK),
                  spell(BLUE, ICE), motes(bat, LILAC)),
    # Ocean Judge Lux
    40: character(WATER, BRONZED, "#e6fbff", CAST, FLOAT, face(BRIGHT, TEAL, "set", BOLD),
                  long_hair(480, 230, 26, tip=TEAL), fringe(PARTED), fins(TEAL), crown(BLUE), swirl(SKY),
                  bodice(TEAL, WHITE), gown(TEAL, GOLD, 160, ICE), tabard(WHITE, GOLD, 600), tassets(GOLD, WHITE),
                  belt(NAVY), pauldrons(GOLD, WHITE), bracers(GOLD), necklace(WHITE, BLUE), boots(GOLD),
                  staff(trident, BLUE, NAVY), spell(SKY, ICE), motes(bubble, SKY, 10)),
    # Flamedrake Kaguya
    41: character(FIRE, PALE, "#3a3048", CAST, POISED, face(BRIGHT, RED, "smile"), long_hair(480, 190, tip=RED),
                  fringe(BLUNT), horns(RED, "64,-134 88,-180 92,-236", 36), flower(RED, tassel=WHITE),
                  serpent(RED, GOLD), wrap_top(WHITE, RED), gown(RED, GOLD, 165), sash(BLACK),
                  wide_sleeves(WHITE, RED, 140), boots(WHITE), staff(brazier, ORANGE, WINE), fan(WINE),
                  motes(ember, ORANGE)),
    # Iceblossom Witch Fioretta
    43: character(WATER, PALE, "#f3d9ee", FLOURISH, FLOAT, face(ROUND, SKY, "soft"), ringlets(), bob(110),
                  fringe(BLUNT), witch_hat(ICE, BLUE, lambda pen: blossom(pen.at(0, scale=1.2), WHITE, 6)),
                  fairy_wings(SKY), bodice(SKY, WHITE, SILVER), skirt(WHITE, SKY, 480, 175, SKY), sash(BLUE, SILVER),
                  fur_collar(WHITE), gloves(WHITE, SKY, .5), tights(ICE), boots(BLUE, WHITE, .66),
                  staff(bloom, SKY, SILVER, ICE, 190, 300), motes(snowflake, ICE, 10)),
}

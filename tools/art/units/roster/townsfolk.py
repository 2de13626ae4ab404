"""The people of the town. Each expression is a whole picture, framed exactly like the plain one."""

from .wardrobe import *

GUIDE_UNIT_ID = 45
_GUIDE_HAIR, _GUIDE_EYES = "#a988e8", "#ffb830"


def _guide(expression):
    return character(DARK, FAIR, _GUIDE_HAIR, GREET, POISED, expression, long_hair(400, 170, 12), fringe(SWEPT),
                     sidelocks(), maid_band(), ribbons(WINE, (-118 - 96j,), .8), shirt(WHITE), waistcoat(PLUM),
                     skirt(PLUM, GOLD, 520, 165, WHITE), apron(WHITE), belt(BLACK), neck_bow(WINE, PURPLE),
                     sleeves(WHITE, GOLD), puff_sleeves(PLUM, GOLD), tights(BLACK), boots(LEATHER, TAN, .76))


def _keeper(expression):
    return character(FIRE, WARM, "#f0c060", CHEER, SWAGGER, expression, ponytail(GREEN, 260), fringe(SIDELONG),
                     flower(RED, 100 - 92j), bodice(FOREST, WHITE), skirt(WINE, GOLD, 540, 165, WHITE), apron(WHITE),
                     belt(), puff_sleeves(WHITE), necklace(BRASS, GREEN), boots(LEATHER, TAN), tankard())


# The guide as she joins the party, with her clan's horns and wings no longer hidden.
GUIDE_UNMASKED = character(DARK, FAIR, _GUIDE_HAIR, SHOW, POISED, face(BRIGHT, _GUIDE_EYES, "smile"),
                           long_hair(440, 180, 12, tip=PURPLE), fringe(SWEPT), sidelocks(), maid_band(), horns(BLACK),
                           pointed_ears(), sigil(PURPLE), bat_wings(BLACK, PURPLE), tail(PLUM, LILAC),
                           bodice(BLACK, PLUM), skirt(BLACK, PURPLE, 480, 160, WHITE), apron(WHITE), belt(PLUM),
                           neck_bow(WINE, PURPLE), puff_sleeves(BLACK), gloves(BLACK, WHITE), tights(PLUM),
                           boots(BLACK, GOLD, .7), bow(BLACK, LILAC, ROSE, thorns=True), spell(PURPLE, PINK),
                           motes(glint, LILAC))

# In the order in which the tutorial scripts number them: glad, tender, surprised, troubled, grave, teasing.
_GUIDE_FACES = (face(ROUND, _GUIDE_EYES, "laugh", CALM, "happy"), face(GENTLE, _GUIDE_EYES, "soft", WORRIED, blush=.75),
                face(STARING._replace(iris=18), _GUIDE_EYES, "gasp", RAISED),
                face(GENTLE, _GUIDE_EYES, "frown", WORRIED, "serene"), face(SLY, _GUIDE_EYES, "set", BOLD, blush=.1),
                face(BRIGHT, _GUIDE_EYES, "cat", RAISED, "wink"))

PEOPLE = {
    "Guide": _guide(face(ROUND, _GUIDE_EYES, "smile")),
    **{f"Guide_{index}": _guide(expression) for index, expression in enumerate(_GUIDE_FACES)},
    "Keeper": _keeper(face(BRIGHT, GREEN, "smile")),
    "Keeper_0": _keeper(face(BRIGHT, GREEN, "laugh", RAISED, "happy", blush=.55)),
    "Blacksmith": character(FIRE, BRONZED, "#b5502e", GUARD, FIRM, face(KEEN, BRASS, "grin", BOLD, blush=.25),
                            beard(110), cropped(), fringe(SLICK), goggles(ORANGE), shirt(SLATE), apron(LEATHER, True),
                            belt(UMBER, STEEL, True), sleeves(SLATE, CREAM, .36), gloves(UMBER, TAN),
                            trousers(CHARCOAL, 24), boots(UMBER, TAN), staff(hammer, IRON, WOOD, BRASS, 130, 90),
                            wrinkles(), build=1.4),
    "ShopKeeper": character(DARK, BRONZED, "#4a3560", SHOW, SWAGGER, face(SLY, TEAL, "cat"), curls(), fringe(PARTED),
                            turban(CREAM, ROSE), shirt(WHITE), waistcoat(PURPLE), sash(TEAL), necklace(GOLD, ROSE),
                            sleeves(WHITE, GOLD, .6), bracers(GOLD), trousers(PLUM, 36), boots(BRASS, GOLD, .88),
                            purse(), coin()),
    "Hero": character(FIRE, FAIR, "#7a4c30", THRUST, LUNGE, face(BOYISH, BLUE, "shout", ANGRY, blush=.15),
                      spikes(210, -24), fringe(SHAGGY), cape(RED, WINE, 540), shirt(BLUE), breastplate(STEEL),
                      tunic(BLUE, GOLD), belt(pouch=True), scarf(RED), sleeves(SLATE), gloves(LEATHER),
                      pauldrons(STEEL), trousers(UMBER), boots(LEATHER, TAN, .56), sword(jewel=BLUE)),
}

"""Where each unit stands on its canvas, so that the game's placement tables bring every face to the same spot."""

# By unit id: the face's x and y from the centre (y up), and the mean scale in percent at which the game shows it.
_PLACES = (
    (-44, 275, 183), (-20, 325, 193), (-16, 308, 162), (70, 295, 185), (-62, 323, 169), (-49, 322, 194),
    (84, 319, 169), (49, 230, 191), (-32, 274, 249), (55, 343, 176), (-7, 203, 210), (-17, 324, 212),
    (-17, 273, 190), (-29, 251, 212), (-46, 318, 197), (21, 303, 179), (41, 293, 197), (-13, 302, 166),
    (-20, 306, 149), (-52, 311, 160), (-12, 333, 226), (-42, 279, 172), (10, 344, 220), (-80, 256, 159),
    (-37, 306, 173), (11, 295, 201), (-10, 256, 191), (-59, 154, 202), (-13, 302, 173), (-12, 220, 189),
    (-5, 290, 162), (13, 320, 157), (0, 302, 176), (-20, 297, 165), (0, 242, 214), (-4, 224, 199),
    (21, 256, 204), (-71, 78, 166), (117, 293, 145), (-16, 258, 179), (68, 224, 201), (-37, 246, 177),
    (9, 272, 214), (-73, 179, 211), (5, 250, 134), (-6, 316, 151))
_USUAL_SCALE = 178
# The skill cut-in mirrors these units, so they are drawn looking left.
_LOOKING_LEFT = {1, 6, 7, 9, 12, 16, 21, 23, 24, 34, 35, 36, 38, 40, 42, 43, 44}


def placement(unit_id):
    """The unit's facing, the place of its face, and a zoom that evens out most of the tables' scale."""
    x, y, scale = _PLACES[unit_id]
    return -1 if unit_id in _LOOKING_LEFT else 1, (x, y), (_USUAL_SCALE / scale) ** .7

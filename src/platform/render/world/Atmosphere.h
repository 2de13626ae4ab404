#pragma once

#include "platform/core/Color.h"
#include "platform/render/world/Roster.h"

// The air of a place: its sky, the light that comes from all round, and its fog. The first one shown counts.
class Atmosphere : public Roster<Atmosphere> {
public:
    struct Look {
        // Behind everything: from the top of the picture down to the middle. Equal colours make a plain background.
        Color skyTop = kBlack;
        Color skyBottom = kBlack;

        // On surfaces that face up, sideways and down.
        Color ambientSky = kWhite;
        Color ambientEquator{0.5f, 0.5f, 0.5f};
        Color ambientGround = kBlack;

        // Grows evenly between two distances from the camera. Its alpha is its thickness at the far one.
        Color fog = kClear;
        float fogStart = 6;
        float fogEnd = 8;
    };

    Look look;
};

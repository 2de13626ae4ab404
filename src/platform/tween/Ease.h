#pragma once

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};

// The eased progress for a plain progress of 0 to 1. Exactly 0 and 1 at the ends; some curves overshoot between.
float Eased(Ease ease, float t);

/*
 * Leaves the whole event scene to OpningControoler, without calling BuildHub itself.
 */
#include "home/story/OpningControoler.h"
#include "scenes/Scenes.h"

void BuildEventScene() {
    OpningControoler::Build();
}

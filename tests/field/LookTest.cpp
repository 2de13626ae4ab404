// Pictures of the field for a person to look at: run with --gtest_also_run_disabled_tests.
#include <cstdlib>

#include "FieldScene.h"

namespace {

std::string Picture(const std::string& name) {
    const char* folder = std::getenv("FIELD_PICTURES");
    return std::string(folder ? folder : "/tmp") + "/field-" + name + ".png";
}

class Look : public FieldScene {};

TEST_F(Look, DISABLED_FreshField) {
    game.Wait(1);
    EXPECT_FALSE(game.Shot(Picture("fresh")));
    for (int i = 0; i < 30; ++i) {
        Field().coinShoter->ShotCoin(-2.8f, 0.3f, -1.1f + 0.075f * i);
        game.Wait(0.5);
    }
    EXPECT_FALSE(game.Shot(Picture("after30")));
}

}  // namespace

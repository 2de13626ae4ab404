// The main of every test program: Google Test's, and the layers' parts run before each test.
#include <gtest/gtest.h>

#include <array>

#include "support/Fresh.h"

namespace Fresh {
namespace {

using Parts = std::array<void (*)(), static_cast<size_t>(Layer::Count)>;

// Inside a function, so that the parts, which are added before main in any order, find it built.
Parts& All() {
    static Parts parts{};
    return parts;
}

class BeforeEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        for (const auto reset : All()) {
            if (reset) reset();
        }
    }
};

}  // namespace

bool Add(Layer layer, void (*reset)()) {
    All()[static_cast<size_t>(layer)] = reset;
    return true;
}

}  // namespace Fresh

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Fresh::BeforeEachTest);
    return RUN_ALL_TESTS();
}

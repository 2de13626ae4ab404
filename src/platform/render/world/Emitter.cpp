/*
 * Computes particles directly from their number, the seed and the time, with no state kept between
 * frames. Sample finds which particles are alive, seeds a generator for each, and lets Move set
 * its path and Dress its looks. All three draw from that one generator in a fixed order, so an
 * added or removed draw changes every value drawn after it.
 */
#include "platform/render/world/Emitter.h"

namespace {

// The same particle must draw the same numbers in every frame, so each has a little generator of its own.
class Dice {
public:
    Dice(unsigned seed, unsigned particle, unsigned round)
        : state_(seed * 0x9e3779b9u + particle * 0x85ebca6bu + round * 0xc2b2ae35u) {}

    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and always
    // below 1.
    float Unit() {
        uint32_t bits = state_ += 0x9e3779b9u;
        bits = (bits ^ bits >> 16) * 0x7feb352du;
        bits = (bits ^ bits >> 15) * 0x846ca68bu;
        return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
    }
    float Signed() { return 2 * Unit() - 1; }
    // Braces fix the order of the three draws from left to right; as function arguments their
    // order would be open.
    Vec3 InCube() { return Vec3{Signed(), Signed(), Signed()}; }
    Vec3 Direction() {
        // An even height together with an even turn spreads directions evenly over the sphere,
        // without crowding at the poles.
        const float height = Signed(), turn = 2 * kPi * Unit(), radius = std::sqrt(1 - height * height);
        return {radius * std::cos(turn), height, radius * std::sin(turn)};
    }

private:
    uint32_t state_;
};

void Move(const Emitter& recipe, Dice& dice, float age, float turn, Particle& particle) {
    const Vec3 start = recipe.offset + recipe.area * dice.InCube();
    const Vec3 direction = dice.Direction();
    const Vec3 launch = (recipe.velocity + direction * recipe.scatter) * (1 - recipe.variety * dice.Unit());
    const float slowed = std::exp(-recipe.drag * age);
    // The distance covered per unit of launch speed, the integral of the slowing. With a drag of 2
    // and an age of 0.5 it is (1 - 0.368) / 2 = 0.316 instead of 0.5. Zero drag needs its own case
    // to avoid dividing by zero.
    const float travel = recipe.drag > 0 ? (1 - slowed) / recipe.drag : age;

    const float swirl = glm::radians(recipe.swirl), radius = recipe.ring + recipe.widen * age;
    const Vec3 outward{std::cos(turn + swirl * age), 0, std::sin(turn + swirl * age)};
    const Vec3 fall{0, -recipe.gravity * age, 0};

    particle.position = start + launch * travel + outward * radius + fall * age / 2.f;
    // The derivative of the position above, term by term; a change to one must be made in the
    // other.
    particle.velocity =
        launch * slowed + fall + outward * recipe.widen + Vec3(-outward.z, 0, outward.x) * radius * swirl;
    if (recipe.gather) particle.velocity = -particle.velocity;
}

void Dress(const Emitter& recipe, Dice& dice, float age, float progress, Particle& particle) {
    // Growth is quick at first: halfway through life it is 0.875 done. Shrinking runs evenly.
    const float grown = 1 - (1 - progress) * (1 - progress) * (1 - progress);
    const float endSize = recipe.endSize.value_or(recipe.size);
    particle.size = glm::mix(recipe.size, endSize, endSize > recipe.size ? grown : progress);
    particle.size *= 1 - recipe.variety * dice.Unit();

    const float angle = recipe.tumble ? 360 * dice.Unit() : recipe.angle;
    const float spin = recipe.tumble ? recipe.spin * dice.Signed() : recipe.spin;
    particle.angle = glm::radians(angle + spin * age);

    // Rises from 0 to 1 over the given share of life. With a fade-out of 0.5, a particle at 0.75
    // of its life has 0.25 / 0.5 = half its alpha. A length of 0 means no fade and never divides.
    const auto ramp = [](float share, float length) { return share < length ? share / length : 1; };
    particle.color = recipe.color.Mixed(recipe.endColor.value_or(recipe.color), progress);
    particle.color.a *= ramp(progress, recipe.fadeIn) * ramp(1 - progress, recipe.fadeOut);
}

}  // namespace

void Emitter::Sample(unsigned seed, double seconds, double stoppedAt, std::vector<Particle>& out) const {
    for (int index = 0; index < count; ++index) {
        const double share = static_cast<double>(index) / count;
        // A loop spaces its births over one life, and each index is reborn when that has passed.
        // With 4 particles, a life of 2 and no delay, index 1 is first born at 0.5; at 5 seconds
        // it is in round 2, born at 4.5.
        double birth = delay + share * (loop ? life : span);
        if (seconds < birth) continue;
        const double round = loop ? std::floor((seconds - birth) / life) : 0;
        birth += round * life;
        if (loop && birth > stoppedAt) continue;

        Dice dice(seed, index, static_cast<unsigned>(round));
        // Variety only shortens life, by up to half of its share: 0.4 gives 0.8 to 1 times the
        // full life. A particle is thus gone before its next round.
        const float ownLife = life * (1 - variety * dice.Unit() / 2);
        const auto age = static_cast<float>(seconds - birth);
        if (age >= ownLife) continue;

        // Steps of the golden angle spread any number of particles evenly round a ring.
        constexpr float kGoldenAngle = 2.39996f;
        const float turn = kGoldenAngle * static_cast<float>(index + round * count);
        Particle& particle = out.emplace_back();
        // When gathering, the path is run from its end back to its start, while size, spin and
        // fading still go forward.
        Move(*this, dice, gather ? ownLife - age : age, turn, particle);
        Dress(*this, dice, age, age / ownLife, particle);
    }
}

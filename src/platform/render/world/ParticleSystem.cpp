/*
 * Gives the stateless emitters a seed, a start time and a stop time. Showing the object restarts
 * them, and sampling passes times relative to the start.
 */
#include "platform/render/world/ParticleSystem.h"

#include <limits>

#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

void ParticleSystem::Restart() {
    constexpr float kSeeds = 1 << 20;
    seed_ = static_cast<unsigned>(Random::Cosmetic(0, kSeeds));
    start_ = Time::Now();
    // Infinity stays infinite when the start is subtracted, so a loop goes on until Stop.
    stop_ = std::numeric_limits<double>::infinity();
}

void ParticleSystem::Stop() {
    // Stopping again keeps the earlier time.
    stop_ = std::min(stop_, Time::Now());
}

void ParticleSystem::StopAll(GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) system->Stop();
    }
    for (GameObject* child : object.Children()) StopAll(*child);
}

void ParticleSystem::Sample(size_t emitter, std::vector<Particle>& out) const {
    // Each emitter gets a seed of its own, so that equal recipes don't draw equal particles.
    emitters_[emitter].Sample(seed_ + emitter, Time::Now() - start_, stop_ - start_, out);
}

void ParticleSystem::OnShow() {
    Roster::OnShow();
    Restart();
}

#pragma once

#include <utility>
#include <vector>

#include "platform/render/world/Emitter.h"
#include "platform/render/world/Roster.h"

// Plays emitters at its object, in scaled time, from the start each time the object is shown. The particles move and
// scale with the object but do not turn with it.
class ParticleSystem : public Roster<ParticleSystem> {
public:
    explicit ParticleSystem(std::vector<Emitter> emitters) : emitters_(std::move(emitters)) {}

    void Restart();
    // Loops bear no more particles; those alive live out their time.
    void Stop();
    // Stops every system on the object and below it.
    static void StopAll(GameObject& object);

    const std::vector<Emitter>& Emitters() const { return emitters_; }
    // Adds the particles that one emitter has alive now.
    void Sample(size_t emitter, std::vector<Particle>& out) const;

private:
    void OnShow() override;

    std::vector<Emitter> emitters_;
    unsigned seed_ = 0;
    double start_ = 0;
    double stop_ = 0;
};

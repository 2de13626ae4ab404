#pragma once

#include <utility>
#include <vector>

#include "platform/physics/BodyState.h"
#include "platform/physics/ContactSolver.h"
#include "platform/physics/CylinderContact.h"

// For the sources of this folder only: Bullet's world and the bodies in it. It is made for the first body and goes with
// the last, so that no scene's motion depends on the scene before.
class World {
public:
    using Pair = std::pair<uint64_t, uint64_t>;

    // Good until the end of the frame, when objects are destroyed.
    struct Contact {
        BodyState *first, *second;
        Pair serials;

        bool IsCurrent() const { return serials == Pair(first->serial, second->serial); }
    };

    // Null while there is no body.
    static World* Current();
    static void Enter(BodyState& state);
    static void Leave(BodyState& state);

    // Returns the contacts that began in this step, in the order in which their bodies entered the world.
    std::vector<Contact> Step();
    void FollowObjects();

    // Oldest first.
    const std::vector<BodyState*>& Bodies() const { return bodies_; }
    btCollisionWorld& Collisions() { return dynamics_; }

private:
    World();
    void WakeNeighbours(const BodyState& state);
    std::vector<Contact> TakeNewContacts();

    btDefaultCollisionConfiguration configuration_;
    CylinderContactCreate cylinders_{configuration_};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    ContactSolver solver_;
    btDiscreteDynamicsWorld dynamics_{&dispatcher_, &broadphase_, &solver_, &configuration_};

    std::vector<BodyState*> bodies_;
    std::vector<Pair> touching_;  // Sorted serials.
    uint64_t lastSerial_ = 0;
};

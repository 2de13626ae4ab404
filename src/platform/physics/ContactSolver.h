#pragma once

#include <btBulletDynamicsCommon.h>

// For the sources of this folder only: Bullet's sequential impulse solver, with the sweeps over a heap's contact rows
// done in place.
//
// Nearly all of a step's solving is these sweeps: twenty times over every contact and friction row, each the same small
// sum, which Bullet reaches through a call by pointer and works out a number at a time. Here the rows are taken in the
// same order, with the same sums in the same order, four numbers at a time, so the motion is the same to the last bit
// in about a quarter fewer instructions. What the world does not use (joints, rolling friction, shuffled or interleaved
// rows) goes to Bullet's own sweeps.
class ContactSolver : public btSequentialImpulseConstraintSolver {
protected:
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                  btPersistentManifold** manifolds, int numManifolds, btTypedConstraint** constraints,
                                  int numConstraints, const btContactSolverInfo& info, btIDebugDraw* debug) override;
    void solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject** bodies, int numBodies,
                                                       btPersistentManifold** manifolds, int numManifolds,
                                                       btTypedConstraint** constraints, int numConstraints,
                                                       const btContactSolverInfo& info, btIDebugDraw* debug) override;

private:
    bool IsPlain(int numConstraints, const btContactSolverInfo& info) const;
};

#include "platform/physics/ContactSolver.h"

#include <cstring>

namespace {

// Each sum below is Bullet's scalar row, term for term and in its order, since another order rounds otherwise and the
// motion would follow. Four lanes at a time do the same single-precision sums, lane by lane, in fewer instructions.
using Lanes = float __attribute__((vector_size(16)));

[[gnu::always_inline]] inline Lanes Load(const btVector3& v) {
    Lanes lanes;
    std::memcpy(&lanes, v.m_floats, sizeof lanes);
    return lanes;
}

[[gnu::always_inline]] inline void Store(btVector3& v, Lanes lanes) {
    std::memcpy(v.m_floats, &lanes, sizeof lanes);
}

// The impulse that the row asks for now: its bias, less what it holds times its softness, less how fast the bodies
// already part along it.
[[gnu::always_inline]] inline btScalar Wanted(btScalar bias, btScalar held, const btSolverConstraint& row,
                                              const btVector3& linearA, const btVector3& angularA,
                                              const btVector3& linearB, const btVector3& angularB) {
    const Lanes p0 = Load(row.m_contactNormal1) * Load(linearA);
    const Lanes p1 = Load(row.m_relpos1CrossNormal) * Load(angularA);
    const Lanes p2 = Load(row.m_contactNormal2) * Load(linearB);
    const Lanes p3 = Load(row.m_relpos2CrossNormal) * Load(angularB);
    // The four dot products side by side, each summed x, then y, then z.
    const Lanes low01 = __builtin_shufflevector(p0, p1, 0, 4, 1, 5),
                low23 = __builtin_shufflevector(p2, p3, 0, 4, 1, 5);
    const Lanes high01 = __builtin_shufflevector(p0, p1, 2, 6, 3, 7),
                high23 = __builtin_shufflevector(p2, p3, 2, 6, 3, 7);
    const Lanes x = __builtin_shufflevector(low01, low23, 0, 1, 4, 5);
    const Lanes y = __builtin_shufflevector(low01, low23, 2, 3, 6, 7);
    const Lanes z = __builtin_shufflevector(high01, high23, 0, 1, 4, 5);
    const Lanes dots = x + y + z;
    btScalar delta = bias - held * row.m_cfm;
    delta -= (dots[0] + dots[1]) * row.m_jacDiagABInv;
    delta -= (dots[2] + dots[3]) * row.m_jacDiagABInv;
    return delta;
}

// Keeps what the row holds within its limits, and returns the part of the impulse that is applied now.
[[gnu::always_inline]] inline btScalar Clamped(btScalar delta, btScalar& held, btScalar lower, btScalar upper) {
    const btScalar sum = held + delta;
    if (sum < lower) {
        delta = lower - held;
        held = lower;
    } else if (sum > upper) {
        delta = upper - held;
        held = upper;
    } else {
        held = sum;
    }
    return delta;
}

[[gnu::always_inline]] inline void Apply(const btSolverBody& body, btVector3& linear, btVector3& angular,
                                         const btVector3& normal, const btVector3& turn, btScalar impulse) {
    if (!body.m_originalBody) return;
    Store(linear, Load(linear) + Load(normal) * Load(body.internalGetInvMass()) * impulse * Load(body.m_linearFactor));
    Store(angular, Load(angular) + Load(turn) * (impulse * Load(body.m_angularFactor)));
}

// The change of impulse in the row's own units, whose square tells whether the sweeps may stop.
[[gnu::always_inline]] inline btScalar Residual(btScalar delta, const btSolverConstraint& row) {
    return static_cast<btScalar>(delta * (1. / row.m_jacDiagABInv));
}

[[gnu::always_inline]] inline btScalar SolveRow(btSolverBody& a, btSolverBody& b, btSolverConstraint& row,
                                                btScalar upper) {
    btScalar delta = Wanted(row.m_rhs, row.m_appliedImpulse, row, a.m_deltaLinearVelocity, a.m_deltaAngularVelocity,
                            b.m_deltaLinearVelocity, b.m_deltaAngularVelocity);
    delta = Clamped(delta, row.m_appliedImpulse, row.m_lowerLimit, upper);
    Apply(a, a.m_deltaLinearVelocity, a.m_deltaAngularVelocity, row.m_contactNormal1, row.m_angularComponentA, delta);
    Apply(b, b.m_deltaLinearVelocity, b.m_deltaAngularVelocity, row.m_contactNormal2, row.m_angularComponentB, delta);
    return Residual(delta, row);
}

[[gnu::always_inline]] inline btScalar SolvePush(btSolverBody& a, btSolverBody& b, btSolverConstraint& row) {
    btScalar delta = 0;
    if (row.m_rhsPenetration) {
        delta = Wanted(row.m_rhsPenetration, row.m_appliedPushImpulse, row, a.m_pushVelocity, a.m_turnVelocity,
                       b.m_pushVelocity, b.m_turnVelocity);
        delta = Clamped(delta, row.m_appliedPushImpulse, row.m_lowerLimit, BT_INFINITY);
        Apply(a, a.m_pushVelocity, a.m_turnVelocity, row.m_contactNormal1, row.m_angularComponentA, delta);
        Apply(b, b.m_pushVelocity, b.m_turnVelocity, row.m_contactNormal2, row.m_angularComponentB, delta);
    }
    return Residual(delta, row);
}

}  // namespace

// Joints are rows of their own; shuffled or interleaved rows and rolling friction go in another order.
bool ContactSolver::IsPlain(int numConstraints, const btContactSolverInfo& info) const {
    return numConstraints == 0 && m_tmpSolverNonContactConstraintPool.size() == 0 &&
           m_tmpSolverContactRollingFrictionConstraintPool.size() == 0 &&
           (info.m_solverMode & (SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS)) == 0;
}

// All contacts first, then all friction, each friction row bounded by what its contact pushes.
btScalar ContactSolver::solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                             btPersistentManifold** manifolds, int numManifolds,
                                             btTypedConstraint** constraints, int numConstraints,
                                             const btContactSolverInfo& info, btIDebugDraw* debug) {
    if (!IsPlain(numConstraints, info)) {
        return btSequentialImpulseConstraintSolver::solveSingleIteration(
            iteration, bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debug);
    }
    btScalar residual2 = 0;
    if (iteration >= info.m_numIterations) return residual2;
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[i]];
        const btScalar residual = SolveRow(m_tmpSolverBodyPool[row.m_solverBodyIdA],
                                           m_tmpSolverBodyPool[row.m_solverBodyIdB], row, BT_INFINITY);
        residual2 = btMax(residual2, residual * residual);
    }
    for (int i = 0; i < m_tmpSolverContactFrictionConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverContactFrictionConstraintPool[m_orderFrictionConstraintPool[i]];
        const btScalar pushed = m_tmpSolverContactConstraintPool[row.m_frictionIndex].m_appliedImpulse;
        if (pushed <= 0) continue;
        row.m_lowerLimit = -(row.m_friction * pushed);
        row.m_upperLimit = row.m_friction * pushed;
        const btScalar residual = SolveRow(m_tmpSolverBodyPool[row.m_solverBodyIdA],
                                           m_tmpSolverBodyPool[row.m_solverBodyIdB], row, row.m_upperLimit);
        residual2 = btMax(residual2, residual * residual);
    }
    return residual2;
}

// The sweeps that push overlapping bodies apart without leaving them the speed.
void ContactSolver::solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject** bodies, int numBodies,
                                                                  btPersistentManifold** manifolds, int numManifolds,
                                                                  btTypedConstraint** constraints, int numConstraints,
                                                                  const btContactSolverInfo& info,
                                                                  btIDebugDraw* debug) {
    if (!IsPlain(numConstraints, info)) {
        btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySplitImpulseIterations(
            bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debug);
        return;
    }
    if (!info.m_splitImpulse) return;
    for (int iteration = 0; iteration < info.m_numIterations; ++iteration) {
        btScalar residual2 = 0;
        for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
            btSolverConstraint& row = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[i]];
            const btScalar residual =
                SolvePush(m_tmpSolverBodyPool[row.m_solverBodyIdA], m_tmpSolverBodyPool[row.m_solverBodyIdB], row);
            residual2 = btMax(residual2, residual * residual);
        }
        if (residual2 <= info.m_leastSquaresResidualThreshold || iteration >= info.m_numIterations - 1) break;
    }
}

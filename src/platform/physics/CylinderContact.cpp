#include "platform/physics/CylinderContact.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

namespace {

constexpr int kUpAxis = 1;
constexpr int kAcrossAxis = 0;
// Directions shorter than this say nothing about where the bodies lie.
constexpr btScalar kLeastLength2 = 1e-12f;

// How far the rounded cylinder reaches along a direction of length 1, from its centre.
btScalar Reach(const CylinderPose& c, const btVector3& direction) {
    const btScalar along = c.axis.dot(direction);
    return c.halfHeight * btFabs(along) + c.radius * btSqrt(btMax(btScalar(0), 1 - along * along)) + c.margin;
}

// The point of the core farthest along a direction, chosen as the general search chooses among equals.
btVector3 CoreSupport(const CylinderPose& c, const btVector3& direction) {
    const btScalar along = c.axis.dot(direction);
    btVector3 out = direction - c.axis * along;
    out = out.length2() > kLeastLength2 ? out.normalized() : c.across;
    return c.centre + c.axis * (along < 0 ? -c.halfHeight : c.halfHeight) + out * c.radius;
}

// The same touch seen from the other body.
CylinderTouch Swapped(const CylinderTouch& touch) {
    return {-touch.normalOnB, touch.pointOnB + touch.normalOnB * touch.distance, touch.distance};
}

// A flat face of the first body, whose core lies `depth` behind its plane, against the cylinder's nearest point.
// Nearest on both when that point lies over the face: the face's normal then points at it, and it is the cylinder's
// farthest point against the normal.
std::optional<CylinderTouch> TouchOnFace(const btVector3& centre, const btVector3& normal, btScalar depth,
                                         const auto& withinFace, btScalar margin, const CylinderPose& other) {
    const btVector3 n = normal * ((other.centre - centre).dot(normal) < 0 ? -1 : 1);
    const btVector3 nearest = CoreSupport(other, -n);
    const btScalar coreGap = (nearest - centre).dot(n) - depth;
    if (coreGap <= 0 || !withinFace(nearest - centre)) return std::nullopt;
    return CylinderTouch{-n, nearest - n * other.margin, coreGap - margin - other.margin};
}

std::optional<CylinderTouch> TouchOnFace(const CylinderPose& face, const CylinderPose& other) {
    const auto withinFace = [&](const btVector3& offset) {
        return (offset - face.axis * offset.dot(face.axis)).length2() <= face.radius * face.radius;
    };
    return TouchOnFace(face.centre, face.axis, face.halfHeight, withinFace, face.margin, other);
}

// Answers cylinder pairs that lie apart or face to face, and asks the general search about the rest. Its contact
// points live in one manifold, made when the pair first comes within reach, so that pairs that are only near cost
// nothing in the solver.
class CylinderContact : public btActivatingCollisionAlgorithm {
public:
    CylinderContact(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                    const btCollisionObjectWrapper* b, btCollisionAlgorithmCreateFunc& general)
        : btActivatingCollisionAlgorithm(info, a, b),
          general_(general),
          reach_(btMin(a->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold),
                       b->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold))) {}

    ~CylinderContact() override {
        if (search_) {
            search_->~btCollisionAlgorithm();
            m_dispatcher->freeCollisionAlgorithm(search_);
        }
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& dispatch, btManifoldResult* result) override {
        if (const std::optional<CylinderTouch> touch = QuickTouch(a, b)) {
            if (touch->distance <= reach_) {
                result->setPersistentManifold(&Manifold(a, b));
                result->addContactPoint(touch->normalOnB, touch->pointOnB, touch->distance);
            }
        } else {
            Search(a, b).processCollision(a, b, dispatch, result);
        }
        Refresh(result);
    }

    // Bodies are stepped without sweeps.
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_) manifolds.push_back(manifold_);
    }

private:
    static bool IsBox(const btCollisionObjectWrapper* body) {
        return body->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
    }
    static CylinderPose Cylinder(const btCollisionObjectWrapper* body) {
        return CylinderPose::Of(*static_cast<const btCylinderShape*>(body->getCollisionShape()),
                                body->getWorldTransform());
    }
    static BoxPose Box(const btCollisionObjectWrapper* body) {
        return BoxPose::Of(*static_cast<const btBoxShape*>(body->getCollisionShape()), body->getWorldTransform());
    }

    // Nothing when the search must answer. Cylinders that lie apart are answered with a gap beyond any reach.
    std::optional<CylinderTouch> QuickTouch(const btCollisionObjectWrapper* a,
                                            const btCollisionObjectWrapper* b) const {
        if (IsBox(a)) return BoxFaceTouch(Box(a), Cylinder(b));
        if (IsBox(b)) {
            const std::optional<CylinderTouch> touch = BoxFaceTouch(Box(b), Cylinder(a));
            return touch ? std::optional(Swapped(*touch)) : std::nullopt;
        }
        const CylinderPose first = Cylinder(a), second = Cylinder(b);
        if (CylindersApart(first, second, reach_)) return CylinderTouch{{0, 0, 0}, {0, 0, 0}, BT_LARGE_FLOAT};
        return CylinderFaceTouch(first, second);
    }

    btPersistentManifold& Manifold(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
        if (!manifold_) manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
        return *manifold_;
    }

    btCollisionAlgorithm& Search(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
        if (!search_) {
            btCollisionAlgorithmConstructionInfo info(m_dispatcher, 1);
            info.m_manifold = &Manifold(a, b);
            search_ = general_.CreateCollisionAlgorithm(info, a, b);
        }
        return *search_;
    }

    // Drops the points that the bodies have left behind.
    void Refresh(btManifoldResult* result) {
        if (!manifold_) return;
        result->setPersistentManifold(manifold_);
        result->refreshContactPoints();
    }

    btCollisionAlgorithmCreateFunc& general_;
    const btScalar reach_;  // Points farther apart than this are no contact.
    btPersistentManifold* manifold_ = nullptr;
    btCollisionAlgorithm* search_ = nullptr;
};

}  // namespace

CylinderPose CylinderPose::Of(const btCylinderShape& shape, const btTransform& transform) {
    const btVector3 core = shape.getHalfExtentsWithoutMargin();
    return {transform.getOrigin(),
            transform.getBasis().getColumn(kUpAxis),
            transform.getBasis().getColumn(kAcrossAxis),
            core[kAcrossAxis],
            core[kUpAxis],
            shape.getMargin()};
}

// Any direction gives a bound: how far apart the centres lie along it, less how far each body reaches along it. The
// line between the centres is tried first, since it parts most neighbours in a heap.
bool CylindersApart(const CylinderPose& a, const CylinderPose& b, btScalar gap) {
    const btVector3 apart = b.centre - a.centre;
    const auto partsAlong = [&](const btVector3& direction) {
        const btScalar length2 = direction.length2();
        if (length2 <= kLeastLength2) return false;
        const btVector3 unit = direction / btSqrt(length2);
        return btFabs(apart.dot(unit)) - Reach(a, unit) - Reach(b, unit) > gap;
    };
    // Each direction is worked out only when those before it have not parted the pair.
    return partsAlong(apart) || partsAlong(a.axis) || partsAlong(b.axis) ||
           partsAlong(apart - a.axis * apart.dot(a.axis)) || partsAlong(apart - b.axis * apart.dot(b.axis));
}

std::optional<CylinderTouch> CylinderFaceTouch(const CylinderPose& a, const CylinderPose& b) {
    if (const std::optional<CylinderTouch> onA = TouchOnFace(a, b)) return onA;
    if (const std::optional<CylinderTouch> onB = TouchOnFace(b, a)) return Swapped(*onB);
    return std::nullopt;
}

BoxPose BoxPose::Of(const btBoxShape& shape, const btTransform& transform) {
    return {transform.getOrigin(), transform.getBasis(), shape.getHalfExtentsWithoutMargin(), shape.getMargin()};
}

std::optional<CylinderTouch> BoxFaceTouch(const BoxPose& box, const CylinderPose& cylinder) {
    for (int axis = 0; axis < 3; ++axis) {
        const auto withinFace = [&](const btVector3& offset) {
            for (int across = 0; across < 3; ++across) {
                if (across != axis && btFabs(offset.dot(box.basis.getColumn(across))) > box.half[across]) return false;
            }
            return true;
        };
        const std::optional<CylinderTouch> touch =
            TouchOnFace(box.centre, box.basis.getColumn(axis), box.half[axis], withinFace, box.margin, cylinder);
        if (touch) return touch;
    }
    return std::nullopt;
}

void CylinderContactCreate::RegisterWith(btCollisionDispatcher& dispatcher) {
    dispatcher.registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE, this);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE, this);
    dispatcher.registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, this);
}

btCollisionAlgorithm* CylinderContactCreate::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                      const btCollisionObjectWrapper* a,
                                                                      const btCollisionObjectWrapper* b) {
    // The dispatcher's pool holds algorithms as large as the general convex one, and this one is smaller.
    static_assert(sizeof(CylinderContact) <= sizeof(btConvexConvexAlgorithm));
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CylinderContact));
    btCollisionAlgorithmCreateFunc& general = *configuration.getCollisionAlgorithmCreateFunc(
        a->getCollisionShape()->getShapeType(), b->getCollisionShape()->getShapeType());
    return new (memory) CylinderContact(info, a, b, general);
}

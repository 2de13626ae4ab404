#pragma once

#include <btBulletDynamicsCommon.h>

#include <optional>

// For the sources of this folder only: how a cylinder touches another or a box, which is most of what a heap of coins
// asks.
//
// Most cylinder pairs that the broadphase finds in a heap are only near one another, and most of those that touch lie
// on a face, of a coin or of the shelf. Both are answered here exactly and cheaply; whatever else (rims that meet,
// cores that cross) goes to the general convex search.

// A cylinder as the contact sees it: the core about its axis, and the rounding that the margin adds all round.
struct CylinderPose {
    btVector3 centre, axis;
    btVector3 across;  // The direction on the face that the general search takes when asked straight along the axis.
    btScalar radius, halfHeight, margin;

    static CylinderPose Of(const btCylinderShape& shape, const btTransform& transform);
};

// A point on b's rounded surface, the normal there pointing towards a, and the gap (negative when they overlap).
struct CylinderTouch {
    btVector3 normalOnB, pointOnB;
    btScalar distance;
};

// True only when the two rounded cylinders lie farther apart than the gap; a pair that is not found apart may still be.
bool CylindersApart(const CylinderPose& a, const CylinderPose& b, btScalar gap);

// The nearest points when one face holds them and the cores are apart; nothing otherwise.
std::optional<CylinderTouch> CylinderFaceTouch(const CylinderPose& a, const CylinderPose& b);

// A box as the contact sees it: the core's half extents along the columns of the basis, and the rounding.
struct BoxPose {
    btVector3 centre;
    btMatrix3x3 basis;
    btVector3 half;
    btScalar margin;

    static BoxPose Of(const btBoxShape& shape, const btTransform& transform);
};

// The nearest points when a face of the box holds them and the cores are apart; nothing otherwise. The box is a.
std::optional<CylinderTouch> BoxFaceTouch(const BoxPose& box, const CylinderPose& cylinder);

// Takes over from the configuration's own algorithms the pairs of a cylinder with a cylinder or a box, and hands them
// what it does not answer.
struct CylinderContactCreate : btCollisionAlgorithmCreateFunc {
    explicit CylinderContactCreate(btCollisionConfiguration& configuration) : configuration(configuration) {}
    void RegisterWith(btCollisionDispatcher& dispatcher);

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override;

    btCollisionConfiguration& configuration;
};

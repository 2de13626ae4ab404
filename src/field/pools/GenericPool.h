#pragma once

#include <deque>
#include <functional>

#include "platform/scene/GameObject.h"

class PoolableObject;

// The effects of one family. It makes a new one only when none is idle.
class GenericPool : public Component {
public:
    // Makes one effect, under whatever parent it is to keep.
    std::function<PoolableObject&()> PooledObject;

    // Shows an effect at that position within its parent. Null while the pool has no template.
    PoolableObject* Place(Vec3 position);
    void Return(PoolableObject& effect);

private:
    std::deque<Handle<PoolableObject>> idle_;
};

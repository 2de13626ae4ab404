#pragma once

#include <functional>

#include "platform/scene/Behaviour.h"

// A spawner that a scene object carries: once started, it drops one batch of field objects through the field's drop
// points and templates, one every 0.1 s while the field has room, and then destroys the object that carries it.
class ObjInstance_XX : public Behaviour {
public:
    enum Batch : int { FixedObject = -1, Coins = 1, DarkObjects = 2 };

    int tmpObjID = 0;   // the fixed object; the mixtures write each object they choose here
    int tmpNum = 0;     // drops in the batch
    int tmpObjPos = 0;  // the drop point; from the sides, the side in use
    int randamInstance = FixedObject;

    // Stores the batch and starts the routine that randamInstance names; any other value starts nothing.
    void StartObjInstance(int objID, int objPos, int num);

    // The three batches, also to be started by name.
    Routine InstanceObj();
    Routine RandomCoinInstanceObj();
    Routine RandomDarkObjInstanceObj();

private:
    Routine DropBatch(std::function<int()> chooseObject, float heightSpread);
};

#pragma once

#include <array>
#include <functional>
#include <vector>

#include "field/objects/DropPoint.h"
#include "platform/scene/Behaviour.h"
#include "state/Arithmetic.h"

// Drops objects onto the field from above: all but the coins that the player shoots.
class CoinManager : public Behaviour {
public:
    // By ObjectId. Makes a new object in the field's container, counted and ready: nothing is left to set.
    using ObjectTemplate = std::function<GameObject&(Vec3 position, Quat rotation)>;
    std::vector<ObjectTemplate> allSpawnableCoinsItems;
    // By DropPoint.
    std::array<Vec3, DropPoint::Count> objectDropPos;

    // Puts one object there: a coin from the pool, anything else from its template.
    GameObject& Place(int objID, Vec3 position, Quat rotation = kNoRotation);
    static bool HasRoom();

    // Drops `num` objects, the first at once and the rest 0.1 s apart. Those due while the field is full are skipped.
    void InstanceObj(int objID, int objPos, int num);
    Routine InstanceObj_Crutin(int objID, int objPos, int num);
    // The same with a mixture.
    enum Pattern : int { PlainCoins = -1, MixedCoins = 1, DarkObjects = 2 };
    void RandomInstanceObj(int type, int objPos, int num);
    // The objects that the mixed and the dark batches choose from, one at a time.
    static int MixedCoin();
    static int DarkObject();
    // One object of a batch from a drop point, thrown when asked as objects from there are thrown. Returns its id.
    int DropAt(const std::function<int()>& chooseObject, int point, bool thrown, float heightSpread);

    // The coins of the stand-alone machine, which its shop spends.
    int playerCash = 0;
    void addCash(int amount) { playerCash = ToInt(SatAdd(playerCash, amount)); }
    void addRewardCash(int rewardAmount) { addCash(rewardAmount); }

    // What a beaten enemy leaves: `num` random objects of the floor. Acts for objectID 0 only.
    void EnemyDeadAddObj(int num, int objectID);

    // Restores or lays out the field.
    void OnStart() override;

private:
    Routine DropBatch(std::function<int()> chooseObject, int objPos, int num, float heightSpread);
    void DropFromEnemy(int objID, float sideSpeed);
};

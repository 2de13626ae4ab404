#pragma once

#include "platform/scene/Behaviour.h"
#include "state/fieldsave/CoinData.h"

class PooledCoin;
class RigidBody;

// What every object on the field but the bomb carries: which object it is, and its record in the field save.
class CoinEffect : public Behaviour {
public:
    int coinValue = 0;     // The ObjectId.
    bool didLand = false;  // It has touched the bar or the shelf.
    CoinData coinData;
    Handle<RigidBody> rb;
    Handle<PooledCoin> pooledCoin;

    // Enters the field as a new object of that id, with a new id in the field save, and is counted.
    void Register(int objectId);
    // Enters it again as the saved object, which has landed long since.
    void Restore(const CoinData& saved);
    bool IsOnField() const { return coinData.coinValue != CoinData::kRemoved; }
    // Leaves the field: a pooled coin is hidden at once, any other object is destroyed. A second call does nothing.
    void removeCoin();
    // Notes where the object lies, and hands the record to the field save.
    void AddCoinData();

    void OnCollisionEnter(GameObject& other) override;
};

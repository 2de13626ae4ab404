#pragma once

#include <vector>

#include "platform/scene/GameObject.h"
#include "state/fieldsave/CoinFieldSave.h"

// Keeps the list of what lies on the field, stores it with the run, and brings it back when the run is resumed.
class SaveManager : public Component {
public:
    Handle<GameObject> coinPlayField;
    // The places of a fresh field's coins. A prize lies higher, on the coins about its place.
    std::vector<Vec3> coinPos;
    static constexpr Vec3 kPrizeLift{0, 0.18f, 0};

    // A record with a new id is listed and counted in GlobalParam::instanceCoinNum; a known one can be updated.
    void addCoin(const CoinData& record);
    void updateCoin(const CoinData& record);
    // An id that no listed object has.
    std::string NewId() const;

    // Lists and counts the objects anew as they lie now, and stores the list.
    void SaveDataReflesh();
    void saveCoinData() const;
    // The stored field when a run is being resumed and it can be read, else the start layout.
    void loadSavedCoinData();
    void BuildStartObj();

private:
    void OnCreate() override;
    void Restore(const CoinData& record);

    CoinFieldSave savedCoins;
};

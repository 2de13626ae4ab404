#pragma once

#include <string>

// One object of the pusher field as it is saved. The names and the order of the members are part of the stored form.
struct CoinData {
    static constexpr int kRemoved = -1;

    float posX = 0, posY = 0, posZ = 0;            // within the field's container
    float rotX = 0, rotY = 0, rotZ = 0, rotW = 1;  // in the world
    int coinValue = kRemoved;                      // the ObjectId
    int typeOfCoin = 0;                            // carried along, never read
    std::string id;                                // a GUID
    std::string objectName;

    // It is of a known object, and lies at a place and in a direction that can be.
    bool IsSound() const;

    bool operator==(const CoinData&) const = default;
};

#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"

struct ItemRecord;
struct OrbRecord;

// The small windows that announce a find while the battle goes on: an item, an accessory or a material, or that the
// bag is full; and, apart from them, a currency that the run has earned. A new find takes the place of the last.
class FindPopup : public Behaviour {
public:
    static FindPopup& Build(GameObject& canvas);

    // `res` is the find's number in the bag, or -1 when there was no room for it.
    void ShowItem(const ItemRecord& item, int res);
    void ShowOrb(const OrbRecord& orb, int res);
    void ShowMaterial(int materialKind);
    // theme::Goods `goods`, so much of it.
    void ShowGain(int goods, int64_t num);

private:
    friend class FindPopupLayout;

    void Open();
    void ShowKept(int rarity, const std::string& name);
    Routine OffGetItem();
    void HideInfo();

    GameObject* window_ = nullptr;
    theme::Tile* tile_ = nullptr;
    ui::Text* name_ = nullptr;
    ui::Panel* back_ = nullptr;
    GameObject* gain_ = nullptr;
    ui::Image* gainIcon_ = nullptr;
    ui::Text* gainText_ = nullptr;
};

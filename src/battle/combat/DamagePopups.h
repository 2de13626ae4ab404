#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/ui/Forward.h"

// The numbers that fly up from whoever lost or gained HP. They keep a pool of their own, since a volley of five
// blows on a bar of thirty coins raises dozens at once.
class DamagePopups : public Behaviour {
public:
    // Over the HUD, under the cut-ins.
    static DamagePopups& Build(GameObject& canvas);

    // A `zokusei` of PopupKind::Heal is a heal of the side `playerFlg`; any other is damage dealt by that side, in
    // the colour of the blow's element (PopupKind::PartyHurt and PopupKind::Poison for what the party suffers).
    void Show(int64_t damage, int zokusei, bool playerFlg);

private:
    ui::Text& Next();

    std::vector<ui::Text*> pool_;
    size_t next_ = 0;
};

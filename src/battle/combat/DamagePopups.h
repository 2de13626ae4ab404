#pragma once

#include <cstdint>
#include <vector>

#include "battle/combat/PopupFlight.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Forward.h"

// The numbers that fly up from whoever lost or gained HP. They keep a pool of their own, since a volley of five
// blows on a bar of thirty coins raises dozens at once. Each new one starts where it crosses none still in flight.
class DamagePopups : public Behaviour {
public:
    // Over the HUD, under the cut-ins.
    static DamagePopups& Build(GameObject& canvas);

    // A `zokusei` of PopupKind::Heal is a heal of the side `playerFlg`; any other is damage dealt by that side, in
    // the colour of the blow's element (PopupKind::PartyHurt and PopupKind::Poison for what the party suffers).
    void Show(int64_t damage, int zokusei, bool playerFlg);

private:
    std::vector<PopupFlight> InFlight() const;

    std::vector<ui::Text*> pool_;
    std::vector<PopupFlight> flights_;  // one for each of the pool
    size_t next_ = 0;
};

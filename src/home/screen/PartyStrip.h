#pragma once

#include <array>

#include "platform/scene/Behaviour.h"
#include "state/GlobalParam.h"
#include "theme/Forward.h"

// The party in use as a row of small faces. It keeps itself up to date.
class PartyStrip : public Behaviour {
public:
    static PartyStrip& Build(GameObject& parent);

    void OnStart() override { Show(); }
    void OnUpdate() override;

private:
    void Show();

    std::array<theme::Tile*, GlobalParam::kPartySize> tiles_{};
    std::array<int, GlobalParam::kPartySize> shown_{};
};

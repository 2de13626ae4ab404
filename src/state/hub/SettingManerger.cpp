/*
 * Finds a sprite under its kind's path prefix followed by the id, and keeps it in spriteCache
 * until ClearSpriteCache. An unknown kind or a missing picture gives an empty sprite and a
 * warning.
 */
#include "state/hub/SettingManerger.h"

#include "platform/core/Log.h"

namespace {

// The name appears only in warnings; the prefix makes the path, so Item 7 is looked up as
// "Item/item_7".
struct SpriteKind {
    const char* name;
    const char* pathPrefix;
};

// In the order of SpriteType.
constexpr std::array<SpriteKind, 8> kSpriteKinds = {{
    {"Unit", "Unit/Unit_"},
    {"UnitLongIcon", "UnitIcon_Long/UnitIcon_Long_"},
    {"Enemy", "Enemy/Enemy_"},
    {"Item", "Item/item_"},
    {"UnitIcon", "UnitIcon/UnitIcon_"},
    {"Orb", "Orb/Orb_"},
    {"skill", "Skill/Skill_"},
    {"leaderSkill", "LeaderSkill/LeaderSkill_"},
}};

}  // namespace

Sprite SettingManerger::GetSprite(int id, SpriteType type) {
    if (const auto cached = spriteCache.find({type, id}); cached != spriteCache.end()) return cached->second;

    // A kind with no name has no path either, and is reported by its number.
    const auto index = static_cast<size_t>(type);
    if (index >= kSpriteKinds.size()) {
        Log::Warning("[SpriteLoader] Sprite not found: {}/{}", index, id);
        return {};
    }
    const SpriteKind& kind = kSpriteKinds[index];
    const Sprite sprite = Sprite::Find(kind.pathPrefix + std::to_string(id));
    if (sprite) {
        // Only a sprite that was found is kept, so a missing one is searched for again at the next
        // call.
        spriteCache[{type, id}] = sprite;
    } else {
        Log::Warning("[SpriteLoader] Sprite not found: {}/{}", kind.name, id);
    }
    return sprite;
}

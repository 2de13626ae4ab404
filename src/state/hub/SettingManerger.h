#pragma once

#include <array>
#include <map>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

class ADController;
class ArarrtControoler;
class BattleFanction;
class CharaWindow;
class CoinManager;
class CoinPool;
class CoinShoter;
class GameControoler;
class GameView;
class GiarScript;
class GoldCounter;
class GutterWall;
class HomeControoler;
class PoolManerger;
class Pusher;
class SaveManager;
class SkillControoler;
class SlotScript;
class SoundController;
class Tween;
class TyutorealControoler;
class UnitListWindow;
class YesNoButtonControoler;
class bugScpiot;

enum class SpriteType { Unit, UnitLongIcon, Enemy, Item, UnitIcon, Orb, skill, leaderSkill };

// The scene hub: where the behaviours of a scene find one another. A scene fills in what it has; the rest is absent.
// The colours and frames that all scenes share are in theme/Marks.h.
class SettingManerger : public Component {
public:
    // Both scenes.
    Handle<SoundController> soundController;
    Handle<ArarrtControoler> ararrtControoler;
    Handle<YesNoButtonControoler> yesNoButtonControoler;
    Handle<TyutorealControoler> tyutorealControoler;
    Handle<bugScpiot> bs;

    // Home.
    Handle<HomeControoler> homeControoler;
    Handle<GoldCounter> goldCounter;
    Handle<ADController> aDController;
    Handle<UnitListWindow> unitListWindow;

    // The battle.
    Handle<GameControoler> gameControoler;
    Handle<BattleFanction> battleFanction;
    Handle<SkillControoler> skillControoler;
    Handle<GameView> gameView;
    std::array<Handle<CharaWindow>, 5> charaWindow;
    Handle<GameObject> limitBreakButton;
    Handle<GameObject> damageCanvas;
    Handle<GameObject> enemyDamagePos;
    Handle<GameObject> playrDamagePos;

    // The field.
    Handle<SaveManager> saveManager;
    Handle<GameObject> CoinsPlayField;
    Handle<CoinManager> coinManager;
    Handle<PoolManerger> Pool;
    Handle<CoinPool> coinPool;
    Handle<SlotScript> slotScript;
    Handle<CoinShoter> coinShoter;
    Handle<GameObject> tachArea;      // Taps shoot while it is shown.
    Handle<GameObject> baseObj;       // The shelf.
    Handle<GameObject> criticalZone;  // These two start hidden, and are for the skills to show.
    Handle<GameObject> pusherFog;

    // Handed over by the dungeon's building when it starts.
    Handle<GameObject> enemyObjBuildPos;
    Handle<Pusher> pusher;
    std::array<Handle<Tween>, 2> doorTween;
    std::array<Handle<GutterWall>, 2> wallObj;
    std::vector<Handle<GiarScript>> giarScripts;
    std::vector<Handle<GameObject>> giarPos;

    // The picture of a unit, enemy, item or skill, looked up once a scene. A missing one warns each time.
    Sprite GetSprite(int id, SpriteType type);
    void ClearSpriteCache() { spriteCache.clear(); }

    CreationOrder Order() const override { return CreationOrder::Hub; }

private:
    std::map<std::pair<SpriteType, int>, Sprite> spriteCache;
};

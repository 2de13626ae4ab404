#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "theme/Forward.h"
#include "units/recruit/TavernRules.h"

class GemShopWindow;
class GetItemEffectWindow;
class SkipGetEffIcon;

// The tavern, where units are recruited: for gems one or ten at a time, or one of three chosen units for scout
// tickets. Gems spent fill the tavern bar, whose steps bring more units into the draw. The tavern also has the
// missions, the gem shop and a chest that magic stones buy.
//
// A draw is paid for and booked before its reveal starts; the reveal only shows it, one unit a tap or all at once.
class GatyaControoler : public Behaviour {
public:
    enum Tab : int { kGemTab, kSelectTab, kMissionTab, kShopTab, kTabCount };

    struct Plan {
        std::function<void()> close;
        // Puts the home screen's list of missions into missionPlate, up to date.
        std::function<void()> showMissions;
        // For the developer: the older door, the featured units and the shady dealer.
        std::function<void()> openDoor;
        std::function<void()> openFeatured;
        std::function<void()> openSideShop;
    };
    // The window goes on `canvas`, the reveal and the level-up on `popups`, above the purse.
    static GatyaControoler& Build(GameObject& canvas, GameObject& popups, Plan plan);

    // Shows the tavern on a tab, and brings everything in it up to date.
    void OpenWindow(int tabType);
    void ChangeTab(int num);
    void ReOpen() { OpenWindow(tabNum); }

    // Gem recruiting.
    void ShowGetButton();
    void GatyaButton(bool tanpatuFlg);
    void RezokuButton();
    void SkippButton();
    void CloseUpgreadEff();
    // Trades a full tavern bar for scout tickets.
    void GetPremiamCiket();

    // Select recruitment: the three chosen units, the choice of one through the unit list, and the draw.
    void ShowpremiamUnit();
    void OpenPremiamList(int num);
    void PremiamButton();

    // Magic stones, and the chest that they buy.
    void ShowOrbWindow();
    void GetOrbButton();
    void CloseGetOrbWindow();
    Handle<GetItemEffectWindow> getItemEffectWindow;

    void GemShopButton();
    // Offers the timed gem bonus; its button shows only while the bonus is due.
    void SohwAdMoview();
    Handle<GameObject> adMovieButton;

    // The keeper's line, and her face: kDelighted, or kNone for her usual one.
    static constexpr int kDelighted = 0;
    void ShowFace(int num);
    Handle<ui::Text> shopText;

    // The keeper and her balloon, who step aside while the guide speaks.
    std::array<Handle<GameObject>, 2> hideObj;
    // The place for the list of missions: about 1100 wide and 1000 high.
    Handle<GameObject> missionPlate;
    // The slot of select recruitment that the unit list is choosing for.
    int premiamPos = 0;

private:
    friend class GatyaControolerLayout;

    struct Reveal {
        GameObject* root;
        GameObject* halo;
        ui::Image* picture;
        ui::Image* mark;
        GameObject* namePlate;
        ui::Text* name;
        std::array<GameObject*, 3> stars;
        GameObject* newMark;
        ui::Text* cap;
        ui::Text* tickets;
        GameObject* tapArea;
        GameObject* skipButton;
        GameObject* againButton;
        GameObject* backButton;
    };
    struct LevelUp {
        GameObject* root;
        ui::Text* level;
        GameObject* unlockText;
        std::vector<SkipGetEffIcon*> plates;
        GameObject* tapPrompt;
    };

    void OnHide() override;
    void StartReveal(std::vector<Tavern::Result> results, bool single, bool premium);
    void EndReveal();
    void ShowTavernBar();
    void CheckSakabaLevelUp();
    Routine DoGatya();
    Routine ShowUnRockUnit(int level);
    void ShowUnlockedPlate(int slot, int unit);
    void EndUnlockEff();
    void CentreUnlockPlates(int shown);

    Plan plan_;
    int tabNum = -1;
    theme::Tabs* tabs_ = nullptr;
    std::array<GameObject*, kTabCount> gatyaPlate{};
    ui::Image* keeper_ = nullptr;
    GameObject* yamiTorihikiButton = nullptr;

    std::array<theme::Button*, 2> gemButtons_{};  // one unit, ten units
    ui::Slider* premiamCiketBar = nullptr;
    ui::Text* premiamCiketText = nullptr;
    ui::Text* sakabaLevelText_ = nullptr;
    GameObject* premianClaimButton_ = nullptr;
    GameObject* nextLevelCaption_ = nullptr;

    std::array<SkipGetEffIcon*, Tavern::kSelectSlots> premiamUnits{};
    ui::Text* palemiamTicetNum = nullptr;
    theme::Button* premianGetButton = nullptr;
    std::array<ui::Text*, 2> orbPointText{};  // the stones, and their share of a chest
    theme::Button* orbButton_ = nullptr;

    Reveal reveal_{};
    GameObject* skipUnitGetEffWindow = nullptr;
    std::vector<SkipGetEffIcon*> skipUnitGetEffIcon;
    LevelUp upGread_{};
    GemShopWindow* gemShopWindow = nullptr;

    std::vector<Tavern::Result> gatyaKekkaID;
    int count = -1;
    int hyoujiCount = 0;
    bool clickFlg = false;
    bool tmpTanpatuFlg = false;
    bool premiamFlg = false;
    bool unlockEffFlg = false;
};

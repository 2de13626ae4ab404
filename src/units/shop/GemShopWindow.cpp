/*
 * Lists the gem shop's offers and sells them. Build makes one plate for each offer, OpenWindow
 * fills the plates from GameShopData, and a plate's button goes through GetButton to Buy, the one
 * place here where gems turn into materials. After a sale GetButton opens the window again, so
 * that the prices of all plates are judged against the smaller purse.
 */
#include "units/shop/GemShopWindow.h"

#include <fmt/format.h>

#include "data/GameData.h"
#include "data/ids/MaterialKind.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/purse/GoldCounter.h"
#include "home/sound/SoundController.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Theme.h"

using GameData::GameShopData;

namespace {

constexpr float kRowHeight = 176;
constexpr float kGap = 14;

// Stones and gear materials differ in picture set, description and the number the gold counter
// knows them by; this test decides all three.
bool IsStone(int material) {
    return material == MaterialKind::Stone || material == MaterialKind::RareStone;
}

}  // namespace

// A row outside 0 to 5 is refused before the table is read, and the materials are added only once
// the gems are paid. The caller cannot tell the two refusals apart.
bool GemShopWindow::Buy(int row) {
    if (row < 0 || row >= kOffers) return false;
    const auto offer = GameShopData[row];
    if (!Wallet::PayGems(offer[ShopCol::Gems])) return false;
    Wallet::Add(Key::HaveBuildItem(offer[ShopCol::Material]), offer[ShopCol::Quantity]);
    return true;
}

void GemShopPlate::ShowPlate(int id) {
    // Remembered for GetButton, which buys the row on display.
    tmpID = id;
    const auto offer = GameShopData[id];
    const int material = offer[ShopCol::Material];
    picture_->sprite = IsStone(material) ? theme::normalItemsAtlas(material) : theme::sozaiSprite(material);
    description_->SetText(LocaraizeText::Ui(IsStone(material) ? UiText::EquipmentMaterial : UiText::GearMaterial));
    name_->SetText(LocaraizeText::SozaiName(material));
    price_->SetLabel(std::to_string(offer[ShopCol::Gems]));
    // Steps back like the recruiting buttons when the gems fall short; a tap still says why.
    price_->SetTone(GlobalParam::haveGem >= offer[ShopCol::Gems] ? theme::Tone::Gold : theme::Tone::Slate);
    quantity_->SetText("x" + std::to_string(offer[ShopCol::Quantity]));
}

void GemShopPlate::GetButton() {
    // OpenWindow hands out rows 0 to 5 only, so a refusal here comes down to the gems.
    if (!GemShopWindow::Buy(tmpID)) return Hub().ararrtControoler->ShowArrart(Alert::NotEnoughGems);
    const auto offer = GameShopData[tmpID];
    const int material = offer[ShopCol::Material];
    // A stone goes by its own number, while a gear material is shifted by kFirstMaterial, which
    // keeps the two kinds apart in one range.
    Hub().goldCounter->ShowGetItemInfo(0, IsStone(material) ? material : GoldCounter::kFirstMaterial + material,
                                       offer[ShopCol::Quantity]);
    Hub().soundController->SoundPlay(Sfx::TreasureCaught);
    Object().GetInParents<GemShopWindow>()->OpenWindow();
}

GemShopWindow& GemShopWindow::Build(GameObject& parent, const Box& box) {
    GameObject& list = parent.AddChild(box, "GemShop");
    auto& window = list.Add<GemShopWindow>();
    for (int row = 0; row < kOffers; ++row) {
        // Rows start 176 + 14 = 190 apart, so the sixth begins at 950 and ends at 1126.
        GameObject& cell = ui::AddPanel(list, Box::TopBand(row * (kRowHeight + kGap), kRowHeight), theme::kPlate);
        auto& plate = cell.Add<GemShopPlate>();
        GameObject& well = ui::AddPanel(cell, Box::Left(94, 0, 148, 148), theme::kWell);
        plate.picture_ = &ui::AddImage(well, Box::Fill(12));
        plate.quantity_ = &ui::AddText(well, Box::BottomBand(2, 48, 8), {}, theme::kNumber.Sized(40).Right());
        plate.name_ = &ui::AddText(cell, Box::Fill(190, 18, 380, 90), {}, theme::kHeading.Sized(44).Left().OneLine());
        plate.description_ = &ui::AddText(cell, Box::Fill(190, 86, 380, 14), {}, theme::kCaption.Left().Top());
        // The label stays empty until ShowPlate writes the price. The row in the button's id gives
        // each plate an id of its own.
        theme::Button& buy = theme::AddButton(
            cell, Box::Right(-180, 0, 320, 130), {}, fmt::format("GemShopPlate.GetButton:{}", row),
            [&plate] { plate.GetButton(); }, theme::Tone::Gold);
        buy.SetIcon(theme::normalItemsAtlas(theme::Goods::Gem));
        plate.price_ = &buy;
        // A plate's place in this list is its offer's row, which OpenWindow relies on.
        window.gemShopPlates.push_back(&plate);
    }
    return window;
}

void GemShopWindow::OpenWindow() {
    SetActive(true);
    for (int row = 0; row < std::ssize(gemShopPlates); ++row) gemShopPlates[row]->ShowPlate(row);
}

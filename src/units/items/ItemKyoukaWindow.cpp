/*
 * Shows what one more strengthening step would give and cost, then carries it out on request.
 * OpenWindow keeps the item's index, its count and the calling list, fills the texts and settles
 * in okFlg whether the stock covers the recipe. DoButton works from those kept values, so
 * OpenWindow has to run first. Recipes, item records and stock come from shared game state.
 */
#include "units/items/ItemKyoukaWindow.h"

#include "data/ItemData.h"
#include "home/dialog/ArarrtControoler.h"
#include "home/purse/GoldCounter.h"
#include "home/sound/SoundController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GetState.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/Wallet.h"
#include "state/hub/CallSinglton.h"
#include "state/text/LocaraizeText.h"
#include "theme/Button.h"
#include "theme/Marks.h"
#include "theme/Palette.h"
#include "theme/Tile.h"
#include "units/items/MaterialPlate.h"
#include "units/items/MaterialWindow.h"

namespace {

constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};

// Row `step` is the price of going from +step to +(step + 1): an item at +3 reads row 3 and
// becomes +4.
const auto& Recipe(int step) {
    return ItemData::KyoukaSozaiDatas[step];
}

}  // namespace

void ItemKyoukaWindow::OpenWindow(int dataIndex, int kyoukaKaisuu, int unitID, MaterialWindow& from) {
    if (kyoukaKaisuu >= ItemData::KyoukaSozaiDatas.Rows()) {
        return Hub().ararrtControoler->ShowArrart(Alert::CannotEnhanceFurther);
    }
    tmpKyoukaKaisuu = kyoukaKaisuu;
    tmpDataIndex = dataIndex;
    tmpUnitID = unitID;
    from_ = &from;
    okFlg = true;
    SetActive(true);

    const ItemRecord item = GetState::ItemDatas(dataIndex);
    itemName->SetText(MaterialPlate::ItemLine(item));
    icon_->ShowItem(item.ID, item.rearty);
    star->Show(item.rearty);
    const std::array stats = {item.ATK, item.DEF, item.HP};
    // Slots 2 * i and 2 * i + 1 hold stat i now and after the step, so DEF fills 2 and 3. A stat
    // of 0 shows a dash in both.
    for (int i = 0; i < 3; ++i) {
        const auto shown = [&](int step) {
            return fmt::format("+{}%", GetState::GetEquipeItemKoukaNum(stats[i], step));
        };
        paramText[2 * i]->SetText(stats[i] == 0 ? "-" : shown(kyoukaKaisuu));
        paramText[2 * i + 1]->SetText(stats[i] == 0 ? "-" : shown(kyoukaKaisuu + 1));
    }
    for (int pair = 0; pair < std::ssize(sozaiItemObj); ++pair) {
        const MaterialRow& row = sozaiItemObj[pair];
        const int material = Recipe(kyoukaKaisuu).At(RecipeCol::Kind, pair);
        // A recipe may name fewer materials than there are rows. Spare rows are hidden, and come
        // back when a later recipe needs them.
        row.object->SetActive(material != kNone);
        if (material == kNone) continue;
        const int amount = Recipe(kyoukaKaisuu).At(RecipeCol::Amount, pair);
        const int stock = Wallet::Stock(Key::HaveBuildItem(material));
        row.icon->sprite = theme::sozaiSprite(material);
        row.name->SetText(LocaraizeText::SozaiName(material));
        row.count->SetText(GlobalParam::GetNum(amount) + "/" + GlobalParam::GetNum(stock));
        row.count->SetColor(stock >= amount ? kWhite : theme::kBad);
        if (stock < amount) okFlg = false;
    }
    // The button only looks shut. Its interactable flag is left alone, so a press still reaches
    // DoButton, which answers with the shortage alert.
    doButton->Label().SetColor(okFlg ? kWhite : kDimmed);
    doButton->SetTone(okFlg ? theme::Tone::Gold : theme::Tone::Slate);
}

void ItemKyoukaWindow::DoButton() {
    if (tmpKyoukaKaisuu >= ItemData::KyoukaSozaiDatas.Rows()) {
        return Hub().ararrtControoler->ShowArrart(Alert::CannotEnhanceFurther);
    }
    if (!okFlg) return Hub().ararrtControoler->ShowArrart(Alert::NotEnoughMaterials, kNone);
    SetActive(false);
    ItemRecord item = GetState::ItemDatas(tmpDataIndex);
    item.kyoukakaisuu = tmpKyoukaKaisuu + 1;
    GetState::SetItemData(item, tmpDataIndex);
    for (int pair = 0; pair < kRecipeMaterials; ++pair) {
        const int material = Recipe(tmpKyoukaKaisuu).At(RecipeCol::Kind, pair);
        if (material != kNone)
            Wallet::Pay(Key::HaveBuildItem(material), Recipe(tmpKyoukaKaisuu).At(RecipeCol::Amount, pair));
    }
    Hub().goldCounter->ShowBattlePowe();
    // The list is opened again only after the new count is saved and the materials are paid, so
    // that it can draw both.
    from_->ReOpen();
    Hub().soundController->SoundPlay(Sfx::ItemStrengthened);
}

void ItemKyoukaWindow::CloseWindow() {
    SetActive(false);
    Hub().soundController->SoundPlay(Sfx::Close);
}

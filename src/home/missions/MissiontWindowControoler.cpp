/*
 * Opens, closes and refreshes the scrolling mission list, carrying its scroll position from one
 * opening to the next in scroolPos.
 */
#include "home/missions/MissiontWindowControoler.h"

#include "data/GameData.h"
#include "home/HomeControoler.h"
#include "platform/ui/RecyclingList.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"

void MissiontWindowControoler::OpenWindow() {
    SetActive(true);
    m_scroller->SetCount(GameData::GiftMissionDatas.Rows());
    m_scroller->SetPosition(scroolPos);
}

void MissiontWindowControoler::CloseWindow() {
    // Read while the list is still active, for the next OpenWindow to restore.
    scroolPos = m_scroller->Position();
    SetActive(false);
    GlobalParam::windowOpenFlg[GlobalParam::kSubWindow] = false;
}

void MissiontWindowControoler::Claimed() {
    m_scroller->Refresh();
    Hub().homeControoler->CheckMissonComplate();
}

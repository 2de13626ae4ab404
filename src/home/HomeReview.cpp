// The store's review sheet, asked for twice in a save's life.
#include "home/HomeControoler.h"
#include "platform/core/Log.h"
#include "platform/device/Review.h"
#include "state/SaveKeys.h"
#include "state/Saved.h"

namespace {

constexpr int kFirstAskAfterFloor = 7;
constexpr int kSecondAskAfterFloor = 54;

}  // namespace

void HomeControoler::CheckReviewWindow() {
    const bool asked = Saved::Flag(Key::ReviewWindowFlg);
    const bool firstDue = !asked && Saved::LastClearArea() > kFirstAskAfterFloor;
    const bool secondDue = !Saved::Flag(Key::ReviewWindowFlg2) && Saved::LastClearArea() > kSecondAskAfterFloor;
    if (!firstDue && !secondDue) return;
    Saved::SetFlag(asked ? Key::ReviewWindowFlg2 : Key::ReviewWindowFlg);
    RequestReview();
}

// The store decides by itself whether it shows anything; whatever it answers, the home screen goes on.
void HomeControoler::RequestReview() {
    Review::RequestFlow([](Review::Error error, Review::Ticket ticket) {
        if (error != Review::Error::None) return Log::Warning("レビューリクエスト失敗: {}", Review::ErrorName(error));
        Review::LaunchFlow(ticket, [](Review::Error) { Log::Info("レビュー表示完了（成功・失敗問わず）"); });
    });
}

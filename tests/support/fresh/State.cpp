// What a test may leave behind in the rules: the battle's fields, the holds on its clock and the items read from the
// save.
#include "state/GlobalParam.h"
#include "state/TimeHold.h"
#include "state/records/ItemDataManager.h"
#include "support/Fresh.h"

namespace {

void Reset() {
    GlobalParam::Reset();
    TimeHold::Reset();
    ItemDataManager::LoadAllItemsToCache();  // from the save, which is empty by now
}

[[maybe_unused]] const bool added = Fresh::Add(Fresh::Layer::State, Reset);

}  // namespace

#include "model/storeKeys.hpp"

#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "model/userModel.hpp"
#include "util/text.hpp"

namespace userModel {

std::string areaPlayerKey() { return concat(runtimeData::data().areaType, data().userID); }

bool hasOpenedFund() { return storageData::data()["isFirstFund"].has(areaPlayerKey()); }

void markFundOpened() { storageData::data().slot("isFirstFund").set(areaPlayerKey(), 1); }

}  // namespace userModel

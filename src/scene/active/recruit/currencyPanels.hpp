#pragma once

#include <memory>

#include "cUI/prefab.hpp"
#include "scene/active/recruit/currencyRecruitViewModel.hpp"

// The two levels below the currency recruit's record list.
namespace recruit {

using CurrencyModel = std::shared_ptr<CurrencyRecruitViewModel>;

inline constexpr int listIndex = 4, detailIndex = 5, cardIndex = 6;

inline PrefabModule currencyLayout() { return gFabsMgr("active.currencyRecruitView.MainViewFabs"); }
inline Prefab currencyFabs(std::string_view builder, const Value& with = {}) {
  return currencyLayout().create(builder, with);
}

// The group's servants on its poster and its halos; `onClose` when it goes.
void showGroupDetail(Node root, const CurrencyModel& model, int group, Callback onClose);
// One servant of the group, with his books and the recruit; `onDone` when it goes.
void showServantCard(Node root, const CurrencyModel& model, int servantID, int group, Callback onDone);

}  // namespace recruit

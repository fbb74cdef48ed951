/*
 * Decides which tabs the hub shows and what each VIP level unlocks, both from one constant table.
 * The ids that come in set the order; a built-in tab passes if its switch, the VIP cap and the
 * rule for its kind allow it, while servant welfares come from the player's scene data. The
 * unlocks are looked up by level, whether or not the tab is shown.
 */
#include "scene/active/welfareHub/tabs.hpp"

#include "data/runtimeData.hpp"
#include "model/userModel.hpp"
#include "sdks/sdk.hpp"
#include "util/text.hpp"

namespace welfareHub {
namespace {

using enum Tab::Kind;

struct BuiltIn {
  int id;
  Tab::Kind kind;
  const char* iconKey;
  // Points to the switch that can hide the tab; null means that no switch does.
  Switch Switches::* gate = nullptr;
  int level = 1;
  VipUnlock unlocks = {};
};

// Ids don't follow the VIP levels: id 4 is level 3 and id 7 is level 2. The last pair is servant,
// then wife, so {22, 0} unlocks only a servant and {0, 16} only a wife.
constexpr BuiltIn builtIns[] = {
    {1, sign, "qd"},
    {2, firstCharge, "v1", &Switches::isFirstChat},
    {3, monthCard, "yk"},
    {4, vip, "v3", &Switches::isVip, 3, {22, 0}},
    {5, group, "gq", &Switches::isOpenJoinGroup},
    {6, miracle, "sj"},
    {7, vip, "v2", &Switches::isOpenWelfare, 2, {0, 16}},
    {8, vip, "v4", &Switches::isOpenWelfare, 4, {0, 17}},
    {9, vip, "v5", nullptr, 5, {46, 0}},
    {10, vip, "v6", nullptr, 6, {0, 18}},
    {11, vip, "v7", nullptr, 7, {47, 0}},
    {12, vip, "v8", nullptr, 8, {0, 19}},
    {13, yearCard, "nk", &Switches::isOpenYearCard},
    {14, unlock, "gn"},
    {15, vip, "v9", nullptr, 9, {48, 24}},
    {16, vip, "v10", nullptr, 10, {49, 26}},
    {17, account, "gw", &Switches::isOpenVX},
    {18, vip, "v11", &Switches::isOpenVip11, 11, {60, 31}},
    {19, vip, "v12", &Switches::isOpenVip12, 12, {61, 32}},
    {20, vip, "v13", &Switches::isOpenVip13, 13, {62, 33}},
    {21, vip, "v14", &Switches::isOpenVip14, 14, {63, 38}},
    {22, vip, "v15", &Switches::isOpenVip15, 15, {64, 39}},
    {23, vip, "v16", &Switches::isOpenVip16, 16, {79, 40}},
    {24, vip, "v17", &Switches::isOpenVip17, 17, {93, 48}},
    {25, service, "kf"},
    {26, vip, "v18", &Switches::isOpenVip18, 18, {94, 49}},
    {27, vip, "v19", &Switches::isOpenVip19, 19, {95, 50}},
    {28, vip, "v20", &Switches::isOpenVip20, 20, {96, 47}},
};

bool isShown(const BuiltIn& tab, bool hasService) {
  if (tab.gate && (userModel::data().*tab.gate).isOff()) return false;
  switch (tab.kind) {
    case vip: return !isBeyondVipCap(tab.level);
    case group:
    case account: return runtimeData::getChannelOpen();
    case service: return hasService;
    case unlock: return false;
    default: return true;
  }
}

// In the fan page build the group and account tabs share one icon. The level becomes the tab's
// parameter, which VIPWelfare reads back.
Tab tabOf(const BuiltIn& tab) {
  const bool isFanPage = (tab.kind == group || tab.kind == account) && isFanPageBuild();
  return {tab.id, tab.kind,
          concat("assets/newImage/scene/welfare/tip/", isFanPage ? "fb" : tab.iconKey, ".png"), tab.level};
}

}  // namespace

VipUnlock vipUnlockFormat(int level) {
  for (const BuiltIn& tab : builtIns) {
    if (tab.kind == vip && tab.level == level) return tab.unlocks;
  }
  return {};
}

std::vector<Tab> visibleTabs(const std::vector<int>& order, bool hasService) {
  std::vector<Tab> tabs;
  // An id found neither in the table nor among the servant welfares is passed over, and an id
  // given twice yields its tab twice.
  for (const int id : order) {
    for (const BuiltIn& tab : builtIns) {
      if (tab.id == id && isShown(tab, hasService)) tabs.push_back(tabOf(tab));
    }
    for (const int welfareID : userModel::sceneData().tWelfareID) {
      if (welfareID == id)
        tabs.push_back({id, servant, concat("assets/image/welfare/welfare", id, "/tip.png"), id});
    }
  }
  return tabs;
}

bool isBeyondVipCap(int level) {
  const SceneData& scene = userModel::sceneData();
  const int64_t vipLV = userModel::data().vipLV;
  // With iShowVipTop 10 and iShowVipTopAdd 2, a player at level 7 sees up to 10, and one at level
  // 10 sees up to 12.
  return level > (vipLV < scene.iShowVipTop ? scene.iShowVipTop : vipLV + scene.iShowVipTopAdd);
}

bool isFanPageBuild() { return sdk::getGameID() == "2003"; }

}  // namespace welfareHub

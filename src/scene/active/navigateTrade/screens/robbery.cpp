#include "scene/active/navigateTrade/screens/robbery.hpp"

#include "cUI/richText.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/successBox.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/navigateTrade/screens/viewPieces.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace navigateTrade {
namespace {

PrefabModule layout() { return gFabsMgr("active.tradeView.tradeViewFabs"); }
double named(std::string_view name) { return layout().number(name); }
// Green: the robber came away empty; red: he took something.
constexpr const char* failedOnOwn = "<text color = '6CFF00'>不自量力登入我方船只，抢夺失败落荒而逃</text>";
constexpr const char* failedOnOther = "<text color = '6CFF00'>不自量力登入该船只，抢夺失败落荒而逃</text>";
constexpr const char* robbedOwn = "<text color = 'DF320A'>气势汹汹登入我方船只，成功抢夺{1}</text>";
constexpr const char* robbedOther = "<text color = 'DF320A'>气势汹汹登入该船只，成功抢夺{1}</text>";

int64_t heldOf(int propID) {
  const auto& props = userModel::data().props;
  const auto found = props.find(propID);
  return found == props.end() ? 0 : found->second.number;
}

cui::RichText richOf(std::string_view markup, double size) {
  return cui::newRichText(markup, {.size = size});
}

// Whether the loot takes more than a row of the grid.
bool isTall(const std::vector<Loot>& loot) { return loot.size() > static_cast<size_t>(named("lootColumns")); }

// Goods icons, a row of `lootColumns`, centred when fewer.
void addLootGrid(Node box, const Navigation& navigation, const std::vector<Loot>& loot) {
  const auto columns = static_cast<size_t>(named("lootColumns"));
  const double gridStep = named("lootStep"), narrowStep = named("lootIconWidth") + named("lootGap");
  const Point first = layout().point("lootFirstRow");
  const ScrollView list =
      box.add(newScrollView({.width = named("lootListWidth"),
                             .height = named(isTall(loot) ? "lootTallHeight" : "lootShortHeight"),
                             .horizontalScrollDisabled = true}));
  list.setAnchor(0.5, 0).at(0, named("lootTop"));
  const double step = loot.size() < columns ? narrowStep : gridStep;
  const double rowWidth = loot.size() < columns ? (loot.size() - 1) * step : (columns - 1) * gridStep;
  for (size_t i = 0; i < loot.size(); ++i) {
    const Node icon = list.add(
        createGoodIcon(navigation, {.propID = loot[i].goodsID, .num = mathlib::wholeOf(loot[i].amount)}));
    icon.at(first.x - rowWidth / 2 + step * static_cast<double>(i % columns),
            first.y + gridStep * static_cast<double>(i / columns));
  }
  list.setScrollHeight(first.y + gridStep * static_cast<double>((loot.size() + columns - 1) / columns));
}

}  // namespace

std::string lootText(const Navigation& navigation, const std::vector<Loot>& loot) {
  std::vector<std::string> parts;
  for (const Loot& taken : loot) {
    const std::string name = taken.goodsID == 0 ? "资金" : navigation.item(taken.goodsID).name;
    parts.push_back(stringUtil::format("{1}×{2}", name.empty() ? "未知货物" : name, taken.amount));
  }
  return stringUtil::join(parts, "、");
}

RobHaul haulOf(const std::vector<Loot>& loot) {
  if (loot.empty()) return {};
  RobHaul haul{.outcome = RobOutcome::goods};
  for (const Loot& taken : loot) {
    if (taken.goodsID != 0) continue;
    haul.outcome = RobOutcome::funds;
    haul.funds += taken.amount;
  }
  return haul;
}

std::string robRefusal(const RobAttempt& attempt) {
  if (!attempt.isOpen) return "当前时间未在活动时段中";
  if (attempt.isSpectator) return "大人暂无资格，无法抢夺";
  if (attempt.type == PlayPropType::robFunds && attempt.targetFunds <= attempt.fundsAbove)
    return stringUtil::format("对方当前资金不足{1}，无法抢夺", attempt.fundsAbove);
  if (attempt.type == PlayPropType::robGoods &&
      attempt.targetWorth - attempt.targetFunds <= attempt.goodsAbove)
    return stringUtil::format("对方货物价值不足{1}，无法抢夺", attempt.goodsAbove);
  if (attempt.held <= 0) return "道具不足，无法抢夺";
  return "";
}

RobberyPanel::RobberyPanel(Node view, std::shared_ptr<NavigateTradeViewModel> model, Prefab panel,
                           const ShipInfo& target, Callback closePanel)
    : view_(view),
      model_(std::move(model)),
      panel_(panel),
      target_(target.owner),
      targetName_(target.name),
      closePanel_(std::move(closePanel)) {}

void RobberyPanel::listProps() {
  const ScrollView list = panel_.scroll("_scrollView2");
  const double rowHeight = named("propRowHeight");
  double y = rowHeight / 2;
  for (const PlayProp& prop : model_->tradeViewInfo.playProps) {
    if (prop.type != PlayPropType::robFunds && prop.type != PlayPropType::robGoods) continue;
    const Prefab row = list.add(createPiece("createTroubleItemView")).at(list.width() / 2, y);
    y += rowHeight;
    row.bind({{"propName", [prop] { return propModel::getPropName(prop.propID); }},
              {"held", [prop] { return heldOf(prop.propID); }},
              {"robsFunds", [prop] { return prop.type == PlayPropType::robFunds; }},
              {"robsGoods", [prop] { return prop.type == PlayPropType::robGoods; }},
              {"effect", [prop] { return prop.effect; }}});
    fillRow(row, prop);
    gUI::onClick(row["_btnTrouble"], [this, row, prop] { rob(row, prop); });
  }
}

void RobberyPanel::fillRow(Prefab row, const PlayProp& prop) const {
  const int64_t held = heldOf(prop.propID);
  row.update();
  const Node holder = row["_gProp"];
  holder.removeChildren();
  holder.add(gUI::createIconWithNum(Award::prop(prop.propID, held)).hideAmount())
      .setScale(named("propIconScale"));
}

void RobberyPanel::rob(Prefab row, const PlayProp& prop) {
  const TradeConfig& config = model_->tradeViewInfo;
  const std::string reason = robRefusal({.isOpen = model_->isTimeActive().has_value(),
                                         .isSpectator = userModel::data().isPlayer == 2,
                                         .type = prop.type,
                                         .targetFunds = funds_,
                                         .targetWorth = worth_,
                                         .fundsAbove = config.robFundsAbove,
                                         .goodsAbove = config.robGoodsAbove,
                                         .held = heldOf(prop.propID)});
  if (!reason.empty()) {
    gUI::toast(reason);
    return;
  }
  const auto done = panel_.whileAlive([this, row, prop](const RobberyResult& result) {
    fillRow(row, prop);
    showRobResult(result.loot);
    noteTarget(result.targetFunds, result.targetTotalFunds);
  });
  model_->reqTrouble(target_, prop.propID, panel_.whileAlive([this] { closePanel_(); }), done);
}

cui::Bindings RobberyPanel::bindings() const {
  return {{"targetFunds", [this] { return numlib::YW(funds_, 3); }},
          {"targetWorth", [this] { return numlib::YW(worth_, 3); }},
          {"hasNoRobberies", [this] { return model_->defendLog.empty(); }}};
}

void RobberyPanel::noteTarget(double funds, double worth) {
  funds_ = funds;
  worth_ = worth;
  panel_.update();
}

void RobberyPanel::listLog() const {
  const ScrollView list = panel_.scroll("_scrollViewInfo");
  list.removeChildren();
  const std::vector<RobberyLog>& log = model_->defendLog;
  const bool isOwnShip = target_.isOwn();
  const double top = named("logTop"), gap = named("logGap");
  double y = 0;
  for (size_t i = 0; i < log.size(); ++i) {
    const RobberyLog& row = log[i];
    const Prefab item = list.add(createPiece("createWrestInfo"));
    const std::string message = row.loot.empty() ? (isOwnShip ? failedOnOwn : failedOnOther)
                                                 : markup::format(isOwnShip ? robbedOwn : robbedOther,
                                                                  lootText(model_->tNavigation, row.loot));
    item.bind({{"message", [message] { return message; }},
               {"place", [i] { return i + 1; }},
               {"robber", [name = row.robber] { return name; }},
               {"robberArea", [area = row.robberArea] { return gFunc::getPlatString(area); }},
               {"robberAlliance", [alliance = row.robberAlliance] { return alliance; }},
               {"timePassed", [time = row.time] { return timelib::getTimePass(time); }}});
    // A long haul wraps; the divider goes below its last line.
    const double below = item["_gMessage"].y() + item["_rtxtMessage"].height() + named("logLineBelow");
    const Node line = item["_imgLine"].setY(std::max(item["_imgLine"].y(), below));
    item.at(named("logX"), y - top);
    y += line.y() + gap - top;
  }
  list.setScrollHeight(y);
}

void RobberyPanel::showRobResult(const std::vector<Loot>& loot) const {
  const RobHaul haul = haulOf(loot);
  const bool isWon = haul.outcome != RobOutcome::failed;
  gMusic::playEffect(isWon ? "up_success" : "up_fail");
  if (isWon) model_->reqEnter2();
  listLog();
  const int kind = isWon ? 1 : 2;
  const SuccessBox box =
      gNewUI::createSuccessBoxView({.parent = view_,
                                    .imgBgType = kind,
                                    .imgTitlePath = layout().picture(isWon ? "robWonTitle" : "robLostTitle"),
                                    .baseTitleY = -130});
  const Prefab content = box.add(createPiece("createRobResult"));
  content.bind({{"target", [this] { return targetName_; }},
                {"isFailed", [isWon] { return !isWon; }},
                {"tookFunds", [haul] { return haul.outcome == RobOutcome::funds; }},
                {"tookGoods", [haul] { return haul.outcome == RobOutcome::goods; }}});
  if (!isWon) {
    box.setImgBgHeight(named("failedBoxHeight"));
    return;
  }
  if (haul.outcome == RobOutcome::funds) {
    box.setImgBgHeight(named("fundsBoxHeight"));
    const Node price = content.add(createPriceLabel(
        model_->tNavigation,
        {.iType = Currency::coin, .num = numlib::Y(haul.funds), .fontSize = 28, .color2 = "6CFF00"}));
    price.at(-price.width() / 2, named("fundsPriceY"));
    return;
  }
  addLootGrid(content, model_->tNavigation, loot);
  box.setImgBgHeight(named(isTall(loot) ? "lootTallHeight" : "lootShortHeight") + named("goodsBoxBase"));
}

ticker::Ticker createNoticeTicker(Node holder, const NavigateTradeViewModel& model) {
  const Prefab strip = holder.add(createPiece("createNoticeTicker"));
  std::vector<std::string> notices;
  for (const RobberyNotice& notice : model.tNotice) {
    notices.push_back(markup::format("{1}（{2}，{3}）成功抢夺<text color = 'FFA000'>{4}</text>{5}",
                                     notice.robber, gFunc::getPlatString(notice.robberArea),
                                     notice.robberAlliance, notice.victim,
                                     lootText(model.tNavigation, notice.loot)));
  }
  const auto add = [notices](Node line, double x, int index) {
    const Node text = line.add(richOf(notices[index], 22)).setAnchor(0, 0.5).at(x, 0);
    return text.width();
  };
  // The window's origin is its centre; the row runs from its left edge.
  const double width = strip["_gWindow"].width();
  const Node row = strip["_gWindow"].add(newGroup()).at(-width / 2, 0);
  return ticker::runTicker(row, static_cast<int>(notices.size()), add, {.start = width});
}

}  // namespace navigateTrade

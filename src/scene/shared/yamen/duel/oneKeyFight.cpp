#include "scene/shared/yamen/duel/oneKeyFight.hpp"

#include "cUI/gColor.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/successBox.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/servantTexts.hpp"
#include "model/userModel.hpp"
#include "scene/shared/yamen/displayVariants.hpp"
#include "scene/shared/yamen/duel/art.hpp"
#include "scene/shared/yamen/duel/oneKeyWarning.hpp"
#include "scene/shared/yamen/variantModels.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "util/text.hpp"

namespace yamen {
namespace {

constexpr int levels = 3;
constexpr double rowHeight = 150, rowGap = 20, iconGap = 130;

std::string signedText(int64_t value) { return value >= 0 ? concat("+", value) : concat(value); }

class OneKeyDialog {
 public:
  OneKeyDialog(Node outer, CommonBox box, Court court, OneKeyOptions options)
      : outer_(outer), box_(box), court_(std::move(court)), options_(std::move(options)) {}

  void build() {
    const Prefab panel = box_.add(duel::createPiece("createOneKey"));
    panel["_gRes/_txtGold"].setText(userModel::data().gold);
    panel["_gRes/_txtStar"].setText(userModel::data().star);
    for (int level = 1; level <= levels; ++level) addRow(panel["_gRows"], level);
    gUI::onClick(panel["_btnOk"], [this] { confirm(); });
    gUI::onClick(panel["_btnCancel"], [outer = outer_] { outer.removeSelf(); });
    gUI::onClick(box_.btnClose(), [this] { close(); });
    gUI::sceneJump(box_, backIndex::next, [this] {
      gMusic::playEffect("button");
      close();
    });
  }

 private:
  void close() {
    animations::popOut(box_, {.onComplete = [outer = outer_] { outer.removeSelf(); }});
  }

  void addRow(Node rows, int level) {
    const Prefab row =
        rows.add(duel::createPiece("createOneKeyRow")).at(0, (rowHeight + rowGap) * (level - 1)).as<Prefab>();
    row.image("_imgIcon").setPicture(concat("assets/image/props/yamen_skill/jc_", level, ".png"));
    row["_txtName"].setText(concat("自动购买", yamen::buffLevelName(level), "加成"));
    const auto prices = model_.getTempAttribute(level, true);
    if (!prices.empty() && prices.front().cost() != 0) {
      const yamen::BuffPrice& price = prices.front();
      if (!price.isGold()) row.image("_imgCost").setPicture("assets/image/other/6.png");
      row.fill("_txtCost", price.cost());
      layout::rightInX(0, 4, {row["_txtCostHead"], row["_imgCost"], row["_txtCost"]});
    } else {
      row["_gCost"].hide();
    }
    const cui::CheckBox check = row.checkBox("_chk");
    checks_.push_back(check);
    check.onRelease([this, level](bool) {
      gMusic::playEffect("button");
      toggle(level);
    });
    gUI::onClick(row["_bg"], [this, level] { toggle(level); });
  }

  void toggle(int level) {
    chosen_ = chosen_ == level ? 0 : level;
    for (int row = 1; row <= levels; ++row) checks_[row - 1].setChecked(row == chosen_);
  }

  void confirm() {
    if (chosen_ != 0) {
      const auto prices = model_.getTempAttribute(chosen_, true);
      if (!prices.empty() && userModel::data().gold < prices.front().gold) {
        gUI::toast("元宝不足，无法购买加成");
        return;
      }
    }
    const auto& data = model_.yamenData();
    const auto lines =
        duel::oneKeyWarning(data.fightInfo.enemyInfo.deadServantNum, chosen_, data.fightInfo.myInfo.buyLevel);
    if (lines.empty()) return send();
    warn(lines);
  }

  void warn(const std::vector<duel::WarningLine>& lines) {
    const Node mask = outer_.add(cui::newMaskLayer(look(court_.activeType).oneKeyMaskAlpha)).at(_MW, _MH);
    const Node text = newGroup();
    double y = 0;
    for (const duel::WarningLine& line : lines) {
      text.add(newText(line.text, {.size = 28,
                                   .color = line.isDone ? gColor::green : gColor::red,
                                   .width = 600,
                                   .align = Align::center}))
          .setAnchor(0.5, 0)
          .at(0, y);
      y += 38;
    }
    text.add(newText("是否继续战斗？", {.size = 26})).setAnchor(0.5, 0).at(0, y + 10);
    gUI::showCusOption({.obj = text,
                        .okListener = outer_.whileAlive([this, mask] {
                          mask.removeSelf();
                          send();
                        }),
                        .cancelListener = outer_.whileAlive([mask] { mask.removeSelf(); })});
  }

  void send() {
    model_.reqOneKeyFight({.servantID = options_.servantID, .autoBuffType = chosen_},
                          outer_.whileAlive([this] { showResult(); }));
  }

  std::string scoreLabel() const {
    if (const char* fixed = look(court_.activeType).oneKeyScoreLabel) return fixed;
    return options_.strScore.value_or(defaultScoreLabel);
  }

  void showResult() {
    holdFlag(outer_, PlayerFlag::isPlay, false);
    box_.removeSelf();
    const yamen::OneKeyResult& result = model_.yamenData().oneKeyFightInfo;
    const bool isWon = result.num > 0;
    const SuccessBox box = gNewUI::createSuccessBoxView(
        {.parent = outer_, .imgBgType = isWon ? 1 : 2, .onComplete = options_.onResultClosed});
    gMusic::playEffect(isWon ? "fight_success" : "fight_fail");
    if (!isWon) return showLoss(box, result);
    const Prefab lines = box.add(duel::createPiece("createOneKeyWon"));
    fillGains(lines, result);
    if (showBonus(lines)) lines.moveBy(0, -20);
    if (!result.reward.empty() && result.reward.front().amount > 0) {
      box.setImgBgHeight(650);
      box.moveBy(0, 50);
      std::vector<Node> icons;
      for (const Award& award : result.reward)
        icons.push_back(lines["_gAwards"].add(gUI::createIconWithNum(award)));
      for (size_t i = 0; i < icons.size(); ++i)
        icons[i].setX((i - (icons.size() - 1) / 2.0) * (iconGap + 15));
    }
  }

  void showLoss(const SuccessBox& box, const yamen::OneKeyResult& result) const {
    const Prefab lines = box.add(duel::createPiece("createFightLost"));
    lines["_txtLabel"].setText(scoreLabel());
    lines["_txtScore"].setText(result.score);
    layout::centerInX(0, 8, {lines["_txtLabel"], lines["_txtScore"]});
  }

  void fillGains(const Prefab& lines, const yamen::OneKeyResult& result) const {
    lines.rich("_rtxtBeat")
        .format(lines.rich("_rtxtBeat").source(), servantModel::getName(options_.servantID), result.num);
    lines.rich("_rtxtScore").format(lines.rich("_rtxtScore").source(), scoreLabel(), result.score);
    lines.rich("_rtxtBook").format(lines.rich("_rtxtBook").source(), result.bookExp);
    lines.rich("_rtxtSkill").format(lines.rich("_rtxtSkill").source(), result.skillExp);
    layout::centerInX(0, 20, {lines["_rtxtScore"], lines["_rtxtBook"], lines["_rtxtSkill"]});
    showAmount(lines["_txtGold"], result.gold);
    showAmount(lines["_txtStar"], result.waterNum);
    const bool hasGold = result.gold != 0;
    lines["_imgGold"].setVisible(hasGold);
    lines["_txtGold"].setVisible(hasGold);
    std::vector<Node> row{lines["_imgStar"], lines["_txtStar"]};
    if (hasGold) row.insert(row.begin(), {lines["_imgGold"], lines["_txtGold"]});
    layout::centerInX(0, 8, row);
  }

  static void showAmount(Node text, int64_t value) {
    text.setText(value >= 0 ? signedText(value) : concat(value));
    text.setFillColor(value >= 0 ? gColor::green : gColor::red);
  }

  // The variant's red lines; true when there are any.
  bool showBonus(const Prefab& lines) const {
    const auto& data = model_.yamenData();
    const bool isChase = data.fightType == yamen::FightType::chase;
    if (look(court_.activeType).oneKeyBonus == OneKeyBonus::chaseOnly) {
      if (isChase) lines["_txtBonus1"].setText(look(court_.activeType).chaseLine).show();
      return isChase;
    }
    const auto* city = dynamic_cast<const yamen::CityWarModel*>(&model_);
    const auto& enemy = data.fightInfo.enemyInfo;
    const bool hasPost = city && (enemy.position == 1 || enemy.position == 2);
    const int64_t extra = hasPost ? city->getPosSub(enemy.position, isChase) : 0;
    const std::string post = hasPost ? city->getPosInfo(enemy.position, enemy.enemyCityID).title : "";
    if (isChase) {
      lines["_txtBonus1"].setText("追捕加成：伤害翻倍").show();
      if (extra > 0) lines["_txtBonus2"].setText(concat("（目标", post, "：追加", extra, "点伤害）")).show();
      return true;
    }
    if (extra <= 0) return false;
    lines["_txtBonus1"].setText(concat("目标", post, "：追加", extra, "点伤害")).show();
    return true;
  }

  Node outer_;
  CommonBox box_;
  Court court_;  // keeps the model alive while the dialog is open
  yamen::Model& model_ = *court_.model;
  OneKeyOptions options_;
  std::vector<cui::CheckBox> checks_;
  int chosen_ = 0;
};

}  // namespace

Node createOneKeyFight(const Court& court, const OneKeyOptions& options) {
  if (!duel::courtModel(court, "one-key fight")) return {};
  const Node outer = (options.parent ? options.parent : court.parent()).add(newGroup());
  outer.add(cui::newMaskLayer(0.6)).at(_MW, _MH);
  const CommonBox box = gNewUI::createCommonBox(4, outer);
  box.setBaseHeight(690);
  box.gTop().add(newImage("assets/newImage/scene/yamen/title/cn_4.png"));
  animations::popIn(box);
  outer.own<OneKeyDialog>(outer, box, court, options).build();
  return outer;
}

}  // namespace yamen

/*
 * Lets the player pick a buff level, or none, and has the rest of the fights done in one request.
 * A confirmed choice passes a gold check and then the warning lines, which may ask once more,
 * before it is sent. The reply replaces the dialog's box with a result box under the same outer
 * group. That group owns the dialog object, so the object's callbacks rely on the group staying in
 * place until they have run.
 */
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

// 5 becomes "+5" and 0 becomes "+0"; a negative number brings its own sign.
std::string signedText(int64_t value) { return value >= 0 ? concat("+", value) : concat(value); }

double number(std::string_view name) { return duel::fabs().number(name); }

class OneKeyDialog {
 public:
  OneKeyDialog(Node outer, CommonBox box, Court court, OneKeyOptions options)
      : outer_(outer), box_(box), court_(std::move(court)), options_(std::move(options)) {}

  void build() {
    const Prefab panel = box_.add(duel::createPiece("createOneKey"));
    duel::bindResources(panel["_gRes"]);
    // Rows are added in level order because `toggle` finds the check box of level n at index n -
    // 1.
    for (int level = 1; level <= levels; ++level) addRow(panel[concat("_gRow", level)], level);
    gUI::onClick(panel["_btnOk"], [this] { confirm(); });
    // Cancel removes the dialog at once, while the close button and the back key let the box pop
    // out first.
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

  void addRow(Node holder, int level) {
    const Prefab row = holder.add(duel::createPiece("createOneKeyRow"));
    const auto prices = model_.getTempAttribute(level, true);
    // An empty price list or a first price of zero counts as no cost. The cost is then bound as 0
    // with the gold picture, and the cost row is not laid out. `front()` is read only once the
    // list is known to hold something.
    const bool hasCost = !prices.empty() && prices.front().cost() != 0;
    row.bind({{"level", [level] { return level; }},
              {"levelName", [level] { return yamen::buffLevelName(level); }},
              {"hasCost", [hasCost] { return hasCost; }},
              {"cost", [cost = hasCost ? prices.front().cost() : 0] { return cost; }},
              {"costArt",
               [isGold = !hasCost || prices.front().isGold()] { return isGold ? "goldCost" : "starCost"; }}});
    if (hasCost)
      layout::rightInX(0, number("costGap"), {row["_txtCostHead"], row["_imgCost"], row["_txtCost"]});
    const cui::CheckBox check = row.checkBox("_chk");
    checks_.push_back(check);
    // The box's own new state is ignored: `toggle` sets all the rows again from `chosen_`, so a
    // tap on the box and one on the row's background end the same way.
    check.onRelease([this, level](bool) {
      gMusic::playEffect("button");
      toggle(level);
    });
    gUI::onClick(row["_bg"], [this, level] { toggle(level); });
  }

  // At most one level is chosen. With 2 chosen, a tap on 3 leaves only 3 ticked, and a second tap
  // on 3 sets `chosen_` to 0 and clears them all.
  void toggle(int level) {
    chosen_ = chosen_ == level ? 0 : level;
    for (int row = 1; row <= levels; ++row) checks_[row - 1].setChecked(row == chosen_);
  }

  void confirm() {
    if (chosen_ != 0) {
      const auto prices = model_.getTempAttribute(chosen_, true);
      // Skipped when no level is chosen or the level has no price. A player short of gold stays in
      // the dialog with his choice kept.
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
    // The mask lies in the outer group, above the dialog's box, and both answers have to remove
    // it. They are tied to the outer group because the prompt may be answered after the dialog has
    // gone.
    const Node mask = outer_.add(cui::newMaskLayer(look(court_.activeType).oneKeyMaskAlpha)).at(_MW, _MH);
    const Node text = newGroup();
    // `y` runs down the lines: two warnings stand at 0 and one step, and the question at two steps
    // plus its gap.
    double y = 0;
    for (const duel::WarningLine& line : lines) {
      text.add(newText(line.text, {.size = number("warningFont"),
                                   .color = line.isDone ? gColor::green : gColor::red,
                                   .width = number("warningWidth"),
                                   .align = Align::center}))
          .setAnchor(0.5, 0)
          .at(0, y);
      y += number("warningStep");
    }
    text.add(newText("是否继续战斗？", {.size = number("warningAskFont")}))
        .setAnchor(0.5, 0)
        .at(0, y + number("warningAskGap"));
    gUI::showCusOption({.obj = text,
                        .okListener = outer_.whileAlive([this, mask] {
                          mask.removeSelf();
                          send();
                        }),
                        .cancelListener = outer_.whileAlive([mask] { mask.removeSelf(); })});
  }

  // A `chosen_` of 0 goes out as it is and stands for no buff. The reply is dropped if the dialog
  // has been removed by then.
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
    // Only the box goes. The outer group must stay, since it is the parent of the result box and
    // owns this object.
    box_.removeSelf();
    const yamen::OneKeyResult& result = model_.yamenData().oneKeyFightInfo;
    // One beaten servant is enough for a win; the loss shows nothing but the score.
    const bool isWon = result.num > 0;
    const SuccessBox box = gNewUI::createSuccessBoxView(
        {.parent = outer_, .imgBgType = isWon ? 1 : 2, .onComplete = options_.onResultClosed});
    gMusic::playEffect(isWon ? "fight_success" : "fight_fail");
    if (!isWon) return showLoss(box, result);
    const Prefab lines = box.add(duel::createPiece("createOneKeyWon"));
    const Bonus bonus = bonusOf();
    lines.bind(gainBindings(result, bonus));
    centreGains(lines, result);
    if (bonus.isShown) lines.moveBy(0, -number("bonusLift"));
    // The first award decides whether the box grows for icons; once it does, the whole list is
    // shown.
    if (!result.reward.empty() && result.reward.front().amount > 0) {
      box.setImgBgHeight(number("awardsBoxHeight"));
      box.moveBy(0, number("awardsDrop"));
      std::vector<Node> icons;
      for (const Award& award : result.reward)
        icons.push_back(lines["_gAwards"].add(gUI::createIconWithNum(award)));
      // Centres the icons around 0: three stand at -1, 0 and 1 steps, two at -0.5 and 0.5.
      // Dividing by 2.0 makes the sum a floating one, where unsigned indices would wrap around
      // below zero.
      for (size_t i = 0; i < icons.size(); ++i)
        icons[i].setX((i - (icons.size() - 1) / 2.0) * number("awardStep"));
    }
  }

  void showLoss(const SuccessBox& box, const yamen::OneKeyResult& result) const {
    const Prefab lines = box.add(duel::createPiece("createFightLost"));
    lines.bind({{"scoreLabel", [label = scoreLabel()] { return label; }},
                {"score", [score = result.score] { return score; }}});
    layout::centerInX(0, number("scoreGap"), {lines["_txtLabel"], lines["_txtScore"]});
  }

  // The variant's red lines under the gains, the second only with the first.
  struct Bonus {
    bool isShown = false;
    std::string first, second;
  };

  // A look set to `chaseOnly` shows its own chase line and nothing outside a chase. The others
  // work the line out from the enemy's post: an extra of 3 outside a chase gives one line naming
  // the post and the 3, while in a chase the doubled damage comes first and the extra moves to the
  // second line.
  Bonus bonusOf() const {
    const auto& data = model_.yamenData();
    const bool isChase = data.fightType == yamen::FightType::chase;
    if (look(court_.activeType).oneKeyBonus == OneKeyBonus::chaseOnly)
      return {.isShown = isChase, .first = Shown(isChase ? look(court_.activeType).chaseLine : "").text};
    // Null for a model of another kind. `hasPost` tests it first, so the city's methods are
    // reached only through a valid pointer, and the extra is otherwise 0.
    const auto* city = dynamic_cast<const yamen::CityWarModel*>(&model_);
    const auto& enemy = data.fightInfo.enemyInfo;
    const bool hasPost = city && (enemy.position == 1 || enemy.position == 2);
    const int64_t extra = hasPost ? city->getPosSub(enemy.position, isChase) : 0;
    const std::string post = hasPost ? city->getPosInfo(enemy.position, enemy.enemyCityID).title : "";
    if (isChase)
      return {.isShown = true,
              .first = "追捕加成：伤害翻倍",
              .second = extra > 0 ? concat("（目标", post, "：追加", extra, "点伤害）") : ""};
    // The default `Bonus` is not shown, so the lines stay where they are.
    if (extra <= 0) return {};
    return {.isShown = true, .first = concat("目标", post, "：追加", extra, "点伤害")};
  }

  cui::Bindings gainBindings(const yamen::OneKeyResult& result, const Bonus& bonus) const {
    // These two make a binding from a number, each with its own copy. Zero counts as a gain and is
    // green.
    const auto amount = [](int64_t value) { return [value] { return signedText(value); }; };
    const auto ink = [](int64_t value) { return [value] { return value >= 0 ? "green" : "red"; }; };
    return {{"servant", [name = servantModel::getName(options_.servantID)] { return name; }},
            {"beaten", [beaten = result.num] { return beaten; }},
            {"scoreLabel", [label = scoreLabel()] { return label; }},
            {"score", [score = result.score] { return score; }},
            {"bookExp", [exp = result.bookExp] { return exp; }},
            {"skillExp", [exp = result.skillExp] { return exp; }},
            {"gold", amount(result.gold)},
            {"goldInk", ink(result.gold)},
            {"hasGold", [hasGold = result.gold != 0] { return hasGold; }},
            {"star", amount(result.waterNum)},
            {"starInk", ink(result.waterNum)},
            {"bonusLine", [line = bonus.first] { return line; }},
            {"hasBonus", [shown = bonus.isShown] { return shown; }},
            {"bonusDetail", [line = bonus.second] { return line; }},
            {"hasBonusDetail", [shown = !bonus.second.empty()] { return shown; }}};
  }

  static void centreGains(const Prefab& lines, const yamen::OneKeyResult& result) {
    layout::centerInX(0, number("gainGap"), {lines["_rtxtScore"], lines["_rtxtBook"], lines["_rtxtSkill"]});
    std::vector<Node> row{lines["_imgStar"], lines["_txtStar"]};
    // Gold goes in front of the star. Without gold its two nodes stay out of the row, so that the
    // star is centred alone.
    if (result.gold != 0) row.insert(row.begin(), {lines["_imgGold"], lines["_txtGold"]});
    layout::centerInX(0, number("resourceGap"), row);
  }

  Node outer_;
  CommonBox box_;
  Court court_;  // keeps the model alive while the dialog is open
  // Bound to the model that `court_` holds, so it must be declared after `court_`. The model must
  // exist, which `createOneKeyFight` checks before it makes the dialog.
  yamen::Model& model_ = *court_.model;
  OneKeyOptions options_;
  std::vector<cui::CheckBox> checks_;
  // 0 for none, else the level from 1 to 3.
  int chosen_ = 0;
};

}  // namespace

Node createOneKeyFight(const Court& court, const OneKeyOptions& options) {
  if (!duel::courtModel(court, "one-key fight")) return {};
  const Node outer = (options.parent ? options.parent : court.parent()).add(newGroup());
  outer.add(cui::newMaskLayer(0.6)).at(_MW, _MH);
  const CommonBox box = gNewUI::createCommonBox(4, outer);
  box.setBaseHeight(number("oneKeyBoxHeight"));
  box.gTop().add(newImage(duel::fabs().picture("oneKeyTitle")));
  animations::popIn(box);
  // `build` runs on the object that the group already owns, because the callbacks it sets keep
  // `this`.
  outer.own<OneKeyDialog>(outer, box, court, options).build();
  return outer;
}

}  // namespace yamen

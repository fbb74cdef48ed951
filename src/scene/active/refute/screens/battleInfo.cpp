// The knockout road of one alliance: a card per round, each leading into that round's war.
#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/refute/rules/viewRules.hpp"
#include "scene/active/refute/screens/scene.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace refute {
namespace {

constexpr double listWidth = 750, listHeight = 1160, listDown = 40, cardHeight = 240, currentHeight = 270;
constexpr double rankButtonX = 70, rankButtonY = 1180, countDownY = 78;

PrefabModule fabs() { return gFabsMgr("active.refuteView.refuteViewFabs"); }

std::string levelLine(int lv) { return stringUtil::format("联盟等级:<text color = '6CFF00'>{1}</text>", lv); }
std::string powerLine(int64_t power) {
  return stringUtil::format("联盟势力:<text color = '6CFF00'>{1}</text>",
                            numlib::Y(static_cast<double>(power)));
}

const char* backgroundOf(CardLook look) {
  switch (look) {
    case CardLook::counting: return "assets/image/scene2/refute/image/image8.png";
    case CardLook::won: return "assets/image/scene2/refute/image/image9.png";
    case CardLook::lost: return "assets/image/scene2/refute/image/image10.png";
    default: return "assets/image/scene2/refute/image/image19.png";
  }
}

class BattleInfo {
 public:
  BattleInfo(StagePtr scene, Node group, Prefab root, Callback onClose)
      : scene_(std::move(scene)), group_(group), root_(root), onClose_(std::move(onClose)) {}

  void build() {
    const auto close = [this] {
      onClose_();
      const StagePtr scene = scene_;
      group_.removeSelf();
      // Built again once this view's own strip has gone, so that the main screen's is the live one.
      if (scene->chat) refillChat(scene->chat);
    };
    gUI::onClick(root_["_btnClose"], close);
    gUI::sceneJump(group_, backIndex::next, [close] {
      gMusic::playEffect("button");
      close();
    });
    root_["_txtAllianceName"].setText("");
    root_.rich("_richTxtRank").setText("");
    list_ = group_.add(newScrollView({.width = listWidth, .height = listHeight, .isBounceEnabled = false}))
                .setAnchor(0.5, 0.5)
                .at(_MW, _MH + listDown)
                .as<ScrollView>();
    cards_ = list_.add(newGroup());
    const Node rankButton =
        group_.add(cui::newButton({.normal = "assets/image/scene2/refute/btn/btn6.png",
                                   .over = "assets/image/scene2/refute/btn/btn6_over.png"}));
    rankButton.at(rankButtonX, rankButtonY).setVisible(userModel::data().isPlayer != 2);
    gUI::onClick(rankButton, [this] { openDamage(); });
    chat_ = group_.add(newGroup());
    scene_->model->onChange(group_, Topic::battleInfo, [this] { fill(); });
    ask();
  }

 private:
  // The answer is heard as `Topic::battleInfo`, as is the one that a war closing over this view asks for.
  void ask() const { scene_->model->reqFightInfo(scene_->model->shownAlliance()); }

  CardClock clock() const {
    const RefuteViewModel& model = *scene_->model;
    return {model.curTimeState, timelib::getCurTime(), model.activeTimeConfig.computeTime};
  }

  void fill() {
    RefuteViewModel& model = *scene_->model;
    cards_.removeChildren();
    model.getTimeState();
    const AllianceRow& shown = model.allianceList[0];
    const Node name = root_["_txtAllianceName"].setText(
        stringUtil::format("{1}（{2}）", shown.name, gFunc::getPlatString(shown.area)));
    const Node rank = root_.rich("_richTxtRank")
                          .format("排名：<text color = '6CFF00'>{1}</text>",
                                  shownPlacing(shown.rank, model.roundConfig, clock()));
    layout::centerInX(_MW, {name, rank});

    std::vector<double> heights;
    for (const AllianceMatch& match : model.roundInfo)
      heights.push_back(match.roundID == model.curTimeState.warID ? currentHeight : cardHeight);
    double y = 0;
    for (size_t i = 0; i < model.roundInfo.size(); ++i) {
      addCard(model.roundInfo[i], static_cast<int>(i) + 1, y + heights[i] / 2, heights[i]);
      y += heights[i];
    }
    list_.setScrollHeight(y);
    const bool isLastDecided = !model.roundInfo.empty() && model.roundInfo.back().result != 0;
    list_.jumpTo({0, cardListOffset(heights, isLastDecided, listHeight)});
    refreshChat();
  }

  void addCard(const AllianceMatch& match, int index, double y, double height) {
    const RefuteViewModel& model = *scene_->model;
    const Node card = cards_.add(newGroup()).at(listWidth / 2, y);
    const Prefab frame = card.add(fabs().create("createFightItemBgView")).as<Prefab>();
    const CardLook look = cardLook(match.result, match.roundID, model.roundConfig, clock());
    frame["_gBg"].add(
        cui::newSprite9Image({.path = backgroundOf(look), .width = 700, .height = height - 16}));
    if (index >= 1 && index <= std::ssize(model.roundConfig)) {
      const RoundRow& round = model.roundConfig[static_cast<size_t>(index - 1)];
      frame.fill("_txtRound", round.entering, round.goingOn);
    }
    writeSides(card.add(fabs().create("createFightItemView")).as<Prefab>(), match);
    const Node result = frame["_gResult"];
    switch (look) {
      case CardLook::counting:
        result.add(newImage("assets/image/scene2/refute/image/image23.png"));
        result.add(newText("正在统计中", {.size = 22, .color = Color::hex(0x6CFF00)}));
        break;
      case CardLook::preparing:
      case CardLook::fighting: addLive(frame, match, look); break;
      case CardLook::won:
      case CardLook::lost: addBadge(result, match, look); break;
    }
  }

  void writeSides(const Prefab& sides, const AllianceMatch& match) const {
    const RefuteViewModel& model = *scene_->model;
    const AllianceRow& shown = model.allianceList[0];
    sides["_txtLeftAlliance"].setText(shown.name);
    sides.fill("_txtLeftArea", gFunc::getPlatString(shown.area));
    sides.rich("_richTxtLeftLV").setText(levelLine(shown.lv));
    sides.rich("_richTxtLeftPower").setText(powerLine(shown.power));
    if (match.opponent.isBye()) {
      sides["_txtRightAlliance"].setText("空");
      for (const char* tag : {"_txtRightArea", "_richTxtRightLV", "_richTxtRightPower"}) sides[tag].hide();
      sides.add(newText("暂无对手", {.size = 26, .color = Color::hex(0xD0D0D0)})).at(225, 12);
      return;
    }
    sides["_txtRightAlliance"].setText(match.opponent.name);
    sides.fill("_txtRightArea", gFunc::getPlatString(match.opponent.area));
    sides.rich("_richTxtRightLV").setText(levelLine(match.lv));
    sides.rich("_richTxtRightPower").setText(powerLine(match.power));
  }

  void addLive(const Prefab& frame, const AllianceMatch& match, CardLook look) {
    const int64_t target = scene_->model->curTimeState.dTime;
    const Text countDown = frame["_gResult"]
                               .add(newText("", {.size = 19, .color = Color::hex(0x6CFF00)}))
                               .setY(countDownY)
                               .as<Text>();
    auto task = std::make_shared<Task>();
    *task = gFunc::everySecond(countDown, [this, countDown, target, task](int64_t now) {
      countDown.setText(timelib::format(std::max<int64_t>(target - now, 0)));
      if (target - now >= 0) return;
      task->cancel();
      ask();
    });
    if (look == CardLook::preparing) {
      frame["_btnReady"].show();
      gUI::onClick(frame["_btnReady"], [this, match] { ready(match); });
      return;
    }
    const Node button = frame["_btnFight"].show();
    frame.add(gUI::createEffectSprite({.name = "refute/battle", .time = 1500ms, .loop = 0}))
        .at(button.position())
        .setAdditive(true);
    gUI::onClick(button, [this, match] { fight(match); });
  }

  void addBadge(Node result, const AllianceMatch& match, CardLook look) {
    const Node badge = result.add(
        cui::newButton({.normal = look == CardLook::won ? "assets/image/scene2/refute/btn/btn4.png"
                                                        : "assets/image/scene2/refute/btn/btn5.png"}));
    gUI::onClick(badge, [this, match] { enterMatch(scene_, match); });
  }

  void fight(const AllianceMatch& match) {
    const RefuteViewModel& model = *scene_->model;
    if (userModel::data().isPlayer != 1) return (void)gUI::toast("论战尚未分出胜负");
    if (!model.isOwnSide()) return (void)gUI::toast("无法进行观战");
    enterMatch(scene_, match);
  }

  void ready(const AllianceMatch& match) {
    RefuteViewModel& model = *scene_->model;
    if (!model.isOwnSide()) return (void)gUI::toast("无法进行观战");
    // The war that this preparation leads into is this row's match.
    model.chooseMatch(match);
    model.reqPrepare(
        group_.whileAlive([scene = scene_, roundID = match.roundID] { createPrepare(scene, roundID); }));
  }

  void openDamage() {
    scene_->model->reqDamageRank(
        group_.whileAlive([this](const DamageRank& rank) { openDamageRank(group_, rank); }));
  }

  void refreshChat() const { refillChat(chat_); }

  StagePtr scene_;
  Node group_;
  Prefab root_;
  Callback onClose_;
  ScrollView list_;
  Node cards_, chat_;
};

}  // namespace

void createBattleInfo(const StagePtr& scene, Callback onClose) {
  const Node group = scene->view.add(newGroup());
  cui::newMaskLayer(group);
  const Prefab root = group.add(fabs().create("createFightInfoView"));
  root.own<BattleInfo>(scene, group, root, std::move(onClose)).build();
}

}  // namespace refute

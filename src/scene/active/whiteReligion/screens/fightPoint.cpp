// The enemy of a fight point before the fight, and the way on once it is dead.
#include "scene/active/whiteReligion/screens/fightPoint.hpp"

#include <cmath>

#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/active/whiteReligion/screens/fightScreen.hpp"
#include "scene/active/whiteReligion/screens/sidePanels.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace whiteReligion {

double readyPercent(int64_t hpLeft, int64_t hpFull) {
  if (hpFull <= 0 || hpLeft <= 0) return 0;
  const double percent = double(hpLeft) / double(hpFull) * 100;
  // A sliver of life never reads as dead.
  return percent <= 0.01 ? 0.01 : numlib::numPointTwo(percent);
}

namespace {

constexpr const char* art = "assets/image/scene2/whiteReligion/";

class ReadyFight {
 public:
  ReadyFight(const Screen& screen, Prefab root, Node fightLayer, Callback onComplete)
      : screen_(screen),
        model_(*screen.model),
        root_(root),
        fightLayer_(fightLayer),
        onComplete_(std::move(onComplete)) {}

  void build(PointType type) {
    const Npc& npc = model_.npcInfo;
    root_["_gBg"].add(newImage(concat(art, "bg/bg2.jpg"))).setSize(_W, _H);
    root_["_gTitle"].add(newImage(concat(art, "title/cn_npctitle", int(type), ".png")));
    root_["_gRole"].add(newImage(concat(art, model_.variant().bossFolder, npc.npcID, ".png")));
    root_["_txtNpcName"].setText(model_.config.npcName(npc.npcID));
    root_["_txtChat"].setText(npcChat(npc.npcID));
    animations::popIn(root_["_gChat"]);
    gUI::onClick(root_["_btnClose"], [this] { leave(); });
    gUI::onClick(root_["_btnGo"], [this] { go(); });
    showFinishAward();
    refresh();
  }

 private:
  void showFinishAward() {
    if (model_.finishAward.empty()) return;
    showRewardPopup(screen_, {.reward = model_.takeFinishAward(), .sCongra = "恭喜大人通关获得以下奖励"});
  }

  std::string name() const { return model_.config.npcName(model_.npcInfo.npcID); }
  bool isBoss() const { return model_.npcInfo.npcID == model_.bossInfo.npcID; }
  bool isDead() const { return model_.npcInfo.hpLeft <= 0; }

  std::string killerText() const {
    const Npc& npc = model_.npcInfo;
    std::string killer = npc.killerName;
    if (model_.isArea()) killer += "（" + gFunc::getPlatString(npc.killer.area) + "）";
    return killer;
  }

  void refresh() {
    const Npc& npc = model_.npcInfo;
    root_["_txtCurBlood"].setText(concat("当前血量：", readyPercent(npc.hpLeft, npc.hpFull), "%"));
    root_["_txtTip"].setVisible(!isBoss());
    const cui::Button button = root_.button("_btnGo");
    const cui::RichText message = root_.rich("_txtFight");
    if (!isDead()) {
      button.caption().setText("前往");
      message.format(isBoss() ? "众人来到<text color = 'fee959'>{1}</text>面前，蓄势待发准备殊死一战"
                              : "发现<text color = 'fee959'>{1}</text>，请大人前往围剿",
                     name());
      return;
    }
    message.format(
        isBoss() ? "<text color = '6CFF00'> {2} </text>集合众人之力将<text color = 'fee959'>{1} </text>击败"
                 : "<text color = 'fee959'>{1} </text>已被<text color = '6CFF00'> {2} </text>击败",
        name(), killerText());
    root_["_gChat"].hide();
    root_["_txtTip"].hide();
    gColor::setGray(root_["_gRole"]);
    button.caption().setText("继续前进");
    // At the route's last level only the close button leads back.
    button.setVisible(model_.point().level != model_.maxLevel);
  }

  void go() {
    if (!isDead()) {
      model_.reqFightView(root_.whileAlive(
          [this] { openFightScreen(screen_, fightLayer_, root_.whileAlive([this] { fightClosed(); })); }));
      return;
    }
    model_.reqGo(PointState::finished, root_.whileAlive([this] { leave(); }));
  }

  void fightClosed() {
    if (!isDead()) return refresh();
    model_.markPointFinished();
    leave();
  }

  void leave() {
    const Callback done = std::move(onComplete_);
    fightLayer_.removeSelf();
    root_.parent().removeSelf();
    if (done) done();
  }

  const Screen screen_;
  WhiteReligionViewModel& model_;
  const Prefab root_;
  const Node fightLayer_;
  Callback onComplete_;
};

}  // namespace

void openFightPoint(const Screen& screen, PointType type, Callback onComplete) {
  const Node readyLayer = newGroup(screen.root);
  const Node fightLayer = newGroup(screen.root);
  cui::newMaskLayer(readyLayer, 0.9);
  const Prefab root = readyLayer.add(createFightPiece("createReadyFightView"));
  root.own<ReadyFight>(screen, root, fightLayer, std::move(onComplete)).build(type);
}

}  // namespace whiteReligion

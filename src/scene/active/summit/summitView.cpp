// The summit: the umbrella over four cross-server contests, with ranks, worship and a shop of its own.
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/summit/phases.hpp"
#include "scene/active/summit/screens.hpp"
#include "scene/shared/chat/embed.hpp"
#include "scene/shared/contest/mainScreen.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace summit {
namespace {

constexpr int ruleStyle = 19;
constexpr double rowHeight = 58;
enum class Tab { personal = 1, area = 2 };

PrefabModule fabs() { return gFabsMgr("active.summitView.summitViewFabs"); }

// A growth that is no number reads as 0 on the own bars.
std::string growthOf(const std::string& growth) {
  const std::optional<double> number = Value(growth).optionalNumber();
  return number ? numlib::Y(*number) : "0";
}

class SummitView : public ModelScene<SummitViewModel> {
  void create(const SceneParams& params) override {
    gMusic::rePlayBGM("summit");
    setFlag(PlayerFlag::isPlay, false);
    createMainView();
    if (params["goList"].flag()) openContestList(view(), model_);
  }

  void createMainView() {
    root_ = view().add(fabs().create("createMainView"));
    fillDetails();
    root_.piece("_btnEnter").label("tip").setText("进入活动");
    const Node light = root_["_gLight"].add(
        gUI::createEffectSprite({.name = "summit/rankLight", .time = 2250ms, .loop = 0}));
    light.setAdditive().setScale(2);

    gUI::onClick(root_["_btnTab1"], [this] { selectTab(Tab::personal); });
    gUI::onClick(root_["_btnTab2"], [this] { selectTab(Tab::area); });
    gUI::onClick(root_["_btnEnter"], [this] {
      model_->reqChampion(whileOpen([this](const Value&) { openContestList(view(), model_); }));
    });
    gUI::onClick(root_["_btnActiveShop"], [this] {
      model_->getOpenShop();
      model_->reqShop(whileOpen([this] { openSummitShop(view(), *model_); }));
    });
    gUI::onClick(root_["_btnRank"], [this] {
      model_->reqEnterAwardList(
          whileOpen([this] { openSummitRanks(view(), model_, whileOpen([this] { refreshRedImg(); })); }));
    });
    gUI::onClick(root_["_btnWorship"], [this] { worship(); });
    gUI::onClick(root_["_btnClose"], [] { gUI::homeORmap(); });
    root_["_gRule"].add(gUI::createRuleBtn(ruleStyle, model_->getActiveDetailsText()));
    const Node chat =
        chat::chat({.g = view(), .cType = 1, .activityType = bigType, .activeType = umbrellaType});
    root_["_gChat"].add(chat).setAnchor(0.5, 0.5);

    fillAreaBar();
    selectTab(Tab::personal);
    refreshRedImg();
  }

  void fillDetails() const {
    const std::string voucher = propModel::getPropName(model_->propID);
    root_.fill("_txtTime", timelib::formatDayHour(model_->umbrella.aStart),
               timelib::formatDayHour(model_->umbrella.aEnd));
    const std::string state = model_->isContest ? "大人已拥有【" + voucher + "】成功参与本次活动"
                                                : "大人未拥有【" + voucher + "】无法参与本次活动";
    root_["_txtIsPlayer"].setText(state).setFillColor(model_->isContest ? gColor::green1 : gColor::red);
    root_.fill("_txtRule", voucher);
  }

  void worship() {
    if (!hasStarted(model_->umbrella, timelib::getCurTime())) return void(gUI::toast("活动尚未开始！"));
    Sequence(root_)
        .await([this](Callback next) { model_->reqGetMyAreaRank(next); })
        .await([this](Callback next) { model_->reqWorshipInfo(next); })
        .play([this] { openSummitWorship(view(), *model_, whileOpen([this] { refreshMainScroll(); })); });
  }

  void selectTab(Tab tab) {
    tab_ = tab;
    const bool isPersonal = tab == Tab::personal;
    root_["_btnTab1"].setGrey(isPersonal ? 0 : 0.6);
    root_["_btnTab2"].setGrey(isPersonal ? 0.6 : 0);
    root_["_txtCol2"].setVisible(isPersonal);
    const bool isEmpty = isPersonal ? model_->personalRankInfo.empty() : model_->areaRankInfo.empty();
    root_["_txtTip"].setVisible(isEmpty);
    root_["_gMyBar"].setVisible(!isEmpty && isPersonal && model_->isContest);
    root_["_gAreaBar"].setVisible(!isEmpty && !isPersonal);
    if (isPersonal) {
      fillMyBar();
      root_.list("_list").setItems(
          model_->personalRankInfo, {.rowHeight = rowHeight},
          [this](Node slot, const PersonalRow& row, int index) { buildPersonalRow(slot, row, index); });
    } else {
      root_.list("_list").setItems(
          model_->areaRankInfo, {.rowHeight = rowHeight},
          [](Node slot, const AreaRow& row, int index) { buildAreaRow(slot, row, index); });
    }
  }

  void buildPersonalRow(Node slot, const PersonalRow& row, int index) const {
    const Prefab item = slot.add(fabs().create("createItemView"));
    item["txtRank"].setText(numberText(index));
    item["txtName"].setText(row.name);
    item["txtArea"].setText(gFunc::getPlatString(row.key.area));
    item["txtPoints"].setText(numberText(static_cast<double>(row.points)));
    item["txtGrowth"].setText(row.growth.empty() ? "" : numlib::Y(Value(row.growth).number()));
    gUI::onClick(item, [this, key = row.key] {
      gUI::playerInfo({.userID = key.userID, .area = key.area, .parent = view()});
    });
  }

  static void buildAreaRow(Node slot, const AreaRow& row, int index) {
    const Prefab item = slot.add(fabs().create("createItemView"));
    item["txtRank"].setText(numberText(index));
    item["txtName"].hide();
    item["txtArea"].setText(gFunc::getPlatString(row.area));
    item["txtPoints"].setText(numberText(static_cast<double>(row.points)));
    item["txtGrowth"].setText(row.growth.empty() ? "" : numlib::Y(Value(row.growth).number()));
  }

  void fillMyBar() const {
    const Prefab bar = root_.piece("_gMyBar");
    const OwnRow& own = model_->myRankInfo;
    bar["txtRank"].setText(own.rank.isNumber() ? own.rank.text() : "10000+");
    bar["txtName"].setText(userModel::data().nickName);
    bar["txtArea"].setText(gFunc::getPlatString(runtimeData::data().areaType));
    bar["txtPoints"].setText(own.points);
    bar["txtGrowth"].setText(growthOf(own.growth));
  }

  void fillAreaBar() const {
    const Prefab bar = root_.piece("_gAreaBar");
    const OwnRow& own = model_->myAreaInfo;
    bar["txtRank"].setText(own.rank.text());
    bar["txtArea"].setText(gFunc::getPlatString(runtimeData::data().areaType));
    bar["txtPoints"].setText(own.points);
    bar["txtGrowth"].setText(growthOf(own.growth));
  }

  void refreshMainScroll() {
    const int listType = tab_ == Tab::personal ? awardKind::personal : awardKind::area;
    model_->reqRankList(listType, whileOpen([this] {
                          selectTab(tab_);
                          fillAreaBar();
                        }));
  }

  void refreshRedImg() {
    model_->reqEnterAwardList(whileOpen([this] { root_["_imgRed"].setVisible(model_->getRed() == 1); }));
  }

  Prefab root_;
  Tab tab_ = Tab::personal;
};

const RegisteredScreen<SummitView, SummitViewModel> registration{"active.summitView"};
const OpeningPictures opening{"active.summitView",
                              {.builders = {"active.summitView.summitViewFabs:createMainView",
                                            "active.summitView.summitViewFabs:createItemView"}}};

}  // namespace
}  // namespace summit

// The summit: the umbrella over four cross-server contests, with ranks, worship and a shop of its own.
#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "platform/scroll/scrollView.hpp"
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
// These numbers run opposite to awardKind, where area is 1 and personal is 2. Never cast one to
// the other; reloadRanks translates by name.
enum class Tab { personal = 1, area = 2 };

PrefabModule fabs() { return gFabsMgr("active.summitView.summitViewFabs"); }

// A growth that is no number reads as 0 on the own bars.
std::string growthOf(const std::string& growth) {
  const std::optional<double> number = Value(growth).optionalNumber();
  return number ? numlib::Y(*number) : "0";
}

// A listed row without a growth shows none.
std::string listedGrowth(const std::string& growth) {
  return growth.empty() ? "" : numlib::Y(Value(growth).number());
}

// The main screen. It draws from its own copies, rows_, ownBar_ and areaBar_, because other
// screens' requests refill the shared model while this one lies beneath them. Copies are renewed
// at set points: on creation, on a tab change and after the worship screen closes. The remaining
// bindings read the model directly at each update.
class SummitView : public ModelScene<SummitViewModel> {
  void create(const SceneParams& params) override {
    gMusic::rePlayBGM("summit");
    setFlag(PlayerFlag::isPlay, false);
    createMainView();
    // With goList set, reqEnter has already fetched the champions, so the list can open without
    // another request.
    if (params["goList"].flag()) openContestList(view(), model_);
  }

  void createMainView() {
    root_ = view().add(fabs().create("createMainView"));
    const Node light = root_["_gLight"].add(
        gUI::createEffectSprite({.name = "summit/rankLight", .time = 2250ms, .loop = 0}));
    light.setAdditive().setScale(fabs().number("rankLightScale"));

    gUI::onClick(root_["_btnTab1"], [this] { selectTab(Tab::personal); });
    gUI::onClick(root_["_btnTab2"], [this] { selectTab(Tab::area); });
    gUI::onClick(root_["_btnEnter"], [this] {
      // Champions are asked for again at each press, as more contests may have results by now. The
      // callback is wrapped in whileOpen because the player can leave before the answer comes.
      model_->reqChampion(whileOpen([this](const Value&) { openContestList(view(), model_); }));
    });
    gUI::onClick(root_["_btnActiveShop"], [this] {
      // Must run before reqShop: it picks the contest whose number that request sends, and the
      // runs from which the shop takes its end time.
      model_->getOpenShop();
      model_->reqShop(whileOpen([this] { openSummitShop(view(), *model_); }));
    });
    gUI::onClick(root_["_btnRank"], [this] {
      // The rank screen opens once the own rows are in. Awards may be claimed there, so the dot is
      // asked for again when it closes.
      model_->reqEnterAwardList(
          whileOpen([this] { openSummitRanks(view(), model_, whileOpen([this] { fetchAwardNews(); })); }));
    });
    gUI::onClick(root_["_btnWorship"], [this] { worship(); });
    gUI::onClick(root_["_btnClose"], [] { gUI::homeORmap(); });
    // The rules text is made once, here, from the settings and voucher that entry stored; it does
    // not follow later changes.
    root_["_gRule"].add(gUI::createRuleBtn(ruleStyle, model_->getActiveDetailsText()));
    const Node chat = chat::chat({.g = view(),
                                  .cType = 1,
                                  .activityType = codeOf(Family::summit),
                                  .activeType = codeOf(Run::umbrella)});
    root_["_gChat"].add(chat).setAnchor(0.5, 0.5);

    // The copies have to be filled before bindToModel, whose bindings read them and not the model.
    ownBar_ = model_->myRankInfo;
    areaBar_ = model_->myAreaInfo;
    takeRows();
    // The hook makes a row open its player when touched. Server rows carry hasName as false and
    // stay without a touch.
    bindToModel(*model_, root_, bindings(),
                {.rowHooks = {{"rankRows", [this](Prefab row, const Value& record) {
                                 if (record["hasName"].flag()) openPlayerOnTouch(row, record);
                               }}}});
    selectTab(Tab::personal);
    // Comes last, since its answer updates the bound root. Until then the dot shows whatever
    // isExistRed already held.
    fetchAwardNews();
  }

  cui::Bindings bindings() {
    const auto isPersonal = [this] { return tab_ == Tab::personal; };
    const auto hasNoRows = [this] { return rows_.empty(); };
    const auto ownArea = [] { return gFunc::getPlatString(runtimeData::data().areaType); };
    // Called again on each update, so a value changed in the model or in this class shows after
    // root_.update. The own rank falls back to "10000+" when the place is a text and not a number;
    // the server's place is shown as it stands.
    return {{"startDay", [this] { return timelib::formatDayHour(model_->umbrella.aStart); }},
            {"endDay", [this] { return timelib::formatDayHour(model_->umbrella.aEnd); }},
            {"voucher", [this] { return propModel::getPropName(model_->propID); }},
            {"isContestant", [this] { return model_->isContest; }},
            {"isOutsider", [this] { return !model_->isContest; }},
            {"isPersonalTab", isPersonal},
            {"hasNoRows", hasNoRows},
            {"showsMyBar", [=, this] { return !hasNoRows() && isPersonal() && model_->isContest; }},
            {"showsAreaBar", [=] { return !hasNoRows() && !isPersonal(); }},
            {"rankRows", [this] { return rows_; }},
            {"ownRank", [this] { return ownBar_.rank.isNumber() ? ownBar_.rank.text() : "10000+"; }},
            {"nickName", [] { return userModel::data().nickName; }},
            {"ownArea", ownArea},
            {"ownPoints", [this] { return ownBar_.points; }},
            {"ownGrowth", [this] { return growthOf(ownBar_.growth); }},
            {"areaRank", [this] { return areaBar_.rank.text(); }},
            {"areaPoints", [this] { return areaBar_.points; }},
            {"areaGrowth", [this] { return growthOf(areaBar_.growth); }},
            {"hasAwardNews", [this] { return model_->isExistRed; }}};
  }

  // The place is the position in the server's list, 1 for the first row, so the list must not be
  // sorted otherwise before this. areaID and userID are carried along for openPlayerOnTouch.
  Value personalRows() const {
    return cui::rowsOf(model_->personalRankInfo, [](const PersonalRow& row, size_t index) -> Value {
      return {{"rank", numberText(static_cast<double>(index + 1))},
              {"name", row.name},
              {"hasName", true},
              {"area", gFunc::getPlatString(row.key.area)},
              {"points", numberText(static_cast<double>(row.points))},
              {"growth", listedGrowth(row.growth)},
              {"areaID", row.key.area},
              {"userID", row.key.userID}};
    });
  }

  // Has the same cells as a personal row because one row layout shows both; the name is empty and
  // there is no player key.
  Value areaRows() const {
    return cui::rowsOf(model_->areaRankInfo, [](const AreaRow& row, size_t index) -> Value {
      return {{"rank", numberText(static_cast<double>(index + 1))},
              {"name", ""},
              {"hasName", false},
              {"area", gFunc::getPlatString(row.area)},
              {"points", numberText(static_cast<double>(row.points))},
              {"growth", listedGrowth(row.growth)}};
    });
  }

  void openPlayerOnTouch(Prefab row, const Value& record) {
    // The key is copied out now, since the record is a reference good for the hook's call while
    // the touch comes later. Both halves are needed, as ids repeat across servers.
    gUI::onClick(row, [this, key = PlayerKey{record["areaID"].integer(), record["userID"].integer()}] {
      gUI::playerInfo({.userID = key.userID, .area = key.area, .parent = view()});
    });
  }

  void worship() {
    if (!hasStarted(model_->umbrella, timelib::getCurTime())) return void(gUI::toast("活动尚未开始！"));
    // The steps run one after the other: the own server's players, then the day's used worships.
    // The worship screen opens after both have been stored. Its close reloads the ranks, as
    // worships may have changed them.
    Sequence(root_)
        .await([this](Callback next) { model_->reqGetMyAreaRank(next); })
        .await([this](Callback next) { model_->reqWorshipInfo(next); })
        .play([this] { openSummitWorship(view(), *model_, whileOpen([this] { reloadRanks(); })); });
  }

  // The tab's greys follow the touch; the rest is bound.
  void selectTab(Tab tab) {
    // Set before takeRows and the update, which both choose by tab_. In the other order the old
    // tab's rows would be drawn under the new tab.
    tab_ = tab;
    const bool isPersonal = tab == Tab::personal;
    const double dimmed = fabs().number("dimmedTab");
    root_["_btnTab1"].setGrey(isPersonal ? 0 : dimmed);
    root_["_btnTab2"].setGrey(isPersonal ? dimmed : 0);
    takeRows();
    root_.update();
    showTop();
  }

  // A tab drawn again starts at its first row; bound rows keep the list where it was.
  void showTop() const {
    const ScrollView list = root_.list("_list").view();
    // A list already at its top is left alone, so no needless 400 ms scroll is started.
    if (list.getContentPosition().y != 0) list.scrollToPosition({.y = 0, .time = 400ms});
  }

  // The list shows the tab's rows as they were when it was drawn: the rank screen's own list answers fill
  // the model too, and must not move the list under it.
  void takeRows() { rows_ = tab_ == Tab::personal ? personalRows() : areaRows(); }

  // Only the server bar follows a reload; the personal bar keeps what the screen opened with.
  void reloadRanks() {
    // Asks for the tab that is selected now. If the player changes tabs before the answer,
    // takeRows still draws the tab selected then, from what the model holds for it.
    model_->reqRankList(tab_ == Tab::personal ? awardKind::personal : awardKind::area, whileOpen([this] {
                          areaBar_ = model_->myAreaInfo;
                          takeRows();
                          root_.update();
                          showTop();
                        }));
  }

  // The dot changes only with the screen's own award-list answers, not with claims or other reloads.
  void fetchAwardNews() {
    model_->reqEnterAwardList(whileOpen([this] {
      // Must precede the update, as the hasAwardNews binding reads the isExistRed flag from the
      // model.
      model_->readAwardNews();
      root_.update();
    }));
  }

  Prefab root_;
  Tab tab_ = Tab::personal;
  Value rows_;  // the list as last drawn
  // The own bars as the screen last filled them.
  OwnRow ownBar_;
  // Filled from myAreaInfo on creation and again by reloadRanks; ownBar_ is filled on creation
  // alone.
  OwnRow areaBar_;
};

const RegisteredScreen<SummitView, SummitViewModel> registration{"active.summitView"};
// Builders are named by plain text, so one renamed in summitViewFabs must be renamed here too.
const OpeningPictures opening{"active.summitView",
                              {.builders = {"active.summitView.summitViewFabs:createMainView",
                                            "active.summitView.summitViewFabs:createItemView"}}};

}  // namespace
}  // namespace summit

// Worship of the summit's contestants, and the search for any player of its servers.
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "platform/input/textField.hpp"
#include "platform/scroll/scrollView.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/summit/phases.hpp"
#include "scene/active/summit/screens.hpp"
#include "scene/shared/contest/contestConfig.hpp"
#include "scene/shared/playerSearch/playerSearch.hpp"
#include "tools/animations.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace summit {
namespace {

constexpr int rowsPerTick = 20;

PrefabModule fabs() { return gFabsMgr("active.summitView.summitViewFabs"); }

std::string green(const Shown& value) { return concat("<text color = '2dbf00'>", value.text, "</text>"); }

// The office and VIP that the settings ask for; a refusal is toasted.
bool mayWorship(const Settings& settings) {
  const PlayerData& player = userModel::data();
  if (settings.officeNeeded > 0 && player.officeLV < settings.officeNeeded) {
    gUI::toast("大人未达到" + userModel::getOfficeName(settings.officeNeeded) + "无法膜拜，敬请谅解！", 1s,
               30);
    return false;
  }
  if (settings.vipNeeded > 0 && player.vipLV < settings.vipNeeded) {
    gUI::toast(concat("大人VIP未达到等级", settings.vipNeeded, "无法膜拜，敬请谅解！"), 1s, 30);
    return false;
  }
  return true;
}

class Worship {
 public:
  Worship(Node view, SummitViewModel& model, Popup popup) : model_(model), view_(view) {
    root_ = popup.add(fabs().create("createWorshipView"));
    popup.closeWith(root_["_btnClose"], [] { textEntry::end(); });
    root_["_gSearch"].add(playerSearch::createSearchBar(
        {.areas = contest::areaList(umbrellaType),
         .area = runtimeData::data().areaType,
         .onSearch = [this](int64_t area, int64_t userID) { search({area, userID}); }}));
    root_.bind({{"left", [this] { return remaining(); }},
                {"hasLeft", [this] { return remaining() > 0; }},
                {"hasNoneLeft", [this] { return remaining() <= 0; }}});
    buildRows();
    model_.umbrella.onPhaseChange(root_, [this](ActivityTime::Phase) {
      if (isPlayOver(model_.umbrella, timelib::getCurTime())) hideButtons();
    });
  }

 private:
  int remaining() const { return model_.settings.worshipsPerDay - model_.worshipsUsed; }
  bool isOffered() const { return remaining() > 0 && !isPlayOver(model_.umbrella, timelib::getCurTime()); }

  void buildRows() {
    rows_ = model_.myAreaRankInfo;
    const std::vector<PersonalRow> others = model_.getNotMyAreaRankData();
    rows_.insert(rows_.end(), others.begin(), others.end());
    const ScrollView scroll = root_.scroll("_scroll");
    scroll.setScrollHeight(fabs().number("worshipRowPitch") * static_cast<double>(rows_.size()));
    buildStep(scroll, 0);
  }

  // A step at a time, so that a long list opens at once.
  void buildStep(ScrollView scroll, size_t from) {
    const size_t to = std::min(rows_.size(), from + rowsPerTick);
    for (size_t index = from; index < to; ++index) buildRow(scroll, index);
    if (to < rows_.size())
      Sequence(scroll).wait(3ms).call([this, scroll, to] { buildStep(scroll, to); }).play();
  }

  void buildRow(ScrollView scroll, size_t index) {
    const PersonalRow& row = rows_[index];
    const Prefab item = scroll.add(fabs().create("createWorshipRow"));
    const double pitch = fabs().number("worshipRowPitch");
    item.at(fabs().number("worshipRowX"), pitch / 2 + pitch * static_cast<double>(index));
    item["txtIndex"].setText(numberText(static_cast<double>(index + 1)));
    item["txtName"].setText(row.name + "（" + gFunc::getPlatString(row.key.area) + "）");
    item.fill("txtPoints", row.points);
    item.fill("txtPopularity", row.popularity);
    const PlayerLook look{row.figureID, row.officeLV, row.honorID, row.fashionID};
    const Node head = item["gHead"].add(userModel::createHead(look));
    gUI::onClick(head, [this, key = row.key] {
      textEntry::end();
      gUI::playerInfo({.userID = key.userID, .area = key.area, .parent = view_});
    });
    const bool isDone = model_.isWorship(row.key);
    item["imgStamp"].setVisible(isDone);
    item["btnWorship"].setVisible(!isDone && isOffered());
    buttons_.push_back(item["btnWorship"]);
    gUI::onClick(item["btnWorship"], [this, item, row] {
      worship(row.key, item.whileAlive([this, item, row] { afterRowWorship(item, row); }));
    });
  }

  void afterRowWorship(Prefab item, const PersonalRow& row) {
    item["btnWorship"].hide();
    if (remaining() <= 0) hideButtons();
    root_.update();
    const Node popularity = item["txtPopularity"];
    animations::seal(item["imgStamp"], {.onComplete = [this, item, popularity, row] {
                       popularity.setFillColor(gColor::green);
                       animations::zoomObject(popularity, {.onComplete = [this, item, row] {
                                                item.fill("txtPopularity", row.popularity + 1);
                                                celebrate(item["btnWorship"]);
                                              }});
                     }});
  }

  void celebrate(Node at) const {
    if (!model_.awardWorship) return;
    const Point place = at.localToContent();
    view_.add(gUI::createAwardFullEffect({*model_.awardWorship})).at(place.x, place.y);
  }

  void hideButtons() const {
    for (const Node& button : buttons_) button.hide();
  }

  // The day may have turned while the screen stood open: the counts are then yesterday's.
  void worship(const PlayerKey& player, Callback done) {
    textEntry::end();
    if (!mayWorship(model_.settings)) return;
    if (!timelib::checkStrIsToday(timelib::formatDebugDate(openedAt_))) return gUI::homeORmap();
    model_.reqWorship(player, [done](const Award&) { done(); });
  }

  void search(const PlayerKey& goal) {
    model_.reqSearch(goal, root_.whileAlive([this] { showFound(); }));
  }

  void showFound() {
    root_["_scroll"].removeSelf();
    buttons_.clear();
    const Node place = root_["_gFound"];
    place.removeChildren();
    if (!model_.otherInfo) return;
    const FoundPlayer found = *model_.otherInfo;
    const Prefab panel = place.add(fabs().create("createFoundPanel"));
    panel["gFigure"].add(
        playerSearch::createFoundFigure({found.figureID, found.officeLV, found.honorID, found.fashionID}));
    panel["txtArea"].setText(gFunc::getPlatString(found.key.area));
    panel["txtName"].setText(found.name);
    panel.rich("txtRank").setText("活动排名：" +
                                  (found.rank.isPlaced() ? green(found.rank.place()) : "暂无排名"));
    panel.rich("txtPoints").setText("活动分数：" + green(found.points));
    panel.rich("txtPopularity").setText("人气值：" + green(found.popularity));
    const bool isDone = model_.isWorship(found.key);
    panel["imgStamp"].setVisible(isDone);
    const Node button = panel["btnWorship"].setVisible(!isDone);
    const auto refreshButton = [this, button] { enableButton(button, isOffered()); };
    refreshButton();
    model_.umbrella.onPhaseChange(button, [refreshButton](ActivityTime::Phase) { refreshButton(); });
    gUI::onClick(button, [this, panel, found] {
      if (!isOffered()) return;
      worship(found.key, panel.whileAlive([this, panel, found] {
        panel["btnWorship"].hide();
        animations::seal(
            panel["imgStamp"], {.onComplete = [this, panel, found] {
              root_.update();
              const Node popularity = panel["txtPopularity"];
              animations::zoomObject(
                  popularity, {.onComplete = [this, panel, found] {
                    panel.rich("txtPopularity").setText("人气值：" + green(found.popularity + 1));
                    celebrate(panel["btnWorship"]);
                  }});
            }});
      }));
    });
  }

  static void enableButton(Node button, bool isAvailable) {
    button.as<Prefab>().button("btn").setEnabled(isAvailable);
    gColor::setGray(button, !isAvailable);
  }

  SummitViewModel& model_;
  Node view_;
  Prefab root_;
  std::vector<PersonalRow> rows_;
  std::vector<Node> buttons_;
  int64_t openedAt_ = timelib::getCurTime();  // when the day's counts were fetched
};

}  // namespace

void openSummitWorship(Node view, SummitViewModel& model, Callback onClose) {
  const Popup popup = gUI::openPopup({.parent = view,
                                      .motion = PopupOptions::Motion::none,
                                      .isCentred = false,
                                      .onClose = std::move(onClose)});
  popup.content().own<Worship>(view, model, popup);
}

}  // namespace summit

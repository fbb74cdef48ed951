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
#include "util/mathlib.hpp"
#include "util/text.hpp"

namespace summit {
namespace {

// Bounds what `buildStep` makes in one go: 45 rows come as 0 to 19, 20 to 39, then 40 to 44.
constexpr int rowsPerTick = 20;

PrefabModule fabs() { return gFabsMgr("active.summitView.summitViewFabs"); }

// The office and VIP that the settings ask for; a refusal is toasted.
bool mayWorship(const Settings& settings) {
  const PlayerData& player = userModel::data();
  // A setting of zero or less switches its check off. Office is tested before VIP, so a player
  // short of both sees the office toast alone.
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

// The screen holds either the ranked list or, after a search, the panel of the one player found.
// Both send their taps through `worship` and play the reply through `landStamp`, and both read the
// same `raised_`, so a stamp that landed in the list still counts in a panel opened later. The
// bindings are closures over the model, so a change shows once the prefab that carries them is
// updated.
class Worship {
 public:
  Worship(Node view, SummitViewModel& model, Popup popup) : model_(model), view_(view) {
    root_ = popup.add(fabs().create("createWorshipView"));
    popup.closeWith(root_["_btnClose"], [] { textEntry::end(); });
    root_["_gSearch"].add(playerSearch::createSearchBar(
        {.areas = contest::areaList(codeOf(Run::umbrella)),
         .area = runtimeData::data().areaType,
         .onSearch = [this](int64_t area, int64_t userID) { search({area, userID}); }}));
    root_.bind({{"left", [this] { return remaining(); }},
                {"hasLeft", [this] { return remaining() > 0; }},
                {"hasNoneLeft", [this] { return remaining() <= 0; }}});
    buildRows();
    // The end of play withdraws the rows' buttons while the list stands. The found panel registers
    // its own handler in `showFound`.
    model_.umbrella.onPhaseChange(root_, [this](ActivityTime::Phase) {
      if (isPlayOver(model_.umbrella, timelib::getCurTime())) updateRows();
    });
  }

 private:
  // With 3 worships a day and 1 used, 2 remain. `hasNoneLeft` tests for zero or less, so a count
  // used beyond a lowered setting still reads as none left.
  int64_t remaining() const {
    return mathlib::subtracted(model_.settings.worshipsPerDay, model_.worshipsUsed);
  }
  bool isOffered() const { return remaining() > 0 && !isPlayOver(model_.umbrella, timelib::getCurTime()); }

  // A player's stamp, and the popularity, which shows one more once the stamp has landed.
  cui::Bindings stampBindings(const PlayerKey& key, int64_t popularity) {
    // `popularity` is the number captured when the row or panel was built, and the extra one comes
    // from `raised_`, not from the model. A player at 120 therefore reads 120 while the stamp
    // falls and 121 after `landStamp` has added the key.
    return {{"isDone", [this, key] { return model_.isWorship(key); }},
            {"popularity",
             [this, key, popularity] { return mathlib::added(popularity, raised_.contains(key) ? 1 : 0); }}};
  }

  // The rows of the player's own area come first, then those of the others. They are copied into
  // `rows_` because the later steps index it, and a ranking fetched meanwhile must not shift the
  // indices.
  void buildRows() {
    rows_ = model_.myAreaRankInfo;
    const std::vector<PersonalRow> others = model_.getNotMyAreaRankData();
    rows_.insert(rows_.end(), others.begin(), others.end());
    const ScrollView scroll = root_.scroll("_scroll");
    // The height covers the whole list before its rows exist, so the scroll range does not grow
    // with each step.
    scroll.setScrollHeight(fabs().number("worshipRowPitch") * static_cast<double>(rows_.size()));
    buildStep(scroll, 0);
  }

  // A step at a time, so that a long list opens at once.
  void buildStep(ScrollView scroll, size_t from) {
    // `to` is both the end of this step and the start of the next. When it reaches the size,
    // nothing more is scheduled; an empty list stops at once with 0.
    const size_t to = std::min(rows_.size(), from + rowsPerTick);
    for (size_t index = from; index < to; ++index) buildRow(scroll, index);
    if (to < rows_.size())
      Sequence(scroll).wait(3ms).call([this, scroll, to] { buildStep(scroll, to); }).play();
  }

  void buildRow(ScrollView scroll, size_t index) {
    const PersonalRow& row = rows_[index];
    const Prefab item =
        scroll.add(fabs().create("createWorshipRow", {{"index", numberText(index + 1)},
                                                      {"name", row.name},
                                                      {"area", gFunc::getPlatString(row.key.area)},
                                                      {"points", row.points}}));
    const double pitch = fabs().number("worshipRowPitch");
    // Rows are placed by index, half a pitch in: with a pitch of 100, row 0 lies at 50 and row 2
    // at 250.
    item.at(fabs().number("worshipRowX"), pitch / 2 + pitch * static_cast<double>(index));
    const PlayerLook look{row.figureID, row.officeLV, row.honorID, row.fashionID};
    const Node head = item["gHead"].add(userModel::createHead(look));
    // The key is captured by value, as `row` refers into `rows_`. Text entry ends first so that it
    // does not stay active under the player's card.
    gUI::onClick(head, [this, key = row.key] {
      textEntry::end();
      gUI::playerInfo({.userID = key.userID, .area = key.area, .parent = view_});
    });
    cui::Bindings bindings = stampBindings(row.key, row.popularity);
    // This depends on the shared count as well as on the player, so one worship can withdraw the
    // buttons of other rows too.
    bindings.emplace_back("canWorship",
                          [this, key = row.key] { return !model_.isWorship(key) && isOffered(); });
    item.bind(std::move(bindings));
    items_.push_back(item);
    gUI::onClick(item["btnWorship"], [this, item, key = row.key] {
      // A search may remove the list before the reply comes, hence the guard on `item`. Each row
      // is updated, not just this one, because the worship may have been the day's last.
      worship(key, item.whileAlive([this, item, key] {
        updateRows();
        root_.update();
        landStamp(item, key, [item] { item["txtPopularity"].setFillColor(gColor::green); });
      }));
    });
  }

  void updateRows() const {
    for (const Prefab& item : items_) item.update();
  }

  // The stamp lands, then the popularity swells and shows the worship.
  void landStamp(Prefab item, const PlayerKey& key, const Callback& landed) {
    // `landed` is the part that differs by caller: the list turns the number green, the found
    // panel lowers the count. The key must enter `raised_` before `item.update()`, or the swollen
    // number would still be the old one.
    animations::seal(item["imgStamp"], {.onComplete = [this, item, key, landed] {
                       landed();
                       animations::zoomObject(item["txtPopularity"], {.onComplete = [this, item, key] {
                                                raised_.insert(key);
                                                item.update();
                                                celebrate(item["btnWorship"]);
                                              }});
                     }});
  }

  void celebrate(Node at) const {
    if (!model_.awardWorship) return;
    // The effect is added to `view_`, not to the button, so the button's place is converted first.
    const Point place = at.localToContent();
    view_.add(gUI::createAwardFullEffect({*model_.awardWorship})).at(place.x, place.y);
  }

  // The day may have turned while the screen stood open: the counts are then yesterday's.
  void worship(const PlayerKey& player, Callback done) {
    // The checks run from local refusals to the request: office and VIP, then the day. A screen
    // opened at 23:59 and tapped at 00:01 sends nothing and leaves for home or the map. The award
    // in the reply is dropped here, since `celebrate` reads it from the model.
    textEntry::end();
    if (!mayWorship(model_.settings)) return;
    if (!timelib::checkStrIsToday(timelib::formatDebugDate(openedAt_))) return gUI::homeORmap();
    model_.reqWorship(player, [done](const Award&) { done(); });
  }

  void search(const PlayerKey& goal) {
    model_.reqSearch(goal, root_.whileAlive([this] { showFound(); }));
  }

  void showFound() {
    // The found player takes the place of the list. `items_` is emptied with it so that
    // `updateRows`, which a phase change can still call, has no removed rows to update.
    root_["_scroll"].removeSelf();
    items_.clear();
    const Node place = root_["_gFound"];
    // A further search replaces the earlier panel; without a result the place stays empty.
    place.removeChildren();
    if (!model_.otherInfo) return;
    const FoundPlayer found = *model_.otherInfo;
    const bool isRanked = found.rank.isPlaced();
    found_ =
        place.add(fabs().create("createFoundPanel", {{"area", gFunc::getPlatString(found.key.area)},
                                                     {"name", found.name},
                                                     {"rank", isRanked ? Shown(found.rank.place()).text : ""},
                                                     {"points", found.points}}));
    found_["gFigure"].add(
        playerSearch::createFoundFigure({found.figureID, found.officeLV, found.honorID, found.fashionID}));
    cui::Bindings bindings = stampBindings(found.key, found.popularity);
    bindings.emplace_back("isRanked", [isRanked] { return isRanked; });
    bindings.emplace_back("isUnranked", [isRanked] { return !isRanked; });
    // Unlike a row's single `canWorship`, the panel keeps two conditions apart: `isWaiting`
    // concerns this player, `isOffered` the day's count and the phase.
    bindings.emplace_back("isWaiting", [this, key = found.key] { return !model_.isWorship(key); });
    bindings.emplace_back("isOffered", [this] { return isOffered(); });
    found_.bind(std::move(bindings));
    model_.umbrella.onPhaseChange(found_, [this](ActivityTime::Phase) { found_.update(); });
    // Here the count falls once the stamp has landed.
    gUI::onClick(found_["btnWorship"], [this, key = found.key] {
      // A tap with no worships left or after play is over ends here without a toast or a request.
      if (!isOffered()) return;
      worship(key, found_.whileAlive([this, key] {
        found_.update();
        landStamp(found_, key, [this] { root_.update(); });
      }));
    });
  }

  SummitViewModel& model_;
  Node view_;
  Prefab root_;
  std::vector<PersonalRow> rows_;
  std::vector<Prefab> items_;
  Prefab found_;
  std::set<PlayerKey> raised_;                // those whose stamp has landed
  int64_t openedAt_ = timelib::getCurTime();  // when the day's counts were fetched
};

}  // namespace

// The popup's content owns the `Worship`, whose handlers capture `this`. It holds `model` by
// reference, so the model has to outlive the popup.
void openSummitWorship(Node view, SummitViewModel& model, Callback onClose) {
  const Popup popup = gUI::openPopup({.parent = view,
                                      .motion = PopupOptions::Motion::none,
                                      .isCentred = false,
                                      .onClose = std::move(onClose)});
  popup.content().own<Worship>(view, model, popup);
}

}  // namespace summit

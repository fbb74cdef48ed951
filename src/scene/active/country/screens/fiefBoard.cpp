/*
 * Draws the ranked list of fiefs and lets the player move to another one. Board fills the list row
 * by row from the model, with the default card in row 1 and the fief of rank k in row k + 1, and
 * plays the declaration bubbles as the list scrolls. A tap on a change button goes to tryChange,
 * which either turns it down with a notice or asks for consent; change then sends the request and
 * reports its result. The tab node owns the Board, so the handlers can hold a plain this.
 */
#include "scene/active/country/screens/fiefBoard.hpp"

#include <set>

#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "platform/time/sequence.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/text.hpp"

namespace country {
namespace {

constexpr Millis noticeFade = 100ms, noticeShown = 1000ms;
// One bubble takes 300 + 5000 + 500 = 5800 ms, and its fief counts as speaking for all of that
// time.
constexpr Millis bubbleFadeIn = 300ms, bubbleShown = 5000ms, bubbleFadeOut = 500ms;
constexpr int seeMoreBackIndex = 22;
constexpr Millis ownGlowShown = 2200ms;

PrefabModule fabs() { return gFabsMgr("active.countryView.countryViewFabs"); }

const char* nameInk(bool isOwn) { return isOwn ? "ownFiefInk" : "otherFiefInk"; }

// The member cap follows from the level of the fief's own welfare line of that kind. A fief
// without such a line counts as level 0, and a config without levels for the kind gives 0, which
// tryChange reads as full.
int64_t capOf(const CountryViewModel& model, const FiefRow& row) {
  if (model.config.levelsOf(memberCapKind).empty()) return 0;
  const auto cap = std::ranges::find(row.welfare, memberCapKind, &Welfare::kind);
  return mathlib::wholeOf(
      getLevelNum(model.config, memberCapKind, cap == row.welfare.end() ? 0 : cap->level).value);
}

// The wait is clamped at 0, so a lock that has just run out never shows as a negative time. The
// popup removes itself after 100 + 900 + 100 = 1100 ms.
void showWaitNotice(Node parent, int64_t seconds) {
  const Popup popup = gUI::openPopup({.parent = parent,
                                      .maskAlpha = 0.01,
                                      .backIndex = backIndex::none,
                                      .motion = PopupOptions::Motion::none});
  const Prefab box = popup.add(fabs().create("createWaitNotice"));
  box.bind({{"wait", [seconds] { return timelib::parseToDayHour(std::max<int64_t>(seconds, 0)); }}});
  box.setAlpha(0);
  Sequence(box)
      .to(box, {.time = noticeFade, .alpha = 1})
      // It begins to go a second after it began to come.
      .wait(noticeShown - noticeFade)
      .to(box, {.time = noticeFade, .alpha = 0})
      .play([popup] { popup.removeSelf(); });
}

// The bindings hold their own copy of the fief, so the view keeps its names if the model changes
// while it is open.
void showJoined(Node parent, const OwnFief& fief) {
  const Popup popup = gUI::openPopup({.parent = parent, .closesOnMaskTap = true});
  // The names show as they stand, never as markup.
  popup.add(fabs().create("createJoinedView"))
      .bind({{"monarch", [fief] { return fief.leaderName; }}, {"fief", [fief] { return fief.name; }}});
}

// Every welfare line, odd numbers left and even right.
void showSeeMore(Node parent, const CountryViewModel& model, const FiefRow& fief) {
  const Popup popup = gUI::openPopup({.parent = parent, .backIndex = seeMoreBackIndex});
  popup.closeWith(gNewUI::createCommonBox(3, popup.content()).btnClose());
  const Prefab box = popup.add(fabs().create("createSeeMore"));
  const auto lines = getTextActiveInfo(model.config, fief.welfare);
  std::string left, right;
  // The index is zero-based and the printed number one-based, so at 0 gives "1." on the left and
  // at 1 gives "2." on the right.
  for (size_t at = 0; at < lines.size(); ++at)
    (at % 2 == 0 ? left : right) += concat(at + 1, ".", lines[at], "\n");
  const Value footnote = model.config.base[12];
  box.bind({{"monarch", [fief] { return fief.leaderName; }},
            {"oddLines", [left] { return left; }},
            {"evenLines", [right] { return right; }},
            {"footnote", [footnote] { return footnote.text(); }},
            {"hasFootnote", [footnote] { return footnote.isPresent(); }}});
}

// The own fief's row glows a moment.
void markOwn(Prefab item) {
  // The frame stays for as long as the row does; only the glow goes, after 2200 ms.
  item["_imgOwnFrame"].show();
  const Node glow = item["_gGlow"].add(gUI::newSkeletalRole({.sprineName = "guojia"}));
  Sequence(item).wait(ownGlowShown).play([glow] { glow.hide(); });
}

// Indexes from the list start at 1 and count the default card, while ranks start at 1 and leave it
// out. So rank = index - 1, and the fief of a rank is fiefs[rank - 1].
class Board {
 public:
  Board(Prefab tab, Node screen, CountryViewModel& model, Callback toMyFief)
      : tab_(tab), screen_(screen), model_(model), toMyFief_(std::move(toMyFief)) {}

  void build() {
    tab_.bind(ownBindings());
    const cui::RowList list = tab_.list("_listFiefs");
    // scroll_ is set before the list gets its rows, because fillRow can call startBubbles, which
    // reads the scroll position.
    scroll_ = list.view();
    list.setFuncAndRow({.rowNum = static_cast<int>(model_.fiefs.size()) + 1,
                        .rowHeight = rowHeight_,
                        .createItemFunc = [this](Node row, int index) { fillRow(row, index); }});
    scroll_.onScroll([this](auto&&...) { startBubbles(); });
    const auto ownRow = std::ranges::find(model_.fiefs, model_.MyranSata.countryID, &FiefRow::id);
    if (ownRow != model_.fiefs.end()) {
      // The own row's top is its rank times the row height, since the default card lies above rank
      // 1. The list opens with that row ownRowDepth below the upper edge, and max keeps a high
      // rank from scrolling past the top.
      const double ownTop = static_cast<double>(ownRow - model_.fiefs.begin() + 1) * rowHeight_;
      scroll_.jumpTo({0, -std::max(0.0, ownTop - fabs().number("ownRowDepth"))});
    }
    startBubbles();
  }

 private:
  // Rank k's row lies below the default card; once scrolled past, the next row's bubble starts.
  void startBubbles() {
    const double scrolled = -scroll_.getContentPosition().y;
    // With a row height of 100 and a lead of 20, rank 2 has its threshold at 200 + 50 - 20 = 230,
    // so a scroll of 231 starts the bubble of rank 3. A rank not yet passed asks for rank 1
    // instead. The repeated calls do no harm, because startBubble ignores a fief that is already
    // speaking.
    for (int rank = 1; rank <= std::ssize(model_.fiefs); ++rank) {
      const double threshold = rank * rowHeight_ + rowHeight_ / 2 - bubbleLead_;
      startBubble(scrolled > threshold ? rank + 1 : 1);
    }
  }

  // Leaves quietly for a rank past the last one, for a row that is not built or has no
  // declaration, and for a row whose node has gone.
  void startBubble(int rank) {
    const auto found = bubbles_.find(rank);
    if (rank > std::ssize(model_.fiefs) || found == bubbles_.end() || !found->second.isExist()) return;
    const int64_t id = model_.fiefs[rank - 1].id;
    // The insert is both test and mark: it fails while this fief's bubble is still running. The id
    // is erased when the sequence ends, so a later scroll can play the bubble again.
    if (!speaking_.insert(id).second) return;
    const Node bubble = found->second;
    bubble.setAlpha(0).show();
    Sequence(bubble)
        .to(bubble, {.time = bubbleFadeIn, .alpha = 1})
        .wait(bubbleShown)
        .to(bubble, {.time = bubbleFadeOut, .alpha = 0})
        .play([this, id] { speaking_.erase(id); });
  }

  // The own fief's line under the list; its rank is known once its row has been built.
  cui::Bindings ownBindings() const {
    const CountryViewModel& model = model_;
    return {{"ownName", [&model] { return model.textRank().name; }},
            {"ownLeader", [&model] { return model.textRank().leader; }},
            {"ownMembers", [&model] { return model.textRank().members; }},
            {"ownRank",
             [&model] {
               // The rank is empty until fillRow meets the own row and notes it, so a player whose
               // row has not been built reads "10000+".
               const auto& rank = model.countryInfo.myRank;
               return rank ? concat(*rank) : std::string("10000+");
             }},
            {"footnote", [&model] { return model.config.base[12].text(); }},
            {"hasFootnote", [&model] { return model.config.base[12].isPresent(); }}};
  }

  void fillRow(Node row, int index) {
    if (index == 1) return fillDefaultCard(row);
    const int rank = index - 1;
    const FiefRow& fief = model_.fiefs[rank - 1];
    const bool isOwn = fief.id == model_.MyranSata.countryID;
    const Prefab item = row.add(fabs().create("createFiefRow"));
    // A rebuilt row has a new bubble. Dropping the old mark lets that bubble start even if the
    // former row went before its sequence had finished.
    speaking_.erase(fief.id);
    // The bindings and taps refer to the fief inside model_.fiefs, so its elements must stay in
    // place while the rows exist.
    item.bind(rowBindings(fief, rank));
    if (!model_.declarationOf(fief.id).empty()) {
      bubbles_[rank] = item["_gRowBubble"];
      // Rows come as they come into sight, so each may start the check.
      startBubbles();
    }
    if (isOwn) markOwn(item);
    item["_gPortrait"].add(userModel::createHalfBody(
        {.look = {
             .figureID = fief.figure[1].asInt(1), .officeLV = fief.figure[2].asInt(1), .fashionID = 888}}));
    gUI::onClick(item["_txtSeeMore"], [this, &fief] { showSeeMore(screen_, model_, fief); });
    if (isOwn) {
      // The rank goes into the model first, then the tab is updated so that the line under the
      // list reads it.
      model_.noteOwnRank(rank);
      tab_.update();
    }
    gUI::onClick(item["_btnChange"], [this, &fief] { tryChange(fief); });
  }

  // The bindings compute their values when read, so the member count, own mark and buttons follow
  // the model. The last two flags exclude each other and are both false on the own row: a monarch
  // sees the one on other fiefs, everyone else the other.
  cui::Bindings rowBindings(const FiefRow& fief, int rank) const {
    const CountryViewModel& model = model_;
    const auto isOwn = [&model, &fief] { return fief.id == model.MyranSata.countryID; };
    const auto isMonarch = [&model] { return model.activeType == OpenType::ownFief; };
    const auto welfare = [&model, &fief] { return getTextActiveInfo(model.config, fief.welfare); };
    return {{"said", [&model, &fief] { return model.declarationOf(fief.id); }},
            {"name", [&fief] { return fief.name; }},
            {"monarch", [&fief] { return fief.leaderName; }},
            {"server", [&fief] { return gFunc::getPlatString(fief.leaderServer); }},
            {"rank", [rank] { return rank; }},
            {"members", [this, &fief] { return shownMembers(fief); }},
            {"cap", [&model, &fief] { return capOf(model, fief); }},
            {"welfare",
             [welfare] {
               // The row shows only the first welfare line, numbered "1."; hasMore is true from
               // two lines up, when the full view has something to add.
               const auto lines = welfare();
               return lines.empty() ? std::string("无") : "1." + lines.front();
             }},
            {"hasMore", [welfare] { return welfare().size() > 1; }},
            {"isOwn", isOwn},
            {"nameInk", [isOwn] { return nameInk(isOwn()); }},
            {"isMonarchOnly", [isOwn, isMonarch] { return !isOwn() && isMonarch(); }},
            {"canChange", [isOwn, isMonarch] { return !isOwn() && !isMonarch(); }}};
  }

  void fillDefaultCard(Node row) const {
    // Id 0 in the player's data means the default fief, which is not among model_.fiefs and so
    // needs its own test.
    const bool isOwn = userModel::data().countryData.countryID == 0;
    const Prefab card = row.add(fabs().create("createDefaultCard"));
    if (isOwn) markOwn(card);
    card["_gPortrait"].add(
        userModel::createHalfBody({.look = {.figureID = 10888, .officeLV = 1, .fashionID = 888}}));
    card.bind({{"members", [this] { return model_.config.at(5); }},
               {"nameInk", [isOwn] { return nameInk(isOwn); }}});
  }

  // The counts of the last change stand in for the list's own.
  int64_t shownMembers(const FiefRow& fief) const {
    // If the last change went from fief 7 to fief 9, row 7 shows leftCount, row 9 joinedCount and
    // the others their listed number. When left is 0 the listed numbers stand for all rows.
    const auto& last = model_.addIntegral;
    if (last && last->left != 0 && fief.id == last->left) return last->leftCount;
    if (last && last->left != 0 && fief.id == last->joined) return last->joinedCount;
    return fief.members;
  }

  // The checks run in order and the first that fails gives the answer: office, the lock on this
  // fief, the lock on any change, then room. A lock holds only while its end lies after now, and a
  // fief exactly at its cap is full.
  void tryChange(const FiefRow& fief) {
    const int64_t now = timelib::getCurTime();
    const int neededOffice = model_.config.base[2].asInt();
    if (userModel::data().officeLV < neededOffice) {
      gUI::toast("官品达到" + userModel::getOfficeName(neededOffice) + "即可更换");
    } else if (const auto lock = model_.tLastCountry.find(fief.id);
               lock != model_.tLastCountry.end() && lock->second > now) {
      showWaitNotice(screen_, lock->second - now);
    } else if (model_.MyranSata.lockedUntil > now) {
      showWaitNotice(screen_, model_.MyranSata.lockedUntil - now);
    } else if (shownMembers(fief) >= capOf(model_, fief)) {
      gUI::toast("领地人数已满，无法更换");
    } else {
      // The id is copied because the answer to the dialog comes later, and change needs nothing
      // else from the row.
      const int64_t id = fief.id;
      gUI::showTextOption(
          {.texts = {"大人是否确定更换领地?"}, .okListener = tab_.whileAlive([this, id] { change(id); })});
    }
  }

  void change(int64_t id) {
    model_.reqChangeKing(id, tab_.whileAlive([this](const Value& answer) {
      // toMyFief selects another tab, which can take this tab and its Board away. The screen and
      // the callback are therefore copied out, and the callback runs last.
      const Node screen = screen_;
      const int result = model_.addIntegral ? model_.addIntegral->result : 0;
      const Callback toMyFief = toMyFief_;
      if (result == 2 || result == 3) {
        // The third info entry is a moment in time, so the current time is taken off to get the
        // seconds to wait.
        showWaitNotice(screen, mathlib::subtracted(answer["info"][2].integer(), timelib::getCurTime()));
      } else if (result == 1) {
        showJoined(screen, model_.countryInfo);
      }
      // Runs for every result, also when there is no notice to show, as with 0 for a model without
      // a last change.
      toMyFief();
    }));
  }

  Prefab tab_;
  Node screen_;
  // Read once for each Board, as the row height feeds the list, the opening position and the
  // bubble thresholds, which must agree.
  const double rowHeight_ = fabs().number("fiefRow"), bubbleLead_ = fabs().number("bubbleLead");
  ScrollView scroll_;
  std::map<int, Node> bubbles_;  // by rank, for the rows built so far
  std::set<int64_t> speaking_;   // the fiefs whose declaration shows
  CountryViewModel& model_;
  Callback toMyFief_;
};

}  // namespace

void createCountryRankTab(Node content, Node screen, CountryViewModel& model, Callback toMyFief) {
  const Prefab tab = content.add(fabs().create("createCountryRankTab"));
  // The Board lives as long as the tab, which keeps valid the this held by its row, scroll and
  // bubble callbacks.
  tab.own<Board>(tab, screen, model, std::move(toMyFief)).build();
}

}  // namespace country

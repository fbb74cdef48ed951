// The knockout bracket: a tab a round, the semi-finals and the final on the last.
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "scene/active/heroPK/rules/bracket.hpp"
#include "scene/active/heroPK/screens/panelSlots.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace heroPK {
namespace {

// Shows the knockout as a strip of tabs, with the matches of the chosen round below. The
// constructor turns the model's pairs into rounds once, so the panel shows the bracket as it stood
// on opening. Earlier tabs fill a list with two matches a row, while the last tab draws the two
// semi-finals and the champion by hand. Each choice of a tab first clears what either kind may
// have left behind.
const PrefabModule fabs() { return gFabsMgr("active.heroPK.heroPKBracketFabs"); }

// The fields are filled by position, so their order here must follow the declaration of
// PlayerLook.
PlayerLook lookOf(const Head& head) { return {head.figureID, head.officeLV, head.honorID, head.fashionID}; }

// An open seat equals nothing, not even another open seat; otherwise an undecided match could mark
// a side as its winner.
bool isSame(const BracketEntrant& a, const BracketEntrant& b) {
  return !a.isOpen && !b.isOpen && a.key() == b.key();
}

// A seat or the champion's plate shows a name and its server only for an entrant with a figure.
bool isShown(const BracketEntrant& entrant) {
  return !entrant.isOpen && !entrant.isBye() && entrant.head.figureID != 0;
}

// The open seat is tested first, then the bye. An entrant who is neither but has no figure gets an
// empty name, in line with isShown.
std::string nameOf(const BracketEntrant& entrant) {
  if (entrant.isOpen) return "虚位以待";
  if (entrant.isBye()) return "轮空";
  return isShown(entrant) ? entrant.name : "";
}

// Keeps the bracket, the start times and the tabs of one open panel. The rows and seats are
// disposable and are built again from bracket_ at each choice.
class BracketPanel {
 public:
  // bracket_, starts_ and the title binding must be ready before buildTabs, which ends by
  // selecting the first tab.
  BracketPanel(Popup popup, Prefab root, const PanelArgs& args)
      : popup_(popup), root_(root), model_(args.model) {
    bracket_ = matchDetails(model_->bracketPairs, model_->config.finalRound);
    // Keeps the times of the final races alone, in config order, so that entry 0 belongs to the
    // first tab.
    for (const RaceRow& race : model_->config.races)
      if (race.type == RaceType::final) starts_.push_back(race.time);
    popup_.closeWith(root_["gTop/btnClose"], [model = model_] { model->reenterWhileCounting(); });
    // The title is bound to the field, so select() needs to set title_ and update the root.
    root_.bind({{"title", [this] { return title_; }}});
    buildTabs();
  }

 private:
  int tabCount() const { return static_cast<int>(labels_.size()); }

  void buildTabs() {
    const PrefabModule look = fabs();
    labels_ = bracketTabs(model_->config.finalRound);
    const ScrollView strip = root_.scroll("_gTabScrollView");
    const double step = look.number("tabStep");
    for (int index = 0; index < tabCount(); ++index) {
      const Prefab group =
          strip.add(look.create("createTab", {{"label", labels_[size_t(index)]}})).as<Prefab>();
      // Places the tab by its middle. With a step of 100 and an inset of 10 the tabs stand at 60,
      // 160 and 260.
      group.at(step / 2 + look.number("tabInset") + index * step, look.number("tabY"));
      tabs_.push_back(gUI::pakTab(group, {.listener = [this, index] { select(index); },
                                          .defaultColor = "color5",
                                          .overColor = "deepCoffee"}));
    }
    // Five tabs and more leave room to scroll the last one clear of the edge.
    const double width =
        look.number("stripPadding") + tabCount() * step + (tabCount() >= 5 ? look.number("tabMargin") : 0);
    // Few tabs still get the full strip width, so the scroll area is never narrower than its view.
    strip.setScrollWidth(std::max(width, look.number("stripWidth")));
    // Without labels there is no tab to choose, and the panel stays empty.
    if (!tabs_.empty()) select(0, false);
  }

  // A tap on the open tab is not filtered out: it plays the sound and builds the content again.
  void select(int index, bool isTapped = true) {
    if (isTapped) gMusic::playEffect("button");
    for (int other = 0; const Tab& tab : tabs_) tab.setChecked(other++ == index);
    const int tab = index + 1;
    const bool isFinal = tab == tabCount();
    // The last tab gets the index one past the end. It is not used to read a round, as that tab
    // returns through buildFinal first.
    const size_t roundIndex = isFinal ? bracket_.rounds.size() : size_t(index);
    // The last tab stands for two rounds and takes the last start. With five starts and four tabs,
    // tab 2 reads entry 1 and tab 4 reads entry 4, passing over entry 3. A missing start becomes
    // 0.
    const int64_t start = isFinal ? (starts_.empty() ? 0 : starts_.back())
                                  : (size_t(index) < starts_.size() ? starts_[size_t(index)] : 0);
    title_ = bracketTitle(model_->config.finalRound, tab, start, timelib::getCurTime());
    root_.update();
    root_["_gFinal"].removeChildren();
    // This picture hangs under _gBg, so clearing _gFinal does not remove it.
    if (finalPicture_.isExist()) finalPicture_.removeSelf();
    const cui::RowList list = root_.list("_delayTableView");
    // Cleared for the last tab too, or the rows of an earlier round would stay behind the final.
    list.clearGroup();
    if (isFinal) return buildFinal();
    // A tab whose round has no data keeps its title above an empty list.
    if (roundIndex >= bracket_.rounds.size()) return;
    const auto& round = bracket_.rounds[roundIndex];
    // Gives extra room above the first row on one tab only: with a finalRound of 6, that is tab 4.
    const bool isSpaced = tab == model_->config.finalRound - 2;
    // The row count is rounded up, so five matches take three rows and the last one is half
    // filled.
    list.setFuncAndRow(
        {.rowNum = static_cast<int>((round.size() + 1) / 2),
         .rowHeight = fabs().number("rowHeight"),
         .createItemFunc = [this, roundIndex](Node row,
                                              int i) { buildRow(row, bracket_.rounds[roundIndex], i); },
         .delayRow = 15,
         .topHeight = isSpaced ? fabs().number("firstRowSpace") : 0});
  }

  // Two matches a row, each with its pair and its winner between them.
  void buildRow(Node row, const std::vector<BracketMatch>& round, int i) {
    const PrefabModule look = fabs();
    const Prefab item = row.add(look.create("createDetailItem")).as<Prefab>();
    // Rows count from 1 and matches from 0: row 1 holds matches 0 and 1, row 3 holds matches 4 and
    // 5.
    const size_t left = size_t(2 * i - 2), right = left + 1;
    // A place past the end gets a blank match, because the bindings below need a value for both
    // halves.
    const BracketMatch leftMatch = left < round.size() ? round[left] : BracketMatch{};
    const BracketMatch rightMatch = right < round.size() ? round[right] : BracketMatch{};
    // Seats are made for matches that exist, so an odd round leaves the right half of its last row
    // empty.
    if (left < round.size()) {
      seat(item, leftMatch.one, look.point("leftOne"));
      seat(item, leftMatch.two, look.point("leftTwo"));
      seat(item, leftMatch.winner, look.point("leftWinner"));
    }
    if (right < round.size()) {
      seat(item, rightMatch.one, look.point("rightOne"));
      seat(item, rightMatch.two, look.point("rightTwo"));
      seat(item, rightMatch.winner, look.point("rightWinner"));
    }
    // Winner and side are copied, since the match is a local of this call and the binding is read
    // later.
    const auto won = [](const BracketMatch& match, const BracketEntrant& side) {
      return [winner = match.winner, side] { return isSame(winner, side); };
    };
    item.bind({{"leftOneWon", won(leftMatch, leftMatch.one)},
               {"leftTwoWon", won(leftMatch, leftMatch.two)},
               {"rightOneWon", won(rightMatch, rightMatch.one)},
               {"rightTwoWon", won(rightMatch, rightMatch.two)}});
  }

  void buildFinal() {
    const PrefabModule look = fabs();
    // Kept in a field because it lies outside the group that select() empties.
    finalPicture_ = root_["_gBg"].add(newImage(look.picture("finalBg"))).at(look.point("finalBgAt"));
    const Node group = root_["_gFinal"];
    const Prefab frame = group.add(look.create("createDetailItem2")).as<Prefab>();
    frame.at(look.point("finalFrameAt"));
    // The semi-finals are the last round but one, so fewer than two rounds leave them empty.
    const size_t count = bracket_.rounds.size();
    const std::vector<BracketMatch> semis =
        count >= 2 ? bracket_.rounds[count - 2] : std::vector<BracketMatch>{};
    BracketMatch sides[2];
    // Both halves are seated even without a match, unlike in buildRow, as this frame has a fixed
    // shape. The left half uses the negative of the same x, which mirrors the right one.
    for (size_t s = 0; s < 2; ++s) {
      const BracketMatch match = s < semis.size() ? semis[s] : BracketMatch{};
      sides[s] = match;
      const double x = s == 0 ? -look.number("semiX") : look.number("semiX");
      seat(frame, match.one, {x, look.number("semiOneY")});
      seat(frame, match.two, {x, look.number("semiTwoY")});
      seat(frame, match.winner, {x, look.number("semiWinnerY")});
    }
    // Relies on the last round holding at least one match whenever there are rounds at all.
    const BracketMatch final = count >= 1 ? bracket_.rounds.back().front() : BracketMatch{};
    const BracketEntrant& champion = bracket_.champion;
    // One decided semi-final is enough, but both must be present in the list.
    const bool hasFinalist = semis.size() >= 2 && (!semis[0].winner.isOpen || !semis[1].winner.isOpen);
    const bool wasOne = !champion.isOpen && isSame(champion, final.one);
    // Defined as the opposite of wasOne, so a decided champion lights exactly one of the two
    // sides.
    const bool wasTwo = !champion.isOpen && !isSame(champion, final.one);
    const auto won = [](const BracketMatch& match, const BracketEntrant& side) {
      return [is = isSame(match.winner, side)] { return is; };
    };
    frame.bind({{"leftSemiOneWon", won(sides[0], sides[0].one)},
                {"leftSemiTwoWon", won(sides[0], sides[0].two)},
                {"rightSemiOneWon", won(sides[1], sides[1].one)},
                {"rightSemiTwoWon", won(sides[1], sides[1].two)},
                {"hasFinalist", [hasFinalist] { return hasFinalist; }},
                {"championWasOne", [wasOne] { return wasOne; }},
                {"championWasTwo", [wasTwo] { return wasTwo; }}});
    championPlate(frame, champion);
  }

  void championPlate(const Prefab& frame, const BracketEntrant& champion) {
    const PrefabModule look = fabs();
    const Prefab plate = frame.add(look.create("createChampion")).as<Prefab>();
    plate.at(look.point("championAt"));
    plate["_gEffect"].add(
        gUI::createEffectSprite({.name = "championEffect", .time = 2000ms, .loop = 0}).setAdditive());
    const bool isSeated = !champion.isOpen;
    plate.bind({{"name", [champion] { return champion.isOpen ? "虚位以待" : champion.name; }},
                {"nameShade", [isSeated] { return isSeated ? "nameShade" : "plateShade"; }},
                {"area", [champion] { return gFunc::getPlatString(champion.areaType); }},
                {"hasArea", [isSeated] { return isSeated; }}});
    // An undecided final ends here, with neither a figure nor anything to tap.
    if (!isSeated) return;
    const Point size = look.point("championSize"), touchSize = look.point("championTouch");
    plate["_gFigure"].add(userModel::createHalfBody(
        {.look = lookOf(champion.head), .width = size.x, .height = size.y, .maskType = 2}));
    // A nearly invisible rectangle takes the tap, so the touch area is sized apart from the
    // picture.
    const Node touch = plate["_gFigure"].add(newRect(touchSize.x, touchSize.y)).setAlpha(0.01);
    gUI::onClick(touch,
                 [champion] { gUI::playerInfo({.userID = champion.userID, .area = champion.areaType}); });
  }

  // Draws one entrant, whether open, bye or player. The bindings copy the entrant, so the seat
  // does not depend on the match it came from.
  void seat(const Prefab& parent, const BracketEntrant& entrant, Point at) {
    const PrefabModule look = fabs();
    const Prefab seat = parent.add(look.create("createSeat")).as<Prefab>();
    seat.at(at);
    // isShown is asked first, so the key of an open seat or a bye is not compared with the
    // player's own.
    const bool isOwn = isShown(entrant) && model_->isOwn(entrant.key());
    seat.bind({{"frame", [entrant] { return entrant.isOpen ? "openFrame" : "seatFrame"; }},
               {"plate", [entrant] { return entrant.isOpen ? "openPlate" : "seatPlate"; }},
               {"name", [entrant] { return nameOf(entrant); }},
               {"nameShade",
                [entrant, isOwn] {
                  // The player's own shade wins over the ordinary one for a shown entrant.
                  return isOwn ? "ownShade" : isShown(entrant) ? "nameShade" : "plateShade";
                }},
               {"area", [entrant] { return gFunc::getPlatString(entrant.areaType); }},
               {"hasArea", [entrant] { return isShown(entrant); }}});
    // Open seats, byes and entrants without a figure stop here, with a frame, a plate and a name
    // text but no head to tap.
    if (!isShown(entrant)) return;
    // The name moves for shown entrants alone, the same ones that have an area line.
    seat["_txtName"].setY(look.number("seatNameY"));
    const Node head = seat["_gHead"].add(userModel::createHead(lookOf(entrant.head)));
    gUI::onClick(head, [entrant] { gUI::playerInfo({.userID = entrant.userID, .area = entrant.areaType}); });
  }

  Popup popup_;
  Prefab root_;
  std::shared_ptr<HeroPKViewModel> model_;
  // Exists while the last tab is open; select() checks for it before removing it.
  Node finalPicture_;
  Bracket bracket_;
  std::vector<int64_t> starts_;
  std::vector<std::string> labels_;
  std::string title_;
  std::vector<Tab> tabs_;
};

// The panel is owned by its root and so ends with it.
void showBracket(const PanelArgs& args) {
  const Popup popup =
      gUI::openPopup({.parent = args.parent, .motion = PopupOptions::Motion::none, .isCentred = false});
  const Prefab root = popup.add(fabs().create("createMatchDetailView")).as<Prefab>();
  root.own<BracketPanel>(popup, root, args);
}

const Registered<Panel> panel{"bracket", {showBracket}};

}  // namespace
}  // namespace heroPK

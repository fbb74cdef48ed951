/*
 * Shows the alliance and the person ranking and, on a tap, an alliance's members or a player's
 * card. show opens the popup and leaves a RankPopup in its content, whose build draws box,
 * elimination banner, list and the player's own footer line. The banner's callback requests the
 * ranking again and the answer runs build once more, so texts are bound as fixed values and
 * renewed by replacement. The isRankWindowed flag decides which of the model's data supply states,
 * places and member rows.
 */
#include "scene/active/jueDiYaMen/screens/rankPopups.hpp"

#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "scene/active/jueDiYaMen/rules/rankMarkers.hpp"
#include "scene/active/jueDiYaMen/screens/banner.hpp"
#include "scene/active/jueDiYaMen/screens/shows.hpp"
#include "scene/active/jueDiYaMen/screens/standingPanels.hpp"
#include "tools/gMusic.hpp"
#include "util/text.hpp"

namespace jueDiYaMen {
namespace {

constexpr int membersAStep = 7;
constexpr const char* unjoined = "未参赛";

PrefabModule fabs() { return gFabsMgr("active.jueDiYaMenView.rankFabs"); }

std::string scoreOf(RowState state, int64_t score) {
  return state == RowState::out ? std::string("已淘汰") : concat(score);
}

// The second release's rows have colours of their own, and one for survivors once the contest is decided.
const char* rowColor(const JueDiYaMenViewModel& model, RowState state) {
  if (!model.release().own.isRankWindowed) return stateColor(state);
  // Elimination is tested before isDecided, so losers stay grey after the end; the other way round
  // they would take the survivors' colour. Until then RowState::none falls through to the same
  // green as safe.
  if (state == RowState::out) return "9C9C9B";
  if (model.isDecided) return "E6F6FF";
  return state == RowState::atRisk ? "DF320A" : "6CFF00";
}

struct Cells {
  std::string rank, name, middle, score;
  RowState state = RowState::safe;
};

// Serves both rankings: middle is the server for an alliance and the alliance for a person.
// Callers pass the plain score and the state, and an eliminated state swaps the score for the text
// here.
void fillRow(const Prefab& row, const JueDiYaMenViewModel& model, const Cells& cells) {
  row.bind({{"rank", shows(cells.rank)},
            {"name", shows(cells.name)},
            {"middle", shows(cells.middle)},
            {"score", shows(cells.state == RowState::out ? std::string("已淘汰") : cells.score)},
            {"tone", shows(rowColor(model, cells.state))}});
}

void openCard(const PersonRow& person) {
  gMusic::playEffect("button");
  gUI::playerInfo({.userID = person.userID, .area = person.areaType});
}

// One alliance's members, over the ranking, in the order given.
void showMembers(Node parent, const Model& model, const std::string& name,
                 const std::vector<PersonRow>& rows) {
  const bool isWindowed = model->release().own.isRankWindowed;
  int64_t out = 0;
  for (const PersonRow& row : rows) out += row.state == RowState::out ? 1 : 0;
  const Popup popup = gUI::openPopup({.parent = parent, .backIndex = index::members});
  const OldBox box = gUI::createBattlefieldBox(700, 980, popup.content());
  const Prefab root = popup.add(fabs().create("createMembers"));
  popup.closeWith(box.btnClose());
  // Survivors are the rows that are not out, so members at risk count too: 30 rows with 4 out give
  // 26 of 30. The server comes from the first row; an empty list has none and falls back to area
  // type 1.
  root.bind({{"name", shows(name)},
             {"server", shows(gFunc::getPlatString(rows.empty() ? 1 : rows.front().areaType))},
             {"survivors", shows(std::ssize(rows) - out)},
             {"total", shows(std::ssize(rows))},
             {"isEmpty", shows(rows.empty())}});
  root.list("_list").setItems(
      rows, {.rowHeight = fabs().number("memberRow"), .delayRow = membersAStep},
      [model, isWindowed](Node holder, const PersonRow& member, int) {
        const Prefab row = holder.add(fabs().create("createMemberRow"));
        // A windowed release trusts the place carried by the row; otherwise the model looks it up
        // by server and user ID.
        row.bind({{"rank", shows(isWindowed ? concat(member.rank) : model->getPersonRank(member.who()))},
                  {"name", shows(member.name)},
                  {"score", shows(scoreOf(member.state, member.score))},
                  {"tone", shows(stateColor(member.state))}});
        // The member is captured by value, as the tap comes after showMembers has returned and the
        // model's list may have been refilled.
        gFunc::setTap(row["_gTap"], [member] { openCard(member); }, 1, 1);
      });
}

// Controls one open ranking popup, of alliances or of persons. Its list rows and the banner
// capture this, so it has to live as long as they do.
class RankPopup {
 public:
  RankPopup(Popup popup, StagePtr stage, Model model, bool isAlliance)
      : popup_(popup), stage_(std::move(stage)), model_(std::move(model)), isAlliance_(isAlliance) {}

  void build() {
    // Nothing has been drawn on the first build; on a later one this takes the old box, banner and
    // list away before the new ones go in.
    content_.removeSelf();
    content_ = popup_.content().add(newGroup());
    const OldBox box = gUI::createBattlefieldBox(700, 1020, content_);
    const Prefab root =
        content_.add(fabs().create(isAlliance_ ? "createAllianceRank" : "createPersonRank")).piece("_gFrame");
    // The close button belongs to the box just made, so it has to be wired again with each build.
    gUI::onRelease(box.btnClose(), [popup = popup_] { popup.close(); });
    // The answer is bound to the present content_ through whileAlive, so it cannot run build after
    // the popup is gone or after another build has replaced that group.
    createWeedOutBanner(root["_gBanner"], model_,
                        [this] { model_->reqRank(content_.whileAlive([this] { build(); })); });
    isAlliance_ ? fillAlliances(root) : fillPersons(root);
  }

 private:
  bool isWindowed() const { return model_->release().own.isRankWindowed; }

  // The windowed release takes the second half of the pair from getIsAllianceOUT; otherwise the
  // state comes with the alliance's member rows.
  RowState allianceState(const Who& alliance) const {
    return isWindowed() ? model_->getIsAllianceOUT(alliance).second
                        : model_->getThisAllianceState(alliance).state;
  }

  void fillAlliances(const Prefab& root) const {
    const JueDiYaMenViewModel& model = *model_;
    root.list("_list").setItems(model.tAllAlliance, {.rowHeight = fabs().number("rankRow"), .delayRow = 1},
                                [this](Node holder, const AllianceRow& alliance, int index) {
                                  addAllianceRow(holder, alliance, index);
                                });
    const RankData& own = model.rankData;
    const RowState state = allianceState({own.areaType, own.allianceID});
    // Having no place differs from being eliminated. Without one, by the player's own rank in the
    // windowed release or by an empty member list otherwise, the footer reads as unjoined in the
    // state's colour. An eliminated alliance keeps its name and rank, and its score gives way to
    // the eliminated text in grey.
    const bool isOut = isWindowed() ? !own.myRank.isNumber() : model.tThisAllianceInfo.empty();
    if (isOut) return bindFooter(root, model.tAllAlliance.empty(), {}, stateColor(state));
    const bool isBeaten = state == RowState::out;
    bindFooter(root, model.tAllAlliance.empty(),
               {.alliance = own.allianceName,
                .rank = concat(own.allianceRank),
                .score = scoreOf(state, own.allianceScore),
                .scoreTone = isBeaten ? "grey" : "lead"});
  }

  // The player's line under a ranking; one who is not in it shows as unjoined, all in `unjoinedTone`.
  struct Footer {
    std::string alliance, rank, score;
    const char* scoreTone = "lead";
  };
  // The tone pointer is also the switch. Null keeps the footer's texts and tones; any other value
  // replaces alliance, rank and score and overrides the four tones, which is why such callers pass
  // an empty Footer. The nickname is shown either way.
  static void bindFooter(const Prefab& root, bool isEmpty, const Footer& footer,
                         const char* unjoinedTone = nullptr) {
    const auto either = [unjoinedTone](const std::string& text) { return unjoinedTone ? unjoined : text; };
    const auto tone = [unjoinedTone](const char* name) { return unjoinedTone ? unjoinedTone : name; };
    root.bind({{"isEmpty", shows(isEmpty)},
               {"nick", shows(userModel::data().nickName)},
               {"nickTone", shows(tone("plain"))},
               {"alliance", shows(either(footer.alliance))},
               {"allianceTone", shows(tone("plain"))},
               {"rank", shows(either(footer.rank))},
               {"rankTone", shows(tone("lead"))},
               {"score", shows(either(footer.score))},
               {"scoreTone", shows(tone(footer.scoreTone))}});
  }

  void addAllianceRow(Node holder, const AllianceRow& alliance, int index) const {
    const Prefab row = holder.add(fabs().create("createRankRow"));
    // Only elimination matters in this list: an alliance at risk is passed on as safe and gets the
    // safe colour.
    const bool isOut = allianceState(alliance.who()) == RowState::out;
    const std::string server =
        isWindowed() ? gFunc::getPlatString(alliance.areaType) : model_->getAllianceQuFu(alliance.who());
    // The rank is the list's own index, so tAllAlliance must already be in ranking order.
    fillRow(row, *model_,
            {.rank = concat(index),
             .name = alliance.name,
             .middle = server,
             .score = concat(alliance.score),
             .state = isOut ? RowState::out : RowState::safe});
    gFunc::setTap(row, [this, alliance] { openMembers(alliance); }, 0.95, 1);
  }

  void openMembers(const AllianceRow& alliance) const {
    gMusic::playEffect("button");
    const Node parent = stage_->view;
    // Without windowing the model already has the member rows, and the list opens at once.
    if (!isWindowed())
      return showMembers(parent, model_, alliance.name, model_->getThisAllianceState(alliance.who()).rows);
    // The windowed release fetches the members first and reads tAllianceInfo when the answer
    // arrives. The callback holds the stage's view, the model and the name instead of this, so the
    // ranking may be closed in the meantime.
    model_->reqGetMemberInfo(alliance.who(),
                             parent.whileAlive([parent, model = model_, name = alliance.name] {
                               showMembers(parent, model, name, model->tAllianceInfo);
                             }));
  }

  // Sums up the ranking as the sizes of its three lists plus the elimination line. fillPersons
  // takes it once and hands the same copy to the markers and the rows, so both work from the same
  // boundaries.
  RankParts parts() const {
    const JueDiYaMenViewModel& model = *model_;
    return {.head = model.tSurvivalPserSon.size(),
            .window = model.tOutLineRank.size(),
            .tail = model.tEndPerson.size(),
            .outType = model_->getWeedNumTime().outType,
            .line = model.weedLine,
            .isDecided = model.isDecided};
  }

  void fillPersons(const Prefab& root) const {
    const RankParts shape = parts();
    std::vector<RankEntry> entries;
    // markedRanking mixes marker entries in among the persons; the other release lists the persons
    // as they come.
    if (isWindowed()) {
      entries = markedRanking(model_->tAllPerson, shape);
    } else {
      for (const PersonRow& row : model_->tAllPerson) entries.push_back({.row = row});
    }
    root.list("_list").setItems(entries, {.rowHeight = fabs().number("rankRow"), .delayRow = 1},
                                [this, shape](Node holder, const RankEntry& entry, int index) {
                                  entry.marker == Marker::none ? addPerson(holder, entry.row, index, shape)
                                                               : addMarker(holder, entry, shape);
                                });
    fillOwnPerson(root, entries.empty());
  }

  void addPerson(Node holder, const PersonRow& person, int index, const RankParts& shape) const {
    const Prefab row = holder.add(fabs().create("createRankRow"));
    // A missing state counts as safe. The windowed release then discards the row's state for one
    // worked out from the ranking's shape. In the other, a decided contest turns at risk into
    // safe, while out stays out.
    RowState state = person.state == RowState::none ? RowState::safe : person.state;
    if (isWindowed()) {
      state = markedState(person, shape);
    } else if (model_->isDecided && state != RowState::out) {
      state = RowState::safe;
    }
    // In the windowed list the index also counts marker entries, so a person below a marker would
    // get too high a number; the place stored in the row is shown instead.
    fillRow(row, *model_,
            {.rank = concat(isWindowed() ? person.rank : int64_t(index)),
             .name = person.name,
             .middle = model_->getAllianceName(person.alliance()),
             .score = concat(person.score),
             .state = state});
    gFunc::setTap(row, [person] { openCard(person); }, 0.95, 1);
  }

  static void addMarker(Node holder, const RankEntry& entry, const RankParts& shape) {
    const Prefab row = holder.add(fabs().create("createMarkerRow"));
    const bool isEllipsis = entry.marker == Marker::upperEllipsis || entry.marker == Marker::lowerEllipsis;
    // The final line is named after the number of survivors, other lines after the elimination
    // line: with head at 10 and line at 50 the texts start with 10 and 50.
    const int64_t line = entry.marker == Marker::finalLine ? int64_t(shape.head) : shape.line;
    row.bind({{"marker", shows(isEllipsis ? std::string("...............") : concat(line, "名淘汰线"))},
              {"tone", shows(entry.marker == Marker::upperEllipsis ? "above" : "below")},
              {"isLine", shows(!isEllipsis)}});
    if (isEllipsis) return;
    // The lines stand either side of the text, as wide as it is.
    const double offset = row["_txtMarker"].width() / 2 + fabs().number("markerGap");
    row["_imgLeft"].setX(-offset);
    row["_imgRight"].setX(offset);
  }

  void fillOwnPerson(const Prefab& root, bool isEmpty) const {
    const JueDiYaMenViewModel& model = *model_;
    const RankData& own = model.rankData;
    // The releases mark a player without a place differently: the windowed one by a rank that is
    // not a number, the other by the number 0. In the latter a rank that is not a number still
    // counts as joined.
    const bool isUnjoined =
        isWindowed() ? !own.myRank.isNumber() : own.myRank.isNumber() && own.myRank.place() == 0;
    if (isUnjoined) return bindFooter(root, isEmpty, {}, "grey");
    // Without windowing the state comes from the player's own ranking row; if there is none, he
    // counts as not eliminated and his score is shown.
    const bool isOut =
        isWindowed() ? own.isOut : model.myPerRankInfo && model.myPerRankInfo->state == RowState::out;
    bindFooter(root, isEmpty,
               {.alliance = own.allianceName,
                .rank = isWindowed() ? own.myRank.text() : model.getPersonRank(ownWho()),
                .score = isOut ? std::string("已淘汰") : concat(own.iScore),
                .scoreTone = isOut ? "grey" : "lead"});
  }

  Popup popup_;
  StagePtr stage_;
  Model model_;
  bool isAlliance_;
  // The group drawn by the latest build, replaced as a whole by the next.
  Node content_;
};

void show(const StagePtr& stage, const Model& model, Callback onClose, bool isAlliance) {
  const Popup popup = gUI::openPopup({.parent = stage->view,
                                      .backIndex = isAlliance ? index::allianceRank : index::personRank,
                                      .onClose = std::move(onClose)});
  // The popup's content owns the RankPopup, as taps and ranking answers use it long after this
  // function has returned.
  popup.content().own<RankPopup>(popup, stage, model, isAlliance).build();
}

}  // namespace

void showAllianceRank(const StagePtr& stage, const Model& model, Callback onClose) {
  show(stage, model, std::move(onClose), true);
}

void showPersonRank(const StagePtr& stage, const Model& model, Callback onClose) {
  show(stage, model, std::move(onClose), false);
}

}  // namespace jueDiYaMen

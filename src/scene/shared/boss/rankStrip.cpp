/*
 * Builds the short ranking with its two tabs, server and personal. createRankStrip clears the
 * parent, adds the root and gives it a Strip object. Its select asks the model for a list, and
 * only the answer draws the rows and moves the tab's mark. Rows and the own line pass through the
 * same showLine, which keeps them aligned.
 */
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/shared/boss/rankParts.hpp"
#include "tools/gMusic.hpp"
#include "util/stringUtil.hpp"

namespace boss {
namespace {

const PrefabModule fabs = gFabsMgr("shared.boss.rankPanelsFabs");
// The order is shared by the captions, the names and the start index in Strip's constructor; a
// change here must be made there too.
const RankKind stripTabs[] = {RankKind::server, RankKind::personal};

// What a row or the own line shows: the place, the name, the server and the score.
struct Line {
  RankKind kind = RankKind::server;
  // `mark` stands between the place and the name: place 3 with the mark "." gives "3." for a
  // player, and the server's name follows it directly for a server.
  std::string place, mark, name;
  int64_t area = 0;
  std::string score;
  bool hasScore = true;
};

// A server's line names the server after its place; a player's line puts the name right after the place.
void showLine(Prefab line, const Line& shown) {
  const bool isPersonal = shown.kind == RankKind::personal;
  const std::string server = gFunc::getPlatString(shown.area);
  line.bind({{"placeLine",
              [shown, server, isPersonal] {
                return isPersonal ? concat(shown.place, shown.mark) : concat(shown.place, shown.mark, server);
              }},
             {"name", [name = shown.name] { return name; }},
             {"server", [server] { return server; }},
             {"score", [score = shown.score] { return score; }},
             {"isPersonal", [isPersonal] { return isPersonal; }},
             {"hasScore", [has = shown.hasScore] { return has; }}});
  // A server's line has its name inside the place text, so only the score needs placing. The cast
  // to void lets the function return on the same line as the call.
  if (!isPersonal) return void(line["_txtScore"].setX(fabs.number("serverScoreX")));
  const double placeX = fabs.number("personalPlaceX");
  // The width is read after the bind above has set the text. The name then starts where the place
  // ends, so "100." pushes it further right than "1." does.
  const Node place = line["_txtPlace"].setX(placeX);
  line["_txtName"].setX(placeX + place.width());
  line["_txtScore"].setX(fabs.number("personalScoreX"));
}

class Strip {
 public:
  Strip(Prefab root, std::shared_ptr<RankModel> model, const RankLook& look, RankKind start)
      : root_(root), model_(std::move(model)), look_(look) {
    // Indexed like `stripTabs`: server first, personal second.
    const std::string captions[] = {look_.serverStripTab, look_.personalStripTab};
    const std::string names[] = {look_.serverStripName, look_.personalStripName};
    const double tabStep = fabs.number("stripTabStep");
    for (int index = 0; index < 2; ++index) {
      const Prefab group = root_["_gTabs"].add(createRankPiece(
          "createStripTab", {{"n", index + 1}, {"caption", captions[index]}, {"tabName", names[index]}}));
      group.at(index * tabStep, 0);
      // A given name replaces the picture; an empty one leaves the picture showing.
      group.bind({{"showsCaption", [isNamed = !names[index].empty()] { return !isNamed; }}});
      tabs_.push_back(gUI::pakTab(group, {.listener = [this, index] { select(index); }}));
    }
    // The first list is asked for like any other, but without the tap sound.
    select(start == RankKind::server ? 0 : 1, false);
  }

 private:
  // The tabs name the list on screen until the chosen one's answer is in, so a refused tab stays unchosen and
  // can be tapped again.
  void select(int index, bool isTapped = true) {
    if (isTapped) gMusic::playEffect("button");
    // Sets the marks back to the list still on screen. Before the first answer `shown_` is -1,
    // which matches no tab, so none is marked.
    checkOnly(shown_);
    const RankKind kind = stripTabs[index];
    // Everything that depends on the choice waits in this callback, which the model doesn't run
    // after a failure: the old rows and the old mark then stay together.
    model_->reqRankList(kind, root_.whileAlive([this, index, kind](const RankList& list) {
      show(kind, list);
      shown_ = index;
      checkOnly(index);
    }));
  }

  void checkOnly(int index) const {
    for (int at = 0; const Tab& tab : tabs_) tab.setChecked(at++ == index);
  }

  // Replaces the whole content, rows and own line alike, so nothing of the former tab remains.
  void show(RankKind kind, const RankList& list) {
    root_["_gContent"].removeChildren();
    const Prefab content = root_["_gContent"].add(createRankPiece("createStripList"));
    content.bind({{"isEmpty", [isEmpty = list.rows.empty()] { return isEmpty; }}});
    const PlayerKey own = PlayerKey::own();
    // Taken as text because the match by place compares it with the row's number: an own rank
    // reading "3" marks the third row.
    const std::string ownPlace = list.ownRank.text();
    content.list("_list").setItems(
        list.rows, {.rowHeight = fabs.number("stripLineStep")},
        [this, kind, own, ownPlace](Node slot, const RankRow& row, int place) {
          // A server's row carries no user id, so it is matched by area alone, whereas a player
          // must match by the whole key.
          const bool isOwn = look_.stripMarksByPlace    ? std::to_string(place) == ownPlace
                             : kind == RankKind::server ? row.key.area == own.area
                                                        : row.key == own;
          const Prefab line =
              slot.add(createRankPiece("createStripRow", {{"ink", isOwn ? "green" : "lightWhite"}}));
          showLine(line, {.kind = kind,
                          .place = std::to_string(place),
                          .mark = look_.stripMark,
                          .name = row.name,
                          .area = row.key.area,
                          .score = scoreText(kind, row.score)});
        });
    // With no rows there is no own line either; `isEmpty` is already bound for the layout.
    if (list.rows.empty()) return;
    const Prefab ownLine = content["_gOwn"].add(createRankPiece("createStripRow", {{"ink", "green"}}));
    // Being a spectator bars only the personal ranking: that own line reads `stripBarred` and
    // hides its score, while the server's line stays as usual.
    const bool isBarred = kind == RankKind::personal && model_->isSpectator();
    showLine(ownLine, {.kind = kind,
                       .place = isBarred ? look_.stripBarred : placeText(list.ownRank),
                       .mark = look_.stripMark,
                       .name = userModel::data().nickName,
                       .area = own.area,
                       .score = scoreText(kind, list.ownScore),
                       .hasScore = !isBarred});
  }

  // The label and the number form one text, such as "累计获得分数500" for a personal score of 500.
  std::string scoreText(RankKind kind, int64_t score) const {
    return concat(kind == RankKind::server ? look_.serverScore : look_.personalScore, score);
  }

  const Prefab root_;
  const std::shared_ptr<RankModel> model_;
  // A copy, since the rows are drawn when an answer arrives, after the caller's look may be gone.
  const RankLook look_;
  std::vector<Tab> tabs_;
  int shown_ = -1;  // the tab whose list is on screen
};

}  // namespace

// Whatever `parent` held is removed first, so calling this again replaces the strip instead of
// adding a second one.
Node createRankStrip(Node parent, std::shared_ptr<RankModel> model, const RankLook& look, RankKind start) {
  parent.removeChildren();
  const Prefab root = parent.add(createRankPiece("createRankStrip"));
  root.own<Strip>(root, std::move(model), look, start);
  return root;
}

}  // namespace boss

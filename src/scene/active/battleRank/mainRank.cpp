/*
 * Shows the top five of the chosen board on the main screen, or a count-down during the team time
 * and the settlement. A tap on a tab or a call of the returned function goes through
 * `connectTabs`, which marks the tab and then runs `MainRank::show`. That clears the content and
 * chooses it anew from the present status. The tabs and the `MainRank` are both owned by the root,
 * and the selecting function is tied to its life.
 */
#include "cUI/gColor.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "scene/active/battleRank/panels.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace battleRank {
namespace {

constexpr int lastLine = 5;

class MainRank {
 public:
  MainRank(const Model& model, Node view, Prefab root)
      : select(connectTabs(root, [this](Board board) { show(board); })),
        model_(model),
        view_(view),
        root_(root) {
    // The settlement's notice takes the lines' place as play ends, whenever claiming ends.
    gFunc::atSecond(root, model_->timeConfig.aEnd, [this] { select(board_); });
    select(Board::team);
  }

  // Declared before the other members and so initialised before them. This works because
  // `connectTabs` keeps the callback without running it; a call at that point would use `model_`
  // and `root_` too early.
  const SelectBoard select;

 private:
  void show(Board board) {
    board_ = board;
    const Status status = model_->getStatus();
    // Removing the old notice comes first, so that content is not stacked when the same board is
    // selected again.
    root_["_gContent"].removeChildren();
    if (status == Status::teamTime) return countDown("createTeamTimeNotice", model_->teamTime);
    if (status == Status::settling) return countDown("createSettlingNotice", model_->timeConfig.settledAt());
    showLines();
  }

  void countDown(const char* builder, int64_t end) const {
    const Prefab notice = root_["_gContent"].add(createPiece(builder));
    notice.bind({{"left", [end] { return timelib::format(end - timelib::getCurTime()); }}});
    // Tied to the notice, not to the root, so the ticking belongs to the notice it updates.
    gFunc::everySecond(notice, [notice](int64_t) { notice.update(); });
  }

  void showLines() const {
    const Prefab page = root_["_gContent"].add(createPiece("createTopFive"));
    // Returns a reference into the model, so an update reads the present rows without copying
    // them.
    const auto topFive = [this, board = board_]() -> const std::vector<RankRow>& {
      return model_->standing(board).topFive;
    };
    page.bind({{"isEmpty", [topFive] { return topFive().empty(); }},
               {"hasLines", [topFive] { return !topFive().empty(); }},
               {"lines", [this, topFive] {
                  return cui::rowsOf(topFive(),
                                     [this](const RankRow& row, size_t index) { return lineOf(row, index); });
                }}});
    gUI::onClick(page["_gLink"], [this] {
      // Where the list is requested anew, closing it selects the board again, so the lines are
      // redrawn from the standings then held.
      const Callback reload = root_.whileAlive([this, board = board_] { select(board); });
      showRankList(model_, view_, board_, view_, model_->hasRanks() ? reload : Callback());
    });
  }

  // The last line gives way to the player's own when the player is not listed above it.
  Value lineOf(const RankRow& listed, size_t index) const {
    const int place = static_cast<int>(index) + 1;
    const Rank& rank = model_->standing(board_).rank;
    // With rank 12, the fifth line shows the player's own row with 12 as its place; with rank 3
    // the five listed rows stay. A place of 0 counts as unlisted, and a list of fewer than five
    // rows has no line to give up.
    const bool givesWay = place == lastLine && (rank.place() == 0 || rank.place() > lastLine);
    const RankRow own = model_->ownRow(board_);
    const RankRow& row = givesWay ? own : listed;
    return {{"place", givesWay ? rank.text() : concat(place)},
            {"name", row.name},
            {"scoreKind", model_->scoreKind()},
            {"score", row.score},
            {"ink", row.key == own.key ? "ownLine" : "otherLine"}};
  }

  const Model model_;
  const Node view_;
  const Prefab root_;
  Board board_ = Board::team;
};

}  // namespace

SelectBoard connectTabs(Prefab root, SelectBoard show) {
  // Owned by the root so that the reference kept in `select` outlives this call.
  auto& tabs = root.own<std::map<Board, Tab>>();
  const auto select = [&tabs, show](Board chosen) {
    for (const auto& [board, tab] : tabs) tab.setChecked(board == chosen);
    show(chosen);
  };
  for (const Board board : {Board::team, Board::personal}) {
    const auto onTap = [=] {
      gMusic::playEffect("button");
      select(board);
    };
    tabs[board] = gUI::pakTab(root[board == Board::team ? "_tabTeam" : "_tabPersonal"], {.listener = onTap});
  }
  // Selecting from code makes no sound, unlike a tap, and does nothing once the root is gone.
  return root.whileAlive(select);
}

SelectBoard addMainRank(const Model& model, Node view, Node parent) {
  const Prefab root = parent.add(createPiece("createMainRank"));
  return root.own<MainRank>(model, view, root).select;
}

}  // namespace battleRank

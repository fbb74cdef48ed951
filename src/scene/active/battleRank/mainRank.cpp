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
constexpr double lineHeight = 42;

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

  const SelectBoard select;

 private:
  void show(Board board) {
    board_ = board;
    const Status status = model_->getStatus();
    root_["_gContent"].removeChildren();
    if (status == Status::teamTime) return countDown("createTeamTimeNotice", model_->teamTime);
    if (status == Status::settling) return countDown("createSettlingNotice", model_->timeConfig.settledAt());
    showLines();
  }

  void countDown(const char* builder, int64_t end) const {
    const Prefab notice = root_["_gContent"].add(createPiece(builder));
    gFunc::everySecond(notice,
                       [notice, end](int64_t now) { notice.fill("_txtLeft", timelib::format(end - now)); });
  }

  void showLines() const {
    const Standing& standing = model_->standing(board_);
    const Prefab page = root_["_gContent"].add(createPiece("createTopFive"));
    page["_txtNone"].setVisible(standing.topFive.empty());
    gUI::onClick(page["_gLink"].setVisible(!standing.topFive.empty()), [this] {
      const Callback reload = root_.whileAlive([this, board = board_] { select(board); });
      showRankList(model_, view_, board_, view_, model_->hasRanks() ? reload : Callback());
    });
    page.list("_list").setItems(
        standing.topFive, {.rowHeight = lineHeight},
        [this](Node slot, const RankRow& row, int place) { addLine(slot, row, place); });
  }

  void addLine(Node slot, const RankRow& listed, int place) const {
    const Rank& rank = model_->standing(board_).rank;
    const bool givesWay = place == lastLine && (rank.place() == 0 || rank.place() > lastLine);
    const RankRow own = model_->ownRow(board_);
    const RankRow& row = givesWay ? own : listed;
    const Prefab line =
        slot.add(createPiece("createTopLine", {{"ink", row.key == own.key ? "00ff12" : "lightWhite"}}));
    line.fill("_txtName", givesWay ? rank.text() : concat(place), row.name);
    line.fill("_txtScore", model_->scoreKind(), row.score);
  }

  const Model model_;
  const Node view_;
  const Prefab root_;
  Board board_ = Board::team;
};

}  // namespace

SelectBoard connectTabs(Prefab root, SelectBoard show) {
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
  return root.whileAlive(select);
}

SelectBoard addMainRank(const Model& model, Node view, Node parent) {
  const Prefab root = parent.add(createPiece("createMainRank"));
  return root.own<MainRank>(model, view, root).select;
}

}  // namespace battleRank

#include "data/runtimeData.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/shared/boss/rankParts.hpp"
#include "tools/gMusic.hpp"
#include "util/stringUtil.hpp"

namespace boss {
namespace {

constexpr double tabStep = 370, lineStep = 32;
const RankKind stripTabs[] = {RankKind::server, RankKind::personal};

// Fills a row or the own line: the place, the name, the server and the score.
void fillLine(Prefab line, RankKind kind, const std::string& place, const std::string& mark,
              const std::string& name, int64_t area, const std::string& score) {
  if (kind == RankKind::server) {
    line["_txtPlace"].setText(concat(place, mark, gFunc::getPlatString(area)));
    line["_txtScore"].setText(score).setX(400);
    line["_txtName"].hide();
    line["_txtArea"].hide();
    return;
  }
  const Node placeText = line["_txtPlace"].setText(concat(place, mark)).setX(25);
  line["_txtName"].setText(name).setX(25 + placeText.width());
  line["_txtArea"].setText(gFunc::getPlatString(area));
  line["_txtScore"].setText(score).setX(450);
}

class Strip {
 public:
  Strip(Prefab root, std::shared_ptr<RankModel> model, const RankLook& look, RankKind start)
      : root_(root), model_(std::move(model)), look_(look) {
    const std::string captions[] = {look_.serverStripTab, look_.personalStripTab};
    const std::string names[] = {look_.serverStripName, look_.personalStripName};
    for (int index = 0; index < 2; ++index) {
      const Prefab group = root_["_gTabs"].add(
          createRankPiece("createStripTab", {{"n", index + 1}, {"caption", captions[index]}}));
      group.at(index * tabStep, 0);
      if (const std::string& name = names[index]; !name.empty()) {
        group["btnName"].setText(name);
        group["imgDefault"].hide();
      }
      tabs_.push_back(gUI::pakTab(group, {.listener = [this, index] { select(index); }}));
    }
    select(start == RankKind::server ? 0 : 1, false);
  }

 private:
  // The tabs name the list on screen until the chosen one's answer is in, so a refused tab stays unchosen and
  // can be tapped again.
  void select(int index, bool isTapped = true) {
    if (isTapped) gMusic::playEffect("button");
    checkOnly(shown_);
    const RankKind kind = stripTabs[index];
    model_->reqRankList(kind, root_.whileAlive([this, index, kind](const RankList& list) {
      show(kind, list);
      shown_ = index;
      checkOnly(index);
    }));
  }

  void checkOnly(int index) const {
    for (int at = 0; const Tab& tab : tabs_) tab.setChecked(at++ == index);
  }

  void show(RankKind kind, const RankList& list) {
    root_["_gContent"].removeChildren();
    const Prefab content = root_["_gContent"].add(createRankPiece("createStripList"));
    content["_txtEmpty"].setVisible(list.rows.empty());
    const PlayerKey own = PlayerKey::own();
    const std::string ownPlace = list.ownRank.text();
    content.list("_list").setItems(
        list.rows, {.rowHeight = lineStep},
        [this, kind, own, ownPlace](Node slot, const RankRow& row, int place) {
          const bool isOwn = look_.stripMarksByPlace    ? std::to_string(place) == ownPlace
                             : kind == RankKind::server ? row.key.area == own.area
                                                        : row.key == own;
          const Prefab line =
              slot.add(createRankPiece("createStripRow", {{"ink", isOwn ? "green" : "lightWhite"}}));
          fillLine(line, kind, std::to_string(place), look_.stripMark, row.name, row.key.area,
                   scoreText(kind, row.score));
        });
    if (list.rows.empty()) return;
    const Prefab ownLine = content["_gOwn"].add(createRankPiece("createStripRow", {{"ink", "green"}}));
    const bool isBarred = kind == RankKind::personal && model_->isSpectator();
    fillLine(ownLine, kind, isBarred ? look_.stripBarred : placeText(list.ownRank), look_.stripMark,
             userModel::data().nickName, own.area, scoreText(kind, list.ownScore));
    ownLine["_txtScore"].setVisible(!isBarred);
  }

  std::string scoreText(RankKind kind, int64_t score) const {
    return concat(kind == RankKind::server ? look_.serverScore : look_.personalScore, score);
  }

  const Prefab root_;
  const std::shared_ptr<RankModel> model_;
  const RankLook look_;
  std::vector<Tab> tabs_;
  int shown_ = -1;  // the tab whose list is on screen
};

}  // namespace

Node createRankStrip(Node parent, std::shared_ptr<RankModel> model, const RankLook& look, RankKind start) {
  parent.removeChildren();
  const Prefab root = parent.add(createRankPiece("createRankStrip"));
  root.own<Strip>(root, std::move(model), look, start);
  return root;
}

}  // namespace boss

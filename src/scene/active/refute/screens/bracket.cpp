/*
 * Draws one round tab of a tournament into a row list. drawBracket records the tab, builds a
 * Bracket holding the tab's matches, asks planOf how many rows there are, and hands the list a
 * callback that builds a row from its index, counted from 1. On the tab with the final battle, row
 * 1 shows the semi-finals, the final and the champion, while the other rows show two matches each.
 * Texts made from the round schedule stand in where no match is known yet.
 */
#include "scene/active/refute/screens/bracket.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/display/shape.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "util/stringUtil.hpp"

namespace refute {
namespace {

const Color cyan = Color::hex(0x00FFFF);
const Color plain = Color::white();

PrefabModule fabs() { return gFabsMgr("active.refuteView.refuteViewFabs"); }

std::string topAlliances(int64_t count) { return stringUtil::format("{1}强联盟", count); }

// Holds its own copies of the tab's matches and final, so rows built later don't depend on
// teamInfo. matchAt hands out pointers into matches_, which is not resized after the constructor.
class Bracket {
 public:
  Bracket(StagePtr scene, int tab) : scene_(std::move(scene)) {
    const RefuteViewModel& model = *scene_->model;
    TabMatches taken = tabMatches(model.teamInfo, static_cast<int>(model.roundConfig.size()));
    matches_ = std::move(taken.matches);
    final_ = std::move(taken.final);
    // Ids count from 1, so tab 3 reads roundConfig[2]. An id outside the schedule gives an empty
    // RoundRow instead of reading past the end.
    const auto round = [&](int id) {
      return id >= 1 && id <= std::ssize(model.roundConfig) ? model.roundConfig[static_cast<size_t>(id - 1)]
                                                            : RoundRow{};
    };
    round_ = round(tab);
    next_ = round(tab + 1);
  }

  int64_t matchCount() const { return std::ssize(matches_); }

  void buildRow(Node row, int index, bool hasFinal) {
    if (hasFinal && index == 1) return createFinalRow(row);
    createBracketRow(row, index);
  }

 private:
  bool isOwn(const MatchSide& side) const {
    const RefuteViewModel& model = *scene_->model;
    return side.area == runtimeData::data().areaType && side.allianceID == model.myRankInfo.allianceID &&
           side.name == model.myRankInfo.allianceName;
  }

  // Positions count from 1. Callers test for the null given outside the list to keep placeholders
  // or hide a half.
  MatchRow* matchAt(int64_t position) {
    return position >= 1 && position <= matchCount() ? &matches_[static_cast<size_t>(position - 1)] : nullptr;
  }

  // The handler holds copies of the scene pointer and the side, so it needs neither the row nor
  // this object.
  void tapOpens(Node button, const MatchSide& side) const {
    gUI::onRelease(button, [scene = scene_, side] { openBattleInfo(scene, side); });
  }

  // A point's position is relative to its parent, so the parent's position is added before the
  // points are joined in the order of the tags.
  static Node line(Node row, const Prefab& points, std::initializer_list<const char*> tags) {
    std::vector<Point> at;
    for (const char* tag : tags) {
      const Node point = points.f(tag);
      at.push_back(point.parent().position() + point.position());
    }
    return behind(row, newLine(at));
  }
  // Under the slots and plates, which cover the connectors' ends.
  static Node behind(Node row, Shape connector) {
    row.insert(0, connector);
    return connector.setStroke(fabs().number("connectorWidth"), plain);
  }
  static void light(Node connector) {
    connector.as<Shape>().setStroke(fabs().number("connectorWidth"), cyan);
  }

  // One half of a bracket row: its two slots, its connectors and its winner box.
  struct Half {
    const char *one, *two, *textOne, *textTwo, *box;
    // a leads from slot one, c from slot two and b to the winner box, so a decided match lights b
    // together with either a or c.
    Node a, b, c;
  };

  // markByes runs first and writes into the stored match, so the name "空" reaches the slot text
  // and the copies kept by the taps.
  void fillHalf(const Prefab& root, Half half, MatchRow* match) {
    if (!match) return;
    markByes(*match);
    const Winner winner = winnerOf(*match);
    if (winner != Winner::none) {
      light(winner == Winner::one ? half.a : half.c);
      light(half.b);
      root[half.box].setText(winner == Winner::one ? match->one.name : match->two.name);
    }
    const Node first = root[half.textOne].setText(match->one.name);
    const Node second = root[half.textTwo].setText(match->two.name);
    if (isOwn(match->one))
      first.setFillColor(gColor::blue);
    else if (isOwn(match->two))
      second.setFillColor(gColor::blue);
    tapOpens(root[half.one], match->one);
    tapOpens(root[half.two], match->two);
  }

  void createBracketRow(Node row, int index) {
    const Prefab root = row.add(fabs().create("createItemView"));
    // Both winner boxes start with the goingOn text; fillHalf replaces it with a name once the
    // match has a winner.
    root["_txtRankName1"].setText(topAlliances(round_.goingOn));
    root["_txtRankName2"].setText(topAlliances(round_.goingOn));
    const Prefab left = root.piece("_gLeftPoint");
    Half leftHalf{"_btnLeftAlliance1",
                  "_btnLeftAlliance2",
                  "_txtLeftAlliance1",
                  "_txtLeftAlliance2",
                  "_txtRankName1",
                  line(root, left, {"g_1", "g_6", "g_2"}),
                  line(root, left, {"g_2", "g_3"}),
                  line(root, left, {"g_4", "g_5", "g_2"})};
    // Row 1 takes matches 1 and 2, row 2 takes 3 and 4. Where row 1 is the final battle,
    // createFinalRow uses matches 1 and 2 as the semi-finals, so the formula still holds from row
    // 2 on.
    MatchRow* leftMatch = matchAt(2 * index - 1);
    if (leftMatch) {
      fillHalf(root, leftHalf, leftMatch);
    } else {
      root["_txtLeftAlliance1"].setText(topAlliances(round_.entering));
      root["_txtLeftAlliance2"].setText(topAlliances(round_.entering));
    }
    MatchRow* rightMatch = matchAt(2 * index);
    const bool isPlaceholder = matches_.empty();
    // Hides the right half when the number of matches is odd. With 3 known matches, row 2 has
    // match 3 but no match 4. With none known and goingOn at 5, row 3 gives 2 * 3 - 1 = 5, the
    // last placeholder. Other rows without matches keep a right half of placeholders.
    if (!rightMatch && (!isPlaceholder || 2 * index - 1 == round_.goingOn)) {
      root["_gRight"].hide();
      return;
    }
    const Prefab right = root.piece("_gRightPoint");
    Half rightHalf{"_btnRightAlliance1",
                   "_btnRightAlliance2",
                   "_txtRightAlliance1",
                   "_txtRightAlliance2",
                   "_txtRankName2",
                   line(root, right, {"g_2", "g_6", "g_3"}),
                   line(root, right, {"g_1", "g_2"}),
                   line(root, right, {"g_5", "g_4", "g_2"})};
    if (rightMatch) {
      fillHalf(root, rightHalf, rightMatch);
      return;
    }
    root["_txtRightAlliance1"].setText(topAlliances(round_.entering));
    root["_txtRightAlliance2"].setText(topAlliances(round_.entering));
  }

  std::string slotText(const MatchSide& side) const {
    return isOwn(side) ? markup::format("<text color = '8CEBFF'>{1}</text>", side.name)
                       : markup::format("{1}", side.name);
  }

  // Goes by result alone, 1 or 2. lines holds slot one's line, slot two's line and the joint, in
  // that order; the centre line is shared by both semi-finals.
  void fillSemi(const Prefab& root, const MatchRow* match, const char* one, const char* two,
                std::array<Node, 3> lines, Node centre) {
    if (!match) return;
    root.rich(concat("_richTxt", one)).setText(slotText(match->one));
    root.rich(concat("_richTxt", two)).setText(slotText(match->two));
    if (match->result == 1 || match->result == 2) {
      light(centre);
      light(match->result == 1 ? lines[0] : lines[1]);
      light(lines[2]);
    }
    tapOpens(root[concat("_btn", one)], match->one);
    tapOpens(root[concat("_btn", two)], match->two);
  }

  void createFinalRow(Node row) {
    const Prefab root = row.add(fabs().create("createFinalBattleView"));
    // The champion's server stays hidden until the final has a result; the last step then fills it
    // in and shows it.
    root["_richTxtChampionArea"].hide();
    for (const char* slot : {"FourLeft1", "FourLeft2", "FourRight1", "FourRight2"})
      root.rich(concat("_richTxt", slot)).format("{1}", topAlliances(round_.entering));
    for (const char* slot : {"TwoLeft", "TwoRight"})
      root.rich(concat("_richTxt", slot)).format("{1}", topAlliances(next_.entering));
    root.rich("_richTxtChampion").setText("虚位以待");
    const Prefab points = root.piece("_gPoint");
    const Prefab left = points.piece("_gLeftPoint"), right = points.piece("_gRightPoint");
    const Node champion = line(root, points, {"g_1", "g_2"});
    const Node centre = line(root, points, {"g_3", "g_4"});
    // Runs from g_4, the end of the centre line, to the point where a half's two slot lines meet:
    // g_7 on the left, g_12 on the right.
    const auto joint = [&](const Prefab& half, const char* tag) {
      std::vector<Point> at{points.f("g_4").position(),
                            half.f(tag).parent().position() + half.f(tag).position()};
      return behind(root, newLine(at));
    };
    const std::array<Node, 3> semiOne{line(root, left, {"g_5", "g_6", "g_7"}),
                                      line(root, left, {"g_9", "g_8", "g_7"}), joint(left, "g_7")};
    const std::array<Node, 3> semiTwo{line(root, right, {"g_10", "g_11", "g_12"}),
                                      line(root, right, {"g_14", "g_13", "g_12"}), joint(right, "g_12")};
    if (!matches_.empty()) {
      fillSemi(root, matchAt(1), "FourLeft1", "FourLeft2", semiOne, centre);
      fillSemi(root, matchAt(2), "FourRight1", "FourRight2", semiTwo, centre);
    }
    // The semi-finals can be known while the final is not; the placeholders set above then remain.
    if (!final_) return;
    const MatchRow& match = *final_;
    root.rich("_richTxtTwoLeft").setText(slotText(match.one));
    root.rich("_richTxtTwoRight").setText(slotText(match.two));
    tapOpens(root["_btnTwoLeft"], match.one);
    tapOpens(root["_btnTwoRight"], match.two);
    if (match.result != 1 && match.result != 2) return;
    const MatchSide& winner = match.result == 1 ? match.one : match.two;
    root.rich("_richTxtChampion").format("<text color = 'F3F373'>{1}</text>", winner.name);
    root.rich("_richTxtChampionArea")
        .format("<text color = '6cff00'>（{1}）</text>", gFunc::getPlatString(winner.area))
        .show();
    light(champion);
  }

  StagePtr scene_;
  std::vector<MatchRow> matches_;
  std::optional<MatchRow> final_;
  RoundRow round_, next_;
};

}  // namespace

void drawBracket(const StagePtr& scene, cui::RowList list, int tab) {
  RefuteViewModel& model = *scene->model;
  model.keepDrawnTab(tab);
  // The row callback keeps a share of it, so it lives on after this function returns for as long
  // as the list holds that callback.
  auto bracket = std::make_shared<Bracket>(scene, tab);
  const BracketPlan plan = planOf(tab, model.roundConfig, bracket->matchCount());
  // Reached for a tab that planOf rejects, or for one before the last with no matches and goingOn
  // at 0, where (0 + 1) / 2 gives 0.
  if (plan.rows == 0) {
    list.clearGroup();
    return;
  }
  const auto build = [bracket, hasFinal = plan.hasFinal](Node row, int index) {
    bracket->buildRow(row, index, hasFinal);
  };
  if (!plan.hasFinal) {
    list.setFuncAndRow(
        {.rowNum = plan.rows, .rowHeight = fabs().number("bracketRowHeight"), .createItemFunc = build});
    return;
  }
  // The final battle's row has its own height, so the list is filled in two calls. The second
  // begins at index 2 and passes isAllDelete as false, so that the first row stays and buildRow
  // gets a running index.
  list.setFuncAndRow({.rowNum = 1, .rowHeight = fabs().number("finalRowHeight"), .createItemFunc = build});
  if (plan.rows > 1)
    list.setFuncAndRow({.rowNum = plan.rows,
                        .rowHeight = fabs().number("bracketRowHeight"),
                        .createItemFunc = build,
                        .beginIndex = 2,
                        .isAllDelete = false});
}

}  // namespace refute

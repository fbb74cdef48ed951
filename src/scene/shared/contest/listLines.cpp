#include "scene/shared/contest/listLines.hpp"

#include "cUI/gColor.hpp"
#include "cUI/tap.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"

namespace multiUI {
namespace {

void showBadge(Prefab badge, int place) {
  constexpr int medals = 3;
  if (place > medals) {
    badge["_txtPlace"].setText(place);
  } else {
    badge.image("_imgBadge").setPicture(concat("assets/image/other/rank", place, ".png"));
  }
}

}  // namespace

PrefabModule listFabs() { return gFabsMgr("shared.contest.listFabs"); }

void writeLine(Prefab node, const Line& line) {
  int column = 0;
  for (const std::string& text : line.cells) {
    const Node cell = node[concat("_cell", ++column)].setText(text);
    if (line.color) cell.setFillColor(*line.color);
  }
  line.decorate(node);
}

void fillList(cui::RowList list, std::vector<Line> lines, const LineStyle& style) {
  const auto build = [style](Node slot, const Line& line, int place) {
    const Prefab node = slot.add((style.layout ? gFabsMgr(style.layout) : listFabs()).create(style.builder));
    writeLine(node, line);
    if (const Node badge = node.f("_badge")) showBadge(badge.as<Prefab>(), place);
    if (!line.onTap) return;
    const auto onTap = [action = line.onTap] {
      gMusic::playEffect("button");
      action();
    };
    gFunc::setTap(node, onTap, style.pressScale);
  };
  list.setItems(std::move(lines), {.rowHeight = style.height, .delayRow = style.delayRow}, build);
}

void pinOwnLine(Node pinned, cui::RowList list, int place, double lineHeight) {
  if (place == 0) return;
  const auto follow = [pinned, view = list.view(), bottom = place * lineHeight] {
    const double edge = bottom + view.getContentPosition().y;
    pinned.setVisible(edge <= 0 || edge > view.height());
  };
  follow();
  list.onFrame(follow);
}

std::optional<Color> podiumColor(const std::vector<Line>& lines) {
  constexpr Color podium[] = {gColor::red, gColor::deepYellow, gColor::green};
  return lines.size() < std::size(podium) ? std::optional(podium[lines.size()]) : std::nullopt;
}

std::string fullScore(int64_t score) { return numlib::greaterToY(score, 1e12); }

}  // namespace multiUI

/*
 * Writes a list of servers on one line and offers the full list when it had to be cut.
 * `cutServers` works out the texts, `showServerLine` writes them and places the link, and
 * `createServerLine` does both on a ready-made line.
 */
#include "scene/shared/packs/serverLine.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "tools/common.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace packs {

ServerLineText cutServers(const std::vector<int64_t>& areas, const ServerCut& cut) {
  const std::string grouped = stringUtil::join(numlib::quSortConnact(areas), "、");
  // Both texts start from the grouped numbers; the cuts below change only `shown`, so the popup
  // gets the whole list.
  ServerLineText text{.shown = grouped, .full = grouped + "区"};
  if (cut.labels > 0) {
    std::vector<std::string> labels;
    for (const int64_t area : areas) {
      if (labels.size() < cut.labels) labels.push_back(gFunc::getPlatString(area));
    }
    // With 3 labels allowed, 5 servers show three and "...", while exactly 3 show no dots.
    text.isCut = areas.size() > cut.labels;
    text.shown = stringUtil::join(labels, "、") + (text.isCut ? "..." : "");
  }
  if (cut.width > 0) {
    const std::string line = common::firstLine(text.shown, cut.width, cut.size);
    // The width cut works on the result of the label cut, so a line already cut stays marked as
    // cut even if it fits.
    text.isCut = text.isCut || line != text.shown;
    text.shown = line;
  }
  return text;
}

Node showServerLine(const ServerLine& line, const std::vector<int64_t>& areas, const ServerCut& cut) {
  const ServerLineText text = cutServers(areas, cut);
  const Node written = line.write(text.shown);
  // The link's place depends on the text's width, so the text must be written first.
  line.link.setVisible(text.isCut).setX(written.boundsInParent().xMax + line.linkGap);
  // The tap comes after this call has ended, so the callback takes copies of what it needs.
  gUI::onClick(line.link, [screen = line.screen, full = text.full, look = line.look] {
    gMusic::playEffect("button");
    gNewUI::createMoreAreaView(screen, full, look);
  });
  return written;
}

Node createServerLine(Node screen, const std::vector<int64_t>& areas, double width,
                      const MoreAreasLook& look) {
  const PrefabModule fabs = gFabsMgr("shared.packFabs");
  const Prefab line = fabs.create("createServerLine");
  showServerLine({.screen = screen,
                  .write = [line](const std::string& shown) { return line.fill("_richTxtArea", shown); },
                  .link = line["_gAreaLink"],
                  .linkGap = fabs.number("linkGap"),
                  .look = look},
                 areas, {.width = width});
  // Only the width is given, so the line shows grouped numbers and measures them at the default
  // size of 22.
  return line;
}

}  // namespace packs

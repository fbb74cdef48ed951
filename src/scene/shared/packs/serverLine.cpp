#include "scene/shared/packs/serverLine.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "tools/common.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

Node packs::createServerLine(Node screen, const std::vector<int64_t>& areas, double width,
                             const gNewUI::MoreAreaLook& look) {
  const std::string servers = stringUtil::join(numlib::quSortConnact(areas), "、");
  const std::string shown = common::firstLine(servers, width, 22);
  const Prefab line = gFabsMgr("shared.packFabs").create("createServerLine");
  const double end = line.fill("_richTxtArea", shown).width();
  gUI::onClick(line["_gAreaLink"].setX(end + 30).setVisible(shown != servers),
               [screen, servers, look] { gNewUI::createMoreAreaView(screen, servers + "区", look); });
  return line;
}

/*
 * Builds the uncut text of a camp's servers and opens a popup with one or two such texts, for the
 * details panel when its own line is too long.
 */
#include "scene/active/chuHanBattle/screens/serverList.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/texts/areaNames.hpp"

namespace chuHanBattle {

std::string campServersText(const ChuHanBattleViewModel& model, int campID) {
  std::string servers;
  // The separator goes in once there is text before it: two areas get one between them, and no
  // areas leave just the name and its colon.
  for (const int64_t area : model.getAreaByFieldID(campID))
    servers += (servers.empty() ? "" : "、") + gFunc::getPlatString(area);
  return model.getFieldNameByFieldID(campID) + "：" + servers;
}

Popup showServerList(Node parent, const std::string& first, const std::optional<std::string>& second) {
  std::vector<std::string> texts{first};
  if (second) texts.push_back(*second);
  const PrefabModule layout = gFabsMgr("active.chuHanBattleView.OtherViewFabs");
  return gNewUI::createMoreAreaView(parent, texts,
                                    {.title = layout.picture("serverListTitle"),
                                     .top = layout.number("serverListTop"),
                                     .frame = 3,
                                     .listHeight = layout.number("serverListHeight")});
}

}  // namespace chuHanBattle

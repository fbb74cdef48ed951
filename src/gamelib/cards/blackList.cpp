/*
 * Shows the account's chat black list and lets entries be released one by one or all together. The
 * stored map of lists by account is the source for display and changes; the filter in tMyBanList
 * is rebuilt from the list on each save. A release goes to the server first, and its callback then
 * edits the stored list, saves it and redraws the rows.
 */
#include "gamelib/cards/blackList.hpp"

#include "cUI/prefab.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/userModel.hpp"

namespace {

PrefabModule fabs() { return gFabsMgr("gamelib.blackListFabs"); }

// Saving a map that was never read would wipe the lists of the device's other accounts.
Value& everyAccountsList() {
  chat::loadBanList();
  return userModel::data().tChatBanList;
}

void showList(Prefab view, chat::Catalogue& catalogue);

// User id 0 stands for everyone.
void release(Prefab view, chat::Catalogue& catalogue, const chat::BlackEntry& target) {
  // The list is read again inside the callback, so entries added while the request was under way
  // are kept. For id 0 the condition holds for every entry and the list ends up empty; for id 7
  // just the entries of user 7 go.
  catalogue.reqDeleteBlackList(target, [view, &catalogue, userID = target.userID] {
    gUI::toast(userID == 0 ? "一键清除成功" : "清除成功");
    BlackList list = gUI::ownBlackList();
    std::erase_if(list,
                  [userID](const chat::BlackEntry& entry) { return userID == 0 || entry.userID == userID; });
    gUI::saveOwnBlackList(list);
    showList(view, catalogue);
  });
}

void showList(Prefab view, chat::Catalogue& catalogue) {
  // The answer to a release, or a refresh by the screen's holder, can come after the box has
  // closed. The saved list is then already up to date and just the drawing is skipped.
  if (!view) return;
  const BlackList list = gUI::ownBlackList();
  const auto fillRow = [view, &catalogue](Node row, const chat::BlackEntry& entry, int number) {
    const Prefab item = row.add(fabs().create("createRow"));
    item["_txtIndex"].setText(number);
    item["_txtName"].setText(entry.nickName);
    item["_txtID"].setText(entry.userID);
    // The entry is copied because the list it comes from is local. The catalogue is held by
    // reference and must outlive the view.
    item.button("_btnClear").onRelease([view, &catalogue, entry] { release(view, catalogue, entry); });
  };
  view.fill("_txtCount", list.size(), catalogue.maxBlackNum);
  // Old rows are taken out first, or a redraw would put the new ones on top of them.
  view["_gList"].removeChildren();
  view["_gList"].add(gUI::createRowView(gUI::rowsOf(
      list, {.width = 680, .height = 860, .rowHeight = 150, .delayRow = 7, .topPadding = 10}, fillRow)));
}

}  // namespace

BlackList gUI::ownBlackList() {
  return everyAccountsList()[userModel::data().userID].rows<chat::BlackEntry>();
}

// Touches the filter alone, not the device's storage. If a user is listed twice, the later
// nickname stays.
void gUI::setBlackList(const BlackList& list) {
  auto& filter = userModel::data().tMyBanList;
  filter.clear();
  for (const chat::BlackEntry& entry : list) filter[entry.userID] = entry.nickName;
}

void gUI::saveOwnBlackList(const BlackList& list) {
  Value rows = Value::list();
  for (const chat::BlackEntry& entry : list) rows.push(Value::list({entry.userID, entry.nickName}));
  // The own rows are put into the map of all accounts and the whole map is saved, which keeps the
  // other accounts' lists.
  storageData::saveChatBan(everyAccountsList().set(userModel::data().userID, rows));
  setBlackList(list);
}

BlackListScreen gUI::chatBlackList(Node g, chat::Catalogue& catalogue) {
  const BoxDialog dialog = gNewUI::openBox({.size = 5,
                                            .title = "assets/newImage/scene/chat/title/cn_title2.png",
                                            .popup = {.parent = g, .backIndex = backIndex::blackList}});
  dialog.box.setBaseHeight(900);
  const Prefab view = dialog.box.add(fabs().create("createScreen"));
  view.button("_btnClearAll").onRelease([view, &catalogue] { release(view, catalogue, {0, "0"}); });
  showList(view, catalogue);
  return {dialog.popup, [view, &catalogue] { showList(view, catalogue); }};
}

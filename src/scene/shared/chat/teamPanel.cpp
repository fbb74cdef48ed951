/*
 * Shows a room's chat as a short list inside a panel, where a tap on the frame opens the chat
 * screen. The list is built twice, once before the room's first page is asked for and again when
 * the answer comes. Both builds read the session's first tab, so its tabs must not be empty.
 */
#include "scene/shared/chat/teamPanel.hpp"

#include "gamelib/dialogs/roof.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/queries.hpp"
#include "scene/shared/chat/feed.hpp"
#include "scene/shared/chat/filters.hpp"
#include "scene/shared/chat/rowLook.hpp"
#include "tools/gMusic.hpp"
#include "util/context.hpp"

namespace chat {
namespace {

Row createLine(const chat::Message& message, const Host& host) {
  const std::string name = host.isAreaFlag()
                               ? concat(message.nickName, " (", gFunc::getPlatString(message.areaType), ")")
                               : message.nickName;
  const Prefab row = fabs("rowFabs").create("createPanelLine");
  const Node line = row.fill("_txtLine", name, userModel::isOBanquetMsg(message.text).text,
                             isOwn(message) ? "6CFF00" : "ffffff");
  // The height is read after the text has been filled in, so that it is that of the finished line.
  return {row, line.height()};
}

void showRoom(Prefab panel, const SharedSession& session) {
  panel["_gList"].removeChildren();
  // This group owns the feed, so clearing the list on the next call ends the old feed together
  // with its rows.
  const Node place = newGroup(panel["_gList"]);
  const Feed::Options options{
      .transport = session->transport,
      .room = session->tabs.front().room,
      .list = {.height = fabs("boxFabs").number("panelListHeight"),
               .createItem = [host = session->host](
                                 const chat::Message& message) { return createLine(message, *host); },
               .isLeftOut = isHiddenApplication,
               .tellsWhenEmpty = true},
      .isResting = [session] { return session->screen.isExist(); }};
  Feed& feed = place.own<Feed>(place, options);
  // The callback holds a bare reference to the feed, so it is tied to the group that owns it.
  state<OpenLists>().rebuildPanelList = place.whileAlive([&feed] { feed.rebuild(); });
}

}  // namespace

Node createTeamPanel(Node parent, const SharedSession& session, Callback openScreen) {
  const Prefab panel = parent.add(fabs("boxFabs").create("createTeamPanel"));
  if (session->transport.isLong()) gNewUI::coverRoof(panel, 1);
  // The list takes every touch for itself and lets only taps through.
  panel["_imgFrame"].onTap([openScreen] {
    gMusic::playEffect("button");
    openScreen();
    return true;
  });

  textEntry::end();
  showRoom(panel, session);
  const ChatTab& tab = session->tabs.front();
  // Emptied before the request, so that the page that comes back does not join older rows.
  session->transport.forgetAround(tab.room);
  session->catalogue().reqGetChat(tab.room, tab.firstPage,
                                  panel.whileAlive([panel, session] { showRoom(panel, session); }));
  return panel;
}

}  // namespace chat

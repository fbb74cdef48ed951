#pragma once

#include <memory>

#include "cUI/prefab.hpp"
#include "scene/shared/chat/embed.hpp"
#include "scene/shared/chat/host.hpp"
#include "scene/shared/chat/transport.hpp"

namespace chat {

// The three modes, and the chat of a coalition or camp.
enum class Family { general, activity, mixed, group };

struct ChatTab {
  // What `cType` calls it: a general channel's number in general mode, else the tab's position.
  int slot = 1;
  std::string label;
  chat::Room room;
  gReqLong::JoinOptions join;
  chat::Paging firstPage;
};

// What a box shares with its screen and its banquet panel, any of which may outlive the others.
struct Session {
  Node g;
  Transport transport = Transport::choose();
  Family family = Family::activity;
  std::vector<ChatTab> tabs;  // those that the player may not use too
  int cType = 1;
  int textLimit = 0;
  bool isTeamOnly = false, isBanquet = false;
  // Messages begin with "1" from those who take part and "0" from those who watch.
  bool hasJoinFlag = false, isJoin = true;
  std::string attachData;
  // When the day's coachings were last known to be right.
  int64_t dayStamp = 0;
  Node screen;
  std::shared_ptr<Host> host = std::make_shared<Host>();

  static Session from(const ChatOptions& options);
  static Session from(const UnionChatOptions& options);

  chat::Catalogue& catalogue() const { return transport.catalogue(); }
  // Null when there is none.
  const ChatTab* tabAt(int slot) const;
  bool isOffered(const ChatTab& tab) const;
};

using SharedSession = std::shared_ptr<Session>;

// Each box shows the newest of its cache again. A box takes the place of an earlier one of its kind.
void setRefresher(const Session& session, Callback refresh);
void showNewestInBoxes(const Session& session);

// What the functions of the same names run: each rebuilds an open list.
struct OpenLists {
  Callback rebuildScreenList, rebuildPanelList;
};

inline PrefabModule fabs(const char* name) { return gFabsMgr(concat("shared.chat.", name)); }

}  // namespace chat

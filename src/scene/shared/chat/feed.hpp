#pragma once

#include "scene/shared/chat/chatList.hpp"
#include "scene/shared/chat/transport.hpp"

namespace chat {

// Keeps a list in step with a room: by pushes or by polling, and with older pages when it is pulled down.
// Made with `owner.own<Feed>(owner, options)`.
class Feed {
 public:
  struct Options {
    Transport transport;
    chat::Room room;
    ChatList::Options list;
    // While it holds, another feed polls the room; each would take the other's messages.
    Fn<bool()> isResting;
  };

  Feed(Node owner, const Options& options);

  // From the cache, through the filters as they now stand.
  void rebuild();
  // `onSent` runs at once where the message comes back as a push, and else with the answer.
  void send(const chat::Draft& draft, Callback onSent, Callback onPaid);

 private:
  chat::Catalogue& catalogue() const { return options_.transport.catalogue(); }
  void ask(const chat::Paging& paging, chat::Catalogue::PageHandler onPage) const;
  void addNew(const chat::Messages& messages);
  void listen();

  void armPoll();
  void takePolled(const chat::Messages& page);

  void pullHistory();
  void askOlder();
  void endPull(bool hasOlder);

  Node owner_;
  Options options_;
  ChatList list_;
  Millis pollWait_;
  Task poll_, pullPatience_;
  bool isHistoryExhausted_ = false;
};

}  // namespace chat

/*
 * Keeps a chat list current with one room, taking new messages from pushes or a timed poll, and
 * older ones when the reader pulls. The poll is a one-shot timer that is armed again after an
 * answer or a rest, and it is paused while a send or a pull is under way. Full refills read the
 * catalogue's cache rather than a page.
 */
#include "scene/shared/chat/feed.hpp"

#include <algorithm>

#include "cUI/cui.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "scene/shared/chat/rowLook.hpp"

namespace chat {
namespace {

using chat::Channel;
using Follow = ChatList::Follow;

constexpr Millis longestPollWait = 30s, pullDelay = 500ms;
// A failed request calls nobody back, and must not leave the list locked.
constexpr Millis pullPatience = 5s;
constexpr chat::Paging newerPage{.isAsyn = true};

}  // namespace

// Members are set up in the order of their declaration, and catalogue() reads options_, so
// options_ must stay declared before pollWait_.
Feed::Feed(Node owner, const Options& options)
    : owner_(owner),
      options_(options),
      list_(owner, options.list, [this] { pullHistory(); }),
      pollWait_(catalogue().settings.chatTime) {
  rebuild();
  listen();
}

void Feed::rebuild() { list_.fill(catalogue().messages(options_.room)); }

void Feed::send(const chat::Draft& draft, Callback onSent, Callback onPaid) {
  if (!options_.transport.isPolled(options_.room.channel)) {
    catalogue().reqSendChat(options_.room, draft, {}, onPaid);
    return onSent();
  }
  poll_.pause();
  const auto show = [this, onSent](const chat::Messages& page) {
    poll_.resume();
    list_.addRow(page, Follow::always);
    onSent();
  };
  catalogue().reqSendChat(options_.room, draft, owner_.whileAlive(show), onPaid);
}

void Feed::ask(const chat::Paging& paging, chat::Catalogue::PageHandler onPage) const {
  catalogue().reqGetChat(options_.room, paging, owner_.whileAlive(onPage));
}

void Feed::addNew(const chat::Messages& messages) {
  // On a long transport the reader's own message can come back as a push, and the list must then
  // go to its end. On the polled path send() asks for that itself.
  const bool hasOwn = options_.transport.isLong() && std::ranges::any_of(messages, isOwn);
  list_.addRow(messages, hasOwn ? Follow::always : Follow::whenAtEnd);
}

void Feed::listen() {
  const Transport& transport = options_.transport;
  transport.onPush(owner_, [this](const chat::Messages& pushed) {
    // Kept before it is shown, so that a later rebuild from the cache still has it.
    catalogue().keepPushed(options_.room, pushed);
    addNew(pushed);
  });
  if (transport.isPolled(options_.room.channel)) return armPoll();
  // From the cache, not the page: a send's answer may have brought messages whose pushes were then lost.
  transport.onReconnect(owner_, [this] {
    ask(newerPage, [this] { list_.addRow(catalogue().messages(options_.room), Follow::always); });
  });
}

void Feed::armPoll() {
  poll_ = owner_.after(pollWait_, [this] {
    if (options_.isResting()) return armPoll();
    ask(newerPage, [this](const chat::Messages& page) { takePolled(page); });
  });
}

// The next wait is armed first, so a change of pace shows one poll later.
void Feed::takePolled(const chat::Messages& page) {
  armPoll();
  addNew(page);
  const chat::Settings& settings = catalogue().settings;
  // With chatTime 5s and addChatTime 3s, empty polls raise the wait to 8s, 11s and so on up to
  // 30s; a poll that brings messages sets it back to 5s.
  pollWait_ = page.empty() ? std::min(pollWait_ + settings.addChatTime, longestPollWait) : settings.chatTime;
}

void Feed::pullHistory() {
  list_.setIsLocked(true);
  poll_.pause();
  const Node cover = cui::newMaskLayer();
  cover.after(pullDelay, [cover] { cover.removeSelf(); });
  owner_.after(pullDelay, [this] { isHistoryExhausted_ ? endPull(false) : askOlder(); });
}

void Feed::askOlder() {
  const Channel channel = options_.room.channel;
  pullPatience_ = owner_.after(pullPatience, [this] { list_.setIsLocked(false); });
  ask({.msgType = chat::MsgType::older, .isAsyn = channel == Channel::activity || channel == Channel::team},
      [this](const chat::Messages& page) { endPull(!page.empty()); });
}

void Feed::endPull(bool hasOlder) {
  // One empty page marks the history as exhausted, and later pulls then end without a request.
  isHistoryExhausted_ = !hasOlder;
  // Refilled as a whole because addRow can only put rows below the others.
  if (hasOlder) list_.fillWithOlder(catalogue().messages(options_.room));
  pullPatience_.cancel();
  list_.setIsLocked(false);
  poll_.resume();
  gUI::toast(hasOlder ? "成功获取历史消息！" : "无历史消息！");
}

}  // namespace chat

/*
 * Builds the input box with its counter and carries a typed message to the feed. A press on send
 * passes three gates in order, the speaker's rank, the text itself and the horn, and the first
 * that fails ends it with the typed text left in place. The hint above the box comes from the same
 * Condition as the first gate, so the two agree.
 */
#include "scene/shared/chat/sendBox.hpp"

#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/requests/chat/channels.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "tools/common.hpp"
#include "util/numlib.hpp"

namespace chat {
namespace {

using chat::Channel;

// Least office and VIP levels for speaking. Zero is the default and sets no bar of its own.
struct Condition {
  int officeLV = 0, vipLV = 0;

  static Condition of(const ChatTab& tab, const chat::Settings& settings) {
    if (tab.room.channel == Channel::world) return {settings.lineChatOffice, settings.lineChatVipLv};
    if (tab.room.channel == Channel::crossServer) return {settings.areaChatOffice};
    // Outside the world and cross-server channels only the first tab has a bar; an alliance tab in
    // slot 2 is open to all ranks.
    return {tab.slot == 1 ? settings.chatOffice : 0};
  }

  bool isMet() const { return userModel::data().officeLV >= officeLV && userModel::data().vipLV >= vipLV; }

  // The VIP part appears only when a level is asked for. The caller gives the comma, full-width
  // for the toast and plain for the hint.
  std::string text(const char* comma) const {
    return concat("官品达到", userModel::getOfficeName(officeLV),
                  vipLV == 0 ? "" : concat(comma, "vip等级达到vip", vipLV));
  }
};

// These two tell the player why not.
bool maySpeak(const ChatTab& tab, const chat::Settings& settings) {
  const Condition condition = Condition::of(tab, settings);
  if (condition.isMet()) return true;
  gUI::toast("发言条件：" + condition.text("，"), 1s, tab.room.channel == Channel::world ? 30 : 40);
  return false;
}

bool canPay(Channel channel) {
  // Zero means that the channel costs nothing. This only checks the stock; no horn is taken here.
  const int horn = chat::rulesOf(channel).propPerMessage;
  if (horn == 0 || userModel::propNumber(horn) > 0) return true;
  gUI::toast(channel == Channel::world && !userModel::prop(horn) ? "道具异常！" : "道具不足！");
  return false;
}

// The count of what is typed, against the session's limit.
cui::Bindings countBindings(Prefab box, int limit) {
  const auto count = [box] { return common::ulen(box["_input"].text()); };
  return {
      {"count", count},
      {"limit", [limit] { return limit; }},
      {"countColor", [count, limit] { return std::string(count() > limit ? "overLimit" : "withinLimit"); }}};
}

void send(Prefab box, const SendBoxOptions& options) {
  const Session& session = *options.session;
  if (!maySpeak(options.tab, session.catalogue().settings)) return;
  const std::optional<std::string> text =
      numlib::inputLimit({.str = box["_input"].text(),
                          .inType = numlib::InputType::chat,
                          .cnType = userModel::data().isOpenLimitChat.isOn() ? numlib::ChatLimit::restricted
                                                                             : numlib::ChatLimit::none,
                          .len = session.textLimit});
  if (!text || !canPay(options.tab.room.channel)) return;

  // The flag travels as the first character of the text, and rowLook cuts it off again. The
  // session's limit is already one shorter to leave room for it.
  const char* joinFlag = !session.hasJoinFlag ? "" : session.isJoin ? "1" : "0";
  const auto clear = [box] {
    box["_input"].setText("");
    box.update();
  };
  // Clearing is handed to the feed as a callback and not done here. Flag and text are escaped
  // together.
  options.feed->send({numlib::escape(joinFlag + *text), session.attachData}, clear, options.onPaid);
}

}  // namespace

std::string speakingHint(const ChatTab& tab, const chat::Settings& settings) {
  // An unmet condition hides the horn's cost, as the player could not speak even with a horn.
  if (const Condition condition = Condition::of(tab, settings); !condition.isMet())
    return concat("*", condition.text(","), "即可发言");
  switch (tab.room.channel) {
    case Channel::crossServer: return "*跨服聊天需消耗跨服喇叭x1";
    case Channel::world: return "*世界聊天需消耗世界号角x1";
    default: return "";
  }
}

Node createSendBox(const SendBoxOptions& options) {
  using Event = cui::InputField::Event;
  const Prefab box = fabs("screenFabs").create("createSendBox");
  box.bind(countBindings(box, options.session->textLimit));
  box.input("_input").setHandlerFunction([box, options](Event event) {
    box.update();
    // Typing only moves the counter. Beginning lifts the screen, and any event other than these
    // two lets it down.
    if (event != Event::edited) options.onEditing(event == Event::began);
  });
  gUI::onClick(box["_btnSend"], [box, options] { send(box, options); });
  return box;
}

}  // namespace chat

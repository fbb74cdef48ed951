/*
 * Answers a client's long connection inside the same process, with no network between them. The
 * client's socket hands its bytes to a peer, which cuts them into packets, lets the script or the
 * handler registered under the message's name answer, and gathers the encoded replies until the
 * socket fetches them. Closing is one-way: a script that is down or a broken stream sets a flag
 * that nothing here clears.
 */
#include "server/peer.hpp"

#include "server/script.hpp"
#include "util/context.hpp"
#include "util/logging.hpp"

namespace server {
namespace {

constexpr int failure = 2;

// Weak, so that the socket alone decides how long its peer lives.
struct Peers {
  std::vector<std::weak_ptr<Peer>> all;
};

class InProcessSocket final : public tcp::Socket {
 public:
  State state() override {
    peer_->isClosed |= script().isDown;
    return peer_->isClosed ? State::closed : State::open;
  }

  void send(std::string_view bytes) override {
    if (state() == State::open) peer_->take(bytes);
  }

  std::string receive() override {
    // Called for its effect on `isClosed`; replies gathered before the closing are still handed
    // over.
    state();
    return std::exchange(peer_->outgoing, {});
  }

 private:
  std::shared_ptr<Peer> peer_ = acceptPeer();
};

Value registerClient(Peer& peer, const Value& message) {
  peer.account = &account(message["Guid"].text());
  return {};
}

Value acknowledge(Peer&, const Value&) { return {}; }

const Registered<MessageHandler> handlers[] = {{"RegisterPlayerClient", {registerClient}},
                                               {"KeepProxyAlive", {acknowledge}}};

Value fieldsFor(Peer& peer, const MessageHandler* handler, const Value& message) try {
  // The script comes first, so its answer also stands for unknown messages and for peers that have
  // not registered.
  if (Value scripted = script().hear(message); scripted.isPresent()) return scripted;
  if (!handler) logging::error("The stand-in server knows no message ", message["cmd"]);
  if (!handler || (!peer.account && handler->answer != registerClient)) refuse("无法处理的消息");
  return handler->answer(peer, message);
} catch (const Refusal& refusal) {
  return {{"stat", failure}, {"msg", refusal.message}};
}

}  // namespace

void Peer::push(const std::string& protoName, const Value& message, uint32_t sendId) {
  if (isClosed) return;
  const Value sent = script().tamperPush ? script().tamperPush(message) : message;
  outgoing += netpkg::encode(protoName, sendId, {}, sent).value_or("");
}

void Peer::take(std::string_view bytes) {
  // The packets already cut out are answered before a broken stream closes the peer.
  for (const netpkg::Packet& packet : stream_.parse(bytes)) answer(packet);
  isClosed |= stream_.isBroken();
}

void Peer::answer(const netpkg::Packet& packet) {
  const std::string name = netpkg::nameOf(packet.protoId);
  const MessageHandler* handler = Registered<MessageHandler>::find(name);
  Value fields = fieldsFor(*this, handler, Value(packet.message).set("cmd", name));
  if (!fields.has("stat")) fields.set("stat", 1);
  // A `sendId` of 0 asks for no reply, though the handler has run by then.
  if (packet.sendId != 0) push(handler ? handler->reply : "ResultResponse", fields, packet.sendId);
}

std::shared_ptr<Peer> acceptPeer() {
  const auto peer = std::make_shared<Peer>();
  // Dropping the expired entries at each accept keeps the list from growing with every reconnect.
  std::erase_if(state<Peers>().all, [](const auto& held) { return held.expired(); });
  state<Peers>().all.push_back(peer);
  return peer;
}

std::vector<std::shared_ptr<Peer>> peers() {
  std::vector<std::shared_ptr<Peer>> open;
  for (const auto& held : state<Peers>().all) {
    if (const auto peer = held.lock(); peer && !peer->isClosed) open.push_back(peer);
  }
  return open;
}

std::unique_ptr<tcp::Socket> connectInProcess() { return std::make_unique<InProcessSocket>(); }

}  // namespace server

/*
 * Keeps one registered TCP link to the server. start() connects and at once sends the
 * registration; once the socket is open, receive() runs each frame, hands replies to the handlers
 * waiting under their send id, and passes every decoded packet on as a push. A cut, a broken
 * stream or silence leads to reconnect(), which tries again until it resumes or gives up. The
 * single watch_ task says which of these phases is running, and attempts_ above 0 makes send()
 * drop messages.
 */
#include "proto/longConnect.hpp"

#include "data/clientData.hpp"
#include "data/runtimeData.hpp"
#include "model/userModel.hpp"
#include "platform/net/tcp.hpp"
#include "platform/time/appClock.hpp"
#include "proto/pushes.hpp"
#include "util/context.hpp"
#include "util/logging.hpp"

namespace longConnect {
namespace {

constexpr Millis keepAliveTime = 15s, silenceLimit = 30s, connectLimit = 10s;
// The waits after the first and second failed attempts; the third gives up. There must be at least
// RECONNECT_MAX - 1 entries, as reconnect() indexes them by attempt.
constexpr Millis reconnectWaits[] = {2s, 5s};
constexpr int RECONNECT_MAX = 3, defaultPort = 9500;

enum class Reason { closed = 1, silent = 2 };

class Connection {
 public:
  void start(const std::string& host, int port) {
    close();
    host_ = host;
    port_ = port;
    runtimeData::data().canLongConnect = true;
    // A failed first connection is not retried: it marks the link as unusable until start() is
    // called again.
    connect([this] { listen(); },
            [this] {
              runtimeData::data().canLongConnect = false;
              close();
            });
    sendRegistration({});
  }

  // Also ends a reconnect run, which would otherwise reopen the link after a logout.
  void close() {
    for (const Task& task : {watch_, keepAlive_}) task.cancel();
    attempts_ = 0;
    waiting_.clear();
    // The socket is cleared before the hook runs, and the hook is called only if there was one, so
    // closing twice does no more.
    if (std::exchange(socket_, nullptr)) hooks().cleanQueue();
  }

  bool hasSocket() const { return socket_ != nullptr; }

  void send(const std::string& name, const netpkg::Route& route, Value message, Handler onReply,
            bool isAsyn) {
    // An asynchronous packet carries id 0, which no handler waits under, because the ids given out
    // start at 1.
    const auto packet =
        netpkg::encode(name, isAsyn ? 0 : nextSendId_, route, message.set("ProtoID", netpkg::idOf(name)));
    // During a reconnect run it is lost: on the new socket it would come before the registration.
    if (!packet || !socket_ || attempts_ > 0) return;
    // Every packet sent puts the keep-alive off: after sends at 0 s and 10 s it goes out at 25 s.
    // It passes through send() itself and so arms the next one, for 40 s.
    keepAlive_.cancel();
    keepAlive_ = stage().after(keepAliveTime, [this] {
      sendToProxy("KeepProxyAlive", {{"Session", userModel::data().session}}, {});
    });
    socket_->send(*packet);
    // Only a packet that was really sent uses up an id, and without a handler its reply is simply
    // not waited for.
    if (!isAsyn && onReply) waiting_[nextSendId_] = onReply;
    if (!isAsyn) ++nextSendId_;
  }

 private:
  void sendToProxy(const std::string& name, const Value& message, Handler onReply) {
    send(name, {runtimeData::data().areaType, 10, 2}, message, onReply, false);
  }

  void sendRegistration(Handler onReply) {
    const auto& player = userModel::data();
    sendToProxy(
        "RegisterPlayerClient",
        {{"AreaType", runtimeData::data().areaType}, {"UserID", player.userID}, {"Guid", player.guid}},
        onReply);
  }

  // One thing is watched at a time: a connection attempt, the open socket, or the wait between attempts.
  void watch(Task task) { std::exchange(watch_, task).cancel(); }

  void connect(Callback onOpen, Callback onFailure) {
    socket_ = tcp::connect(host_, port_);
    // Drops half a packet left from the old socket, which would otherwise be joined to the first
    // bytes of the new one.
    stream_ = {};
    watch(stage().onFrame([=, this, limit = appClock::now() + connectLimit] {
      const auto state = socket_->state();
      if (state == tcp::Socket::State::connecting && appClock::now() < limit) return;
      // Cancelled before the callbacks, since these store a new task in watch_ that a later cancel
      // would end. Still connecting at the limit counts as a failure.
      watch_.cancel();
      state == tcp::Socket::State::open ? onOpen() : onFailure();
    }));
  }

  void listen() {
    lastHeard_ = appClock::now();
    watch(stage().onFrame([this] { receive(); }));
  }

  void receive() {
    // A handler may close the link or start another watch. This copy of the task tells whether the
    // phase that received the packets still runs; if not, the rest of them are dropped.
    const Task listening = watch_;
    const auto packets = stream_.parse(socket_->receive());
    for (const netpkg::Packet& packet : packets) {
      lastHeard_ = appClock::now();
      logging::guarded([&] { receiveMsg(packet); });
      if (!listening.isActive()) return;
    }
    // A status message as the last packet keeps a closed socket from counting as a cut in this
    // frame.
    const bool endsInStatus = !packets.empty() && (packets.back().protoId == playerStatusPush ||
                                                   packets.back().message["Status"] == 1);
    const bool isCut = !packets.empty() && !endsInStatus && socket_->state() == tcp::Socket::State::closed;
    if (isCut || stream_.isBroken()) return reconnect(Reason::closed);
    // Any packet, even one that does not decode, renews lastHeard_. With the last one at 100 s,
    // the link is given up as silent once the clock passes 130 s.
    if (appClock::now() - lastHeard_ > silenceLimit) reconnect(Reason::silent);
  }

  void receiveMsg(const netpkg::Packet& packet) {
    if (packet.message.isAbsent()) return;
    logging::info("message ", netpkg::nameOf(packet.protoId));
    const Value message = netpkg::convert(packet, clientData::table("jsonMap"));
    // Taken out before it is called, so it answers once and may itself send new messages. The
    // packet goes on to the push handlers as well.
    if (auto entry = waiting_.extract(packet.sendId)) entry.mapped()(message);
    dispatchPush(packet.protoId, message);
  }

  void reconnect(Reason reason) {
    hooks().cleanQueue();
    keepAlive_.cancel();
    // Their replies belonged to the old socket; the handlers are dropped without being called.
    waiting_.clear();
    hooks().showLoading();
    // Raised before connecting, so send() already drops messages. Failures run 1, wait 2 s, 2,
    // wait 5 s, 3, give up.
    ++attempts_;
    connect([this] { resume(); },
            [this, reason] {
              if (attempts_ >= RECONNECT_MAX) return giveUp(reason);
              watch(stage().after(reconnectWaits[attempts_ - 1], [this, reason] { reconnect(reason); }));
            });
  }

  void resume() {
    // Must come before the registration, which send() would drop while attempts_ is above 0.
    attempts_ = 0;
    hooks().cleanQueue();  // what was sent between the attempts is lost
    hooks().showLoading();
    sendRegistration([] {
      hooks().hideLoading();
      hooks().rejoinChannel();
      tellReconnected();
    });
    // The registration's reply can only arrive, and hide the loading display, once listening has
    // begun.
    listen();
  }

  void giveUp(Reason reason) {
    // Ends the tasks and clears the socket first, so those told next find the link already closed.
    close();
    tellCutOff();
    userModel::stopLoop();
    hooks().showNotice(concat("网络连接失败！[", static_cast<int>(reason), "]"),
                       [] { hooks().goToLogin(true); });
  }

  std::string host_;
  int port_ = 0;
  std::unique_ptr<tcp::Socket> socket_;
  netpkg::Stream stream_;
  std::map<uint32_t, Handler> waiting_;
  uint32_t nextSendId_ = 1;
  int attempts_ = 0;
  Millis lastHeard_{};
  Task watch_, keepAlive_;
};

}  // namespace

void Start() {
  auto& runtime = runtimeData::data();
  const auto& [host, port, isOpen] = runtime.longConnect;
  // The proto file is loaded only if the record asks for it, and a failed load turns the flag off,
  // which isUsable() then reports.
  runtime.existProto = runtime.existProto && netpkg::pbRegister();
  if (runtime.existProto && isOpen && !host.empty())
    state<Connection>().start(host, port > 0 ? port : defaultPort);
}

void closeSocket() { state<Connection>().close(); }

bool isUsable() {
  const auto& runtime = runtimeData::data();
  return runtime.existProto && runtime.canLongConnect && runtime.longConnect.isOpen &&
         state<Connection>().hasSocket();
}

void sendMsg(const std::string& protoName, const netpkg::Route& route, Value message, Handler onReply,
             bool isAsyn) {
  state<Connection>().send(protoName, route, message, onReply, isAsyn);
}

}  // namespace longConnect

/*
 * Runs the game server on two loopback ports, one for HTTP and one for raw sockets. All world
 * state lives on a single thread, which loops over queued tasks, new connections and open ones.
 * HTTP threads and outside callers queue a task and block until that loop has run it. The
 * constructor returns once both ports are bound and HTTP is running.
 */
#include "server/listener.hpp"

#include <arpa/inet.h>
#include <httplib.h>

#include <future>
#include <list>
#include <mutex>
#include <thread>

#include "drive/checkout.hpp"
#include "drive/headless.hpp"
#include "platform/storage/resources.hpp"
#include "platform/system/settings.hpp"
#include "server/calendar.hpp"
#include "server/peer.hpp"
#include "util/text.hpp"

namespace server {
namespace {

constexpr const char* loopback = "127.0.0.1";

// Owns one descriptor and closes it on destruction. Copying is deleted because a second owner
// would close the same number again.
class Descriptor {
 public:
  explicit Descriptor(int number) : number(number) {}
  ~Descriptor() { close(number); }
  Descriptor(const Descriptor&) = delete;
  const int number;
};

// Gives the port; below 0 when it is taken.
int listenOn(const Descriptor& socket, int port) {
  const int on = 1;
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr(loopback)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  setsockopt(socket.number, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (bind(socket.number, generic, size) != 0 || listen(socket.number, 16) != 0) return -1;
  // With port 0 the system picks one while binding, so the address is read back to learn the real
  // port.
  getsockname(socket.number, generic, &size);
  return ntohs(address.sin_port);
}

struct Connection {
  explicit Connection(int number) : socket(number) {}

  void exchange() {
    char chunk[1 << 14];
    const ssize_t count = recv(socket.number, chunk, sizeof chunk, MSG_DONTWAIT);
    if (count > 0) peer->take({chunk, static_cast<size_t>(count)});
    // A count of 0 means the other side has closed, while EAGAIN only means that nothing has
    // arrived yet.
    peer->isClosed |= count == 0 || (count < 0 && errno != EAGAIN);
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal that
    // would end the process. What does not fit now stays in outgoing for the next turn.
    const ssize_t sent =
        send(socket.number, peer->outgoing.data(), peer->outgoing.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent > 0) peer->outgoing.erase(0, sent);
  }

  Descriptor socket;
  std::shared_ptr<Peer> peer = acceptPeer();
};

}  // namespace

// The world belongs to one thread; the HTTP library's threads hand their requests to it.
class Listener::Threads {
 public:
  Threads(Options& options, const Value& settings, const std::string& phase) {
    http_.set_socket_options([](int socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
      relay(request, response);
    };
    http_.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
    options.socketPort = listenOn(socket_, options.socketPort);
    const int wanted = options.httpPort;
    options.httpPort = wanted == 0                            ? http_.bind_to_any_port(loopback)
                       : http_.bind_to_port(loopback, wanted) ? wanted
                                                              : -1;
    if (options.httpPort < 0 || options.socketPort < 0)
      throw std::runtime_error("The server's ports are taken");
    // The capture copies the options after both real ports are written into them, along with the
    // settings and phase, so the thread does not depend on the constructor's arguments.
    world_ = std::jthread([=, this](std::stop_token stop) { runWorld(stop, options, settings, phase); });
    acceptor_ = std::jthread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) std::this_thread::yield();
  }

  ~Threads() { http_.stop(); }

  // Blocks until the world thread has run the work, which is why capturing it by reference holds.
  // An exception from the work is rethrown here by get. Calling this from the world thread itself
  // would wait forever.
  void run(const Callback& work) {
    std::packaged_task<void()> task([&] { work(); });
    auto done = task.get_future();
    {
      const std::scoped_lock lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    done.get();
  }

 private:
  void relay(const httplib::Request& request, httplib::Response& response) {
    http::Response answer;
    run([&] { answer = serve({.url = request.target, .method = request.method, .body = request.body}); });
    response.status = answer.status;
    response.set_content(answer.body, "application/octet-stream");
  }

  void runWorld(std::stop_token stop, const Options& given, const Value& values, const std::string& phase) {
    // The scratch directory and the context are locals of this thread, so they last until its loop
    // ends.
    const drive::Scratch home;
    const Context context;
    settings::set(values);
    storage::setDirectories({{checkout::sourcePath(), checkout::artPath()}, home.path(), home.path()});
    server::options() = given;
    moveToPhase(phase);
    std::list<Connection> connections;
    for (; !stop.stop_requested(); std::this_thread::sleep_for(2ms)) {
      // The tasks run outside the lock, so others can queue more meanwhile. Those wait for the
      // next turn.
      for (auto& task : takeTasks()) task();
      // The listening socket does not block. Without a waiting connection accept gives a negative
      // number and the loop moves on.
      if (const int accepted = accept(socket_.number, nullptr, nullptr); accepted >= 0)
        connections.emplace_back(accepted);
      for (Connection& connection : connections) connection.exchange();
      connections.remove_if([](const Connection& connection) { return connection.peer->isClosed; });
    }
  }

  std::vector<std::packaged_task<void()>> takeTasks() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(tasks_, {});
  }

  httplib::Server http_;
  Descriptor socket_{::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
  std::mutex mutex_;
  std::vector<std::packaged_task<void()>> tasks_;
  // Members are destroyed in reverse order: the acceptor is joined first, while the world still
  // answers requests in progress, and then the world is stopped and joined. Declaring them the
  // other way round could leave a request waiting forever.
  std::jthread world_, acceptor_;
};

// The threads write the real ports into options_, which must therefore be declared before
// threads_.
Listener::Listener(Options options, const Value& settings, const std::string& phase)
    : options_(options), threads_(std::make_unique<Threads>(options_, settings, phase)) {}

Listener::~Listener() = default;

void Listener::run(const Callback& work) { threads_->run(work); }

}  // namespace server

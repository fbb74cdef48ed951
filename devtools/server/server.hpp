#pragma once

#include <string>

#include "platform/net/http.hpp"
#include "server/account.hpp"
#include "util/registry.hpp"
#include "util/value.hpp"

// The stand-in game server. What is not an account's own is kept with `state<T>()`.
namespace server {

struct Call {
  const Value& operator[](Value::Key key) const { return fields[key]; }
  // The asker's server; the first where the request leaves it out.
  int64_t ownArea() const { return fields["areaType"].integer(1); }

  std::string code;
  Value fields;
  Account& account;
};

// Gives the answer's fields; `stat` is 1 unless it says otherwise.
//   const Registered<server::Handler> handlers[] = {{"093301", {enter}}, {"093307", {patrol}}};
struct Handler {
  Value (*answer)(Call&);
};

struct Refusal {
  std::string message;
  int stat;
};
// Ends the handler with a failure that the client shows.
[[noreturn]] void refuse(const std::string& message, int stat = 0);

// Any other address, registered by its path; one that ends in "/" also takes everything below it.
struct Route {
  http::Response (*serve)(const http::Request&);
};
http::Response jsonResponse(const Value& body);
// The JSON behind a body's head string, deciphered as that announces; absent when it is damaged.
Value payloadOf(const std::string& body);

http::Response serve(const http::Request& request);
// One decoded request, as its handler answers it.
Value answer(const Value& request);

struct Options {
  int httpPort = 8750, socketPort = 8751;
  bool isNewPlayer = false;  // roles start from nothing, not in mid-game
  bool offersFixPack = false;
  bool isCipherRequired = false;  // game requests in the clear are turned away
};
Options& options();
// "http://127.0.0.1:8750" and the path. Every request code is taken at `gamePath`.
std::string url(const std::string& path = "");
inline constexpr const char* gamePath = "/game";
std::string socketAddress();

}  // namespace server

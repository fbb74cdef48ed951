#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/value.hpp"

// Packets of the long connection: a big-endian header of 18 bytes and a protobuf body.
namespace netpkg {

// Loads the resource "proto.bytes", once; false when that fails.
bool pbRegister();
// 0 and the empty text for what the proto map lacks.
int idOf(std::string_view protoName);
std::string nameOf(int protoId);

struct Route {
  int64_t serverID = 0;
  int appType = 9, appService = 2;
};

// Nothing for an unknown message.
std::optional<std::string> encode(const std::string& protoName, uint32_t sendId, const Route& route,
                                  const Value& message);

struct Packet {
  uint32_t sendId = 0;
  int protoId = 0;
  Route route;
  Value message;  // absent for an unknown id or a body that does not decode
};

// Cuts one connection's bytes into packets.
class Stream {
 public:
  std::vector<Packet> parse(std::string_view chunk);
  // A length was impossible; nothing after it can be trusted.
  bool isBroken() const { return isBroken_; }

 private:
  std::string buffer_;
  bool isBroken_ = false;
};

// A decoded message as the catalogues read it, by the rules of `jsonMap`.
Value convert(const Packet& packet, const Value& jsonMap);

}  // namespace netpkg

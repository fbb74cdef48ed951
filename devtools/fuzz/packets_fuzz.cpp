// The long connection's byte stream: cut into chunks as a socket might, decoded and converted.
#include <google/protobuf/stubs/logging.h>

#include "platform/storage/resources.hpp"
#include "proto/netPackage.hpp"
#include "support.hpp"

namespace {

struct Fixture {
  // Each text field that is not UTF-8 would be reported.
  Fixture() { google::protobuf::SetLogHandler(nullptr); }

  fuzz::Client client;
  bool isLoaded = netpkg::pbRegister();
  Value jsonMap = Value::fromJson(storage::read("assets/data/jsonMap.json").value_or(""));
};

// A message that decoded must decode the same after it is encoded again.
void checkRoundTrip(const netpkg::Packet& packet) {
  if (packet.message.isAbsent()) return;
  const auto again =
      netpkg::encode(netpkg::nameOf(packet.protoId), packet.sendId, packet.route, packet.message);
  if (!again) fuzz::fail("a decoded message does not encode");
  const auto reread = netpkg::Stream().parse(*again);
  if (reread.size() != 1 || !(reread[0].message == packet.message))
    fuzz::fail("a message changed on its way back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  if (!fixture.isLoaded || size == 0) return 0;
  const size_t chunk = data[0] + 1;
  const std::string_view stream = fuzz::bytes(data + 1, size - 1);

  netpkg::Stream whole, cut;
  const auto packets = whole.parse(stream);
  size_t count = 0;
  for (size_t at = 0; at < stream.size(); at += chunk) {
    for (const netpkg::Packet& packet : cut.parse(stream.substr(at, chunk))) {
      if (count >= packets.size() || packet.protoId != packets[count].protoId)
        fuzz::fail("chunks changed a packet");
      ++count;
    }
  }
  if (count != packets.size() || cut.isBroken() != whole.isBroken()) fuzz::fail("chunks changed the stream");
  for (const netpkg::Packet& packet : packets) {
    checkRoundTrip(packet);
    netpkg::convert(packet, fixture.jsonMap);
  }
  return 0;
}

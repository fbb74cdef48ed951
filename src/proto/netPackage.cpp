/*
 * Turns messages into length-prefixed packets and back. encode() writes the header fields
 * big-endian before the protobuf body; Stream::parse() gathers received bytes until whole packets
 * can be cut off and decoded. convert() then renames and unpacks the decoded fields by rules from
 * a JSON map. One shared registry, loaded on first use, holds the message definitions for both
 * directions.
 */
#include "proto/netPackage.hpp"

#include "platform/codec/messageSet.hpp"
#include "platform/storage/resources.hpp"
#include "util/context.hpp"

namespace netpkg {
namespace {

// The length leaves out its own 4 bytes: the other fields take 4 + 2 + 4 + 2 + 2 = 14, so a body
// of 6 bytes has length 20 and makes a packet of 24.
constexpr size_t lengthBytes = 4, headerBytes = 14, maxLength = 1 << 20;

struct Registry {
  MessageSet messages;
  // Relies on `messages` being declared above it, as members are initialised in that order.
  bool isLoaded = messages.load(storage::read("proto.bytes").value_or(""));
};

// The highest byte goes first: 258 in a width of 2 becomes the bytes 1 and 2.
void put(std::string& bytes, uint64_t number, int width) {
  while (width-- > 0) bytes += static_cast<char>(number >> 8 * width);
}

// Moves the caller's view past the bytes it reads. The view must hold at least `width` bytes,
// which parse() checks before it takes the length or decodes.
uint32_t take(std::string_view& bytes, int width) {
  uint32_t number = 0;
  for (const unsigned char byte : bytes.substr(0, width)) number = number << 8 | byte;
  bytes.remove_prefix(width);
  return number;
}

Packet decode(std::string_view bytes) {
  Packet packet;
  packet.sendId = take(bytes, 4);
  packet.protoId = take(bytes, 2);
  // Braces fix the evaluation from left to right, so the three fields are read in the order they
  // were sent.
  packet.route = {take(bytes, 4), static_cast<int>(take(bytes, 2)), static_cast<int>(take(bytes, 2))};
  packet.message = state<Registry>().messages.decode(nameOf(packet.protoId), bytes);
  return packet;
}

Value convertBy(const Value& entry, const Value& message, const Value& jsonMap);

// `how` is "json" or "table", a message's name, or such a name alone in a list.
Value convertField(const Value& how, const Value& field, const Value& jsonMap) {
  if (how == "json" || how == "table") return Value::fromJson(field.text());
  if (!how.isTable()) return convertBy(jsonMap[how], field, jsonMap);
  Value list = Value::list();
  // Here `how` is a list whose first entry, at index 1, names the rules for every element.
  for (const Value& element : field) list.push(convertBy(jsonMap[how[1]], element, jsonMap));
  return list;
}

Value convertBy(const Value& entry, const Value& message, const Value& jsonMap) {
  // Without an entry the message passes through unchanged.
  if (entry.isAbsent() || message.isAbsent()) return message;
  Value converted = Value::record();
  for (const auto& [name, field] : message.fields()) {
    const Value& rule = entry[name];
    // A number as the rule is the new key: 3 stores the field under 3. A list that starts with a
    // number gives key and conversion, so 3 with "json" stores the parsed text under 3. Any other
    // rule converts the field and keeps its name, and a field without a rule is copied as it is.
    if (rule.isAbsent() || rule.isNumber()) {
      converted.set(rule.isAbsent() ? name : rule, field);
    } else if (rule[1].isNumber()) {
      converted.set(rule[1], convertField(rule[2], field, jsonMap));
    } else {
      converted.set(name, convertField(rule, field, jsonMap));
    }
  }
  return converted;
}

}  // namespace

bool pbRegister() { return state<Registry>().isLoaded; }

std::optional<std::string> encode(const std::string& protoName, uint32_t sendId, const Route& route,
                                  const Value& message) {
  const auto body = state<Registry>().messages.encode(protoName, message);
  if (!body || idOf(protoName) == 0) return std::nullopt;
  std::string packet;
  put(packet, headerBytes + body->size(), lengthBytes);
  put(packet, sendId, 4);
  put(packet, idOf(protoName), 2);
  put(packet, route.serverID, 4);
  put(packet, route.appType, 2);
  put(packet, route.appService, 2);
  return packet + *body;
}

std::vector<Packet> Stream::parse(std::string_view chunk) {
  std::vector<Packet> packets;
  if (isBroken_) return packets;
  buffer_ += chunk;
  std::string_view rest = buffer_;
  while (rest.size() >= lengthBytes) {
    // Reads from a copy, so that `rest` still begins at the length when the packet is not complete
    // yet.
    std::string_view packet = rest;
    const size_t length = take(packet, lengthBytes);
    // Checked before waiting for the body, so an impossible length ends the stream at once instead
    // of filling the buffer.
    isBroken_ = length < headerBytes || length > maxLength;
    if (isBroken_ || packet.size() < length) break;
    packets.push_back(decode(packet.substr(0, length)));
    rest = packet.substr(length);
  }
  // Keeps the incomplete tail for the next chunk: of 30 bytes holding one packet of 24, the last 6
  // stay. A broken stream keeps nothing, but the packets cut before the break are still returned.
  buffer_.erase(0, isBroken_ ? buffer_.size() : buffer_.size() - rest.size());
  return packets;
}

Value convert(const Packet& packet, const Value& jsonMap) {
  const Value& byId = jsonMap[packet.protoId];
  // Rules listed under the id take precedence over those under the name.
  return convertBy(byId.isPresent() ? byId : jsonMap[nameOf(packet.protoId)], packet.message, jsonMap);
}

}  // namespace netpkg

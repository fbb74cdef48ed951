#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "util/value.hpp"

// Protobuf messages by full name, described by a descriptor set that protoc made.
class MessageSet {
 public:
  MessageSet();
  ~MessageSet();

  bool load(std::string_view descriptorSet);
  // Fields that the message does not have are left out. Nothing for an unknown message.
  std::optional<std::string> encode(const std::string& name, const Value& fields) const;
  // Unset scalars read as their defaults, unset lists as empty. Absent for bytes that do not parse.
  Value decode(const std::string& name, std::string_view bytes) const;

 private:
  struct Pool;
  std::unique_ptr<Pool> pool_;
};

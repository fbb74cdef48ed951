#pragma once

#include <string>

#include "util/value.hpp"

namespace storageData {

// A JSON file in the documents directory, and its content while the client runs.
class Store {
 public:
  enum class Cipher { none, channel };

  explicit Store(std::string file = "", Cipher cipher = Cipher::none)
      : file_(std::move(file)), cipher_(cipher) {}

  bool exists() const;
  // Absent for a file that is missing or cannot be deciphered and parsed.
  Value read() const;
  void write(const Value& value) const;

  // What is not a table counts as empty.
  void load(const Value& defaults = Value::record());
  // As `load`, and leaves an empty file where there was none.
  void loadOrCreate(const Value& defaults);
  // Does nothing before a load, which would wipe the file.
  void save() const;
  bool isLoaded() const { return isLoaded_; }

  Value content;

 private:
  bool isEnciphered() const;

  std::string file_;
  Cipher cipher_;
  bool isLoaded_ = false;
};

}  // namespace storageData

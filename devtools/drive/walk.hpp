#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "drive/headless.hpp"
#include "util/registry.hpp"
#include "util/value.hpp"

namespace drive {

// A command did not hold.
struct Failure : std::runtime_error {
  using runtime_error::runtime_error;
};

// What follows a command's name. Each read takes its part, and fails when that is not there.
class Arguments {
 public:
  explicit Arguments(std::string text);
  bool empty() const { return rest_.empty(); }
  bool isQuoted() const { return rest_.starts_with('"'); }
  bool isNumber() const;
  // Takes the word if it comes next.
  bool take(std::string_view word);
  // Bare, or in double quotes with JSON's escapes.
  std::string word();
  double number();
  Point point();
  // All that is left; absent when nothing is.
  Value json();

 private:
  std::string rest_;
};

class Walk {
 public:
  // With a home of its own the walk starts on the documents found there, and leaves them.
  explicit Walk(std::string shotFolder = ".", std::string home = "");
  ~Walk();

  // Runs one line and lets its requests finish.
  void run(const std::string& line);
  // Fails on logged errors that no `expect error` has taken.
  static void checkErrors();
  // A fresh context, with the documents emptied or as a restart finds them.
  enum class Documents { emptied, kept };
  void restart(Documents documents);
  const std::string& shotFolder() const { return shotFolder_; }

 private:
  std::string shotFolder_;
  std::optional<Scratch> scratch_;
  std::string home_;
  std::unique_ptr<Headless> client_;
};

// const Registered<Command> commands[] = {{"expect text", {expectText}}};
struct Command {
  void (*run)(Walk&, Arguments&);
};

}  // namespace drive

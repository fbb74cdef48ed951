/*
 * Runs a walk line by line. Arguments keeps the unread part of a line in rest_ and consumes it
 * from the left; Walk owns the client and its folder. For each line, run finds the command, checks
 * for earlier errors, executes it and settles before the next.
 */
#include "drive/walk.hpp"

#include "util/filelib.hpp"
#include "util/stringUtil.hpp"

namespace drive {
namespace {

// The index of the first such letter outside double quotes.
size_t findUnquoted(std::string_view text, char letter) {
  bool isQuoted = false;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == letter && !isQuoted) return at;
    if (text[at] == '"') isQuoted = !isQuoted;
    // Skips the escaped letter, so \" does not end a quotation. In "a b" 3, the first space found
    // is at 5.
    if (text[at] == '\\') ++at;
  }
  return text.size();
}

}  // namespace

Arguments::Arguments(std::string text) : rest_(stringUtil::trim(text)) {}

bool Arguments::isNumber() const { return parseNumber(rest_.substr(0, rest_.find(' '))).has_value(); }

bool Arguments::take(std::string_view word) {
  // The added space lets a word match at the end of the line, yet keeps "tap" from matching
  // "tapping".
  if (!(rest_ + " ").starts_with(concat(word, " "))) return false;
  rest_ = stringUtil::trim(rest_.substr(word.size()));
  return true;
}

std::string Arguments::word() {
  if (empty()) throw Failure("an argument is missing");
  const std::string written = rest_.substr(0, findUnquoted(rest_, ' '));
  // Quoted words are read as JSON, which resolves their escapes; text stuck to the closing quote
  // makes them invalid.
  const Value word = isQuoted() ? Value::fromJson(written) : Value(written);
  if (!word.isText()) throw Failure("badly quoted: " + written);
  take(written);
  return word.text();
}

double Arguments::number() {
  if (!isNumber()) throw Failure("a number is missing");
  return *parseNumber(word());
}

// Braces evaluate from left to right, so x is read before y.
Point Arguments::point() { return {number(), number()}; }

Value Arguments::json() {
  const Value value = Value::fromJson(rest_);
  // A missing argument and a written null both give an absent value and are allowed; any other
  // absent result means bad JSON.
  if (value.isAbsent() && !empty() && rest_ != "null") throw Failure("not JSON: " + rest_);
  rest_.clear();
  return value;
}

Walk::Walk(std::string shotFolder, std::string home)
    : shotFolder_(std::move(shotFolder)), home_(std::move(home)) {
  // Without a home the walk gets a folder of its own, emptied at the start; a given home keeps its
  // files.
  if (home_.empty()) home_ = scratch_.emplace().path();
  restart(scratch_ ? Documents::emptied : Documents::kept);
}
Walk::~Walk() = default;

void Walk::restart(Documents documents) {
  // The old client must go before its folder is cleaned and before the new one is built;
  // assignment alone would destroy it last.
  client_.reset();
  if (documents == Documents::emptied) filelib::cleanDir(home_);
  client_ = std::make_unique<Headless>(home_);
}

void Walk::run(const std::string& line) {
  Arguments arguments(line.substr(0, findUnquoted(line, '#')));
  if (arguments.empty()) return;
  const auto& commands = Registered<Command>::all();
  // Backwards, so that "expect text" is tried before a shorter name that it begins with.
  const auto command = std::find_if(commands.rbegin(), commands.rend(),
                                    [&](const auto& named) { return arguments.take(named.first); });
  if (command == commands.rend()) throw Failure("no such command");
  // Errors from one step thus fail the next command, unless that command expects them.
  if (command->first != "expect error") checkErrors();
  command->second.run(*this, arguments);
  if (!arguments.empty()) throw Failure("too many arguments");
  settle();
}

void Walk::checkErrors() {
  // Emptied as it is reported, so the same errors do not fail a later check.
  if (!loggedErrors().empty())
    throw Failure("the client has logged: " + stringUtil::join(std::exchange(loggedErrors(), {}), "\n  "));
}

}  // namespace drive

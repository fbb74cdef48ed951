// Runs the client headless, one command a line: quorvane-drive [--shots FOLDER] [--home FOLDER] [--corrupt
// SEED | --edges SEED] [FILE]
#include <fstream>
#include <iostream>

#include "drive/screen.hpp"
#include "drive/walk.hpp"
#include "server/damage.hpp"
#include "server/edges.hpp"
#include "server/script.hpp"
#include "util/filelib.hpp"
#include "util/stringUtil.hpp"

namespace {

int run(std::istream& script, const std::string& name, const std::string& shotFolder,
        const std::string& home) {
  drive::Walk walk(shotFolder, home);
  std::string line, last;
  int number = 0;
  try {
    while (std::getline(script, line)) {
      ++number;
      walk.run(last = line);
    }
    drive::Walk::checkErrors();
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << name << ':' << number << ": " << last << "\n  " << failure.what() << '\n';
    for (const std::string& error : drive::loggedErrors()) std::cerr << "  logged: " << error << '\n';
    std::cerr << "  visible: " << Value::listOf(drive::visibleTexts()).toJson() << '\n';
    return 1;
  }
}

// How a damaged run spoils what the server says.
struct Damage {
  Fn<Value(const Value&)> answer, push;
  Fn<Millis()> lateness;
};

Damage corrupting(rng::Generator& chance) {
  return {.answer = [&chance](const Value& answer) { return server::damaged(answer, chance); },
          // Some come after the walk has given up waiting, and often after their screen has closed.
          .lateness = [&chance] { return chance.fraction() < 0.03 ? 6s : 0ms; }};
}

Damage edging(rng::Generator& chance) {
  const auto edged = [&chance](const Value& message) { return server::edged(message, chance); };
  return {.answer = edged, .push = edged};
}

// Only a crash, a hang or a fault (an exception that reached the event loop, a loop cut short) counts.
int runDamaged(std::istream& script, const Damage& damage) {
  drive::Walk walk;
  for (std::string line; std::getline(script, line);) {
    if (line.starts_with("shot")) continue;
    // Each client starts in a context of its own, whose server holds no damage yet.
    server::script().tamper = damage.answer;
    server::script().tamperPush = damage.push;
    server::script().lateness = damage.lateness;
    try {
      walk.run(line);
    } catch (const drive::Failure&) {
    }
    drive::loggedErrors().clear();
    if (const auto faults = std::exchange(drive::loggedFaults(), {}); !faults.empty()) {
      std::cerr << line << ": " << stringUtil::join(faults, "\n  ") << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options{
      {"--shots", "."}, {"--home", ""}, {"--corrupt", ""}, {"--edges", ""}};
  std::string name;
  for (int at = 1; at < argc; ++at) {
    const bool isOption = options.contains(argv[at]) && at + 1 < argc;
    (isOption ? options[argv[at]] : name) = argv[at + isOption];
    at += isOption;
  }
  std::ifstream file(name);
  if (!name.empty() && (!file || filelib::isDirExist(name))) {
    std::cerr << "Cannot read " << name << '\n';
    return 2;
  }
  std::istream& script = name.empty() ? std::cin : file;
  rng::Generator chance;
  if (const auto seed = Value(options["--corrupt"]).optionalInteger()) {
    chance = rng::Generator(*seed);
    return runDamaged(script, corrupting(chance));
  }
  if (const auto seed = Value(options["--edges"]).optionalInteger()) {
    chance = rng::Generator(*seed);
    return runDamaged(script, edging(chance));
  }
  return run(script, name.empty() ? "input" : name, options["--shots"], options["--home"]);
}

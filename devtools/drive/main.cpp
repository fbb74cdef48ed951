// Runs the client headless, one command a line: quorvane-drive [--shots FOLDER] [FILE]
#include <fstream>
#include <iostream>

#include "drive/screen.hpp"
#include "drive/walk.hpp"

namespace {

int run(std::istream& script, const std::string& name, const std::string& shotFolder) {
  drive::Walk walk(shotFolder);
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

}  // namespace

int main(int argc, char** argv) {
  std::string file, shotFolder = ".";
  for (int at = 1; at < argc; ++at) {
    const bool isShots = argv[at] == std::string_view("--shots") && at + 1 < argc;
    (isShots ? shotFolder : file) = argv[at += isShots];
  }
  if (file.empty()) return run(std::cin, "input", shotFolder);
  std::ifstream script(file);
  if (script) return run(script, file, shotFolder);
  std::cerr << "Cannot read " << file << '\n';
  return 2;
}

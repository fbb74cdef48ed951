/*
 * Reads the command line, sets up the platform and runs the window's loop. The order in run
 * matters: settings and directories are set before the font is checked, the window and the audio
 * device follow, and the wiring is installed before the client starts. A standard exception from
 * any of these steps is printed and becomes a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "app/app.hpp"
#include "app/wiring.hpp"
#include "platform/audio/audio.hpp"
#include "platform/display/font.hpp"
#include "platform/scenes/sceneManager.hpp"
#include "platform/storage/resources.hpp"
#include "platform/system/settings.hpp"
#include "platform/window/window.hpp"
#include "util/context.hpp"
#include "util/filelib.hpp"
#include "util/gameTitle.hpp"
#include "util/logging.hpp"
#include "util/rng.hpp"
#include "util/text.hpp"

namespace {

// XDG_DATA_HOME wins when it is set; otherwise the path goes under HOME, or under the current
// directory when that is unset too.
std::string usualHome() {
  if (const char* data = std::getenv("XDG_DATA_HOME")) return concat(data, "/quorvane");
  const char* home = std::getenv("HOME");
  return concat(home ? home : ".", "/.local/share/quorvane");
}

struct Options {
  std::vector<std::string> resources{"."};
  std::string settings = "settings.json";
  std::string home = usualHome();
  bool isTraced = false;
};

void traceScenesAndErrors() {
  logging::listen([](const logging::Entry& entry) {
    if (entry.level != logging::Level::info) std::cout << "error " << entry.text << std::endl;
  });
  // The name is compared on each frame with the one seen before, so a line is printed only when
  // the scene changes.
  stage().onFrame([last = std::string()]() mutable {
    const std::string name = sceneManager().currentSceneName();
    if (std::exchange(last, name) == name) return;
    std::cout << "scene " << name << (SceneManager::isRegistered(name) ? "" : " (stand-in)") << std::endl;
  });
}

void run(const Options& options) {
  // Declared first and so destroyed last, after the window.
  const Context context;
  rng::seed(std::chrono::system_clock::now().time_since_epoch().count());
  settings::set(Value::fromJson(filelib::read(options.settings).value_or("")));
  // An unreadable file is replaced by empty text before parsing, so this one check serves both for
  // it and for a file that holds no table.
  if (!settings::all().isTable())
    throw std::runtime_error("Cannot read the settings file " + options.settings);
  storage::setDirectories({options.resources, options.home + "/documents", options.home + "/temporary"});
  if (!font::isAvailable()) throw std::runtime_error(concat("Cannot load the font ", font::file));
  Window window(gameTitle);
  audio::openDevice();
  if (options.isTraced) traceScenesAndErrors();
  app::installWiring();
  app::start();
  window.run();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App command(gameTitle);
  command.add_option("--resources", options.resources, "Folders that hold assets/, searched in order");
  command.add_option("--settings", options.settings, "Hosts, keys and device")->take_last();
  command.add_option("--home", options.home, "Where saved files and downloads go")->take_last();
  command.add_flag("--trace", options.isTraced, "Prints each scene that opens, and each error");
  CLI11_PARSE(command, argc, argv);
  // By default a write to a closed socket or pipe would end the process; with the signal ignored
  // the write returns an error instead.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    run(options);
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}

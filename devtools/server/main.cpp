/*
 * Runs a local game server until it is told to stop. Command-line flags fill the options, the
 * listener is built from them with the settings and the phase, and the main thread then sleeps
 * until an interrupt or terminate signal ends the process through normal destruction.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "drive/checkout.hpp"
#include "server/listener.hpp"
#include "util/filelib.hpp"

int main(int argc, char** argv) try {
  server::Options options;
  std::string phase = "running", settings = checkout::sourcePath("devtools/settings.json");
  CLI::App command("The stand-in game server; it listens on loopback only");
  command.add_option("--http-port", options.httpPort);
  command.add_option("--socket-port", options.socketPort);
  command.add_option("--settings", settings, "Where the cipher's key and vector come from");
  command.add_option("--phase", phase)
      ->check(CLI::IsMember({"preview", "running", "settling", "claiming", "over"}));
  command.add_flag("--new-player", options.isNewPlayer, "Roles start with the tutorial");
  command.add_flag("--fix-pack", options.offersFixPack, "Offers a hot update");
  command.add_flag("--require-cipher", options.isCipherRequired, "Turns away game requests in the clear");
  // Returns from main by itself on a bad flag or a help request, so nothing below has started
  // then.
  CLI11_PARSE(command, argc, argv);

  // Blocked before any thread starts, so that only the wait below hears them.
  sigset_t endings;
  sigemptyset(&endings);
  for (const int ending : {SIGINT, SIGTERM}) sigaddset(&endings, ending);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);
  // Without this, writing to a connection the client has closed would kill the process.
  std::signal(SIGPIPE, SIG_IGN);

  const server::Listener listener(options, Value::fromJson(filelib::read(settings).value_or("")), phase);
  // The flush lets a script reading through a pipe see the line at once.
  std::cout << "Listening on 127.0.0.1:" << listener.options().httpPort << std::endl;
  int ending = 0;
  sigwait(&endings, &ending);
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return 1;
}

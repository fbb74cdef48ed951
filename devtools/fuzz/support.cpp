/*
 * Gives the fuzzers a client that starts from a known state: virtual time, the checkout's settings
 * and an empty sandbox. One scratch folder is made on first use and kept for the process; a Client
 * empties the sandbox inside it when it is made and clears the stage when it goes. zipBytes writes
 * to the temporary directory, so a Client has to exist before it is called. After an input, strays
 * shows what was written beside the two permitted directories, and fail turns a finding into an
 * abort.
 */
#include "support.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/display/node.hpp"
#include "platform/engine.hpp"
#include "platform/storage/resources.hpp"
#include "platform/system/settings.hpp"
#include "platform/time/appClock.hpp"
#include "util/filelib.hpp"
#include "util/logging.hpp"

namespace fuzz {
namespace {

constexpr double startTime = 1781668800;

// The folder outlives every input, so strays of one input are still seen by the next.
struct Scratch {
  Scratch() {
    std::string made = std::filesystem::temp_directory_path() / "quorvane-fuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so `made` holds the real folder's name afterwards.
    if (!mkdtemp(made.data())) fail("no scratch folder");
    root = made;
  }
  // Runs at a normal exit only: the abort in fail skips static destructors, so the folder stays
  // after a crash.
  ~Scratch() { filelib::remove(root); }
  std::string sandbox() const { return root + "/sandbox"; }

  std::string root;
};

const Scratch& scratch() {
  static const Scratch made;
  return made;
}

const Value& checkoutSettings() {
  static const Value read = Value::fromJson(filelib::read(SOURCE_DIR "/devtools/settings.json").value_or(""));
  return read;
}

}  // namespace

Client::Client(const Value& overrides) {
  logging::listen([isVerbose = std::getenv("QUORVANE_LOG") != nullptr](const logging::Entry& entry) {
    if (isVerbose) std::fprintf(stderr, "%s:%d: %s\n", entry.file, entry.line, entry.text.c_str());
  });
  appClock::makeVirtual(startTime);
  // The overrides go into a new Value, because the settings read from the checkout are kept for
  // the next client.
  settings::set(Value(checkoutSettings()).merge(overrides));
  const std::string sandbox = scratch().sandbox();
  filelib::remove(sandbox);
  storage::setDirectories({{SOURCE_DIR, ART_DIR}, sandbox + "/documents", sandbox + "/temporary"});
}

Client::~Client() {
  for (const Node child : stage().children()) child.removeSelf();
  engine::runFrame();
}

std::string_view bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

std::string zipBytes(const ZipEntries& entries) {
  const std::string path = storage::temporaryPath("entries.zip");
  writeZip(path, entries);
  return filelib::read(path).value_or("");
}

bool runFramesUntil(Fn<bool()> isDone, int limit) {
  for (; !isDone(); engine::runFrame()) {
    // With a limit of 2 the test runs three times around two frames, so the last frame's effect
    // still counts.
    if (limit-- == 0) return false;
  }
  return true;
}

std::vector<std::string> strays() {
  std::vector<std::string> found;
  for (const std::string& name : filelib::listDir(scratch().root)) {
    if (name != "sandbox") found.push_back(name);
  }
  for (const std::string& name : filelib::listDir(scratch().sandbox())) {
    if (name != "documents" && name != "temporary") found.push_back("sandbox/" + name);
  }
  return found;
}

void fail(std::string_view what) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzz

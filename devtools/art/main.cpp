// Paints the stand-in art: quorvane-paint PAINTER_FOLDER OUTPUT_FOLDER
#include <atomic>
#include <iostream>
#include <mutex>
#include <thread>

#include "art/style.hpp"
#include "platform/codec/crypto.hpp"
#include "util/filelib.hpp"
#include "util/value.hpp"

// The font libraries keep their caches until the process ends.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using Entries = std::map<std::string, art::Entry>;

// Any change to the painter may change any picture.
std::string painterVersion(const std::string& folder) {
  // The ending "pp" covers both .cpp and .hpp. The lists stay out of the version, since what they
  // say is in each entry's recipe.
  std::string sources;
  for (const std::string& name : filelib::listFiles(folder)) {
    if (name.ends_with("pp")) sources += *filelib::read(folder + "/" + name);
  }
  return crypto::md5Hex(sources).substr(0, 8);
}

// Gives the paths that could not be made.
std::vector<std::string> makeAll(const std::vector<const art::Entry*>& entries, const std::string& output) {
  std::vector<std::string> failed;
  std::atomic<size_t> next = 0;
  std::mutex failure;
  const auto work = [&] {
    // Each step of the shared counter hands one entry to one worker, so no picture is painted
    // twice.
    for (size_t at; (at = next++) < entries.size();) {
      // An exception that left a thread would end the process, so it is turned into a message and
      // a failed path.
      try {
        art::make(*entries[at], output);
      } catch (const std::exception& reason) {
        const std::scoped_lock lock(failure);
        std::cerr << entries[at]->origin << ": " << entries[at]->path << ": " << reason.what() << '\n';
        failed.push_back(entries[at]->path);
      }
    }
  };
  std::vector<std::thread> workers;
  // hardware_concurrency may give 0, and 1 halves to 0, so at least one worker is started.
  for (unsigned count = std::max(std::thread::hardware_concurrency() / 2, 1u); count > 0; --count)
    workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();
  return failed;
}

// The driver reads these, so that a walk can tap and expect what is written on a picture.
Value captionsOf(const Entries& entries) {
  Value captions = Value::record();
  // Goes through all entries and not just the repainted ones, because the captions file is written
  // anew on each run.
  for (const auto& [path, entry] : entries) {
    if (!entry.text("label").empty()) captions.set(path, entry.text("label"));
  }
  return captions;
}

// Removes files that are no longer listed, then repaints the entries whose version and recipe
// differ from the record of the last run. The new record is written after the workers have ended,
// so an interrupted run is not taken for a finished one.
bool paintChanged(const std::string& folder, const std::string& output) {
  const Entries entries = art::readLists(folder + "/lists");
  const std::string version = painterVersion(folder), record = output + "/painted.json";
  const Value before = Value::fromJson(filelib::read(record).value_or(""));
  for (const auto& [path, recipe] : before.fields()) {
    if (!entries.contains(path.text())) filelib::remove(output + "/" + path.text());
  }
  Value painted = Value::record();
  // Points into the map of entries, which must stay unchanged until makeAll returns.
  std::vector<const art::Entry*> changed;
  for (const auto& [path, entry] : entries) {
    painted.set(path, version + " " + entry.recipe());
    if (painted[path] != before[path]) changed.push_back(&entry);
  }
  const auto failed = makeAll(changed, output);
  // Failed paths are left out of the record, so the next run tries them again.
  for (const std::string& path : failed) painted.erase(path);
  filelib::write(record, painted.toJson());
  filelib::write(output + "/captions.json", captionsOf(entries).toJson());
  if (!changed.empty())
    std::cout << "Painted " << changed.size() - failed.size() << " of " << entries.size() << ".\n";
  return failed.empty();
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: quorvane-paint PAINTER_FOLDER OUTPUT_FOLDER");
  return paintChanged(argv[1], argv[2]) ? 0 : 1;
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return 1;
}

// A real client is killed just before one of the calls by which it changes the disk, while it saves, fetches
// a fix pack and an art pack, installs them, and passes through the activities that remember things between
// visits (fief, mahjong, academy, recruits, court case, sea trade, selection show). Another client must then
// start on what it left, and every store must load. A short run tries a few of those calls;
// QUORVANE_KILLS=all tries each one, and =writes each write to the client's files as well, which can only cut
// a draft short.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "data/store.hpp"
#include "drive/screen.hpp"
#include "drive/walk.hpp"
#include "platform/storage/resources.hpp"
#include "sdks/nativeBridge.hpp"
#include "util/filelib.hpp"
#include "util/stringUtil.hpp"

extern char** environ;

namespace {

// Activities that remember what the player saw; the next client opens them on what the kill left.
constexpr const char* activityVisits = R"(open active.countryView {"openType": 1}
wait 600
back
open active.mahjongView
wait 600
back
open active.yingtianAcView
wait 3000
back
open active.currencyRecruitView
wait 600
back
open active.trialView {"openType": 14}
wait 600
back home
tap "大航海"
wait 1500
back)";

const std::string journey = concat(R"(boot
reply 10001 {"verStat": 2}
await text "游戏版本过低，无法继续游戏，立即更新？"
wait 300
tap "确定"
await text "更新成功，请在游戏关闭后，重启游戏！"
restart
await text "点击选区"
login here
open active.activeView {"activeType": 6}
wait 200
tap "新福利"
await text "MINGSHI888"
)",
                                   activityVisits, R"(
tap "选秀"
wait 1500
phase claiming
wait 3000
)");

const std::vector<std::string> changes{"rename",   "renameat", "renameat2", "unlink",
                                       "unlinkat", "rmdir",    "mkdir"};

std::string driver() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "quorvane-drive";
}

// Runs the driver under strace with these options, and gives its wait status.
int traced(const drive::Scratch& folder, std::vector<std::string> options) {
  // A killed client cannot remove its own scratch folders; these go with the test's.
  const std::string scratch = folder.path() + "/tmp";
  filelib::makeDir(scratch);
  options.insert(options.begin(), {"strace", "-qq", "-E", "TMPDIR=" + scratch});
  for (const std::string& word :
       {driver(), std::string("--home"), folder.path() + "/home", folder.path() + "/walk"})
    options.push_back(word);
  std::vector<char*> arguments;
  for (std::string& word : options) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  // The leak checker cannot work under a tracer.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  posix_spawn_file_actions_t output;
  posix_spawn_file_actions_init(&output);
  posix_spawn_file_actions_addopen(&output, 1, (folder.path() + "/output").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&output, 1, 2);
  pid_t child = 0;
  int status = -1;
  if (posix_spawnp(&child, "strace", &output, nullptr, arguments.data(), environ) == 0)
    waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&output);
  unsetenv("ASAN_OPTIONS");
  return status;
}

// The journey once, with each of those calls that it made.
std::vector<std::string> traceJourney(const drive::Scratch& folder, const std::vector<std::string>& calls) {
  const std::string log = folder.path() + "/calls";
  EXPECT_EQ(traced(folder, {"-y", "-o", log, "-e", "trace=" + stringUtil::join(calls, ",")}), 0)
      << filelib::read(folder.path() + "/output").value_or("");
  return stringUtil::split(filelib::read(log).value_or(""), "\n");
}

std::string between(const std::string& line, char open, char close) {
  const size_t from = line.find(open) + 1;
  return line.substr(from, line.find(close, from) - from);
}

// The calls at which a kill is tried, and the files whose writes are among them.
struct KillPoints {
  std::map<std::string, int> counts;
  std::set<std::string> written;
};

// Only writes to the client's own files count: nine in ten writes are the sanitizers probing memory through
// pipes and the stand-in making its packs, and a kill at each made the long run last for hours.
KillPoints findKillPoints(const drive::Scratch& folder, const std::vector<std::string>& calls) {
  KillPoints points;
  for (const std::string& line : traceJourney(folder, calls)) {
    const size_t bracket = line.find('(');
    if (bracket == std::string::npos) continue;
    const std::string call = line.substr(0, bracket);
    if (call == "write") {
      const std::string file = between(line, '<', '>');
      if (!file.starts_with(folder.path() + "/home/")) continue;
      points.written.insert(file);
    }
    ++points.counts[call];
  }
  return points;
}

// As the kill left them, before another client could mend them.
void checkStores() {
  using storageData::Store;
  nativeBridge::installCipher();
  for (const std::string& name : filelib::listDir(storage::documentsPath())) {
    if (!name.ends_with(".jpg")) continue;
    // Some stores are enciphered, and a store that has only been made is empty.
    const bool isEmpty = filelib::read(storage::documentsPath(name)).value_or("").empty();
    const bool isRead = Store(name).read().isTable() || Store(name, Store::Cipher::channel).read().isTable();
    EXPECT_TRUE(isEmpty || isRead) << name << " cannot be read";
  }
}

// What a kill must never leave behind: a client that cannot start or fetch its art again, or a store that
// cannot be read.
void startOnWhatIsLeft(const drive::Scratch& folder) {
  drive::Walk walk(".", folder.path() + "/home");
  checkStores();
  for (const char* line : {"restart", "await text \"点击选区\"", "login here", "expect scene home.homeView"})
    walk.run(line);
  for (const std::string& line : stringUtil::split(activityVisits, "\n")) walk.run(line);
  walk.run("expect scene home.homeView");
  walk.run("open active.activeView {\"activeType\": 6}");
  walk.run("wait 200");
  // Unless the player has seen that page, its art is fetched again.
  if (!drive::showsText("新福利")) return;
  walk.run("tap \"新福利\"");
  walk.run("await text \"MINGSHI888\"");
}

TEST(Interruption, ASaveIsOnTheDiskBeforeItTakesItsName) {
  drive::Scratch folder;
  ASSERT_TRUE(filelib::write(folder.path() + "/walk", journey));
  std::set<std::string> flushed;
  int saves = 0;
  for (const std::string& line : traceJourney(folder, {"rename", "fdatasync"})) {
    if (line.starts_with("fdatasync(")) flushed.insert(between(line, '<', '>'));
    if (!line.starts_with("rename(") || !between(line, '"', '"').ends_with(".saving")) continue;
    ++saves;
    EXPECT_TRUE(flushed.contains(between(line, '"', '"'))) << line;
  }
  EXPECT_GT(saves, 10);
}

TEST(Interruption, AKilledClientLeavesWhatTheNextOneCanStartOn) {
  const char* kills = std::getenv("QUORVANE_KILLS");
  const std::string_view chosen = kills ? kills : "";
  const bool isEveryCall = chosen == "all" || chosen == "writes";
  drive::Scratch folder;
  ASSERT_TRUE(filelib::write(folder.path() + "/walk", journey));
  std::vector<std::string> calls = changes;
  if (chosen == "writes") calls.push_back("write");
  const KillPoints points = findKillPoints(folder, calls);
  const std::map<std::string, int>& counts = points.counts;
  ASSERT_GT(counts.size(), 2u);
  int total = 0;
  for (const auto& entry : counts) total += entry.second;
  // A short run takes every fifteenth call, counted across all of them.
  int turn = 0;
  for (const auto& [call, count] : counts) {
    for (int time = 1; time <= count; ++time, ++turn) {
      if (!isEveryCall && turn % 15 != 7) continue;
      SCOPED_TRACE(concat("killed at ", call, " number ", time, " of ", count));
      filelib::remove(folder.path() + "/home");
      std::vector<std::string> options{"-o", "/dev/null", "-e",
                                       concat("inject=", call, ":signal=KILL:when=", time)};
      // With paths given, strace counts only the calls on them.
      if (call == "write")
        for (const std::string& file : points.written) options.insert(options.end(), {"-P", file});
      const int status = traced(folder, options);
      // A run that the kill missed still leaves whole files, and the points after it are worth trying.
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
          << filelib::read(folder.path() + "/output").value_or("");
      try {
        startOnWhatIsLeft(folder);
      } catch (const drive::Failure& failure) {
        ADD_FAILURE() << failure.what();
      }
    }
  }
  EXPECT_EQ(turn, total);
}

}  // namespace

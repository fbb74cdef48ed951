/*
 * Keeps each pack on disk as a zip with the version in its name and an unpacked folder with a
 * marker file for that version. A request for a pack that is not ready goes through load, which
 * drops the folder, downloads the zip if it is absent and passes it to an extraction queue. The
 * queue unpacks into a temporary folder, moves that into place and then tells the listeners.
 * applyConfiguration has to run before readyLoadFunc, which looks packs up in the table filled
 * there; art packs bring their own url and version.
 */
#include <deque>

#include "data/schema.hpp"
#include "data/serverData.hpp"
#include "gamelib/fileCache/packFiles.hpp"
#include "platform/storage/archive.hpp"
#include "platform/storage/resources.hpp"
#include "util/context.hpp"
#include "util/filelib.hpp"
#include "util/logging.hpp"

// The files themselves are the index: a zip is only ever there whole, and a marker is written last.
namespace gFileCache {
namespace {

// Counts the first attempt too.
constexpr int maxUnpackTries = 5;

struct Family {
  LoadType loadType;
  const char *zipName, *unZipFolder;
};

// The first row also serves a load type that is not listed. Version 2 of clothing 5 has its zip at
// "assets/clothZip/cloth5_2.zip" and its folder at "assets/image/cloths/cloth5".
constexpr Family families[] = {{LoadType::cloth, "cloth", "cloths"},
                               {LoadType::head, "head", "heads"},
                               {LoadType::skin, "skin", "skins"},
                               {LoadType::badge, "badge", "badges"},
                               {LoadType::theme, "theme", "themes"},
                               {LoadType::headBg, "headBg", "headBgs"},
                               {LoadType::shoppingBg, "shoppingBg", "shoppings"},
                               {LoadType::story, "story", "stories"},
                               {LoadType::active, "active", "active"},
                               {LoadType::welfare, "welfare", "welfare"},
                               {LoadType::draw, "draw", "draw"}};

const Registered<serverData::Schema> schema{
    "commonLoadConfig", {"9202", {"loadType", {"loadparameter", {"zipID", "zipVer", "zipUrl"}}}, 1}};

const Family& familyOf(LoadType loadType) {
  const Family* found = std::ranges::find(families, loadType, &Family::loadType);
  return found == std::end(families) ? families[0] : *found;
}

// Relies on the art types having the highest numbers in LoadType; any type added above them would
// count as art as well.
bool isArt(LoadType loadType) { return loadType >= LoadType::active; }
std::string zipFolder(LoadType loadType) { return concat("assets/", familyOf(loadType).zipName, "Zip"); }

// The version is part of the zip's name and the marker's, but not of the folder's, so one version
// at a time can be unpacked. zip() is relative to the documents directory, while folder() and
// marker() are full paths.
struct Pack {
  LoadType loadType;
  int64_t id, version;

  std::string zip() const {
    return concat(zipFolder(loadType), "/", familyOf(loadType).zipName, id, "_", version, ".zip");
  }
  std::string folder() const { return storage::documentsPath(packFolder(loadType, id)); }
  std::string marker() const { return concat(folder(), "/VERSION_", version); }
  bool hasZip() const { return filelib::isFileExist(storage::documentsPath(zip())); }
  // The marker has to name this very version: a folder with VERSION_2 is not ready for version 3.
  // Without its zip, even an unpacked pack counts as not ready.
  bool isReady() const { return hasZip() && filelib::isFileExist(marker()); }
  bool operator==(const Pack&) const = default;
};

// One extraction at a time.
class UnpackQueue {
 public:
  // A pack that is already waiting or being unpacked gets one more listener, not a second
  // extraction. A size of 1 after the push means that the queue was idle; otherwise finishHead
  // starts the job when its turn comes.
  void add(const Pack& pack, Listener listener) {
    const auto queued = std::ranges::find(jobs_, pack, &Job::pack);
    if (queued != jobs_.end()) return queued->listeners.push_back(listener);
    jobs_.push_back({pack, {listener}});
    if (jobs_.size() == 1) runHead(1);
  }

 private:
  struct Job {
    Pack pack;
    std::vector<Listener> listeners;
  };

  void runHead(int attempt) {
    const Pack pack = jobs_.front().pack;
    const std::string draft = storage::temporaryPath(pack.zip());
    // Whatever an earlier attempt left in the draft is removed, so that it cannot be installed
    // along with the new files.
    filelib::remove(draft);
    filelib::makeDir(draft);
    archive::extract(storage::documentsPath(pack.zip()), draft, [=, this](const archive::Names& names) {
      // Attempts run from 1 to 5, so the fifth failure falls through to the lines below.
      if (!names && attempt < maxUnpackTries) return runHead(attempt + 1);
      // A zip that cannot be opened is fetched afresh the next time.
      if (!names) filelib::remove(storage::documentsPath(pack.zip()));
      // When extraction failed, install is not called.
      finishHead(names && install(pack, draft));
    });
  }

  static bool install(const Pack& pack, const std::string& draft) {
    // Each step runs only if the one before it succeeded. Stopping anywhere before the marker is
    // written leaves a folder without a marker, which isReady rejects, so a half-installed pack is
    // loaded again at the next request.
    const bool isInstalled = filelib::remove(pack.folder()) && filelib::move(draft, pack.folder()) &&
                             filelib::write(pack.marker(), "");
    if (!isInstalled) logging::info("errrorMsg:", pack.marker());
    return isInstalled;
  }

  void finishHead(bool isUnpacked) {
    // A copy, because the job leaves the queue before its listeners are called.
    const Job job = jobs_.front();
    jobs_.pop_front();
    // The next job starts before the listeners run, since a listener may add a pack. If it did so
    // to an empty queue first, add would start that job and this line would start it a second
    // time.
    if (!jobs_.empty()) runHead(1);
    for (const Listener& listener : job.listeners) listener({isUnpacked ? Phase::complete : Phase::failed});
  }

  std::deque<Job> jobs_;
};

// With two queues, the art of an activity does not wait behind a long row of other packs.
struct Cache {
  std::map<std::pair<LoadType, int64_t>, PackSource> sources;
  UnpackQueue packQueue, artQueue;
};

void unpack(const Pack& pack, Listener listener) {
  (isArt(pack.loadType) ? state<Cache>().artQueue : state<Cache>().packQueue).add(pack, listener);
}

bool load(const Pack& pack, const std::string& url, Listener listener) {
  // The folder goes first, so pictures of an older version are not shown while the new one is on
  // its way.
  filelib::remove(pack.folder());
  if (pack.hasZip()) {
    unpack(pack, listener);
    return false;
  }
  const auto onEvent = [pack, listener](const Event& event) {
    // The end of the download is not the end of the work: the listener is passed this event too,
    // and hears "complete" or "failed" from the queue once the zip has been dealt with.
    if (event.phase == Phase::ended) unpack(pack, listener);
    listener(event);
  };
  downloadMod::addDownloadTask(url, pack.zip(), onEvent, {.isProgress = true});
  return true;
}

// Welfare rows have column names of their own; activities and draws share the other set.
struct ArtRow {
  ArtRow(LoadType family, const Value& row)
      : id(row[family == LoadType::welfare ? "welfareID" : "activeID"].integer()),
        version(row[family == LoadType::welfare ? "welfareVer" : "activityVer"].integer()),
        url(row[family == LoadType::welfare ? "welfareUrl" : "activityUrl"].text()) {}

  int64_t id, version;
  std::string url;
};

// The tables of a family are merged before anything is deleted. If an id occurs more than once,
// the last row read decides its version.
void pruneArt(LoadType family, std::initializer_list<const char*> tables) {
  std::map<int64_t, int64_t> versions;
  for (const char* table : tables) {
    for (const Value& row : serverData::table(table))
      versions[ArtRow(family, row).id] = ArtRow(family, row).version;
  }
  deleteOtherVersions(zipFolder(family), versions);
}

}  // namespace

void deleteOtherVersions(const std::string& folder, const std::map<int64_t, int64_t>& versions) {
  for (const std::string& name : filelib::listDir(storage::documentsPath(folder))) {
    long long id = 0, version = 0;
    // The letters are skipped and both numbers must be read: "skin12_3.zip" gives id 12 and
    // version 3. It is deleted if `versions` has 4 for id 12, and kept if it has 3 or does not
    // know the id. At most 18 digits are read, which fits a 64-bit integer.
    if (std::sscanf(name.c_str(), "%*[A-Za-z]%18lld_%18lld", &id, &version) != 2 || !versions.contains(id))
      continue;
    if (versions.at(id) != version) filelib::remove(storage::documentsPath(folder + "/" + name));
  }
}

void applyConfiguration() {
  auto& sources = state<Cache>().sources;
  // Packs that the new tables no longer name must not stay on offer.
  sources.clear();
  for (const Family& family : families) {
    // Art packs stay out of the table, so readyLoadFunc answers false for them; they are loaded
    // through loadArtZip.
    if (isArt(family.loadType)) continue;
    std::map<int64_t, int64_t> versions;
    for (const Value& row :
         serverData::table("commonLoadConfig")[static_cast<int>(family.loadType)]["loadparameter"]) {
      sources[{family.loadType, row["zipID"].integer()}] = {row["zipUrl"].text(), row["zipVer"].integer()};
      versions[row["zipID"].integer()] = row["zipVer"].integer();
    }
    deleteOtherVersions(zipFolder(family.loadType), versions);
  }
  pruneArt(LoadType::active, {"allpowerful", "areaAllpowerful"});
  pruneArt(LoadType::welfare, {"welfareConfig"});
  pruneArt(LoadType::draw, {"multiDrawAward"});
  pruneShareImages();
}

const std::map<std::pair<LoadType, int64_t>, PackSource>& commonDownLoadConfig() {
  return state<Cache>().sources;
}

// Accepts a marker of any version and does not ask for the zip, unlike Pack::isReady.
bool isUnpacked(LoadType loadType, int64_t zipID) {
  const auto names = filelib::listDir(storage::documentsPath(packFolder(loadType, zipID)));
  return std::ranges::any_of(names, [](const std::string& name) { return name.starts_with("VERSION_"); });
}

bool readyLoadFunc(LoadType loadType, int64_t zipID) {
  const auto source = commonDownLoadConfig().find({loadType, zipID});
  if (source == commonDownLoadConfig().end()) return false;
  const Pack pack{loadType, zipID, source->second.zipVer};
  if (pack.isReady()) return true;
  // If the table says version 3 and the folder holds VERSION_2, load deletes the folder and gets
  // version 3. Without a url nothing is touched, and the older folder stays usable.
  if (!source->second.zipUrl.empty()) load(pack, source->second.zipUrl, {});
  return false;
}

std::string packFolder(LoadType loadType, int64_t zipID) {
  return concat("assets/image/", familyOf(loadType).unZipFolder, "/", familyOf(loadType).zipName, zipID);
}

bool isArtReady(LoadType family, int64_t id, int64_t version) { return Pack{family, id, version}.isReady(); }

bool loadArtZip(LoadType family, const std::string& url, int64_t id, int64_t version, Listener listener) {
  return load({family, id, version}, url, listener);
}

void loadArtImage(LoadType family, const Value& row, Listener listener, Callback onReady) {
  // These names bind by position, so they depend on the order of the members in ArtRow.
  const auto [id, version, url] = ArtRow(family, row);
  if (isArtReady(family, id, version)) return onReady();
  loadArtZip(family, url, id, version, listener);
}

}  // namespace gFileCache

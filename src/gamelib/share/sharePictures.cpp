/*
 * Collects the configured pictures of a share from the file cache, downloading those that are out
 * of date. The channel's row gives up to three entries, and a `Fetch` owned by the dimming mask
 * follows each download with a deadline of its own. When no deadline is active any more, the files
 * present on disk decide the answer. The mask is then removed and the callback gets the pictures.
 */
#include "gamelib/share/sharePictures.hpp"

#include "cUI/cui.hpp"
#include "data/schema.hpp"
#include "data/serverData.hpp"
#include "gamelib/fileCache/icons.hpp"
#include "sdks/sdk.hpp"
#include "util/registry.hpp"

namespace {

constexpr int overlayID = 5, qrCodeID = 6;
// The main picture and the QR code; the overlay may be missing.
constexpr size_t neededPictures = 2;
constexpr Millis patience = 10s;

const Registered<serverData::Schema> schema{
    "shareBasicConfig",
    {.id = "9187",
     .fields = {"channel", {"shareConfig", {"shareID", "shareUrl", "shareVer"}}},
     .indexBy = 1}};

struct Entry {
  int shareID;
  std::string url;
  int64_t version;
  Task deadline;  // active while the picture is awaited

  Resource file() const { return {gFileCache::sharePath(url, shareID, version), BaseDir::documents}; }
};

// The main picture, the QR code and the overlay, up to the first that is not configured.
std::vector<Entry> entriesFor(int shareID) {
  const Value& rows = serverData::table("shareBasicConfig")[sdk::getChannel()]["shareConfig"];
  std::vector<Entry> entries;
  // This order is also the drawing order, and the first gap ends the list: without a QR code row
  // the overlay is not looked for either.
  for (const int id : {shareID, qrCodeID, overlayID}) {
    const auto row = std::ranges::find_if(rows, [id](const Value& each) { return each["shareID"] == id; });
    if (row == rows.end()) break;
    entries.push_back({id, (*row)["shareUrl"].text(), (*row)["shareVer"].integer()});
  }
  return entries;
}

// Lives as long as its mask, so a download that ends late finds nobody listening.
class Fetch {
 public:
  Fetch(Node mask, std::vector<Entry> entries, Fn<void(const std::vector<Resource>&)> onPictures)
      : mask_(mask), entries_(std::move(entries)), onPictures_(onPictures) {}

  void start() {
    for (Entry& entry : entries_) {
      // Listeners and deadlines refer to elements of `entries_`, so the vector must not grow or
      // shrink after this.
      const auto listener = [this, &entry](const downloadMod::Event& event) { follow(entry, event.phase); };
      if (!gFileCache::isShareSame(entry.url, entry.shareID, entry.version, mask_.whileAlive(listener)))
        await(entry);
    }
    // With no picture awaited, no event would come to end the fetch, so this call does it.
    finishIfSettled();
  }

 private:
  void follow(Entry& entry, downloadMod::Phase phase) {
    if (phase == downloadMod::Phase::began) await(entry);
    if (phase == downloadMod::Phase::ended || phase == downloadMod::Phase::failed) settle(entry);
  }

  void await(Entry& entry) {
    // The wait starts afresh when a download begins, so its 10 seconds do not include the time
    // before that.
    entry.deadline.cancel();
    entry.deadline = mask_.after(patience, [this, &entry] { settle(entry); });
  }

  // Reached by the end of a download, by its failure and by the deadline alike; whether the
  // picture is there is checked later.
  void settle(Entry& entry) {
    std::exchange(entry.deadline, {}).cancel();
    finishIfSettled();
  }

  void finishIfSettled() {
    // A picture that missed its deadline still counts if its file arrives while another is
    // awaited.
    if (std::ranges::any_of(entries_, [](const Entry& entry) { return entry.deadline.isActive(); })) return;
    std::vector<Resource> pictures;
    for (const Entry& entry : entries_) {
      // Stopping at the first missing file keeps the order intact. Without the overlay two
      // pictures remain, which is enough; without the QR code only the main one remains, and the
      // list is emptied.
      if (!hasPicture(entry.file())) break;
      pictures.push_back(entry.file());
    }
    if (pictures.size() < neededPictures) pictures.clear();
    mask_.removeSelf();
    onPictures_(pictures);
  }

  Node mask_;
  std::vector<Entry> entries_;
  Fn<void(const std::vector<Resource>&)> onPictures_;
};

}  // namespace

void fetchSharePictures(int shareID, Fn<void(const std::vector<Resource>&)> onPictures) {
  const std::vector<Entry> entries = entriesFor(shareID);
  // With too few pictures configured the answer comes at once, and the screen is not dimmed.
  if (entries.size() < neededPictures) return onPictures({});
  const Node mask = cui::newMaskLayer(0.5);
  mask.own<Fetch>(mask, entries, onPictures).start();
}

// The entries that lead out of the game. They ask no model, have no dot and leave the bar alone.
#include <algorithm>

#include "data/runtimeData.hpp"
#include "platform/system/native.hpp"
#include "scene/home/entryBar/entry.hpp"
#include "sdks/sdk.hpp"
#include "tools/timelib.hpp"

namespace entryBar {
namespace {

// Both ends belong to the window: with aStart 100 and iEnd 200, the times 100 and 200 count and
// 201 does not.
bool isInWindow(const ActivityTime& run) {
  const int64_t now = timelib::getCurTime();
  return run.aStart <= now && now <= run.iEnd;
}

struct SocialPage : Entry {
  using Entry::Entry;
  // The entry is listed only if the key exists, which is what lets `address` read the same key
  // when the entry is built.
  static std::vector<EntryRow> listed(const EntryRow& row) {
    return listedIf(runtimeData::other().has("facebookUrl"), row);
  }
  bool isOpen() override { return true; }
  void tap() override { native::openURL(address); }

  const std::string address = runtimeData::other()["facebookUrl"].text();
};

struct SpringFestival : Entry {
  using Entry::Entry;
  bool isOpen() override {
    return std::ranges::any_of(ActivityTime::all(20),
                               [](const ActivityTime& run) { return run.smallType == 3 && isInWindow(run); });
  }
  void tap() override { sdk::openWebActivity("0204hk"); }
};

struct WebActivity : Entry {
  using Entry::Entry;
  // Each open run overwrites `openPage`, so if two runs are open at once, the later in the table
  // wins. The id is captured as a string of its own, so the callback doesn't depend on `run` after
  // the loop. `tap` calls `openPage` without a test and so relies on this method having filled it.
  bool isOpen() override {
    for (const ActivityTime& run : ActivityTime::all(22)) {
      if (isInWindow(run)) openPage = [id = concat(run.smallType)] { sdk::openWebActivity(id); };
    }
    if (openPage) sdk::setjumpFunc("WY", openPage);
    return static_cast<bool>(openPage);
  }
  void tap() override { openPage(); }

  Callback openPage;
};

struct Forum : Entry {
  using Entry::Entry;
  static std::vector<EntryRow> listed(const EntryRow& row) {
    return listedIf(runtimeData::data().BbsState, row);
  }
  bool isOpen() override { return true; }
  void tap() override {
    if (sdk::isSupportForumMain() != 0) sdk::jumpToForum();
  }
};

struct ChannelForum : Entry {
  using Entry::Entry;
  static std::vector<EntryRow> listed(const EntryRow& row) {
    return listedIf(sdk::qudaoLuntanUrl().has_value(), row);
  }
  bool isOpen() override { return true; }
  // The address is asked for again at the tap instead of being kept from `listed`; if there is
  // none by then, the tap does nothing.
  void tap() override {
    if (const auto address = sdk::qudaoLuntanUrl()) native::openURL(*address);
  }
};

// The kinds are local to this file, so these objects are what makes them reachable by name. A new
// kind needs its own line here.
const RegisteredKind<SocialPage> socialPage{"socialPage"};
const RegisteredKind<SpringFestival> springFestival{"springFestival"};
const RegisteredKind<WebActivity> webActivity{"webActivity"};
const RegisteredKind<Forum> forum{"forum"};
const RegisteredKind<ChannelForum> channelForum{"channelForum"};

}  // namespace
}  // namespace entryBar

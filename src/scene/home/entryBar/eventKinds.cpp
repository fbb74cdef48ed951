// The entries of themed events that need more than their row.
#include "data/serverData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/queries.hpp"
#include "model/storeKeys.hpp"
#include "scene/home/entryBar/entry.hpp"
#include "tools/timelib.hpp"

namespace entryBar {
namespace {

// Adds the player's last entry to the dot: it is also lit while that time lies before the event's
// `iStart`.
struct Warlords : Entry {
  using Entry::Entry;
  bool isRed() override {
    const auto event = run();
    return Entry::isRed() || (event && seenAt() < event->iStart);
  }
  void enter() override {
    // The mark moves only while it lies before the event's end: a visit at 500 with an end at 400
    // leaves it as it is. It is set ahead of the base `enter`, whose refresh reads it again for
    // the dot.
    if (const auto event = run(); event && event->iEnd > seenAt())
      userModel::warlordsSeenAt.set(timelib::getCurTime());
    Entry::enter();
  }
  static int64_t seenAt() { return userModel::warlordsSeenAt.get(); }
};

struct WallPatrol : Entry {
  using Entry::Entry;
  int neededOffice() const override { return userModel::data().openDefendCityOfficeLv; }
};

struct Academy : Entry {
  using Entry::Entry;
  int neededOffice() const override { return serverData::table("sutraConfig")[10][1].asInt(1); }
  bool isRed() override { return Entry::isRed() || userModel::academyAward.get() == 1; }
};

struct Banquet : Entry {
  using Entry::Entry;
  // Openness is taken before the refresh and decides the rest. The base tap is not called, so its
  // lock, pack and table tests do not apply.
  void tap() override {
    const bool isHeld = isOpen();
    bar_.refresh();
    if (isHeld) return enter();
    gUI::toast("暂无大人开宴");
  }
};

struct Mahjong : Entry {
  using Entry::Entry;
  bool isRed() override {
    // The server's information for the run counts only once the stored number is above 0.
    const bool hasHadTeam = userModel::mahjongTeams.get() > 0;
    return Entry::isRed() || (hasHadTeam && userModel::getRedInfo(row_.run.big, row_.run.small));
  }
};

const RegisteredKind<Warlords> warlords{"warlords"};
const RegisteredKind<WallPatrol> wallPatrol{"wallPatrol"};
const RegisteredKind<Academy> academy{"academy"};
const RegisteredKind<Banquet> banquet{"banquet"};
const RegisteredKind<Mahjong> mahjong{"mahjong"};

}  // namespace
}  // namespace entryBar

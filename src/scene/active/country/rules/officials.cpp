/*
 * Answers who holds which fief post and under what name, and keeps those lists in step after
 * renames, appointments and departures. `tGaiHName` overrides configured names, `tUserInfo` holds
 * the names shown for posts, and `tNumberData` holds the players by key. An appointment has to
 * update both `tUserInfo`, through `amendOfficialName`, and `tNumberData`, through
 * `getChangeTData`, as neither calls the other. Post 0 stands for no post.
 */
#include "scene/active/country/rules/officials.hpp"

#include <algorithm>
#include <ranges>

namespace country {
namespace {

template <class Row>
auto findPost(std::vector<Row>& rows, int post) {
  return std::ranges::find(rows, post, &Row::post);
}
// An appointment appends a post's new holder after its old one, so the last entry holds.
template <class Row>
const Row* lastOfPost(const std::vector<Row>& rows, int post) {
  const auto found = std::ranges::find(rows | std::views::reverse, post, &Row::post);
  return found == rows.rend() ? nullptr : &*found;
}

const PostRow* configured(const Config& config, int post) {
  const auto found = std::ranges::find(config.posts, post, &PostRow::id);
  return found == config.posts.end() ? nullptr : &*found;
}

}  // namespace

// Falls back in three steps: the configured name, the built-in one for posts 1 to 8, then the
// commoner name. Post 5 without a configured name gives `builtIn[4]`; an unconfigured post 9 gives
// `commonerName`.
std::string getFourName(const Config& config, int post) {
  static const char* const builtIn[] = {"工部尚书", "兵部尚书", "户部尚书", "礼部尚书",
                                        "侍郎",     "总兵",     "巡抚",     "知府"};
  if (const PostRow* row = configured(config, post); row && !row->name.empty()) return row->name;
  if (post >= 1 && post <= std::ssize(builtIn)) return builtIn[post - 1];
  return config.commonerName;
}

std::string Officials::officialChangeName(const Config& config, int post) const {
  if (const PostName* given = lastOfPost(tGaiHName, post)) return given->name;
  const PostRow* row = configured(config, post);
  return row ? row->name : "";
}

PostInfo Officials::getIdInfo(const Config& config, int post) const {
  PostInfo info{.id = post, .name = officialChangeName(config, post), .holderName = "暂无玩家"};
  // `officialChangeName` is empty for a post with neither a given nor a configured name, and only
  // then do the fallback names apply.
  if (info.name.empty()) info.name = getFourName(config, post);
  if (const PostCount* count = lastOfPost(tRenMNum, post)) info.appointments = count->count;
  if (const PostHolderName* holder = lastOfPost(tUserInfo, post)) {
    info.holderName = holder->name;
    info.headID = holder->headID;
  }
  return info;
}

int Officials::getIDNumInfo(int post) const {
  return static_cast<int>(std::ranges::count(tNumberData, post, &HolderRow::post));
}

std::vector<HolderRow> Officials::getPositionIdData(int post) const {
  std::vector<HolderRow> rows;
  std::ranges::copy_if(tNumberData, std::back_inserter(rows),
                       [post](const HolderRow& row) { return row.post == post; });
  return rows;
}

void Officials::changeTdataType(const std::vector<PostRow>& posts) {
  tNumberConfig.clear();
  // Court posts share one group at the front and each other post gets its own: court posts 1 and 2
  // with others 5 and 6 give {1, 2}, {5}, {6}.
  std::vector<PostRow> court;
  std::ranges::copy_if(posts, std::back_inserter(court),
                       [](const PostRow& row) { return row.kind == PostRow::court; });
  if (!court.empty()) tNumberConfig.push_back(court);
  for (const PostRow& row : posts) {
    if (row.kind != PostRow::court) tNumberConfig.push_back({row});
  }
}

void Officials::amendName(int post, const std::string& name) {
  if (const auto given = findPost(tGaiHName, post); given != tGaiHName.end()) {
    given->name = name;
  } else {
    tGaiHName.push_back({post, name});
  }
}

void Officials::amendOfficialName(const std::optional<LookedUpPlayer>& member, int newPost) {
  const int present = member ? member->post : 0;
  const PostHolderName record{newPost, member ? member->name : "", member ? member->figure[1].asInt() : 0};
  // The entry is looked up by the member's present post and rewritten with the new one, so it
  // moves along with him. Without a member the lookup uses post 0 and the record has a blank name.
  if (const auto entry = findPost(tUserInfo, present); entry != tUserInfo.end()) {
    *entry = record;
  } else {
    tUserInfo.push_back(record);
  }
}

void Officials::getChangeTData(PlayerKey player, int newPost, int oldPost, const LookedUpPlayer& member) {
  const auto isHeld = [&](const HolderRow& row) { return row.post == oldPost && row.key == player; };
  if (oldPost == 0) {
    if (newPost > 0) tNumberData.push_back({newPost, member.key, member.name, member.figure});
    return;
  }
  // Rows are copied out before the erase, which would otherwise lose the name and figure the new
  // row needs; with new post 0 they are just removed.
  std::vector<HolderRow> moved;
  std::ranges::copy_if(tNumberData, std::back_inserter(moved), isHeld);
  std::erase_if(tNumberData, isHeld);
  if (newPost == 0) return;
  for (HolderRow& row : moved) tNumberData.push_back({newPost, row.key, row.name, row.figure});
}

void Officials::dropHolder(PlayerKey player) {
  // Names are found through the holder rows, so those rows must be erased last.
  for (const HolderRow& row : tNumberData) {
    if (row.key == player)
      std::erase_if(tUserInfo, [&](const PostHolderName& name) { return name.post == row.post; });
  }
  std::erase_if(tNumberData, [&](const HolderRow& row) { return row.key == player; });
}

}  // namespace country

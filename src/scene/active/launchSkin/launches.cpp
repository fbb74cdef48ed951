/*
 * Reads launches and their skins from table rows and holds the rules of a sale: which is newest,
 * in what order skins stand, how they are marked and when the go button works. The functions keep
 * no state and take the time as `now`, so callers that need one consistent picture should pass the
 * same value.
 */
#include "scene/active/launchSkin/launches.hpp"

#include <algorithm>

#include "util/stringUtil.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace launchSkin {

LaunchSkin LaunchSkin::from(const Value& row) {
  return {row[1].asInt(),   row[2].integer(), row[3].integer(),     row[4].integer(),
          row[5].integer(), row[6].integer(), row[7].integer() == 1};
}

Launch Launch::from(const Value& row) {
  return {row["activeID"].asInt(), ActivityTime::from(row), row["title"].text(), row["themeID"].asInt(),
          row["skinList"].rows<LaunchSkin>()};
}

// For sales of 100 to 200 and 150 to 300, a `now` of 160 gives 150, and a `now` of 100 gives 0
// because neither has begun.
int64_t isNewOpen(const std::vector<LaunchSkin>& skins, int64_t now) {
  int64_t newest = 0;
  for (const LaunchSkin& skin : skins)
    if (skin.start < now && now < skin.end) newest = std::max(newest, skin.start);
  return newest;
}

std::vector<LaunchSkin> sortTime(const std::vector<LaunchSkin>& skins, int64_t now) {
  std::vector<LaunchSkin> current, announced, ended;
  // The announced flag is tested first, so the dates of such a skin play no part. A sale not yet
  // begun counts as current; one whose end equals `now` has ended.
  for (const LaunchSkin& skin : skins)
    (skin.isAnnounced ? announced : skin.end > now ? current : ended).push_back(skin);
  tablelib::bubbleSort(current, [](const LaunchSkin& a, const LaunchSkin& b) {
    return a.start != b.start ? a.start < b.start : a.end < b.end;
  });
  current.insert(current.end(), announced.begin(), announced.end());
  current.insert(current.end(), ended.begin(), ended.end());
  return current;
}

SaleMark saleMark(const LaunchSkin& skin, int64_t now) {
  // With start 100 and end 200, a `now` of 100 gives none, 101 to 200 running and 201 ended.
  if (skin.end < now) return SaleMark::ended;
  return skin.start < now ? SaleMark::running : SaleMark::none;
}

bool canGo(const LaunchSkin& skin, int64_t now) {
  return skin.start < now && now < skin.end && skin.gotoCode != 0;
}

std::optional<BookConfig> bestBook(const Awards& effect) {
  std::optional<BookConfig> best;
  for (const Award& row : effect) {
    const BookConfig book = Book::of(row.subID);
    // Strictly greater, so a later book with the same star does not replace the first.
    if (!best || book.star > best->star) best = book;
  }
  return best;
}

std::string servantEffectText(const Awards& effect) {
  const auto book = bestBook(effect);
  return book ? stringUtil::format("解锁{1}星{2}书籍", book->star,
                                   bookModel::getSpecialtyName(book->specialtyID))
              : "";
}

std::string getStr(const LaunchSkin& skin, const Value& noticeGoto) {
  const Value& row = noticeGoto[concat(skin.gotoCode)];
  // The count fills the inner text, and the result fills the outer one: with "x{1}" in 3, "Buy
  // {1}" in 4 and a count of 3, the line reads "Buy x3".
  if (row.has(4) && skin.count > 0)
    return stringUtil::format(row[4].text(), stringUtil::format(row[3].text(), skin.count));
  return row[2].text();
}

}  // namespace launchSkin

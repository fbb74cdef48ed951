/*
 * Stacks badges and then titles on a scrollable shelf, in the same three columns. The bottom edge
 * reached by the badges is handed to the titles as their starting point, and the final edge
 * decides whether the shelf scrolls at all.
 */
#include "gamelib/cards/honorShelf.hpp"

#include "model/honors.hpp"
#include "platform/display/image.hpp"
#include "util/tablelib.hpp"

namespace {

constexpr int columns = 3;

// Gives 130, 380 and 630, then starts over for the next row.
double columnX(int index) { return 130 + 250 * (index % columns); }

// Both give the bottom of what they laid out.
double addBadges(Node shelf, const std::vector<BadgeRecord>& badges) {
  double y = 80, bottom = 30;
  int count = 0;
  for (const BadgeRecord& badge : inDisplayOrder(badges)) {
    const Node card = shelf.add(userModel::createBadgeImg(badge, userModel::BadgeMode::smallCard));
    card.at(columnX(count), y);
    bottom = y + card.height() - 10;
    // A full row moves y on by the height of its last card. With cards 100 high the rows start at
    // 80 and 195; bottom is 170 after the first and 285 after the second.
    if (++count % columns == 0) y += card.height() + 15;
  }
  return bottom;
}

double addTitles(Node shelf, const std::vector<int>& honors, double bottom) {
  int count = 0;
  for (const int honorID : honors) {
    const Image title = tryImage(concat("assets/image/user/title/", userModel::getFasionID(honorID), ".png"));
    // A title without an image takes no slot, so the row has no gap.
    if (!title) continue;
    // Opens a row before its first title. Titles stand on this line, so with no badges (30) four
    // of them end at 85, 85, 85 and 140.
    if (count % columns == 0) bottom += 55;
    shelf.add(title).setAnchor(0.5, 1).at(columnX(count++), bottom);
  }
  return bottom;
}

}  // namespace

bool fillHonorShelf(ScrollView shelf, const PlayerProfile& player) {
  const std::vector<int> listed = userModel::getAllHonorProps();
  std::vector<int> honors = userModel::getHonorIDSort(player.honors);
  // Drops titles that are not among the known honor props, so they count neither for the layout
  // nor for the result.
  std::erase_if(honors, [&](int honorID) { return !tablelib::contains(listed, honorID); });
  const double bottom = addTitles(shelf, honors, addBadges(shelf, player.badges));
  // Up to 150 the content is held still: two rows of titles without badges end at 140 and are
  // locked, three end at 195 and scroll.
  shelf.setIsLocked(bottom <= 150, ScrollView::Axis::vertical);
  return !player.badges.empty() || !honors.empty();
}

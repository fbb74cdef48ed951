/*
 * Keeps a short list of searches per player and theme, newest first, and converts the whole store
 * to and from a Value. save, of and the stored form share the keys made by keyOf. One end time,
 * iEnd, covers all lists, so a later theme empties the store for everyone. Loading and storing
 * must agree on the cell order number, name, area.
 */
#include "scene/active/raiseArmy/rules/recentQueries.hpp"

#include <algorithm>

#include "util/text.hpp"

namespace raiseArmy {

std::string RecentQueries::keyOf(int64_t userID, int smallType) { return concat(userID, "ID:", smallType); }

void RecentQueries::save(const std::string& key, const RecentQuery& query, int64_t themeEnd) {
  if (!iEnd || themeEnd > *iEnd) {
    iEnd = themeEnd;
    tList.clear();
  }
  std::vector<RecentQuery>& list = tList[key];
  // A repeated search moves to the front and takes the new name; the same number on another server
  // is a separate entry.
  std::erase_if(list, [&](const RecentQuery& q) { return q.number == query.number && q.area == query.area; });
  list.insert(list.begin(), query);
  // One row is added per save, so dropping one keeps a list at the limit: the eleventh search
  // pushes out the oldest.
  if (list.size() > kept) list.pop_back();
}

const std::vector<RecentQuery>& RecentQueries::of(const std::string& key) const {
  // Gives an unknown key an empty list to refer to without adding the key to the map. A reference
  // to a found list should not be held across a save, which may change or clear it.
  static const std::vector<RecentQuery> none;
  const auto found = tList.find(key);
  return found == tList.end() ? none : found->second;
}

RecentQueries RecentQueries::from(const Value& stored) {
  RecentQueries queries;
  queries.iEnd = stored["iEnd"].optionalInteger();
  for (const auto& field : stored["tList"].fields()) {
    std::vector<RecentQuery>& list = queries.tList[field.key.text()];
    for (const Value& row : field.value) list.push_back({row[1].text(), row[2].text(), row[3].integer()});
  }
  return queries;
}

Value RecentQueries::toValue() const {
  Value lists = Value::record();
  for (const auto& [key, list] : tList) {
    Value rows = Value::list();
    for (const RecentQuery& q : list) rows.push(Value::list({q.number, q.name, q.area}));
    lists.set(key, rows);
  }
  Value stored{{"tList", lists}};
  // Without an end the field is left out and loads as empty again, and the next save then starts
  // afresh.
  if (iEnd) stored.set("iEnd", *iEnd);
  return stored;
}

}  // namespace raiseArmy

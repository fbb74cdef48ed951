/*
 * Keeps the elimination rankings of players and alliances in the juedi store, next to the digest
 * pair they arrived with, and hands them back as typed rows sorted by place. isCurrent compares a
 * given pair with the stored one, replace overwrites the pair and both lists in one go, and
 * persons and alliances read whatever was stored last. The seen marks sit in the same store under
 * their own key, so replacing the lists leaves them as they are.
 */
#include "scene/active/jueDiYaMen/rules/outLists.hpp"

#include "data/storageData.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace jueDiYaMen::outLists {
namespace {

constexpr const char* personKey = "jueDiYaMenPerSonMD5";
constexpr const char* allianceKey = "jueDiYaMenPerAllianceMD5";
constexpr const char* marksKey = "tIsFirstLookTaoTai";

std::string digestText(const Value& cell) { return cell.isPresent() ? cell.text() : "0"; }

}  // namespace

Digests Digests::of(const Value& answer) {
  return {digestText(answer["md5"][1]), digestText(answer["md5"][2])};
}

bool isCurrent(const Digests& digests) {
  const Value& store = storageData::juediData();
  const std::string person = store[personKey].text(), alliance = store[allianceKey].text();
  return !person.empty() && !alliance.empty() && Digests{person, alliance} == digests;
}

void replace(const Digests& digests, const Value& persons, const Value& alliances) {
  Value& store = storageData::juediData();
  // Anything but a table is stored as an empty list, so rows of the previous pair cannot linger
  // under the new one.
  store.set("tjueDiPerSonRank", persons.isTable() ? persons : Value::list());
  store.set("tjueDiAllianceRank", alliances.isTable() ? alliances : Value::list());
  store.set(personKey, digests.person);
  store.set(allianceKey, digests.alliance);
}

std::vector<PersonRow> persons() {
  std::vector<PersonRow> rows = storageData::juediData()["tjueDiPerSonRank"].rows<PersonRow>();
  // Overrides the state read from the row: whoever stands on this list is out.
  for (PersonRow& row : rows) row.state = RowState::out;
  tablelib::bubbleSort(rows, [](const PersonRow& a, const PersonRow& b) { return a.rank < b.rank; });
  return rows;
}

std::vector<AllianceRow> alliances(int strengthField) {
  std::vector<AllianceRow> rows;
  for (const Value& row : storageData::juediData()["tjueDiAllianceRank"])
    rows.push_back(AllianceRow::from(row, strengthField));
  tablelib::bubbleSort(rows,
                       [](const AllianceRow& a, const AllianceRow& b) { return a.outRank < b.outRank; });
  return rows;
}

bool isMarked(int64_t userID) { return storageData::juediData()[marksKey][concat(userID)].flag(); }

void setMark(int64_t userID, bool isMarked) {
  Value& marks = storageData::juediData().slot(marksKey);
  if (isMarked) {
    marks.set(concat(userID), true);
  } else {
    // Unmarking drops the entry instead of storing false, so no dead ids pile up.
    marks.erase(concat(userID));
  }
}

}  // namespace jueDiYaMen::outLists

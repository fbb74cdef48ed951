/*
 * Builds servants from the configuration tables and loads given books, skills and wife bonuses
 * into them. Servant::of copies the configuration first, then adds halos, books, skills and chat
 * lines at their starting state; the init methods put other levels in later. Adding a book can
 * also write to the shared player data, which keeps the readers of each book.
 */
#include "model/servant.hpp"

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "model/config.hpp"
#include "model/lookup.hpp"
#include "model/userModel.hpp"
#include "util/logging.hpp"
#include "util/tablelib.hpp"

namespace {

double skillValue(const Servant& servant, int skillID) {
  const ServantSkill* skill = lookUp(servant.skills, skillID);
  return skill ? skill->getValue() : 0;
}

double sortKey(const Servant& servant, servantModel::SortMode mode) {
  using enum servantModel::SortMode;
  // Aptitude is summed anew from the books, while the attribute modes read `attributes`, which
  // stay as they were until getAttr runs again.
  switch (mode) {
    case totalAttr: return servant.attributes.sum();
    case aptitude: return servant.getBookTotalAttr();
    case force: return servant.attributes.force;
    case brains: return servant.attributes.brains;
    case political: return servant.attributes.political;
    case charm: return servant.attributes.charm;
    // Mode id ends here: equal keys leave the order to the comparison of ids in sortServant.
    default: return 0;
  }
}

}  // namespace

HaloEffect HaloEffect::from(const Value& row) {
  HaloEffect effect{.kind = row[1].asInt(), .mode = row[3].asInt(), .value = row[5].number()};
  // A lone attribute is wrapped in a list, so that one loop reads both forms.
  for (const Value& each : row[2].isTable() ? row[2] : Value::list({row[2]})) {
    effect.attributes.push_back(Attribute(each.asInt()));
  }
  return effect;
}

ServantConfig ServantConfig::from(const Value& row) {
  return {.servantID = row["servantID"].asInt(),
          .name = row["name"].text(),
          .specialtyID = Attribute(row["specialtyID"].asInt()),
          .servantType = row["servantType"].asInt(),
          .sort = row["sort"].asInt(),
          .haloNoUpdate = row["haloNoUpdate"].asInt(),
          .isBone = row["isBone"] == 1};
}

Servant Servant::of(int servantID, bool isUserServant) {
  const Value& row = serverData::table("servants")[servantID];
  Servant servant{ServantConfig::from(row)};
  // Both fields must be set before the books and skills are added, since those copy them. The
  // argument also keeps the id right when the table has no row.
  servant.servantID = servantID;
  servant.isUserServant = isUserServant;
  for (const Value& haloID : row["halo"]) {
    servant.halos.push_back({haloID.asInt(), serverData::table("servantHaloBase")[haloID]["lv"].asInt()});
  }
  for (const Value& shelf : row["books"]) {
    for (const Value& bookID : shelf) servant.addBook(bookID.asInt());
  }
  servant.initSkills(row["skills"].rows<Leveled>());
  servant.tChat = serverData::table("servantChat")[servantID]["content"].texts();
  if (servant.tChat.empty()) servant.tChat.emplace_back(servantModel::fallbackChat);
  servant.servantInfo = clientData::table("servantInfo")[servantID].text(servant.servantInfo);
  return servant;
}

void Servant::initBooks(const std::vector<Leveled>& rows) {
  // Clearing first lets a second load replace the books instead of doubling them. Readers already
  // noted in bookServants stay.
  books.clear();
  for (const Leveled& row : rows) addBook(row.id, row.level);
}

void Servant::addBook(int bookID, int level) {
  Book& book = books.emplace_back(Book::of(bookID));
  book.bookLV = level;
  book.servantID = servantID;
  book.isUserServant = isUserServant;
  auto& readers = userModel::data().bookServants[bookID];
  // Servant::of builds him locked, so its books note no reader; isLock must be false before
  // initBooks runs for him to be listed. A second copy of the book keeps the entry already there.
  if (!isLock) readers.try_emplace(servantID, name);
}

void Servant::initSkills(const std::vector<Leveled>& rows) {
  skills.clear();
  for (const Leveled& row : rows) {
    // The dereference holds because both ids are given, and `of` is empty only when one is
    // missing. A repeated id replaces the earlier skill.
    ServantSkill& skill = skills[row.id] = *ServantSkill::of(row.id, servantID);
    skill.skillLV = row.level;
  }
}

void Servant::initWifeBook(const std::vector<SpecialtyValue>& rows) {
  // Specialties that are not listed keep their value, unlike the books and skills, which are
  // cleared before loading.
  for (const SpecialtyValue& row : rows) wifeBookAdd.set(row.specialty, row.value);
}

std::vector<Leveled> Servant::getBriefBooks() const {
  std::vector<Leveled> brief;
  for (const Book& book : books) brief.push_back({book.bookID, book.bookLV});
  return brief;
}

double Servant::getCritRatio() const { return skillValue(*this, ServantSkill::critRatioID); }

double Servant::getCritAdd() const { return skillValue(*this, ServantSkill::critAddID); }

int Servant::getMaxLv() const { return servantModel::getHonorConfig(honorID).maxServantLV; }

int Servant::getBookMaxLV() const { return servantModel::getHonorConfig(honorID).maxBookLV; }

void Servant::printWifeAdd() const {
  logging::info(servantID, " ", name);
  for (const Attribute which : allAttributes)
    logging::info(bookModel::getSpecialtyName(which), " +", wifeFlat[which]);
  for (const Attribute which : allAttributes) {
    logging::info(bookModel::getSpecialtyName(which), " +", wifePercent[which], "%");
  }
}

namespace servantModel {

void setSkinID(int servantID, int skinID) {
  if (Servant* own = userModel::servant(servantID)) own->skinID = skinID;
}

std::vector<Servant*> sortServant(std::vector<Servant*> list, SortMode mode) {
  if (mode < SortMode::id || mode > SortMode::charm) return list;
  tablelib::bubbleSort(list, [mode](const Servant* a, const Servant* b) {
    const double keyA = sortKey(*a, mode), keyB = sortKey(*b, mode);
    // Equal keys fall back to the lower id, so the result does not depend on the input order: with
    // 90 each, servant 3 comes before servant 7.
    return keyA != keyB ? keyA > keyB : a->servantID < b->servantID;
  });
  return list;
}

}  // namespace servantModel

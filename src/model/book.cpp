/*
 * Pairs a book's table row with one servant's progress in it and works out what the study is worth
 * and whether it can go on. `of` fills in the row only, so level and owner must be set before the
 * other methods say anything about a real servant. The level limit and the experience to spend are
 * read from that owner at each call.
 */
#include "model/book.hpp"

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "model/lookup.hpp"
#include "model/userModel.hpp"
#include "util/text.hpp"

BookConfig BookConfig::from(const Value& row) {
  return {.bookID = row["bookID"].asInt(),
          .name = row["name"].text(),
          .specialtyID = Attribute(row["specialtyID"].asInt()),
          .star = row["star"].asInt(),
          .aptitude = row["aptitude"].number(),
          .content = row["content"].text(),
          .studyTime = row["studyTime"].integer()};
}

Book Book::of(int bookID) {
  Book book{BookConfig::from(serverData::table("books")[bookID])};
  // The requested id is stored over the row's own, so a book without a row still knows which one
  // was asked for.
  book.bookID = bookID;
  return book;
}

int Book::getHanlinBookLV() const {
  return isUserServant ? lookUpOr(userModel::data().tHanlinBookLVAdd, bookID) : 0;
}

double Book::getAttr(std::optional<int> level) const {
  // A given level replaces `bookLV` only; the academy's levels are still added. At level 10 with 2
  // from the academy and an aptitude of 1.5, the result is (10 + 2) × 1.5 = 18.
  return (static_cast<double>(level.value_or(bookLV)) + getHanlinBookLV()) * aptitude;
}

std::string Book::getBookEffectInfo() const {
  return concat(bookModel::getSpecialtyName(specialtyID), "资质+", getAttr());
}

int Book::getBookMaxLV() const {
  const Servant* owner = userModel::servant(servantID);
  return owner ? owner->getBookMaxLV() : 0;
}

std::optional<int64_t> Book::getBookUpNeedExp() const {
  // Without an owner the limit is 0, so a book at its starting level of 1 already counts as full.
  if (bookLV >= getBookMaxLV()) return std::nullopt;
  return serverData::table("bookExp")[star]["exp"].optionalInteger();
}

bool Book::getIsCanUpByExp() const {
  const Servant* owner = userModel::servant(servantID);
  const auto need = getBookUpNeedExp();
  return owner && need && *need <= owner->bookExp;
}

namespace bookModel {

std::string getName(int bookID) { return Book::of(bookID).name; }

int getStar(int bookID) { return Book::of(bookID).star; }

std::string getSpecialtyName(Attribute specialty) {
  return serverData::table("specialty")[static_cast<int>(specialty)]["name"].text();
}

double getBookUpRatio(int star) { return clientData::table("book")["upRatio"][star].number(); }

}  // namespace bookModel

/*
 * Reads a cell as either a number or a label, and writes it out with the number taking precedence
 * over any text.
 */
#include "model/rank.hpp"

Rank Rank::from(const Value& cell) {
  if (cell.optionalInteger()) return Rank(cell.asInt());
  Rank rank;
  rank.label_ = cell.text();
  return rank;
}

std::string Rank::text(std::string_view whenUnknown) const {
  return numberOr(label_.empty() ? whenUnknown : label_);
}

std::string Rank::numberOr(std::string_view otherwise) const {
  return place_ ? std::to_string(*place_) : std::string(otherwise);
}

#include "scene/active/trial/variant.hpp"

#include "util/text.hpp"

namespace trial {

Variant Variant::of(int activeType) {
  if (activeType != areaType) return {};
  return {areaType, 9, 9, 1, &Switches::isOpenQintianArea};
}

std::string Variant::code(int number) const {
  return isArea() ? concat("29000", number, "_GC") : concat("09360", number);
}

}  // namespace trial

/*
 * Gives each variant its settings and request codes; a type other than 423 falls back to the local
 * defaults of the struct.
 */
#include "scene/active/trial/variant.hpp"

namespace trial {

Variant Variant::of(int activeType) {
  if (activeType != wireOf(Reach::area)) return {};
  return {.activeType = wireOf(Reach::area),
          .timeList = 9,
          .missionActivity = 9,
          .imagePack = 1,
          .noticeSwitch = &Switches::isOpenQintianArea};
}

// Both sets follow the field order of Codes: `promote`, the sixth, is 093605 or 290005_GC.
const Codes& Variant::codes() const {
  static constexpr Codes local{"093600", "093601", "093602", "093603",
                               "093604", "093605", "093606", "093607"};
  static constexpr Codes area{"290000_GC", "290001_GC", "290002_GC", "290003_GC",
                              "290004_GC", "290005_GC", "290006_GC", "290007_GC"};
  return isArea() ? area : local;
}

}  // namespace trial

#pragma once

namespace yamen {

// The notes under the servant picker: of the yamen's score, or of the damage a chase doubles.
enum class PickerNotes { yamen, damage };

}  // namespace yamen

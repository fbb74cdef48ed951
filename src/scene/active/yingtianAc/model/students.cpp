/*
 * Holds the academy's students in one map and their names in a second one that outlives them. Each
 * change of learning goes through admit or setStudent, which work out the identity again, so the
 * two always agree.
 */
#include "scene/active/yingtianAc/model/students.hpp"

#include <algorithm>

#include "util/mathlib.hpp"
#include "util/tablelib.hpp"

namespace yingtianAc {

void Roster::clear() {
  students_.clear();
  names_.clear();
}

void Roster::admit(Student student, const Config& config) {
  student.identity = config.identityOf(student.learning);
  // The name must be copied before the next line moves the student away.
  names_[student.id] = student.name;
  students_[student.id] = std::move(student);
}

const Student* Roster::find(int id) const {
  const auto found = students_.find(id);
  return found == students_.end() ? nullptr : &found->second;
}

// `change` is added, not set: 80 with a change of 30 gives 110. A negative change can lower the
// identity again.
const Student* Roster::setStudent(int id, int64_t change, const Config& config) {
  const auto found = students_.find(id);
  if (found == students_.end()) return nullptr;
  Student& student = found->second;
  student.learning = mathlib::added(student.learning, change);
  student.identity = config.identityOf(student.learning);
  return &student;
}

int64_t Roster::removeStudent(int id) {
  const auto found = students_.find(id);
  if (found == students_.end()) return 0;
  // Read before the erase, which destroys the entry. The name stays in names_ for later stories.
  const int64_t learning = found->second.learning;
  students_.erase(found);
  return learning;
}

std::vector<Student> Roster::sortStudent(bool isDescending) const {
  std::vector<Student> sorted;
  for (const auto& [id, student] : students_) sorted.push_back(student);
  // The map gives ascending ids, which the stable sort keeps among equals.
  tablelib::bubbleSort(sorted, [isDescending](const Student& a, const Student& b) {
    // Both comparisons are strict, so equals keep their id order: with 50, 50 and 70 for ids 1 to
    // 3, descending gives 3, 1, 2.
    return isDescending ? a.learning > b.learning : a.learning < b.learning;
  });
  return sorted;
}

std::string Roster::nameOf(int id) const {
  const auto found = names_.find(id);
  return found == names_.end() ? "" : found->second;
}

int listCom(const std::vector<int>& list, int value) {
  const auto found = std::ranges::find(list, value);
  return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

}  // namespace yingtianAc

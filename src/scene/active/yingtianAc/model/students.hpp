#pragma once

#include <map>
#include <string>
#include <vector>

#include "scene/active/yingtianAc/model/config.hpp"
#include "util/mathlib.hpp"

namespace yingtianAc {

struct Student {
  int id = 0;
  std::string name;
  int64_t learning = 0;
  int talentID = 0;
  int identity = 0;  // derived from the learning; 0 for none

  static Student from(const Value& row) {
    return {row[1].asInt(), row[2].text(), row[3].integer(), row[4].asInt()};
  }
};

// The students present, and the names of all who ever were: a story may name one who has left.
class Roster {
 public:
  void clear();
  // Takes the student in with the identity that its learning earns.
  void admit(Student student, const Config& config);
  const Student* find(int id) const;
  // Null when there is no such student.
  const Student* setStudent(int id, int64_t change, const Config& config);
  // The learning that the student had; 0 when absent.
  int64_t removeStudent(int id);
  // Equal learning goes by ascending id either way.
  std::vector<Student> sortStudent(bool isDescending) const;
  std::string nameOf(int id) const;
  int count() const { return static_cast<int>(students_.size()); }

 private:
  std::map<int, Student> students_;
  std::map<int, std::string> names_;
};

// Of the portrait "assets/image/wives/child/minor/boy/N.png".
inline int getChildImage(int studentID) {
  const auto rest = static_cast<int>(mathlib::wrapped(studentID, 5));
  return rest == 0 ? 5 : rest;
}

// The position of the value, from 1, or 0.
int listCom(const std::vector<int>& list, int value);

}  // namespace yingtianAc

/*
 * Counts a closure's holders, the last of which deletes it. The count is not atomic, so threads
 * must not share copies without locking.
 */
#include "util/fn.hpp"

namespace detail {

SharedClosure::SharedClosure(const SharedClosure& other) : closure_(other.closure_) {
  if (closure_) ++closure_->holders;
}

SharedClosure& SharedClosure::operator=(const SharedClosure& other) {
  // The copy takes over the old closure and releases it on return, which also makes
  // self-assignment harmless.
  SharedClosure copy(other);
  std::swap(closure_, copy.closure_);
  return *this;
}

SharedClosure::~SharedClosure() {
  if (closure_ && --closure_->holders == 0) delete closure_;
}

}  // namespace detail

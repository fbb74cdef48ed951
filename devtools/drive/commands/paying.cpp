/*
 * Adds the payment commands: three choose the outcome of payments through instances of one
 * template, and the last completes the orders left pending.
 */
#include "drive/walk.hpp"
#include "sdks/payment.hpp"

namespace drive {
namespace {

template <sdk::PaymentOutcome outcome>
void choose(Walk&, Arguments&) {
  sdk::setPaymentOutcome(outcome);
}

using enum sdk::PaymentOutcome;

const Registered<Command> commands[] = {
    {"payment succeed", {choose<succeed>}},
    {"payment cancel", {choose<cancel>}},
    {"payment pending", {choose<pending>}},
    {"payment complete", {[](Walk&, Arguments&) { sdk::completePendingOrders(); }}}};

}  // namespace
}  // namespace drive

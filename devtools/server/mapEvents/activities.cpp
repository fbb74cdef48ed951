/*
 * Registers five timed events by name; the two ring events share 17 and differ by 301 and 302.
 */
#include "server/calendar.hpp"
#include "util/registry.hpp"

namespace {

const Registered<server::Activity> activities[] = {
    {"rootDemon", {12, 1, "铲除妖后"}},  {"imperial", {15, 1, "守护皇陵"}},
    {"horseRace", {16, 1, "赛马"}},      {"servantRing", {17, 301, "门客擂台"}},
    {"wifeRing", {17, 302, "一品名魁"}},
};

}  // namespace

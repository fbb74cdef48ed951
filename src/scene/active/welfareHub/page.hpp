#pragma once

#include "cUI/prefab.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/welfareHub/activeViewModel.hpp"

namespace welfareHub {

// What the hub lends to a page. Both areas are emptied when the tab changes.
struct Page {
  std::shared_ptr<ActiveViewModel> model;
  Tab tab;
  Node area, gTitle;
  Node view;  // for what covers the whole scene

  // Builds a layout of the hub's into the page area, under that numbered title.
  Prefab show(int title, std::string_view builder, const Value& with = {}) const;
};

void createSign(const Page& page);
void createFirstCharge(const Page& page);
void VIPWelfare(const Page& page);
void VIPCusService(const Page& page);
void newMonthCard(const Page& page);
void createMiracle(const Page& page);
void groupWelfare(const Page& page);
void VxWelfare(const Page& page);
void createUnlock(const Page& page);
// Only once its image pack is at hand.
void servantWelfare(const Page& page);

PrefabModule hubFabs();
Prefab createPiece(std::string_view builder, const Value& with = {});
// Copies the text and says so with that toast.
void copyOnClick(Node button, const std::string& text, const char* toast = "已复制");
void fadeEnds(ScrollView strip);

}  // namespace welfareHub

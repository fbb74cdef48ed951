#pragma once

#include "gamelib/dialogs/textOption.hpp"

// The hot update's own dialogs. Neither answers the back key.
namespace main_proxy {

struct Question {
  std::vector<std::string> texts;
  Callback okListener, cancelListener;
  ShowType showType = ShowType::okAndCancel;
  double fontSize = 30;
  std::string okText = "确定", cancelText = "取消";
  double okBtnSize = 0;  // a width; 0 is the art's
};

Node showTextOption(const Question& question);

// Amounts are in kilobytes.
class DownloadProcess : public Handle<DownloadProcess> {
 public:
  void setProcess(double done, double total) const;
  // Gets there in 200 ms.
  void doAnimal(double done, double total) const;
};

DownloadProcess showDownloadProcess();

}  // namespace main_proxy

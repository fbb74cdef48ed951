#pragma once

#include "gamelib/dialogs/popup.hpp"

// A plain text, or {text, colour name, size, on the row of the line before}.
struct DialogLine {
  DialogLine(const char* text) : text(text) {}
  DialogLine(std::string text) : text(std::move(text)) {}
  DialogLine(const Shown& text, std::string color, double size = 30, bool isSameLine = false)
      : text(text.text), color(std::move(color)), size(size), isSameLine(isSameLine) {}

  std::string text;
  std::string color = "color3";
  std::optional<double> size;  // stays in force for the plain lines that follow
  bool isSameLine = false;
};

enum class ShowType { okAndCancel = 1, okOnly = 2 };

struct TextOption {
  // Two plain lines are written {{"a"}, {"b"}} or {"a", "b"}; {{"a", "b"}} is one line in the colour "b".
  std::vector<DialogLine> texts;
  Callback okListener, cancelListener;
  ShowType showType = ShowType::okAndCancel;
  double fontSize = 30;
  std::string okText = "确定", cancelText = "取消";
  double okBtnSize = 0;       // a width; 0 is the art's
  bool isChangeLine = false;  // every line on one row
  bool isRichText = false;
  bool isNetError = false;  // offers the network check
  Node parent;              // the stage when none is given; `frontLayer()` keeps it above later pop-ups
};

class TextDialog : public Handle<TextDialog, Popup> {
 public:
  // The frame keeps its size.
  void refreshText(const std::vector<DialogLine>& texts) const;
};

struct CusOption {
  Node obj;
  Callback okListener, cancelListener;
  ShowType showType = ShowType::okAndCancel;
};

struct MultiTextOption {
  // What a line leaves out comes from the dialog.
  struct Line {
    std::string text;
    std::optional<Color> color;
    std::optional<double> size, gap;
  };

  std::vector<Line> texts;
  Callback okListener, cancelListener;
  ShowType showType = ShowType::okAndCancel;
  double fontSize = 30;
  std::optional<Color> defaultColor;  // "lightWhite"
  double height = 15;                 // the gap above each line
};

// These dialogs outlast the screen that opened them: wrap a listener that touches it in `whileOpen`.
namespace gUI {

// The back key cancels, or confirms when there is only OK.
TextDialog showTextOption(const TextOption& option);
Popup showCusOption(const CusOption& option);
// The back key always cancels.
Popup showMultiTextOption(const MultiTextOption& option);

}  // namespace gUI

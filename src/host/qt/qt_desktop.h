#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/ui/desktop.h"

namespace velorin::host {

// Its windows stay in front of the main window, and go when that does.
class QtDesktop final : public ui::Desktop {
 public:
  explicit QtDesktop(QWidget& main_window) : main_window_{&main_window} {}

  std::unique_ptr<ui::FrameWindow> CreateFrame(ui::Form& form) override;
  void ShowMessage(const std::string& text, const std::string& title) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  Color PickColor(Color preset) override;
  std::optional<std::string> PickFileToOpen(const ui::FileRequest& request) override;

 private:
  QPointer<QWidget> main_window_;
};

}  // namespace velorin::host

#pragma once

#include <cstddef>
#include <string>

namespace velorin {

// Where a conversion reports: a list of lines and a bar.
class Progress {
 public:
  virtual ~Progress() = default;

  virtual void AddLine(std::string line) = 0;
  virtual std::size_t LineCount() const = 0;
  virtual void RemoveLine(std::size_t index) = 0;

  // Nothing is drawn during a conversion unless it is asked for.
  virtual void Repaint() = 0;
  // For what may happen once per feature: repaints only as often as the eye can follow.
  virtual void RepaintWhenDue() = 0;

  // Shows the bar, running from 1 to `maximum`, at 1.
  virtual void StartBar(std::size_t maximum) = 0;
  // Cheap enough to call for every feature.
  virtual void SetBarValue(std::size_t value) = 0;
  virtual void HideBar() = 0;

  // A message box; returns when the user has seen it.
  virtual void Alert(const std::string& message) = 0;
};

}  // namespace velorin

#pragma once

#include <QColor>
#include <QString>
#include <string>

#include "platform/color.h"

namespace velorin::host {

inline QString ToQt(const std::string& text) { return QString::fromStdString(text); }

inline QColor ToQt(Color color) { return {color.red, color.green, color.blue}; }

inline Color FromQt(const QColor& color) {
  return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
          static_cast<std::uint8_t>(color.blue())};
}

// Qt wraps only rich text, and guesses from the content whether a tooltip is that.
inline QString TooltipText(const std::string& text) {
  constexpr std::size_t kLongestLine = 90;
  if (text.size() <= kLongestLine) return ToQt(text);
  return "<qt>" + ToQt(text).toHtmlEscaped() + "</qt>";
}

}  // namespace velorin::host

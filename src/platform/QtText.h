#pragma once
// The conversions the windows use everywhere: our UTF-8 and UTF-16 strings
// to and from QString, our colour to QColor.

#include <QColor>
#include <QString>
#include <string>
#include <string_view>

#include "richtext/RichDocument.h"

namespace solvane {

inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QString ToQString(std::u16string_view utf16) {
  return QString(reinterpret_cast<const QChar*>(utf16.data()),
                 static_cast<qsizetype>(utf16.size()));
}

inline std::string ToUtf8(const QString& text) { return text.toStdString(); }

// The units of the QString, valid while it lives unchanged.
inline std::u16string_view ToUtf16View(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

inline std::u16string ToUtf16(const QString& text) { return std::u16string(ToUtf16View(text)); }

inline QColor ToQColor(const TRgb& colour) { return QColor(colour.Red, colour.Green, colour.Blue); }
inline TRgb RgbOf(const QColor& colour) {
  return {static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
          static_cast<uint8_t>(colour.blue())};
}

inline TRgb ToRgb(const QColor& colour) {
  return {static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
          static_cast<uint8_t>(colour.blue())};
}

}  // namespace solvane

#pragma once
// A copy of an installed font, added to the test process's fonts under
// another vendor, and under another family name if asked. A second vendor
// of a family is what Qt sees where two foundries ship one family: it then
// lists the family once per foundry, "Liberation Mono [1ASC]" beside
// "Liberation Mono [Twin]".

#include <QFile>
#include <QFontDatabase>
#include <QString>
#include <QtEndian>
#include <stdexcept>

namespace solvane::test {

// A font that Debian's fonts-liberation2 installs.
inline const char kLiberationMono[] =
    "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf";

class TFontCopy {
 public:
  // `vendor` has four letters; `family`, when given, replaces "Liberation
  // Mono" and has as many letters.
  TFontCopy(const char* vendor, const QString& family = {}) {
    QFile file(kLiberationMono);
    if (!file.open(QIODevice::ReadOnly))
      throw std::runtime_error("no font " + file.fileName().toStdString());
    QByteArray font = file.readAll();
    SetVendor(font, vendor);
    if (!family.isEmpty()) Rename(font, "Liberation Mono", family);
    id_ = QFontDatabase::addApplicationFontFromData(font);
    if (id_ < 0) throw std::runtime_error("the font copy was refused");
  }
  ~TFontCopy() { QFontDatabase::removeApplicationFont(id_); }
  TFontCopy(const TFontCopy&) = delete;
  TFontCopy& operator=(const TFontCopy&) = delete;

 private:
  // The vendor is the four bytes at offset 58 of the OS/2 table, which
  // fontconfig reports as the foundry.
  static void SetVendor(QByteArray& font, const char* vendor) {
    const int tables = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < tables; ++i) {
      const char* record = font.constData() + 12 + 16 * i;
      if (QByteArray(record, 4) != "OS/2") continue;
      font.replace(qFromBigEndian<quint32>(record + 8) + 58, 4, QByteArray(vendor, 4));
    }
  }

  // The names are stored in one byte and in UTF-16BE; a name of the same
  // length keeps every offset of the file.
  static void Rename(QByteArray& font, const QString& from, const QString& to) {
    if (from.size() != to.size()) throw std::invalid_argument("a family name of another length");
    font.replace(from.toLatin1(), to.toLatin1());
    font.replace(Utf16BigEndian(from), Utf16BigEndian(to));
  }

  static QByteArray Utf16BigEndian(const QString& text) {
    QByteArray bytes;
    for (QChar c : text) bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    return bytes;
  }

  int id_ = -1;
};

}  // namespace solvane::test

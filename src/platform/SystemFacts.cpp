#include "platform/SystemFacts.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>

namespace solvane {

bool SystemPrefersRussian() { return QLocale::system().language() == QLocale::Russian; }

// Qt tells the foundries of a family that more than one ships apart,
// "Nimbus Sans [urw]" and "Nimbus Sans [UKWN]"; a face is the family alone,
// which names all of them.
QString FaceOfFamily(const QString& family) { return family.left(family.indexOf(" [")); }

void EnumFontNames(QStringList& list) {
  QStringList faces;
  for (const QString& family : QFontDatabase::families()) faces.append(FaceOfFamily(family));
  faces.sort(Qt::CaseInsensitive);
  auto sameFace = [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
  };
  faces.erase(std::unique(faces.begin(), faces.end(), sameFace), faces.end());
  list << faces;
}

QString DocumentsFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

int ScreenHeight() { return QGuiApplication::primaryScreen()->geometry().height(); }

int ScreenWidth() { return QGuiApplication::primaryScreen()->geometry().width(); }

QRect PrimaryScreenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QRect AvailableScreenArea(QPoint point) {
  QScreen* screen = QGuiApplication::screenAt(point);
  return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

}  // namespace solvane

#include "platform/SystemFacts.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>

namespace solvane {

bool SystemPrefersRussian() { return QLocale::system().language() == QLocale::Russian; }

void EnumFontNames(QStringList& list) { list << QFontDatabase::families(); }

QString DocumentsFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

int ScreenHeight() { return QGuiApplication::primaryScreen()->geometry().height(); }

int ScreenWidth() { return QGuiApplication::primaryScreen()->geometry().width(); }

QRect AvailableScreenArea(QPoint point) {
  QScreen* screen = QGuiApplication::screenAt(point);
  return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

}  // namespace solvane

#pragma once
// The Theme choice of the Tools menu: the desktop's colours, or a light or
// dark palette of the program's own, which works with any Qt style. The
// pages follow the palette by themselves (platform/RichEditBase.h).

#include <QObject>
#include <string_view>

class QAction;
class QMenu;

namespace solvane {

class TProfileFile;

enum class TThemeChoice { System, Light, Dark };

class TTheme : public QObject {
  Q_OBJECT

 public:
  // Adds the Theme submenu at the end of `tools`.
  TTheme(QMenu& tools, QObject* parent);

  void ApplyLanguage();

  // Key "Theme" of tools.ini: System, Light or Dark; anything else is System.
  void Load(const TProfileFile& file, std::string_view section);
  void Save(TProfileFile& file, std::string_view section) const;

  TThemeChoice Choice() const { return choice_; }
  void Choose(TThemeChoice choice);

 private:
  QAction* ItemOf(TThemeChoice choice) const;

  QMenu* miTheme;
  QAction* miThemeSystem;
  QAction* miThemeLight;
  QAction* miThemeDark;
  TThemeChoice choice_ = TThemeChoice::System;
};

}  // namespace solvane

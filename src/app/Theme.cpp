/*
 * Offers three colour choices as checkable menu items and applies the chosen one as the palette of
 * the whole application. A click and a stored setting both go through Choose, which keeps the
 * recorded choice, the check mark and the palette in step. Load and Save translate between the
 * choice and its text in the settings file by one shared table. The constructor leaves the items
 * without captions, so ApplyLanguage has to run before the menu is readable.
 */
#include "app/Theme.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <array>
#include <string>

#include "library/ProfileFile.h"
#include "platform/FormControls.h"

namespace solvane {

namespace {

// Key is the text written to the settings file; after a change of a key, a file saved with the old
// one reads as System.
struct TThemeName {
  TThemeChoice Choice;
  std::string_view Key;
};

// The click handlers, Load and Save all walk this table, so a new choice needs a row here as well
// as a case in ItemOf and Choose.
constexpr std::array<TThemeName, 3> kThemeNames{{{TThemeChoice::System, "System"},
                                                 {TThemeChoice::Light, "Light"},
                                                 {TThemeChoice::Dark, "Dark"}}};

struct TRoleColour {
  QPalette::ColorRole Role;
  QColor Colour;
};

// setColor without a group writes the active, inactive and disabled colours at once. The disabled
// greys therefore come second, or the first loop would overwrite them: in LightPalette, Text is
// black in all three groups until the disabled one turns to 120, 120, 120.
QPalette PaletteOf(std::initializer_list<TRoleColour> colours, QColor disabled) {
  QPalette palette;
  for (const TRoleColour& colour : colours) palette.setColor(colour.Role, colour.Colour);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, disabled);
  return palette;
}

// Colours of Qt's Fusion style, light and dark, set whole so that a style
// that would darken or lighten nothing of its own shows them all the same.
QPalette LightPalette() {
  return PaletteOf({{QPalette::Window, QColor(239, 239, 239)},
                    {QPalette::WindowText, Qt::black},
                    {QPalette::Base, Qt::white},
                    {QPalette::AlternateBase, QColor(247, 247, 247)},
                    {QPalette::Text, Qt::black},
                    {QPalette::PlaceholderText, QColor(110, 110, 110)},
                    {QPalette::Button, QColor(239, 239, 239)},
                    {QPalette::ButtonText, Qt::black},
                    {QPalette::BrightText, Qt::white},
                    {QPalette::Light, Qt::white},
                    {QPalette::Midlight, QColor(202, 202, 202)},
                    {QPalette::Mid, QColor(184, 184, 184)},
                    {QPalette::Dark, QColor(159, 159, 159)},
                    {QPalette::Shadow, QColor(118, 118, 118)},
                    {QPalette::Highlight, QColor(48, 140, 198)},
                    {QPalette::HighlightedText, Qt::white},
                    {QPalette::Link, QColor(0, 0, 238)},
                    {QPalette::ToolTipBase, QColor(255, 255, 220)},
                    {QPalette::ToolTipText, Qt::black}},
                   QColor(120, 120, 120));
}

// Sets the same roles as LightPalette, so a switch between the two replaces every colour the other
// had set; a role added to one belongs in both. The bevel shades keep their order from light to
// dark: Light 80, Midlight 65, Button 55, Mid 40, Dark 25, Shadow 10.
QPalette DarkPalette() {
  return PaletteOf({{QPalette::Window, QColor(50, 50, 50)},
                    {QPalette::WindowText, QColor(235, 235, 235)},
                    {QPalette::Base, QColor(30, 30, 30)},
                    {QPalette::AlternateBase, QColor(45, 45, 45)},
                    {QPalette::Text, QColor(235, 235, 235)},
                    {QPalette::PlaceholderText, QColor(150, 150, 150)},
                    {QPalette::Button, QColor(55, 55, 55)},
                    {QPalette::ButtonText, QColor(235, 235, 235)},
                    {QPalette::BrightText, Qt::white},
                    {QPalette::Light, QColor(80, 80, 80)},
                    {QPalette::Midlight, QColor(65, 65, 65)},
                    {QPalette::Mid, QColor(40, 40, 40)},
                    {QPalette::Dark, QColor(25, 25, 25)},
                    {QPalette::Shadow, QColor(10, 10, 10)},
                    {QPalette::Highlight, QColor(42, 110, 180)},
                    {QPalette::HighlightedText, Qt::white},
                    {QPalette::Link, QColor(120, 180, 255)},
                    {QPalette::ToolTipBase, QColor(60, 60, 60)},
                    {QPalette::ToolTipText, QColor(235, 235, 235)}},
                   QColor(130, 130, 130));
}

}  // namespace

TTheme::TTheme(QMenu& tools, QObject* parent) : QObject(parent) {
  miTheme = tools.addMenu(QString());
  miTheme->setObjectName("miTheme");
  miTheme->menuAction()->setObjectName("miTheme");
  // An action group is exclusive by default: checking one item unchecks the others, which Choose
  // relies on.
  auto* group = new QActionGroup(this);
  // The pairs hold the addresses of the member pointers, so one loop creates the items in menu
  // order and fills the members.
  for (auto [item, name] :
       {std::pair{&miThemeSystem, "miThemeSystem"}, std::pair{&miThemeLight, "miThemeLight"},
        std::pair{&miThemeDark, "miThemeDark"}}) {
    *item = miTheme->addAction(QString());
    (*item)->setObjectName(name);
    (*item)->setCheckable(true);
    group->addAction(*item);
  }
  // ItemOf returns members filled by the loop above, so the connections come after it. The signal
  // is triggered, not toggled, because setChecked in Choose does not raise triggered and so cannot
  // call Choose again.
  for (const TThemeName& name : kThemeNames)
    connect(ItemOf(name.Choice), &QAction::triggered, this, [this, name] { Choose(name.Choice); });
  // Matches the initial value of choice_ without going through Choose, so no palette is set yet.
  miThemeSystem->setChecked(true);
}

void TTheme::ApplyLanguage() {
  miTheme->setTitle(Pick("Theme", "Оформление"));
  miThemeSystem->setText(Pick("Follow the Desktop", "Как в системе"));
  miThemeLight->setText(Pick("Light", "Светлое"));
  miThemeDark->setText(Pick("Dark", "Тёмное"));
}

// System leaves the switch for the return below it, so every path yields an item.
QAction* TTheme::ItemOf(TThemeChoice choice) const {
  switch (choice) {
    case TThemeChoice::Light:
      return miThemeLight;
    case TThemeChoice::Dark:
      return miThemeDark;
    case TThemeChoice::System:
      break;
  }
  return miThemeSystem;
}

void TTheme::Choose(TThemeChoice choice) {
  choice_ = choice;
  // After a click the item is already checked; a choice that comes from Load needs this call.
  ItemOf(choice)->setChecked(true);
  switch (choice) {
    case TThemeChoice::Light:
      QApplication::setPalette(LightPalette());
      break;
    case TThemeChoice::Dark:
      QApplication::setPalette(DarkPalette());
      break;
    // A palette that sets no colour gives the application the desktop's.
    case TThemeChoice::System:
      QApplication::setPalette(QPalette());
      break;
  }
}

void TTheme::Load(const TProfileFile& file, std::string_view section) {
  // The match below is exact, case included: "Dark" selects Dark, while "dark" matches no row and
  // stays System.
  std::string key = file.ReadString(section, "Theme", "System");
  TThemeChoice choice = TThemeChoice::System;
  for (const TThemeName& name : kThemeNames)
    if (key == name.Key) choice = name.Choice;
  // An unchanged choice leaves the palette alone, so a first Load that finds System sets nothing.
  if (choice != choice_) Choose(choice);
}

void TTheme::Save(TProfileFile& file, std::string_view section) const {
  for (const TThemeName& name : kThemeNames)
    if (name.Choice == choice_) file.WriteString(section, "Theme", name.Key);
}

}  // namespace solvane

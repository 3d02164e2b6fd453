// The format bar's controls: created in the tool bar's order, hooked to the
// notes, given the texts of the interface language, and kept in step with
// the notes selection.

#include "notes/FormatBar.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QToolButton>

#include "app/ToolBarButton.h"
#include "platform/Application.h"
#include "platform/FormControls.h"
#include "platform/RichEditBase.h"
#include "platform/SystemFacts.h"
#include "platform/UpDown.h"

namespace solvane {

namespace {

// Room for three digits in this desktop's font, and arrows as tall as the edit.
constexpr int kSizeEditWidth = 34;
constexpr QSize kUpDownSize(15, 22);

}  // namespace

TFormatBar::TFormatBar(QToolBar* bar, QObject* parent) : QObject(parent) {
  AddFontBoxes(bar);
  bar->addSeparator();
  AddButtons(bar);
}

void TFormatBar::AddFontBoxes(QToolBar* bar) {
  FontName = Named(new QComboBox(bar), "FontName");
  FontName->setEditable(true);
  // A typed face that is not in the list can stand in the box but never becomes an entry, so the
  // list keeps to what EnumFontNames gave.
  FontName->setInsertPolicy(QComboBox::NoInsert);
  FontName->setMaxVisibleItems(10);
  FontName->setMinimumContentsLength(18);
  QStringList faces;
  EnumFontNames(faces);
  FontName->addItems(faces);
  bar->addWidget(FontName);
  FontSize = Named(new QLineEdit(bar), "FontSize");
  FontSize->setFixedWidth(kSizeEditWidth);
  bar->addWidget(FontSize);
  UpDown1 = Named(new TUpDown(FontSize, 0, 100, bar), "UpDown1");
  UpDown1->setFixedSize(kUpDownSize);
  UpDown1->SetPosition(0);
  bar->addWidget(UpDown1);
}

void TFormatBar::AddButtons(QToolBar* bar) {
  ToolButtonBold = NewToolButton(bar, "ToolButtonBold", "bold", true);
  ToolButtonItalic = NewToolButton(bar, "ToolButtonItalic", "italic", true);
  ToolButtonUnderline = NewToolButton(bar, "ToolButtonUnderline", "underline", true);
  bar->addSeparator();
  LeftAlign = NewToolButton(bar, "LeftAlign", "align-left", true);
  CenterAlign = NewToolButton(bar, "CenterAlign", "align-centre", true);
  RightAlign = NewToolButton(bar, "RightAlign", "align-right", true);
  // A button group is exclusive by default: checking one alignment button releases the other two,
  // which ShowSelectionFormat counts on when it checks just one. The ids let AlignButtonClick cast
  // straight back to TAlignment.
  AlignGroup = Named(new QButtonGroup(this), "AlignGroup");
  AlignGroup->addButton(LeftAlign, static_cast<int>(TAlignment::Left));
  AlignGroup->addButton(CenterAlign, static_cast<int>(TAlignment::Centre));
  AlignGroup->addButton(RightAlign, static_cast<int>(TAlignment::Right));
  bar->addSeparator();
  ToolButtonBullets = NewToolButton(bar, "ToolButtonBullets", "bullets", true);
}

// Must run once, before any method that uses notes_, which is null until now. A second call would
// connect the controls again, and one click would then run its handler twice.
void TFormatBar::HookNotes(TRichEditBase& notes) {
  notes_ = &notes;
  const std::pair<QToolButton*, void (TFormatBar::*)()> buttons[] = {
      {ToolButtonBold, &TFormatBar::ToolButtonBoldClick},
      {ToolButtonItalic, &TFormatBar::ToolButtonItalicClick},
      {ToolButtonUnderline, &TFormatBar::ToolButtonUnderlineClick},
      {ToolButtonBullets, &TFormatBar::ToolButtonBulletsClick}};
  for (auto [button, click] : buttons)
    connect(button, &QToolButton::clicked, this, Guarded([this, click] { (this->*click)(); }));
  connect(AlignGroup, &QButtonGroup::buttonClicked, this,
          Guarded([this](QAbstractButton* sender) { AlignButtonClick(sender); }));
  // textChanged comes from setText too, not just from typing. ShowSelectionFormat therefore needs
  // SyncingToolbar to stop the echo, while ShowFont uses it to carry its size into the notes. The
  // clicked and activated signals do not come from setChecked or setCurrentIndex.
  connect(FontSize, &QLineEdit::textChanged, this, Guarded([this] { FontSizeChange(); }));
  connect(FontName, &QComboBox::activated, this, Guarded([this] { FontNameChange(); }));
}

void TFormatBar::ApplyLanguage() {
  Hint(FontName, "Font name", "Шрифт");
  Hint(FontSize, "Font size", "Размер");
  // Follows the Hint on FontSize, so that a name set there reaches the arrows too.
  UpDown1->setAccessibleName(FontSize->accessibleName());
  Hint(ToolButtonBold, "Bold", "Полужирный");
  Hint(ToolButtonItalic, "Italic", "Курсив");
  Hint(ToolButtonUnderline, "Underline", "Подчеркнутый");
  Hint(LeftAlign, "Align Left", "По левому краю");
  Hint(CenterAlign, "Center", "По центру");
  Hint(RightAlign, "Align Right", "По правому краю");
  Hint(ToolButtonBullets, "Bullets", "Маркеры");
}

void TFormatBar::SetEnabled(bool enabled) {
  for (QWidget* control : std::initializer_list<QWidget*>{
           FontName, FontSize, UpDown1, ToolButtonBold, ToolButtonItalic, ToolButtonUnderline,
           LeftAlign, CenterAlign, RightAlign, ToolButtonBullets})
    control->setEnabled(enabled);
}

TFormatBar::TStyleButtons TFormatBar::StyleButtons() const {
  return {{{&TCharStyle::Bold, ToolButtonBold},
           {&TCharStyle::Italic, ToolButtonItalic},
           {&TCharStyle::Underline, ToolButtonUnderline}}};
}

void TFormatBar::ShowSelectionFormat() {
  // Without the flag, filling FontSize below would run FontSizeChange and write the size back to
  // the notes when the selection moved. The rollback restores the earlier value on every way out,
  // an exception included.
  QScopedValueRollback<bool> syncing(SyncingToolbar, true);
  TCharAttributes attributes = notes_->SelAttributes();
  // With the pair for Italic, Style.*bit reads the Italic flag of the selection.
  for (auto [bit, button] : StyleButtons()) button->setChecked(attributes.Style.*bit);
  ToolButtonBullets->setChecked(notes_->ParaNumbering() != TParaNumbering::None);
  FontSize->setText(QString::number(attributes.Size));
  ShowFaceName(attributes.Face);
  switch (notes_->ParaAlignment()) {
    case TAlignment::Left:
      LeftAlign->setChecked(true);
      break;
    case TAlignment::Right:
      RightAlign->setChecked(true);
      break;
    case TAlignment::Centre:
      CenterAlign->setChecked(true);
      break;
    // Any other alignment leaves the three buttons as they were.
    default:
      break;
  }
}

// setChecked emits no clicked signal, so the notes are not styled a second time. Strikeout, which
// Ctrl+T toggles, matches none of the three pairs, and the loop then changes nothing.
void TFormatBar::ShowStyle(bool TCharStyle::*bit, bool on) {
  for (auto [buttonBit, button] : StyleButtons())
    if (buttonBit == bit) button->setChecked(on);
}

}  // namespace solvane

/*
 * Edits the note of one verse in a dock panel and hands its RTF and plain text to the callback
 * given at construction. A change in the text restarts a one-shot timer; its timeout, the opening
 * of another verse and the closing of the panel meet in KeepNow, which calls the callback if the
 * editor is marked modified. The text belongs to verse_, so a pending keep has to run before
 * verse_ changes. The format buttons and the selection drive each other: clicks write attributes,
 * selection changes set the buttons.
 */
#include "study/VerseNoteEditor.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ToolBarButton.h"
#include "notes/NotesTextAttributes.h"
#include "platform/Application.h"
#include "platform/FormControls.h"
#include "platform/RichEditBase.h"

namespace solvane {

namespace {

// Wide enough for a line of a note beside a page of a normal window.
constexpr int kPanelWidth = 300;

}  // namespace

TVerseNoteEditor::TVerseNoteEditor(QMainWindow& window, TKeep keep)
    : QDockWidget(&window), keep_(std::move(keep)) {
  // QMainWindow::saveState identifies docks by object name, so a renamed dock no longer matches a
  // state saved earlier.
  setObjectName("DockVerseNote");
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
  auto* panel = Named(new QWidget(this), "PanelVerseNote");
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* bar = Named(new QToolBar(panel), "ToolBarVerseNote");
  AddButtons(*bar);
  layout->addWidget(bar);
  edit_ = Named(new TRichEditBase(panel), "RichEditVerseNote");
  edit_->setTabChangesFocus(true);
  layout->addWidget(edit_);
  setWidget(panel);
  setMinimumWidth(kPanelWidth);
  pause_ = new QTimer(this);
  pause_->setSingleShot(true);
  pause_->setInterval(kKeepPauseMs);
  connect(pause_, &QTimer::timeout, this, [this] { KeepNow(); });
  // start() on a running timer begins the interval again, so steady typing postpones the keep
  // until kKeepPauseMs pass without a change.
  edit_->OnChange = [this] { pause_->start(); };
  edit_->OnSelectionChange = [this] { ShowSelectionFormat(); };
  edit_->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) { KeyDown(key); };
  window.addDockWidget(Qt::RightDockWidgetArea, this);
  hide();
}

void TVerseNoteEditor::AddButtons(QToolBar& bar) {
  // ApplyLanguage picks the hints by index, so bold, italic and underline must stay in this order.
  styles_ = {{{NewToolButton(&bar, "NoteBold", "bold", true), &TCharStyle::Bold},
              {NewToolButton(&bar, "NoteItalic", "italic", true), &TCharStyle::Italic},
              {NewToolButton(&bar, "NoteUnderline", "underline", true), &TCharStyle::Underline}}};
  bullets_ = NewToolButton(&bar, "NoteBullets", "bullets", true);
  for (const TStyleButton& style : styles_) {
    // Focus by Tab alone: a mouse click on the button leaves the focus in the note, and typing
    // goes on there.
    style.first->setFocusPolicy(Qt::TabFocus);
    connect(style.first, &QToolButton::clicked, this,
            Guarded([this, style] { StyleClick(style); }));
  }
  bullets_->setFocusPolicy(Qt::TabFocus);
  connect(bullets_, &QToolButton::clicked, this, Guarded([this] {
            edit_->SetParaNumbering(bullets_->isChecked() ? TParaNumbering::Bullet
                                                          : TParaNumbering::None);
          }));
}

// As the Notes page's buttons: the selection, or with none the text typed
// next, which changes the note without its change event.
void TVerseNoteEditor::StyleClick(const TStyleButton& button) {
  TNotesTextAttributes attributes(*edit_);
  TCharStyle style = attributes.Style();
  // Changes the clicked button's bit alone; the other bits go back as Style() gave them.
  style.*button.second = button.first->isChecked();
  attributes.SetStyle(style);
  pause_->start();
}

void TVerseNoteEditor::ShowSelectionFormat() {
  TCharStyle style = edit_->SelAttributes().Style;
  for (auto [button, bit] : styles_) {
    QSignalBlocker quiet(button);
    button->setChecked(style.*bit);
  }
  QSignalBlocker quiet(bullets_);
  bullets_->setChecked(edit_->ParaNumbering() != TParaNumbering::None);
}

void TVerseNoteEditor::KeyDown(int& key) {
  if (key != Qt::Key_Escape) return;
  key = 0;
  emit Left();
}

void TVerseNoteEditor::Open(const TVerseKey& verse, const QString& place, const std::string& rtf) {
  // Must come before verse_ is replaced, because KeepNow files the text under verse_.
  KeepNow();
  verse_ = verse;
  place_ = place;
  {
    // Loading is not typing: without its handler the editor does not start the timer. The rollback
    // restores the handler at the end of the block, also when loading throws.
    QScopedValueRollback quiet(edit_->OnChange, std::function<void()>());
    if (rtf.empty()) edit_->clear();
    else edit_->LoadFromStream(rtf);
  }
  // Otherwise a note that was merely opened could count as edited and be written back.
  edit_->SetModified(false);
  // Where a reader goes on writing.
  edit_->moveCursor(QTextCursor::End);
  ShowTitle();
  show();
  raise();
  edit_->setFocus();
}

bool TVerseNoteEditor::KeepNow() {
  pause_->stop();
  if (!edit_->Modified()) return true;
  bool kept = false;
  RunHandler([&] {
    // A note of nothing but spaces and line ends trims to empty, and then the RTF is passed as
    // empty too, which means no note.
    std::string plain = edit_->toPlainText().trimmed().toStdString();
    keep_(verse_, plain.empty() ? std::string() : edit_->SaveToStream(), plain);
    // Reached only if keep_ did not throw; after a failure the text stays modified and the next
    // KeepNow tries again.
    edit_->SetModified(false);
    kept = true;
  });
  if (kept) emit Kept(verse_);
  return kept;
}

void TVerseNoteEditor::closeEvent(QCloseEvent* event) {
  KeepNow();
  QDockWidget::closeEvent(event);
}

void TVerseNoteEditor::ShowTitle() {
  setWindowTitle(place_.isEmpty() ? Pick("Note", "Заметка")
                                  : Pick("Note: %1", "Заметка: %1").arg(place_));
}

void TVerseNoteEditor::ApplyLanguage() {
  ShowTitle();
  AccessibleName(edit_, "Note of the verse", "Заметка к стиху");
  Hint(styles_[0].first, "Bold", "Полужирный");
  Hint(styles_[1].first, "Italic", "Курсив");
  Hint(styles_[2].first, "Underline", "Подчеркнутый");
  Hint(bullets_, "Bullets", "Маркеры");
  // The title bar's buttons are the dock's own.
  Hint(findChild<QWidget*>("qt_dockwidget_closebutton"), "Close", "Закрыть");
  Hint(findChild<QWidget*>("qt_dockwidget_floatbutton"), "Float", "Открепить");
}

}  // namespace solvane

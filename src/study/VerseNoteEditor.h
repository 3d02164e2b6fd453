#pragma once
// The note of one verse, written beside the Bible page in a panel of the
// window: bold, italic, underline and bullets as on the Notes page. What is
// typed is kept after a short pause, and at once when the panel closes,
// another verse is opened or the window closes; a keep that fails leaves
// the text in the panel, to be kept with the next change.

#include <QDockWidget>
#include <array>
#include <functional>
#include <string>

#include "library/study/StudyTypes.h"
#include "richtext/CharStyle.h"

class QMainWindow;
class QTimer;
class QToolBar;
class QToolButton;

namespace solvane {

class TRichEditBase;

class TVerseNoteEditor : public QDockWidget {
  Q_OBJECT

 public:
  // Keeps the note of a verse: its RTF and its plain text, both empty for
  // no note. May throw (EStudyError).
  using TKeep =
      std::function<void(const TVerseKey&, const std::string& rtf, const std::string& plain)>;

  // On the right of `window`, hidden until a verse is opened.
  TVerseNoteEditor(QMainWindow& window, TKeep keep);

  // Keeps what the panel holds, then shows the note `rtf` (empty: none) of
  // `verse`, named `place`, with the caret in it.
  void Open(const TVerseKey& verse, const QString& place, const std::string& rtf);
  // Keeps what was typed since the last keep; false when it could not be
  // kept (the error was shown and the text stays).
  bool KeepNow();
  const TVerseKey& Verse() const { return verse_; }
  TRichEditBase& Edit() const { return *edit_; }
  void ApplyLanguage();

  // How long typing pauses before the note is kept.
  static constexpr int kKeepPauseMs = 1000;

 signals:
  // Escape in the note: the reader goes back to the page.
  void Left();
  // A note was kept.
  void Kept(const TVerseKey& verse);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  using TStyleButton = std::pair<QToolButton*, bool TCharStyle::*>;
  void AddButtons(QToolBar& bar);
  void StyleClick(const TStyleButton& button);
  void ShowSelectionFormat();
  void ShowTitle();
  void KeyDown(int& key);

  TKeep keep_;
  TRichEditBase* edit_;
  std::array<TStyleButton, 3> styles_{};
  QToolButton* bullets_ = nullptr;
  QTimer* pause_;
  TVerseKey verse_;
  QString place_;
};

}  // namespace solvane

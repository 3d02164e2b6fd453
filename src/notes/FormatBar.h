#pragma once
// The format bar of the notes, in the main tool bar: the face and size
// boxes and the style, alignment and bullet buttons. It shows the
// attributes of the notes selection, and its controls change them.

#include <QObject>
#include <array>
#include <utility>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QString;
class QToolBar;
class QToolButton;

namespace solvane {

class TNotesTextAttributes;
class TRichEditBase;
class TUpDown;
struct TCharStyle;

class TFormatBar : public QObject {
  Q_OBJECT

 public:
  // The controls go at the end of `bar`, listing the system's faces.
  TFormatBar(QToolBar* bar, QObject* parent);

  // From now on the controls change these notes.
  void HookNotes(TRichEditBase& notes);
  void ApplyLanguage();
  void SetEnabled(bool enabled);
  // The attributes of the notes selection; the controls change nothing
  // while they take them.
  void ShowSelectionFormat();
  // A style that a control key gave the notes, on its button if it has one.
  void ShowStyle(bool TCharStyle::*bit, bool on);
  bool ListsFace(const QString& face) const;
  // The font new notes are typed in: the size goes into the notes as a
  // typed one does.
  void ShowFont(const QString& face, int size);
  void DeselectFaceName();

 signals:
  // The notes changed without their own change event: the window shows
  // the modified state again.
  void NotesModified();

 private:
  using TStyleButtons = std::array<std::pair<bool TCharStyle::*, QToolButton*>, 3>;

  void AddFontBoxes(QToolBar* bar);
  void AddButtons(QToolBar* bar);
  TStyleButtons StyleButtons() const;
  void ShowFaceName(const QString& face);
  int FaceIndex(const QString& face) const;
  TNotesTextAttributes NotesTextAttributes();
  void ToolButtonBoldClick();
  void ToolButtonItalicClick();
  void ToolButtonUnderlineClick();
  void StyleButtonClick(const QToolButton& button, bool TCharStyle::*bit);
  void AlignButtonClick(QAbstractButton* sender);
  void ToolButtonBulletsClick();
  void FontNameChange();
  void FontSizeChange();
  int SizeInFontSizeBox() const;

  QComboBox* FontName;
  QLineEdit* FontSize;
  TUpDown* UpDown1;
  QToolButton* ToolButtonBold;
  QToolButton* ToolButtonItalic;
  QToolButton* ToolButtonUnderline;
  QToolButton* LeftAlign;
  QToolButton* CenterAlign;
  QToolButton* RightAlign;
  QButtonGroup* AlignGroup;
  QToolButton* ToolButtonBullets;
  TRichEditBase* notes_ = nullptr;
  bool SyncingToolbar = false;
};

}  // namespace solvane

/*
 * Puts a row of buttons and a filter form above the list of study entries and keeps them in step
 * with the store. Refresh reads the store into the model and the folder box, ApplyFilter turns the
 * controls into a filter and an order, and ChooseRow settles which row is current. Deleting and
 * undoing change the store first, then take that same path through Changed, which also tells
 * listeners. Removed records wait in removed_, a stack that is emptied when the page is hidden.
 * The controls have no captions until ApplyLanguage runs, and a null store leaves the list empty.
 */
#include "study/StudyPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "platform/Application.h"
#include "platform/FormControls.h"
#include "platform/QtText.h"
#include "platform/SystemFacts.h"
#include "richtext/HighlightWash.h"
#include "study/StudyListModel.h"

namespace solvane {

namespace {

// Wide enough for "1 Thessalonians 119:176-176" and a date in either language.
constexpr int kColumnWidths[TStudyListModel::kColumnCount] = {190, 90, 260, 120, 90};
constexpr int kSwatchSize = 12;

// Uses the hue the model gives as decoration to a highlight's row, so the colour box and the list
// match.
QIcon Swatch(THighlightColour colour) {
  QPixmap pixmap(kSwatchSize, kSwatchSize);
  pixmap.fill(ToQColor(HighlightHue(colour)));
  return QIcon(pixmap);
}

// The buddy takes the focus when the label's mnemonic, such as the F of "&Find:", is pressed. It
// has to exist before its label is made.
QLabel* BuddyLabel(QWidget* parent, const char* name, QWidget* buddy) {
  auto* label = Named(new QLabel(parent), name);
  label->setBuddy(buddy);
  return label;
}

// Renames items in place, so the chosen index survives a change of language. It adds none: the box
// must already hold an item for each text.
void SetItemTexts(QComboBox* box, const std::vector<QString>& texts) {
  for (int item = 0; item < static_cast<int>(texts.size()); ++item)
    box->setItemText(item, texts[item]);
}

}  // namespace

TStudyPage::TStudyPage(QWidget* parent) : QWidget(parent) {
  setObjectName("StudyPage");
  // Made before the controls, because CreateControls hands it to the list.
  model_ = new TStudyListModel(this);
  CreateControls();
  // Connected only after the boxes have their first items: adding an item to an empty box changes
  // its current index, which would run ApplyFilter on a page still being built.
  HookControls();
  exportSetup_.InitialDir = importSetup_.InitialDir = DocumentsFolder();
  ButtonStudyUndo->setEnabled(false);
}

void TStudyPage::CreateControls() {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 0);
  column->addWidget(NewToolRow());
  column->addWidget(NewFilterRows());
  ListStudy = Named(new QTreeView(this), "ListStudy");
  ListStudy->setModel(model_);
  // Every row one line high is what lets the view lay out 100,000 rows at once.
  ListStudy->setUniformRowHeights(true);
  ListStudy->setRootIsDecorated(false);
  ListStudy->setItemsExpandable(false);
  ListStudy->setAllColumnsShowFocus(true);
  ListStudy->setSelectionMode(QAbstractItemView::SingleSelection);
  ListStudy->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListStudy->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListStudy->header()->setSectionsMovable(false);
  for (int section = 0; section < TStudyListModel::kColumnCount; ++section)
    ListStudy->header()->resizeSection(section, kColumnWidths[section]);
  // Enter and Delete on the list are handled in this page's eventFilter.
  ListStudy->installEventFilter(this);
  column->addWidget(ListStudy, 1);
  // Focus given to the page goes to the list, where its keys work at once.
  setFocusProxy(ListStudy);
}

QWidget* TStudyPage::NewToolRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  ButtonStudyDelete = Named(new QPushButton(row), "ButtonStudyDelete");
  ButtonStudyUndo = Named(new QPushButton(row), "ButtonStudyUndo");
  LabelStudyExport = Named(new QLabel(row), "LabelStudyExport");
  ButtonStudyExportRtf = Named(new QPushButton(row), "ButtonStudyExportRtf");
  ButtonStudyExportJson = Named(new QPushButton(row), "ButtonStudyExportJson");
  ButtonStudyImport = Named(new QPushButton(row), "ButtonStudyImport");
  // A null pointer stands for a gap of 12 pixels between groups of buttons.
  for (QWidget* control : std::initializer_list<QWidget*>{
           ButtonStudyDelete, ButtonStudyUndo, nullptr, LabelStudyExport, ButtonStudyExportRtf,
           ButtonStudyExportJson, nullptr, ButtonStudyImport}) {
    if (control) layout->addWidget(control);
    else layout->addSpacing(12);
  }
  layout->addStretch(1);
  return row;
}

// Two rows, the labels of each column aligned, so the page stays narrow.
QWidget* TStudyPage::NewFilterRows() {
  auto* rows = new QWidget(this);
  auto* grid = new QGridLayout(rows);
  grid->setContentsMargins(0, 0, 0, 0);
  EditStudyFind = Named(new QLineEdit(rows), "EditStudyFind");
  ComboBoxStudyFolder = Named(new QComboBox(rows), "ComboBoxStudyFolder");
  ComboBoxStudyFolder->addItem(QString());  // every folder
  ComboBoxStudyColour = Named(new QComboBox(rows), "ComboBoxStudyColour");
  ComboBoxStudyColour->addItem(QString());  // every colour
  // Items are added in the order of the colour values, so an item's index is its colour:
  // ApplyFilter casts the index straight back, and index 0 is None, which stands for every colour.
  for (int colour = 1; colour <= kHighlightColourCount; ++colour)
    ComboBoxStudyColour->addItem(Swatch(static_cast<THighlightColour>(colour)), QString());
  ComboBoxStudyOrder = Named(new QComboBox(rows), "ComboBoxStudyOrder");
  // The index of an item is cast to TStudyOrder in ApplyFilter, so these two must keep the order
  // of that enum's values.
  ComboBoxStudyOrder->addItem(QString());  // newest first
  ComboBoxStudyOrder->addItem(QString());  // in Bible order
  LabelStudyFind = BuddyLabel(rows, "LabelStudyFind", EditStudyFind);
  LabelStudyFolder = BuddyLabel(rows, "LabelStudyFolder", ComboBoxStudyFolder);
  LabelStudyColour = BuddyLabel(rows, "LabelStudyColour", ComboBoxStudyColour);
  LabelStudyOrder = BuddyLabel(rows, "LabelStudyOrder", ComboBoxStudyOrder);
  grid->addWidget(LabelStudyFind, 0, 0);
  grid->addWidget(EditStudyFind, 0, 1);
  grid->addWidget(LabelStudyOrder, 0, 2);
  grid->addWidget(ComboBoxStudyOrder, 0, 3);
  grid->addWidget(LabelStudyFolder, 1, 0);
  grid->addWidget(ComboBoxStudyFolder, 1, 1);
  grid->addWidget(LabelStudyColour, 1, 2);
  grid->addWidget(ComboBoxStudyColour, 1, 3);
  // The find box and the folder box take the spare width; the other columns keep their own.
  grid->setColumnStretch(1, 1);
  return rows;
}

void TStudyPage::HookControls() {
  auto filter = Guarded([this] { ApplyFilter(); });
  connect(EditStudyFind, &QLineEdit::textChanged, this, filter);
  for (QComboBox* box : {ComboBoxStudyFolder, ComboBoxStudyColour, ComboBoxStudyOrder})
    connect(box, &QComboBox::currentIndexChanged, this, filter);
  // Enter in the find box opens the entry chosen among those it lets through.
  connect(EditStudyFind, &QLineEdit::returnPressed, this, Guarded([this] { OpenCurrent(); }));
  // Moving through the list with the arrow keys only changes the current row; opening takes a
  // click or Enter.
  connect(ListStudy, &QTreeView::clicked, this, Guarded([this] { OpenCurrent(); }));
  connect(ButtonStudyDelete, &QPushButton::clicked, this, Guarded([this] { DeleteCurrent(); }));
  connect(ButtonStudyUndo, &QPushButton::clicked, this, Guarded([this] { Undo(); }));
  connect(ButtonStudyExportRtf, &QPushButton::clicked, this, Guarded([this] { Export(false); }));
  connect(ButtonStudyExportJson, &QPushButton::clicked, this, Guarded([this] { Export(true); }));
  connect(ButtonStudyImport, &QPushButton::clicked, this, Guarded([this] { Import(); }));
  // The button follows the page's own signal, so the code that changes the stack of removed
  // records need not touch it.
  connect(this, &TStudyPage::UndoChanged, this, [this] { ButtonStudyUndo->setEnabled(CanUndo()); });
}

// Null is accepted: it disables the controls that need a store and empties the list. Delete is not
// among them because Refresh ends in ChooseRow, which sets it by the number of rows, and Undo
// follows UndoChanged.
void TStudyPage::SetStore(TStudyStore* store) {
  store_ = store;
  for (QWidget* control : std::initializer_list<QWidget*>{
           EditStudyFind, ComboBoxStudyFolder, ComboBoxStudyColour, ComboBoxStudyOrder,
           ButtonStudyExportRtf, ButtonStudyExportJson, ButtonStudyImport, ListStudy})
    control->setEnabled(store_ != nullptr);
  Refresh();
}

void TStudyPage::ApplyLanguage() {
  LabelStudyFind->setText(Pick("&Find:", "&Найти:"));
  EditStudyFind->setPlaceholderText(
      Pick("Label, folder, note or reference", "Название, папка, заметка или ссылка"));
  AccessibleName(EditStudyFind, "Find in study data", "Найти в пометках");
  LabelStudyFolder->setText(Pick("F&older:", "Пап&ка:"));
  // Only the first item is translated; the others are folder names from the store.
  ComboBoxStudyFolder->setItemText(0, Pick("All folders", "Все папки"));
  AccessibleName(ComboBoxStudyFolder, "Folder", "Папка");
  LabelStudyColour->setText(Pick("&Colour:", "&Цвет:"));
  // In the order of the colour values, after the item for every colour, as the items were added.
  SetItemTexts(ComboBoxStudyColour,
               {Pick("All colours", "Все цвета"), Pick("Yellow", "Жёлтый"),
                Pick("Green", "Зелёный"), Pick("Blue", "Синий"), Pick("Pink", "Розовый"),
                Pick("Orange", "Оранжевый"), Pick("Violet", "Фиолетовый")});
  AccessibleName(ComboBoxStudyColour, "Colour", "Цвет");
  LabelStudyOrder->setText(Pick("&Sort:", "По&рядок:"));
  SetItemTexts(ComboBoxStudyOrder,
               {Pick("Newest first", "Сначала новые"), Pick("Bible order", "По порядку книг")});
  AccessibleName(ComboBoxStudyOrder, "Order", "Порядок");
  Caption(ButtonStudyDelete, "&Delete", "&Удалить");
  Caption(ButtonStudyUndo, "&Undo", "&Вернуть");
  LabelStudyExport->setText(Pick("Export:", "Экспорт:"));
  Caption(ButtonStudyExportRtf, "&RTF...", "&RTF...");
  AccessibleName(ButtonStudyExportRtf, "Export as RTF", "Экспорт в RTF");
  Caption(ButtonStudyExportJson, "&JSON...", "&JSON...");
  AccessibleName(ButtonStudyExportJson, "Export as JSON", "Экспорт в JSON");
  Caption(ButtonStudyImport, "&Import...", "&Импорт...");
  AccessibleName(ButtonStudyImport, "Import JSON", "Импорт из JSON");
  ButtonStudyExportRtf->setToolTip(
      Pick("The folder chosen, or all study data, as a document with the verses' text",
           "Выбранная папка или все пометки: документ с текстом стихов"));
  ButtonStudyExportJson->setToolTip(Pick("The folder chosen, or all study data, as a JSON file",
                                         "Выбранная папка или все пометки: файл JSON"));
  ButtonStudyImport->setToolTip(Pick("Adds the entries of a JSON file that are not kept yet",
                                     "Добавляет записи файла JSON, которых ещё нет"));
  AccessibleName(ListStudy, "Bookmarks, highlights and notes", "Закладки, выделения и заметки");
  TStudyListTexts texts;
  texts.Headers = {Pick("Reference", "Ссылка"), Pick("Kind", "Вид"), Pick("Text", "Текст"),
                   Pick("Folder", "Папка"), Pick("Date", "Дата")};
  texts.Kinds = {Pick("Bookmark", "Закладка"), Pick("Highlight", "Выделение"),
                 Pick("Note", "Заметка")};
  // The colour names are read back from the box so that both show the same words, which is why the
  // box gets its texts first.
  for (int colour = 0; colour <= kHighlightColourCount; ++colour)
    texts.Colours[colour] = colour == 0 ? QString() : ComboBoxStudyColour->itemText(colour);
  model_->SetTexts(texts);
}

// With no store the listing stays empty, and loading it clears the list and the folders.
void TStudyPage::Refresh() {
  TStudyListing listing;
  if (store_) listing = store_->Entries();
  model_->Load(std::move(listing.Entries));
  ShowFolders(listing.Folders);
  // Load has reset the model, which leaves the view without a current row, so this settles on the
  // first one. A caller that wants another row calls ChooseRow afterwards, as DeleteCurrent and
  // Undo do.
  ApplyFilter();
}

// The folder chosen stays chosen while it has bookmarks.
void TStudyPage::ShowFolders(const std::vector<std::string>& folders) {
  QString chosen = ComboBoxStudyFolder->currentData().toString();
  // Emptying and refilling the box changes its index, and each change would run ApplyFilter on a
  // half-filled box. Signals stay blocked until this function returns; Refresh then filters once.
  QSignalBlocker quiet(ComboBoxStudyFolder);
  while (ComboBoxStudyFolder->count() > 1) ComboBoxStudyFolder->removeItem(1);
  for (const std::string& folder : folders) {
    QString name = ToQString(folder);
    ComboBoxStudyFolder->addItem(name, name);
  }
  // A folder that is gone gives -1, which becomes 0, the item for all folders.
  ComboBoxStudyFolder->setCurrentIndex(std::max(0, ComboBoxStudyFolder->findData(chosen)));
}

// The entry chosen stays chosen while the filter lets it through.
void TStudyPage::ApplyFilter() {
  // Taken before Show, which resets the model and renumbers the rows: the entry at row 7 may be at
  // row 2 under the new filter. Kind and id together find it again.
  QModelIndex current = ListStudy->currentIndex();
  std::optional<std::pair<TStudyKind, int64_t>> chosen;
  if (current.isValid()) {
    const TStudyEntry& entry = model_->EntryAt(current.row());
    chosen = {entry.Kind, entry.Id};
  }
  TStudyFilter filter;
  filter.Text = EditStudyFind->text().toStdU16String();
  if (ComboBoxStudyFolder->currentIndex() > 0)
    filter.Folder = ComboBoxStudyFolder->currentData().toString().toStdString();
  // Index 0 gives None, which lets every colour through.
  filter.Colour = static_cast<THighlightColour>(ComboBoxStudyColour->currentIndex());
  model_->Show(filter, static_cast<TStudyOrder>(ComboBoxStudyOrder->currentIndex()));
  ChooseRow(chosen ? model_->RowOf(chosen->first, chosen->second) : -1);
}

// -1 chooses the first row, when there is one.
void TStudyPage::ChooseRow(int row) {
  int count = model_->rowCount();
  if (count > 0) {
    // The clamp also serves a row past the end: after the last of ten rows is deleted, row 9
    // becomes 8, the new last one.
    QModelIndex index = model_->index(std::clamp(row, 0, count - 1), 0);
    // Set through the selection model, which emits no click, so choosing a row here does not open
    // its entry.
    ListStudy->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListStudy->scrollTo(index);
  }
  ButtonStudyDelete->setEnabled(count > 0);
}

void TStudyPage::OpenCurrent() {
  QModelIndex current = ListStudy->currentIndex();
  // Enter in the find box gets here even when no entry matches and no row is current.
  if (!current.isValid()) return;
  const TVerseKey& verse = model_->EntryAt(current.row()).Verse;
  // A verse no place can hold is in no module: its chapter opens.
  int shown = verse.Verse <= 255 ? verse.Verse : 0;
  // The fields are one byte wide: verse 300 would narrow to 44, a different verse, had it not been
  // turned into 0 above.
  emit VerseChosen({static_cast<uint8_t>(verse.Book), static_cast<uint8_t>(verse.Chapter),
                    static_cast<uint8_t>(shown)});
}

// Removed at once, without a question: Undo brings it back.
void TStudyPage::DeleteCurrent() {
  QModelIndex current = ListStudy->currentIndex();
  if (!store_ || !current.isValid()) return;
  // A reference into the model's rows, so it is used only before Changed loads them anew.
  const TStudyEntry& entry = model_->EntryAt(current.row());
  int row = current.row();
  std::optional<TStudyRecord> removed = store_->Remove(entry.Kind, entry.Id);
  // When the store returns no record there is nothing to undo, but the list is still read again.
  if (removed) removed_.push_back(std::move(*removed));
  Changed();
  // The same row number now shows the entry that followed the removed one, so repeated deletes
  // walk down the list.
  ChooseRow(row);
}

void TStudyPage::Undo() {
  if (!store_ || removed_.empty()) return;
  // Off the stack only once it is back, so a failed restore can be tried again.
  store_->Restore(removed_.back());
  // Copied before the record leaves the stack, since its kind and id are needed to find the row
  // after the reload.
  TStudyEntry entry = removed_.back().Entry;
  removed_.pop_back();
  Changed();
  // When the filter hides the restored entry, RowOf gives -1 and the first row is chosen.
  ChooseRow(model_->RowOf(entry.Kind, entry.Id));
}

// Call it after the store and removed_ have both been changed: the list is read again before
// listeners hear of the change, and the Undo button is set from the stack as it then stands.
void TStudyPage::Changed() {
  Refresh();
  emit StoreChanged();
  emit UndoChanged();
}

// Enter opens the entry and Delete removes it; the view's own keys move.
bool TStudyPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched != ListStudy || event->type() != QEvent::KeyPress)
    return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Enter on the numeric keypad carries KeypadModifier, so that one is ignored. With any other
  // modifier, such as Ctrl+Delete, the key goes on to the view.
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      RunHandler([this] { OpenCurrent(); });
      // True keeps the key from the view, which would otherwise handle it as well.
      return true;
    case Qt::Key_Delete:
      RunHandler([this] { DeleteCurrent(); });
      return true;
    default:
      return false;
  }
}

// The other pages change what the store keeps while this one is hidden.
// The find box's clear button is given at the first show: Qt looks its
// icon up in the desktop's icon theme, which would hold up the window's
// first paint by milliseconds on a page that starts hidden.
void TStudyPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  EditStudyFind->setClearButtonEnabled(true);
  // A spontaneous show comes from the window system, as when a minimised window is restored; the
  // page was not left, so the list and its current row are kept.
  if (!event->spontaneous()) RunHandler([this] { Refresh(); });
}

// What was removed stays removed once the reader has left the page.
void TStudyPage::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Minimising the window also hides the page, but spontaneously, and must not cost the reader the
  // undo.
  if (event->spontaneous() || removed_.empty()) return;
  removed_.clear();
  emit UndoChanged();
}

}  // namespace solvane

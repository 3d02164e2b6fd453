// What the Bible page shows when there is no module yet.

#include <QTextCursor>
#include <QTextDocument>

#include "app/HelpLinks.h"
#include "app/MainForm.h"
#include "library/AppPath.h"
#include "platform/QtText.h"
#include "view/SuperRichEdit.h"

namespace solvane {

void TMainForm::ShowWelcome() {
  const std::string lines[] = {
      "",
      "  WELCOME TO THE SOLVANE ZEDAZ IDAZO !",
      "",
      "  Please, perform the following steps :",
      "     1) Download bibles which you want from  " + std::string(DownloadPageAddress),
      "     2) Unzip it to  " + AppPath() + "Bibles" + "  folder",
      "     3) Set code page and font if it's necessary",
  };
  // Line by line as plain text, after what the page holds.
  QTextCursor cursor(RichEditBible->document());
  cursor.movePosition(QTextCursor::End);
  bool first = RichEditBible->document()->isEmpty();
  for (const std::string& line : lines) {
    if (!first) cursor.insertBlock();
    first = false;
    cursor.insertText(ToQString(line));
  }
}

}  // namespace solvane

#include "platform/RtfClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace solvane {

void PutRtfOnClipboard(std::string_view document) {
  auto* data = new QMimeData;
  data->setData(QStringLiteral("text/rtf"),
                QByteArray(document.data(), static_cast<qsizetype>(document.size())));
  QApplication::clipboard()->setMimeData(data);  // the clipboard owns the data from here
}

}  // namespace solvane

/*
 * An event filter on each watched widget claims the drags and drops that carry local files before
 * the widget sees them, and passes their paths to onDrop_ only at the drop itself; everything else
 * goes on to the widget.
 */
#include "notes/FileDrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <utility>

namespace solvane {

namespace {

QStringList LocalFiles(const QMimeData* data) {
  QStringList files;
  if (!data || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) files << url.toLocalFile();
  return files;
}

}  // namespace

TFileDrops::TFileDrops(QObject* owner, std::function<void(const QStringList&)> onDrop)
    : QObject(owner), onDrop_(std::move(onDrop)) {}

void TFileDrops::Watch(QObject* target) { target->installEventFilter(this); }

bool TFileDrops::eventFilter(QObject* watched, QEvent* event) {
  QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
    return QObject::eventFilter(watched, event);
  // Drag enter and move events derive from QDropEvent, so one cast serves all three.
  auto* drop = static_cast<QDropEvent*>(event);
  QStringList files = LocalFiles(drop->mimeData());
  if (files.isEmpty()) return QObject::eventFilter(watched, event);
  drop->acceptProposedAction();
  if (type == QEvent::Drop) onDrop_(files);
  return true;
}

}  // namespace solvane

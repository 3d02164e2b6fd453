/*
 * Serves icons from SVG resources, rewriting their hex colours to suit the palette's window
 * colour. ThemedIcon gives QIcon an engine that reads its SVG once, when constructed. Each pixmap
 * request then looks in QPixmapCache and, on a miss, recolours the SVG text and renders it at the
 * requested size. Painting goes through the same request, so both share the cached drawings.
 */
#include "platform/ThemedIcon.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>

#include "platform/QtText.h"
#include "richtext/Contrast.h"

namespace solvane {

namespace {

// The colours of the drawing as they read on `background`; a bar that black
// reads on better than white is one the drawing was made for.
QByteArray ShownOn(const QByteArray& svg, const QColor& background) {
  TRgb bar = RgbOf(background);
  if (ContrastRatio(bar, {}) >= ContrastRatio(bar, {255, 255, 255})) return svg;
  // Six digits are tried before three, and the word boundary rejects a partial match: #abcd is not
  // taken as #abc. Colours written any other way stay as they are.
  static const QRegularExpression kColour("#(?:[0-9a-fA-F]{6}|[0-9a-fA-F]{3})\\b");
  QString text = QString::fromUtf8(svg);
  QString shown;
  qsizetype from = 0;
  for (const QRegularExpressionMatch& match : kColour.globalMatch(text)) {
    QColor written(match.captured());
    shown += text.mid(from, match.capturedStart() - from);
    shown += ToQColor(ReadableShade(RgbOf(written), bar, kIconContrast)).name();
    from = match.capturedEnd();
  }
  shown += text.mid(from);
  return shown.toUtf8();
}

QPixmap Drawn(const QByteArray& svg, const QSize& size) {
  QBuffer source;
  source.setData(svg);
  QImageReader reader(&source, "svg");
  reader.setScaledSize(size);
  return QPixmap::fromImage(reader.read());
}

class TThemedIconEngine : public QIconEngine {
 public:
  explicit TThemedIconEngine(QString path) : path_(std::move(path)) {
    QFile file(path_);
    if (file.open(QIODevice::ReadOnly)) svg_ = file.readAll();
  }

  QIconEngine* clone() const override { return new TThemedIconEngine(*this); }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // On a screen of ratio 2, a 16x16 rect asks for 32x32 pixels; setting the ratio on the result
    // makes it measure 16x16 again.
    qreal ratio = painter->device()->devicePixelRatio();
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, drawn);
  }

  // A size asked for here is in device pixels already (QIcon multiplies it).
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    QColor bar = QApplication::palette().color(QPalette::Window);
    // The bar's colour is in the key, so a changed palette misses the old drawing. The state is
    // not, since it doesn't affect the result.
    QString key = QString("solvane-icon %1 %2x%3 %4 %5")
                      .arg(path_)
                      .arg(size.width())
                      .arg(size.height())
                      .arg(int(mode))
                      .arg(bar.name());
    QPixmap drawn;
    if (QPixmapCache::find(key, &drawn)) return drawn;
    drawn = Drawn(ShownOn(svg_, bar), size);
    if (mode == QIcon::Disabled) {
      QStyleOption option;
      option.palette = QApplication::palette();
      drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }
    QPixmapCache::insert(key, drawn);
    return drawn;
  }

 private:
  QString path_;
  QByteArray svg_;
};

}  // namespace

QIcon ThemedIcon(const char* name) {
  // QIcon takes ownership of the engine.
  return QIcon(new TThemedIconEngine(QString(":/icons/%1.svg").arg(name)));
}

}  // namespace solvane

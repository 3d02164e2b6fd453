// The least a Qt Widgets program does to show a page of text: a main window
// with one text edit holding the plain text of the file given, the size of
// a chapter. The start-up of the desktop program is measured against it
// (first_paint_bench).

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTextEdit>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  auto* edit = new QTextEdit(&window);
  edit->setReadOnly(true);
  QFile page(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
  if (page.open(QIODevice::ReadOnly)) edit->setPlainText(QString::fromUtf8(page.readAll()));
  window.setCentralWidget(edit);
  window.resize(1024, 700);
  window.show();
  return application.exec();
}

// The least a Qt Widgets program does to show a page of text: a main window
// with one text edit holding the plain text of the file given, the size of
// a chapter, at the width and height given. The start-up of the desktop
// program is measured against it (first_paint_bench), at the size of the
// desktop program's window, so that both paint as many pixels.
//
// usage: bare_window PAGE WIDTH HEIGHT

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTextEdit>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  auto* edit = new QTextEdit(&window);
  edit->setReadOnly(true);
  QFile page(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
  if (page.open(QIODevice::ReadOnly)) edit->setPlainText(QString::fromUtf8(page.readAll()));
  window.setCentralWidget(edit);
  if (argc > 3) window.resize(std::atoi(argv[2]), std::atoi(argv[3]));
  window.show();
  return application.exec();
}

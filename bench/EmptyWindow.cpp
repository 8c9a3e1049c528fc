// The floor for the editor's start-up time and memory: a Qt window of its size and colour with nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QWidget window;
  window.setPalette(QPalette(Qt::black, QColor(0x1B1E23)));
  window.resize(1112, 665);
  window.show();
  return QApplication::exec();
}

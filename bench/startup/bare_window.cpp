// The reference for termiva's start-up: a bare Qt Widgets program that shows
// one empty window of the notice window's size (5925 x 3030 twips, 395 x 202
// pixels) and waits. With TERMIVA_EXIT_WHEN_IDLE=1 it ends once that window is
// shown and the event loop is idle (see idle_exit.cpp, linked in).
//
//   bench/startup/run.sh compares the two programs.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(395, 202);
    window.show();
    return app.exec();
}

// The reference for termiva-calc --chart: a program that only starts a Qt
// GUI application on the offscreen platform (unless QT_QPA_PLATFORM names
// another) and ends. bench/chart/run.sh compares the two.

#include <QApplication>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return 0;
}

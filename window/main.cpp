#include "Hauptfenster.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(wuxo::Anwendungstitel);
    QApplication::setApplicationVersion("1.00");
    QApplication::setWindowIcon(QIcon(":/wuxo/kopf.xpm"));
    wuxo::Hauptfenster fenster;
    fenster.show();
    return anwendung.exec();
}

// Entry point: the Qt application around the program's own start-up.
#include <QApplication>
#include <QMainWindow>

#include "common/arbeitsstand.h"
#include "storage/jahresvorgaben.h"

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    anwendung.setApplicationName("Soldara");
    soldara::programmpfad = QCoreApplication::applicationDirPath().toStdString() + "/";
    soldara::jahresvorgabendiensteanmelden();

    QMainWindow hauptfenster;
    hauptfenster.setWindowTitle("Soldara");
    hauptfenster.resize(1024, 720);
    hauptfenster.show();
    return anwendung.exec();
}

// Entry point: the Qt application, the renderer of the window model, then the program's start.
#include <QApplication>
#include <QStyleFactory>

#include "app/anwendungsstart.h"
#include "common/arbeitsstand.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "platform/qt/darstellung.h"
#include "platform/qt/qtdienste.h"
#include "platform/qt/qtdrucker.h"

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    anwendung.setApplicationName("Soldara");
    // Fusion honours the colours the windows set on buttons and panels.
    anwendung.setStyle(QStyleFactory::create("Fusion"));
    anwendung.setQuitOnLastWindowClosed(false);
    soldara::qt::deutscheinrichten();
    soldara::programmpfad = QCoreApplication::applicationDirPath().toStdString() + "/";
    soldara::anwendungstitel = "Soldara";
    soldara::diensteregistrieren();

    soldara::qt::Darstellung darstellung;
    soldara::qt::qtdiensteeinrichten(darstellung);
    // The system printer through Qt; a print to a file through the PDF file output.
    soldara::qt::Druckwahlausgabe druckausgabe;
    soldara::drucker().ausgabesetzen(&druckausgabe);
    QObject::connect(&darstellung, &soldara::qt::Darstellung::keinfensteroffen, &anwendung, &QApplication::quit);

    soldara::anwendungstarten();
    int ergebnis = anwendung.exec();
    soldara::alleformulareentladen();
    soldara::drucker().ausgabesetzen(nullptr);
    return ergebnis;
}

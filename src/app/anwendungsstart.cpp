/*
 * Wires the libraries together and then starts the program, in two steps that main() runs in turn.
 * The first step lets the libraries register themselves and fills a few entries of the shared
 * tables hauptdienste and tablettdienste with functions, so that a caller reaches them through the
 * table and not by name. The second registers windows and hands over to programmbeginnen().
 * Between the two, main() sets up the Qt renderer and the printer output, so the first step runs
 * without them and the second can rely on them.
 */
#include "app/anwendungsstart.h"

#include "calc/fallstand.h"
#include "calc/sozialversicherung.h"
#include "calc/steuerberechnung.h"
#include "calc/zusatzkassen.h"
#include "calculators/altersteilzeit/altersteilzeit.h"
#include "calculators/altersteilzeit/aufstockungsblatt.h"
#include "calculators/altersteilzeit/atzhinweisdruck.h"
#include "calculators/altersteilzeit/atzkategorien.h"
#include "calculators/altersteilzeit/atzmodus.h"
#include "calculators/altersteilzeit/atzprogression.h"
#include "calculators/altersteilzeit/aufstockungsdruck.h"
#include "calculators/zeilenhilfen/deputatfaktor.h"
#include "calculators/dienstzeiten/dienstalterfenster.h"
#include "calculators/dienstzeiten/erfahrungszeitfenster.h"
#include "calculators/dienstzeiten/jdafenster.h"
#include "calculators/zeilenhilfen/sonderregeln.h"
#include "calculators/ueberleitung/besuegfenster.h"
#include "calculators/ueberleitung/strukturfenster.h"
#include "calculators/zeilenhilfen/urlaubsfenster.h"
#include "calculators/zeilenhilfen/zuschlagsfenster.h"
#include "exchange/exportfenster.h"
#include "exchange/personalfallexport.h"
#include "exchange/personalfallimport.h"
#include "mainwindow/zeilen/auswahlboxfenster.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/befehle/befehle.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/blattstand.h"
#include "mainwindow/befehle/form14.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1bindung.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilen/regeln.h"
#include "mainwindow/befehle/tastenmaschine.h"
#include "overviews/jahresuebersicht.h"
#include "overviews/jahressummen.h"
#include "panel/fallseiten/fallseiten.h"
#include "panel/parameterseiten/parameterseiten.h"
#include "panel/seitenverteiler.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "panel/parameterseiten/umlagen.h"
#include "printing/ableitungsseiten.h"
#include "printing/anlagebrief.h"
#include "printing/beitragsnachweis.h"
#include "printing/lohnsteuernachweis.h"
#include "printing/seitenbriefe.h"
#include "printing/seriendruck.h"
#include "printing/sonderzahlungdruck.h"
#include "printing/tarifdruck.h"
#include "printing/zvknachweis.h"
#include "storage/jahresvorgaben.h"
#include "storage/ordnerwechsel.h"
#include "storage/programmstart.h"
#include "tables/tabellendienste.h"
#include "web/webdienste.h"
#include "panel/besitzstandsblatt.h"
#include "panel/endstufenblaetter.h"
#include "panel/gehaltsvergleich.h"
#include "printing/besitzstandsdruck.h"
#include "printing/gehaltsvergleichdruck.h"
#include "calculators/begleitdateien.h"
#include "calculators/sozialumstieg/sozialfenster.h"

namespace soldara {

// In main() this runs after programmpfad and anwendungstitel are set, but before the Qt services
// and the printer output exist. A registration added here may therefore store functions, but must
// not count on showing a window or printing through Qt.
void diensteregistrieren() {
    speicherdiensteverbinden();
    jahresvorgabendiensteanmelden();
    steuerschrittregistrieren();
    svschritteregistrieren();
    fallstandregistrieren();
    altersteilzeitregistrieren();
    aufstockungsblattregistrieren();
    atzmodusregistrieren();
    auswahlregistrieren();
    // Left of the equals sign stands the table's entry, right of it the free function of the same
    // name; the function is stored here, not called. A later assignment to the same entry would
    // replace it, so such lines can't be moved freely past a call that sets the same entry.
    hauptdienste.zusatzkasseabgleichen = zusatzkasseabgleichen;
    hauptdienste.kategorientabellezeigen = kategorientabellezeigen;
    tablettregistrieren();
    parameterseitenregistrieren();
    sonderzahlungdruckregistrieren();
    fallseitenregistrieren();
    umlagenregistrieren();
    tabellenregistrieren();
    webregistrieren();
    tarifdruckregistrieren();
    farbenregistrieren();
    befehleregistrieren();
    // The same function goes into both tables, so a reset asked for through tablettdienste and one
    // through hauptdienste run the same code. Whoever swaps the function must change both lines.
    tablettdienste.tastenmaschinezuruecksetzen = tastenmaschinezuruecksetzen;
    hauptdienste.tastenmaschinezuruecksetzen = tastenmaschinezuruecksetzen;
    hauptdienste.eingabefelderausblenden = eingabefelderausblenden;
    druckregistrieren();
    ableitungsseitenregistrieren();
    anlagebriefregistrieren();
    seitenbriefregistrieren();
    aufstockungsdruckregistrieren();
    atzprogressionregistrieren();
    atzhinweisregistrieren();
    lohnsteuernachweisregistrieren();
    beitragsnachweisregistrieren();
    zvknachweisregistrieren();
    jahresuebersichtanmelden();
    jahressummenanmelden();
    dienstalterregistrieren();
    erfahrungszeitregistrieren();
    jdaregistrieren();
    sonderregelnregistrieren();
    deputatfaktorregistrieren();
    exportfensteranmelden();
    personalfallexportanmelden();
    urlaubsberregistrieren();
    strukturregistrieren();
    besuegregistrieren();
    endstufenblaetterregistrieren();
    besitzstandsblattregistrieren();
    besitzstandsdruckregistrieren();
    gehaltsvergleichregistrieren();
    gehaltsvergleichdruckregistrieren();
    zuschlagsfensterregistrieren();
    personalfallimportanmelden();
    sozialumstiegregistrieren();
    begleitdateienregistrieren();
    // Passes three reset functions to ordnerstandanmelden(), one call for each, in the order of
    // the list. The braced list compiles only while all of them share one signature, so a further
    // reset with other parameters needs its own call.
    for (auto* zuruecksetzen : {befehlsstandzuruecksetzen, blattstandzuruecksetzen, auswahlstandzuruecksetzen})
        ordnerstandanmelden(zuruecksetzen);
}

// Called after main() has connected the renderer's keinfensteroffen signal to quit, and before
// exec(). It has to return for the event loop to begin, so nothing here may wait for timers or
// input.
void anwendungstarten() {
    hauptfensteranmelden();
    auswahlfensteranmelden();
    // A separate step from tablettregistrieren() above. The benchmarks that show panel pages make
    // this call first as well.
    tablettanmelden();
    // Stays last, so that the three registrations above are done before the program begins.
    programmbeginnen();
}

}  // namespace soldara

// Page 150: the cases of the working year as a list of twenty names around the marked record,
// which the user moves up or down, deletes, or sorts with all others by name.

#include "panel/fallseiten/fallordnung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "mainwindow/monatsanzeige.h"
#include "mainwindow/tabellenmeldung.h"
#include "panel/seitenaufruf.h"
#include "panel/seitenzweige.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/fallbelegung.h"
#include "storage/falldateien.h"
#include "storage/fallbestand.h"
#include "storage/fallverwaltung.h"
#include "storage/satzjournal.h"
#include "storage/speicherdienste.h"

namespace soldara {

namespace {

constexpr int seite = 150;
// The system's light 3-D colour: rows without a case.
constexpr int32_t systemfarbe_3dhell = static_cast<int32_t>(0x80000016);

// Lays out the page and fills it; `reservepruefen`: first give a last record that holds a case a
// spare behind it (off only where the caller knows the last record is the blank spare).
void seitebauen(bool reservepruefen);

// Off while the page sets up its scroll bar, whose every setting raises its change event.
bool fuellschalter = false;

Steuerelement& rollbalken() { return tablett().steuer("ssScroll1"); }
int markiert() { return static_cast<int>(rollbalken().wert()); }

int32_t zeilenfarbe() {
    if (formulargeladen("form1"))
        if (Steuerelement* z0 = formular("form1").suchen("z", 0)) return z0->hintergrundfarbe();
    return grundfarbe(15);
}

void knopfsetzen(const char* name, const char* text, int32_t oben, int32_t links, int32_t breite, int32_t hoehe,
                 bool flaeche) {
    Steuerelement& k = tablett().steuer(name);
    k.beschriftungsetzen(text);
    k.lagesetzen(links, oben, breite, hoehe);
    if (flaeche) k.hintergrundfarbesetzen(systemfarbe_knopfflaeche);
    k.sichtbarsetzen(true);
}

// The current case's number after records a and a + 1 changed places.
int nachtausch(int fall, int a) {
    if (fall == a) return a + 1;
    if (fall == a + 1) return a;
    return fall;
}

// Whether the exchange of records a and a + 1 took place: the name of a is now b's.
bool getauscht(int a, const std::string& vorhername) { return fallnamelesen(a + 1) == vorhername; }

void nachoben() {
    const int r = markiert();
    if (r <= 1) return;
    Sanduhr sanduhr;
    Tabellenmeldungaufschub aufschub;
    const std::string name = fallnamelesen(r - 1);
    const int bisher = fallnummer;
    fallnachobenverschieben(r);
    if (getauscht(r - 1, name)) aktuellenfallzeigen(nachtausch(bisher, r - 1));
    // The mark follows the moved case; on the spare it moves to the last case.
    rollbalken().wertsetzen(r - 1);
    fallzeilenfuellen();
}

void nachunten() {
    const int r = markiert();
    if (r > fallanzahl - 1 || r + 1 >= static_cast<int>(rollbalken().maximum())) return;
    Sanduhr sanduhr;
    Tabellenmeldungaufschub aufschub;
    const std::string name = fallnamelesen(r);
    const int bisher = fallnummer;
    fallnachuntenverschieben(r);
    if (getauscht(r, name)) aktuellenfallzeigen(nachtausch(bisher, r));
    rollbalken().wertsetzen(r + 1);
    fallzeilenfuellen();
}

// After a deletion the blank spare stands one place higher; its name and personnel number follow
// its new number, as a spare made there would carry them, whatever number it was given before.
void reserveumbenennen(int neu) {
    // A record that holds anything is a case, whatever it is called: only the blank spare follows.
    if (satzhaeltfall(arbeitsjahr, neu)) return;
    const std::string name = leerfallname(neu), nummer = std::to_string(1000000 + neu), text = std::to_string(neu);
    // The year files of all levels together: a crash in between leaves none renamed.
    satzvorgang([&] {
        for (int ebene = 0; ebene <= 2; ++ebene) {
            const std::filesystem::path pfad = dateisuchen(benutzerpfad(), falldateiname(arbeitsjahr, ebene, 13));
            std::error_code ec;
            if (!std::filesystem::exists(pfad, ec)) continue;
            Satzdatei datei(pfad, stammsatzlaenge);
            if (datei.satzanzahl() < static_cast<size_t>(neu)) continue;
            std::array<std::byte, stammsatzlaenge> roh{};
            datei.lesen(static_cast<size_t>(neu), roh);
            Stammsatz satz = stammsatzdekodieren(roh);
            if (trimmen(satz.fallname) == name && trimmen(satz.personalnummer) == nummer && trimmen(satz.fallnummertext) == text.substr(0, 3))
                continue;
            satz.fallname = name;
            satz.personalnummer = nummer;
            satz.fallnummertext = text;
            datei.schreiben(static_cast<size_t>(neu), stammsatzkodieren(satz));
            // The list read after the deletion follows, rather than being read again whole.
            if (ebene == arbeitsebene && static_cast<size_t>(neu) <= fallnamen.size()) fallnamen[static_cast<size_t>(neu - 1)] = name;
        }
    });
}

void markiertenloeschen() {
    const int r = markiert();
    if (r < 1 || r > fallanzahl - 1) {
        meldung("Der letzte Datensatz ist der leere Reservefall und kann nicht gelöscht werden.",
                "Löschen nicht möglich");
        return;
    }
    // The deletion cannot be undone: the user confirms the case by its number and name.
    const std::string name = fallnamelesen(r);
    if (meldung("Soll der Personalfall " + std::to_string(r) + " (" + name + ") endgültig gelöscht werden?",
                "Datensatz löschen", Knoepfe::janein, Symbol::frage, Antwort::nein) != Antwort::ja)
        return;
    const int vorher = fallanzahl;
    const int bisher = fallnummer;
    Tabellenmeldungaufschub aufschub;
    const bool reservesteht = fallloeschen(r);
    // Files that did not open again after the deletion (the clerk has been told what failed and
    // what to do) hold nothing to show: the page stays as it is, and leaving it makes nothing.
    if (!arbeitsdateienbereit()) return;
    if (fallanzahl == vorher - 1) {
        // The deletion is stored, and has read the list of names again: a failure renaming the
        // spare behind it is no failed deletion. A deletion written whole renamed the spare itself.
        if (!reservesteht) folgeschritt([&] { reserveumbenennen(fallanzahl); }, loeschungerledigt(r, name));
        aktuellenfallzeigen(r < bisher ? bisher - 1 : bisher);
    } else {
        fallnamenladen();
    }
    // The last record was found blank before the deletion and moved up unchanged but for its
    // name: read again, its 39 records would tell the same. Only a folder whose files end
    // elsewhere is looked at again.
    seitebauen(!(reservesteht && fallanzahl == vorher - 1 && laengstemonatsdatei() == fallanzahl));
}

void allesortieren() {
    Tabellenmeldungaufschub aufschub;
    faellesortieren();
    // The sort makes case 1 current; the list starts again there.
    aktuellenfallzeigen(1);
    rollbalken().wertsetzen(1);
    fallzeilenfuellen();
}

void schliessen() {
    if (!arbeitsdateienbereit()) {
        // The files a failure left closed are no year to read names from, nor to make a case in:
        // the way back only closes the page. What failed and what to do has been told with the
        // failure, and every entry on the sheet says it again until the files open.
        tablettschliessen();
        if (formulargeladen("form1"))
            if (Steuerelement* rechts = formular("form1").suchen("SSPanel1")) rechts->sichtbarsetzen(true);
        return;
    }
    fallnamenladen();
    fallnummer = 1;
    fallnummereingabe = 1;
    Fallkopf[0] = 0;
    // The case-number field shows the case the sheet shows.
    const bool bisherigeaenderung = programmaenderung;
    programmaenderung = true;
    dienstaufrufen(speicherdienste.fallnummerfeldsetzen, 1);
    programmaenderung = bisherigeaenderung;
    tablettschliessen();
    monatanzeigen();
    if (formulargeladen("form1"))
        if (Steuerelement* rechts = formular("form1").suchen("SSPanel1")) rechts->sichtbarsetzen(true);
}

void namenklicken(Steuerelement& kasten) {
    const int i = kasten.index();
    if (i < 1 || i > 20) return;
    Steuerelement& balken = rollbalken();
    const int r = markiert() - 10 + i;
    if (r < balken.minimum() || r > balken.maximum()) return;
    balken.wertsetzen(r);
    fallzeilenfuellen();
}

}  // namespace

void namenordnenzeigen() { seitebauen(true); }

namespace {

void seitebauen(bool reservepruefen) {
    // The page takes the last record for the blank spare. A case the user entered into the last
    // record (the case-number field reaches it) gets a spare behind it first, so it is listed and
    // never blanked when the page is left.
    if (reservepruefen) reservesichern();
    Formular& f = tablett();
    const int32_t h = f.hoehe(), w = f.breite();
    const double u = h / 25.0;
    auto tw = [](double twips) { return static_cast<int32_t>(std::lround(twips)); };
    // One row a unit high: a taller row would lie over the next one.
    const int32_t zeilenhoehe = tw(u);
    f.sichtbarsetzen(true);
    for (int i = 1; i <= 20; ++i) {
        const double d = i >= 11 ? 2 * u : 0;
        const int32_t hoehe = i == 10 ? tw(zeilenhoehe + 2 * u) : zeilenhoehe;
        Steuerelement& nummer = f.steuer("zeile", i);
        nummer.lagesetzen(tw(0.01 * w), tw(i * u + d + 100), tw(0.08 * w), hoehe);
        nummer.ausrichtungsetzen(2);
        nummer.schriftgroessesetzen(12);
        nummer.sichtbarsetzen(true);
        Steuerelement& name = f.steuer("Kasten", i);
        name.lagesetzen(tw(0.1 * w), tw(i * u + d), tw(0.5 * w), hoehe);
        name.schriftgroessesetzen(12);
        name.sichtbarsetzen(true);
    }
    const int32_t rechts = tw(0.61 * w), breite = tw(0.38 * w), einheit = tw(u);
    const char* ueberschriften[] = {"N A M E N", "O R D N E N"};
    for (int k = 0; k < 2; ++k) {
        Steuerelement& kopf = f.steuer("Kasten", 21 + k);
        kopf.beschriftungsetzen(ueberschriften[k]);
        kopf.lagesetzen(rechts, tw((k + 1) * u), breite, einheit);
        kopf.schriftgroessesetzen(12);
        kopf.fettsetzen(true);
        kopf.hintergrundfarbesetzen(grundfarbe(14));
        kopf.sichtbarsetzen(true);
    }
    const char* hinweise[] = {"Klicken Sie auf den Datensatz,", "den Sie verschieben möchten.",
                              "Sie können ihn dann auf die Position", "des darüber- oder darunterliegenden",
                              "Datensatzes verschieben."};
    const Steuerelement& ordnen = f.steuer("Kasten", 22);
    for (int k = 0; k < 5; ++k) {
        Steuerelement& z = f.steuer("zeile", 24 + k);
        z.beschriftungsetzen(hinweise[k]);
        z.lagesetzen(ordnen.links(), ordnen.oben() + ordnen.hoehe() + 300 * (k + 1), breite, 300);
        z.schriftgroessesetzen(11);
        z.sichtbarsetzen(true);
    }
    knopfsetzen("SSCommand1", "nach oben", tw(10 * u), rechts, breite, einheit, true);
    knopfsetzen("SSCommand2", "nach unten", tw(12 * u), rechts, breite, einheit, true);
    knopfsetzen("SSCommand6", "Alle Datensätze alphabetisch ordnen", tw(14 * u), rechts, breite, einheit, true);
    knopfsetzen("SSCommand5", "Gelb markierten Datensatz löschen", tw(16 * u), rechts, breite, einheit, true);
    knopfsetzen("SSCommand4", "Hilfe", tw(21 * u), rechts, breite, einheit, false);
    knopfsetzen("SSCommand3", "Schließen", tw(22 * u), rechts, breite, einheit, false);

    Steuerelement& balken = rollbalken();
    balken.lagesetzen(rechts, tw(11 * u), breite, einheit);
    balken.sichtbarsetzen(true);
    fuellschalter = false;
    // In a fresh folder the one record is case 1 and the spare at once: it is listed, as the
    // main window shows it.
    const int satzanzahl = std::max(januarsatzanzahl(), 2);
    balken.grenzensetzen(0, satzanzahl);
    balken.wertsetzen(fallnummer);
    fuellschalter = true;
    fallzeilenfuellen();
}

}  // namespace

void fallzeilenfuellen() {
    if (!fuellschalter || !formulargeladen("Tablett")) return;
    Formular& f = tablett();
    Steuerelement& balken = rollbalken();
    if (balken.minimum() != 1) balken.grenzensetzen(1, balken.maximum());
    const int v = markiert();
    const int s = static_cast<int>(balken.maximum());
    const int32_t farbe = zeilenfarbe();
    for (int i = 1; i <= 20; ++i) {
        const int r = v - 10 + i;
        Steuerelement& nummer = f.steuer("zeile", i);
        Steuerelement& name = f.steuer("Kasten", i);
        nummer.beschriftungsetzen(std::to_string(r));
        const bool fall = r >= 1 && r < s;
        // Files a failure left closed show no names (and the clerk has been told why).
        name.beschriftungsetzen(fall && jahresdatei.offen() ? fallnamelesen(r) : "");
        const int32_t hintergrund = i == 10 ? grundfarbe(14) : (fall ? farbe : systemfarbe_3dhell);
        nummer.hintergrundfarbesetzen(hintergrund);
        nummer.transparentsetzen(false);
        name.hintergrundfarbesetzen(hintergrund);
    }
    bildschirmzeigersetzen(Mauszeiger::standard);
}

void aktuellenfallzeigen(int neu) {
    neu = std::clamp(neu, 1, std::max(1, fallanzahl));
    fallnummer = fallnummereingabe = neu;
    Fallkopf[0] = static_cast<int16_t>(neu - 1);
    const bool bisherigeaenderung = programmaenderung;
    programmaenderung = true;
    dienstaufrufen(speicherdienste.fallnummerfeldsetzen, neu);
    programmaenderung = bisherigeaenderung;
    if (speicherdienste.monatanzeigen)
        speicherdienste.monatanzeigen();
    else
        fallmonatladen();
}

void fallordnungregistrieren() {
    seitenbauerregistrieren("namenordnenzeigen", namenordnenzeigen);
    auto zweig = [](Poolereignis art, const char* feld, void (*aktion)()) {
        seitenzweigregistrieren(seite, feld, art, [aktion](Steuerelement&, int&, int) { aktion(); });
    };
    zweig(Poolereignis::aenderung, "ssScroll1", fallzeilenfuellen);
    zweig(Poolereignis::klick, "SSCommand1", nachoben);
    zweig(Poolereignis::klick, "SSCommand2", nachunten);
    zweig(Poolereignis::klick, "SSCommand3", schliessen);
    zweig(Poolereignis::klick, "SSCommand4", [] { tablettdienstausfuehren(tablettdienste.internetseiteoeffnen, std::string("111"), std::string("134")); });
    zweig(Poolereignis::klick, "SSCommand5", markiertenloeschen);
    zweig(Poolereignis::klick, "SSCommand6", allesortieren);
    seitenzweigregistrieren(seite, "Kasten", Poolereignis::klick,
                            [](Steuerelement& kasten, int&, int) { namenklicken(kasten); });
}

}  // namespace soldara

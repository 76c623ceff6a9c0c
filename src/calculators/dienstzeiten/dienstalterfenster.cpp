#include "calculators/dienstzeiten/dienstalterfenster.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "calc/dienste.h"
#include "calculators/dienstzeiten/datumsfeld.h"
#include "calculators/dienstzeiten/dienstalterberechnung.h"
#include "calculators/dienstzeiten/dienstalterdruck.h"
#include "common/belehrungstext.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/bdasatz.h"
#include "common/betrag.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "mainwindow/assistent.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/entschuldigung.h"
#include "mainwindow/hauptdienste.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "printing/seitenbriefe.h"
#include "storage/falldateien.h"
#include "tables/fensterbau.h"

namespace soldara {

namespace {

constexpr const char* fenstername = "BDAform";
constexpr int32_t entwurfsbreite = 11600, entwurfshoehe = 9900;
constexpr const char* fallgewechselt = "Der Fall wurde inzwischen gewechselt. Bitte öffnen Sie das Fenster erneut.";

constexpr const char* amtstexte[5] = {
    "Eingangsamt  A  1    bis    A 12", "Eingangsamt  A 13  oder  A 14", "Eingangsamt  C 1    oder  C 2  ",
    "Professor        C 3    und   C 4", "Richter oder Staatsanwalt"};
// Per entry grade 0 to 3: the paragraph of the pay law, the age in the exceeding line and in the
// half frame's line.
struct Amtszeile {
    const char* paragraf;
    const char* ueberschrittenab;
    const char* haelfteab;
};
constexpr Amtszeile amtszeilen[4] = {{"28", "31", "35"}, {"28", "35", "35"}, {"36", "35", "35"}, {"36", "40", "40"}};

// The window works on the case, level and year it was opened for, with its own file handle: the
// jubilee window may be open at the same time.
struct Fensterstand {
    int fall = 0;
    int ebene = 0;
    int jahr = 0;
    Satzdatei datei;
    bool neu = false;  // the year's file is still to be made by the first save
    Eingangsamt amt = Eingangsamt::keins;
    std::string paragraf = "28";
    bool ladevorgang = false;
    // The dates as taken, "TT.MM.JJJJ" or empty: the computation and the record read these,
    // never the text a user is still typing.
    std::array<std::string, 25> daten;
};
Fensterstand stand;

Formular& fenster() { return formular(fenstername); }
Steuerelement& el(std::string_view name, int index = -1) { return fenster().steuer(name, index); }

bool leer(std::string_view t) { return t.find_first_of("0123456789") == std::string_view::npos; }

const std::string& datum(int i) { return stand.daten[size_t(i)]; }
// A text without a digit (blanks of an empty record field) is the empty date.
void datumsetzen(int i, const std::string& t) {
    stand.daten[size_t(i)] = leer(t) ? std::string() : t;
    el("Datum", i).textsetzen(datum(i).empty() ? "__.__.____" : datum(i));
}

bool fallpasst() {
    if (stand.fall == fallnummer && stand.ebene == arbeitsebene && stand.jahr == arbeitsjahr) return true;
    meldung(fallgewechselt, "Hinweis");
    return false;
}

void speichern() {
    if (stand.ladevorgang || stand.fall < 1 || (!stand.datei.offen() && !stand.neu)) return;
    if (!fallpasst()) return;
    Bdasatz satz;
    for (int i = 0; i < 25; ++i) satz.bdadaten[size_t(i)] = datum(i);
    for (int i = 0; i < 8; ++i) satz.bdatexte[size_t(i)] = el("Eingabe", i).text();
    try {
        if (!stand.datei.offen()) stand.datei.oeffnen(dateisuchen(benutzerpfad(), "bda." + jahresendung(arbeitsjahr)), bdasatzlaenge);
        stand.datei.schreiben(size_t(stand.fall), bdasatzkodieren(satz));
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), "Besoldungsdienstalter");
    }
}

void zeitraumzeigen(std::string_view tag, std::string_view monat, std::string_view jahr, int index, Zeitraum z) {
    el(tag, index).beschriftungsetzen(std::to_string(z.tage));
    el(monat, index).beschriftungsetzen(std::to_string(z.monate));
    el(jahr, index).beschriftungsetzen(std::to_string(z.jahre));
}

Bdaeingabe eingabelesen() {
    Bdaeingabe e;
    e.geburtstag = datum(0);
    e.ernennung = datum(2);
    e.eingangsamt = stand.amt;
    for (int r = 0; r < 4; ++r) {
        e.rahmen1[size_t(r)] = {datum(2 * r + 3), datum(2 * r + 4)};
        e.rahmen2[size_t(r)] = {datum(2 * r + 11), datum(2 * r + 12)};
    }
    return e;
}

void ergebniszeigen(const Bdaergebnis& r) {
    datumsetzen(1, r.regulaer);
    datumsetzen(24, r.vollendung21);
    datumsetzen(19, r.beginn);
    datumsetzen(20, r.rahmen1von);
    datumsetzen(21, r.rahmen1bis);
    datumsetzen(22, r.rahmen2von);
    datumsetzen(23, r.rahmen2bis);
    zeitraumzeigen("Tag0", "Monat0", "Jahr0", -1, r.ueberschreitung);
    zeitraumzeigen("Tag3", "Monat3", "Jahr3", -1, r.verschiebung);
    for (int z = 0; z < 8; ++z) {
        zeitraumzeigen("Tag1", "Monat1", "Jahr1", z, r.rahmen1.zeilen[size_t(z)]);
        zeitraumzeigen("Tag2", "Monat2", "Jahr2", z, r.rahmen2.zeilen[size_t(z)]);
    }
    el("SSFrame1").sichtbarsetzen(r.rahmen1.sichtbar);
    el("SSFrame2").sichtbarsetzen(r.rahmen2.sichtbar);
    el("BDADatum").beschriftungsetzen(r.beginn.empty() ? std::string() : r.beginn + ".");
}

void neuberechnen() {
    bool vorher = programmaenderung;
    programmaenderung = true;
    ergebniszeigen(dienstalterberechnen(eingabelesen()));
    programmaenderung = vorher;
    speichern();
}

void fokuszurueck(int i) {
    bool vorher = programmaenderung;
    programmaenderung = true;
    el("Datum", i).fokussetzen();
    programmaenderung = vorher;
}

// The checks of a period date against its frame's span, the other periods of the frame and its own
// start. A rejected date is refused with a message: the date taken before comes back and the field
// takes the focus back.
bool zeitraumpruefen(int i, const std::string& vorher) {
    const bool erster = i <= 10;
    const int spanvon = erster ? 20 : 22, spanbis = erster ? 21 : 23;
    const std::string geb = datum(0), d = datum(i);
    if (d.empty() || geb.empty()) return true;
    auto t = [&](int k) { return datum(k).empty() ? 0 : kalendertage(geb, datum(k)); };
    auto ablehnen = [&](const std::string& text) {
        meldung(text);
        datumsetzen(i, vorher);
        fokuszurueck(i);
        return false;
    };
    const int32_t ti = t(i);
    if (!datum(spanvon).empty() && !datum(spanbis).empty() && (!erster || ti > 0)) {
        const std::string spanne = " der hier zu prüfenden Zeitspanne vom " + datum(spanvon) + " bis " + datum(spanbis) + ".";
        if (ti < t(spanvon)) return ablehnen("Das Datum " + d + " liegt   v o r  " + spanne);
        if (t(spanbis) < ti) return ablehnen("Das Datum " + d + " liegt   n a c h  " + spanne);
    }
    const int erstes = erster ? 3 : 11;
    const int eigenezeile = (i - erstes) / 2;
    for (int r = 0; r < 4; ++r) {
        if (r == eigenezeile) continue;
        const int s = erstes + 2 * r, e = s + 1;
        if (t(s) == 0 || t(e) == 0) continue;
        if (t(s) <= ti && ti <= t(e)) {
            std::string text = "Das Datum " + d + " liegt in der bereits verwendeten Zeitspanne vom " + datum(s) + " bis " + datum(e);
            return ablehnen(erster ? std::to_string(i) + " " + text : text);
        }
    }
    if (i % 2 == 0 && !datum(i - 1).empty() && ti < t(i - 1))
        return ablehnen("Das Datum " + d + " liegt   v o r   dem Datum " + datum(i - 1) + " und damit nicht in der richtigen Zeitrichtung.");
    return true;
}

// A date typed into field i is taken by the sheet's date rules: an impossible date is refused with
// the sheet's message, the field shows the date taken before and keeps the focus; only an emptied
// field deletes the date. False when refused.
bool datumnehmen(int i) {
    std::string neu = datum(i);
    if (!dienstzeitdatumnehmen(el("Datum", i), neu)) {
        fokuszurueck(i);
        return false;
    }
    datumsetzen(i, neu);
    return true;
}

void datumverlassen(int i) {
    const std::string vorher = datum(i);
    if (!programmaenderung && !datumnehmen(i)) return;
    // A date before the birthday belongs to no period. Typed, it is refused and the date taken
    // before stays; one the window holds from before a later birthday is emptied.
    if (i > 2 && i < 19 && !datum(0).empty() && !datum(2).empty() && !datum(i).empty() && kalendertage(datum(0), datum(i)) < 0) {
        if (programmaenderung) {
            datumsetzen(i, {});
            return;
        }
        meldung("Das Datum " + datum(i) + " liegt   v o r   dem Geburtstag am " + datum(0) + ".");
        datumsetzen(i, vorher);
        fokuszurueck(i);
        return;
    }
    if (i >= 3 && i <= 18 && !programmaenderung && !zeitraumpruefen(i, vorher)) {
        neuberechnen();
        return;
    }
    if (i == 1 || i >= 19) {
        speichern();  // result fields: a typed start date stays until the next evaluation
        return;
    }
    neuberechnen();
}

void geburtstageingabe() {
    if (!datumnehmen(0)) return;
    neuberechnen();
    fokuszurueck(2);
}

void titelsetzen() {
    std::string fall;
    if (formulargeladen("form1")) fall = trimmen(formular("form1").steuer("z", 0).beschriftung());
    fenster().beschriftungsetzen("Berechnung des Besoldungsdienstalters nach § " + stand.paragraf + " BBesG für " + fall);
}

void amtwaehlen(int index, bool rechnen) {
    stand.amt = static_cast<Eingangsamt>(index);
    if (index == 4) {
        meldung("in Vorbereitung");
        if (rechnen) neuberechnen();
        return;
    }
    const Amtszeile& z = amtszeilen[index];
    stand.paragraf = z.paragraf;
    titelsetzen();
    el("Text", 3).beschriftungsetzen(std::string("Am Tag der Ernennung war die Vollendung des    ") + z.ueberschrittenab +
                                     ".    Lebensj. überschritten um . . . . . . . . . . . . . . . . . . . . . . .");
    el("Label10").beschriftungsetzen(std::string("Davon entfallen auf die Zeit ab Vollendung des    ") + z.haelfteab +
                                     ".    Lebensjahres . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .");
    if (rechnen) neuberechnen();
}

// The entry grade that the case's pay scheme and group suggest, or none.
int vorauswahl() {
    const int schema = Fallkopf[4], gruppe = Fallkopf[5];
    if (schema == 0) return gruppe <= 15 ? 0 : (gruppe <= 20 ? 1 : -1);
    if (schema == 2) return gruppe <= 1 ? 2 : (gruppe <= 3 ? 3 : -1);
    if (schema == 4) return 0;
    return -1;
}

bool gebildet(const std::string& t) {
    std::string s = trimmen(t);
    return s.size() >= 6 && s[2] == '.' && s[5] == '.';
}

void allesleeren() {
    for (int i = 1; i < 25; ++i) datumsetzen(i, {});
    for (int i = 0; i < 8; ++i) el("Eingabe", i).textsetzen("");
}

void zaehlerzeigen(int i) {
    el("Zähler", i).beschriftungsetzen(std::to_string(60 - int(trimmen(el("Eingabe", i).text()).size())));
}

void datenholen() {
    const std::filesystem::path ordner = benutzerpfad();
    std::error_code ec;
    // An older edition kept one file without a year; it becomes the file of 2006 unless one exists.
    const auto alt = dateisuchen(ordner, "bda.txt");
    if (std::filesystem::exists(alt, ec) && !std::filesystem::exists(dateisuchen(ordner, "bda.006"), ec))
        std::filesystem::rename(alt, ordner / "bda.006", ec);
    std::optional<Bdasatz> satz;
    stand.neu = false;  // a file that cannot be read is never written over
    try {
        // Made by the first save, never by looking: an empty file would hide a file cut to nothing.
        const auto pfad = dateisuchen(ordner, "bda." + jahresendung(arbeitsjahr));
        stand.datei.schliessen();
        if (std::filesystem::exists(pfad, ec)) {
            stand.datei.oeffnen(pfad, bdasatzlaenge);
            std::array<std::byte, bdasatzlaenge> roh{};
            stand.datei.lesen(size_t(stand.fall), roh);
            satz = bdasatzauswerten(roh);
        }
        stand.neu = !std::filesystem::exists(pfad, ec);
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), "Besoldungsdienstalter");
    }
    for (int i = 0; i < 25; ++i) datumsetzen(i, satz ? trimmen(satz->bdadaten[size_t(i)]) : std::string());
    for (int i = 0; i < 8; ++i) {
        // Without the record's padding blanks, which would fill the box's 60 characters.
        std::string text = satz ? satz->bdatexte[size_t(i)] : std::string();
        while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
        el("Eingabe", i).textsetzen(text);
        zaehlerzeigen(i);
    }
    if (!gebildet(stammsatz.geburtsdatum)) return;
    const std::string geb = trimmen(stammsatz.geburtsdatum).substr(0, 10);
    if (!datum(0).empty() && datum(0) != geb) {
        // The record belongs to another birthday: it no longer fits this case.
        datumsetzen(0, geb);
        allesleeren();
        stand.ladevorgang = false;
        speichern();
        stand.ladevorgang = true;
    } else if (datum(0).empty()) {
        datumsetzen(0, geb);
    }
    if (gebildet(stammsatz.eintrittsdatum)) datumsetzen(2, trimmen(stammsatz.eintrittsdatum).substr(0, 10));
}

void laden() {
    stand.ladevorgang = true;
    stand.fall = fallnummer;
    stand.ebene = arbeitsebene;
    stand.jahr = arbeitsjahr;
    stand.paragraf = Fallkopf[4] <= 1 ? "28" : (Fallkopf[4] <= 4 ? "36" : (Fallkopf[4] == 5 ? "38" : stand.paragraf));
    titelsetzen();
    // Each loading starts from the case's suggestion, never from the last case's choice.
    stand.amt = Eingangsamt::keins;
    for (int k = 0; k < 5; ++k) el("Eingangsamt", k).wertsetzen(0);
    if (int v = vorauswahl(); v >= 0) el("Eingangsamt", v).wertsetzen(1);
    if (stand.fall > 0) datenholen();
    if (formulargeladen("form1")) {
        Formular& haupt = formular("form1");
        // Over the main window, but never smaller than the window's own layout, and whole on the
        // screen: on a small screen the main window leaves no room for it to its right.
        const int32_t breite = std::max(haupt.breite(), entwurfsbreite), hoehe = std::max(haupt.hoehe(), entwurfshoehe);
        fenster().lagesetzen(std::max(0, std::min(haupt.links(), bildschirmbreite() - breite)),
                             std::max(0, std::min(haupt.oben(), bildschirmhoehe() - hoehe)), breite, hoehe);
    }
}

void aktivieren() {
    bool vorher = programmaenderung;
    programmaenderung = true;
    ergebniszeigen(dienstalterberechnen(eingabelesen()));
    if (datum(0).empty())
        el("Datum", 0).fokussetzen();
    else if (datum(2).empty())
        el("Datum", 2).fokussetzen();
    else if (el("SSFrame1").sichtbar())
        el("Datum", 3).fokussetzen();
    else if (el("SSFrame2").sichtbar())
        el("Datum", 11).fokussetzen();
    programmaenderung = vorher;
    stand.ladevorgang = false;
}

void uebertragen() {
    if (fallnummer == 0) return;
    if (datum(19).empty()) {
        meldung("Bitte vorher Daten eingeben", "Dateneingabe fehlt");
        return;
    }
    if (!fallpasst()) return;
    const std::string beginn = datum(19);
    stammsatz.geburtsdatum = datum(0);
    stammsatz.eintrittsdatum = datum(2);
    stammsatz.stufenbeginn = beginn;
    Fallkopf[1] = 0;
    Formular& haupt = formular("form1");
    haupt.steuer("z", 1).beschriftungsetzen(auswahleintrag(1, 0));
    dienstaufrufen(rechendienste.stammsatzspeichern);
    fenster().entladen();
    // The main window's own Enter stores the date, advances the step and recalculates.
    Steuerelement& feld = haupt.steuer("bdabeginn");
    feld.textsetzen(beginn);
    feld.fokussetzen();
    feld.tastedruecken(taste::eingabe);
    if (assistentschritt == 7) {
        assistentschritt = 100;
        for (int a = 2; a <= 6; ++a)
            if (Steuerelement* b = haupt.suchen("Abereich", a)) b->sichtbarsetzen(true);
        neufallhilfebeenden();
    }
}

// ---------------------------------------------------------------- the legal-remedy editor

std::filesystem::path belehrungskopie() { return dateisuchen(benutzerpfad(), "Belehrung.txt"); }
std::filesystem::path belehrungsvorlage() {
    return dateisuchen(std::filesystem::path(datenpfad) / "Texte", "Belehrung.txt");
}

void zeichenzaehlen() {
    el("Zeichenzähler").beschriftungsetzen(std::to_string(zeichenanzahl(trimmen(el("Rechtsmittel").text()))) +
                                           " von möglichen 1400 Zeichen");
}

// Opens the editor on the user's text, or on the template while the user has none; nothing is
// written before the user saves with Enter.
void belehrungoeffnen() {
    std::string text;
    try {
        text = belehrungstextlesen(belehrungskopie(), belehrungsvorlage());
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), "Rechtsbehelfsbelehrung");
        return;
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    Formular& f = fenster();
    Steuerelement& traeger = el("Rechtsmittelträger");
    const int32_t oben = el("Schließen").oben() + el("Schließen").hoehe() + 30;
    const int32_t breite = f.innenbreite(), hoehe = f.innenhoehe() - oben;
    traeger.lagesetzen(0, oben, breite, hoehe);
    el("Label27").lagesetzen(120, 300, breite - 240, 255);
    el("Rechtsmittel").lagesetzen(120, 600, breite - 240, hoehe - 1260);
    el("Zeichenzähler").lagesetzen(120, hoehe - 540, 4000, 255);
    el("SSCommand1").lagesetzen(breite - 1920, hoehe - 600, 1800, 375);
    el("Rechtsmittel").textsetzen(text);
    zeichenzaehlen();
    traeger.sichtbarsetzen(true);
    el("Rechtsmittel").sichtbarsetzen(true);
    el("Rechtsmittel").fokussetzen();
}

void belehrungspeichern() {
    std::string text = el("Rechtsmittel").text();
    // The record is one line; the printed lines come from the "$" marks.
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    try {
        belehrungstextspeichern(belehrungskopie(), text);
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), "Rechtsbehelfsbelehrung");
        return;
    }
    el("Rechtsmittelträger").sichtbarsetzen(false);
}

void rbtextklick() {
    if (fallnummer == 0) return;
    if (el("Rechtsmittelträger").sichtbar())
        el("Rechtsmittelträger").sichtbarsetzen(false);
    else
        belehrungoeffnen();
}

// The basic pay of every step for the seniority date worked out, from the pay table of the case
// shown; for another case than the window's it would list the wrong person's pay.
void stufenlistedrucken() {
    if (fallnummer == 0 || !fallpasst()) return;
    el("Rechtsmittel").sichtbarsetzen(false);
    besoldungsmitteilungdrucken(datum(19));
}

// ---------------------------------------------------------------- design

Steuerelement& anlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t l, int32_t o, int32_t b,
                       int32_t h, std::string_view text = {}, Steuerelement* behaelter = nullptr) {
    Steuerelement& e = steuerelementanlegen(f, art, name, index, l, o, b, h, text);
    if (behaelter) e.behaeltersetzen(behaelter);
    return e;
}

void zeitraumspalten(Formular& f, std::string_view tag, std::string_view monat, std::string_view jahr, int index,
                     int32_t links, int32_t oben, Steuerelement* behaelter) {
    for (auto [name, versatz] : {std::pair{jahr, 0}, std::pair{monat, 500}, std::pair{tag, 1000}}) {
        Steuerelement& l = anlegen(f, Steuerart::beschriftung, name, index, links + versatz, oben, 450, 255, "0", behaelter);
        l.ausrichtungsetzen(1);
    }
}

void rahmenentwerfen(Formular& f, int nummer, int32_t oben) {
    const bool erster = nummer == 1;
    Steuerelement& rahmen = anlegen(f, Steuerart::rahmen, erster ? "SSFrame1" : "SSFrame2", -1, 120, oben, 11100, 2700);
    rahmen.sichtbarsetzen(false);
    std::string n = std::to_string(nummer);
    anlegen(f, Steuerart::beschriftung, erster ? "Label9" : "Label10", -1, 120, 120, 8000, 255,
            erster ? "Davon entfallen auf die Zeit bis zur Vollendung des     35.      Lebensjahres . . . . . . . . . . . . . . . . . ."
                   : "Davon entfallen auf die Zeit ab Vollendung des    35.    Lebensjahres . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .",
            &rahmen);
    zeitraumspalten(f, "Tag" + n, "Monat" + n, "Jahr" + n, 0, 9300, 120, &rahmen);
    for (int r = 0; r < 4; ++r) {
        const int von = (erster ? 3 : 11) + 2 * r;
        const int32_t y = 420 + 330 * r;
        anlegen(f, Steuerart::datumsfeld, "Datum", von, 120, y, 1200, 300, {}, &rahmen);
        anlegen(f, Steuerart::datumsfeld, "Datum", von + 1, 1380, y, 1200, 300, {}, &rahmen);
        const int e = (erster ? 0 : 4) + r;
        Steuerelement& text = anlegen(f, Steuerart::textfeld, "Eingabe", e, 2640, y, 6300, 300, {}, &rahmen);
        text.maxlaengesetzen(60);
        anlegen(f, Steuerart::beschriftung, "Zähler", e, 9000, y, 400, 255, "60", &rahmen);
        zeitraumspalten(f, "Tag" + n, "Monat" + n, "Jahr" + n, r + 1, 9300, y, &rahmen);
    }
    constexpr const char* zeilentexte[3][2] = {
        {"Summe der anrechenbaren Zeiten . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .",
         "Summe der anrechenbaren Zeiten  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ."},
        {"Es verbleiben Zeiten, die nicht  anrechenbar sind  . . . . . . . . . . . . . . . . . . . . . . . .",
         "Es verbleiben Zeiten, die nicht  anrechenbar sind  . . . . . . . . . . . . . . . . . . . . . . ."},
        {"Das BDA wird um                          davon hinausgeschoben . . . . . . . . . . . .",
         "Das BDA wird um                          davon hinausgeschoben . . . . . . . . ."}};
    constexpr const char* zeilennamen[3][2] = {{"Label5", "Label4"}, {"Label2", "Label2"}, {"Label3", "Label3"}};
    for (int k = 0; k < 3; ++k) {
        const int32_t y = 1800 + 280 * k;
        const int idx = k == 0 ? -1 : (erster ? 0 : 1);
        anlegen(f, Steuerart::beschriftung, zeilennamen[k][erster ? 0 : 1], idx, 120, y, 8000, 255, zeilentexte[k][erster ? 0 : 1], &rahmen);
        zeitraumspalten(f, "Tag" + n, "Monat" + n, "Jahr" + n, 5 + k, 9300, y, &rahmen);
    }
    anlegen(f, Steuerart::beschriftung, erster ? "Label16" : "Label17", -1, 1500, 2360, 1200, 255,
            erster ? "ein Viertel" : "die Hälfte", &rahmen);
}

void entwerfen(Formular& f) {
    f.beschriftungsetzen("Berechnung des Besoldungsdienstalters");
    f.lagesetzen(0, 0, entwurfsbreite, entwurfshoehe);
    f.tastenvorschausetzen(true);
    escapeschliesst(f);
    // The strip of buttons along the top.
    anlegen(f, Steuerart::knopf, "Übertrag", -1, 120, 60, 1260, 420, "Übertrag")
        .hinweistextsetzen("Übeträgt das BDA, den Geburtstag und den Ernennungstag in das Gehaltsberechnungsprogramm.");
    anlegen(f, Steuerart::knopf, "Schließen", -1, 1440, 60, 1260, 420, "Schließen")
        .hinweistextsetzen("Speichert alle Daten, schließt das Fenster und bringt das Gehaltsberechnungsprogramm in den Vordergrund.");
    anlegen(f, Steuerart::knopf, "Bescheid", -1, 5100, 60, 1320, 420, "Bescheid").hinweistextsetzen("Druckt Seite 1 des Bescheids. ");
    anlegen(f, Steuerart::knopf, "Berechnung", -1, 6480, 60, 1320, 420, "Berechnung").hinweistextsetzen("Druckt Seite 2 des Bescheids.");
    anlegen(f, Steuerart::knopf, "Grundgehälter", -1, 9240, 60, 1320, 420, "Stufen")
        .hinweistextsetzen("Druckt für das berechnete BDA eine Liste der Grundgehaltsbeträge der Stufen 1 bis 12.");
    anlegen(f, Steuerart::knopf, "Hilfe", -1, 2760, 60, 960, 420, "Hilfe").hinweistextsetzen("Zeigt den maßgeblichen Text des BBesG an.");
    anlegen(f, Steuerart::knopf, "RB_Text", -1, 7860, 60, 1320, 420, "RB-Text")
        .hinweistextsetzen("Öffnet und schließt das Textfenster zum Editieren der Rechtsbehelfsbelehrung. Ein $-Zeichen bewirkt eine "
                           "Zeilenschaltung.");

    constexpr struct {
        int text;
        const char* beschriftung;
        int datum;
        int32_t oben;
    } kopfzeilen[] = {{0, "Geburtstag am . . . . . . . . . . . . . . . . . . . . .", 0, 600},
                      {1, "Ernennung am . . . . . . . . . . . . . . . . . . . .", 2, 930},
                      {2, "Regel-Besoldungsdienstalter . . . . . . . . . . . .", 1, 1260}};
    for (const auto& k : kopfzeilen) {
        anlegen(f, Steuerart::beschriftung, "Text", k.text, 120, k.oben, 3600, 255, k.beschriftung);
        anlegen(f, Steuerart::datumsfeld, "Datum", k.datum, 3780, k.oben, 1200, 300);
    }
    anlegen(f, Steuerart::beschriftung, "Text", 8, 5200, 600, 2600, 255, "Vollendung des 21. Lebensj. am");
    anlegen(f, Steuerart::datumsfeld, "Datum", 24, 7850, 600, 1200, 300);
    anlegen(f, Steuerart::beschriftung, "Label15", -1, 3780, 300, 1200, 255, "TT.MM.JJJJ");
    for (int k = 0; k < 5; ++k)
        anlegen(f, Steuerart::optionsknopf, "Eingangsamt", k, 5200, 930 + 300 * k, 3600, 285, amtstexte[k]);
    anlegen(f, Steuerart::beschriftung, "Text", 3, 120, 2520, 9280, 255,
            "Am Tag der Ernennung war die Vollendung des    31.    Lebensj. überschritten um . . . . . . . . . . . . . . . . . . . . . . .");
    zeitraumspalten(f, "Tag0", "Monat0", "Jahr0", -1, 9420, 2520, nullptr);
    rahmenentwerfen(f, 1, 2820);
    rahmenentwerfen(f, 2, 5580);
    // The frames' spans, for the order checks; not for typing.
    for (int i = 20; i <= 23; ++i) anlegen(f, Steuerart::datumsfeld, "Datum", i, 9000, 8340, 1200, 300).sichtbarsetzen(false);
    anlegen(f, Steuerart::beschriftung, "Text", 4, 120, 8340, 1800, 255, "Insgesamt ist  das");
    anlegen(f, Steuerart::beschriftung, "Text", 6, 1950, 8340, 6000, 255,
            "hinauszuschieben um (auf volle Monate abgerundet)  . . . . . . . . .");
    zeitraumspalten(f, "Tag3", "Monat3", "Jahr3", -1, 9420, 8340, nullptr);
    anlegen(f, Steuerart::beschriftung, "Text", 5, 120, 8760, 2400, 255, "Somit beginnt das BDA am");
    anlegen(f, Steuerart::datumsfeld, "Datum", 19, 2580, 8720, 1200, 300);
    anlegen(f, Steuerart::tafel, "BDADatum", -1, 3900, 8700, 1500, 345);
    for (int i : {1, 24}) el("Datum", i).gesperrtsetzen(true);

    // The legal-remedy editor lies over the window below the strip of buttons; placed when shown.
    Steuerelement& traeger = anlegen(f, Steuerart::rahmen, "Rechtsmittelträger", -1, 0, 510, entwurfsbreite - 120,
                                     entwurfshoehe - 1000, "Text für die Rechtsbehelfsbelehrung");
    traeger.sichtbarsetzen(false);
    anlegen(f, Steuerart::beschriftung, "Label27", -1, 120, 300, 10000, 255,
            "Ein Leerzeichen gefolgt von einem Dollarzeichen bewirkt beim Ausdrucken einen Zeilenwechsel.", &traeger);
    Steuerelement& rechtsmittel = anlegen(f, Steuerart::textfeld, "Rechtsmittel", -1, 120, 600, 11000, 6000, {}, &traeger);
    rechtsmittel.mehrzeiligsetzen(true);
    rechtsmittel.maxlaengesetzen(int(belehrungstextlaenge));
    anlegen(f, Steuerart::beschriftung, "Zeichenzähler", -1, 120, 7000, 4000, 255, {}, &traeger);
    anlegen(f, Steuerart::knopf, "SSCommand1", -1, 9000, 6900, 1800, 375, "S c h l i e s s e n", &traeger);

    // Tab order: the fields a user types into, in reading order.
    int tab = 0;
    for (int i : {0, 2}) f.steuer("Datum", i).tabindexsetzen(tab++);
    for (int r = 0; r < 8; ++r) {
        const int von = r < 4 ? 3 + 2 * r : 11 + 2 * (r - 4);
        f.steuer("Datum", von).tabindexsetzen(tab++);
        f.steuer("Datum", von + 1).tabindexsetzen(tab++);
        f.steuer("Eingabe", r).tabindexsetzen(tab++);
    }
    f.steuer("Datum", 19).tabindexsetzen(tab++);

    f.feld("Datum").beiFokusverlust([](Steuerelement& s) { datumverlassen(s.index()); });
    f.feld("Datum").beiTastendruck([](Steuerelement& s, int& zeichen) {
        if (zeichen != taste::eingabe) return;
        zeichen = 0;
        // The birthday's Enter recomputes and moves on to the appointment; the others pass the
        // focus on, and their focus loss does the work.
        if (s.index() == 0)
            geburtstageingabe();
        else
            s.formular().naechstesfokussieren();
    });
    f.feld("Eingabe").beiTastendruck([](Steuerelement& s, int& zeichen) {
        const int i = s.index();
        zaehlerzeigen(i);
        if (el("Zähler", i).beschriftung() == "0") {
            zeichen = 0;
            return;
        }
        if (zeichen != taste::eingabe) return;
        zeichen = 0;
        speichern();
        if (i < 7) el("Datum", 2 * i + 5).fokussetzen();
    });
    f.feld("Eingabe").beiAenderung([](Steuerelement& s) { zaehlerzeigen(s.index()); });
    f.feld("Eingabe").beiFokusverlust([](Steuerelement&) { speichern(); });
    f.feld("Eingangsamt").beiKlick([](Steuerelement& s) {
        if (s.wert() == 0) return;
        amtwaehlen(s.index(), !stand.ladevorgang);
    });
    f.steuer("Übertrag").beiKlick([](Steuerelement&) { uebertragen(); });
    f.steuer("Bescheid").beiKlick([](Steuerelement&) { bdabescheiddrucken(); });
    f.steuer("Berechnung").beiKlick([](Steuerelement&) { bdaberechnungdrucken(); });
    f.steuer("RB_Text").beiKlick([](Steuerelement&) { rbtextklick(); });
    f.steuer("Grundgehälter").beiKlick([](Steuerelement&) { stufenlistedrucken(); });
    // The help page opens even with web pages switched off: the clerk asked for exactly it. Its
    // address is a page of the site table.
    f.steuer("Hilfe").beiKlick([](Steuerelement&) {
        if (hauptdienste.regelungsseiteoeffnen) hauptdienste.regelungsseiteoeffnen("@bdahilfe");
        else entschuldigung();
    });
    f.steuer("SSCommand1").beiKlick([](Steuerelement&) { el("Rechtsmittelträger").sichtbarsetzen(false); });
    f.steuer("Rechtsmittel").beiAenderung([](Steuerelement&) { zeichenzaehlen(); });
    f.steuer("Rechtsmittel").beiTastendruck([](Steuerelement&, int& zeichen) {
        if (zeichen != taste::eingabe) return;
        zeichen = 0;
        belehrungspeichern();
    });
    f.steuer("Schließen").beiKlick([](Steuerelement&) { fenster().entladen(); });
    f.beiEntladen([](Formular&, int&) { stand.datei.schliessen(); });
}

}  // namespace

void dienstalterzeigen() {
    // An open window keeps its entries; one opened for another case starts afresh.
    const bool offen = formulargeladen(fenstername) && stand.fall == fallnummer && stand.ebene == arbeitsebene &&
                       stand.jahr == arbeitsjahr;
    Formular& f = fenster();
    if (!offen) laden();
    f.zeigen(Anzeigeart::nichtmodal, formulargeladen("form1") ? &formular("form1") : nullptr);
    aktivieren();
    fensterkennung = 22;
}

void dienstalterregistrieren() {
    formularanmelden(fenstername, entwerfen);
    hauptdienste.dienstalterzeigen = dienstalterzeigen;
}

}  // namespace soldara

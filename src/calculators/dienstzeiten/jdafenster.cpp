#include "calculators/dienstzeiten/jdafenster.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calc/rechenstand.h"
#include "calculators/dienstzeiten/datumsfeld.h"
#include "calculators/fensterbindung.h"
#include "calculators/dienstzeiten/jdaberechnung.h"
#include "calculators/dienstzeiten/jdadruck.h"
#include "common/arbeitsstand.h"
#include "common/betrag.h"
#include "common/jdasatz.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/uhr.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/hauptdienste.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "tables/fensterbau.h"

namespace soldara {

namespace {

constexpr const char* fenstername = "JDA";
constexpr const char* titel = "Jubiläumsdienstalter";
constexpr int32_t gelb = rgbfarbe(255, 255, 0), blassgelb = rgbfarbe(255, 255, 192), weiss = rgbfarbe(255, 255, 255);

// § 34 Abs. 1 and 2 TVöD/TV-L; line 7, the first six months, stands above the others.
constexpr const char* kuendigungstexte[8] = {
    "bis zu                   1 Jahr           ein Monat zum Monatsschluss",
    "von mehr als        1 Jahr           6 Wochen zum Schluss des Kalendervierteljahres",
    "von mindestens    5 Jahren      3 Monate zum Schluss des Kalendervierteljahres",
    "von mindestens    8 Jahren      4 Monate zum Schluss des Kalendervierteljahres",
    "von mindestens  10 Jahren      5 Monate zum Schluss des Kalendervierteljahres",
    "von mindestens  12 Jahren      6 Monate zum Schluss des Kalendervierteljahres",
    "von mehr als      15 Jahren und 40. Lj. vollendet und Tarifgebiet West = nur kündbar bei wichtigem Grund "
    "(übergeleitete unkündbare BAT-Angestellte bleiben unkündbar).",
    "bis zum Ende des 6. Monats seit Beginn des Arbeitsverhältnisses   zwei Wochen zum Monatsschluss"};

// The window works on the case, level and year it was opened for, with its own file handle: the
// seniority window may be open at the same time.
struct Fensterstand {
    Fensterbindung bindung;
    Satzdatei datei;
    Jdasatz satz;  // as read: its spare room goes back unchanged
    // The dates as taken, "TT.MM.JJJJ" or empty: the computation, the record and the letter read
    // these, never the text a user is still typing.
    std::array<std::string, 40> daten;
    // None while the case has no birthday: the statutory age follows the year of birth (§ 51 BBG,
    // § 235 SGB VI), so without it there is no age to preset and the window asks for the birthday.
    std::optional<Rentenalter> alter;
    int rechenart = 0;
    bool ladevorgang = false;
    std::string geburtstag;  // the birthday of the last computation
    Jdaergebnis ergebnis;
};
Fensterstand stand;

Formular& fenster() { return formular(fenstername); }
Steuerelement& el(std::string_view name, int index = -1) { return fenster().steuer(name, index); }

const std::string& datum(int i) { return stand.daten[size_t(i)]; }
// A text without a digit (blanks of an empty record field) is the empty date.
void datumsetzen(int i, const std::string& t) {
    stand.daten[size_t(i)] = t.find_first_of("0123456789") == std::string::npos ? std::string() : trimmen(t);
    bool vorher = programmaenderung;
    programmaenderung = true;
    el("Datum", i).textsetzen(datum(i).empty() ? "__.__.____" : datum(i));
    programmaenderung = vorher;
}

std::string datumgeprueft(const std::string& t) {
    pruefdatum = t;
    datumpruefen(lebensjahre);
    return trimmen(pruefdatum);
}

std::string fallname() {
    if (formulargeladen("form1")) return trimmen(formular("form1").steuer("z", 0).beschriftung());
    return trimmen(fallnamelesen(stand.bindung.fall));
}

// The record pads a description with blanks; in the box they would fill its 60 characters and
// leave no room to type.
std::string ohneendblanks(std::string t) {
    while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.pop_back();
    return t;
}

void zaehlerzeigen(int i) {
    el("Zähler", i).beschriftungsetzen(std::to_string(60 - int(zeichenanzahl(trimmen(el("Eingabe", i).text())))));
}

Jdaeingabe eingabelesen() {
    Jdaeingabe e;
    e.geburtstag = datum(0);
    e.zahlbeginn = datum(1);
    e.stichtag = datum(31);
    for (int i = 1; i <= jdazeilen; ++i)
        e.zeilen[size_t(i - 1)] = {datum(2 * i), datum(2 * i + 1), el("box", i).wert() != 0};
    // Without a birthday nothing depends on the age; the jubilees wait for the birthday.
    e.alter = stand.alter.value_or(Rentenalter{65, 0});
    e.ost = ostschalter != 0;
    return e;
}

void zeitraumzeigen(int n, Zeitraum z) {
    el("Tage", n).beschriftungsetzen(std::to_string(z.tage));
    el("Monat", n).beschriftungsetzen(std::to_string(z.monate));
    el("Jahr", n).beschriftungsetzen(std::to_string(z.jahre));
}

void alterzeigen() {
    if (!stand.alter) {
        el("Alter").beschriftungsetzen("");
        el("month").beschriftungsetzen("");
        el("Text", 13).beschriftungsetzen("Ruhestand: bitte Geburtstag eingeben");
        return;
    }
    el("Alter").beschriftungsetzen(std::to_string(stand.alter->jahre));
    el("month").beschriftungsetzen(std::to_string(stand.alter->monate));
    // The caption names the statutory age only when the chosen one is it.
    const auto geb = kalenderdatumlesen(datum(0));
    el("Text", 13).beschriftungsetzen(geb && *stand.alter == regelaltersgrenze(geb->jahr) ? "Erreichen der Regelaltersgrenze"
                                                                                          : "Eintritt in den Ruhestand");
}

// A civil servant or candidate (pay schemes of the civil-service pay acts) is appointed, not
// employed: § 34 TVöD/TV-L gives him no notice periods.
bool beamter() { return Fallkopf[4] >= 0 && Fallkopf[4] <= 5; }

// The notice lines stand for an employee's service time only; the date line only when a notice
// can still be given (none once ordinary notice has ended).
void fristenzeigen() {
    const bool fristen = stand.rechenart == 1 && !beamter();
    el("Label8").sichtbarsetzen(fristen);
    for (int k = 0; k < 8; ++k) el("Kündigung", k).sichtbarsetzen(fristen);
    const bool termin = fristen && !el("Termin").beschriftung().empty();
    for (const char* name : {"Label10", "Label11", "Label12", "Termin", "Ziel"}) el(name).sichtbarsetzen(termin);
}

// Computes everything from the fields and shows it.
void neuberechnen() {
    if (!datum(0).empty() && !datum(1).empty() && datum(31).empty()) datumsetzen(31, kurzdatum(heutigertag()));
    datumsetzen(30, datum(1));
    stand.ergebnis = jdaberechnen(eingabelesen());
    const Jdaergebnis& r = stand.ergebnis;
    for (int i = 1; i <= jdazeilen; ++i) zeitraumzeigen(i, r.zeilen[size_t(i - 1)]);
    zeitraumzeigen(15, r.beschaeftigung);
    zeitraumzeigen(16, r.vorzeiten);
    zeitraumzeigen(17, r.gesamt);
    el("Label9").beschriftungsetzen(datum(1));
    el("Label14").beschriftungsetzen(datum(31));
    const std::optional<Kuendigungsfrist> frist = beamter() ? std::nullopt : r.frist;
    for (int k = 0; k < 8; ++k)
        el("Kündigung", k).hintergrundfarbesetzen(frist && frist->zeile == k ? blassgelb : weiss);
    datumsetzen(36, frist ? frist->letztertag : std::string());
    datumsetzen(37, frist ? frist->wirksam : std::string());
    el("Termin").beschriftungsetzen(frist && !frist->letztertag.empty() ? frist->letztertag + " *)" : std::string());
    el("Ziel").beschriftungsetzen(frist ? frist->wirksam : std::string());
    fristenzeigen();
    const std::optional<Jubilaeen>& j = r.jubilaeen;
    datumsetzen(32, j ? j->beginn : std::string());
    for (int k = 0; k < 3; ++k) {
        datumsetzen(33 + k, j ? j->tage[size_t(k)] : std::string());
        const bool erreicht = j && j->erreicht[size_t(k)];
        el("Text", 5 + k).sichtbarsetzen(j && !erreicht);
        el("Datum", 33 + k).hintergrundfarbesetzen(erreicht ? gelb : weiss);
    }
    datumsetzen(38, j ? j->grenze : std::string());
    datumsetzen(39, j ? j->ruhestand : std::string());
    // Service is counted to the reference date: one after the first day in retirement counts
    // years the person no longer serves, which the clerk is told beside the date.
    const bool nachruhestand = j && !j->ruhestand.empty() && kalendertage(j->ruhestand, datum(31)) > 0;
    Steuerelement& hinweis = el("Stichtaghinweis");
    hinweis.beschriftungsetzen(nachruhestand ? "Der Stichtag liegt nach dem Ruhestand ab " + j->ruhestand + "." : std::string());
    hinweis.sichtbarsetzen(nachruhestand);
    alterzeigen();
}

void umschalten() {
    const bool dienstzeit = stand.rechenart == 1;
    const std::string vorschrift = beamter() ? "" : "  nach § 34 TVöD/TV-L";
    fenster().beschriftungsetzen(dienstzeit ? "Beschäftigungszeit von  " + fallname() + vorschrift
                                            : "Wann erhält  " + fallname() + "  eine Jubiläumszuwendung?");
    el("Aufkleber").sichtbarsetzen(dienstzeit);
    fristenzeigen();
}

void fokuszurueck(int i) {
    bool vorher = programmaenderung;
    programmaenderung = true;
    el("Datum", i).fokussetzen();
    programmaenderung = vorher;
}

// A date typed into field n is taken by the sheet's date rules when the field is left (Enter
// passes the focus on): an impossible date is refused with the sheet's message, the field shows
// the date taken before and keeps the focus; only an emptied field deletes the date.
void datumverlassen(int n) {
    if (programmaenderung || stand.ladevorgang || n > 31) return;
    const std::string vorher = datum(n);
    std::string neu = vorher;
    if (!dienstzeitdatumnehmen(el("Datum", n), neu)) {
        fokuszurueck(n);
        return;
    }
    datumsetzen(n, neu);
    if (n == 0 && datum(0) != stand.geburtstag) {
        // A new birthday brings the statutory retirement age of its year.
        if (auto geb = kalenderdatumlesen(datum(0))) stand.alter = regelaltersgrenze(geb->jahr);
    }
    stand.geburtstag = datum(0);
    const Jdaeingabe e = eingabelesen();
    if (n <= 1)
        if (auto warnung = jdaalterswarnung(e)) meldung(*warnung);
    if (auto fehler = jdadatumpruefen(e, n)) {
        // A date out of its place is refused like an impossible one: the date taken before stays.
        meldung(*fehler);
        datumsetzen(n, vorher);
    }
    neuberechnen();
}

void alterklick(int jahre, int monate) {
    if (!stand.alter) {
        // The first click on the empty age sets the general age limit of the law; the buttons
        // then move it from there.
        stand.alter = Rentenalter{65, 0};
    } else {
        if (jahre != 0) stand.alter->jahre = int((stand.alter->jahre - 55 + jahre + 16) % 16 + 55);
        if (monate != 0) stand.alter->monate = (stand.alter->monate + monate + 12) % 12;
    }
    neuberechnen();
}

// Exchanges rows a and b wholly: dates, description, tick. The sums stay as they are.
void zeilentauschen(int a, int b) {
    stand.ladevorgang = true;
    for (int k : {0, 1}) {
        const std::string da = datum(2 * a + k), db = datum(2 * b + k);
        datumsetzen(2 * a + k, db);
        datumsetzen(2 * b + k, da);
    }
    const std::string ta = el("Eingabe", a).text(), tb = el("Eingabe", b).text();
    el("Eingabe", a).textsetzen(tb);
    el("Eingabe", b).textsetzen(ta);
    const double wa = el("box", a).wert(), wb = el("box", b).wert();
    el("box", a).wertsetzen(wb);
    el("box", b).wertsetzen(wa);
    zaehlerzeigen(a);
    zaehlerzeigen(b);
    stand.ladevorgang = false;
    neuberechnen();
}

void speichern() {
    if (!stand.datei.offen() || stand.bindung.fall < 1) return;
    if (!bindunggilt(stand.bindung, titel)) return;
    Jdasatz& s = stand.satz;
    // An age not yet known is stored as none (0), as a new record has it.
    s.altersjahre = int16_t(stand.alter ? stand.alter->jahre : 0);
    s.altersmonate = int16_t(stand.alter ? stand.alter->monate : 0);
    for (int i = 0; i < 36; ++i) s.datumsfelder[size_t(i)] = datum(i);
    for (int i = 1; i <= jdazeilen; ++i) {
        s.zeitraumtexte[size_t(i - 1)] = el("Eingabe", i).text();
        s.anrechnung[size_t(i - 1)] = el("box", i).wert() != 0 ? -1 : 0;
    }
    s.jdarechenart = int16_t(stand.rechenart == 1 ? 1 : 0);
    try {
        stand.datei.schreiben(size_t(stand.bindung.fall), jdasatzkodieren(s));
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), titel);
    }
}

void schliessen() {
    speichern();
    fenster().entladen();
}

void satzlesen() {
    const std::filesystem::path ordner = benutzerpfad();
    std::error_code ec;
    // An older edition kept one file without a year; it becomes the file of 2006 unless one exists.
    const auto alt = dateisuchen(ordner, "jda.txt");
    if (std::filesystem::exists(alt, ec) && !std::filesystem::exists(dateisuchen(ordner, "jda.006"), ec))
        std::filesystem::rename(alt, ordner / "jda.006", ec);
    stand.satz = {};
    stand.datei.schliessen();
    try {
        stand.datei.oeffnen(dateisuchen(ordner, "jda." + jahresendung(arbeitsjahr)), jdasatzlaenge);
        std::array<std::byte, jdasatzlaenge> roh{};
        stand.datei.lesen(size_t(stand.bindung.fall), roh);
        stand.satz = jdasatzdekodieren(roh);
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), titel);
    }
}

void laden() {
    stand.ladevorgang = true;
    bool vorher = programmaenderung;
    programmaenderung = true;
    stand.bindung = jetzigebindung();
    if (formulargeladen("form1")) {
        Formular& haupt = formular("form1");
        // At the main window's corner, but whole on the screen.
        Formular& f = fenster();
        f.lagesetzen(std::max(0, std::min(haupt.links(), bildschirmbreite() - f.breite())),
                     std::max(0, std::min(haupt.oben(), bildschirmhoehe() - f.hoehe())), f.breite(), f.hoehe());
    }
    satzlesen();
    const Jdasatz& s = stand.satz;
    const std::string geb = datumgeprueft(s.datumsfelder[0]), beginn = datumgeprueft(s.datumsfelder[1]);
    const std::string stammgeb = datumgeprueft(stammsatz.geburtsdatum), stammbeginn = datumgeprueft(stammsatz.eintrittsdatum);
    const bool gespeichert = !geb.empty() && !beginn.empty();
    if (gespeichert && (geb != stammgeb || beginn != stammbeginn))
        meldung("Geburtstag und Einstellungstag werden nicht den Stammdaten des Bediensteten (Icon Zeile 6) entnommen, "
                "weil in der Berechnung des Jubiläumsdienstalters abweichende Daten gespeichert sind.");
    for (int i = 0; i <= 39; ++i) datumsetzen(i, {});
    if (gespeichert) {
        datumsetzen(0, geb);
        datumsetzen(1, beginn);
        for (int h = 2; h <= 31; ++h) datumsetzen(h, trimmen(s.datumsfelder[size_t(h)]));
        for (int i = 1; i <= jdazeilen; ++i) {
            el("Eingabe", i).textsetzen(ohneendblanks(s.zeitraumtexte[size_t(i - 1)]));
            el("box", i).wertsetzen(s.anrechnung[size_t(i - 1)] != 0 ? 1 : 0);
        }
        // A record without a valid age takes the statutory one of the birth year.
        if (s.altersjahre < 55 || s.altersjahre > 70) {
            const auto g = kalenderdatumlesen(geb);
            stand.alter = g ? std::optional(regelaltersgrenze(g->jahr)) : std::nullopt;
        } else {
            stand.alter = Rentenalter{s.altersjahre, s.altersmonate < 0 || s.altersmonate > 11 ? 0 : s.altersmonate};
        }
    } else {
        datumsetzen(0, stammgeb);
        datumsetzen(1, stammbeginn);
        for (int i = 1; i <= jdazeilen; ++i) {
            el("Eingabe", i).textsetzen("");
            el("box", i).wertsetzen(1);
        }
        // A case without a record starts from the statutory retirement age of its birth year.
        auto g = kalenderdatumlesen(stammgeb);
        stand.alter = g ? std::optional(regelaltersgrenze(g->jahr)) : std::nullopt;
    }
    for (int i = 1; i <= jdazeilen; ++i) zaehlerzeigen(i);
    stand.geburtstag = datum(0);
    stand.rechenart = s.jdarechenart == 1 ? 1 : 0;
    el("Opt", stand.rechenart).wertsetzen(1);
    umschalten();
    neuberechnen();
    programmaenderung = vorher;
    stand.ladevorgang = false;
}

void hilfetexte() {
    // Link keys by the case's pay scheme: the jubilee view and the service-time view.
    struct Verweis {
        int von, bis;
        const char* code;
        int jubilaeum, dienstzeit;
    };
    constexpr Verweis verweise[] = {{0, 7, "000", 633, 633},    {8, 9, "198", 0, 865},     {10, 10, "132", 635, 860},
                                    {12, 12, "132", 635, 860},  {14, 16, "132", 635, 860}, {18, 18, "132", 635, 860},
                                    {11, 11, "135", 636, 861},  {19, 19, "135", 636, 861}, {13, 13, "136", 1, 1},
                                    {28, 31, "134", 637, 862},  {33, 35, "171", 639, 864}};
    const int schema = Fallkopf[4];
    const bool jubilaeum = stand.rechenart == 0;
    for (const Verweis& v : verweise) {
        if (schema < v.von || schema > v.bis) continue;
        int nummer = jubilaeum ? v.jubilaeum : v.dienstzeit;
        if (nummer != 0 && v.code == std::string("134") && ostschalter != 0) ++nummer;
        if (nummer == 0) break;
        linkoeffnen(v.code, nummer);
        return;
    }
    linkoeffnen("nnn", 0);
}

Jdabrief briefbilden() {
    Jdabrief b;
    b.jubilaeum = stand.rechenart == 0;
    for (int i = 0; i <= 39; ++i) b.datum[size_t(i)] = datum(i);
    for (int i = 1; i <= jdazeilen; ++i) {
        b.texte[size_t(i)] = el("Eingabe", i).text();
        b.angerechnet[size_t(i)] = el("box", i).wert() != 0;
    }
    for (int n = 1; n <= 17; ++n)
        b.zeiten[size_t(n)] = {el("Tage", n).beschriftung(), el("Monat", n).beschriftung(), el("Jahr", n).beschriftung()};
    for (int k = 0; k < 3; ++k) b.nichterreicht[size_t(k)] = el("Text", 5 + k).sichtbar();
    b.ruhestandstext = el("Text", 13).beschriftung();
    b.alter = stand.alter.value_or(Rentenalter{});
    b.name = fallname();
    return b;
}

void drucken() {
    if (datum(1).empty()) {
        meldung("Bitte vorher Daten eingeben", "Dateneingabe fehlt");
        fokuszurueck(0);
        return;
    }
    jdabriefdrucken(briefbilden());
}

// ---------------------------------------------------------------- design

Steuerelement& anlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t l, int32_t o, int32_t b,
                       int32_t h, std::string_view text = {}, Steuerelement* behaelter = nullptr) {
    Steuerelement& e = steuerelementanlegen(f, art, name, index, l, o, b, h, text);
    if (behaelter) e.behaeltersetzen(behaelter);
    return e;
}

// Days, months and years of row n; the columns line up over all rows.
constexpr int32_t spalte_tage = 8100, spalte_monat = 8600, spalte_jahr = 9100;
void zeitraumspalten(Formular& f, int n, int32_t oben, int32_t versatz = 0, Steuerelement* behaelter = nullptr) {
    for (auto [name, links] : {std::pair{"Tage", spalte_tage}, std::pair{"Monat", spalte_monat}, std::pair{"Jahr", spalte_jahr}})
        anlegen(f, Steuerart::beschriftung, name, n, links - versatz, oben, 450, 255, "0", behaelter).ausrichtungsetzen(1);
}

constexpr int32_t zeilenoben = 1440, zeilenabstand = 270;

void entwerfen(Formular& f) {
    f.beschriftungsetzen("Wann erhält    eine Jubiläumszuwendung?");
    f.lagesetzen(0, 0, 12120, 11175);
    f.tastenvorschausetzen(true);
    escapeschliesst(f);

    constexpr struct {
        const char* name;
        const char* text;
        int32_t breite;
    } knoepfe[] = {{"Drucken", "Drucken", 1100},  {"Schließen", "Schließen", 1100}, {"Hilfe", "Hilfe", 900},
                   {"SSCommand1", "Beschreibung", 1300}, {"SSCommand2", "Handbuch", 1100}, {"Hilfetexte", "Tarifrecht", 1200}};
    int32_t x = 120;
    for (const auto& k : knoepfe) {
        anlegen(f, Steuerart::knopf, k.name, -1, x, 60, k.breite, 375, k.text);
        x += k.breite + 60;
    }
    f.steuer("Schließen").hinweistextsetzen("Speichert alle Daten und schließt das Fenster.");

    anlegen(f, Steuerart::beschriftung, "Text", 0, 120, 555, 3600, 255, "Geburtstag am . . . . . . . . . . . . . . . . . . . . .");
    anlegen(f, Steuerart::datumsfeld, "Datum", 0, 3780, 525, 1200, 300);
    anlegen(f, Steuerart::beschriftung, "Text", 1, 120, 885, 3600, 255, "Tag, ab dem Dienstbezüge zustehen");
    anlegen(f, Steuerart::datumsfeld, "Datum", 1, 3780, 855, 1200, 300);
    anlegen(f, Steuerart::beschriftung, "Text", 2, 120, 1215, 6400, 255,
            "Anrechenbare Zeiten   v o r   dem Tag, ab dem Dienstbezüge zustehen:");
    for (auto [text, links] : {std::pair{"Tage", spalte_tage}, std::pair{"Mon.", spalte_monat}, std::pair{"Jahre", spalte_jahr}})
        anlegen(f, Steuerart::beschriftung, "Kopf", links == spalte_tage ? 0 : (links == spalte_monat ? 1 : 2), links, 1215, 450,
                255, text)
            .ausrichtungsetzen(1);

    for (int i = 1; i <= jdazeilen; ++i) {
        const int32_t y = zeilenoben + zeilenabstand * (i - 1);
        anlegen(f, Steuerart::kontrollkasten, "box", i, 120, y, 240, 255);
        anlegen(f, Steuerart::datumsfeld, "Datum", 2 * i, 420, y, 1150, 270);
        anlegen(f, Steuerart::datumsfeld, "Datum", 2 * i + 1, 1600, y, 1150, 270);
        anlegen(f, Steuerart::textfeld, "Eingabe", i, 2800, y, 4800, 270).maxlaengesetzen(60);
        anlegen(f, Steuerart::beschriftung, "Zähler", i, 7640, y + 8, 360, 255, "60").ausrichtungsetzen(1);
        zeitraumspalten(f, i, y + 8);
        if (i < jdazeilen) anlegen(f, Steuerart::knopf, "ab", i, 9640, y, 300, 255, "▼");
        if (i > 1) anlegen(f, Steuerart::knopf, "auf", i, 9960, y, 300, 255, "▲");
    }
    const int32_t summe = zeilenoben + zeilenabstand * jdazeilen + 45;
    anlegen(f, Steuerart::linie, "Line1", -1, spalte_tage, summe - 30, 1450, 15);
    anlegen(f, Steuerart::beschriftung, "Text", 3, 2800, summe, 4800, 255, "Summe der anrechenbaren Vorzeiten :").ausrichtungsetzen(1);
    zeitraumspalten(f, 16, summe);

    // The jubilee part on the left, the retirement age and the reference date on the right.
    const int32_t j = summe + 360;
    anlegen(f, Steuerart::beschriftung, "Text", 4, 120, j + 30, 3600, 255, "Der Beginn des Jubiläumsdienstalters:");
    anlegen(f, Steuerart::datumsfeld, "Datum", 32, 3780, j, 1200, 300);
    for (int k = 0; k < 3; ++k) {
        const int32_t y = j + 330 * (k + 1);
        const char* jahre[3] = {"25", "40", "50"};
        anlegen(f, Steuerart::beschriftung, "Label5", k + 1, 120, y + 30, 3600, 255, std::string(jahre[k]) + "- jähriges Dienstjubiläum");
        anlegen(f, Steuerart::datumsfeld, "Datum", 33 + k, 3780, y, 1200, 300);
        anlegen(f, Steuerart::beschriftung, "Text", 5 + k, 5040, y + 30, 1800, 255, "(wird nicht erreicht)").sichtbarsetzen(false);
    }
    anlegen(f, Steuerart::beschriftung, "Text", 13, 120, j + 1350, 3600, 255, "Vorauss. Erreichen der Regelaltersgrenze");
    anlegen(f, Steuerart::datumsfeld, "Datum", 38, 3780, j + 1320, 1200, 300);
    anlegen(f, Steuerart::beschriftung, "Label15", -1, 5040, j + 1350, 1200, 255, "Ruhestand ab");
    anlegen(f, Steuerart::datumsfeld, "Datum", 39, 6280, j + 1320, 1200, 300);
    for (int i : {32, 33, 34, 35, 38, 39}) f.steuer("Datum", i).gesperrtsetzen(true);

    const int32_t r = 7000;
    anlegen(f, Steuerart::optionsknopf, "Opt", 0, r, j, 255, 255);
    anlegen(f, Steuerart::beschriftung, "Label4", -1, r + 300, j + 15, 2700, 255, "Eintritt in den Ruhestand nach");
    anlegen(f, Steuerart::tafel, "Alter", -1, r + 300, j + 330, 450, 285).ausrichtungsetzen(1);
    anlegen(f, Steuerart::knopf, "Altern", -1, r + 800, j + 330, 300, 285, "+");
    anlegen(f, Steuerart::knopf, "jünger", -1, r + 1120, j + 330, 300, 285, "−");
    anlegen(f, Steuerart::beschriftung, "Label6", 0, r + 1500, j + 345, 900, 255, "Jahren");
    anlegen(f, Steuerart::tafel, "month", -1, r + 300, j + 660, 450, 285).ausrichtungsetzen(1);
    anlegen(f, Steuerart::knopf, "mehr", -1, r + 800, j + 660, 300, 285, "+");
    anlegen(f, Steuerart::knopf, "weniger", -1, r + 1120, j + 660, 300, 285, "−");
    anlegen(f, Steuerart::beschriftung, "Label6", 1, r + 1500, j + 675, 900, 255, "Monaten");
    anlegen(f, Steuerart::optionsknopf, "Opt", 1, r, j + 1050, 255, 255);
    anlegen(f, Steuerart::beschriftung, "Label7", -1, r + 300, j + 1065, 1100, 255, "benötigt bis");
    anlegen(f, Steuerart::datumsfeld, "Datum", 31, r + 1450, j + 1035, 1200, 300);
    Steuerelement& hinweis = anlegen(f, Steuerart::beschriftung, "Stichtaghinweis", -1, 7500, j + 1380, 4400, 255);
    hinweis.vordergrundfarbesetzen(rgbfarbe(192, 0, 0));
    hinweis.sichtbarsetzen(false);

    // The service-time part: the current employment, the total and the notice lines.
    const int32_t a = j + 1680;
    Steuerelement& auf = anlegen(f, Steuerart::rahmen, "Aufkleber", -1, 60, a, 11880, 2925);
    anlegen(f, Steuerart::beschriftung, "Text", 11, 2740, 60, 2000, 255, "+ Beschäftigungszeit vom", &auf);
    anlegen(f, Steuerart::beschriftung, "Label9", -1, 4800, 60, 1000, 255, {}, &auf);
    anlegen(f, Steuerart::beschriftung, "Label13", -1, 5850, 60, 300, 255, "bis", &auf);
    anlegen(f, Steuerart::beschriftung, "Label14", -1, 6200, 60, 1000, 255, {}, &auf);
    zeitraumspalten(f, 15, 60, 60, &auf);
    anlegen(f, Steuerart::linie, "Line2", -1, spalte_tage - 60, 330, 1450, 15, {}, &auf);
    anlegen(f, Steuerart::beschriftung, "Text", 12, 2740, 360, 4800, 255, "= anrechenbare Beschäftigungszeiten insgesamt", &auf)
        .ausrichtungsetzen(1);
    zeitraumspalten(f, 17, 360, 60, &auf);
    Steuerelement& kopf = anlegen(f, Steuerart::beschriftung, "Label8", -1, 60, 660, 11700, 420,
                                  "Wenn für diese Berechnung der Beschäftigungszeit § 34 Abs. 3 TVöD / TV-L zutrifft, gelten folgende "
                                  "Kündigungsfristen (abweichend von § 622 BGB):",
                                  &auf);
    kopf.wortumbruchsetzen(true);
    for (int k = 0; k < 8; ++k) {
        // The first six months stand first; the line of § 34 Abs. 2 is long: it wraps onto a
        // second line.
        const int32_t oben = k == probezeitzeile ? 1110 : 1110 + 195 * (k + 1);
        Steuerelement& zeile = anlegen(f, Steuerart::beschriftung, "Kündigung", k, 60, oben, 11700, k != 6 ? 195 : 390,
                                       kuendigungstexte[k], &auf);
        zeile.hintergrundfarbesetzen(weiss);
        zeile.wortumbruchsetzen(k == 6);
    }

    const int32_t t = a + 2985;
    anlegen(f, Steuerart::beschriftung, "Label10", -1, 120, t, 2100, 255, "spätestens zu kündigen am");
    anlegen(f, Steuerart::beschriftung, "Termin", -1, 2250, t, 1300, 255).fettsetzen(true);
    anlegen(f, Steuerart::beschriftung, "Label11", -1, 3600, t, 400, 255, "zum");
    anlegen(f, Steuerart::beschriftung, "Ziel", -1, 4050, t, 1100, 255).fettsetzen(true);
    anlegen(f, Steuerart::beschriftung, "Label12", -1, 5250, t, 6700, 255,
            "*) oder vorher, wenn an diesem Tag (z.B. Sonntag) nicht zugestellt werden kann.");

    // Fields that only carry values: the pay start's copy and the two notice dates.
    for (int i : {30, 36, 37}) anlegen(f, Steuerart::datumsfeld, "Datum", i, 0, 0, 1200, 300).sichtbarsetzen(false);

    // Tab order: the fields a clerk types into, in reading order, then everything else.
    std::vector<Steuerelement*> folge = {&f.steuer("Datum", 0), &f.steuer("Datum", 1)};
    for (int i = 1; i <= jdazeilen; ++i)
        for (Steuerelement* e : {&f.steuer("Datum", 2 * i), &f.steuer("Datum", 2 * i + 1), &f.steuer("Eingabe", i)})
            folge.push_back(e);
    folge.push_back(&f.steuer("Datum", 31));
    for (Steuerelement* e : f.steuerelemente())
        if (std::find(folge.begin(), folge.end(), e) == folge.end()) folge.push_back(e);
    for (size_t k = 0; k < folge.size(); ++k) folge[k]->tabindexsetzen(int(k));

    f.feld("Datum").beiFokusverlust([](Steuerelement& s) {
        if (s.index() >= 2 && s.index() <= 25) s.fettsetzen(false);
        datumverlassen(s.index());
    });
    f.feld("Datum").beiFokuserhalt([](Steuerelement& s) {
        if (s.index() >= 2 && s.index() <= 25) s.fettsetzen(true);
    });
    f.feld("Datum").beiTastendruck([](Steuerelement& s, int& zeichen) {
        if (zeichen != taste::eingabe) return;
        zeichen = 0;
        s.formular().naechstesfokussieren();
    });
    f.feld("box").beiKlick([](Steuerelement&) {
        if (!stand.ladevorgang) neuberechnen();
    });
    f.feld("Eingabe").beiTastendruck([](Steuerelement& s, int& zeichen) {
        zaehlerzeigen(s.index());
        if (el("Zähler", s.index()).beschriftung() == "0" && zeichen != taste::rueck) zeichen = 0;
    });
    f.feld("Eingabe").beiAenderung([](Steuerelement& s) {
        if (!stand.ladevorgang) zaehlerzeigen(s.index());
    });
    f.feld("ab").beiKlick([](Steuerelement& s) { zeilentauschen(s.index(), s.index() + 1); });
    f.feld("auf").beiKlick([](Steuerelement& s) { zeilentauschen(s.index(), s.index() - 1); });
    f.steuer("Altern").beiKlick([](Steuerelement&) { alterklick(1, 0); });
    f.steuer("jünger").beiKlick([](Steuerelement&) { alterklick(-1, 0); });
    f.steuer("mehr").beiKlick([](Steuerelement&) { alterklick(0, 1); });
    f.steuer("weniger").beiKlick([](Steuerelement&) { alterklick(0, -1); });
    f.feld("Opt").beiKlick([](Steuerelement& s) {
        if (s.wert() == 0) return;
        stand.rechenart = s.index();
        umschalten();
    });
    f.steuer("Label4").beiKlick([](Steuerelement&) { el("Opt", 0).wertsetzen(1); });
    f.steuer("Label7").beiKlick([](Steuerelement&) { el("Opt", 1).wertsetzen(1); });
    f.steuer("Drucken").beiKlick([](Steuerelement&) { drucken(); });
    f.steuer("Schließen").beiKlick([](Steuerelement&) { schliessen(); });
    f.steuer("Hilfe").beiKlick([](Steuerelement&) { linkoeffnen("000", 0, "dienstzeitrechner"); });
    f.steuer("SSCommand1").beiKlick([](Steuerelement&) { linkoeffnen("600", 0, "dienstzeitrechner/beschreibung"); });
    f.steuer("SSCommand2").beiKlick([](Steuerelement&) { linkoeffnen("111", 0, "20278"); });
    f.steuer("Hilfetexte").beiKlick([](Steuerelement&) { hilfetexte(); });
    f.beiLaden([](Formular&) { laden(); });
    f.beiEntladen([](Formular&, int&) { stand.datei.schliessen(); });
}

}  // namespace

void jdaregistrieren() { formularanmelden(fenstername, entwerfen); }

}  // namespace soldara

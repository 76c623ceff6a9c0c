#include "mainwindow/zeilen/beschriftungseditor.h"

#include <algorithm>
#include <cmath>

#include "calc/dienste.h"
#include "calc/fortschreibung.h"
#include "calc/monatsstand.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/textsatz.h"
#include "mainwindow/assistent.h"
#include "mainwindow/zeilen/auswahlanwenden.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/blattstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/rechenblatt.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/falldateien.h"
#include "storage/fallbestand.h"

namespace soldara {

namespace {

int fk(int n) { return Fallkopf[static_cast<size_t>(n)]; }

struct Editorzeile {
    int zeile;
    const char* titel;
};
constexpr Editorzeile titel[] = {
    {0, "Name des Beschäftigten"},         {6, "Dienstbezeichnung auf Zeile 5"}, {12, "Zulage auf Zeile 13"},
    {13, "Zulage auf Zeile 14"},           {14, "Zulage auf Zeile 15"},          {19, "Einmaliger Bezug auf Zeile 20"},
    {24, "Sachbezug auf Zeile 25"},        {27, "Kostenstelle auf Zeile 28"},    {42, "Einbehalt auf Zeile 44"},
    {43, "Einbehalt auf Zeile 45"},        {44, "Einbehalt auf Zeile 46"},       {47, "Sachbezug auf Zeile 26"},
};

void geschuetztmelden() {
    meldung("Die 1. Position der Liste (Keine Kostenstelle)\nkann nicht verändert werden.", "Geschützter Datensatz");
}

// The case name in the year file of another level, read and written as a record of its own.
void fallnameinebenesetzen(int ebene, const std::string& name) {
    fs::path pfad = dateisuchen(benutzerpfad(), falldateiname(arbeitsjahr, ebene, 13));
    std::error_code ec;
    if (!fs::exists(pfad, ec)) return;
    Satzdatei datei(pfad, stammsatzlaenge);
    // A level that has no record for this case yet gets none: a record of zeros is no case.
    if (datei.satzanzahl() < static_cast<size_t>(fallnummer)) return;
    std::array<std::byte, stammsatzlaenge> roh{};
    datei.lesen(static_cast<size_t>(fallnummer), roh);
    Stammsatz satz = stammsatzdekodieren(roh);
    satz.fallname = name;
    datei.schreiben(static_cast<size_t>(fallnummer), stammsatzkodieren(satz));
}

void stammsatzsichern() { dienstaufrufen(rechendienste.stammsatzspeichern); }

void editorschliessen() {
    if (!formulargeladen("form1")) return;
    blattsteuer("Eingabefeld").sichtbarsetzen(false);
}

// What the editor changes, said in its counter line: as the panel's own caption it lay under the
// field, and only its first letter showed beside it (a lone "N" of "Name des Beschäftigten").
std::string editortitel;

void zaehlerzeigen() {
    Steuerelement& text = blattsteuer("Text1");
    const size_t laenge = zeichenanzahl(text.text());
    // At the field's limit a further key is refused by the field itself: the counter line says so,
    // where the text stopped growing without a word.
    blattsteuer("label2").beschriftungsetzen((editortitel.empty() ? std::string() : editortitel + ": ") +
                                             std::to_string(zeichenanzahl(trimmen(text.text()))) + " Buchstaben von maximal 35." +
                                             (laenge >= 35 ? " Das Feld ist voll." : ""));
}

}  // namespace

bool freiebeschriftung(int r) {
    for (const Editorzeile& e : titel)
        if (e.zeile == r) return true;
    if (r == 3) {
        int p = fk(4);
        return p == 6 || p == 7 || p == 18 || p == 19 || (p >= 24 && p <= 27) || p == 36 || p == 37;
    }
    return false;
}

void Linkerklick() {
    const int r = zeilenwahl;
    bearbeitungszeile = r;
    if (!freiebeschriftung(r)) return;
    if (r == 27 && fk(27) == 0) {
        geschuetztmelden();
        return;
    }
    blattsteuer("Eingabefeld").sichtbarsetzen(true);
    beschriftungseditoroeffnen();
    editoroffen = -1;
}

void beschriftungseditoroeffnen() {
    const int r = zeilenwahl;
    bearbeitungszeile = r;
    if (r == 27 && fk(27) == 0) {
        meldung("Die Bezeichnung \"Keine Kostenstelle\"\nkann nicht geändert werden.", "Geschütze Bezeichnung");
        return;
    }
    Formular& f = form1();
    Steuerelement& panel = f.steuer("Eingabefeld");
    int32_t farbe = Farbtabelle[r < 23 ? 15 : 16];
    for (const char* name : {"Label3", "label2"}) f.steuer(name).hintergrundfarbesetzen(farbe);
    panel.hintergrundfarbesetzen(farbe);
    f.steuer("z", r).hintergrundfarbesetzen(farbe);
    // Over the row's caption, from the option buttons to the right edge of its half. The
    // window may be grown or shrunk: the panel's measures are those of the design scaled as the
    // window's controls are, or it lies half off the window's left edge and cuts the name.
    const double sx = f.groessenanpassung() ? f.skalax() : 1.0, sy = f.groessenanpassung() ? f.skalay() : 1.0;
    const auto x = [sx](int32_t twips) { return static_cast<int32_t>(std::lround(twips * sx)); };
    const auto y = [sy](int32_t twips) { return static_cast<int32_t>(std::lround(twips * sy)); };
    Steuerelement& knopf = f.steuer("z", r);
    // The half of the sheet the row lies in: measured against the left half, a row of the right
    // half got the least width, and its counter and hint were cut.
    Steuerelement& rechtehaelfte = f.steuer("SSPanel1");
    Steuerelement& blatt = knopf.formlinks() >= rechtehaelfte.formlinks() ? rechtehaelfte : f.steuer("SSPanel2");
    int32_t links = knopf.formlinks();
    const int32_t breite = std::max<int32_t>(x(2000), blatt.formlinks() + blatt.breite() - links);
    if (links + breite > f.innenbreite()) links = std::max<int32_t>(0, f.innenbreite() - breite - x(120));
    // Its counter line stands above the row; for the first rows it would reach up under the month
    // tabs, so the panel starts no higher than the sheet.
    // The hint of the lists' first entries is three lines long; the others take one.
    const int32_t hinweishoehe = r == 0 || r == 3 || r == 27 ? 200 : 600;
    panel.lagesetzen(links, std::max<int32_t>(blatt.formoben(), knopf.formoben() - y(240)), breite, y(520 + hinweishoehe));
    f.steuer("Text1").lagesetzen(x(60), y(240), breite - x(120), y(255));
    f.steuer("label2").lagesetzen(x(60), y(30), breite - x(150), y(200));
    Steuerelement& hinweiszeilen = f.steuer("Label3");
    hinweiszeilen.wortumbruchsetzen(true);
    hinweiszeilen.lagesetzen(x(60), y(510), breite - x(150), y(hinweishoehe));
    std::string t;
    for (const Editorzeile& e : titel)
        if (e.zeile == r) t = e.titel;
    if (r == 3) t = trimmen(auswahleintrag(3, fk(3)));
    panel.beschriftungsetzen("");
    editortitel = t;
    // The row's option is not switched to its free caption here: only Enter chooses and applies it.
    panel.sichtbarsetzen(true);
    Steuerelement& hinweis = f.steuer("Label3");
    if (r == 0) {
        hinweis.beschriftungsetzen("Ändert den Namen auf Position " + std::to_string(fk(0) + 1) + " der Liste.");
    } else if (r == 27) {
        int position = f.steuer("Kcombo").sichtbar() ? f.steuer("zgrid").gitter().zeile() + 2 : fk(27) + 1;
        hinweis.beschriftungsetzen("Ändert die Kostenstelle auf Position " + std::to_string(position) + " der Liste.");
    } else if (r != 3) {
        hinweis.beschriftungsetzen("Ändert den Eintrag auf der 1. Position der Liste mit Wirkung für das ganze Jahr. Änderung der "
                                   "Einträge auf den anderen Positionen unter \"Texte\".");
    }
    zaehlerzeigen();
    f.steuer("Text1").fokussetzen();
}

void beschriftungseditorverlassen() {
    zeilenknoepfefaerben();
    editorschliessen();
}

bool beschriftungspeichern(const std::string& roh) {
    const int r = bearbeitungszeile;
    std::string t = trimmen(roh);
    Formular& f = form1();
    auto knopf = [&f, r](const std::string& text) { f.steuer("z", r).beschriftungsetzen(text); };
    if (realgesperrt() || fk(20) == 12) {
        if (fk(20) == 12) jahrfix();
        editorschliessen();
        return false;
    }
    // The case files hold Windows-1252: a character beyond it would reach the disk as "?". The
    // editor stays open with the text, so that the user can change it.
    if (!windows1252darstellbar(t)) {
        meldung("Der Text enthält Zeichen, die das Programm nicht speichern kann (zum Beispiel chinesische Schriftzeichen "
                "oder Emojis). Bitte ändern Sie den Text; es wurde nichts gespeichert.",
                "Eingabefehler", Knoepfe::ok, Symbol::ausruf);
        return false;
    }
    switch (r) {
        case 0: {
            size_t i = static_cast<size_t>(std::max(0, fk(0)));
            if (fallnamen.size() <= i) fallnamen.resize(i + 1);
            fallnamen[i] = t;
            knopf(t);
            stammsatz.fallname = t;
            dateivorgang([&t] {
                stammsatzsichern();
                for (int ebene = ebeneinfo; ebene <= ebenereal; ++ebene)
                    if (ebene != arbeitsebene) fallnameinebenesetzen(ebene, t);
            });
            fallnummer = fk(0) + 1;
            blattsteuer("tdbnumber1").textsetzen(std::to_string(fallnummer));
            break;
        }
        case 3: case 6: case 12: case 13: case 14: case 19: {
            if (r == 6 && (fk(4) == 18 || fk(4) == 19)) break;
            auswahleintragsetzen(r, 0, t);
            knopf(t);
            Fallkopf[static_cast<size_t>(r)] = 0;
            if (r == 3) stammsatz.beschriftung3 = t;
            else if (r == 6) stammsatz.beschriftungen[4] = t;
            else if (r == 19) stammsatz.beschriftungen[3] = t;
            else stammsatz.beschriftungen[static_cast<size_t>(r - 12)] = t;
            if (r == 14) stammwerte.zeilentext14 = t;
            dateivorgang(stammsatzsichern);
            zeilenwahl = r;
            dateivorgang(auswahlanwenden);
            break;
        }
        case 24: case 47: case 42: case 43: case 44: {
            auswahleintragsetzen(r, 0, t);
            knopf(t);
            Fallkopf[static_cast<size_t>(r)] = 0;
            if (r == 24) stammsatz.beschriftung24 = t;
            else if (r == 47) stammsatz.beschriftung47 = t;
            else stammsatz.beschriftungen[static_cast<size_t>(r - 42 + 5)] = t;
            aenderungscode = 100 + r;
            aenderungswert = 0;
            dateivorgang([] {
                stammsatzsichern();
                monatneuberechnen();
            });
            break;
        }
        case 27: {
            int option = fk(27);
            if (t.empty()) t = "Kostenstelle_" + std::to_string(option + 1);
            auswahleintragsetzen(27, option, t);
            knopf(t);
            dateivorgang([&t, option] {
                if (!textkatalog.offen()) return;
                textsatzschreiben(textkatalog, static_cast<size_t>(4800 + option), t);
                // Every list of cost centres (this button in the next month shown, the option box,
                // the year views) reads storage's names: they take the stored one.
                kostenstellennamenladen();
            });
            break;
        }
        default:
            break;
    }
    editorschliessen();
    return true;
}

void beschriftungseditoranlegen(Formular& f) {
    Steuerelement& text = f.steuer("Text1");
    text.maxlaengesetzen(35);
    text.beiFokuserhalt([](Steuerelement& s) {
        blattsteuer("label2").vordergrundfarbesetzen(grundfarbe(0));
        const int r = zeilenwahl;
        if (r == 0) {
            size_t i = static_cast<size_t>(std::max(0, fk(0)));
            s.textsetzen(i < fallnamen.size() ? trimmen(fallnamen[i]) : "");
        } else if (r == 27 || r == 45) {
            s.textsetzen(trimmen(auswahleintrag(r, fk(r))));
        } else if (r >= 1 && r <= 44) {
            s.textsetzen(trimmen(auswahleintrag(r, 0)));
        }
        s.markierungsetzen(0, 35);
        zaehlerzeigen();
    });
    text.beiTasteauf([](Steuerelement&, int&, int) { zaehlerzeigen(); });
    text.beiTastendruck([](Steuerelement& s, int& zeichen) {
        const int r = zeilenwahl;
        size_t laenge = zeichenanzahl(trimmen(s.text()));
        if (r == 0 || r == 3 || r == 6 || (r >= 12 && r <= 14) || r == 24 || (r >= 42 && r <= 44) || r == 47) {
            blattsteuer("label2").vordergrundfarbesetzen(grundfarbe(laenge < 35 ? 0 : 12));
            if (laenge > 35) return;
        }
        // A key typed here is text, never part of a keyboard command: the half-typed one is dropped.
        if (hauptdienste.tastenmaschinezuruecksetzen) hauptdienste.tastenmaschinezuruecksetzen();
        if (zeichen != taste::eingabe) return;
        zeichen = 0;
        if (!beschriftungspeichern(s.text())) return;
        if (assistentschritt == 0) {
            // The new case has its name: the wizard's first step button leads on to the master data.
            assistentknoepfezeigen();
            Formular& f = form1();
            Steuerelement& weiter = f.steuer("wiz", 2);
            weiter.sichtbarsetzen(true);
            weiter.hintergrundfarbesetzen(f.steuer("modi", std::clamp(arbeitsebene, 0, 2)).hintergrundfarbe());
            for (int w = 3; w <= 12; ++w) f.steuer("wiz", w).sichtbarsetzen(false);
            f.steuer("wiz", 13).linkssetzen(f.steuer("wiz", 3).links());
            seitencode = 23;
            befehlausfuehren(hauptdienste.tablettseitezeigen, "Stammdaten des Falles", 23);
        }
    });
    text.beiFokusverlust([](Steuerelement&) { beschriftungseditorverlassen(); });
}

}  // namespace soldara

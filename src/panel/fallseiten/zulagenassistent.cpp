// The allowance assistant of sheet rows 12 to 14: pages 112 to 114 for civil servants, 1112 to
// 1114 for employees. Six category boxes of 18 allowances each, the amounts taken from the
// month's pay table; a choice fills the row and recalculates the month.

#include "panel/fallseiten/zulagenassistent.h"

#include <cmath>
#include <string>

#include "calc/fortschreibung.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/tabellenzulagen.h"
#include "calc/zulagenprozent.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/betrag.h"
#include "common/tarifsatz.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/rechenblatt.h"
#include "panel/seitenaufruf.h"
#include "panel/seitenzweige.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"

namespace soldara {

// Lets the user fill one of the sheet rows 12 to 14 with an allowance. Building the page lays out
// the boxes and 18 empty rows; the category then decides which pay-table records supply captions
// and amounts. That step also leaves the category, the legal variant and the loaded record in
// shared state, which the later choice of an allowance reads, so it has to run first. The choice
// writes amount and code into the case, recalculates the month, closes the page and locks or frees
// the amount field on the sheet.
int zulagenkategorie = 0;
// Set by each fill of the rows and read when an allowance is chosen: 22 and 23 mark special legal
// variants, 0 is the normal case.
int zulagenrechtskennung = 0;

namespace {

constexpr int seiten[] = {112, 113, 114, 1112, 1113, 1114};

int fk(int element) { return Fallkopf[static_cast<size_t>(element)]; }
bool beamtenseite(int seite) { return seite < 1000; }
// Pages 112 and 1112 both give row 12, pages 114 and 1114 row 14.
int blattzeile(int seite) { return beamtenseite(seite) ? seite - 100 : seite - 1100; }

// The case's pay-table factor (line 51 / 10,000; below 1,000 the factor is 1).
double anpassungsfaktor() {
    const int32_t zeile51 = Rechenspalte[51];
    return zeile51 < 1000 ? 1.0 : static_cast<double>(static_cast<float>(zeile51 / 10000.0));
}

// To a whole cent, a half cent to the even cent.
int32_t cent(double betrag) { return static_cast<int32_t>(std::nearbyint(betrag)); }

// An index outside the record yields 0, which matters because some indexes come straight from the
// case head.
int32_t wert(const std::array<int32_t, 27>& satz, int i) { return i >= 0 && i < 27 ? satz[static_cast<size_t>(i)] : 0; }

// Adds the offset of the case's Land block to the record number, whereas satzlesen takes an
// absolute number. Both read the month in element 20.
std::array<int32_t, 27> gebietssatz(int satz) { return tarifsatzlesen(fk(20), fk(2) * tarifgebietsaetze + satz).betraege; }
std::array<int32_t, 27> satzlesen(int nummer) { return tarifsatzlesen(fk(20), nummer).betraege; }

int32_t kastenfarbe() {
    switch (arbeitsebene) {
        case 0: return grundfarbe(14);
        case 1: return grundfarbe(10);
        default: return 15662916;
    }
}

bool ost() {
    const int land = fk(2);
    return land == 4 || land == 8 || land == 13 || land == 14 || land == 16 || land == 17;
}

// The allowance records of tabs 0 to 4 by pay scheme (area record of tab 0); -1 without one.
int erstergebietssatz(int schema) {
    // The result is the record of tab 0, and the caller adds the tab. Scheme 11 starts at 649, so
    // its tab 2 reads record 651.
    if (schema >= 0 && schema <= 7) return leistungsmerker[1] == 1 && ost() ? 112 : 625;
    switch (schema) {
        case 28: case 29: case 34: case 35: return 631;
        case 8: case 9: case 24: case 30: case 31: case 32: case 33: case 36: case 37: return 637;
        case 10: case 18: return 643;
        case 11: case 17: case 19: return 649;
        case 12: case 13: case 14: case 15: case 16: case 20: case 21: case 22: case 23: return 655;
        default: return -1;
    }
}

int rechtsvariante() {
    const int land = fk(2);
    // The June 2009 limit has to agree with the caption choice in kategorien, which still shows
    // the older names up to month 5.
    if ((land == 3 || land == 17) && (arbeitsjahr > 2009 || (arbeitsjahr == 2009 && fk(20) >= 6))) return 22;
    if (land == 0 && arbeitsjahr >= 2011) return 23;
    return 0;
}

// The category captions of boxes 0 to 5 by pay scheme, Land, year and month.
std::array<std::string, 6> kategorien() {
    const int schema = fk(4), land = fk(2), monat = fk(20);
    if (schema >= 8 && schema <= 37)
        return {"Allgemein", "Behörden", "CARITAS / Ministerien", "TV zu § 33", "Schichtzul.", "Verg.Gr.-Zulagen"};
    // An unknown scheme gets six empty captions.
    if (schema < 0 || schema > 37) return {};
    std::array<std::string, 6> k = {"Allgemein", "Behörden", "Ministerien", "Bes.Ordn.", "LBesOrdn.", "%-Zulagen"};
    if (land == 1 && arbeitsjahr > 2010) {
        k[3] = "LBesO. Teil 1";
        k[4] = "LBesO. Teil 2";
    }
    const bool sachsen2011 = arbeitsjahr > 2011 || (arbeitsjahr == 2011 && monat >= 3);
    // This and the branch for Land 3 and 17 return complete sets; the other cases only change
    // single entries of the default captions.
    if (land == 0 && arbeitsjahr > 2010)
        return {"§ 48 - 56 LBesG", "§ 57 LBesG", "§ 44 LBesG,MinZul. ", "LBesO A Lehrer", "LBesO sonst.", "LBesO R, kw-Zul."};
    if (land == 3 || land == 17) {
        if (arbeitsjahr == 2009 && monat <= 5)
            return {"Allgemein", "Behörden", "Ministerien", "Bundeswehr", "Flugsicherung", "%-Zulagen"};
        if (arbeitsjahr >= 2009)
            return {"Anl.IX Nr. 1 bis 5a", "Anl.IX Nr. 5a - 7", "Anl.IX Nr. 7 bis 8b", "Anl.IX Nr. 8b - 13c",
                    "Anl.IX Nr. 13c bis 30", "Anl.IX Amtszulagen"};
        return k;
    }
    if (land == 14 && sachsen2011) {
        k[0] = "Vorbem. Bes.Ordn.";
        k[1] = "Amtszulagen";
        k[2] = "Ministerialzulage";
    }
    return k;
}

void kastenmarkieren(int k) {
    Formular& f = tablett();
    for (int i = 0; i <= 5; ++i) {
        Steuerelement& kasten = f.steuer("Kasten", i);
        const bool gewaehlt = i == k;
        // Exactly one box looks pressed: bevels swapped, coloured and bold. Running through all
        // six also resets the one chosen before.
        kasten.hintergrundfarbesetzen(gewaehlt ? kastenfarbe() : Farbtabelle[12]);
        kasten.aussenfasesetzen(gewaehlt ? 1 : 2);
        kasten.innenfasesetzen(gewaehlt ? 1 : 2);
        kasten.fettsetzen(gewaehlt);
    }
}

void kategoriewaehlen(int k) {
    kastenmarkieren(k);
    // Categories 0 to 5 belong to civil servants and 6 to 11 to employees, so box 2 under scheme
    // 11 becomes 8. It must be set before the rows are filled, because the fill reads it.
    zulagenkategorie = fk(4) <= 7 ? k : k + 6;
    besitzstandszulageberechnen();
}

void zulagewaehlen(int seite) {
    Formular& f = tablett();
    int p = -1;
    // The first option that is set wins; if none is set the choice ends without touching the case.
    for (int i = 0; i <= 17 && p < 0; ++i)
        if (f.steuer("opt", i).wert() != 0) p = i;
    if (p < 0) return;
    const int zeile = blattzeile(seite);
    const auto z = static_cast<size_t>(zeile);
    const int c = zulagenkategorie;
    const double faktor = anpassungsfaktor();
    auto tabellenwert = [&](bool mitfaktor) {
        // Reads the record that the last fill of the rows left in tarifwerte, so the shown
        // category and the loaded record must belong together.
        const int32_t w = wert(tarifwerte, p);
        Eingabespalte[z] = mitfaktor ? cent(w * faktor) : w;
        Rechenspalte[z] = Eingabespalte[z];
    };
    if (beamtenseite(seite)) {
        if (c == 1 && p == 12 && zulagenrechtskennung != 22) {
            Eingabespalte[z] = cent((static_cast<double>(Rechenspalte[7]) + Rechenspalte[9]) * 0.19);
            Rechenspalte[z] = Eingabespalte[z];
            if (seite == 112) {
                sonderzahlungsmerker[12 - 7] = 0;
                if (formulargeladen("form1"))
                    if (Steuerelement* schalter = formular("form1").suchen("wei", 12)) schalter->beschriftungsetzen("-");
            }
        } else if (c == 3 && p == 9 && zulagenrechtskennung != 22) {
            Eingabespalte[z] = Rechenspalte[7];
            tarifwerte = satzlesen(tarifsatznummer + 1);
            // Half the distance between the own base amount and the same column of the next
            // record: 250000 against 240000 gives 5000 at a factor of 1.
            Eingabespalte[z] = cent((wert(tarifwerte, fk(7)) - Eingabespalte[z]) / 2.0 * faktor);
            Rechenspalte[z] = Eingabespalte[z];
        } else if (c >= 0 && c <= 6) {
            tabellenwert(true);
        }
    } else {
        // Category 7 is the second box on the employees' side.
        if (c == 7 && p == 12) {
            // The record six before the case's own: a case in the first rows has none.
            if (tarifsatznummer - 6 < 1) {
                meldung("Für diese Entgeltgruppe enthält die Tariftabelle keinen Vergleichswert; "
                        "die Zulage wird nicht übernommen.",
                        "Zulagenassistent", Knoepfe::ok, Symbol::ausruf);
                // Leaves before anything is written, so the case and the page stay as they were.
                return;
            }
            // Goes into the separate buffer, so tarifwerte keeps the record of the category.
            tarifsatzpuffer = satzlesen(tarifsatznummer - 6);
            Eingabespalte[z] = cent((static_cast<double>(Rechenspalte[7]) + Rechenspalte[9] + wert(tarifsatzpuffer, 15)) * 0.19);
            Rechenspalte[z] = Eingabespalte[z];
        } else {
            tabellenwert(false);
        }
    }
    Rechenspalte[z] = Eingabespalte[z];
    // Each box covers 18 codes, and the employees' categories start at 6, hence minus 6 * 18 =
    // 108. Option 5 gives code 41 both in category 2 and in category 8.
    const int code = beamtenseite(seite) ? p + 18 * c : p + 18 * c - 108;
    const std::string text = auswahleintrag(zeile, code);
    if (formulargeladen("form1"))
        if (Steuerelement* knopf = formular("form1").suchen("z", zeile)) knopf->beschriftungsetzen(text);
    Fallkopf[z] = static_cast<int16_t>(code);
    zulagenprozentberechnen();
    // Row 12 reports change code 112. Code and value are set before the recalculation is called.
    aenderungscode = 100 + zeile;
    aenderungswert = Fallkopf[z];
    monatneuberechnen();
    tablettschliessen();
    // Only the first entry of the first box leaves the amount open to typing. The test uses local
    // copies, so it does not depend on the closed page.
    const bool frei = p == 0 && c == (beamtenseite(seite) ? 0 : 6);
    if (formulargeladen("form1")) {
        if (frei)
            betragsfeldfreigeben(zeile);
        else
            betragsfeldsperren(zeile);
        if (Steuerelement* rechts = formular("form1").suchen("SSPanel1")) rechts->sichtbarsetzen(true);
    }
}

}  // namespace

void zulagenassistentbauen() {
    Formular& f = tablett();
    const int seite = seitencode;
    const int32_t w = f.breite();
    tablettfarbensetzen();
    // Rows 12 to 14 become assistants 1 to 3.
    const int nummer = blattzeile(seite) - 11;
    Steuerelement& titel = poolfeldzeigen("Kasten", 6, 20, 20, w - 70, 460,
                                          "Zulagenassistent Nr. " + std::to_string(nummer) + (beamtenseite(seite) ? "B" : "A"));
    titel.schriftgroessesetzen(12);
    titel.ausrichtungsetzen(7);
    titel.hintergrundfarbesetzen(Farbtabelle[12]);
    const auto texte = kategorien();
    const int schema = fk(4);
    for (int k = 0; k <= 5; ++k) {
        Steuerelement& kasten = f.steuer("Kasten", k);
        // Three boxes per line in two lines: box 4 stands in the middle of the second one.
        kasten.lagesetzen((k % 3) * w / 3, k < 3 ? 500 : 850, w / 3, 350);
        kasten.schriftgroessesetzen(8);
        kasten.fettsetzen(false);
        kasten.ausrichtungsetzen(7);
        kasten.mauszeigersetzen(Mauszeiger::pfeil);
        kasten.fasenbreitesetzen(1);
        // Box 0 starts out pressed, matching the first category on which the assistant opens.
        kasten.aussenfasesetzen(k == 0 ? 1 : 2);
        kasten.innenfasesetzen(k == 0 ? 1 : 2);
        kasten.hintergrundfarbesetzen(k == 0 ? kastenfarbe() : Farbtabelle[12]);
        kasten.beschriftungsetzen(texte[static_cast<size_t>(k)]);
        kasten.umrisssetzen(true);
        // The sixth box is hidden for schemes 10 to 27.
        kasten.sichtbarsetzen(k <= 4 || schema < 10 || schema > 27);
    }
    const bool sachsen2011 = arbeitsjahr > 2011 || (arbeitsjahr == 2011 && fk(20) >= 3);
    // Must come after the loop, which has just made boxes 3 and 4 visible. The date limit is the
    // same one from which kategorien names only the first three boxes for this Land.
    if (fk(2) == 14 && schema >= 0 && schema <= 5 && sachsen2011)
        for (int k = 3; k <= 5; ++k) f.steuer("Kasten", k).sichtbarsetzen(false);
    poolfeldzeigen("SSCommand3", -1, 7000, 200, 2000, 400, "Hilfe").schriftgroessesetzen(10);
    poolfeldzeigen("SSCommand2", -1, 7000, 2300, 2000, 400, "Schließen").schriftgroessesetzen(10);
    zulagenassistentzeilenbauen();
}

void zulagenassistentzeilenbauen() {
    Formular& f = tablett();
    const int32_t w = f.breite();
    for (int i = 0; i <= 17; ++i) {
        Steuerelement& betrag = poolfeldzeigen("zeile", i, 1300 + 300 * i, 100, 1000, 300);
        betrag.randstilsetzen(0);
        betrag.ausrichtungsetzen(1);
        betrag.schriftgroessesetzen(10);
        Steuerelement& opt = poolfeldzeigen("opt", i, 1300 + 300 * i, 1200, w - 1300, 300);
        opt.schriftgroessesetzen(10);
        // Clears old selections; otherwise the search for the first set option could find one from
        // an earlier use.
        opt.wertsetzen(0);
    }
}

void besitzstandszulageberechnen() {
    Formular& f = tablett();
    const int variante = rechtsvariante();
    // Published for zulagewaehlen, which must decide by the same variant as the amounts shown.
    zulagenrechtskennung = variante;
    bundeszulagenrecht = variante == 22;
    const int reiter = zulagenkategorie;
    const bool angestellte = reiter >= 6;
    // Reduces both sides to tabs 0 to 5: category 8 becomes tab 2, while angestellte remembers the
    // side.
    const int t = angestellte ? reiter - 6 : reiter;
    const int schema = fk(4);
    const int zeile = blattzeile(seitencode);
    // The caption index is built like the code that zulagewaehlen stores, so the stored code leads
    // back to the same entry.
    for (int p = 0; p <= 17; ++p) f.steuer("opt", p).beschriftungsetzen(auswahleintrag(zeile, 18 * t + p));
    // Has to follow the loop, since it replaces two captions just set there.
    if (schema > 9 && reiter == 6) {
        f.steuer("opt", 16).beschriftungsetzen("Besitzstandszulage (dynamisch)");
        f.steuer("opt", 17).beschriftungsetzen("Besitzstandszulage (nicht dynamisch)");
    }
    const double faktor = anpassungsfaktor();
    std::array<int32_t, 18> betraege{};
    if (t <= 4) {
        const int erster = erstergebietssatz(schema);
        // The record stays in the shared tarifwerte after the return, because a later choice takes
        // its amount from there.
        if (erster >= 0) tarifwerte = gebietssatz(erster + t);
        for (int p = 0; p <= 17; ++p) betraege[static_cast<size_t>(p)] = erster >= 0 ? cent(wert(tarifwerte, p) * faktor) : 0;
        if (variante != 22 && t == 1) {
            // The comparison record goes into the buffer; loading it into tarifwerte would
            // overwrite the allowances of this tab.
            tarifsatzpuffer = satzlesen(tarifsatznummer);
            betraege[12] = schema <= 5 && schema != 4
                               ? cent((static_cast<double>(Rechenspalte[7]) + Rechenspalte[9] + wert(tarifsatzpuffer, 15)) * 0.19)
                               : 0;
        }
        if (variante != 22 && reiter == 3) {
            tarifsatzpuffer = satzlesen(tarifsatznummer + 1);
            // Half the difference to the next record, in the column named by element 7 of the case
            // head.
            betraege[9] = cent((wert(tarifsatzpuffer, fk(7)) - static_cast<double>(Rechenspalte[7])) / 2.0);
        }
    } else if (!angestellte) {
        if (variante == 22 || variante == 23) {
            // Variant 22 uses the block of Land 3 for Land 17 as well; variant 23 reads record 630
            // without an offset, which is the block of Land 0.
            tarifwerte = satzlesen(variante == 22 ? 3 * tarifgebietsaetze + 630 : 630);
            for (int p = 0; p <= 17; ++p) betraege[static_cast<size_t>(p)] = cent(wert(tarifwerte, p) * faktor);
        } else {
            for (int p = 0; p <= 17; ++p) {
                const Beamtenprozentzulage& z = beamtenprozentzulagen[static_cast<size_t>(p)];
                // Each allowance names its own record, so tarifwerte changes on every pass and
                // ends with the record of the last one.
                tarifwerte = gebietssatz(z.gebietssatz);
                // Percentages are stored in tenths: 125 means 12.5 percent, so 200000 gives 25000
                // at a factor of 1.
                betraege[static_cast<size_t>(p)] = cent(wert(tarifwerte, z.werttab) * (z.zehntelprozent / 1000.0) * faktor);
                zulagenseitenbetraege[static_cast<size_t>(p)] = betraege[static_cast<size_t>(p)];
            }
        }
    } else {
        // Here all percentages refer to the case's own record, so one read before the loop is
        // enough.
        tarifwerte = satzlesen(tarifsatznummer);
        for (int p = 0; p <= 17; ++p) {
            const Angestelltenprozentzulage& z = angestelltenprozentzulagen[static_cast<size_t>(p)];
            betraege[static_cast<size_t>(p)] = cent(wert(tarifwerte, z.wert) * (z.zehntelprozent / 1000.0) * faktor);
        }
    }
    for (int p = 0; p <= 17; ++p) f.steuer("zeile", p).beschriftungsetzen(betragtextbilden(betraege[static_cast<size_t>(p)]).ergebnis);
}

void zulagenassistentregistrieren() {
    seitenbauerregistrieren("zulagenassistentbauen", zulagenassistentbauen);
    // The row icons open the assistant on the first category of the scheme's side.
    hauptdienste.besitzstandszulageberechnen = [](int kategorie) {
        // The category must be stored first, because the function takes no argument and reads it
        // from there.
        zulagenkategorie = kategorie;
        besitzstandszulageberechnen();
    };
    for (int seite : seiten) {
        seitenzweigregistrieren(seite, "Kasten", Poolereignis::klick, [](Steuerelement& kasten, int&, int) {
            // The title box is no category.
            if (kasten.index() >= 0 && kasten.index() <= 5) kategoriewaehlen(kasten.index());
        });
        // The handler captures the page, from which zulagewaehlen derives both the sheet row and
        // the side.
        seitenzweigregistrieren(seite, "opt", Poolereignis::klick, [seite](Steuerelement& opt, int&, int) {
            if (opt.index() >= 0 && opt.index() <= 17) zulagewaehlen(seite);
        });
        seitenzweigregistrieren(seite, "SSCommand2", Poolereignis::klick, [](Steuerelement&, int&, int) { tablettschliessen(); });
        seitenzweigregistrieren(seite, "SSCommand3", Poolereignis::klick, [](Steuerelement&, int&, int) {
            tablettdienstausfuehren(tablettdienste.internetseiteoeffnen, std::string("111"), std::string("20520"));
        });
    }
}

}  // namespace soldara

// The step list of row 7: record ranges of the catalogue, literal lists of the agreements whose
// steps count years, and the transfer steps of the Länder that moved their civil servants to
// experience steps. The order of the entries is data: the pay-table lookup reads the step index.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "calc/besoldungsindex.h"
#include "calc/betragseintraege.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/stufenaufstieg.h"
#include "common/auswahllisten.h"
#include "common/zeilenverweise.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/listenhilfe.h"
#include "mainwindow/zeilen/listenladen.h"

namespace soldara {

using namespace auswahl;

namespace {

// Reads the row from the case head on each call, so a step corrected by `fksetzen` is seen by
// whatever asks next.
int stufe() { return fk(7); }

// Writes consecutive entries from index `ab`. Existing texts at those indices are replaced, which
// the builders use to lay a group's wording over a common list.
void texte(int ab, std::initializer_list<const char*> liste) {
    int i = ab;
    for (const char* t : liste) eintrag(7, i++, t);
}

// A literal list: its entries, the "lt. Eingabe" entry at `eingabe`, a step above `grenze`
// becomes `neu` (no correction when grenze < 0), `stufenzahl` and the progression.
void literal(std::initializer_list<const char*> liste, int eingabe, int grenze, int neu, int zahl, bool aufstieg) {
    texte(0, liste);
    eintrag(7, eingabe, "Entgelt lt. Eingabe");
    // Each caller passes `grenze` equal to `eingabe`, so a step standing on the typed amount is
    // kept and only a step beyond it moves. In `listeA` step 5 stays 5, while 6 would become 4,
    // the final step.
    if (grenze >= 0 && stufe() > grenze) fksetzen(7, neu);
    // The count includes the typed entry: five steps plus one give the 6 of `listeA`. It is set
    // before the progression runs, so the two lines should keep their order.
    stufenzahl = zahl;
    if (aufstieg) stufenaufstiegberechnen();
}

// Lists D, E and J: without a step correction; the step "lt. Eingabe" keeps its count.
void literalentwicklung(std::initializer_list<const char*> liste, int zahlbeieingabe) {
    texte(0, liste);
    eintrag(7, 6, "Entgelt lt. Eingabe");
    // With a typed amount the progression is not run. For the other steps this function sets no
    // count, so the one from `stufenzahlermitteln` is what the progression starts with.
    if (stufe() == 6) stufenzahl = zahlbeieingabe;
    else stufenaufstiegberechnen();
}

void listeA() {
    literal({"Entgelt im 1. Jahr", "Entgelt im 2. Jahr", "Entgelt im 3. Jahr", "Entgelt im 4. Jahr",
             "Entgelt ab dem 5. Jahr (Endstufe)"}, 5, 5, 4, 6, true);
}
void listeB() {
    literal({"Entgelt Stufe 1 (unbenutzt)", "Entgelt Stufe 2 (wie 13/2)", "Entgelt Stufe 3 (wie 13/3)",
             "Entgelt Stufe 4a (wie 14/3)", "Entgelt Stufe 4b (wie 14/4)", "Entgelt Stufe 5 (wie 14/5)"}, 6, 6, 5, 7, true);
}
void listeC() {
    literal({"Entgelt ab dem 1. Jahr", "Entgelt ab dem 4. Jahr", "Entgelt ab dem 7. Jahr (Endstufe)"}, 3, 3, 2, 4, true);
}
// The unused steps keep their place in the list because the index is what the case stores:
// Entwicklungsstufe 3 must stay at index 2 whichever groups can use the steps before it.
void listeD() {
    const int g = gruppe();
    literalentwicklung({"Stufe 1 unbenutzt", g == 19 ? "Grundentgelt in Stufe 2" : "Stufe 2 unbenutzt",
                        g == 1 ? "Stufe 3 unbenutzt" : "Entgelt in Entwicklungsstufe 3", "Entgelt in Entwicklungsstufe 4",
                        "Entgelt in Entwicklungsstufe 5", "Entgelt in Entw.-Stufe 6 (Endstufe)"}, 6);
}
void listeE() {
    literalentwicklung({"Stufe 1 unbenutzt", "Stufe 2 unbenutzt", "Entgelt in Entwicklungsstufe 3",
                        "Entgelt in Entwicklungsstufe 4", "Entgelt in Entw.-Stufe 5 (Endstufe)", "Stufe 6 unbenutzt"}, 7);
}
void listeF() {
    literal({"Entgelt im 1. Jahr", "Entgelt im 2. Jahr", "Entgelt im 25. bis 42. Monat", "Entgelt im 43. bis 60. Monat",
             "Entgelt ab dem 6. Jahr (Endstufe)"}, 5, 5, 4, 6, true);
}
// Unlike the other literal lists, a step that is too high goes to index 5, the typed amount, and
// not to the final step at index 4.
void listeG() {
    literal({"Entgelt im 1. bis 3. Jahr", "Entgelt im 4. bis 6. Jahr", "Entgelt im 7. bis 8. Jahr",
             "Entgelt im 9. bis 10. Jahr", "Entgelt ab 11. Jahr (Endstufe)"}, 5, 5, 5, 6, true);
}
void listeH() { literal({"Entgelt im 1. bis 3. Jahr", "Entgelt ab 4. Jahr"}, 2, 2, 1, 3, true); }
void listeI() { literal({"Tabellenentgelt"}, 1, 1, 0, 2, true); }
void listeJ() {
    literalentwicklung({"Stufe 1 unbenutzt", "Stufe 2 unbenutzt",
                        gruppe() == 1 ? "Stufe 3 unbenutzt" : "Entgelt in Entwicklungsstufe 3",
                        "Entgelt in Entwicklungsstufe 4", "Entgelt in Entw.-Stufe 5 (Endstufe)", "Stufe 5 plus"}, 6);
}
// The agreement gained a fourth step, so the position of the typed entry depends on the month:
// index 4 under the newer list, index 3 under the older one. The limit, the corrected step and the
// count move with it.
void listeK() {
    if (ab(2009, 4))
        literal({"Entgelt ab dem 1. Jahr", "Entgelt ab dem 4. Jahr", "Entgelt ab dem 7. Jahr",
                 "Entgelt ab dem 10. Jahr (Endstufe)"}, 4, 4, 3, 5, true);
    else
        literal({"Entgelt ab dem 1. Jahr", "Entgelt ab dem 4. Jahr", "Entgelt ab dem 7. Jahr (Endstufe)"}, 3, 3, 2, 4, true);
}
// There are no steps here, only a typed amount at index 0. The count stays as
// `stufenzahlermitteln` left it, and no progression runs.
void listeL() {
    eintrag(7, 0, "Basisentgelt lt. Eingabe");
    if (stufe() > 1) fksetzen(7, 0);
}
// Row 6 decides between three and four steps. The count covers the steps alone here, so the typed
// entry sits at the index equal to the count: 3 with a count of 3, or 4 with a count of 4.
void listeM() {
    if (fk(6) != 0) {
        texte(0, {"Entgelt im   1. bis 10. Jahr", "Entgelt im 11. bis 15. Jahr", "Entgelt ab dem 16. Jahr",
                  "Entgelt lt. Eingabe"});
        stufenzahl = 3;
    } else {
        texte(0, {"Entgelt im 1. bis 4. Jahr", "Entgelt im 5. bis 8. Jahr", "Entgelt im 9. bis 12. Jahr",
                  "Entgelt ab dem 13. Jahr", "Entgelt lt. Eingabe"});
        stufenzahl = 4;
    }
}

void sozialdienststufenladen() {
    texte(0, {"Entgeltstufe 1 (1. Jahr)", "Entgeltstufe 2 (2. bis 4. Jahr)", "Entgeltstufe 3 (5. bis 8. Jahr)"});
    const int g = gruppe();
    // The first three steps are common to all groups; from the fourth on, groups 9 and 10 wait
    // longer, for example until year 17 instead of 13 for step 5.
    if (g == 9 || g == 10)
        texte(3, {"Entgeltstufe 4 (9. bis 16. Jahr)", "Entgeltstufe 5 (17. bis 26. Jahr)", "Entgeltstufe 6 (ab 27. Jahr)"});
    else
        texte(3, {"Entgeltstufe 4 (9. bis 12. Jahr)", "Entgeltstufe 5 (13. bis 17. Jahr)", "Entgeltstufe 6 (ab 18. Jahr)"});
    eintrag(7, 6, "Entgelt lt. Eingabe");
    // For these two pairs of group and row 6 the fourth step is the last one reached. Only its
    // text at index 3 is replaced; the entries behind it keep their indices, so the typed entry
    // remains at 6.
    if ((g == 10 && fk(6) == 9) || (g == 14 && fk(6) == 3)) eintrag(7, 3, "Entgeltstufe 4 (ab 9. J. Endstufe)");
    // Counts the six steps without the typed entry at index 6, and is set before the progression
    // is run.
    stufenzahl = 6;
    stufenaufstiegberechnen();
}

void ueberleitungsstufenladen() {
    // Indices 0 to 7 are the regular steps 1 to 8. The transfer steps follow from index 8, so a
    // step index below 8 means the same for every group, whereas one from 8 on can only be read
    // together with the group.
    gezaehlt(7, 0, 7, "Grundgehalt Stufe ", 1);
    switch (gruppe()) {
    case 2:
        texte(8, {"Stufe 1   (alt 1), dann 1 Jahr in 3", "Stufe 2   (alt 2), dann 1 Jahr in 4",
                  "Stufe 3   (alt 3), dann 2 Jahre in 5", "Stufe 4a (alt 4), dann 6", "Stufe 5a (alt 5), dann 7",
                  "Stufe 6a (alt 6), dann 8", "Stufe 8,   (alt 7)", "Grundgehalt lt. Eingabe"});
        break;
    case 3: case 5:
        texte(8, {"Stufe 1 (alt 1), dann 2 Jahre in 3", "Stufe 2 (alt 2), dann 4", "Stufe 3 (alt 3), dann 5",
                  "Stufe 4 (alt 4), dann 6", "Stufe 5 (alt 5), dann 7", "Stufe 6 (alt 6), dann 8", "Stufe 7 (alt 7), dann 8",
                  "Stufe 8 (alt 8)", "Grundgehalt lt. Eingabe"});
        break;
    case 4: case 6:
        texte(8, {"Stufe 1   (alt 1), dann 1 Jahr in 2", "Stufe 1a (alt 2), dann 1 Jahr* in 3", "Stufe 2a (alt 3), dann 4",
                  "Stufe 3a (alt 4), dann 1Jahr in 4", "Stufe 4a (alt 5), dann 6", "Stufe 5a (alt 6), dann 2 Jahre in 6",
                  "Stufe 6a (alt 7), dann 3 Jahre in 7", "Stufe 7   (alt 8), dann 8", "Stufe 8   (alt 9)",
                  "Grundgehalt lt. Eingabe"});
        break;
    case 7:
        texte(8, {"Stufe 1   (alt 1), dann 1 Jahr in 2", "Stufe 1a (alt 2), dann 3", "Stufe 2a (alt 3), dann 1 Jahr in 3",
                  "Stufe 3a (alt 4), dann 2 Jahre in 4", "Stufe 4a (alt 5), dann 3 Jahre in 5", "Stufe 5a (alt 6), dann 6",
                  "Stufe 5b (alt 7), dann 1 Jahr* in 6", "Stufe 6a (alt 8), dann 3 Jahre in 7", "Stufe 7a (alt 9), dann 8",
                  "Stufe 8   (alt 10)"});
        break;
    case 8: case 9: case 10: case 11: case 12:
        texte(8, {"Stufe 1   (alt 2), dann 2", "Stufe 1a (alt 3), dann 1 Jahr in 2", "Stufe 2a (alt 4), dann 2 Jahre in 3",
                  "Stufe 3a (alt 5), dann 4", "Stufe 4a (alt 6), dann 5", "Stufe 5   (alt 7), dann 6",
                  "Stufe 5a (alt 8), dann 2 Jahre in 6", "Stufe 6a (alt 9), dann 3 Jahre in 7", "Stufe 7a (alt 10), dann 8",
                  "Stufe 8   (alt 11)"});
        // The five groups share one list and differ in single waiting times. The indices count
        // from 8, so 10 is the third transfer step (alt 4), 13 the sixth (alt 7) and 14 the
        // seventh (alt 8). These lines must come after the common texts, which would otherwise
        // overwrite them.
        if (gruppe() == 9 || gruppe() == 11) {
            eintrag(7, 10, "Stufe 2a (alt 4),dann 2 Jahre* in 3");
            eintrag(7, 13, "Stufe 4b (alt 7),dann 6 Jahre* in 6");
        } else if (gruppe() == 10 || gruppe() == 12) {
            eintrag(7, 10, "Stufe 2a (alt 4), dann 1 Jahr* in 3");
            eintrag(7, 14, "Stufe 5a (alt 8),dann 2 Jahre* in 6");
        }
        break;
    case 13: case 14:
        texte(8, {"Stufe 1   (alt 3), dann 2", "Stufe 1a (alt 4), dann 1 Jahr* in 2", "Stufe 2a (alt 5), dann 3",
                  "Stufe 3a (alt 6), dann 4", "Stufe 4a (alt 7), dann 5", "Stufe 5   (alt 8), dann 6",
                  "Stufe 5a (alt 9),dann 2 Jahre* in 6", "Stufe 6a (alt 10),dann 3 Jahre in 7", "Stufe 7a (alt 11), dann 8",
                  "Stufe 8   (alt 12)"});
        break;
    case 15: case 16: case 17:
        texte(8, {"Stufe 1   (alt 3), dann 2", "Stufe 1   (alt 4), dann 2", "Stufe 1a (alt 5), dann 1 Jahr in 2",
                  "Stufe 2a (alt 6),dann 5 Jahre* in 4", "Stufe 3a (alt 7), dann 1 Jahr* in 4",
                  "Stufe 4a (alt 8), dann 3 Jahre in 5", "Stufe 5a (alt 9), dann 3 Jahre in 6",
                  "Stufe 6a, alt 10,dann 3 Jahre* in 7", "Stufe 7a (alt 11), dann 8", "Stufe 8   (alt 12)"});
        break;
    case 18:
        texte(8, {"Stufe 1   (alt 3), dann 2", "Stufe 1   (alt 4), dann 2", "Stufe 1a (alt 5), dann 1 Jahr in 2",
                  "Stufe 2a (alt 6), dann 1 Jahre in 3", "Stufe 3a (alt 7), dann 1 Jahr* in 4",
                  "Stufe 4a (alt 8),dann 2 Jahre* in 5", "Stufe 5a (alt 9), dann 3 Jahre in 6",
                  "Stufe 6a(alt 10),dann 3 Jahre* in 7", "Stufe 7a (alt 11), dann 8", "Stufe 8   (alt 12)"});
        break;
    case 19: case 20:
        texte(8, {"Stufe 1   (alt 6), dann 1 Jahr in 2", "Stufe 2a (alt 7), dann 1 Jahr in 3",
                  "Stufe 3a (alt 8),dann 5 Jahre* in 5", "Stufe 4a (alt 9), dann 6", "Stufe 5a (alt 10), dann 7",
                  "Stufe 6a (alt 11), dann 8", "Stufe 8   (alt 12)", "Grundgehalt lt. Eingabe"});
        break;
    default: break;
    }
    // A group with ten transfer steps fills indices 8 to 17, which puts the typed entry directly
    // behind them at 18. It is written for the remaining groups at the same index.
    eintrag(7, 18, "Grundgehalt lt. Eingabe");
}

// Here the transfer steps go by age. Index 8 is for 27 and each further index is two years later,
// so 41 is found at 8 + 7 = 15, where both groups start to share their texts.
void altersueberleitungsstufenladen() {
    gezaehlt(7, 0, 7, "Grundgehalt Stufe ", 1);
    const int g = gruppe();
    // Other groups are left with the eight regular steps, without transfer steps or a typed entry.
    if (g != 0 && g != 1) return;
    if (g == 0)
        texte(8, {"Stufe 1   (ab 27), dann 2 ab 29", "Stufe 1a (ab 29), dann 2 ab 31", "Stufe 1b (ab 31), dann 2 ab 33",
                  "Stufe 1c (ab 33), dann 2 ab 35", "Stufe 2a (ab 35), dann 4*) ab 37", "Stufe 2b (ab 37), dann 4 ab 39",
                  "Stufe 2c (ab 39), dann 5*) ab 41"});
    else
        texte(8, {"Stufe 1a  (ab 27), dann 2 ab 33", "Stufe 1a  (ab 29), dann 2 ab 33", "Stufe 1a (ab 31), dann 2 ab 33",
                  "Stufe 1b (ab 33), dann 2 ab 35", "Stufe 1c (ab 35), dann 4*) ab 37", "Stufe 2a (ab 37), dann 4 ab 39",
                  "Stufe 2b (ab 39), dann 5*) ab 41"});
    // The first block must hold exactly seven texts, indices 8 to 14, or this one would overwrite
    // it or leave a gap. The shared texts end with the typed entry at index 20.
    texte(15, {"Stufe 3a (ab 41), dann 6 ab 43", "Stufe 4a (ab 43), dann 6 ab 45", "Stufe 5a (ab 45), dann 7 ab 47",
               "Stufe 6a (ab 47), dann 8 ab 49", "Stufe 8   (ab 49)", "Grundgehalt lt. Eingabe"});
}

// End record of the A grades' range by pay group (start 3344).
int schema0ende(int g) {
    // The end fixes how many steps are offered, counted from 3344 inclusive: 3350 gives seven for
    // groups 0 to 2, and 3355 gives twelve for groups 13 to 20.
    if (g >= 0 && g <= 2) return 3350;
    if (g == 3 || g == 5) return 3351;
    if (g == 4 || g == 6) return 3352;
    if (g == 7) return 3353;
    if (g >= 8 && g <= 12) return 3354;
    if (g >= 13 && g <= 20) return 3355;
    // A group outside the ranges keeps the end record already stored in the global, so the
    // caller's assignment changes nothing.
    return textende;
}

// Civil servants; false when a builder of its own replaced the list.
bool beamtenbereich() {
    const int s = schema();
    const int g = gruppe();
    const int l = land();
    switch (s) {
    case 0: {
        textanfang = 3344;
        // Sets the general end by group first; the Land branches below only override it for the
        // groups they list, and the others keep this value.
        textende = schema0ende(g);
        // From 2011 Land 1 has its own ends for groups 0 to 20. Groups 0 to 7 all get 3352, nine
        // steps, where the general rule gives groups 0 to 2 only seven.
        if (l == 1 && arbeitsjahr >= 2011) {
            if (g >= 0 && g <= 7) textende = 3352;
            else if (g >= 8 && g <= 12) textende = 3353;
            else if (g >= 13 && g <= 20) textende = 3354;
        }
        // These Länder switch to experience steps at different dates. The range set above is then
        // not copied, because false makes `stufenlisteladen` stop before the copy and the tail.
        if ((l == 2 && ab(2011, 7)) || ((l == 3 || l == 17) && ab(2009, 6)) || (l == 6 && ab(2010, 1))) {
            grundgehaltstufenladen();
            return false;
        }
        // The table is indexed by pay group and covers 0 to 16. Group 2 gets 3351, eight steps
        // instead of seven; groups 17 to 20 lie outside it and keep 3355 from `schema0ende`.
        if (l == 5 && ab(2009, 2)) {
            static constexpr int ende5[] = {3350, 3350, 3351, 3352, 3353, 3354, 3354, 3354, 3354, 3354,
                                            3355, 3355, 3355, 3355, 3355, 3355, 3355};
            if (g >= 0 && g <= 16) textende = ende5[g];
        }
        // Group 0 is not named and keeps its general end of 3350. Groups 1 to 7 are raised to
        // 3353, which makes ten steps.
        if (l == 11 && ab(2012, 6)) {
            if (g >= 1 && g <= 7) textende = 3353;
            else if (g >= 8 && g <= 12) textende = 3354;
            else if (g == 13) textende = 3355;
        }
        if (l == 14 && ab(2011, 3)) {
            ueberleitungsstufenladen();
            return false;
        }
        return true;
    }
    case 1: case 3: textanfang = textende = s == 1 ? 3022 : 3327; return true;
    case 2: textanfang = 3344; textende = g == 0 ? 3357 : 3358; return true;
    case 4:
        // These groups have a single record and leave before the Land checks, which concern only
        // groups 0 and 1.
        if (g >= 2 && g <= 9) {
            textanfang = textende = 3022;
            return true;
        }
        if (g == 0 || g == 1) {
            textanfang = 4274;
            textende = 4288;
            // Besides the Länder that scheme 0 checks, Land 0 takes the experience steps here from
            // 2011. Before these dates the range 4274 to 4288 with its fifteen records applies.
            if ((l == 0 && arbeitsjahr >= 2011) || (l == 2 && ab(2011, 7)) || ((l == 3 || l == 17) && ab(2009, 6)) ||
                (l == 6 && ab(2010, 1))) {
                grundgehaltstufenladen();
                return false;
            }
            if (l == 1) {
                textanfang = 3344;
                textende = 3354;
            }
            if (l == 14 && ab(2011, 3)) {
                altersueberleitungsstufenladen();
                return false;
            }
        }
        return true;
    case 5:
        if (fk(1) == 0) textanfang = textende = 3057;
        else { textanfang = 3385; textende = 3386; }
        return true;
    // These two schemes get five catalogue steps and nothing more: `tailende` has no branch for
    // them, so no typed entry is added.
    case 6: case 7: textanfang = 3191; textende = 3195; return true;
    default: return true;
    }
}

void bereich(int von, int bis) {
    textanfang = von;
    textende = bis;
}

// Employees and the other schemes; false when a literal list or a builder ended the procedure.
bool tarifbereich() {
    const int s = schema();
    const int g = gruppe();
    const int j = arbeitsjahr;
    switch (s) {
    // Only the end depends on the group. Groups 17 to 19 copy a single record, and in scheme 8
    // `tailende` then replaces its text with those for trainees.
    case 8: case 30: {
        textanfang = 3344;
        if (g == 0 || g == 1) textende = 3355;
        else if ((g >= 2 && g <= 4) || g == 12 || g == 13) textende = 3354;
        else if ((g >= 5 && g <= 8) || g == 10 || g == 11) textende = 3353;
        else if (g == 9 || g == 14 || g == 16) textende = 3352;
        else if (g == 15) textende = 3351;
        else if (g >= 17 && g <= 19) textende = 3344;
        return true;
    }
    case 9: case 31: bereich(3344, 3352); return true;
    case 10: case 12: bereich(3196, 3202); return true;
    case 11:
        // The year matters for groups 16 to 18. From 2010 groups 16 and 18 use the catalogue range
        // and 17 uses `listeB`; before that all three use `listeC`. A change to one of these
        // conditions has to be matched in the others and in `tailende`.
        if ((g >= 0 && g <= 14) || g == 19 || g == 20 || g == 22 || g == 23 || (j >= 2010 && (g == 16 || g == 18))) {
            bereich(3196, 3202);
            return true;
        }
        if (g == 15) { listeA(); return false; }
        if ((g == 17 && j >= 2010) || g == 21) { listeB(); return false; }
        if (g >= 16 && g <= 18 && j < 2010) { listeC(); return false; }
        return true;
    case 13: case 16:
        if (g == 0 || g == 1 || g == 19) { listeD(); return false; }
        if (g >= 2 && g <= 7) { listeE(); return false; }
        if ((g >= 8 && g <= 14) || g == 20) { bereich(3196, 3202); return true; }
        if (g == 15) { listeF(); return false; }
        if (g == 16) { listeG(); return false; }
        if (g == 17) { listeH(); return false; }
        if (g == 18) { listeI(); return false; }
        return true;
    case 14:
        // From the given month on the list is built in full by its own function, including count
        // and progression. Earlier months copy seven records and get their typed entry in
        // `tailende`.
        if (ab(2009, 10)) { sozialdienststufenladen(); return false; }
        bereich(3196, 3202);
        return true;
    case 15: entgeltstufenladen(); return false;
    case 17:
        // Close to schemes 13 and 16 but not interchangeable: group 19 copies the catalogue here
        // and uses `listeD` there, and groups 16 to 18 have different lists.
        if (g == 0 || g == 1) { listeJ(); return false; }
        if (g >= 2 && g <= 7) { listeE(); return false; }
        if ((g >= 8 && g <= 14) || g == 19) { bereich(3196, 3202); return true; }
        if (g == 15) { listeA(); return false; }
        if (g == 16) { listeK(); return false; }
        if (g == 17 || g == 18) { listeC(); return false; }
        if (g == 20) { listeL(); return false; }
        return true;
    case 18: case 19: listeM(); return false;
    case 20: bereich(1791, 1794); return true;
    case 21: if (g == 9) bereich(3231, 3232); else bereich(3230, 3230); return true;
    case 22: case 23: bereich(3196, 3201); return true;
    case 24: bereich(6051, 6065); return true;
    case 25: bereich(6066, 6080); return true;
    case 26: if (g == 0) bereich(3257, 3261); else if (g == 1) bereich(2550, 2550); return true;
    // One fixed entry with a count of 1 and no typed amount; returning false keeps the tail away
    // from it.
    case 27:
        eintrag(7, 0, "Grundvergütung");
        stufenzahl = 1;
        return false;
    case 28: case 29: {
        textanfang = 3328;
        if (g >= 0 && g <= 2) textende = 3341;
        else if (g >= 3 && g <= 10) textende = 3340;
        else if (g == 11) textende = 3338;
        else if (g == 12) textende = 3342;
        else if (g == 13 || g == 14) textende = 3339;
        else if (g == 15 || g == 16) textende = 3337;
        else if (g >= 17 && g <= 25) textende = 3336;
        return true;
    }
    case 32: bereich(3328, 3336); return true;
    case 33: bereich(2881, 2889); return true;
    case 34: case 35: bereich(2891, 2893); return true;
    case 36:
        if (g == 3) {
            bereich(1791, 1793);
            return true;
        }
        if (g == 2) bereich(1795, 1798);
        else bereich(1791, 1794);
        return true;
    case 37: if (g < 9) bereich(3230, 3230); else bereich(3231, 3232); return true;
    default: return true;
    }
}

// The ending of the common tail by pay scheme, with v the count before the range was copied.
void tailende(int v) {
    const int s = schema();
    const int g = gruppe();
    const int j = arbeitsjahr;
    // Replaces the fifth copied text with the final step and the sixth with the typed amount. Five
    // steps and that entry make the count of 6.
    auto erstefallzehn = [] {
        eintrag(7, 4, "Entgelt Entwickl.Stufe 5 (Endstufe)");
        eintrag(7, 5, "Basisentgelt lt. Eingabe");
        stufenzahl = 6;
    };
    auto endstufesechs = [] {
        eintrag(7, 5, "Entgelt Entwickl.Stufe 6 (Endstufe)");
        eintrag(7, 6, "Basisentgelt lt. Eingabe");
        stufenzahl = 7;
    };
    // The typed entry goes to index `v`, one past the last counted step. This is why
    // `stufenlisteladen` lets a step equal to the count stand for schemes up to 5.
    if (s >= 0 && s <= 4) {
        eintrag(7, v, "Grundgehalt lt. Eingabe");
    } else if (s == 5) {
        eintrag(7, v, "Anwärtergrundbetrag lt. Eingabe");
    } else if (s == 8 || s == 9) {
        if (g >= 0 && g <= 16) {
            // The count includes the typed entry here. With `v` = 13, indices 0 to 11 are renamed
            // to steps 1 to 12 and index 12 takes the typed amount.
            gezaehlt(7, 0, v - 2, "Regelvergütungssatz in Stufe ", 1);
            eintrag(7, v - 1, "Regelvergütung lt. Eingabe");
        } else if (g == 17) {
            texte(0, {"Praktikantenentgelt", "Praktikantenentgelt lt. Eingabe"});
        } else if (g == 18) {
            saetze(7, 0, 1791, 1794);
            eintrag(7, 4, "Ausbildungsvergütung lt. Eingabe");
        } else if (g == 19) {
            // The helper's pay takes index 4, which pushes the typed entry to 5; in group 18 it is
            // at 4.
            saetze(7, 0, 1791, 1794);
            eintrag(7, 4, "Ausbildungsvergüt. für Pflegehelfer");
            eintrag(7, 5, "Ausbildungsvergütung lt. Eingabe");
        }
    } else if (s == 10) {
        if ((g >= 0 && g <= 6) || g == 16) erstefallzehn();
        else if (g >= 7 && g <= 15) { eintrag(7, 6, "Basisentgelt lt. Eingabe"); stufenzahl = 7; }
    } else if (s == 11 && j >= 2010) {
        if ((g >= 0 && g <= 6) || g == 16 || g == 17) erstefallzehn();
        else if ((g >= 7 && g <= 14) || g == 18) endstufesechs();
        else if (g == 15) stufenzahl = 7;
    } else if (s == 11) {
        if ((g >= 0 && g <= 6) || g == 20 || g == 23) erstefallzehn();
        else if ((g >= 7 && g <= 14) || g == 22) endstufesechs();
        else if (g == 19) stufenzahl = 7;
    } else if (s >= 12 && s <= 19) {
        eintrag(7, 6, "Basisentgelt lt. Eingabe");
        stufenzahl = 7;
    } else if (s == 20 || s == 36) {
        eintrag(7, 4, "Entgelt in der Ausbildung lt. Eing.");
        stufenzahl = 5;
    } else if (s == 22) {
        // The six copied catalogue texts are replaced by plain numbered ones. Scheme 23 copies the
        // same records but has no branch here, so it keeps their wording.
        gezaehlt(7, 0, 5, "Entgeltstufe ", 1);
        stufenzahl = 6;
    } else if (s >= 28 && s <= 31) {
        // The progression runs only now because the count has meanwhile been set to the length of
        // the copied range. No typed entry is added for these schemes.
        stufenaufstiegberechnen();
    } else if (s == 21 && g != 9) {
        eintrag(7, 1, "Praktikantenentgelt lt. Eingabe");
    } else if (s == 26 && g == 0) {
        // A marginal job's kind: its pay is typed on the line of its pay, whatever the kind,
        // and this line has no amount field.
        eintrag(7, 4, "Entgelt lt. Eingabe in Z. " + zeilenverweis(Verweis::leistungszulage));
    }
    // Group 3 copies only three records, indices 0 to 2, while the branch above has put the typed
    // entry at 4. This text fills index 3 between them.
    if (s == 36 && g == 3) eintrag(7, 3, "Krankenpflegehilfe");
}

}  // namespace

// Clears the list, determines the count, limits the stored step, then either lets a builder finish
// the list or copies a catalogue range and completes it in `tailende`. It can change row 7 of the
// case as well as the list, so callers that only want the texts should use `stufenlistefuer`.
void stufenlisteladen() {
    // The list is built anew: entries a longer list of the case before left behind it would be
    // read as this case's (its "lt. Eingabe" entry among them).
    auswahllisten[7].clear();
    stufenzahlermitteln();
    const int n = stufenzahl;
    // Up to scheme 5 the typed entry lies behind the counted steps, so with a count of 8 step 8 is
    // still valid and 9 becomes 7. In the other schemes 8 already becomes 7. A count of zero gives
    // step 0, never a negative one.
    if (schema() <= 5 ? stufe() > n : stufe() >= n) fksetzen(7, std::max(n - 1, 0));
    const bool weiter = schema() <= 7 ? beamtenbereich() : tarifbereich();
    if (!weiter) return;
    // The old count must be kept before the next line replaces it with the range length, since
    // `tailende` places the typed entry by it.
    const int v = stufenzahl;
    // Both ends belong to the range: 3344 to 3350 gives 7. An end before the start copies nothing
    // but still leaves a count of 1.
    stufenzahl = std::max(textende - textanfang + 1, 1);
    // The list holds 23 entries; a range of a group its scheme does not offer stops there.
    for (int nr = textanfang; nr <= textende && nr - textanfang < 23; ++nr) eintrag(7, nr - textanfang, satz(nr));
    // Has to follow the copy, because several schemes replace copied texts with their own.
    tailende(v);
}

// Builds the list for another case by lending it the globals and putting them back afterwards. A
// further global written by the builder or the progression must be added to both halves.
// `arbeitsjahr` is not exchanged, so the list follows the year currently in work.
std::vector<std::string> stufenlistefuer(const std::array<int16_t, 56>& fallkopf) {
    // What the builder writes besides the list: the step, the step count and the copied range,
    // and through the progression the date field and the months of the step.
    const auto kopf = Fallkopf;
    const auto liste = auswahllisten[7];
    const int zahl = stufenzahl;
    const std::string datum = datumsfeld;
    const int16_t monate = stufenmonate;
    const int anfang = textanfang, ende = textende;
    // Must come after the copies above. A step corrected during the build lands in this temporary
    // head and reaches neither the caller's array nor the loaded case.
    Fallkopf = fallkopf;
    // Without a date the progression moves no step (a scheme-33 case's would even set the hours
    // of the sheet): only the texts are wanted here.
    datumsfeld.clear();
    auswahllisten[7].clear();
    stufenlisteladen();
    std::vector<std::string> namen = std::move(auswahllisten[7]);
    Fallkopf = kopf;
    auswahllisten[7] = liste;
    stufenzahl = zahl;
    datumsfeld = datum;
    stufenmonate = monate;
    textanfang = anfang;
    textende = ende;
    return namen;
}

// Searches for the shortened form because some texts are cut off, such as "Entgelt in der
// Ausbildung lt. Eing."; the full "lt. Eingabe" contains it too. A spelling without the blank is
// also accepted.
bool lauteingabetext(std::string_view text) {
    return text.find("lt. Eing") != std::string_view::npos || text.find("lt.Eing") != std::string_view::npos;
}

bool grundentgeltlauteingabe(const std::vector<std::string>& liste, int stufe) {
    // The negative check comes first, as the conversion to `size_t` would turn -1 into a huge
    // number. An empty list gives false for any step.
    if (stufe < 0 || static_cast<size_t>(stufe) >= liste.size()) return false;
    // A civil servant's list ends on the amount by entry, the step after the last of the list
    // just built: the count the month was computed with may still be the grade's before a choice.
    if (Fallkopf[4] >= 0 && Fallkopf[4] <= 5) return static_cast<size_t>(stufe) + 1 == liste.size();
    // For the other schemes `liste` serves only as the bound checked above; the decision is made
    // from the row and the step.
    return eintragnimmtbetrag(7, stufe);
}

// Answers for a case passed in without building a list or exchanging the globals here; a negative
// step is never a typed amount.
bool grundentgeltlauteingabe(const std::array<int16_t, 56>& fallkopf, int stufe) {
    return stufe >= 0 && eintragnimmtbetrag(fallkopf, 7, stufe);
}

// Writes only texts; step and count stay as `stufenlisteladen` set them. A Land without a branch
// below gets the eight regular steps and no typed entry.
void grundgehaltstufenladen() {
    gezaehlt(7, 0, 7, "Grundgehalt Stufe ", 1);
    const int l = land();
    if (l == 0) {
        gezaehlt(7, 8, 10, "Grundgehalt Stufe ", 9);
        eintrag(7, 11, "Grundgehalt lt. Eingabe");
    } else if (l == 2 || l == 3 || l == 17) {
        // The last argument is the number of the first entry, so index 8 leads to step 2 and index
        // 14 to step 8. For Land 6 the numbering starts at 1, which makes one entry more and moves
        // the typed amount from 15 to 16.
        gezaehlt(7, 8, 14, "Überleitungsstufe zu Stufe ", 2);
        eintrag(7, 15, "Grundgehalt lt. Eingabe");
    } else if (l == 6) {
        gezaehlt(7, 8, 15, "Überleitungsstufe zu Stufe ", 1);
        eintrag(7, 16, "Grundgehalt lt. Eingabe");
    }
}

// Sets texts only: no correction of the step, no count and no progression. The named groups have
// no typed entry, so their indices are exactly the steps listed.
void entgeltstufenladen() {
    switch (gruppe()) {
    case 0: case 8:
        texte(0, {"Entgeltstufe 1 (im 1. Jahr)", "Entgeltstufe 2 (im 2. Jahr)", "Entgeltstufe 3 (im 3. Jahr)",
                  "Entgeltstufe 4 (im 4. Jahr)", "Entgeltstufe 5 (ab 5. Jahr)"});
        break;
    case 1:
        texte(0, {"Entgeltstufe 1 (ab 1. Jahr)", "Entgeltstufe 2 (ab 4. Jahr)", "Entgeltstufe 3 (ab 7. Jahr)",
                  "Entgeltstufe 4 (ab 10. Jahr)"});
        break;
    case 2: case 3:
        texte(0, {"Entgeltstufe 1 (ab 1. Jahr)", "Entgeltstufe 2 (ab 4. Jahr)", "Entgeltstufe 3 (ab 7. Jahr)"});
        break;
    case 4:
        texte(0, {"Entgeltstufe 1 (im 1. Jahr)", "Entgeltstufe 2 (nach 1 Jahr)", "Entgeltstufe 3 (nach 2 Jahren)",
                  "Entgeltstufe 4 (nach 3 Jahren)", "Entgeltstufe 5 (nach 4 Jahren)"});
        break;
    case 5:
        texte(0, {"Entgeltstufe 1 (im 1. bis 3. Jahr)", "Entgeltstufe 2 (nach 3 Jahren)", "Entgeltstufe 3 (nach 6 Jahren)",
                  "Entgeltstufe 4 (nach 8 Jahren)", "Entgeltstufe 5 (nach 10 Jahren)", "Entgeltstufe 6 (nach 12 Jahren)"});
        break;
    case 6: texte(0, {"Entgeltstufe 1 (im 1. bis 3. Jahr)", "Entgeltstufe 2 (nach 3 Jahren)"}); break;
    case 7: texte(0, {"Grundentgelt"}); break;
    case 9: case 10: case 11:
        texte(0, {"Entgeltstufe 1 (im 1. bis 3. Jahr)", "Entgeltstufe 2 (ab 4. Jahr)", "Entgeltstufe 3 (ab 7. Jahr)"});
        break;
    case 16:
        texte(0, {"Grundentgelt Stufe 1 (im 1. Jahr)", "Entwicklungsstufe 2 (nach 1 Jahr)",
                  "Entwicklungsstufe 3 (nach 3 Jahren)", "Entwicklungsstufe 4 (nach 5 Jahren)",
                  "Entwicklungsstufe 5 (nach 9 Jahren)"});
        break;
    case 17:
        texte(0, {"Grundentgelt Stufe 1 (im 1.bis 4. Jahr)", "Entwicklungsstufe 2 (nach 4 Jahren)",
                  "Entwicklungsstufe 3 (nach 8 Jahren)", "Entwicklungsstufe 4 (nach 12 Jahren)"});
        break;
    // Groups without a step list get the typed amount as their single entry at index 0.
    default: texte(0, {"Grundentgelt lt. Eingabe"}); break;
    }
}

}  // namespace soldara

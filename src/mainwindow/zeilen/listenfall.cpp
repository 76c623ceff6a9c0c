// The option lists that follow the current case: pay groups (row 5), date kinds (row 1), the
// married allowance or step shortening (row 3), performance pay (row 11), one-time and annual
// payments (rows 17, 18), job titles (row 6), Länder (row 2), pay-scheme names (row 4) and the
// month captions (row 20).

#include <string>

#include "calc/monatsstand.h"
#include "calc/optionstexte.h"
#include "calc/rechenstand.h"
#include "common/auswahllisten.h"
#include "common/betrag.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/zeilenverweise.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/listenhilfe.h"
#include "mainwindow/zeilen/listenladen.h"
#include "platform/dialoge.h"
#include "platform/zahlformat.h"

namespace soldara {

using namespace auswahl;

namespace {


// The display callback may be unset, so it is tested first; the lists can then be built without a
// window that reacts.
void zeileniconsetzen(int zeile, bool sichtbar) {
    if (auswahlanzeige.zeileniconsichtbar) auswahlanzeige.zeileniconsichtbar(zeile, sichtbar);
}

// Works in layers on row 5: the catalogue texts fill entries 0 to 20, then the land and year cases
// write over single entries. A later eintrag wins, so the catalogue block has to come first.
void schema0gruppen() {
    saetze(5, 0, 3001, 3021);
    // Building the list also changes the case here: above group 6 the value 32 in field 12 is
    // taken back to 0, unless stammsatzmerker is 22. Field and Eingabespalte[12] are reset
    // together so that they don't disagree.
    if (stammwerte.stammsatzmerker != 22 && gruppe() > 6 && fk(12) == 32) {
        fksetzen(12, 0);
        Eingabespalte[12] = 0;
    }
    // Replaces entries 0 to 16 with the 17 texts of laufbahngruppentexte(); entries 17 to 20 keep
    // their catalogue texts.
    if (land() == 5 && ab(2009, 2)) laufbahngruppenladen();
    if (land() == 0 && arbeitsjahr >= 2011) {
        eintrag(5, 5, "Besoldungsgruppe A 5");
        eintrag(5, 6, "Besoldungsgruppe A 6");
    }
    if (land() == 14 && ab(2011, 3)) {
        eintrag(5, 0, "BesGr.A 2 entfallen");
        eintrag(5, 1, "BesGr.A 3 entfallen");
    }
}

// Records 3051 to 3056 give entries 0 to 5; entries 6 and 7 are fixed texts. Land 14 then replaces
// entries 2 and 6, which are already written, so its branch must stay behind those two lines.
void anwaertergruppen() {
    saetze(5, 0, 3051, 3056);
    eintrag(5, 6, "Mittlerer Dienst (A6 - A9)");
    if (land() == 4) {
        eintrag(5, 7, "Rechtspflegeranwärter A9 West");
    } else if (land() == 14) {
        eintrag(5, 2, "Gehobener Dienst (A 10 - A 11");
        eintrag(5, 6, "Einfacher Dienst (A 6 - A 8)");
        eintrag(5, 7, "Eingangsamt A 9");
    } else {
        eintrag(5, 7, "Eingangsamt A 9");
    }
    if (land() == 0 && arbeitsjahr >= 2011) eintrag(5, 0, "Einfacher Dienst (entfallen)");
}

// The position in this table is also the entry number in row 5: 0 to 4 are the E4 groups, 5 to 9
// the E5 groups. Inserting a text would shift the group numbers behind it.
constexpr const char* fahrergruppen[] = {
    "E4, Pauschalgr. I   (>185 Std)", "E4, Pauschalgr. II  (>196 Std)", "E4, Pauschalgr. III (>221 Std)",
    "E4, Pauschalgr. IV (>244 Std)",  "E4, Chefkraftfahrer",            "E5, Pauschalgr. I   (>185 Std)",
    "E5, Pauschalgr. II  (>196 Std)", "E5, Pauschalgr. III (>221 Std)", "E5, Pauschalgr. IV (>244 Std)",
    "E5, Chefkraftfahrer"};

// `bis` may be 9 at most, as the table is read without a bounds check. fahrer(5, 9) adds the E5
// groups at entries 5 to 9 and leaves 0 to 4 as they are.
void fahrer(int von, int bis) {
    for (int i = von; i <= bis; ++i) eintrag(5, i, fahrergruppen[i]);
}

// The pay schemes' month-caption builders of row 20: records and what stands before the text.
void monatstexte(int von, int anzahl, const std::string& vor) {
    // Two blanks part the month from the year. With von 4128 and anzahl 13, entries 0 to 12 get
    // records 4128 to 4140, each followed by the year, such as "  2011".
    const std::string jahr = "  " + std::to_string(arbeitsjahr);
    for (int i = 0; i < anzahl; ++i) eintrag(20, i, vor + satz(von + i) + jahr);
}

}  // namespace

// Derives the shared flag ostgebiet from scheme and land. Schemes 8 and 9 have no eastern area and
// get 0 whatever the land; a land outside 0 to 18 leaves the flag as it was for the other schemes.
void ostgebietableiten() {
    const int s = schema();
    const int l = land();
    if (s == 8 || s == 9) {
        ostgebiet = 0;
        return;
    }
    // Land 3 first gets 0 here and is raised to 1 by the next test for schemes below 8, so the
    // order of the two lines matters.
    if (l >= 0 && l <= 18) ostgebiet = (l == 4 || l == 8 || l == 13 || l == 14 || l == 16 || l == 18) ? 1 : 0;
    // The federal civil servants' area covers East and West alike.
    if (l == 3 && s < 8) ostgebiet = 1;
}

// Fills row 5 for the current scheme. ostgebietableiten() has to run first, because scheme 19 and
// entgeltgruppenlisteladen() choose their texts by ostgebiet. Some cases also set fields of the
// case, so the call is more than a refresh of texts.
void gruppenlisteladen() {
    ostgebietableiten();
    // Blanks the row before filling it, since the lists differ in length: without this, a scheme
    // with three groups would still show the later entries of a scheme with 26. The highest entry
    // written below is 25.
    gleich(5, 0, 26, "");
    const int s = schema();
    switch (s) {
    case 0: schema0gruppen(); break;
    case 1: saetze(5, 0, 3023, 3034); break;
    case 2: saetze(5, 0, 3035, 3038); break;
    case 3: saetze(5, 0, 3301, 3303); break;
    case 4: saetze(5, 0, 3040, 3049); break;
    case 5: anwaertergruppen(); break;
    // Counts from 1 at entry 0, so entry i reads F i+1 and the last one, entry 25, reads F 26.
    case 6: case 7: gezaehlt(5, 0, 25, "Bezahlungsebene F ", 1); break;
    case 8:
        saetze(5, 0, 4410, 4426);
        eintrag(5, 17, "Praktikant/Praktikantin");
        eintrag(5, 18, "Schüler einer Pflegeschule");
        eintrag(5, 19, "Auszubildender/Auszubildende");
        break;
    case 9: saetze(5, 0, 3097, 3110); eintrag(5, 14, "Verg.Gr. KR XIV"); break;
    case 10: case 11: case 12: case 14:
        entgeltgruppenlisteladen();
        // Before 2010 groups 15 to 18 of scheme 11 are the doctors' entries Ä1 to Ä4 that the call
        // above has just written; for them field 1 is set to 2. From 2010 on the same numbers mean
        // other groups, hence the year test.
        if (s == 11 && arbeitsjahr < 2010 && gruppe() >= 15 && gruppe() <= 18) fksetzen(1, 2);
        break;
    case 13: case 16:
        // Fifteen records fill entries 0 to 14. Entry 20 is set apart from them, and 15 to 19 stay
        // blank from the clearing above.
        saetze(5, 0, 3304, 3318);
        fksetzen(1, 2);
        eintrag(5, 20, satz(3286));
        break;
    case 15: saetze(5, 0, 6871, 6890); break;
    case 17:
        saetze(5, 0, 3304, 3318);
        // Splits group 4a in two by writing over the catalogue texts of entries 12 and 13, so
        // these lines must follow the block.
        eintrag(5, 12, "Entgeltgruppe 4a (II mit Aufstieg)");
        eintrag(5, 13, "Entgeltgruppe 4a (III mit Aufstieg)");
        eintrag(5, 20, satz(3286));
        break;
    case 18: fahrer(0, 9); break;
    case 19:
        // The eastern texts carry no hour limits, so they are written here and not taken from
        // fahrergruppen. Entry 4 is then common to both areas.
        if (ostgebiet == 1) {
            eintrag(5, 0, "E4, Pauschalgruppe I ");
            eintrag(5, 1, "E4, Pauschalgruppe II");
            eintrag(5, 2, "E4, Pauschalgruppe III");
            eintrag(5, 3, "E4, Pauschalgruppe IV");
        } else {
            fahrer(0, 3);
        }
        eintrag(5, 4, "E4, Ständiger persönl. Fahrer");
        if (land() == 6) fahrer(5, 9);
        break;
    case 20: saetze(5, 0, 3181, 3190); eintrag(5, 4, "Auszubildender TV-L-Pflege"); break;
    case 21:
        saetze(5, 0, 1799, 1809);
        for (int n = 1799; n <= 1809; ++n) eintrag(5, 10 + n - 1799, satz(n) + " (TdL)");
        break;
    case 22: case 23: case 24: saetze(5, 0, 3271, 3286); eintrag(5, 16, satz(3286)); break;
    case 25: saetze(5, 0, 3263, 3267); eintrag(5, 16, satz(3286)); break;
    case 26:
        eintrag(5, 0, "regelmäßige Beschäftigung");
        eintrag(5, 1, "kurzfristig (nicht >2 Mon.od.>50T.)");
        break;
    case 27: saetze(5, 0, 2967, 2969); break;
    case 28: case 29: saetze(5, 0, 3058, 3077); break;
    case 30: saetze(5, 0, 3079, 3095); break;
    case 31: saetze(5, 0, 3097, 3111); break;
    case 32: saetze(5, 0, 3164, 3179); break;
    case 33: saetze(5, 0, 3112, 3128); break;
    case 34: saetze(5, 0, 3129, 3148); break;
    case 35: saetze(5, 0, 3150, 3159); break;
    case 36: saetze(5, 0, 3181, 3184); eintrag(5, 4, satz(3180)); break;
    case 37: saetze(5, 0, 1799, 1809); break;
    default: break;
    }
    // The month captions of row 20 depend on the same scheme and year, so they are renewed
    // together with the groups.
    monatstexteladen();
    // Schemes in neither range, such as 18 to 27, leave the icon of row 5 as it stands.
    if (s >= 0 && s <= 5) zeileniconsetzen(5, false);
    else if ((s >= 6 && s <= 17) || (s >= 28 && s <= 31)) zeileniconsetzen(5, true);
}

// Lays down the fifteen common groups at entries 0 to 14, then adds or replaces entries by scheme,
// year and area. It reads ostgebiet but does not derive it, and it does not clear the row:
// gruppenlisteladen() does both before the call.
void entgeltgruppenlisteladen() {
    const int s = schema();
    saetze(5, 0, 3271, 3285);
    if (s == 14 && ab(2009, 10)) {
        // Counts downwards: entry i reads S 18-i, so entry 0 is S 18, entry 10 is S 8 and entry 16
        // is S 2. This replaces all fifteen common texts; the Ü groups follow at 17 to 20.
        // sozialdiensttitelbereichsetzen() relies on this order.
        gezaehlt(5, 0, 16, "Entgeltgruppe S ", 18, "", -1);
        eintrag(5, 17, "Entgeltgruppe S 16Ü");
        eintrag(5, 18, "Entgeltgruppe S 13Ü");
        eintrag(5, 19, "Entgeltgruppe S 12Ü");
        eintrag(5, 20, "Entgeltgruppe S 11Ü");
    }
    if (s == 10 || s == 12) {
        eintrag(5, 15, "Entgeltgruppe 2Ü");
        eintrag(5, 16, "Entgeltgruppe 15Ü");
        eintrag(5, 17, satz(3286));
    }
    // From 2010 on the four Ä entries are gone and the special groups move up by four:
    // "Entgeltgruppe 15Ü" is entry 16 here but entry 20 in the branch for earlier years. A group
    // number of scheme 11 can therefore only be read together with the year.
    if (s == 11 && arbeitsjahr >= 2010) {
        eintrag(5, 15, satz(3286));
        eintrag(5, 16, "Entgeltgruppe 15Ü");
        eintrag(5, 17, "Entgeltgruppe 13Ü");
        eintrag(5, 18, "Entgeltgruppe 2Ü");
    } else if (s == 11) {
        eintrag(5, 15, "Ä1 Arzt an Uni-Klinik");
        eintrag(5, 16, "Ä2 Facharzt an Uni-Klinik");
        eintrag(5, 17, "Ä3 Oberarzt an Uni-Klinik");
        eintrag(5, 18, "Ä4 Ständ. Vertreter des ltd. Arztes");
        eintrag(5, 19, satz(3286));
        eintrag(5, 20, "Entgeltgruppe 15Ü");
        eintrag(5, 21, "Entgeltgruppe 13Ü");
        eintrag(5, 22, "Entgeltgruppe 2Ü");
        if (ostgebiet == 1) {
            // Entry 6 becomes group 15 - 6 = 9 and entry 14 group 1. In the eastern area group 9
            // exists at two rates, so the 92,5 % one gets entry 23, behind the special groups.
            for (int i = 6; i <= 14; ++i) eintrag(5, i, "Entgeltgruppe " + std::to_string(15 - i) + " (100 %)");
            eintrag(5, 23, "Entgeltgruppe 9 (92,5 %)");
        }
    }
}

// Sets the title range by group, in the order entgeltgruppenlisteladen() gives the S groups.
// Positions 17 to 20 are the Ü groups and repeat the range of their plain group: S 16Ü at 17 has
// 5515 to 5521, just like S 16 at 2.
void sozialdiensttitelbereichsetzen() {
    struct Bereich { int von, bis; };
    static constexpr Bereich bereiche[] = {
        {5501, 5504}, {5505, 5514}, {5515, 5521}, {5522, 5531}, {5532, 5535}, {5536, 5546}, {5547, 5549},
        {5550, 5551}, {5552, 5556}, {5557, 5559}, {5560, 5567}, {5568, 5569}, {5570, 5571}, {5572, 5577},
        {5578, 5579}, {5580, 5580}, {5580, 5580}, {5515, 5521}, {5536, 5546}, {5547, 5549}, {5550, 5551}};
    const int g = gruppe();
    // A group outside the table leaves the range alone, so the one the caller set beforehand stays
    // in force.
    if (g < 0 || g > 20) return;
    textanfang = bereiche[g].von;
    textende = bereiche[g].bis;
}

// Does two jobs: it names the date kinds of row 1 for the scheme, then tidies the date in
// datumsfeld and shows it. The early return in the second part is only about the date; the row is
// complete by then.
void datumsartenladen() {
    const int s = schema();
    const int l = land();
    const int j = arbeitsjahr;
    if (s == 8 || s == 9 || (s >= 28 && s <= 32)) {
        eintrag(1, 0, "Beginn des Verg.Dienstalters");
        eintrag(1, 1, "Unter 18 Jahren bis");
    } else if (s == 0) {
        // The lines of this branch go from general to special and overwrite each other. For land
        // 14 in 2012, entry 0 ends as "Beginn der Stufenlaufzeit", entry 1 changes from
        // "Diensteintritt (fiktiv)" to "Nächster Stufenaufstieg", and entry 2 is added.
        eintrag(1, 0, "Beginn des BDA");
        if ((l == 3 || l == 17) && ab(2009, 6)) eintrag(1, 0, "Nächster Stufenaufstieg");
        if (j >= 2009) eintrag(1, 1, "Diensteintritt (fiktiv)");
        if (j >= 2011) eintrag(1, 0, "Beginn der Stufenlaufzeit");
        if (l == 14 && ab(2011, 3)) {
            eintrag(1, 1, "Nächster Stufenaufstieg");
            eintrag(1, 2, "Beginn Stufen-LZ (nicht übergeleit.)");
        }
    } else if (s == 1 || s == 3 || s == 5 || s == 25 || s == 26 || s == 27 || s == 36 || s == 37) {
        saetze(1, 0, 3161, 3163);
        // Pay orders B and W know no training: their officials and professors enter the service.
        if (s == 1 || s == 3) eintrag(1, 1, "Diensteintritt am");
        eintrag(1, 3, "Befristet bis");
        zeileniconsetzen(1, false);
    } else if (s == 2 || s == 6 || s == 7) {
        eintrag(1, 0, "Beginn des BDA");
    } else if (s == 4) {
        eintrag(1, 0, "21. Geb.tag im Monat");
        // Groups 0 and 1 still rise by steps, the higher ones have a fixed salary. The land cases
        // below may replace this text, so they have to come after it.
        eintrag(1, 1, gruppe() <= 1 ? "Nächster Stufenaufstieg" : "Festes Grundgehalt");
        if (l == 0 && j >= 2011) eintrag(1, 0, "Erste Ernennung am");
        if (l == 1 && j >= 2011) {
            eintrag(1, 0, "Diensteintritt am (fiktiv)");
            eintrag(1, 1, "Festes Grundgehalt");
        }
        // Federal judges rise by experience from July 2009 on, in every month after it as well:
        // the step calculation then no longer counts from the birthday, nor may the kinds offered.
        if ((l == 3 || l == 17) && ab(2009, 6)) gleich(1, 0, 1, "Nächster Stufenaufstieg");
        if (l == 14 && ab(2011, 3)) eintrag(1, 0, "Beginn der Stufenlaufzeit");
    } else if ((s >= 10 && s <= 13) || (s >= 15 && s <= 19) || s == 14) {
        eintrag(1, 0, "Gilt als eingestellt am");
        eintrag(1, 1, "Einstellungsdatum");
        eintrag(1, 2, "Eingruppierungsdatum");
        eintrag(1, 3, s == 14 ? "Nächster Stufenaufstieg am" : "Eintritt als Arbeiter am");
    } else if (s == 20 || s == 21) {
        eintrag(1, 0, "Ausbildungsbeginn am");
    } else if (s == 22 || s == 23) {
        eintrag(1, 0, "Betriebszugehörig seit");
    } else if (s >= 33 && s <= 35) {
        eintrag(1, 0, "Beginn der Beschäftigung");
        eintrag(1, 1, "Unter 18 Jahren bis ");
    }

    // The date of the date field. A step date may lie in the future, so the year is not forced
    // into a range; a date written with a leading point is repaired to the first of its month and
    // kept only when it is a real date.
    std::string d = datumsfeld;
    // A full date has ten characters, as in 01.05.1990. Shorter text counts as no date; this also
    // makes sure that the substr calls below stay inside the string.
    if (zeichenanzahl(trimmen(d)) < 10) d.clear();
    // Positions 3 and 4 hold the month; if they are blank, the date is dropped. The test for empty
    // must stand first, as substr(3, 2) throws on an empty string.
    if (d.empty() || d.substr(3, 2) == "  ") {
        datumsfeld.clear();
        if (auswahlanzeige.datumsfeldanzeigen) auswahlanzeige.datumsfeldanzeigen("");
        return;
    }
    if (d[0] == '.') {
        // Drops the first two characters and puts "01" before the rest: ". .05.1990" becomes
        // "01.05.1990".
        d = "01" + d.substr(2, 8);
        if (!datumgueltig(d)) d.clear();
        meldung("Das BDA des " + std::to_string(fallnummer) +
                    ". Personalfalles wurde zur Korrektur eines Formatierungsfehlers korrigiert und entspricht damit "
                    "nicht mehr Ihren Vorgaben. Bitte überprüfen Sie also das Besoldungsdienstalter.",
                "Achtung");
    }
    datumsfeld = d;
    if (auswahlanzeige.datumsfeldanzeigen) auswahlanzeige.datumsfeldanzeigen(d);
}

// The schemes whose row 3 holds months for the step calculation, not an allowance or an office.
// familienlisteladen() uses the answer for both the text and the layout of the row.
bool stufenmonatsschema(int schema) { return (schema >= 10 && schema <= 17) || (schema >= 22 && schema <= 24); }

// Row 3 has three meanings, and the three branches divide schemes 0 to 37 among them without
// overlap. A new scheme must be added to one of them and to the range test at the end.
void familienlisteladen() {
    const int s = schema();
    const bool monatsfelder = stufenmonatsschema(s);
    if ((s >= 0 && s <= 9) || (s >= 28 && s <= 37)) {
        eintrag(3, 0, "100% Verh.Zuschlag, ggf. TZ-Kürzung");
        eintrag(3, 1, "50% Verh.Zuschlag ohne TZ-Kürzung");
        eintrag(3, 2, "50% Verh.Zuschlag ohne TZ-Kürzung");
        eintrag(3, 3, "50% Verh.Zuschlag  mit TZ-Kürzung");
    } else if (monatsfelder) {
        eintrag(3, 0, "Monate bei Stufenber.=");
    } else if ((s >= 18 && s <= 21) || (s >= 25 && s <= 27)) {
        // The user's own caption takes entry 0; one that is blank after trimming gives way to the
        // default text. The catalogue texts start at entry 1 so as not to overwrite it.
        std::string eigen = trimmen(stammsatz.beschriftung3);
        eintrag(3, 0, eigen.empty() ? "Dienststelle lt. Eingabe" : eigen);
        saetze(3, 1, 4400, 4409);
    }
    // Called for months and for the other meanings alike, so that a change of scheme also takes
    // the month layout back.
    if (s >= 0 && s <= 37 && auswahlanzeige.zeile3anordnen) auswahlanzeige.zeile3anordnen(monatsfelder);
}

void leistungslisteladen() {
    const int s = schema();
    if (s == 5 || s == 25) {
        eintrag(11, 0, "Leistungszulage lt. Eingabe");
        eintrag(11, 1, "Keine Leistungsstufe");
        // Entry 2 is step 1, so entry 5 is step 4: the step is the entry number less one.
        gezaehlt(11, 2, 5, "Leistungsstufe ", 1);
    } else if (s >= 10 && s <= 24) {
        eintrag(11, 0, "Leistungszulage lt. Eingabe");
        eintrag(11, 1, "Leistungszulage Besitzstand dyn.");
        eintrag(11, 2, "Leistungszulage Besitzstand fix");
        eintrag(11, 3, "Leistungszulage auslaufend");
        eintrag(11, 4, "Teilzeitkürzung Vh.zuschlag zurück");
        eintrag(11, 5, (s == 11 || s == 17 || s == 19) ? "Garantiebetrag § 17 Abs. 4 TV-L" : "Garantiebetrag § 17 Abs. 4 TVöD");
        eintrag(11, 6, "% Entgelt(W) = Leist.Entgelt");
    } else if ((s >= 0 && s <= 4) || s == 8 || s == 9 || (s >= 26 && s <= 37)) {
        // Eleven records fill entries 0 to 10, and entry 11 gets record 4153, which lies before
        // the block. Scheme 26 and schemes 0 to 4 then put their own text on entry 11.
        saetze(11, 0, 4154, 4164);
        eintrag(11, 11, satz(4153));
        // A marginal job pays its whole pay on line 12, typed by the clerk.
        if (s == 26) eintrag(11, 11, "Arbeitsentgelt lt. Eingabe");
        if (s <= 4) {
            // The line numbers in this text come from zeilenverweis(), so the caption follows the
            // form's numbering and holds none of its own.
            eintrag(11, 11, "4 % Absenkung der Zeile " + zeilenverweis(Verweis::grundgehalt) + " und " + zeilenverweis(Verweis::stellenzulage));
            eintrag(11, 12, "Ballungsraumzulage");
            eintrag(11, 13, "% Grundgehalt als Leist.Bezug");
        }
        // A professor's performance pay is the W pay order's own part of the salary.
        if (s == 3) eintrag(11, 0, "W-Leistungsbezüge lt. Eingabe");
        if (arbeitsjahr == 2008 && (s == 8 || s == 9) && land() == 1) {
            eintrag(11, 0, "Differenz Juli-Juni 2008");
            eintrag(11, 1, "Differenz Juli-Juni 2008 lt. Eing.");
        }
    }
}

namespace {
// Entries 0 to 6 of row 17 count the children the payments take into account (the family status
// sets them, and row 18 shares them): seven equal texts would not tell a clerk what she picks.
void kinderzahleintraege(int zeile, const std::string& text) {
    // The singular needs its own line, so counting starts at 2. As eintrag() cuts at 35 characters
    // and " (6 Kinder)" takes 11, `text` may have at most 24; "SZ in Besoldung integr." has 23.
    eintrag(zeile, 0, text + " (0 Kinder)");
    eintrag(zeile, 1, text + " (1 Kind)");
    gezaehlt(zeile, 2, 6, text + " (", 2, " Kinder)");
}
}  // namespace

// Fills rows 17 and 18 by scheme, and for schemes 0 to 7 also by land. Where entries 0 to 6 stand
// for numbers of children, entry 7 is the amount typed by hand; the shorter lists put the typed
// amount at entry 1.
void sonderzahlungslistenladen() {
    const int s = schema();
    const int l = land();
    const int j = arbeitsjahr;
    if (s >= 0 && s <= 7) {
        if (l == 0) {
            kinderzahleintraege(17, "SZ in Besoldung integr.");
            // In 2011 the entry for no children gives way to the one-time payment; entries 1 to 6
            // keep their texts.
            if (j == 2011) eintrag(17, 0, "Einmalzahlung 2011");
            eintrag(17, 7, "Sonderzahlung lt. Eingabe");
            saetze(18, 0, 5991, 5998);
        } else if (l == 3 || l == 6 || l == 8 || l == 9 || l == 10 || l == 14 || l == 17) {
            kinderzahleintraege(17, "Einmalzahlung");
            eintrag(17, 7, "Einmalzahlung lt. Eingabe");
            saetze(18, 0, 5991, 5998);
        } else if (l == 11) {
            if (j == 2008) {
                eintrag(17, 0, "Landesanteil Besoldung (0 Kinder)");
                eintrag(17, 1, "Landesanteil Besoldung (1 Kind)");
                gezaehlt(17, 2, 6, "Landesanteil Besoldung (", 2, " Kinder)");
                eintrag(17, 7, "Landesanteil Besoldung lt. Eingabe");
            } else {
                kinderzahleintraege(17, "SZ in Besoldung integr.");
                eintrag(17, 7, "Sonderzahlung lt. Eingabe");
            }
            kinderzahleintraege(18, "SZ in Besoldung integr.");
            eintrag(18, 7, "Sonderzahlung lt. Eingabe");
        } else if (l == 1 || l == 2 || l == 4 || l == 5 || l == 7 || l == 12 || l == 13 || l == 15 || l == 16) {
            saetze(17, 0, 5983, 5990);
            saetze(18, 0, 5991, 5998);
            // Replaces entries 0 to 6 only; entry 7 keeps its catalogue text.
            if (l == 7 && j == 2011) gleich(18, 0, 6, "Jährliche Sonderzahlung");
        }
    } else if (s == 8 || s == 9 || (s >= 25 && s <= 37)) {
        saetze(17, 0, 4608, 4609);
        if (j == 2011 && (s == 8 || s == 9) && fk(20) == 0) eintrag(17, 0, "Tarifliche Einmalzahlung");
        eintrag(18, 0, "Jährliche Zuwendung");
        eintrag(18, 1, "Jährliche Zuwendung (1 Kind)");
        gezaehlt(18, 2, 6, "Jährliche Zuwendung (", 2, " Kinder)");
        eintrag(18, 7, "Jährliche Zuwendung lt. Eingabe");
    } else if (s == 22) {
        // Scheme 22 also lies within 10 to 24, so its branch has to stand before the general one,
        // which would otherwise add the April payment and seven equal entries.
        eintrag(17, 0, "Tarifliche Einmalzahlung");
        eintrag(17, 1, "Einmalzahlung lt. Eingabe");
        eintrag(18, 0, "Jahressonderzahlung");
        eintrag(18, 1, "Jahressonderzahlung lt. Eingabe");
    } else if (s >= 10 && s <= 24) {
        eintrag(17, 0, "Tarifliche Einmalzahlung");
        eintrag(17, 1, "Einmalzahlung lt. Eingabe");
        eintrag(17, 2, "40 Euro Einmalzahlung im April");
        gleich(18, 0, 6, "Jahressonderzahlung");
        eintrag(18, 7, "Jahressonderzahlung lt. Eingabe");
    }
}

namespace {

// Record numbers in the text catalogue, both ends included; equal ends mean a single title. In the
// tables below the position is the group number, so the order must match the entries of row 5.
struct Bereich { int von, bis; };

// Job-title ranges of the pay schemes with a table per group.
constexpr Bereich titel0[] = {{1, 10},    {11, 30},   {31, 50},   {51, 70},   {71, 95},   {96, 120},  {121, 140},
                              {141, 165}, {166, 190}, {191, 220}, {221, 230}, {231, 260}, {261, 280}, {281, 300},
                              {301, 320}, {321, 360}, {361, 400}, {401, 410}, {411, 450}, {451, 490}, {491, 530}};
constexpr Bereich titel1[] = {{531, 540}, {541, 570}, {571, 610}, {611, 650}, {651, 681}, {682, 750},
                              {751, 790}, {791, 810}, {811, 830}, {831, 840}, {841, 850}};
// Positions 4 to 6 repeat the ranges of 1 to 3, so the same titles serve two groups each.
constexpr Bereich titel2[] = {{851, 860}, {861, 870}, {871, 880}, {881, 890}, {861, 870}, {871, 880}, {881, 890}};
constexpr Bereich titel3[] = {{868, 868}, {871, 880}, {881, 890}};
constexpr Bereich titel4[] = {{891, 910},   {911, 950},   {951, 980},   {981, 1000},  {1001, 1020},
                              {1021, 1040}, {1041, 1050}, {1051, 1070}, {1071, 1080}, {1081, 1090}};
constexpr Bereich titel5[] = {{1091, 1091}, {1092, 1092}, {1093, 1093}, {1094, 1097}, {1094, 1097}, {1094, 1097},
                              {1091, 1091}, {1092, 1092}, {1093, 1093}, {1094, 1097}, {1094, 1097}, {1094, 1097}};
constexpr Bereich titel28[] = {{1101, 1115}, {1116, 1130}, {1131, 1145}, {1161, 1175}, {1176, 1190},
                               {1191, 1205}, {1206, 1220}, {1221, 1235}, {1236, 1250}, {1251, 1265},
                               {1266, 1280}, {1281, 1295}, {1296, 1305}, {1306, 1320}, {1321, 1335},
                               {1336, 1350}, {1351, 1365}, {1381, 1395}, {1396, 1410}, {1411, 1430}};
// Land 5's grades of the new career groups.
constexpr Bereich titellaufbahn[] = {{11, 30},   {31, 50},   {51, 70},   {71, 95},   {141, 165}, {166, 190},
                                     {191, 220}, {221, 230}, {231, 260}, {261, 280}, {281, 300}, {301, 320},
                                     {301, 320}, {321, 360}, {411, 450}, {451, 490}, {491, 530}};

// The table's length comes from its type, so the bounds test fits each table without a separate
// count. On a group outside it, textanfang and textende stay untouched and the result is false.
template <size_t N>
bool bereichwaehlen(const Bereich (&tabelle)[N], int g) {
    if (g < 0 || static_cast<size_t>(g) >= N) return false;
    textanfang = tabelle[g].von;
    textende = tabelle[g].bis;
    return true;
}

void bereich(int von, int bis) {
    textanfang = von;
    textende = bis;
}

// A range of ten records per group from `erster` on: group g gets erster + 10g .. erster + 10g + 9.
void zehnerbereich(int erster, int g, int breite = 10) { bereich(erster + breite * g, erster + breite * g + breite - 1); }

// Writes fixed titles into row 6 from entry `ab` on. Inside this function `ab` is the parameter
// and hides the date test of that name.
template <size_t N>
void festeliste(int ab, const char* const (&texte)[N]) {
    for (size_t i = 0; i < N; ++i) eintrag(6, ab + static_cast<int>(i), texte[i]);
}

}  // namespace

// Uses the numbering of laufbahngruppentexte(): both have 17 positions and must be changed
// together. Groups 11 and 12, A 12 and A 12 a, share the titles 301 to 320.
void laufbahngruppentitelladen() { bereichwaehlen(titellaufbahn, gruppe()); }

// Most cases only choose a range of records in textanfang and textende; the common end copies it
// to row 6 from entry 1 on and puts the user's own title at 0. Cases with fixed texts return
// before that and must write what they need themselves.
void dienstbezeichnungenladen() {
    const int s = schema();
    const int g = gruppe();
    switch (s) {
    case 0:
        // Sets the general range first. Where the career groups apply, the next line replaces it,
        // but groups 17 to 20 have no place in that table and keep this one.
        bereichwaehlen(titel0, g);
        if (land() == 5 && ab(2009, 2)) laufbahngruppentitelladen();
        break;
    case 1: bereichwaehlen(titel1, g); break;
    case 2: bereichwaehlen(titel2, g); break;
    case 3: bereichwaehlen(titel3, g); break;
    case 4: bereichwaehlen(titel4, g); break;
    case 5: bereichwaehlen(titel5, g); break;
    case 8:
        if (g >= 0 && g <= 16) {
            bereich(6501 + 10 * g, 6511 + 10 * g);
        } else if (g == 17) {
            festeliste(1, {"Pharm.-techn. Asistent(in)", "Masseur(in) / med. Bademeister(in)", "Sozialarbeiter(in)",
                           "Sozialpädagoge", "Erzieher(in)", "Kinderpfleger(in)", "Altenpfleger(in)",
                           "Haus- und Familienpfleger(in)", "Heilerziehungshelfer(in)", "Heilerziehungspfleger(in)",
                           "Arbeitserzieher(in)", "Rettungsassistent(in)"});
            return;
        } else if (g == 18) {
            festeliste(1, {"für Krankenpflege", "für Kinderkrankenpflege", "für Hebammen", "für Altenpflege"});
            return;
        } else if (g == 19) {
            eintrag(6, 1, "Dienstbezeichnung");
            return;
        }
        break;
    case 9: case 31:
        // Group 13 gets 1431 + 130 = 1561 to 1570 by the rule; group 14 shares that block.
        if (g >= 0 && g <= 13) zehnerbereich(1431, g);
        else if (g == 14) bereich(1561, 1570);
        break;
    case 10:
        // The extra groups behind the regular ones borrow titles: 15 uses those of 13, and 16 and
        // 17 those of group 0.
        if (g >= 1 && g <= 12) zehnerbereich(1831, g);
        else if (g == 13 || g == 15) bereich(1961, 1970);
        else if (g == 14) bereich(1971, 1980);
        else if (g == 0 || g == 16 || g == 17) bereich(1831, 1840);
        break;
    case 11:
        // Groups above 14 do not follow the rule. 19 and 20 take the block of group 0, 21 that of
        // group 2 (2021 to 2030), 22 that of group 13 and 23 that of group 8. Groups 15 to 18 have
        // 40 records of their own.
        if (g >= 0 && g <= 14) zehnerbereich(2001, g);
        else if (g == 19 || g == 20) zehnerbereich(2001, 0);
        else if (g == 21) zehnerbereich(2001, 2);
        else if (g == 22) zehnerbereich(2001, 13);
        else if (g == 23) zehnerbereich(2001, 8);
        else if (g >= 15 && g <= 18) bereich(6001, 6040);
        break;
    case 12:
        if (g >= 0 && g <= 16) zehnerbereich(2171, g);
        break;
    case 13: case 16: case 17:
        if (g == 0 || g == 19) bereich(2341, 2350);
        else if (g >= 1 && g <= 14) zehnerbereich(2341, g);
        else if (g >= 15 && g <= 18) bereich(6001, 6040);
        else if (g == 20) bereich(2141, 2150);
        break;
    case 14:
        // This common range holds for earlier dates; the finer ranges by S group replace it where
        // they apply.
        bereich(6861, 6869);
        if (ab(2009, 10)) sozialdiensttitelbereichsetzen();
        break;
    case 15: bereich(6001, 6040); break;
    case 18:
        eintrag(6, 0, "Aus dem BAT übergeleitet");
        eintrag(6, 1, "Eingestellt nach KraftfahrerTV-Bund");
        return;
    case 19:
        eintrag(6, 0, "Aus dem BAT übergeleitet");
        eintrag(6, 1, "Eingestellt nach PKW-Fahrer-TV-L");
        return;
    case 20: bereich(1816, 1820); break;
    case 21: case 37: bereich(1812, 1812); break;
    case 22:
        if (g >= 0 && g <= 14) zehnerbereich(2681, g);
        else if (g == 15) bereich(1761, 1770);
        break;
    case 23: case 24:
        // Blocks of five records: scheme 23 ends with group 14 at 5571 to 5575, directly before
        // scheme 24's first record 5576. Wider blocks would run into each other.
        if (g >= 0 && g <= 14) zehnerbereich(s == 23 ? 5501 : 5576, g, 5);
        else if (g == 15) bereich(1761, 1770);
        break;
    case 25:
        festeliste(1, {"Geschäftsführer", "Sachverständiger", "Studentische Hilfskraft", "Berater", "Projektmitarbeiter",
                       "Bundesfreiwilliger"});
        // This case returns before the common end, so it has to write the user's own title itself.
        eintrag(6, 0, eigenedienstbezeichnung());
        return;
    case 26: bereich(2521, 2540); break;
    case 27: bereich(2980, 2987); break;
    case 28: case 29: bereichwaehlen(titel28, g); break;
    case 30:
        // Blocks of 15 records, so group 2 gets 5741 to 5755.
        if (g >= 0 && g <= 16) zehnerbereich(5711, g, 15);
        break;
    case 32:
        if (g >= 0 && g <= 15) zehnerbereich(2541, g, 8);
        else if (g == 16) bereich(1761, 1770);
        break;
    case 33:
        if (g >= 0 && g <= 16) zehnerbereich(1571, g);
        break;
    case 34: bereich(1741, 1750); break;
    case 35: bereich(1751, 1760); break;
    case 36: bereich(2970, 2979); break;
    default: break;
    }
    // Record numbers start at 1, and satz() returns an empty text for anything lower.
    if (textanfang < 1) textanfang = 1;
    if (textende < 1) textende = 1;
    // The list holds 71 entries; a range of a group its scheme does not offer stops there.
    for (int n = textanfang; n <= textende && n - textanfang + 1 <= 70; ++n) eintrag(6, n - textanfang + 1, satz(n));
    eintrag(6, 0, eigenedienstbezeichnung());
    // Adds one title right behind the catalogue range: group 14 has two records (5578 and 5579),
    // so entry 3 is next, and group 10 has eight, so entry 9 is. If those ranges grow, these
    // numbers must move with them.
    if (s == 14 && ab(2009, 10)) {
        if (g == 14) eintrag(6, 3, "Erzieher/in m.staatl.Anerk.");
        if (g == 10) eintrag(6, 9, "Soz.Arb.,Soz.Pädag.m.staatl.Anerk.");
    }
}

// Group 23 is the "Entgeltgruppe 9 (92,5 %)" entry that scheme 11 adds for the eastern area before
// 2010; it lies far from the regular groups and is therefore tested by itself.
bool lehrerkuerzungsliste() {
    const int s = schema(), g = gruppe();
    return (s == 8 || s == 11 || s == 12) && (g == 23 || g < 12);
}

std::string lehrereintrag() {
    // A table without the deduction, or none at all (a basic pay typed by hand), cuts nothing: a
    // deduction of 0,00 € would read as one the program forgot.
    if (tarifwerte[23] == 0) return "Lehrer (ohne Tabellenkürzung)";
    // The value is held in cents: 7200 stands for a deduction of 72 euros. Dividing by 100.0 keeps
    // the cents.
    return "Lehrer (Tab.-Entgelt - " + zahlformatieren(tarifwerte[23] / 100.0, "##0.00") + " €)";
}

std::string eigenedienstbezeichnung() {
    // A title of blanks counts as none, so entry 0 of row 6 does not end up looking empty.
    std::string eigen = trimmen(stammsatz.beschriftungen[4]);
    return eigen.empty() ? "Dienstbezeichnung lt. Eingabe" : eigen;
}

void gebietslisteladen() {
    const int s = schema();
    const bool kirche = s == 8 || s == 9;
    // Both blocks have 18 records for entries 0 to 17. Entries 3 and 17 are always written again
    // below, as their names depend on year and scheme.
    saetze(2, 0, kirche ? 6725 : 6681, kirche ? 6742 : 6698);
    const int j = arbeitsjahr;
    const char* drei = "Bund-West";
    const char* siebzehn = "Bund-Ost";
    if (j >= 2009) {
        if (kirche) {
            drei = "Region Mitte - Bistum Limburg";
            siebzehn = "Mittelwerte";
        } else if (j == 2009 && s == 10) {
            // For scheme 10 in 2009 only entry 3 changes; entry 17 keeps "Bund-Ost". The church
            // schemes are tested before this.
            drei = "Bund West";
        } else {
            drei = "Bund (West und Ost)";
            siebzehn = "Postnachf.Untern./ Bund-Ost";
        }
    }
    eintrag(2, 3, drei);
    eintrag(2, 17, siebzehn);
}

void batbezeichnungensetzen() {
    const int l = land();
    // Land 3 also lies in the range 0 to 16 of the second branch, so this test must come first.
    // Land 18 fits neither and leaves the three names unchanged.
    if (l == 3 || l == 17) {
        eintrag(4, 29, "BAT-Land Stand 2002");
        eintrag(4, 30, "BAT-VKA Stand 2002");
        eintrag(4, 31, "BAT-KR Stand 2002");
    } else if (l >= 0 && l <= 16) {
        eintrag(4, 29, "BAT-Land");
        eintrag(4, 30, "BAT-Gemeinden (VKA)");
        eintrag(4, 31, "BAT-Pflegedienst (KR)");
    }
}

void arbeiterbezeichnungsetzen() {
    // Reads ostgebiet as it stands, so ostgebietableiten() must have run for the current case.
    eintrag(4, 33, ostgebiet == 1 ? "BMT-G Arbeiter" : "MT-Arb und BMT-G Arbeiter");
}

// Picks the record block and the words before it by scheme. The text for schemes 36 and 37 is put
// together from two records: entry 0 of scheme 36 is record 5224, a blank, record 5226 and the
// year.
void monatstexteladen() {
    const int s = schema();
    if (s >= 0 && s <= 7) monatstexte(4128, 13, "");
    else if ((s >= 10 && s <= 25) || s == 26) monatstexte(5970, 13, "ENTGELT für ");
    else if (s == 8 || s == 9 || (s >= 27 && s <= 32)) monatstexte(3500, 13, "");
    else if (s >= 33 && s <= 35) monatstexte(3513, 13, "");
    else if (s == 36) monatstexte(5226, 12, satz(5224) + " ");
    else if (s == 37) monatstexte(5226, 12, satz(5225) + " ");
}

// The order fixes the group numbers of row 5: 0 to 7 are A 3 to A 10 of the first career group, 8
// to 16 the second. A 9 and A 10 occur in both, so the grade alone does not identify an entry.
std::vector<std::string> laufbahngruppentexte() {
    std::vector<std::string> texte;
    for (int a = 3; a <= 10; ++a) texte.push_back("LBGr. 1: Besold.Gr. A " + std::to_string(a));
    for (const char* a : {"9", "10", "11", "12", "12 a", "13", "14", "15", "16"}) texte.push_back(std::string("LBGr. 2: Besold.Gr. A ") + a);
    return texte;
}

void laufbahngruppenladen() {
    const auto texte = laufbahngruppentexte();
    for (size_t i = 0; i < texte.size(); ++i) eintrag(5, static_cast<int>(i), texte[i]);
}

// The 21 catalogue texts with which schema0gruppen() starts, without its replacements by land and
// year. While the catalogue is not open the result still has 21 elements, all empty.
std::vector<std::string> besoldungsgruppentexte() {
    std::vector<std::string> texte;
    for (int n = 3001; n <= 3021; ++n) texte.push_back(satz(n));
    return texte;
}

}  // namespace soldara

/*
 * Calculates the loaded month three times, as full time, as part time and for the days entered,
 * and turns the results into comparison columns in cents. The runs work on the program's shared
 * working state, so a snapshot is taken before the first one and written back after the last. Each
 * variant is set and calculated in place, and its column has to be read before the next variant
 * overwrites the state. Difference column and hourly pay are derived from the finished columns.
 * The input record is formed separately from an already calculated month, so its hours and days
 * can be changed between comparisons.
 */
#include "overviews/teilzeitvergleich.h"

#include <cmath>

#include "calc/dienste.h"
#include "calc/monatsberechnung.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/aufstockung.h"
#include "common/festkomma.h"
#include "common/monatssatz.h"
#include "common/stammsatz.h"
#include "overviews/uebersichtsdaten.h"
#include "platform/zahlformat.h"

namespace soldara {

namespace {

// Weeks per month, which turn weekly hours into monthly hours: 40 hours a week give 40 * 4.348 =
// 173.92 hours.
constexpr double wochenjemonat = 4.348;

int32_t& zeile(int n) { return Rechenspalte[static_cast<size_t>(n)]; }
// Input and working column get the same value, so the two cannot disagree when the calculation
// starts.
void beidesetzen(int n, int32_t wert) { Eingabespalte[static_cast<size_t>(n)] = Rechenspalte[static_cast<size_t>(n)] = wert; }
int64_t cent(Festkomma x) { return rundengerade(x); }

// Everything a calculation of the loaded month changes and a later save or screen reads: the
// columns, the coded settings, the markers, the line amounts, the results of the steps, the
// month's own fields, the master record in memory and the work table of the top-up sheets.
struct Arbeitsstandsicherung {
    // The member initialisers take the snapshot, so the moment of construction decides what is
    // kept. A further global that the calculation changes needs both a field here and a line in
    // `zurueckschreiben`; with only one of them the last variant's value would stay in the loaded
    // month.
    std::array<int16_t, 56> kopf = Fallkopf;
    Spalte eingaben = Eingabespalte, rechen = Rechenspalte;
    std::array<int32_t, 52> jahressummen = Jahressummenspalte;
    Zeilenmerker steuer = steuermerker, sv = svmerker, zvk = zvkmerker, sonderzahlung = sonderzahlungsmerker,
                 teilzeit = teilzeitmerker, atz = atzmerker, leistung = leistungsmerker;
    std::array<Festkomma, variantenspalten * variantenzeilen> varianten = Variantentabelle;
    float tzfaktor = teilzeitfaktor, tgfaktor = tagefaktor;
    std::array<Festkomma, 13> tzbetraege = teilzeitbetraege, mbetraege = monatsbetraege;
    std::array<Festkomma, 52> ergebnisse = ergebnisspalte;
    std::array<int32_t, 40> agteile = arbeitgeberanteile;
    std::array<Festkomma, 42> agkopie = arbeitgeberanteilskopie;
    std::array<int32_t, 40> grundlagen = abzugsgrundlagen;
    std::array<int32_t, 43> steuerz = steuerzeilen;
    std::array<int32_t, 32> svz = svzeilen;
    std::array<int32_t, 33> zvkz = zvkzeilen;
    std::array<int32_t, 27> tarif = tarifwerte;
    double tabfaktor = tabellenfaktor;
    int stufen = stufenzahl, besindex = besoldungsindex;
    int16_t kuerzung = tageskuerzung, variante = variantenspalte;
    Festkomma usatz = umlagesatz, ansatz = arbeitnehmerumlagesatz, agsatz = arbeitgeberumlagesatz;
    int bmodell = besteuerungsmodell, fmodell = freibetragsmodell;
    Festkomma sgsatz = sanierungsgeldsatz;
    int svev = svevnichterfuellt;
    Festkomma pauschbetrag = pauschalierungsbetrag, kbsatz = kapitalbeitragssatz, kbsatzan = kapitalbeitragssatzarbeitnehmer;
    std::array<std::string, 5> regelcodes = sonderregelcodes;
    std::array<int16_t, 40> regelziffern = sonderregelziffern;
    int32_t einmalbetrag = einmalzahlungsbetrag;
    int16_t familienregel = familienanteilregel, bezmonate = bezugsmonate, ohnebez = ohnebezug;
    std::array<int16_t, 12> fehl = fehltage;
    std::array<int32_t, 27> tarifpuffer = tarifsatzpuffer;
    int32_t tarifnummer = tarifsatznummer;
    int16_t tarifdatei = tarifdateinummer, zulagen = zulagenzeile, stufenmon = stufenmonate;
    std::array<int32_t, 20> hilfe = hilfswerte;
    std::string datum = datumsfeld;
    std::array<int32_t, 3> anpauschal = arbeitnehmerpauschalsteuern;
    int32_t kinderkennung = zaehlkinderkennung;
    int16_t soldat = soldatenmerker, zvkfrei = zvkanteilsteuerfrei;
    int32_t atzprozent = atzteilzeitprozent;
    // Kept because `variantesetzen` clears the code before each run.
    int aenderung = aenderungscode;
    Stammsatz stamm = stammsatz;
    Stammwerte werte = stammwerte;

    // Only copies out of the snapshot and leaves it unchanged, so it can be called repeatedly; the
    // comparison does so before and after its closing run.
    void zurueckschreiben() const {
        Fallkopf = kopf;
        Eingabespalte = eingaben;
        Rechenspalte = rechen;
        Jahressummenspalte = jahressummen;
        steuermerker = steuer;
        svmerker = sv;
        zvkmerker = zvk;
        sonderzahlungsmerker = sonderzahlung;
        teilzeitmerker = teilzeit;
        atzmerker = atz;
        leistungsmerker = leistung;
        Variantentabelle = varianten;
        // Not restored from a copy: the whole table has just been replaced, so all rows are marked
        // as touched.
        variantenzeilenberuehrt = allevariantenzeilen;
        teilzeitfaktor = tzfaktor;
        tagefaktor = tgfaktor;
        teilzeitbetraege = tzbetraege;
        monatsbetraege = mbetraege;
        ergebnisspalte = ergebnisse;
        arbeitgeberanteile = agteile;
        arbeitgeberanteilskopie = agkopie;
        abzugsgrundlagen = grundlagen;
        steuerzeilen = steuerz;
        svzeilen = svz;
        zvkzeilen = zvkz;
        tarifwerte = tarif;
        tabellenfaktor = tabfaktor;
        stufenzahl = stufen;
        besoldungsindex = besindex;
        tageskuerzung = kuerzung;
        variantenspalte = variante;
        umlagesatz = usatz;
        arbeitnehmerumlagesatz = ansatz;
        arbeitgeberumlagesatz = agsatz;
        besteuerungsmodell = bmodell;
        freibetragsmodell = fmodell;
        sanierungsgeldsatz = sgsatz;
        svevnichterfuellt = svev;
        pauschalierungsbetrag = pauschbetrag;
        kapitalbeitragssatz = kbsatz;
        kapitalbeitragssatzarbeitnehmer = kbsatzan;
        sonderregelcodes = regelcodes;
        sonderregelziffern = regelziffern;
        einmalzahlungsbetrag = einmalbetrag;
        familienanteilregel = familienregel;
        bezugsmonate = bezmonate;
        ohnebezug = ohnebez;
        fehltage = fehl;
        tarifsatzpuffer = tarifpuffer;
        tarifsatznummer = tarifnummer;
        tarifdateinummer = tarifdatei;
        zulagenzeile = zulagen;
        stufenmonate = stufenmon;
        hilfswerte = hilfe;
        datumsfeld = datum;
        arbeitnehmerpauschalsteuern = anpauschal;
        zaehlkinderkennung = kinderkennung;
        soldatenmerker = soldat;
        zvkanteilsteuerfrei = zvkfrei;
        atzteilzeitprozent = atzprozent;
        aenderungscode = aenderung;
        stammsatz = stamm;
        stammwerte = werte;
    }
};

// One variant: the month with these hours, days, kind of part time and line-18 entry.
void variantesetzen(int32_t stunden, int32_t tage, int art, int32_t zeile18) {
    // Hours and days are in 1/100,000, so 19.5 hours are passed as 1950000.
    beidesetzen(1, stunden);
    beidesetzen(3, tage);
    // Overwrites the month's own kind, so a caller that still needs it must read it before the
    // first variant.
    Fallkopf[22] = static_cast<int16_t>(art);
    // Line 18 by entry, with its proration markers off: the amount entered is already the
    // variant's, so it must not be prorated a second time.
    Fallkopf[18] = 7;
    beidesetzen(18, zeile18);
    teilzeitmerker[11] = 0;
    atzmerker[11] = 0;
    aenderungscode = 0;
    monatberechnen();
}

}  // namespace

// Needs a month that is already calculated, since it reads working lines and line amounts as well
// as entries. Slots 0 and 2 hold the full-time hours and the month's days, slots 1 and 3 the hours
// and days of the part-time variants, and slots 7 to 9 the line-18 amount for each of the three
// runs.
Teilzeitvergleichssatz teilzeitvergleichssatzbilden() {
    Teilzeitvergleichssatz s;
    s[0] = zeile(0);
    s[1] = zeile(1);
    s[2] = zeile(2);
    s[3] = zeile(3);
    s[4] = zeile(1);
    s[6] = Fallkopf[18];
    // The working column holds line 18 as the month takes it, entered or computed by its rule
    // (the November special payment): the full-time run takes that amount, not only an entry.
    s[7] = zeile(18);
    s[8] = static_cast<int32_t>(cent(teilzeitbetraege[11]));
    s[9] = static_cast<int32_t>(cent(monatsbetraege[11]));
    return s;
}

// Reads the state the last calculation left behind. Index 13 is the gross total, 31 the net pay
// and 43 the employer's total cost; `vergleichsgitterzeile` places the indices in the table, so
// both must change together.
Vergleichsspalte vergleichsspaltebilden() {
    Vergleichsspalte v{};
    auto z = [](int n) -> int64_t { return zeile(n); };
    auto ag = [](int i) -> int64_t { return arbeitgeberanteile[static_cast<size_t>(i)]; };
    for (int i = 0; i <= 12; ++i) {
        // Each amount is rounded to cents before it is added, so the total matches the lines shown
        // above it.
        v[static_cast<size_t>(i)] = cent(monatsbetraege[static_cast<size_t>(i)]);
        v[13] += v[static_cast<size_t>(i)];
    }
    v[14] = z(23);
    v[15] = z(47) + z(24);
    v[16] = zvkzeilen[15];
    v[17] = zvkzeilen[18];
    // The whole euros of lines 54 to 56 belong to the taxes of lines 33, 35 and 36, as stored.
    v[18] = z(33) + 100 * z(54);
    v[19] = z(35) + 100 * z(55);
    v[20] = z(36) + 100 * z(56);
    v[21] = z(37);
    v[22] = z(38);
    v[23] = z(39);
    v[24] = z(40);
    v[25] = z(41);
    v[26] = z(26);
    v[27] = z(34);
    v[28] = z(42);
    v[29] = z(43);
    v[30] = z(44);
    v[31] = z(45);
    v[32] = z(22);
    for (int i = 0; i <= 3; ++i) v[static_cast<size_t>(33 + i)] = ag(i);
    v[37] = z(31);
    v[38] = z(5);
    v[39] = ag(25);
    // Options 8 to 10 of row 34 are the part-time-retirement top-up; 11 is child benefit.
    v[40] = aufstockungsoption(Fallkopf[34]) ? z(34) : 0;
    v[41] = ag(23) + z(32) + ag(4) + ag(5) + ag(6) + z(6);
    constexpr int sonderzeilen[5] = {24, 47, 42, 43, 44};
    for (size_t slot = 0; slot < 5; ++slot)
        if (arbeitgeberkosten(sonderregelcodes[slot])) v[42] += z(sonderzeilen[slot]);
    // The sum starts at the gross pay in index 32; the employee's deductions and net pay above it
    // do not enter.
    for (size_t i = 32; i <= 42; ++i) v[43] += v[i];
    return v;
}

// Indices 18 to 26 are subtracted the other way round, so a saved deduction is a plus: tax of
// 50000 at full time and 30000 in the third column gives 20000, while gross of 400000 against
// 200000 gives -200000. Indices 27 and 40 show the third column's own amount from kind 2 upwards,
// otherwise 0.
Vergleichsspalte differenzspaltebilden(const Vergleichsspalte& voll, const Vergleichsspalte& dritte, int art) {
    Vergleichsspalte d{};
    for (size_t i = 0; i < d.size(); ++i) {
        if (i == 27 || i == 40) d[i] = art >= 2 ? dritte[i] : 0;
        else if (i >= 18 && i <= 26) d[i] = voll[i] - dritte[i];
        else d[i] = dritte[i] - voll[i];
    }
    return d;
}

// Returns euros per hour, rounded to four decimals: 400000 cents at 40 hours and divisor 1 give
// 4000 / 173.92 = 22.9991. Zero hours or a zero divisor give 0 instead of a division by zero.
double stundenbetrag(int64_t cent, double stunden, double teiler) {
    const double nenner = stunden * wochenjemonat * teiler;
    if (!(nenner > 0)) return 0;
    return std::round(static_cast<double>(cent) / 100.0 / nenner * 10000.0) / 10000.0;
}

Teilzeitvergleich teilzeitvergleichrechnen(const Teilzeitvergleichssatz& s) {
    Teilzeitvergleich t;
    // Must be constructed before anything below touches the state, as it is the only copy of the
    // month.
    const Arbeitsstandsicherung sicherung;
    const int art = Fallkopf[22];
    const bool altersteilzeit = art == 2 || art == 3;
    {
        // Held over the three variants and the closing run; the block ends before the final
        // write-back.
        Rechenschreibsperre sperre;
        // Full and part time know no part-time-retirement top-up; the third variant, in the
        // month's own kind, takes the month's own entry again.
        if (altersteilzeit) Eingabespalte[34] = 0;
        variantesetzen(s[0], s[2], 0, s[7]);
        t.vollzeit = vergleichsspaltebilden();
        variantesetzen(s[1], s[2], 0, s[8]);
        t.teilzeitfaktor = teilzeitfaktor;
        t.teilzeit = vergleichsspaltebilden();
        Eingabespalte[34] = sicherung.eingaben[34];
        variantesetzen(s[1], s[3], art, s[9]);
        t.tagefaktor = tagefaktor;
        t.teilmonat = vergleichsspaltebilden();
        t.differenz = differenzspaltebilden(t.vollzeit, t.teilmonat, art);

        const double h0 = zeile(0) / 100000.0, h1 = zeile(1) / 100000.0;
        if (Fallkopf[21] == 0 && art <= 4) {
            t.stundenwerte = true;
            // In part-time retirement the hours are halved and the day factor is left out.
            // Otherwise the factor shortens the hours as well: with factor 0.5, half a month's pay
            // is divided by half a month's hours.
            const double stundenteil = altersteilzeit ? h1 / 2 : h1;
            const double teiler = altersteilzeit ? 1.0 : static_cast<double>(tagefaktor);
            constexpr size_t zeilen[3] = {13, 31, 43};
            for (size_t i = 0; i < 3; ++i) {
                t.jestundevoll[i] = stundenbetrag(t.vollzeit[zeilen[i]], h0);
                t.jestundeteil[i] = stundenbetrag(t.teilmonat[zeilen[i]], stundenteil, teiler);
            }
        }

        // The month's own inputs once more, computed without writing, so that what the steps
        // keep beyond the working state is the month's again; then the state exactly as it was.
        sicherung.zurueckschreiben();
        monatberechnen();
    }
    // The closing run has changed the working state again, so the snapshot is written back a
    // second time.
    sicherung.zurueckschreiben();
    return t;
}

// Maps column index to grid row and leaves out the separator rows 16, 18, 23, 37, 39 and 51: index
// 12 goes to row 15, 13 to 17, 14 to 19, 18 to 24 and 32 to 40.
int vergleichsgitterzeile(int r) {
    if (r <= 12) return r + 3;
    if (r == 13) return 17;
    if (r <= 17) return r + 5;
    if (r <= 30) return r + 6;
    if (r == 31) return 38;
    if (r <= 42) return r + 8;
    return 52;
}

std::string faktortext(float faktor) { return einfachgenautext(faktor); }

}  // namespace soldara

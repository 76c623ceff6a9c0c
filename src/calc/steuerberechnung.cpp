#include "calc/steuerberechnung.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "calc/abzugsgrundlagen.h"
#include "calc/betragseintraege.h"
#include "calc/dienste.h"
#include "calc/jahreswerte.h"
#include "calc/kirchensteuer.h"
#include "calc/lohnsteuer.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/blattzeilen.h"
#include "common/dezimal.h"
#include "common/ganzzahlteilung.h"
#include "common/monatssatz.h"
#include "common/stammsatz.h"

namespace soldara {

int16_t& steuerklasse = lohnsteuer::STKL;
Festkomma& steuerfaktor = lohnsteuer::F;
int32_t steuerpflichtigeeinmalzahlung = 0;

namespace {

namespace ls = lohnsteuer;

constexpr int freibetragsachbezug = 15;

int64_t naechster(Dezimal x) { return rundengerade(x, 0).ganzteil(); }
int64_t gekappt(Dezimal x) { return abschneiden(x, 0).ganzteil(); }
// The same rules on a product given as numerator over a power of ten: the month's taxes are
// products of cents and rates of a few decimals, exact in integers without a decimal type.
using teilung::int128;
int64_t naechster(int128 zaehler, int64_t nenner) { return teilung::saettigen(teilung::gerade(zaehler, nenner)); }
int64_t gekappt(int128 zaehler, int64_t nenner) { return teilung::saettigen(teilung::abschneiden(zaehler, nenner)); }
// The surcharge of 5.5 % and a share at a Festkomma rate (8 % is 800 ten-thousandths), in cents.
int64_t soli(int64_t cent) { return gekappt(int128{cent} * 55, 1000); }
int64_t kirchensteuerbetrag(int64_t cent, Festkomma anteil) { return naechster(int128{cent} * anteil.roh(), Festkomma::skala); }
Dezimal dz(int64_t cent) { return Dezimal::ganz(cent); }
Dezimal dz(Festkomma f) { return Dezimal::ausfestkomma(f); }
int64_t cent(Festkomma f) { return rundengerade(f); }
int32_t alsint32(int64_t x) { return saettigenauf<int32_t>(x); }
// An amount in cents times a single-precision factor.
double malfaktor(int64_t betrag, float faktor) { return static_cast<double>(betrag) * static_cast<double>(faktor); }
double malfaktor(Festkomma betrag, float faktor) { return betrag.alsdouble() * static_cast<double>(faktor); }

bool enthalten(int wert, std::initializer_list<int> liste) {
    for (int w : liste) if (w == wert) return true;
    return false;
}

int32_t& sz(int element) { return steuerzeilen[static_cast<size_t>(element)]; }
int32_t az(int element) { return abzugsgrundlagen[static_cast<size_t>(element)]; }
int32_t zz(int element) { return zvkzeilen[static_cast<size_t>(element)]; }

int monatsindex() { return Fallkopf[zeilemonat]; }
bool variante(std::initializer_list<int> spalten) { return enthalten(variantenspalte, spalten); }

// The flow takes the pension payments from sheet line 23, which holds the month's; the runs for a
// whole year see the year's, summed from the stored months, while they last.
int64_t versorgungvormonate = 0;  // pension payments of the earlier months, cents

bool versorgungsbezug(int zeile23art, int zeile32art) { return zeile23art == 2 || zeile32art == 2; }

class Jahresversorgung {
public:
    explicit Jahresversorgung(int64_t jahresbetrag) : gemerkt_(Rechenspalte[23]) {
        if (versorgungsbezug(Fallkopf[zeilefreibetrag], Fallkopf[zeilevorgabe])) Rechenspalte[23] = alsint32(jahresbetrag);
    }
    ~Jahresversorgung() { Rechenspalte[23] = gemerkt_; }
    Jahresversorgung(const Jahresversorgung&) = delete;
    Jahresversorgung& operator=(const Jahresversorgung&) = delete;

private:
    int32_t gemerkt_;
};

// The church-tax share of the case's row-36 kind; other kinds keep what was there.
void kirchensteueranteilsetzen() {
    // Ten-thousandths: 8 %, 9 %, none, none, 7 %, 6 %, 5 %, 4 %.
    static constexpr int64_t anteile[] = {800, 900, 0, 0, 700, 600, 500, 400};
    int art = Fallkopf[zeilekirchensteuer];
    if (art >= 0 && art <= 7) ls::kirchensteueranteil = Festkomma::ausroh(anteile[art]);
}

void pauschalsteuernberechnen() {
    // Flat taxes of the special rows at 15, 20 and 25 %, borne by the employee (a35..a37) and by
    // the employer (a32..a34). Most months have none: every amount below is then 0.
    if (std::all_of(abzugsgrundlagen.begin() + 32, abzugsgrundlagen.begin() + 38, [](int32_t b) { return b == 0; })) {
        std::fill(steuerzeilen.begin() + 30, steuerzeilen.begin() + 36, 0);
        arbeitnehmerpauschalsteuern = {};
        return;
    }
    // In hundredths of a cent; the church-tax rate is a percentage in fixed point.
    auto pauschal = [](int basis) { return int64_t{15} * az(basis) + int64_t{20} * az(basis + 1) + int64_t{25} * az(basis + 2); };
    auto kirche = [](int64_t steuer) { return naechster(int128{steuer} * kirchensteuersatz.roh(), 100 * Festkomma::skala); };
    sz(30) = alsint32(naechster(pauschal(35), 100));
    sz(31) = alsint32(soli(sz(30)));
    sz(32) = Fallkopf[zeilekirchensteuer] == 3 ? 0 : alsint32(kirche(sz(30)));
    sz(33) = alsint32(naechster(-pauschal(32), 100));
    sz(34) = alsint32(soli(sz(33)));
    sz(35) = kirchensteuersatz > Festkomma{} ? alsint32(kirche(sz(33))) : 0;
    arbeitnehmerpauschalsteuern = {-sz(30), -sz(31), -sz(32)};
}

// Steps 9 to 14: the gross of the month, what is not taxable, the one-time payments.
void bruttoaufteilen() {
    sz(1) = alsint32(cent(ergebnisspalte[22]));
    if (tagefaktor == 0.0f) sz(1) = 0;
    if (enthalten(Fallkopf[zeileminderung], {2, 3}) && variantenspalte == 2) sz(1) = 0;

    int64_t nichtsteuerpflichtig = 0, einmal = 0, umlageeinmal = 0;
    for (int zeile = 7; zeile <= 16; ++zeile)
        if (steuermerker[static_cast<size_t>(zeile - 7)] != -1) nichtsteuerpflichtig += cent(ergebnisspalte[static_cast<size_t>(zeile)]);

    int land = Fallkopf[zeileland];
    bool angestellt = Fallkopf[zeiledienstverhaeltnis] >= 8;
    size_t monat = static_cast<size_t>(monatsindex());
    bool bundesrecht = !angestellt && monat < stammsatz.rechtsmerker.size() && stammsatz.rechtsmerker[monat] == 'j';
    for (int zeile = 17; zeile <= 19; ++zeile) {
        size_t i = static_cast<size_t>(zeile - 7);
        int64_t betrag = cent(ergebnisspalte[static_cast<size_t>(zeile)]);
        bool steuerpflichtig = steuermerker[i] == -1;
        if (angestellt || bundesrecht) {
            if (steuerpflichtig) einmal += betrag;
            else nichtsteuerpflichtig += betrag;
            if (angestellt && zvkmerker[i] == -1) umlageeinmal += betrag;
        } else if (steuerpflichtig) {
            if (!(zeile == 17 && land == 7)) einmal += betrag;
        } else if (land == 11) {
            nichtsteuerpflichtig += betrag;
        }
    }
    sz(2) = alsint32(-nichtsteuerpflichtig);

    // The share of the levy taxed with the one-time payments.
    sz(28) = 0;
    if (arbeitgeberumlagesatz > Festkomma{} && zz(5) > 0 && einmal != 0) {
        int64_t anteil = naechster(int128{-int64_t{zz(12)}} * umlageeinmal, zz(5));
        if (anteil < -int64_t{zz(15)}) anteil = -int64_t{zz(15)};
        sz(28) = alsint32(anteil);
    }
    einmal += int64_t{az(9)} + az(1) - az(25) - az(17);
    steuerpflichtigeeinmalzahlung = alsint32(einmal);
    sz(3) = alsint32(-einmal);
}

// Step 15: the tax-card amounts of the month; every other period input is set anew so that
// nothing of an earlier case or month is taxed into this one.
void freibetraegesetzen() {
    ls::LZZFREIB = ls::LZZHINZU = ls::JFREIB = ls::JHINZU = ls::JRE4 = Festkomma{};
    ls::VMT = Festkomma::ausganzzahl(sonderzeilevmt);
    ls::VKAPA = Festkomma::ausganzzahl(sonderzeilevkapa);
    // The pension data are the case's own.
    ls::VJAHR = stammsatz.rentenbeginnjahr;
    ls::VBEZM = Festkomma::ausganzzahl(stammsatz.rentenbetraege[0]);
    ls::VBEZS = Festkomma::ausganzzahl(stammsatz.rentenbetraege[1]);

    int32_t zeile23 = Rechenspalte[23];
    switch (Fallkopf[zeilefreibetrag]) {
        case 0: ls::LZZFREIB = Festkomma::ausganzzahl(zeile23); sz(4) = -zeile23; break;
        case 1: ls::LZZHINZU = Festkomma::ausganzzahl(zeile23); sz(4) = zeile23; break;
        default: sz(4) = 0; break;
    }
    if (variantenspalte == 5) sz(4) = 0;
    if (Fallkopf[zeilesachbezug] == freibetragsachbezug) ls::LZZFREIB = Festkomma::ausganzzahl(-int64_t{Rechenspalte[24]});
}

// Steps 16 to 18: the supplementary-pension levy and the special lines.
void sonderzeilenuebernehmen() {
    bool klasse6 = Fallkopf[zeilesteuerklasse] == 48;
    int code = Fallkopf[zeilezvkanteil];
    sz(5) = klasse6 ? zz(32) + zz(12) : zz(13);
    sz(6) = -zz(14);
    // The taxable part of the employer's levy is wages however the employee's share is entered:
    // a share typed by hand (codes 401 to 403) changes nothing in how the levy is taxed.
    sz(36) = zz(15) + (klasse6 ? zz(32) : 0);
    sz(37) = az(8) + az(9);
    sz(38) = az(0) + az(1);
    sz(39) = -(az(32) + az(33) + az(34));
    sz(40) = -(az(35) + az(36) + az(37));
    sz(41) = az(24) + az(25) + az(16) + az(17);
    // From 2011 an employee's own share of the supplementary pension can be tax-free; the case
    // marks it with 11 in its master record.
    if (Fallkopf[zeiledienstverhaeltnis] > 9 && arbeitsjahr >= 2011 && stammsatz.stammsatzmerker == 11)
        sz(41) += zz(30);

    if (zvkanteilsteuerfrei == -1) {
        if ((code <= 400 && kapitalbeitragssatzarbeitnehmer > Festkomma{}) || code == 402) {
            sz(41) += alsint32(cent(ergebnisspalte[41]));
        } else if (code == 403 && Fallkopf[zeileland] == 6) {
            ergebnisspalte[41] = -(Festkomma::ausganzzahl(zz(7)) * Festkomma::ausroh(125));
            sz(41) += alsint32(cent(ergebnisspalte[41]));
        }
    }
}

// The regular pay of the month as a full month's, for the expected annual pay of the one-time
// payments: a part month's is grossed up by its days.
int64_t monatsentgeltlaufend = 0;  // cents

// The paid days of a part month (line 3 holds them times 100000); nothing for a full month.
std::optional<Dezimal> teilmonatstage() {
    if (!tagestabellemonat()) return std::nullopt;
    return Dezimal::aus(Rechenspalte[3], 5);
}

// Step 21: the regular pay of the month through the flow.
void laufendenlohnbesteuern() {
    int minderung = Fallkopf[zeileminderung];
    bool tagekuerzen = minderung == 0 && tageskuerzung != 1000;
    if (minderung == 0 && tagefaktor > 0.0f && tageskuerzung != 1000) {
        sz(9) = alsint32(rundengerade(static_cast<double>(sz(8)) / static_cast<double>(tagefaktor)));
    } else if (minderung == 0 && tagefaktor == 0.0f) {
        sz(9) = 0;
    } else {
        sz(9) = sz(8);
    }
    ls::RE4 = Festkomma::ausganzzahl(int64_t{sz(9)} - sz(4));
    if (variante({5, 8})) {
        ls::RE4 = variantenzelle(variantenspalte, 22);
        ls::ZKF = Festkomma{};
    }
    monatsentgeltlaufend = cent(ls::RE4);

    // A part month is a pay period of its own (R 39b.5 Abs. 2 Satz 2 LStR): the period is the
    // calendar days of the employment, so the daily table taxes the pay of one day and the tax of
    // one day is due for every day. Grossing the pay up to a month and prorating the monthly tax
    // agrees with that only in 30-day months.
    const std::optional<Dezimal> tage = variante({5, 8}) ? std::nullopt : teilmonatstage();
    Festkomma kappungsbasis = ls::RE4;  // the pay the Länder's church-tax cap is a share of
    if (tage) {
        // The pay of one day, to the cent as the flow takes its input.
        const int64_t teilmonatsentgelt = int64_t{sz(8)} - sz(4);
        ls::RE4 = Festkomma::ausganzzahl(geteiltgerade(dz(teilmonatsentgelt), *tage, 0).ganzteil());
        // The tax card's amounts are given for a month; a day has a 360th of their year (§ 39a
        // Abs. 1 EStG), taken up at the fourth decimal so that the flow's year of them is the
        // month's twelvefold and not a cent less.
        auto tagesanteil = [](Festkomma monat) {
            return geteiltaufrunden(dz(monat) * dz(int64_t{12}), dz(int64_t{360}), 4).zufestkomma();
        };
        ls::LZZFREIB = tagesanteil(ls::LZZFREIB);
        ls::LZZHINZU = tagesanteil(ls::LZZHINZU);
        kappungsbasis = Festkomma::ausganzzahl(teilmonatsentgelt);
    }
    {
        // The pension payments of a part month are spread over its days like the pay.
        std::optional<Jahresversorgung> tagesversorgung;
        if (tage) tagesversorgung.emplace(geteiltgerade(dz(int64_t{Rechenspalte[23]}), *tage, 0).ganzteil());
        ls::LZZ = tage ? 4 : 2;
        ls::lohnsteuerberechnen();
    }

    // The church tax at its share of the base, exact in ten-thousandths squared.
    const int128 kirchensteuer = int128{ls::BK.roh()} * ls::kirchensteueranteil.roh();
    constexpr int64_t quadrat = Festkomma::skala * Festkomma::skala;
    if (tage) {
        // The taxes of one day, each to the cent as the flow gives them, for every paid day.
        sz(10) = alsint32(naechster(dz(ls::LSTLZZ) * *tage));
        sz(11) = alsint32(naechster(dz(ls::SOLZLZZ) * *tage));
        sz(12) = alsint32(gekappt(dz(gekappt(kirchensteuer, quadrat)) * *tage));
    } else if (tagekuerzen) {
        sz(10) = alsint32(rundengerade(malfaktor(ls::LSTLZZ, tagefaktor)));
        sz(11) = alsint32(rundengerade(malfaktor(ls::SOLZLZZ, tagefaktor)));
        const Festkomma kirchensteuermonat = Festkomma::ausroh(naechster(kirchensteuer, Festkomma::skala));
        sz(12) = alsint32(static_cast<int64_t>(malfaktor(kirchensteuermonat, tagefaktor)));
    } else {
        sz(10) = alsint32(abschneiden(ls::LSTLZZ));
        sz(11) = alsint32(abschneiden(ls::SOLZLZZ));
        sz(12) = alsint32(gekappt(kirchensteuer, quadrat));
    }
    if (variante({5, 8})) sz(12) = alsint32(gekappt(int128{ls::BK.roh()} * 8, 100 * Festkomma::skala));

    // Some Länder cap the church tax at a share of the taxable pay.
    if (minderung == 0) {
        int land = Fallkopf[zeileland];
        // Thousandths of the pay: 3 % or 3.5 %.
        const int64_t kappung = enthalten(land, {2, 3, 4, 5, 6, 8, 15}) ? 30
                                : enthalten(land, {9, 13, 14, 16})      ? 35
                                                                        : 0;
        if (kappung) {
            int64_t grenze = naechster(int128{kappungsbasis.roh()} * kappung, 1000 * Festkomma::skala);
            if (sz(12) > grenze) sz(12) = alsint32(grenze);
        }
    }
}

// Step 22: the one-time payments by the annual method.
void einmalzahlungbesteuern() {
    int m = monatsindex();
    vormonatesummieren();
    sz(15) = alsint32(monatsentgeltlaufend * (12 - m));

    int32_t& vorentgelt = stammsatz.vorarbeitsentgelt[static_cast<size_t>(arbeitsebene)];
    if (vorentgelt > 10000000) {
        // A stale entry of an earlier year.
        vorentgelt = 0;
        dienstaufrufen(rechendienste.stammsatzspeichern);
    }
    sz(16) = alsint32(int64_t{sz(15)} + sz(14) + vorentgelt);
    sz(17) = alsint32(int64_t{steuerpflichtigeeinmalzahlung} - sz(28));
    sz(18) = alsint32(int64_t{sz(16)} + sz(17));

    int64_t restmonate = 12 - m;
    int64_t monatsfreibetrag = std::abs(int64_t{sz(4)});
    if (Fallkopf[zeilefreibetrag] == 0 || Fallkopf[zeilesachbezug] == freibetragsachbezug)
        ls::LZZFREIB = -ls::LZZFREIB + Festkomma::ausganzzahl(monatsfreibetrag * restmonate);
    else if (Fallkopf[zeilefreibetrag] == 1)
        ls::LZZHINZU += Festkomma::ausganzzahl(monatsfreibetrag * restmonate);

    Jahresversorgung versorgung(versorgungvormonate + int64_t{Rechenspalte[23]} * restmonate);
    ls::LZZ = 1;
    ls::RE4 = ls::JRE4 = Festkomma::ausganzzahl(sz(16));
    ls::lohnsteuerberechnen();
    sz(19) = alsint32(abschneiden(ls::LSTLZZ));
    // Without a taxable one-time payment the second run has the inputs of the first and would
    // give, and leave behind, exactly what the first did.
    const int64_t einmal = int64_t{steuerpflichtigeeinmalzahlung} - sz(28);
    if (einmal != 0) {
        ls::LZZ = 1;
        ls::RE4 += Festkomma::ausganzzahl(einmal);
        ls::lohnsteuerberechnen();
    }
    sz(20) = alsint32(abschneiden(ls::LSTLZZ));

    sz(21) = sz(20) - sz(19);
    sz(22) = alsint32(soli(sz(21)));
    sz(23) = alsint32(kirchensteuerbetrag(sz(21), ls::kirchensteueranteil));
}

void pauschalbesteuern() {
    // F1 to F8: the whole month at 20 % or 25 %.
    sz(1) = alsint32(cent(ergebnisspalte[22]));
    int64_t frei = 0;
    for (int zeile = 7; zeile <= 19; ++zeile)
        if (steuermerker[static_cast<size_t>(zeile - 7)] == 0) frei += cent(ergebnisspalte[static_cast<size_t>(zeile)]);
    sz(2) = alsint32(frei);
    sz(3) = 0;
    switch (Fallkopf[zeilefreibetrag]) {
        case 0: sz(4) = -Rechenspalte[23]; break;
        case 1: sz(4) = Rechenspalte[23]; break;
        default: sz(4) = 0; break;
    }
    sz(5) = Fallkopf[zeiledienstverhaeltnis] > 7 ? zz(15) : 0;
    sz(6) = Rechenspalte[24];
    int64_t lohn = int64_t{sz(1)} - sz(2) + sz(5) + sz(6) + sz(4);
    sz(7) = sz(8) = sz(9) = alsint32(lohn < 0 ? 0 : lohn);

    // The flat rate in percent is the class number (20 or 25).
    sz(10) = alsint32(naechster(int128{sz(7)} * steuerklasse, 100));
    if (eintragnimmtbetrag(zeilesteuerklasse, Fallkopf[zeilesteuerklasse])) sz(10) = Eingabespalte[33];
    sz(11) = alsint32(soli(sz(10)));
    // Percent; kind 2 is entered by hand.
    static constexpr int64_t saetze[] = {8, 9, 0, 0, 7, 6, 5, 4};
    int art = Fallkopf[zeilekirchensteuer];
    if (variante({5, 8})) {
        sz(12) = alsint32(naechster(int128{sz(10)} * 8, 100));
    } else if (eintragnimmtbetrag(zeilekirchensteuer, art)) {
        sz(12) = Eingabespalte[36];
    } else if (art >= 0 && art <= 7) {
        sz(12) = alsint32(naechster(int128{sz(10)} * saetze[art], 100));
    } else {
        sz(12) = 0;
    }
    ergebnisspalte[33] = Festkomma::ausganzzahl(-int64_t{sz(10)});
    ergebnisspalte[35] = Festkomma::ausganzzahl(-int64_t{sz(11)});
    ergebnisspalte[36] = Festkomma::ausganzzahl(-int64_t{sz(12)});
    if (eintragnimmtbetrag(zeilesoli, Fallkopf[zeilesoli])) ergebnisspalte[35] = Festkomma::ausganzzahl(Eingabespalte[35]);
    if (eintragnimmtbetrag(zeilekirchensteuer, art)) ergebnisspalte[36] = Festkomma::ausganzzahl(Eingabespalte[36]);
}

void regulaerbesteuern() {
    pauschalsteuernberechnen();
    bruttoaufteilen();
    freibetraegesetzen();
    sonderzeilenuebernehmen();

    int64_t lohn = int64_t{sz(1)} + sz(2) + sz(36) + sz(37) + sz(38) + sz(39) + sz(40) + sz(41);
    sz(7) = alsint32(lohn < 0 ? 0 : lohn);
    int64_t regulaer = int64_t{sz(7)} + sz(3) + sz(28) + sz(4);
    sz(8) = alsint32(regulaer < 0 ? 0 : regulaer);

    laufendenlohnbesteuern();
    if (!variante({4, 5, 7, 8})) einmalzahlungbesteuern();

    sz(24) = sz(21) + sz(10) + sz(30);
    sz(25) = sz(22) + sz(11) + sz(31);
    sz(26) = sz(23) + sz(12) + sz(32);
    ergebnisspalte[33] = Festkomma::ausganzzahl(-int64_t{sz(24)});
    ergebnisspalte[35] = Festkomma::ausganzzahl(-int64_t{sz(25)});
    ergebnisspalte[36] = Festkomma::ausganzzahl(-int64_t{sz(26)});

    int art = Fallkopf[zeilekirchensteuer];
    if (eintragnimmtbetrag(zeilekirchensteuer, art)) ergebnisspalte[36] = Festkomma::ausganzzahl(Eingabespalte[36]);
    if (art == 3) ergebnisspalte[36] = Festkomma{};
    if (monatsindex() == 11 && Fallkopf[zeilejahresausgleich] == 0) jahresausgleichberechnen();
    if (eintragnimmtbetrag(zeilesteuerklasse, Fallkopf[zeilesteuerklasse])) ergebnisspalte[33] = Festkomma::ausganzzahl(Eingabespalte[33]);
    if (eintragnimmtbetrag(zeilesoli, Fallkopf[zeilesoli])) ergebnisspalte[35] = Festkomma::ausganzzahl(Eingabespalte[35]);
    if (variante({5, 8})) ergebnisspalte[36] = Festkomma{};
}

// Step 27: the minimum church tax of the Land.
void mindestkirchensteuerpruefen() {
    int art = Fallkopf[zeilekirchensteuer];
    if (art != 0 && art != 1) return;
    if (monatsindex() == 11 && Fallkopf[zeilejahresausgleich] == 0) return;
    int klasse = Fallkopf[zeilesteuerklasse];
    int64_t minimum;
    if (klasse >= 0 && klasse <= 46) minimum = mindestkirchensteuer[0];
    else if (klasse == 47 || klasse == 48) minimum = mindestkirchensteuer[1];
    else return;
    int minderung = Fallkopf[zeileminderung];
    if (ergebnisspalte[36] > Festkomma::ausganzzahl(-minimum)) {
        if (enthalten(minderung, {0, 1, 4}))
            ergebnisspalte[36] = Festkomma::ausdouble(malfaktor(-minimum, tagefaktor));
        else if (enthalten(minderung, {2, 3}))
            ergebnisspalte[36] = Festkomma::ausganzzahl(-minimum);
    }
    if (ergebnisspalte[33] == Festkomma{}) ergebnisspalte[36] = Festkomma{};
}

}  // namespace

bool tagestabellemonat() {
    // A month shortened by a start or an end of the employment within it: the days cut pay and
    // ceilings, and no reduction kind of row 22 (percentages, part-time retirement) applies.
    if (Fallkopf[zeileminderung] != 0 || tageskuerzung == 1000 || steuerklasse >= 20) return false;
    return tagefaktor > 0.0f && tagefaktor < 1.0f && Rechenspalte[3] > 0;
}

void versorgungsjahrsetzen() {
    ls::AJAHR = 2005;
    int option = Fallkopf[zeilejahrgang];
    if (option <= 0) {
        ls::ALTER1 = 0;
        return;
    }
    ls::ALTER1 = 1;
    int jahr = arbeitsjahr + 1 - option;
    ls::AJAHR = static_cast<int16_t>(jahr < 2005 ? 2005 : jahr);
}

void steuerklassesetzen() {
    int option = Fallkopf[zeilesteuerklasse];
    if (option >= 0 && option <= 8) steuerklasse = 1;
    else if (option >= 9 && option <= 20) steuerklasse = 2;
    else if (option >= 21 && option <= 33) steuerklasse = 3;
    else if (option >= 34 && option <= 46) steuerklasse = 4;
    else if (option == 47) steuerklasse = 5;
    else if (option == 48) steuerklasse = 6;
    else if (option == 49) steuerklasse = 20;
    else if (option == 50) steuerklasse = 25;
}

void steuermerkmalesetzen() {
    // Child allowances in halves: each class's block of options counts up from 0.5.
    int option = Fallkopf[zeilesteuerklasse];
    int halbe = -1;
    if (option >= 0 && option <= 8) halbe = option;
    else if (option >= 9 && option <= 20) halbe = option - 8;
    else if (option >= 21 && option <= 33) halbe = option - 21;
    else if (option >= 34 && option <= 46) halbe = option - 34;
    else if (option == 47 || option == 48) halbe = 0;
    if (halbe >= 0) ls::ZKF = Festkomma::ausroh(int64_t{halbe} * 5000);

    kirchensteueranteilsetzen();
    if (Fallkopf[zeilekonfession] == 6) {
        ls::kirchensteueranteil = Festkomma{};
        Eingabespalte[36] = 0;
    }
    // Before 2010 the liability to social insurance chose the general or the special tax table;
    // from 2010 the pension-insurance kind decides (main run).
    if (arbeitsjahr < 2010) ls::KRV = Fallkopf[zeilesvpflicht] != 0 ? 1 : 0;
}

namespace {

// The sums of the earlier months after month 1, 2, ...: a month computed after the one before it
// adds only that month instead of reading every earlier month again. A kept sum counts only while
// every month in it still carries the mark it was read with (storage gives a new mark whenever a
// month record may read differently, and none it cannot vouch for).
struct Vormonatssumme {
    int64_t vorentgelte = 0;
    int64_t versorgung = 0;
    Festkomma freibetrag, hinzurechnung;
    int32_t zeile42 = 0;
};
struct Vormonatsspeicher {
    std::array<Vormonatssumme, 13> nach{};  // nach[k]: months 1 to k
    std::array<uint64_t, 12> marken{};      // marken[k - 1]: the mark month k was summed with
    int gueltigbis = 0;
};
Vormonatsspeicher vormonatsspeicher;

uint64_t monatsmarke(int monat) { return rechendienste.monatsmarke ? rechendienste.monatsmarke(monat) : 0; }

void vormonathinzufuegen(Vormonatssumme& v, const Monatsauszug& a) {
    // A year of large monthly amounts passes the 32-bit field: sum wide, store saturated.
    v.vorentgelte += a.rechenspalte[27];
    if (versorgungsbezug(a.fallkopf[zeilefreibetrag], a.fallkopf[zeilevorgabe])) v.versorgung += a.rechenspalte[23];
    int64_t zeile23 = std::abs(int64_t{a.rechenspalte[23]});
    if (a.fallkopf[zeilefreibetrag] == 0) {
        v.freibetrag -= Festkomma::ausganzzahl(zeile23);
        v.zeile42 = alsint32(cent(v.freibetrag));
    } else if (a.fallkopf[zeilefreibetrag] == 1) {
        v.hinzurechnung += Festkomma::ausganzzahl(zeile23);
        v.zeile42 = alsint32(cent(v.hinzurechnung));
    }
    if (a.fallkopf[zeilesachbezug] == freibetragsachbezug) {
        // The allowance of such a month stands in line 24.
        v.freibetrag -= Festkomma::ausganzzahl(std::abs(int64_t{a.rechenspalte[24]}));
        v.zeile42 = alsint32(cent(v.freibetrag));
    }
}

}  // namespace

void vormonatesummieren() {
    Vormonatsspeicher& sp = vormonatsspeicher;
    const int bis = std::max(monatsindex(), 0);
    int k = 0;
    while (k < bis && k < sp.gueltigbis && sp.marken[static_cast<size_t>(k)] != 0 &&
           monatsmarke(k + 1) == sp.marken[static_cast<size_t>(k)])
        ++k;
    if (k < bis) {
        for (int monat = k + 1; monat <= bis; ++monat) {
            Vormonatssumme v = sp.nach[static_cast<size_t>(monat - 1)];
            vormonathinzufuegen(v, monatsauszuglesen(monat));
            sp.nach[static_cast<size_t>(monat)] = v;
            sp.marken[static_cast<size_t>(monat - 1)] = monatsmarke(monat);
        }
        sp.gueltigbis = bis;
    }
    const Vormonatssumme& v = sp.nach[static_cast<size_t>(bis)];
    ls::JFREIB = ls::JHINZU = Festkomma{};
    ls::LZZFREIB = v.freibetrag;
    ls::LZZHINZU = v.hinzurechnung;
    sz(14) = alsint32(v.vorentgelte);
    sz(42) = v.zeile42;
    versorgungvormonate = v.versorgung;
}

void steuerschrittregistrieren() { rechendienste.steuerberechnen = steuerberechnen; }

void steuerberechnen() {
    versorgungsjahrsetzen();
    ls::LZZ = monatsindex() == 12 ? 1 : 2;
    ls::R = Fallkopf[zeilekirchensteuer] == 2 ? 0 : 1;
    if (variante({5, 8})) ls::R = 1;
    steuerklassesetzen();
    steuermerkmalesetzen();
    speicherleeren(&sz(1), 36 * sizeof(int32_t));  // lines 1 to 36
    arbeitnehmerpauschalsteuern = {};
    steuerpflichtigeeinmalzahlung = 0;

    if (monatsindex() < 0 || monatsindex() > 11) {
        if (monatsindex() == 12) dienstaufrufen(rechendienste.jahressummebilden);
        return;
    }
    // The taxes on a payment for several years are the flow's of this run alone.
    if (variantenspalte == 0) Rechenspalte[54] = Rechenspalte[55] = Rechenspalte[56] = 0;

    int32_t faktor = Rechenspalte[57];
    steuerfaktor = faktor >= 1 && faktor <= 999 ? Festkomma::ausroh(int64_t{faktor} * 10) : Festkomma::ausganzzahl(1);

    int kv = Fallkopf[zeilekv], pv = Fallkopf[zeilepv];
    if (arbeitsjahr >= 2010) ls::KRV = Fallkopf[zeilerv] == 1 ? 2 : static_cast<int16_t>(ostschalter);
    int64_t privat = (enthalten(kv, {1, 3, 8, 11}) ? Rechenspalte[58] : 0) + (enthalten(pv, {1, 3, 4, 5}) ? Rechenspalte[59] : 0);
    ls::PKPV = Festkomma::ausganzzahl(privat);
    ls::PKV = enthalten(kv, {1, 8, 11}) ? 2 : (enthalten(kv, {3, 6}) ? 1 : 0);
    ls::PVS = enthalten(pv, {2, 3}) ? 1 : 0;
    ls::PVZ = enthalten(Fallkopf[zeilepvzuschlag], {2, 3}) ? 1 : 0;

    if (steuerklasse >= 20) pauschalbesteuern();
    else regulaerbesteuern();
    mindestkirchensteuerpruefen();

    // Without wage tax, or with the employer's 2 % flat tax, no tax by the fifth rule is due.
    if (enthalten(Fallkopf[zeilesteuerklasse], {52, 53, 54})) Rechenspalte[54] = Rechenspalte[55] = Rechenspalte[56] = 0;
}

bool versorgungsbezugsmonat(int zeile23art, int zeile32art) { return versorgungsbezug(zeile23art, zeile32art); }

Jahresausgleich jahresausgleichermitteln(int64_t jahresentgelt, int64_t versorgung, int64_t lohnsteuerabgezogen,
                                         int64_t soliabgezogen, int64_t kirchensteuerabgezogen) {
    Jahresausgleich j;
    ls::LZZ = 1;
    ls::RE4 = Festkomma::ausganzzahl(jahresentgelt);
    // The annual pay has every month's allowance and add-on applied already.
    ls::LZZFREIB = ls::LZZHINZU = Festkomma{};
    {
        Jahresversorgung jahresversorgung(versorgung);
        ls::lohnsteuerberechnen();
    }
    j.lohnsteuerjahr = abschneiden(ls::LSTLZZ);
    j.solijahr = abschneiden(ls::SOLZLZZ);
    j.kirchensteuerjahr = gekappt(int128{ls::BK.roh()} * ls::kirchensteueranteil.roh(), Festkomma::skala * Festkomma::skala);
    j.zeile33 = -(j.lohnsteuerjahr + lohnsteuerabgezogen);
    j.zeile35 = -(j.solijahr + soliabgezogen);
    j.zeile36 = -(j.kirchensteuerjahr + kirchensteuerabgezogen);

    // A refund of church tax is limited by the Land's cap on the annual pay; a Land without a cap
    // (0) limits nothing.
    int land = Fallkopf[zeileland];
    int64_t kappung = land >= 0 && land < static_cast<int>(kirchensteuerlaender.size())
                          ? kirchensteuerlaender[static_cast<size_t>(land)][1]
                          : 0;
    if (kappung > 0) {
        Dezimal grenze = dz(kappung * jahresentgelt) * Dezimal::aus(1, 3);
        j.kappungsbetrag = naechster(grenze);
        if (grenze < dz(j.zeile36)) j.zeile36 = naechster(grenze);
    }
    return j;
}

void jahresausgleichberechnen() {
    int64_t a = 0, b = 0, c = 0, d = 0, versorgung = 0;
    for (int monat = 1; monat <= 11; ++monat) {
        Monatsauszug m = monatsauszuglesen(monat);
        const Spalte& z = m.rechenspalte;
        a += z[27];
        if (versorgungsbezug(m.fallkopf[zeilefreibetrag], m.fallkopf[zeilevorgabe])) versorgung += z[23];
        // An allowance was deducted from the month's pay, an add-on added; pension payments are
        // part of the taxable pay already.
        int art = m.fallkopf[zeilefreibetrag];
        if (art == 0) a -= z[23];
        else if (art == 1) a += z[23];
        // Stored lines 33, 35 and 36 contain the month's taxes by the fifth rule (lines 54 to 56,
        // whole euros); those payments are not part of the annual pay taxed here.
        b += int64_t{z[33]} - 100 * int64_t{z[54]};
        c += int64_t{z[35]} - 100 * int64_t{z[55]};
        d += int64_t{z[36]} - 100 * int64_t{z[56]};
    }
    monatsnummer = monatsindex() + 1;

    const Jahresausgleich j = jahresausgleichermitteln(a + sz(8) - sz(3) - sz(28), versorgung + Rechenspalte[23], b, c, d);
    Rechenspalte[33] = alsint32(j.zeile33);
    Rechenspalte[35] = alsint32(j.zeile35);
    Rechenspalte[36] = alsint32(j.zeile36);
    ergebnisspalte[33] = Festkomma::ausganzzahl(j.zeile33);
    ergebnisspalte[35] = Festkomma::ausganzzahl(j.zeile35);
    ergebnisspalte[36] = Festkomma::ausganzzahl(j.zeile36);
}

}  // namespace soldara

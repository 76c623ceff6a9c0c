#include "calculators/ueberleitung/besoldungsueberleitung.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "calculators/zeitraum.h"
#include "common/betrag.h"
#include "tables/tariftabellen.h"

namespace soldara {

namespace {

// The transfer day: June steps reached by then count, July rows begin then.
constexpr std::string_view stichtag = "01.07.2009";

// The grade of each group of the lists (grade A 0..20, grade R 0..1), as the program's pay-group
// list of sheet row 5 and the pay tables place them: A 2 to A 4, A 5 and A 6 of the einfacher
// Dienst, A 5 and A 6 with the raising amount of the mittlerer Dienst, A 7, A 8, A 9 and A 10,
// A 9 and A 10 of the gehobener Dienst, A 11, A 12, A 13 three times, A 14 to A 16. There is no
// A 1: it was abolished in 2002.
constexpr std::array<const char*, 21> gradea = {"A 2", "A 3", "A 4",  "A 5",  "A 6",  "A 5",  "A 6",
                                                "A 7", "A 8", "A 9",  "A 10", "A 9",  "A 10", "A 11",
                                                "A 12", "A 13", "A 13", "A 13", "A 14", "A 15", "A 16"};
// The number of the grade A of a group ("A 5" -> 5); 0 for grade R or no group.
int gradnummer(int schema, int gruppe) {
    if (schema != besschemaa || gruppe < 0 || gruppe >= int(gradea.size())) return 0;
    return std::atoi(gradea[size_t(gruppe)] + 2);
}
constexpr std::array<const char*, 2> grader = {"R 1", "R 2"};

// June steps per group of grade A (the old table's length of each grade).
constexpr std::array<int, 21> stufenzahla = {7, 7, 7, 8, 9, 8, 9, 10, 11, 11, 11, 11, 11, 12, 12, 12, 12, 12, 12, 12, 12};

// Transitional steps the transfer annexes do not give a grade (columns 8 to 14 of the July row:
// 8 = to step 2 ... 14 = to step 8): A 2 to A 5 have none to steps 2, 3, 4 and 8, A 6 none to
// step 8, R 2 none to steps 2 and 3. A zero there is the law, not a gap in the table.
struct Annexluecke {
    std::string_view grad;
    std::initializer_list<int> spalten;
};
const Annexluecke annexluecken[] = {
    {"A 2", {8, 9, 10, 14}}, {"A 3", {8, 9, 10, 14}}, {"A 4", {8, 9, 10, 14}},
    {"A 5", {8, 9, 10, 14}}, {"A 6", {14}},           {"R 2", {8, 9}},
};

// Years a step lasts before the next one (index 1 to 7), from 1 July 2009.
constexpr std::array<int, 8> dauerr = {0, 2, 3, 3, 3, 4, 4, 4};
constexpr std::array<int, 8> dauerniedrig = {0, 2, 2, 3, 3, 3, 3, 3};  // list places 0 to 5
constexpr std::array<int, 8> dauerhoch = {0, 2, 2, 3, 3, 4, 4, 4};     // list places 6 to 20

// Grade A: years from the start of the pay seniority to June steps 2 to 12.
constexpr std::array<int, 12> dienstalterjahre = {0, 2, 4, 6, 8, 11, 14, 17, 20, 24, 28, 32};

// Grade R, a step assigned: the later steps after the next June date, by row reached, group and
// June step (`row: years` from the row two below).
struct Rfolge {
    int zeile, jahre;
};
std::vector<Rfolge> rfolge(int m, int gruppe, int altstufe) {
    const std::vector<Rfolge> lang = {{4, 3}, {6, 3}, {8, 3}, {10, 4}, {12, 4}, {14, 4}};
    switch (m) {
    case 0:
        return lang;
    case 2:
        if (gruppe == 0) {
            if (altstufe == 4) return {{6, 2}, {8, 2}, {10, 4}, {12, 4}, {14, 4}};
            return {{6, 3}, {8, 3}, {10, 4}, {12, 4}, {14, 4}};
        }
        // § 5 Abs. 1 Satz 4 BesÜG (Fassung vom 5. Februar 2009): from the age steps 3, 4 and 5 of R 2
        // only the rises into steps 3, 4 and 5 come a year sooner; step 6 follows after its full
        // four years, as in R 1.
        if (altstufe >= 2 && altstufe <= 4) return {{6, 2}, {8, 2}, {10, 4}, {12, 4}, {14, 4}};
        if (altstufe >= 6) return {{6, 3}, {8, 3}, {10, 4}, {12, 4}, {14, 4}};
        return {};
    case 4:
        if (gruppe == 0) {
            if (altstufe == 4) return {{8, 2}, {10, 4}, {12, 4}, {14, 4}};
            return {{8, 3}, {10, 4}, {12, 4}, {14, 4}};
        }
        if (altstufe >= 2 && altstufe <= 4) return {{8, 2}, {10, 4}, {12, 4}, {14, 4}};
        if (altstufe >= 5) return {{8, 3}, {10, 4}, {12, 4}, {14, 4}};
        return {};
    case 6:
        return {{10, 4}, {12, 4}, {14, 4}};
    case 8:
        return {{12, 4}, {14, 4}};
    case 10:
        return {{14, 4}};
    default:
        return {};
    }
}

// Cents to whole euros, half a euro up, still in cents: the July table pays whole euros.
int32_t euroganz(int32_t cent) {
    const int32_t vorzeichen = cent < 0 ? -1 : 1;
    const int32_t betrag = cent < 0 ? -cent : cent;
    return vorzeichen * ((betrag / 100 + (betrag % 100 >= 50 ? 1 : 0)) * 100);
}

Festkomma euroauscent(int64_t cent) { return Festkomma::ausroh(cent * 100); }

// Half a euro and more rounds up (the law's commercial rounding of the transfer amount).
Festkomma vollereuro(Festkomma summe) {
    const int64_t w = summe.ganzzahl();
    const Festkomma rest = summe - Festkomma::ausganzzahl(w);
    return Festkomma::ausganzzahl(rest.roh() > 4999 ? w + 1 : w);
}

// The first July row whose amount reaches the transfer amount; of two equal rows the higher one;
// soldiers on time (Check1) into the step instead of the transitional step before it.
int zeilezuordnen(const std::array<int32_t, 15>& juli, Festkomma betrag, bool soldatzeit) {
    const int64_t cent = betrag.roh() / 100;
    for (int r = 0; r < 15; ++r) {
        if (juli[size_t(r)] <= 0 || juli[size_t(r)] < cent) continue;
        if (r < 14 && juli[size_t(r + 1)] == juli[size_t(r)]) ++r;
        if (soldatzeit && (r == 1 || r == 3)) ++r;
        return r;
    }
    return -1;
}

std::optional<Kalenderdatum> datumlesen(std::string_view text) {
    if (text.size() != 10) return std::nullopt;
    return kalenderdatumlesen(text);
}

// Whether date `a` lies before date `b`, to the day; false when either is no date.
bool datumvor(std::string_view a, std::string_view b) {
    const auto x = datumlesen(a), y = datumlesen(b);
    if (!x || !y) return false;
    return std::tuple(x->jahr, x->monat, x->tag) < std::tuple(y->jahr, y->monat, y->tag);
}

}  // namespace

// --- Texts --------------------------------------------------------------------------------------

std::string beseurotext(int64_t cent) {
    const Betragtext t = betragtextbilden(cent);
    return cent < 0 ? "-" + t.text : t.text;
}

std::string beseurotext(Festkomma euro) { return beseurotext(rundenhalbauf(Festkomma::ausroh(euro.roh() * 100))); }

std::string besvergleichtext(Festkomma cent) { return beseurotext(rundenhalbauf(cent)); }

std::string besmonatstext(int monate) { return "x " + std::to_string(monate) + " ="; }

std::string besneustufentext(int zeile) {
    if (zeile % 2 == 0) return "Stufe " + std::to_string(zeile / 2 + 1);
    return "Überleitungsstufe zu Stufe " + std::to_string((zeile + 1) / 2 + 1);
}

std::string bespostext(int32_t cent) { return "* 0,9756 bei Postnachfolgeunternehmen = " + beseurotext(int64_t(cent)); }

std::string besdatumplusjahre(std::string_view datum, int jahre) {
    auto d = datumlesen(datum);
    if (!d) return {};
    d->jahr += jahre;
    // 29 February moved into a common year: the month's last day, so that the date stays a date.
    if (d->monat == 2 && d->tag == 29 && !schaltjahr(d->jahr)) d->tag = 28;
    return kalenderdatumschreiben(*d);
}

int besmonatsdifferenz(std::string_view von, std::string_view bis) {
    const auto a = datumlesen(von), b = datumlesen(bis);
    if (!a || !b) return 0;
    return (b->jahr - a->jahr) * 12 + b->monat - a->monat;
}

std::optional<std::string> besplausibilitaet(int altstufe, int leistungsstufe) {
    if (leistungsstufe < altstufe) return std::string("Die Stufe mit Leistungsstufen liegt unter der Stufe ohne Leistungsstufen.");
    return std::nullopt;
}

// --- Tables -------------------------------------------------------------------------------------

int besgruppenanzahl(int schema) { return schema == besschemar ? int(grader.size()) : int(gradea.size()); }

bool besueberleitbar(int schema, int gruppe) {
    if (schema == besschemaa) return gruppe >= 0 && gruppe < int(gradea.size());
    if (schema == besschemar) return gruppe == 0 || gruppe == 1;
    return false;
}

std::string besgradtext(int schema, int gruppe) {
    if (!besueberleitbar(schema, gruppe)) return {};
    return schema == besschemar ? grader[size_t(gruppe)] : gradea[size_t(gruppe)];
}

int bestabellensatz(int schema, int gruppe) { return (schema == besschemar ? 2019 : 1981) + gruppe; }

int besstufenzahl(int schema, int gruppe) {
    if (schema == besschemaa && gruppe >= 0 && gruppe < int(stufenzahla.size())) return stufenzahla[size_t(gruppe)];
    return 12;
}

Bestabelle bestabellebilden(int schema, int gruppe, const Tarifsatz& juni, const Tarifsatz& juli) {
    Bestabelle t;
    const std::string grad = besgradtext(schema, gruppe);
    if (grad.empty()) {
        t.fehler = "Für diese Besoldung gibt es keine Überleitung zum 1. Juli 2009.";
        return t;
    }
    // A record beyond every credible amount comes from a damaged file: it holds nothing.
    const Tarifsatz leer{};
    const Tarifsatz& j = tarifsatzglaubhaft(juni) ? juni : leer;
    const Tarifsatz& n = tarifsatzglaubhaft(juli) ? juli : leer;
    const int versatz = schema == besschemar ? 3 : 0;
    for (size_t i = 0; i < 12; ++i) t.juni[i] = std::max(0, j.betraege[i + size_t(versatz)]);
    t.juniallgemeine = schema == besschemaa ? std::max(0, j.betraege[25]) : 0;

    std::array<int32_t, 15> spalte{};
    for (size_t k = 0; k < 15; ++k) spalte[k] = euroganz(std::max(0, n.betraege[k]));
    // A 2 to A 5 of the einfacher Dienst have no transitional steps to steps 2, 3, 4 and 8, A 6 of
    // the einfacher Dienst none to step 8.
    std::array<bool, 15> gestrichen{};
    if (schema == besschemaa && gruppe <= 3)
        for (int k : {8, 9, 10, 14}) gestrichen[size_t(k)] = true;
    if (schema == besschemaa && gruppe == 4) gestrichen[14] = true;
    for (size_t k = 0; k < 15; ++k)
        if (gestrichen[k]) spalte[k] = 0;
    for (size_t k = 0; k < 8; ++k) t.juli[2 * k] = spalte[k];
    for (size_t k = 0; k < 7; ++k) t.juli[2 * k + 1] = spalte[k + 8];
    // § 2 Abs. 2 Satz 3 BesÜG (Fassung vom 5. Februar 2009): "In den Besoldungsgruppen A 2 bis A 8
    // ist zusätzlich ein Betrag von 10,42 Euro hinzuzurechnen." Decided by the grade, not by the
    // place in the list.
    const int nummer = gradnummer(schema, gruppe);
    t.aufstockung = nummer >= 2 && nummer <= 8 ? Festkomma::ausroh(104200) : Festkomma{};

    const int stufen = besstufenzahl(schema, gruppe);
    for (int i = 0; i < stufen; ++i)
        if (t.juni[size_t(i)] <= 0) {
            t.fehler = "Die Besoldungstabelle Juni 2009 (Tarife/20096.ttt) enthält keine Werte für " + grad + ".";
            return t;
        }
    std::array<bool, 15> pflicht{};
    for (size_t k = 0; k < 15; ++k) pflicht[k] = !gestrichen[k];
    for (const Annexluecke& l : annexluecken)
        if (l.grad == grad)
            for (int k : l.spalten) pflicht[size_t(k)] = false;
    for (size_t k = 0; k < 15; ++k)
        if (pflicht[k] && spalte[k] <= 0) {
            t.fehler = "Die Besoldungstabelle Juli 2009 (Tarife/20097.ttt) enthält keine Werte für " + grad + ".";
            return t;
        }
    return t;
}

namespace {

// Record `nummer` of a pay table, read only: a missing file or record reads as zeros.
Tarifsatz tabellensatzlesen(const std::filesystem::path& pfad, int nummer) {
    std::array<std::byte, tarifsatzlaenge> roh{};
    std::ifstream ein(pfad, std::ios::binary);
    if (ein && nummer >= 1) {
        ein.seekg(std::streamoff(nummer - 1) * std::streamoff(tarifsatzlaenge));
        ein.read(reinterpret_cast<char*>(roh.data()), std::streamsize(roh.size()));
        if (ein.gcount() != std::streamsize(roh.size())) roh.fill(std::byte{0});
    }
    return tarifsatzdekodieren(roh);
}

}  // namespace

Bestabelle bestabellelesen(int schema, int gruppe) {
    const int satz = bestabellensatz(schema, gruppe);
    return bestabellebilden(schema, gruppe, tabellensatzlesen(tarifdateipfad(2009, 6), satz),
                            tabellensatzlesen(tarifdateipfad(2009, 7), satz));
}

// --- The June step ------------------------------------------------------------------------------

Besstufen besstufendaten(int schema, int gruppe, std::string_view bda, const Bestabelle& tabelle) {
    Besstufen s;
    s.stufenzahl = besstufenzahl(schema, gruppe);
    const auto beginn = datumlesen(bda);
    if (!beginn) {
        for (size_t i = 0; i < 12; ++i) s.sichtbar[i] = tabelle.juni[i] > 0;
        return s;
    }
    if (schema == besschemar) {
        // The birthday: steps from the first of the birth month at 27, then every two years.
        s.daten[0] = besdatumplusjahre(kalenderdatumschreiben({1, beginn->monat, beginn->jahr}), 27);
        for (size_t k = 1; k < 12; ++k) s.daten[k] = besdatumplusjahre(s.daten[k - 1], 2);
    } else {
        s.daten[0] = kalenderdatumschreiben(*beginn);
        for (size_t k = 1; k < 12; ++k) s.daten[k] = besdatumplusjahre(s.daten[0], dienstalterjahre[k]);
    }
    // A step that begins in July 2009 or later is not reached in June.
    int stufe = 11;
    for (int b = 1; b <= 11; ++b)
        if (besmonatsdifferenz(stichtag, s.daten[size_t(b)]) >= 0) {
            stufe = b - 1;
            const auto vorher = datumlesen(s.daten[size_t(b - 1)]);
            if (vorher && vorher->jahr == 2009 && vorher->monat >= 7) --stufe;
            break;
        }
    if (besmonatsdifferenz(s.daten[11], stichtag) >= 0) {
        stufe = 11;
        s.daten[11] = std::string(stichtag);
    }
    // A pay seniority that begins after June 2009 has reached no step yet: step 1.
    stufe = std::clamp(stufe, 0, s.stufenzahl - 1);
    s.stufe = stufe;
    for (int i = 0; i < 12; ++i) s.sichtbar[size_t(i)] = i >= stufe && tabelle.juni[size_t(i)] > 0;
    return s;
}

// --- The computation ----------------------------------------------------------------------------

void besstufenuebernehmen(Beseingabe& e, const Besstufen& s) {
    e.junidaten = s.daten;
    e.stufenzahl = s.stufenzahl;
    e.junisichtbar = s.sichtbar;
    e.altstufe = e.leistungsstufe = s.stufe;
}

namespace {

void vergleichen(const Beseingabe& e, Besergebnis& r) {
    Besvergleich& v = r.vergleich;
    const int stufenzahl = std::clamp(e.stufenzahl, 1, 12);
    const int alt = std::clamp(e.altstufe, 0, 11);
    const auto& neu = r.zeilen;

    v.junidaten = e.junidaten;
    v.alteralt = e.junidaten[size_t(stufenzahl - 1)];
    // The comparison runs to the later of the two final steps.
    if (datumlesen(neu[14].datum) && besmonatsdifferenz(v.alteralt, neu[14].datum) >= 0) v.vergleichsende = neu[14].datum;
    else v.vergleichsende = v.alteralt;

    // The old course: the chosen June step from the transfer day, each later step until the next.
    v.junidaten[size_t(alt)] = std::string(stichtag);
    for (int i = 0; i + 1 < stufenzahl; ++i) {
        if (besmonatsdifferenz(stichtag, v.junidaten[size_t(i + 1)]) > 0)
            v.monatealt[size_t(i)] = besmonatsdifferenz(v.junidaten[size_t(i)], v.junidaten[size_t(i + 1)]);
        v.monatealt[12] += v.monatealt[size_t(i)];
    }
    v.monatealt[size_t(stufenzahl - 1)] = besmonatsdifferenz(v.junidaten[size_t(stufenzahl - 1)], v.vergleichsende);
    v.monatealt[12] += v.monatealt[size_t(stufenzahl - 1)];
    v.malsichtbar = e.junisichtbar;

    for (size_t i = 0; i < 12; ++i) {
        v.betraegealt[i] = v.malsichtbar[i] ? Festkomma::ausganzzahl(int64_t(v.monatealt[i]) * e.tabelle.juni[i]) : Festkomma{};
        v.betraegealt[12] += v.betraegealt[i];
    }
    v.betraegealt[13] = Festkomma::ausroh(r.stellenzulage.roh() * 100 * v.monatealt[12]);
    v.betraegealt[14] = v.betraegealt[12] + v.betraegealt[13];
    // Specified in floating point, taken back to four decimals, ties to even.
    v.betraegealt[15] = Festkomma::ausdouble(v.betraegealt[14].alsdouble() * 0.025);
    v.betraegealt[16] = Festkomma::ausdouble(r.aufstockung.alsdouble() * 100.0 * v.monatealt[12]);
    v.betraegealt[17] = v.betraegealt[14] + v.betraegealt[15] + v.betraegealt[16];

    // The new course: each shown row until the next shown one within five rows; the final row to
    // the end of the comparison.
    std::array<bool, 15> gezeigt{};
    for (size_t z = 0; z < 15; ++z) {
        r.zeilen[z].vergleichsichtbar = r.zeilen[z].vergleichsichtbar && r.zeilen[z].datumsichtbar;
        gezeigt[z] = r.zeilen[z].vergleichsichtbar;
    }
    for (int z = 0; z < 14; ++z) {
        if (!gezeigt[size_t(z)]) continue;
        for (int n = z + 1; n <= std::min(z + 5, 14); ++n)
            if (gezeigt[size_t(n)]) {
                v.monateneu[size_t(z)] = besmonatsdifferenz(neu[size_t(z)].datum, neu[size_t(n)].datum);
                break;
            }
        v.betraegeneu[size_t(z)] = Festkomma::ausganzzahl(int64_t(e.tabelle.juli[size_t(z)]) * v.monateneu[size_t(z)]);
    }
    v.monateneu[14] = besmonatsdifferenz(neu[14].datum, v.vergleichsende);
    v.betraegeneu[14] = Festkomma::ausganzzahl(int64_t(e.tabelle.juli[14]) * v.monateneu[14]);
    for (size_t z = 0; z < 15; ++z) {
        v.betraegeneu[15] += v.betraegeneu[z];
        v.monateneu[15] += v.monateneu[z];
    }
    v.ergebnis = v.betraegeneu[15] - v.betraegealt[17];
}

void datenbilden(const Beseingabe& e, Besergebnis& r) {
    auto& z = r.zeilen;
    const int m = r.neustufe;
    const int alt = std::clamp(e.altstufe, 0, 11);
    const auto& dauer = r.erfahrungszeiten;
    const bool gradr = e.schema == besschemar;
    const int g = e.gruppe;
    // The date on which the next June step would have been reached. After the group's final step
    // there is none: its date past the group's steps belongs to no step.
    const std::string naechster = alt + 1 < std::clamp(e.stufenzahl, 1, 12) ? e.junidaten[size_t(alt + 1)] : std::string();
    // § 3 Abs. 2 Satz 1 BesÜG (Fassung vom 5. Februar 2009): a transitional step leads to its step
    // when the June pay would have risen, at the latest when an ordinary rise from 1 July 2009
    // allows it (the experience time of the step it leads from). The cap holds whether or not a
    // further June step exists; without one only the cap is left.
    std::string ueberleitungsziel = naechster;
    if (m % 2 == 1) {
        const std::string spaetestens = besdatumplusjahre(stichtag, dauer[size_t((m + 1) / 2)]);
        if (naechster.empty() || datumvor(spaetestens, naechster)) ueberleitungsziel = spaetestens;
    }
    auto datum = [&](int zeile) -> std::string& { return z[size_t(zeile)].datum; };
    auto plus = [&](int zeile, int jahre) { datum(zeile) = besdatumplusjahre(datum(zeile - 2), jahre); };
    auto voll = [&](int zeile) {
        z[size_t(zeile)].datumsichtbar = z[size_t(zeile)].sichtbar = z[size_t(zeile)].vergleichsichtbar = true;
    };

    datum(m) = std::string(stichtag);
    voll(m);
    for (int k = m % 2 == 0 ? m + 2 : m + 1; k <= 14; k += 2) voll(k);
    if (m > 0) z[size_t(m - 1)].sichtbar = true;

    const bool stufe = m % 2 == 0;
    if (stufe && m <= 12)
        for (int k = m + 2; k <= 14; k += 2) plus(k, k == 2 ? 2 : dauer[size_t(k / 2)]);
    if (!stufe && !gradr) {
        datum(m + 1) = ueberleitungsziel;
        for (int k = m + 3; k <= 14; k += 2) plus(k, k == 6 || k == 8 ? 3 : dauer[size_t(k / 2)]);
    }
    if (!stufe && gradr && m <= 9) {
        // The step after a transitional step of grade R is skipped: the next June date leads to
        // the step after it.
        z[size_t(m + 1)].datumsichtbar = false;
        datum(m + 3) = naechster;
        for (int k = m + 5; k <= 14; k += 2) plus(k, k == 6 || k == 8 ? 3 : dauer[size_t(k / 2)]);
        if (m == 9) datum(14) = besdatumplusjahre(datum(9), 4);
    }
    if (!stufe && gradr && m >= 11) {
        datum(m + 1) = naechster;
        if (m == 11) datum(14) = besdatumplusjahre(datum(11), 4);
    }
    if (stufe && gradr && m <= 12 && !naechster.empty()) {
        datum(m + 2) = naechster;
        for (const Rfolge& f : rfolge(m, g, alt)) plus(f.zeile, f.jahre);
    }
    if (!gradr && m <= 12) {
        // § 3 Abs. 1 Satz 3 BesÜG (Fassung vom 5. Februar 2009): from any step of A 2 to A 5 (both
        // services), and from step 7 of A 6, the next step comes on the old-law date when that is
        // earlier.
        const int grad = gradnummer(e.schema, g);
        if (grad >= 2 && grad <= 5 && stufe) {
            if (besmonatsdifferenz(naechster, datum(m + 2)) > 0) {
                datum(m + 2) = naechster;
                for (int k = m + 4; k <= 14; k += 2) plus(k, dauer[size_t(k / 2)]);
            }
        } else if (grad == 6 && m == 12) {
            if (besmonatsdifferenz(naechster, datum(14)) > 0) datum(14) = naechster;
        } else if (g >= 7 && g <= 14 && m == 8) {
            // Paid from the day the June pay would have risen: without such a day, never.
            if (!naechster.empty()) {
                datum(9) = naechster;
                voll(9);
            }
        } else if (g >= 19 && !stufe) {
            z[size_t(m + 1)].datumsichtbar = false;
            datum(m + 3) = ueberleitungsziel;
            for (int k = m + 5; k <= 14; k += 2) plus(k, dauer[size_t(k / 2)]);
        }
    }
    // A date that could not be formed (no next June step) is not shown.
    for (auto& zeile : z)
        if (zeile.datum.empty()) zeile.datumsichtbar = false;
}

}  // namespace

Besergebnis besberechnung(const Beseingabe& e) {
    Besergebnis r;
    if (!e.tabelle.brauchbar()) {
        r.fehler = e.tabelle.fehler;
        r.vergleich.junidaten = e.junidaten;
        return r;
    }
    const auto& juni = e.tabelle.juni;
    const int alt = std::clamp(e.altstufe, 0, 11);
    const int mit = std::clamp(e.leistungsstufe, 0, 11);

    // The transfer amount: June basic pay, job allowance, 2.5 % of both for the special payment,
    // the top-up of the low grades and the compensatory allowance, rounded to whole euros.
    r.grundgehaltohne = euroauscent(juni[size_t(alt)]);
    r.grundgehaltmit = euroauscent(juni[size_t(mit)]);
    r.stellenzulage = e.stellenzulage;
    r.ausgleichszulage = e.ausgleichszulage;
    r.aufstockung = e.tabelle.aufstockung;
    r.zwischensummeohne = r.grundgehaltohne + r.stellenzulage;
    r.zwischensummemit = r.grundgehaltmit + r.stellenzulage;
    // Specified in floating point and kept to four decimals: rounding the 2.5 % to cents first
    // would move some amounts across the half euro.
    r.erhoehungohne = Festkomma::ausdouble(r.zwischensummeohne.alsdouble() * 0.025);
    r.erhoehungmit = Festkomma::ausdouble(r.zwischensummemit.alsdouble() * 0.025);
    r.summeohne = r.zwischensummeohne + r.erhoehungohne + r.aufstockung + r.ausgleichszulage;
    r.summemit = r.zwischensummemit + r.erhoehungmit + r.aufstockung + r.ausgleichszulage;
    r.ueberleitungsbetragohne = vollereuro(r.summeohne);
    r.ueberleitungsbetragmit = vollereuro(r.summemit);

    r.neustufe = zeilezuordnen(e.tabelle.juli, r.ueberleitungsbetragohne, e.soldatzeit);
    r.neustufemit = zeilezuordnen(e.tabelle.juli, r.ueberleitungsbetragmit, e.soldatzeit);

    // The durations of soldiers on time are not defined: they keep the standard ones.
    r.erfahrungszeiten = e.schema == besschemar ? dauerr : e.gruppe <= 5 ? dauerniedrig : dauerhoch;

    if (r.neustufe < 0 || r.neustufemit < 0) {
        // Above every July amount no row is reached: nothing to show, date or carry.
        r.fehler = besueberendstufetext;
        r.vergleich.junidaten = e.junidaten;
        return r;
    }

    datenbilden(e, r);
    r.zeilen[size_t(r.neustufemit)].sichtbar = true;
    if (!datumlesen(e.bda))
        for (auto& z : r.zeilen) z.datumsichtbar = false;
    r.zeilen[size_t(r.neustufe)].farbe = Besfarbe::gelb;
    r.zeilen[size_t(r.neustufemit)].farbe = Besfarbe::gruen;

    r.betragmit = e.tabelle.juli[size_t(r.neustufemit)];
    r.betragohne = e.tabelle.juli[size_t(r.neustufe)];
    r.mehrbetrag = r.betragmit - r.betragohne;

    vergleichen(e, r);

    // The postal successor companies pay 97.56 % of the amount without the top-up of the low grades.
    if (e.gebiet == 17) {
        r.post = true;
        const double euro = (r.betragmit / 100.0 - r.aufstockung.alsdouble()) * 0.9756;
        r.postbetrag = int32_t(rundenhalbauf(euro * 100.0));
    }
    return r;
}

}  // namespace soldara

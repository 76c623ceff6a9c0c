/*
 * Moves an employee from the pay table of October 2009 to table S of November 2009.
 * stufebeginnverarbeiten derives the notional hiring date from the start of the old step;
 * vergleichsentgeltberechnen builds the comparison pay from the October row; sstufezuordnen needs
 * that result to find the S step and the next rise. Its outcome feeds the values for the case and
 * the monthly check grid. Groups are table rows, so S 8 is row 10 (18 - 10) and old group 9 is row
 * 6 (15 - 6); steps count from 0. Table amounts are in cents, comparison pay and allowances in
 * euros.
 */
#include "calculators/sozialumstieg/sozialumstieg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calc/tarifwerte.h"
#include "calculators/sozialumstieg/merkmalstexte.h"
#include "common/betrag.h"
#include "common/festkomma.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "platform/drucker.h"
#include "printing/druckrahmen.h"
#include "tables/tariftabellen.h"

namespace soldara {

namespace {

// Year of the key date. The month counts below treat a date as year * 12 + month and subtract it
// from October or November of this year.
constexpr int stichjahr = 2009;

// The number at the start of `text` as Val reads it: digits only, anything else ends it.
int zahl(std::string_view text) {
    // Text without a leading digit gives 0, so an unfilled "__" reads as month or day 0 and not as
    // an error.
    int wert = 0;
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) wert = wert * 10 + (text[i] - '0');
    return wert;
}

std::string_view teil(std::string_view text, size_t von, size_t laenge) {
    // substr throws when the start lies beyond the end; the guard makes a short date yield empty
    // parts, which zahl reads as 0.
    if (von >= text.size()) return {};
    return text.substr(von, laenge);
}
int tag(std::string_view d) { return zahl(teil(d, 0, 2)); }
int monat(std::string_view d) { return zahl(teil(d, 3, 2)); }
// Takes the last four characters, so the year is found without regard to what precedes it; a text
// shorter than four gives 0.
int jahr(std::string_view d) { return d.size() >= 4 ? zahl(d.substr(d.size() - 4)) : 0; }

// A date the step progression accepts: "TT.MM.JJJJ" with a year from 1920 to 2020.
bool datumbrauchbar(std::string_view d) {
    // The length test comes first because the next line reads d[2] directly.
    if (trimmen(d).empty() || d.size() < 10) return false;
    if (d.substr(0, 2) == "__" || d[2] != '.' || d.substr(2, 4) == ".  .") return false;
    const int j = jahr(d);
    return j >= 1920 && j <= 2020;
}

// "TT.MM." of a date followed by its year plus `jahre`.
std::string jahrespaeter(std::string_view d, int jahre) {
    // `jahre` may be negative: "01.12.2006" with -3 gives "01.12.2003", which is how a step start
    // is turned back into a hiring date.
    return std::string(teil(d, 0, 6)) + std::to_string(jahr(d) + jahre);
}

std::string rechtsbuendig(std::string_view text, size_t breite) {
    // Counts characters and not bytes, so a text with umlauts or a euro sign is padded to the same
    // visible width.
    const size_t n = zeichenanzahl(text);
    if (n >= breite) return std::string(text);
    return std::string(breite - n, ' ') + std::string(text);
}

// The last `n` characters (all of a shorter text).
std::string rechts(std::string_view text, size_t n) {
    const size_t anzahl = zeichenanzahl(text);
    if (anzahl <= n) return std::string(text);
    size_t i = 0;
    // utf8lesen moves `i` past one whole character per call, so the cut never falls inside a
    // multi-byte character.
    for (size_t z = 0; z < anzahl - n; ++z) utf8lesen(text, i);
    return std::string(text.substr(i));
}

// A euro amount as the cents it shows (the display rounds half away from zero).
int64_t anzeigecent(float euro) { return rundenhalbauf(static_cast<double>(euro) * 100.0); }

std::string centtext(int64_t cent) {
    // The minus sign is put in front here, so differences in the grid and reversed amounts share
    // one format.
    const Betragtext b = betragtextbilden(cent);
    return cent < 0 ? "-" + b.text : b.text;
}

// The euro value V(k) of a table value in cents, in single precision.
float euro(int32_t cent) { return static_cast<float>(cent) / 100.0f; }

}  // namespace

// ---------------------------------------------------------------- tables

int sozialsatznummer(int land, int zeile) {
    const int start = tarifabschnittstart(14);
    // Row 20 ("S 11 Ü") was added after the section was full and lies in the record before it.
    const int satz = zeile == 20 ? start - 1 : start + zeile;
    // Each area has its own block of tarifgebietsaetze records, so the same row of the next area
    // lies exactly that many records further on.
    return satz + land * tarifgebietsaetze;
}

// Fills the rows of one area for October and November. A missing file leaves its month untouched,
// and the later steps then answer with the text from tabellenfehlttext instead of computing.
Sozialtabellen sozialtabellenladen(int land) {
    Sozialtabellen t;
    auto laden = [&](int monatszahl, std::array<Tarifsatz, sozialzeilen>& zeilen, std::array<bool, sozialzeilen>& da) {
        const auto pfad = tarifdateipfad(stichjahr, monatszahl);
        std::error_code fehler;
        if (!std::filesystem::exists(pfad, fehler)) return;  // opening would create it
        Satzdatei datei(pfad, tarifsatzlaenge);
        for (int z = 0; z < sozialzeilen; ++z) {
            const int nummer = sozialsatznummer(land, z);
            // The number is cast to size_t for reading, where a negative one would turn into a
            // huge record number.
            if (nummer < 1) continue;
            std::array<std::byte, tarifsatzlaenge> daten{};
            datei.lesen(static_cast<size_t>(nummer), daten);
            Tarifsatz satz = tarifsatzdekodieren(daten);
            // An implausible record is skipped before anything is stored, so neither the row nor
            // its flag changes.
            if (!tarifsatzglaubhaft(satz)) continue;
            bool belegt = false;
            // A row whose six amounts are all 0 is stored but flagged as absent; otherwise an
            // empty record would pass as a pay of 0,00.
            for (int i = 0; i < 6; ++i) belegt = belegt || satz.betraege[static_cast<size_t>(i)] != 0;
            zeilen[static_cast<size_t>(z)] = satz;
            da[static_cast<size_t>(z)] = belegt;
        }
    };
    laden(10, t.oktober, t.oktobervorhanden);
    laden(11, t.november, t.novembervorhanden);
    return t;
}

// Translates a table row back to the group's name: October row 6 gives "9", November row 10 gives
// "S 8", and the November rows 17 to 20 give the special "Ü" groups in the order of the list.
std::string tabellenfehlttext(bool november, int zeile) {
    std::string gruppe;
    if (november) {
        static constexpr std::array<std::string_view, 4> sonder{"S 16 Ü", "S 13 Ü", "S 12 Ü", "S 11 Ü"};
        gruppe = zeile >= 17 && zeile <= 20 ? std::string(sonder[static_cast<size_t>(zeile - 17)])
                                            : "S " + std::to_string(18 - zeile);
    } else {
        gruppe = std::to_string(15 - zeile);
    }
    return std::string("Für ") + (november ? "November" : "Oktober") + " 2009 ist keine Entgelttabelle für die Entgeltgruppe " +
           gruppe + " installiert.";
}

// ---------------------------------------------------------------- captions

std::string altgruppenbeschriftung(int altgruppe) {
    // Row 6 would come out as 9 from the formula too; it only gets a shorter, indented caption.
    if (altgruppe == 6) return "  Entgeltgr. 9";
    return "Entgeltgruppe " + std::to_string(15 - altgruppe);
}

std::string sgruppenbeschriftung(int gruppeS) { return "Entgeltgruppe S " + std::to_string(18 - gruppeS); }

std::array<std::string, 6> sstufenbeschriftungen(int gruppeS) {
    std::array<std::string, 6> t{"Stufe 1 (im 1. Jahr)", "Stufe 2 (ab 2. Jahr)", "Stufe 3 (ab 5. Jahr)",
                                 "Stufe 4 (ab 9. Jahr)", "Stufe 5 (ab 13. Jahr)", "Stufe 6 (ab 18. Jahr)"};
    // In S 8 step 4 lasts eight years and step 5 ten, so step 5 starts in year 9 + 8 = 17 and step
    // 6 in year 17 + 10 = 27.
    if (gruppeS == 10) {
        t[4] = "Stufe 5 (ab 17. Jahr)";
        t[5] = "Stufe 6 (ab 27. Jahr)";
    }
    return t;
}

std::string eurotext(float betrag) { return centtext(anzeigecent(betrag)); }

// ---------------------------------------------------------------- step date

std::optional<char> stufebeginnzeichen(char taste) {
    // Filters single keys for the date field: a comma becomes the dot, digits and the dot pass
    // unchanged, and nullopt tells the caller that the key is not accepted.
    if (taste == ',') return '.';
    if (taste == '.' || (taste >= '0' && taste <= '9')) return taste;
    return std::nullopt;
}

bool stufebeginngueltig(std::string_view d) {
    // The form is tested before the numbers, because zahl stops silently at the first character
    // that is no digit.
    if (d.size() != 10 || d[2] != '.' || d[5] != '.') return false;
    for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
        if (d[i] < '0' || d[i] > '9') return false;
    const int j = jahr(d);
    return monat(d) <= 12 && tag(d) <= 31 && j >= 1960 && j <= 2009;
}

// Limits the entered start of the old step to the longest time the step can have lasted and
// derives the notional hiring date from it. Example: step 3 (altstufe 2) since "01.05.2005" makes
// 54 months, more than 36, so the start becomes "01.12.2006", korrigiert is set, the hiring date
// is "01.12.2003" and the label "(3 J.ab 01.12.2006)".
Stufenbeginnergebnis stufebeginnverarbeiten(int altstufe, std::string_view stufebeginn, int s8schalter, int gpschalter) {
    Stufenbeginnergebnis r;
    // Without an entry the step counts as begun on 1 January 2009, so the date arithmetic below
    // has a year to work with.
    r.stufebeginn = trimmen(stufebeginn).empty() ? "01.01.2009" : std::string(stufebeginn);
    const int m = (stichjahr * 12 + 11) - (jahr(r.stufebeginn) * 12 + monat(r.stufebeginn));
    struct Grenze {
        int monate;
        const char* datum;
        int jahre;
    };
    // The longest a step may have lasted by 1 November 2009, and the years from the hiring date
    // to the start of the step.
    constexpr std::array<Grenze, 6> grenzen{{
        {12, "01.12.2008", 0}, {24, "01.12.2007", 1}, {36, "01.12.2006", 3},
        {48, "01.12.2005", 6}, {60, "01.12.2004", 10}, {-1, "", 15},
    }};
    // The clamp keeps the index inside the six limits whatever step is passed in.
    const int stufe = std::clamp(altstufe, 0, 5);
    Grenze g = grenzen[static_cast<size_t>(stufe)];
    // With the switch on, step 4 lasts nine years, hence 108 months. The six years before it are
    // unchanged, but step 5 then starts after 6 + 9 = 15 years instead of 10, which the next line
    // sets.
    if (stufe == 3 && s8schalter == 1) g = {108, "01.12.2000", 6};
    if (stufe == 4 && s8schalter == 1) g.jahre = 15;
    // With the more-favourable check on, the real start of step 5 stands; under S 8/9 step 5 is
    // the end step.
    const bool pruefen = g.monate >= 0 && !(stufe == 4 && (gpschalter != 0 || s8schalter != 0));
    if (pruefen && m > g.monate) {
        r.stufebeginn = g.datum;
        r.korrigiert = true;
    }
    // Must follow the correction above: taken from the uncorrected start, the hiring date would
    // contradict the step that is shown.
    r.stufenlaufzeitbeginn = jahrespaeter(r.stufebeginn, -g.jahre);
    const std::string& d = r.stufebeginn;
    if (stufe == 0) r.jahretext = "(1 J.ab " + d + ")";
    else if (stufe == 3 && s8schalter == 1) r.jahretext = "(9 J.ab " + d + ")";
    else if ((stufe == 4 && s8schalter == 1) || stufe == 5) r.jahretext = "(Endst.ab " + rechts(d, 7) + ")";
    else r.jahretext = "(" + std::to_string(stufe + 1) + " J.ab " + d + ")";
    return r;
}

// ---------------------------------------------------------------- step/year labels

std::optional<std::string> stufenzuordnung(int altstufe, int j, int s8schalter) {
    // Builds the label "step/year within the step" from the full years `j` since the notional
    // hiring date. Step 3 after 4 years gives "3/2", as its first year begins after 3. Too few
    // years for the step give nullopt, and std::min holds the label at the step's last year when
    // `j` runs past it.
    auto l = [](int stufe, const std::string& jahr) { return std::to_string(stufe) + "/" + jahr; };
    auto n = [](int x) { return std::to_string(x); };
    const int stufe = altstufe + 1;
    // Only steps 4 to 6 differ under the switch, because step 4 then has nine years; steps 1 to 3
    // fall through to the general cases.
    if (s8schalter == 1 && stufe >= 4) {
        if (stufe == 4) {
            if (j < 6) return std::nullopt;
            return l(4, n(std::min(j - 5, 9)));
        }
        if (stufe == 5) {
            if (j < 15) return std::nullopt;
            return l(5, n(j - 14));
        }
        if (j < 15) return std::nullopt;
        return l(6, j == 15 ? "1" : "2");
    }
    switch (stufe) {
    case 1: return "1/-";
    case 2: return j < 1 ? std::nullopt : std::optional(l(2, j == 1 ? "1" : "2"));
    case 3: return j < 3 ? std::nullopt : std::optional(l(3, n(std::min(j - 2, 3))));
    case 4: return j < 6 ? std::nullopt : std::optional(l(4, n(std::min(j - 5, 4))));
    case 5: return j < 10 ? std::nullopt : std::optional(l(5, n(std::min(j - 9, 5))));
    case 6:
        if (j < 15) return std::nullopt;
        return j >= 26 ? "6/-" : l(6, n(j - 14));
    default: return std::nullopt;
    }
}

namespace {

// Table S: one year in step 1, three in step 2, four in steps 3 and 4, five in step 5.
std::optional<std::string> tabellesleiter(int j) {
    // Each bound is the last full year of a step and each subtrahend the year before its first: 5
    // years give "3/2", 12 years give "5/1". The caption years and the month limits in
    // sstufezuordnen follow the same ladder.
    if (j < 0) return std::nullopt;
    if (j == 0) return "1/-";
    if (j <= 3) return "2/" + std::to_string(j);
    if (j <= 7) return "3/" + std::to_string(j - 3);
    if (j <= 11) return "4/" + std::to_string(j - 7);
    if (j <= 16) return "5/" + std::to_string(j - 11);
    return "6/-";
}

// S 8: eight years in step 4, ten in step 5.
std::optional<std::string> s8leiter(int j) {
    if (j < 0) return std::nullopt;
    // Up to 7 years both ladders are the same; from 8 on step 4 takes until year 15 and step 5
    // until year 25.
    if (j <= 7) return tabellesleiter(j);
    if (j <= 15) return "4/" + std::to_string(j - 7);
    if (j <= 25) return "5/" + std::to_string(j - 15);
    return "6/-";
}

}  // namespace

std::optional<std::string> stufenzuordnungS(int j, int gruppeS, int fallgruppennummer, int s8schalter, int altgruppe) {
    if (s8schalter == 1) {
        std::optional<std::string> t = s8leiter(j);
        // With the switch on, a negative year count shows as step 1; without it the caller gets
        // nullopt.
        if (!t) t = "1/-";
        // Old group 9 moving to S 9 goes back to the general ladder from 12 full years on, the
        // point where the two ladders part: 12 years are "4/5" in S 8 but "5/1" in general.
        if (gruppeS == 9 && altgruppe == 6 && j >= 12) t = tabellesleiter(j);
        return t;
    }
    std::optional<std::string> t = tabellesleiter(j);
    // This case group ends with step 4, so from 12 years on the label names no year.
    if (gruppeS == 14 && fallgruppennummer == 5 && j >= 12) t = "4/-";
    if (gruppeS == 10) {
        if (fallgruppennummer == 13 && j >= 12) t = "4/-";
        else if (fallgruppennummer <= 12 && j >= 12) t = s8leiter(j);
    }
    return t;
}

// ---------------------------------------------------------------- comparison pay

Vergleichsergebnis vergleichsentgeltberechnen(const Umstiegseingaben& e, const Sozialtabellen& t) {
    // Sums table pay and allowances for the old step, adds 2.65 percent where a further rise lay
    // ahead, and returns all parts by slot. When the October row is missing it stops with a
    // message, gueltig is not set, and sstufezuordnen passes the message on.
    Vergleichsergebnis r;
    r.label1 = "Tabellenentgelt " + altgruppenbeschriftung(e.altgruppe);
    // Rows 3 to 13 are the old groups 12 to 2; the range test must stand first, as the row is used
    // as an index right after.
    if (e.altgruppe < 3 || e.altgruppe > 13 || !t.oktobervorhanden[static_cast<size_t>(e.altgruppe)]) {
        r.fehlermeldung = tabellenfehlttext(false, std::clamp(e.altgruppe, 3, 13));
        return r;
    }
    r.gueltig = true;
    // Slots 0 to 5 hold the six table amounts in cents. The others are in euros: 6 end step
    // supplement, 7 vgz, 8 sum, 9 increase, 10 comparison pay, 12 other pay. Readers of slots 0 to
    // 5 have to divide by 100.
    auto& vw = r.vergleichswerte;
    const Tarifsatz& zeile = t.oktober[static_cast<size_t>(e.altgruppe)];
    for (size_t i = 0; i < 6; ++i) {
        vw[i] = static_cast<float>(zeile.betraege[i]);
        r.stufentexte[i] = eurotext(vw[i] / 100.0f);
    }
    vw[12] = e.sonstiges;
    r.stufentexte[11] = e.stufenlaufzeitbeginn;

    // Months from the hiring date to 1 October 2009, the key date's month.
    const std::string& beginn = e.stufenlaufzeitbeginn;
    r.datumbrauchbar = datumbrauchbar(beginn);
    if (r.datumbrauchbar) {
        r.stufenmonate = 12 * (stichjahr - jahr(beginn)) + (10 - monat(beginn));
        r.zuordnung = stufenzuordnung(e.altstufe, r.stufenmonate / 12, e.s8schalter);
    }
    // The running year of employment, counted from 1: 71 months are 5 full years, so the sixth
    // year is running.
    r.jahrealt = r.stufenmonate / 12 + 1;

    // Who would have reached the next step on the key date counts with it.
    const int altstufe = std::clamp(e.altstufe, 0, 5);
    r.stufe = altstufe;
    const std::string stichtag = r.datumbrauchbar ? jahrespaeter(beginn, r.jahrealt) : std::string();
    // True for a hiring date of 1 November. "01.11.2003" gives 71 months up to October, year 6 is
    // running, and the date plus 6 years is the key date. As 6 is one of the years in which a step
    // ends, the person counts with the next step.
    if (stichtag == "01.11.2009") {
        // Years after which steps 2 to 6 begin. The S 8/9 list lacks 10, because step 4 then runs
        // on to year 15.
        static constexpr std::array<int, 5> aufstiegsjahre{1, 3, 6, 10, 15};
        static constexpr std::array<int, 4> aufstiegsjahres8{1, 3, 6, 15};
        const bool aufstieg = e.s8schalter == 1
                                  ? std::find(aufstiegsjahres8.begin(), aufstiegsjahres8.end(), r.jahrealt) != aufstiegsjahres8.end()
                                  : std::find(aufstiegsjahre.begin(), aufstiegsjahre.end(), r.jahrealt) != aufstiegsjahre.end();
        if (aufstieg) {
            r.fiktiv = true;
            r.stufe = std::min(r.stufe + 1, 5);
            r.jahrefiktivtext = "fiktiv ab 1.10.2009";
        }
    } else {
        r.fiktivtext = "am Stichtag also im Jahre";
    }

    // The first and the last step get no increase; the steps between get 2.65 percent. This looks
    // at the step after the notional rise, so someone counted into step 6 gets none.
    if (r.stufe == 0) {
        r.prozente = "+ 0,00 Prozent";
        r.grund = "wegen Stufe 1";
    } else if (r.stufe == 5) {
        r.prozente = "+ 0,00 Prozent";
        r.grund = "wegen Endstufe";
    } else {
        r.prozente = "+ 2,65 Prozent";
        r.steigerungssatz = 0.0265f;
    }
    // Exceptions in this order: the last that applies names the reason.
    auto ausnahme = [&](bool gilt, std::string grund) {
        if (!gilt) return;
        r.prozente = "+ 0,00 Prozent";
        r.grund = std::move(grund);
        r.steigerungssatz = 0;
    };
    const int g = e.gruppeS;
    ausnahme(e.altgruppe == 6 && (g == 9 || g == 10) && e.uebergeleitet && altstufe >= 4, "weil in Endstufe");
    // This condition and the next match those by which sstufezuordnen picks the "Ü" rows; a change
    // to one side must be made on the other, or the reason and the row would disagree.
    ausnahme(g == 2 && e.vgz > 0 && e.uebergeleitet && (altstufe == 2 || altstufe == 3), "weil bes. Tabellenwerte S 16 Ü");
    ausnahme(g >= 5 && g <= 7 && e.vgz > 0 && e.uebergeleitet, "weil bes. Tabellenwerte S " + std::to_string(18 - g) + " Ü");
    ausnahme(e.endstufenerhoehung > 0, "wegen Endstufenerhöhung");
    ausnahme(!e.uebergeleitet, "wegen Einstellung nach dem 30.09.05");

    vw[7] = e.vgz;
    vw[6] = e.endstufenerhoehung;
    // The table amount is divided here because the allowances are already in euros: 250000 cents
    // with a vgz of 37.00 give 2537.00, and the increase at 2.65 percent is 67.2305, rounded to
    // 67.23.
    vw[8] = vw[static_cast<size_t>(r.stufe)] / 100.0f + vw[6] + vw[7] + vw[12];
    r.endstufesichtbar = vw[6] != 0;
    r.vgzsichtbar = vw[7] != 0;
    r.sonstigessichtbar = vw[12] != 0;

    vw[9] = steigerungrunden(vw[8] * r.steigerungssatz);
    vw[10] = vw[9] + vw[8];

    r.stufentexte[6] = "   " + eurotext(vw[6]);
    r.stufentexte[7] = rechtsbuendig(eurotext(vw[7]), 10);
    r.stufentexte[8] = eurotext(vw[8]);
    r.stufentexte[9] = rechtsbuendig(eurotext(vw[9]), 10);
    r.stufentexte[10] = eurotext(vw[10]);
    r.stufentexte[12] = "   " + eurotext(vw[12]);
    return r;
}

// Rounds by the third decimal alone: up to 4 the amount is cut to cents, from 5 on a cent is
// added. 12.344 gives 12.34 and 12.346 gives 12.35. The arithmetic stays in single precision up to
// the final addition, so switching types can shift amounts by a cent.
float steigerungrunden(float erhoehung) {
    const int64_t tausendstel = static_cast<int64_t>(std::trunc(erhoehung * 1000.0f)) % 10;
    const float abgeschnitten = std::trunc(erhoehung * 100.0f) / 100.0f;
    return tausendstel <= 4 ? abgeschnitten : static_cast<float>(static_cast<double>(abgeschnitten) + 0.01);
}

// ---------------------------------------------------------------- step in table S

std::string guenstigertext() {
    static constexpr std::array<std::string_view, 8> zeilen{
        "Bitte prüfen Sie, ob die Überleitung aus Entgeltstufe 5", "ein höheres Vergleichsentgelt ergibt.",
        "Die VKA hat es in das eigene Ermessen des",                "Arbeitgebers gestellt, die für den Beschäftigten",
        "günstigste Berechnungsweise zu wählen.",                   "Damit das Programm den tatsächlichen Beginn",
        "der Entgeltstufe 5 akzepieren kann,",                      "ist die Schaltfläche GP aktiv (grün) sein.",
    };
    std::string text;
    // Ends every line with a carriage return, the last one included; wahlrechttext puts it only
    // between lines.
    for (auto z : zeilen) text += std::string(z) + "\r";
    return text;
}

std::string wahlrechttext() {
    static constexpr std::array<std::string_view, 10> zeilen{
        "A C H T U N G",
        "Die Überleitung von Entgeltgruppe 8 nach Entgeltgruppe S 8",
        "ist unter folgenden Voraussetzungen von einem bis 31.12.2009",
        "zu stellenden Antrag abhängig:",
        "- der Beschäftigte wurde vor Vollendung des vierjährigen",
        "   Aufstiegszeitraums am 1.10.2005 in den TVöD übergeleitet und",
        "- bei ihm ist nach der Überleitung wegen Unterbrechung des Aufstiegs",
        "   nach § 8 Abs. 1 Satz 2 TVÜ-VKA (z.B. wegen Elternzeit) keine",
        "   Höhergruppierung in die Entgeltgruppe 9 nach § 8 Abs. 3",
        "   Satz 1 i.V.m. Abs. 1 TVÜ-VKA erfolgt.",
    };
    std::string text;
    for (size_t i = 0; i < zeilen.size(); ++i) text += (i ? "\r" : "") + std::string(zeilen[i]);
    return text;
}

std::string begruendungstext(int n) { return "gemäß TVÜ-VKA § 28a Abs. 4 Satz " + std::to_string(n); }

// Finds the S row, then the step by length of service, corrects the step by pay for people in the
// old end step, and works out the next rise and the texts from it. Later blocks overwrite flags
// and texts of earlier ones, so their order matters. On a missing row it returns early with the
// message and with the captions already filled.
Zuordnungsergebnis sstufezuordnen(const Umstiegseingaben& e, const Sozialtabellen& t, const Vergleichsergebnis& v) {
    Zuordnungsergebnis r;
    r.phasenende = {0, 36, 48, 96, 120, 180};
    r.stufe0texte = sstufenbeschriftungen(e.gruppeS);
    r.stufe0sichtbar.fill(true);
    r.stufesleer = e.eingabestand <= 5;
    r.gpschalter = e.gpschalter;
    r.bdaneu = e.stufenlaufzeitbeginn;
    r.jahreneu = std::to_string(v.jahrealt);
    r.entgeltgruppeneu = "Tabellenentgelt in Entgeltgruppe S " + std::to_string(18 - e.gruppeS);
    if (!v.gueltig) {
        r.fehlermeldung = v.fehlermeldung;
        return r;
    }
    if (e.gruppeS < 0 || e.gruppeS > 16) return r;
    const int g = e.gruppeS;
    const bool s8 = g == 10;
    const int altstufe = std::clamp(e.altstufe, 0, 5);

    // Who kept a Besitzstandszulage from 2005 is paid from the special rows of S 16, S 13 to S 11.
    int zeile = g;
    if (e.vgz > 0 && e.uebergeleitet) {
        // Row 17 is S 16 Ü; for rows 5 to 7, 13 + g gives 18 to 20, that is S 13 Ü, S 12 Ü and S
        // 11 Ü.
        if (g == 2 && (altstufe == 2 || altstufe == 3)) zeile = 17;
        else if (g >= 5 && g <= 7) zeile = 13 + g;
    }
    r.zeile = zeile;
    r.uerot = zeile != g;
    if (!t.novembervorhanden[static_cast<size_t>(zeile)]) {
        r.fehlermeldung = tabellenfehlttext(true, zeile);
        return r;
    }
    r.gueltig = true;

    const Tarifsatz& satz = t.november[static_cast<size_t>(zeile)];
    // T gives the table pay in cents and V in euros. Both index six amounts, so every access to
    // the step after `s` has to rule out s == 5 first.
    auto T = [&](int k) { return satz.betraege[static_cast<size_t>(k)]; };
    auto V = [&](int k) { return euro(T(k)); };
    for (int k = 0; k < 6; ++k) {
        r.stufestexte[static_cast<size_t>(k)] = eurotext(V(k));
        r.stufenwerteS[static_cast<size_t>(k)] = static_cast<float>(T(k));
        // Starts as a copy of the table row, but unlike stufenwerteS it is overwritten below
        // wherever the comparison pay is kept. pruefgitterberechnen takes its monthly amounts from
        // here.
        r.stufenbetraegeS[static_cast<size_t>(k)] = static_cast<float>(T(k));
    }
    const float C = v.vergleichswerte[10];
    r.stufenwerteS[6] = C;
    r.stufestexte[6] = eurotext(C);

    // Step of table S from the months between the hiring date and 1 November 2009.
    int s = v.stufe;
    if (datumbrauchbar(r.bdaneu)) {
        // Counts to November, one month more than the count to October in
        // vergleichsentgeltberechnen.
        const int m = 12 * (stichjahr - jahr(r.bdaneu)) + (11 - monat(r.bdaneu));
        r.stufenmonate = m;
        if (m >= 0 && s <= 5) {
            static constexpr std::array<int, 5> allgemein{12, 48, 96, 144, 204};
            static constexpr std::array<int, 5> s8s9{12, 48, 96, 192, 312};
            const auto& grenzen = (zeile == 9 || zeile == 10) ? s8s9 : allgemein;
            s = 0;
            // Each limit reached raises the step by one. 150 months pass 12, 48, 96 and 144 in
            // general and give step 5 (index 4); in S 8 or S 9 the fourth limit is 192, so it
            // stays at step 4.
            for (int grenze : grenzen)
                if (m >= grenze) ++s;
            if ((zeile == 14 && e.fallkopf6 == 3) || (zeile == 10 && e.fallkopf6 == 9)) s = std::min(s, 3);
        }
    }
    if (v.datumbrauchbar) r.zuordnungS = stufenzuordnungS(v.stufenmonate / 12, g, e.fallgruppennummer, e.s8schalter, e.altgruppe);

    // The case groups whose ladder ends with step 4, found from the saved number too.
    const auto fund = fallgruppesuchen(g, e.fallgruppennummer);
    // Position 0 stands for a number that was not found and matches neither of the short ladders
    // tested next.
    const int position = fund ? fund->position : 0;
    const bool kurz = (zeile == 10 && position == 5) || (zeile == 14 && position == 3);
    if (kurz && s > 3) s = 3;

    const float E = v.vergleichswerte[6];
    // For the old end step with a supplement, pay corrects the step: one up if its table pay is
    // below the comparison pay, then down while the step below still pays more, twice at most.
    // With steps paying 2500, 2700, 2900 and 3100, a comparison pay of 2800 and s = 3, the 2900 of
    // the step below is still higher, so s becomes 2; 2700 is not, so it stays there.
    if (altstufe == 5 && E > 0) {
        if (V(s) < C) {
            s = std::min(s + 1, 5);
            r.satzmerker[3] = 3;
        }
        // There is no step below step 1 to fall back to.
        if (s > 0 && V(s - 1) > C) {
            --s;
            r.satzmerker[4] = 4;
            if (s > 0 && V(s - 1) > C) --s;
        }
    }

    r.stufeS = s;
    // Positive when the comparison pay exceeds the table pay and the difference is paid as an
    // individual increase; negative when table S pays more.
    const float D = C - V(s);
    r.stufenwerteS[8] = C;
    r.stufenwerteS[7] = D;
    // Adds up to the comparison pay in cents: 280000 from the table and a D of 25.00 give 282500.
    r.stufenbetraegeS[static_cast<size_t>(s)] = D * 100.0f + static_cast<float>(T(s));
    r.stufestexte[7] = rechts("      " + eurotext(D), 10);
    r.stufestexte[8] = eurotext(C);
    // The end step has no following amount, and V(6) would read past the row.
    float N = s == 5 ? C : V(s + 1);

    // Next rise: the years from the hiring date to the start of the next step.
    const std::string basis = trimmen(r.bdaneu).empty() ? std::string("01.10.2005") : r.bdaneu;
    // Full years from hiring to the start of steps 2 to 6, one less than the years named in the
    // captions: "ab 5. Jahr" is reached after 4.
    const std::array<int, 5> jahrebis{1, 4, 8, s8 ? 16 : 12, s8 ? 26 : 17};
    if (s < 5) r.stufestexte[9] = jahrespaeter(basis, jahrebis[static_cast<size_t>(s)]);
    r.nachstufe = s == 5 ? std::string("Endstufe") : "nach " + r.stufe0texte[static_cast<size_t>(s + 1)];
    // § 28a Abs. 4 Satz 2 TVÜ-VKA (Änderungstarifvertrag Nr. 3 vom 27. Juli 2009): the comparison
    // pay is kept until a step of the ladder is reached whose table pay reaches it. Every step that
    // pays less passes without a rise, however many there are; when none reaches it, it stays as
    // the individual end step and no rise is due.
    const int endstufe = kurz ? 3 : 5;
    if (s < endstufe && V(s + 1) < C) {
        // Looks for the first step whose pay reaches the comparison pay. With s = 1, a comparison
        // pay of 3050 and following steps of 2950, 3000 and 3200, k ends at 4: steps 2 and 3 keep
        // the comparison pay, the next amount is 3200, and its date is the hiring date plus
        // jahrebis[3], 12 years in the general ladder.
        int k = s + 1;
        while (k <= endstufe && V(k) < C) ++k;
        for (int j = s + 1; j < k && j <= 5; ++j)
            r.stufenbetraegeS[static_cast<size_t>(j)] = r.stufenbetraegeS[static_cast<size_t>(s)];
        // If k has run past the end step, no step reaches the comparison pay. The date is cleared,
        // and uebertragungswerteberechnen then hands on an empty one.
        if (k <= endstufe) {
            r.stufestexte[9] = jahrespaeter(basis, jahrebis[static_cast<size_t>(k - 1)]);
            N = V(k);
            r.nachstufe = "nach " + r.stufe0texte[static_cast<size_t>(k)];
        } else {
            r.stufestexte[9].clear();
            N = C;
            r.nachstufe = "nach individueller Endstufe";
        }
    }
    // Step 4 ends the short ladders: from it no rise is due, as from step 6 of the others.
    if (kurz && s == 3) r.stufestexte[9].clear();
    if (s == 5 && V(5) < C) {
        N = C;
        r.nachstufe = "nach individueller Endstufe";
    }
    r.stufenwerteS[10] = N;
    r.stufestexte[10] = eurotext(N);

    r.label2 = "= individuelle Stufenerhöhung";
    // A sentence counts as marked when its slot holds its own number; the slots 3 and 4 may
    // already be set by the correction above.
    auto merken = [&](int n) { r.satzmerker[static_cast<size_t>(n)] = n; };
    if (s == 5 && s8 && v.jahrealt <= 26) {
        r.neueindividuell = "Neue individ. Zwischenstufe";
        merken(2);
    } else if (s == 5 && s8) {
        r.neueindividuell = "neue individuelle Endstufe";
        r.naechstersichtbar = false;
        // Sentence 6 applies if the step was lowered above because of the pay, otherwise sentence
        // 3.
        merken(r.satzmerker[4] == 4 ? 6 : 3);
    } else if (s == 5) {
        r.neueindividuell = "neue individuelle Endstufe";
        r.naechstersichtbar = false;
        if (V(5) < C) merken(3);
        if (V(5) > C) merken(4);
        if (E > 0) merken(5);
    } else if (V(5) < C) {
        r.neueindividuell = "Neue individ. Endstufe";
        r.naechstersichtbar = false;
        merken(r.satzmerker[4] == 4 ? 6 : 3);
    } else {
        r.neueindividuell = "Neue individ. Zwischenstufe";
        // § 28a Abs. 4 TVÜ-VKA: a table pay that reaches the comparison pay is paid as it stands
        // (Satz 1); a comparison pay above it is kept as the individual intermediate step (Satz 2).
        merken(D > 0 ? 2 : 1);
    }

    // Table S pays more: the difference is shown without its sign under its own label, and there
    // is no individual step to show.
    if (D < 0) {
        r.verbesserung = true;
        r.label2 = "Verbesserung";
        r.stufestexte[7] = rechts("      " + eurotext(-D), 10);
        r.neueindividuellsichtbar = false;
        r.stufe5orange = s == 5;
        // Replaces what the branches above decided: with an improvement the next rise is shown for
        // every step below the last.
        r.naechstersichtbar = s < 5;
    }

    if (kurz) {
        r.stufe0texte[3] = "Stufe 4 (Endstufe ab 9.J.)";
        r.stufe0sichtbar[4] = r.stufe0sichtbar[5] = false;
        // Has to come after the improvement block, which knows only the ladder of six steps and
        // would show a next rise for step 4.
        r.naechstersichtbar = s < 3;
    }

    r.abwahl = e.uebergeleitet && (g == 9 || (s8 && e.fallgruppennummer < 13));

    // With no sentence marked the general rule of sentence 1 stands.
    int satznummer = 1;
    // Runs upward without stopping, so the highest marked sentence is cited: with 2 and 4 both
    // marked the text names sentence 4.
    for (int n = 1; n <= 7; ++n)
        if (r.satzmerker[static_cast<size_t>(n)] == n) satznummer = n;
    r.begruendung = begruendungstext(satznummer);

    // Compares step 5 plus 2.65 percent with the plain step 6, allowances included in both, for
    // the old groups 10, 8 and 5. With 3000.00 in step 5 the first way gives 3079.50: a step 6 of
    // 3100.00 makes the offer pointless, one of 3050.00 switches it on.
    if (e.uebergeleitet && (e.altgruppe == 5 || e.altgruppe == 7 || e.altgruppe == 10) && altstufe == 5) {
        const float G = v.vergleichswerte[7];
        const float X = static_cast<float>(static_cast<double>(v.vergleichswerte[4] / 100.0f + E + G) * 1.0265);
        const float Y = v.vergleichswerte[5] / 100.0f + E + G;
        if (Y >= X) {
            r.gpangebot = 0;
            r.gpschalter = 0;
        } else {
            r.gpangebot = 1;
            r.gpschalter = 1;
            r.guenstigersichtbar = true;
            // While a saved case is being loaded the switch is still set, but no message is
            // raised.
            r.guenstigermeldung = !e.ladevorgang;
        }
    }
    r.wahlrechtmeldung = e.fenstersichtbar && e.altgruppe == 7 && s8;
    return r;
}

// ---------------------------------------------------------------- transfer into the case

Uebertragungswerte uebertragungswerteberechnen(const Zuordnungsergebnis& z, int gruppeS, int gelesenegruppe) {
    // Reduces the assignment to the values stored in the case: row, step, kind of date, date and
    // increase in cents.
    Uebertragungswerte u;
    u.stufe = static_cast<int16_t>(z.stufeS);
    if (z.uerot) {
        // The same row numbers that sstufezuordnen uses for the "Ü" rows. For a group without such
        // a row the value read earlier is kept.
        switch (gruppeS) {
        case 2: u.entgeltgruppe = 17; break;
        case 5: u.entgeltgruppe = 18; break;
        case 6: u.entgeltgruppe = 19; break;
        case 7: u.entgeltgruppe = 20; break;
        default: u.entgeltgruppe = static_cast<int16_t>(gelesenegruppe); break;
        }
    } else {
        u.entgeltgruppe = static_cast<int16_t>(gruppeS);
    }
    // The end step has no next rise: its date is left empty rather than taken from elsewhere.
    if (z.stufeS == 5) {
        u.datumsart = 3;
    } else if (jahr(z.stufestexte[9]) <= 2010 && z.verbesserung) {
        u.datumsart = 0;
        u.datum = z.bdaneu;
    } else {
        u.datumsart = 3;
        u.datum = z.stufestexte[9];
    }
    const float D = z.stufenwerteS[7];
    // A negative difference is an improvement and not an increase, so it is handed on as 0.
    u.stufenerhoehungcent = D >= 0 ? static_cast<int32_t>(rundengerade(static_cast<double>(D) * 100.0)) : 0;
    return u;
}

// Gives the increase for a month of 2009, with 0 for January. It ends with the month on whose
// first day the date has been reached: "01.12.2009" still leaves it in place for index 10
// (20091201 is after 20091101) and gives 0 for index 11.
int32_t stufenerhoehungimmonat(const Uebertragungswerte& u, int monatsindex) {
    if (u.datumsart == 3 && u.datum.size() == 10) {
        const int tag = std::atoi(u.datum.substr(0, 2).c_str());
        const int monat = std::atoi(u.datum.substr(3, 2).c_str());
        const int jahr = std::atoi(u.datum.substr(6, 4).c_str());
        if (jahr > 0 && monat > 0 && jahr * 10000 + monat * 100 + tag <= 2009 * 10000 + (monatsindex + 1) * 100 + 1) return 0;
    }
    return u.stufenerhoehungcent;
}

// ---------------------------------------------------------------- check grid

std::optional<Pruefmeldung> pruefungpruefen(int altstufe, std::string_view stufebeginn, int s8schalter, int gruppeS) {
    // The first condition that fails supplies the message, so the order sets what the user is told
    // first; nullopt means the check grid can be built. Step 3 is altstufe 2.
    if (altstufe < 2) return Pruefmeldung{"Diese Funktion wird erst ab Stufe 3 benötigt.", "Erst ab Stufe 3"};
    if (trimmen(stufebeginn).empty()) return Pruefmeldung{"Es fehlt die Angabe für den Beginn der Stufe", "Bitte Stufenbeginn angeben"};
    if (s8schalter != 1 || gruppeS != 10)
        return Pruefmeldung{"Diese Funktion steht nur für die Entgeltgruppe 9\rzur Verfügung, wenn eine Überleitung nach S 8 ansteht.",
                            "Nur für Entgeltgruppe 9"};
    return std::nullopt;
}

// One width per column, 0.98 in all. The two columns of 0.005 stay empty and separate the old
// side, the new side and the differences.
const std::array<double, pruefgitterspalten> pruefgitterbreiten{0.05, 0.15, 0.07, 0.09, 0.10, 0.005,
                                                               0.10, 0.10, 0.10, 0.005, 0.10, 0.11};

// Gives for each S step the first and last month to be listed, following the S 8 ladder. Hired in
// July 2001, November 2009 is month 101; in step 4 (index 3), 96 months precede the step, so the
// list begins with its month 5 and runs to 96.
void sphasenberechnen(int stufeS, std::string_view beginn, std::array<int, 6>& anfang, std::array<int, 6>& ende) {
    // Lengths of steps 2 to 5 in months, equal to the gaps between the subtrahends below (48 - 12
    // = 36, 96 - 48 = 48). Index 0 stays empty because the grid starts with step 2.
    ende = {0, 36, 48, 96, 120, 180};
    anfang = {0, 1, 1, 1, 1, 1};
    // The month of November 2009 within the step period; the subtrahends are the months of the
    // S 8 ladder before each step.
    const int M = 12 * (stichjahr - jahr(beginn)) + (11 - monat(beginn)) + 1;
    static constexpr std::array<int, 6> vorher{0, 12, 48, 96, 192, 312};
    if (stufeS >= 1 && stufeS <= 5) {
        anfang[static_cast<size_t>(stufeS)] = M - vorher[static_cast<size_t>(stufeS)];
        // An end of 0 lies before the start of 1, so steps already passed produce no rows.
        for (int i = 1; i < stufeS; ++i) ende[static_cast<size_t>(i)] = 0;
    }
}

namespace {

std::string monatsbeschriftung(int zeile) {
    static constexpr std::array<std::string_view, 12> namen{"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                                            "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    // Counts months from January 2009 as 0: row 2 gives 10, November 2009, and row 4 gives 12,
    // which the division turns into January 2010.
    const int index = zeile - 2 + 10;  // row 2 is November 2009
    return std::to_string(stichjahr + index / 12) + "  " + std::string(namen[static_cast<size_t>(index % 12)]);
}

}  // namespace

// Sets the pay with and without the transfer side by side, month by month from November 2009, and
// sums the differences. Both sides fill rows from row 2 on independently, so either can stop
// earlier than the other.
Pruefgitter pruefgitterberechnen(const Umstiegseingaben& e, const Vergleichsergebnis& v, const Zuordnungsergebnis& z,
                                 std::string_view altbeschriftung, std::string_view sbeschriftung) {
    Pruefgitter g;
    g.zellen.assign(pruefgitterzeilen, {});
    auto& k = g.zellen;
    const std::string alt(altbeschriftung), neu(sbeschriftung);
    k[0] = {"Lfd.", "Kalender-", alt, alt, alt, "", neu, neu, neu, "", "mehr oder", ""};
    k[1] = {"Nr.", "Monat", "Stufe", "Monat", "Entgelt", "", "Stufe", "Monat", "Entgelt", "", "weniger (-)", "angesammelt"};
    for (int r = 2; r < pruefgitterzeilen; ++r) {
        k[static_cast<size_t>(r)][0] = std::to_string(r - 1);
        k[static_cast<size_t>(r)][1] = monatsbeschriftung(r);
    }
    // An unset entry marks a month that one side does not cover, as distinct from an amount of 0.
    std::vector<std::optional<int64_t>> altcent(pruefgitterzeilen), neucent(pruefgitterzeilen);

    // Without the transfer: the old steps 3 to 5 run on, with the carried-over amounts.
    const float zusatz = e.endstufenerhoehung + e.sonstiges + e.vgz;
    // The month of the old step that November 2009 is, counted from 1. A start corrected to
    // "01.12.2006" gives 36, so one row of step 3 is left before step 4 begins with month 1.
    const int m = (stichjahr * 12 + 11) - (jahr(e.stufebeginn) * 12 + monat(e.stufebeginn)) + 1;
    g.altphasenanfang = {0, 0, 0, 1, 1, 1};
    g.altphasenende = {0, 0, 0, 0, 0, 0};
    // Old step 6 never gets here (S 8/9 makes it step 5); it is left without old rows, and so is a
    // side whose table row is missing.
    switch (v.gueltig ? e.altstufe : -1) {
    case 2: g.altphasenanfang[3] = m; g.altphasenende = {0, 0, 0, 36, 108, 330}; break;
    case 3: g.altphasenanfang[4] = m; g.altphasenende = {0, 0, 0, 0, 108, 330}; break;
    case 4: g.altphasenanfang[5] = m; g.altphasenende = {0, 0, 0, 0, 0, 330}; break;
    default: break;
    }
    int zeile = 2;
    for (int stufe = 3; stufe <= 5; ++stufe) {
        const float betrag = v.vergleichswerte[static_cast<size_t>(stufe - 1)] / 100.0f + zusatz;
        // The row index carries on across the steps, so each step follows directly on the last
        // month of the one before; the row limit cuts off whatever does not fit.
        for (int monat = g.altphasenanfang[static_cast<size_t>(stufe)];
             monat <= g.altphasenende[static_cast<size_t>(stufe)] && zeile < pruefgitterzeilen; ++monat, ++zeile) {
            auto& c = k[static_cast<size_t>(zeile)];
            c[2] = std::to_string(stufe);
            c[3] = std::to_string(monat);
            altcent[static_cast<size_t>(zeile)] = anzeigecent(betrag);
            c[4] = centtext(*altcent[static_cast<size_t>(zeile)]);
        }
    }

    // With the transfer: the S steps 2 to 6 from the assigned step on.
    sphasenberechnen(z.stufeS, e.stufenlaufzeitbeginn, g.phasenanfang, g.phasenende);
    // Ends of 0 leave the loop below nothing to list for steps that start at 1.
    if (!z.gueltig) g.phasenende = {};
    zeile = 2;
    for (int stufe = 2; stufe <= 6; ++stufe) {
        const size_t p = static_cast<size_t>(stufe - 1);
        // Steps that keep the comparison pay already hold it here, so the loop needs no case of
        // its own for them.
        const float betrag = z.stufenbetraegeS[p] / 100.0f;
        for (int monat = g.phasenanfang[p]; monat <= g.phasenende[p] && zeile < pruefgitterzeilen; ++monat, ++zeile) {
            auto& c = k[static_cast<size_t>(zeile)];
            c[6] = std::to_string(stufe);
            c[7] = std::to_string(monat);
            neucent[static_cast<size_t>(zeile)] = anzeigecent(betrag);
            c[8] = centtext(*neucent[static_cast<size_t>(zeile)]);
        }
    }

    // Differences in the cents shown; an empty side counts as 0.
    int64_t summe = 0;
    for (int r = 2; r < pruefgitterzeilen; ++r) {
        const size_t i = static_cast<size_t>(r);
        const int64_t d = neucent[i].value_or(0) - altcent[i].value_or(0);
        summe += d;
        k[i][10] = centtext(d);
        // The trailing blanks only keep the amount off the cell edge; pruefgitterdrucken trims
        // them before it aligns the column.
        k[i][11] = centtext(summe) + "  ";
    }
    g.summecent = summe;
    return g;
}

// Prints the finished grid cells and computes no amounts itself, so the printout shows exactly the
// texts passed in.
Druckergebnis pruefgitterdrucken(const std::vector<std::array<std::string, pruefgitterspalten>>& zellen,
                                 std::string_view fallname, std::string_view notiz, std::string_view schlusstext) {
    berichtbeginnen();
    Drucker& d = drucker();
    // A fixed-pitch font is needed because the amounts are aligned with blanks and not by measured
    // widths.
    schriftsetzen("courier new", 8);
    auto zeile = [&](std::string_view text) {
        d.xsetzen(500);
        d.drucken(text);
        d.zeilenende();
    };
    auto bei = [&](int32_t x, std::string_view text) {
        d.xsetzen(x);
        d.drucken(text);
    };
    const std::string strich(130, '_');
    zeile(trimmen(fallname) + ":");
    zeile("Gegenüberstellung des Entgelts vor und nach der Überleitung");
    zeile("in die Entgelttabelle für den Sozial- und Erziehungsdienst");
    d.zeilenende();
    zeile(strich);
    d.zeilenende();
    // Row 0 holds the captions of both sides repeated over three columns each, so it is printed by
    // hand with each caption once.
    if (!zellen.empty()) {
        bei(500, "Lfd.");
        bei(1000, "Jahr");
        bei(2750, trimmen(zellen[0][2]));
        bei(5750, trimmen(zellen[0][6]));
        bei(8500, "mehr oder");
        d.zeilenende();
    }
    // Grid column and print position. The separator columns 5 and 9 are left out, and columns 10
    // and 11 follow separately because they are right-aligned.
    static constexpr std::array<std::pair<size_t, int32_t>, 8> spalten{
        {{0, 500}, {1, 1000}, {2, 2750}, {3, 3500}, {4, 4250}, {6, 5750}, {7, 6500}, {8, 7250}}};
    for (size_t r = 1; r < zellen.size(); ++r) {
        // Row 1 is the second header line, so the rule falls between it and the first month.
        if (r == 2) {
            zeile(strich);
            d.zeilenende();
        }
        for (auto [s, x] : spalten) bei(x, trimmen(zellen[r][s]));
        // Padding brings short amounts to 11 characters and rechts cuts longer ones to their last
        // 11, so the column keeps its width either way.
        bei(8500, rechts(rechtsbuendig(trimmen(zellen[r][10]), 11), 11));
        bei(9750, rechts(rechtsbuendig(trimmen(zellen[r][11]), 11), 11));
        d.zeilenende();
    }
    d.zeilenende();
    zeile("Je länger die Berechnung in die Zukunft reicht, umso unrealistischer wird sie.");
    zeile("Deshalb wurde sie nicht über das Jahr 2036 hinaus fortgeführt.");
    d.zeilenende();
    // notizdrucken takes no arguments: column and text are passed in these shared variables and
    // must be set before the call.
    notizspalte = 7;
    notizpuffer = trimmen(notiz);
    notizdrucken();
    d.zeilenende();
    // Set again for the second text, so it does not depend on what the first call left in the
    // variables.
    notizspalte = 7;
    notizpuffer = trimmen(schlusstext);
    notizdrucken();
    return d.dokumentbeenden();
}

}  // namespace soldara

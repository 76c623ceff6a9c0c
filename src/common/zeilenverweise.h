#pragma once
// The sheet lines that the program's own texts name (help texts of the option boxes, option
// entries, mouse-over explanations, messages), by the row each means. A text that names such a
// line takes its number from here: the sheet's lines are numbered by their place on the screen,
// not by the row index of `Fallkopf`, and a number typed into a text drifts from the screen unseen.
// A test holds every number here to the line the sheet shows for the row.

#include <string>

namespace soldara {

enum class Verweis {
    land,                // the Land or tariff area
    familienstand,       // the family status (the married share)
    dienststelle,        // the office, on the family status's line where the scheme has none
    stufenmonate,        // the months of shortened or lengthened step periods, same line
    dienstverhaeltnis,   // the pay scheme
    besoldungsgruppe,    // the pay group
    dienstbezeichnung,   // the job title
    datumsfeld,          // the date field that the step follows, and the seniority assistant
    grundgehalt,         // basic pay and its step
    familienzuschlag,    // family allowance
    stellenzulage,       // general post allowance, individual step of the transfer
    vwl,                 // capital-forming benefits
    leistungszulage,     // performance pay
    stundenverguetung,   // pay by the hour: overtime
    zeitzuschlaege,      // pay by the hour: time allowances
    urlaubsgeld,         // holiday pay, one-time and special payments of the year
    jahressonderzahlung, // annual special payment
    einmalzahlung,       // one-time payments
    zusatzkasse,         // supplementary-pension fund
    kostenstelle,        // cost centre
    steuerklasse,        // tax class
    lohnsteuer,          // wage tax
    soli,                // solidarity surcharge
    kirchensteuer,       // church tax
    kvbeitrag,           // health insurance: the contribution, and the assistant of marginal jobs
    kvart,               // health insurance: its kind and rate
    pvbeitrag,           // care insurance, the first line after health insurance
    avbeitrag,           // unemployment insurance, the last of the contribution lines
    atvbeitrag,          // the employee's share of the supplementary pension
    einbehalte,          // the first of the deductions
    einbehalteende,      // the last of the deductions
    arbeitgebersicht,    // the payout line, whose switch turns to the employer's view
    krankenkasse,        // health insurer
    kvzusatz,            // additional contributions to health and care insurance
};

struct Zeilenverweis {
    Verweis verweis;
    int zeile;   // the sheet row the text means (index of `Fallkopf`)
    int nummer;  // the line number the texts print for it
};

// Rows 51 and 53 sit on the lines of rows 50 and 52 (second button) and are named by these.
inline constexpr Zeilenverweis zeilenverweise[] = {
    {Verweis::land, 2, 2},
    {Verweis::familienstand, 3, 3},
    {Verweis::dienststelle, 3, 3},
    {Verweis::stufenmonate, 3, 3},
    {Verweis::dienstverhaeltnis, 4, 4},
    {Verweis::besoldungsgruppe, 5, 5},
    {Verweis::dienstbezeichnung, 6, 6},
    {Verweis::datumsfeld, 1, 7},
    {Verweis::grundgehalt, 7, 8},
    {Verweis::familienzuschlag, 8, 9},
    {Verweis::stellenzulage, 9, 10},
    {Verweis::vwl, 10, 11},
    {Verweis::leistungszulage, 11, 12},
    {Verweis::stundenverguetung, 15, 16},
    {Verweis::zeitzuschlaege, 16, 17},
    {Verweis::urlaubsgeld, 17, 18},
    {Verweis::jahressonderzahlung, 18, 19},
    {Verweis::einmalzahlung, 19, 20},
    {Verweis::zusatzkasse, 25, 27},
    {Verweis::kostenstelle, 27, 28},
    {Verweis::steuerklasse, 50, 34},
    {Verweis::lohnsteuer, 33, 35},
    {Verweis::soli, 35, 36},
    {Verweis::kirchensteuer, 36, 37},
    {Verweis::kvbeitrag, 37, 38},
    {Verweis::kvart, 52, 39},
    {Verweis::pvbeitrag, 38, 40},
    {Verweis::avbeitrag, 40, 42},
    {Verweis::atvbeitrag, 41, 43},
    {Verweis::einbehalte, 42, 44},
    {Verweis::einbehalteende, 44, 46},
    {Verweis::arbeitgebersicht, 45, 47},
    {Verweis::krankenkasse, 46, 48},
    {Verweis::kvzusatz, 26, 49},
};

constexpr const Zeilenverweis& zeilenverweiseintrag(Verweis v) {
    for (const Zeilenverweis& z : zeilenverweise)
        if (z.verweis == v) return z;
    return zeilenverweise[0];
}

// The line's number as the sheet prints it, two digits ("09").
inline std::string zeilenverweis(Verweis v) {
    const int n = zeilenverweiseintrag(v).nummer;
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The menu commands the texts send the clerk to: the toolbar button as it is captioned and the
// command's entry in its menu. The same test holds them to the toolbar.
enum class Menueverweis { programmtexte, zuschlaege, kirchensteuer, kvbeitraege, zusatzversorgung, pensionsumlage, neudurchrechnen };

struct Menuepfad {
    Menueverweis verweis;
    const char* knopf;    // the toolbar button, trimmed
    const char* code;     // the menu code
    const char* eintrag;  // the entry as its menu shows it
};

inline constexpr Menuepfad menuepfade[] = {
    {Menueverweis::programmtexte, "Start", "Y08", "Y08  Programmtexte anpassen"},
    {Menueverweis::zuschlaege, "Bruttovorgaben", "Y25", "Zuschläge A"},
    {Menueverweis::kirchensteuer, "Abzüge", "Y41", "Kirchensteuer"},
    {Menueverweis::kvbeitraege, "Abzüge", "Y42", "KV-Beiträge, Umlagen"},
    {Menueverweis::zusatzversorgung, "Abzüge", "Y44", "VBL, ZVK, ATV"},
    {Menueverweis::pensionsumlage, "Abzüge", "Y45", "Pensionsumlage"},
    {Menueverweis::neudurchrechnen, "Personaldaten", "Y60", "Alle Fälle neu durchrechnen"},
};

// `"Abzüge / VBL, ZVK, ATV"`, with the quotation marks.
inline std::string menueverweis(Menueverweis v) {
    for (const Menuepfad& m : menuepfade)
        if (m.verweis == v) return std::string("\"") + m.knopf + " / " + m.eintrag + "\"";
    return {};
}

}  // namespace soldara

#pragma once
// The chains of the end-step worksheets (pages 400 to 402): how the individual end-step increase
// fixed when a case left BAT grows with every dated pay rise and every step of the East
// adjustment, and which figure of the chain is valid in a month. Plain values, no controls: the
// pages lay these cells into their grids.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/festkomma.h"

namespace soldara {

// The three worksheets by their page codes.
inline constexpr int endstufenblattbund = 400;
inline constexpr int endstufenblattlaender = 401;
inline constexpr int endstufenblattvka = 402;

// A factor of a pay rise as an exact decimal fraction, with the text the grid shows for it.
struct Anpassungsfaktor {
    int64_t zaehler;
    int64_t nenner;
    const char* text;
};

// The amount times the factor, exact, kept to four decimals of a cent (a half to the even
// neighbour): every link of a chain starts from the unrounded previous one.
Festkomma faktoranwenden(Festkomma betrag, const Anpassungsfaktor& faktor);

// The roundings of the TV-L worksheet on amounts in cents. Each first takes the amount to whole
// cents c (a half to the even cent). A negative amount is returned as it is.
Festkomma aufvollefuenfeuro(Festkomma betrag);     // up to the next full 5 euros unless c is one
Festkomma aufvolleneuro(Festkomma betrag);         // up to the next full euro unless c is one
Festkomma halbeeuroaufrunden(Festkomma betrag);    // 50 cents or more up, else cut to whole cents
Festkomma aufnaechsteneuro(Festkomma betrag);      // to the nearest full euro, 50 cents up

// Pay-group class of a case of the East pay area, by the pay-group index of the worksheet's
// scheme.
enum class Gruppenklasse { keine, biseg9, abeg10 };
Gruppenklasse gruppenklasse(int seite, int gruppenindex);

// One figure of a worksheet: grid row and column, amount in cents; no amount where the pay
// table it comes from is missing.
struct Blattzelle {
    int zeile;
    int spalte;
    std::optional<Festkomma> betrag;
};

// The TVöD chains (pages 400 and 402) from the stored amount, in full, whatever the case.
std::vector<Blattzelle> tvoedkette(int seite, Festkomma betrag);

// The TV-L worksheet shows one view, by the pay area and the pay-group class.
enum class Tvlansicht { keine, west, ostbiseg9, ostabeg10 };
Tvlansicht tvlansicht(int ostmerker, int gruppenindex);

// The end steps the TV-L worksheet reads from the pay tables of the past, in cents; nothing where
// the table or the case's row is missing.
struct Tvlendstufen {
    std::optional<Festkomma> dezember2007;          // the case's step, December 2007
    std::optional<Festkomma> januar2008;            // the case's step, January 2008
    std::optional<Festkomma> januar2008stufe5;      // element 5, January 2008
    std::optional<Festkomma> mai2008;               // the case's step, May 2008
};

// The view's chain; the three individual cells of row 3 are always there.
std::vector<Blattzelle> tvlkette(Tvlansicht ansicht, Festkomma betrag, const Tvlendstufen& endstufen);

// End step, individual amount and sum columns of a TV-L view (-1 for none).
struct Tvlspalten {
    int endstufe = -1, individuell = -1, summe = -1;
};
Tvlspalten tvlspalten(Tvlansicht ansicht);

// The cell valid in the month (month index 0 = January) of the working year, besides row 3;
// nothing where no figure of the chain is valid then.
struct Blattposition {
    int zeile;
    int spalte;
    bool operator==(const Blattposition&) const = default;
};
std::optional<Blattposition> gueltigezelle(int seite, int jahr, int monatsindex, int ostmerker, int gruppenindex);

// An amount in cents as the worksheets show it, in euros: "111,46".
std::string blattbetrag(Festkomma cent);

}  // namespace soldara

// The flex grid model.

#include <algorithm>

#include "platform/fenster.h"

namespace soldara {

namespace {
// Lives at namespace scope because textmatrix() returns a reference to it for cells outside the
// grid.
const std::string leertext;
}

// Passing the grid's own counts takes the branch for an unchanged column count, which fills the
// still empty vectors to their starting size.
Gitter::Gitter(Steuerelement& besitzer) : besitzer_(besitzer) { umformen(zeilen_, spalten_); }

void Gitter::geaendert() { besitzer_.geaendert(); }

// Changes the grid to the given counts and then pulls everything that depends on them back into
// range. Cells lie row after row, cell (z, s) at z * columns + s, so a new column count means
// rebuilding the whole block.
void Gitter::umformen(int zeilen, int spalten) {
    zeilen = std::max(0, zeilen);
    spalten = std::max(0, spalten);
    if (spalten == spalten_) {
        // Rows added or taken away at the end: the cells before stay where they are.
        zellen_.resize(static_cast<size_t>(zeilen) * spalten);
        // wartende_ must equal the number of flags set in wartend_. With rows 5 to 9 waiting and a
        // cut to 7 rows, rows 7, 8 and 9 are taken off and 2 remain.
        for (size_t z = static_cast<size_t>(zeilen); z < wartend_.size(); ++z) wartende_ -= wartend_[z] ? 1 : 0;
        // Shrinks but does not grow, so wartend_ may be shorter than the row count; rows beyond
        // its end are not waiting.
        wartend_.resize(std::min(wartend_.size(), static_cast<size_t>(zeilen)));
    } else {
        // A source writes whole rows of the old width.
        allewartendenfuellen();
        // zelle() still reckons with the old column count here, which is why spalten_ is assigned
        // after the move. Cells outside the overlap of old and new size are lost.
        std::vector<Zelle> neu(static_cast<size_t>(zeilen) * spalten);
        for (int z = 0; z < std::min(zeilen, zeilen_); ++z)
            for (int s = 0; s < std::min(spalten, spalten_); ++s)
                if (!zellen_.empty()) neu[static_cast<size_t>(z) * spalten + s] = std::move(zelle(z, s));
        zellen_ = std::move(neu);
    }
    zeilen_ = zeilen;
    spalten_ = spalten;
    // Added columns get -1, which spaltenbreite() reads as the standard width; existing widths are
    // kept.
    spaltenbreiten_.resize(static_cast<size_t>(spalten), -1);
    spaltenausrichtungen_.resize(static_cast<size_t>(spalten), 0);
    spaltenverbinden_.resize(static_cast<size_t>(spalten), false);
    zeilenhoehen_.resize(static_cast<size_t>(zeilen), -1);
    zeilenverbinden_.resize(static_cast<size_t>(zeilen), false);
    // Leaves at least one scrolling row: 5 rows allow at most 4 fixed ones, and an empty grid has
    // 0.
    festzeilen_ = std::min(festzeilen_, std::max(0, zeilen - 1));
    festspalten_ = std::min(festspalten_, std::max(0, spalten - 1));
    zeile_ = std::clamp(zeile_, 0, std::max(0, zeilen - 1));
    spalte_ = std::clamp(spalte_, 0, std::max(0, spalten - 1));
    // Needs the fixed counts already corrected above, as they form the lower bound. The max keeps
    // the upper bound from dropping below it when there are no rows.
    oberstezeile_ = std::clamp(oberstezeile_, festzeilen_, std::max(festzeilen_, zeilen - 1));
    linkespalte_ = std::clamp(linkespalte_, festspalten_, std::max(festspalten_, spalten - 1));
    geaendert();
}

void Gitter::zeilensetzen(int n) { umformen(n, spalten_); }
void Gitter::spaltensetzen(int n) { umformen(zeilen_, n); }

// At least one row and one column scroll. A top row or left column that stood at the first
// scrolling one stays there when the fixed count changes, so that with 0 fixed rows row 0 is
// shown at the top and hit there.
void Gitter::festzeilensetzen(int n) {
    int alt = festzeilen_;
    festzeilen_ = std::clamp(n, 0, std::max(0, zeilen_ - 1));
    oberstezeile_ = oberstezeile_ == alt ? festzeilen_ : std::max(oberstezeile_, festzeilen_);
    // A current row inside the fixed area, or at the old first scrolling row, moves to the new
    // first one. Going from 1 to 2 fixed rows takes row 1 to row 2. No cell events are raised,
    // unlike in zellewaehlen().
    if (zeile_ < festzeilen_ || zeile_ == alt) zeile_ = std::min(festzeilen_, std::max(0, zeilen_ - 1));
    geaendert();
}

void Gitter::festspaltensetzen(int n) {
    int alt = festspalten_;
    festspalten_ = std::clamp(n, 0, std::max(0, spalten_ - 1));
    linkespalte_ = linkespalte_ == alt ? festspalten_ : std::max(linkespalte_, festspalten_);
    // Same rule as for the current row above, applied to columns.
    if (spalte_ < festspalten_ || spalte_ == alt) spalte_ = std::min(festspalten_, std::max(0, spalten_ - 1));
    geaendert();
}

// Reading a waiting row fetches it from the source first. The reference points into the cell
// itself, so it does not survive a change of the grid's size.
const std::string& Gitter::textmatrix(int z, int s) const {
    if (!gueltig(z, s)) return leertext;
    zeilefuellen(z);
    return zelle(z, s).text;
}

void Gitter::textmatrixsetzen(int z, int s, std::string_view text) {
    if (!gueltig(z, s)) return;
    // Must come before the write: if the row were still waiting, a later fetch could replace the
    // new text.
    zeilefuellen(z);
    if (zelle(z, s).text == text) return;
    zelle(z, s).text = text;
    geaendert();
}

// The format getters do not fetch a waiting row, because a source delivers texts and no formats.
int32_t Gitter::zellhintergrund(int z, int s) const { return gueltig(z, s) ? zelle(z, s).hintergrund : -1; }
int32_t Gitter::zellvordergrund(int z, int s) const { return gueltig(z, s) ? zelle(z, s).vordergrund : -1; }
bool Gitter::zellfett(int z, int s) const { return gueltig(z, s) && zelle(z, s).fett; }
int Gitter::zellausrichtung(int z, int s) const { return gueltig(z, s) ? zelle(z, s).ausrichtung : -1; }
// A negative setting, like a cell outside the grid, reads as centred.
int Gitter::zellsenkrecht(int z, int s) const {
    return gueltig(z, s) && zelle(z, s).senkrecht >= 0 ? zelle(z, s).senkrecht : mitte;
}
double Gitter::zellschriftgroesse(int z, int s) const { return gueltig(z, s) ? zelle(z, s).schriftgroesse : 0; }
int Gitter::zellunterstrichen(int z, int s) const { return gueltig(z, s) ? zelle(z, s).unterstrichen : -1; }
void Gitter::zellunterstrichensetzen(int z, int s, int an) {
    if (!gueltig(z, s)) return;
    // Stores three states: negative input becomes -1, 0 stays 0 and other values become 1.
    zelle(z, s).unterstrichen = an < 0 ? -1 : an != 0 ? 1 : 0;
    geaendert();
}

void Gitter::zellhintergrundsetzen(int z, int s, int32_t farbe) {
    if (!gueltig(z, s)) return;
    zelle(z, s).hintergrund = farbe;
    geaendert();
}
void Gitter::zellvordergrundsetzen(int z, int s, int32_t farbe) {
    if (!gueltig(z, s)) return;
    zelle(z, s).vordergrund = farbe;
    geaendert();
}
void Gitter::zellfettsetzen(int z, int s, bool fett) {
    if (!gueltig(z, s)) return;
    zelle(z, s).fett = fett;
    geaendert();
}
void Gitter::zellausrichtungsetzen(int z, int s, int ausrichtung) {
    if (!gueltig(z, s)) return;
    zelle(z, s).ausrichtung = ausrichtung;
    geaendert();
}

void Gitter::zellsenkrechtsetzen(int z, int s, int senkrecht) {
    if (!gueltig(z, s)) return;
    // -1 is allowed and clears the cell's own setting, so that zellsenkrecht() answers with its
    // default again.
    zelle(z, s).senkrecht = std::clamp(senkrecht, -1, static_cast<int>(unten));
    geaendert();
}
void Gitter::zellschriftgroessesetzen(int z, int s, double punkte) {
    if (!gueltig(z, s)) return;
    zelle(z, s).schriftgroesse = std::max(0.0, punkte);
    geaendert();
}

// A negative stored width stands for the standard width, while 0 is a real width that makes the
// column vanish.
int32_t Gitter::spaltenbreite(int s) const {
    if (s < 0 || s >= spalten_) return 0;
    int32_t b = spaltenbreiten_[static_cast<size_t>(s)];
    return b < 0 ? standardspaltenbreite : b;
}

// Works like spaltenbreite(). A height of 0 hides the row: zeilenoben() reports no position for it
// and the arrow keys pass over it.
int32_t Gitter::zeilenhoehe(int z) const {
    if (z < 0 || z >= zeilen_) return 0;
    int32_t h = zeilenhoehen_[static_cast<size_t>(z)];
    return h < 0 ? standardzeilenhoehe : h;
}

void Gitter::spaltenbreitesetzen(int s, int32_t breite) {
    if (s < 0 || s >= spalten_) return;
    spaltenbreiten_[static_cast<size_t>(s)] = breite;
    geaendert();
}

void Gitter::zeilenhoehesetzen(int z, int32_t hoehe) {
    if (z < 0 || z >= zeilen_) return;
    zeilenhoehen_[static_cast<size_t>(z)] = hoehe;
    geaendert();
}

int Gitter::spaltenausrichtung(int s) const {
    return s >= 0 && s < spalten_ ? spaltenausrichtungen_[static_cast<size_t>(s)] : 0;
}

void Gitter::spaltenausrichtungsetzen(int s, int ausrichtung) {
    if (s < 0 || s >= spalten_) return;
    spaltenausrichtungen_[static_cast<size_t>(s)] = ausrichtung;
    geaendert();
}

// Raises nothing when the cell is invalid or already current. The leave handler still reads the
// old position and the enter handler the new one, so the assignments must stay between the two.
void Gitter::zellewaehlen(int z, int s) {
    if (!gueltig(z, s) || (z == zeile_ && s == spalte_)) return;
    Ereignisrahmen rahmen;
    besitzer_.ausloesen(&Ereignisse::zellverlassen);
    zeile_ = z;
    spalte_ = s;
    geaendert();
    besitzer_.ausloesen(&Ereignisse::zellbetreten);
}

// Rows above festzeilen_ are out of reach here, since the fixed rows are shown anyway.
void Gitter::oberstezeilesetzen(int z) {
    z = std::clamp(z, festzeilen_, std::max(festzeilen_, zeilen_ - 1));
    if (z == oberstezeile_) return;
    oberstezeile_ = z;
    geaendert();
}

void Gitter::linkespaltesetzen(int s) {
    s = std::clamp(s, festspalten_, std::max(festspalten_, spalten_ - 1));
    if (s == linkespalte_) return;
    linkespalte_ = s;
    geaendert();
}

void Gitter::verbindungsartsetzen(int art) {
    verbindungsart_ = std::clamp(art, 0, 4);
    geaendert();
}

bool Gitter::zeileverbunden(int z) const { return z >= 0 && z < zeilen_ && zeilenverbinden_[static_cast<size_t>(z)]; }
bool Gitter::spalteverbunden(int s) const {
    return s >= 0 && s < spalten_ && spaltenverbinden_[static_cast<size_t>(s)];
}

void Gitter::zeileverbindensetzen(int z, bool an) {
    if (z < 0 || z >= zeilen_) return;
    zeilenverbinden_[static_cast<size_t>(z)] = an;
    geaendert();
}

void Gitter::spalteverbindensetzen(int s, bool an) {
    if (s < 0 || s >= spalten_) return;
    spaltenverbinden_[static_cast<size_t>(s)] = an;
    geaendert();
}

// Equal neighbours merge in rows and columns switched on for it. Under the restricting modes a
// cell merges across a row only where the cells above merge as well, and down a column only
// where the cells to the left merge as well, so that blocks stay rectangular.
bool Gitter::waagrechtgleich(int z, int s) const {
    // Tells whether cell (z, s) joins its right neighbour. Only s + 1 is checked against the grid,
    // so callers must pass a valid s. Two empty cells count as equal.
    if (verbindungsart_ == verbinden_nie || !zeileverbunden(z) || !gueltig(z, s + 1)) return false;
    zeilefuellen(z);
    if (zelle(z, s).text != zelle(z, s + 1).text) return false;
    // Climbs row by row. If row 1 holds "x" and "y" and merges, an equal pair in row 2 stays
    // split; if row 1 is not switched on, it puts no limit on row 2.
    if ((verbindungsart_ == verbinden_zeilen || verbindungsart_ == verbinden_beide) && z > 0)
        return waagrechtgleich(z - 1, s) || !zeileverbunden(z - 1);
    return true;
}

// Tells whether cell (z, s) joins the one below it; s must be valid. Both rows are fetched first,
// since the texts of waiting rows cannot be compared yet.
bool Gitter::senkrechtgleich(int z, int s) const {
    if (verbindungsart_ == verbinden_nie || !spalteverbunden(s) || !gueltig(z + 1, s)) return false;
    zeilefuellen(z);
    zeilefuellen(z + 1);
    if (zelle(z, s).text != zelle(z + 1, s).text) return false;
    // The counterpart to the climb in waagrechtgleich(): it walks left until it meets a
    // difference, the first column or a column that is not switched on.
    if ((verbindungsart_ == verbinden_spalten || verbindungsart_ == verbinden_beide) && s > 0 && spalteverbunden(s - 1))
        return senkrechtgleich(z, s - 1);
    return true;
}

// Gives the block that the cell belongs to, with both corners included. A cell without equal
// neighbours, or one outside the grid, comes back as its own block.
Zellbereich Gitter::verbund(int z, int s) const {
    Zellbereich b{z, s, z, s};
    if (!gueltig(z, s)) return b;
    // The run of equal cells across row `r` that holds column `s`.
    auto quer = [this, s](int r, int& von, int& bis) {
        von = bis = s;
        while (von > 0 && waagrechtgleich(r, von - 1)) --von;
        while (waagrechtgleich(r, bis)) ++bis;
    };
    // The run across is settled first and takes precedence; the block grows up or down afterwards.
    quer(z, b.spalte1, b.spalte2);
    // With no run across, the block can grow along its own column alone.
    if (b.spalte1 == b.spalte2) {
        while (b.zeile1 > 0 && senkrechtgleich(b.zeile1 - 1, s)) --b.zeile1;
        while (senkrechtgleich(b.zeile2, s)) ++b.zeile2;
        return b;
    }
    // A run across merges with the row above or below when that row has the same run and every
    // cell of it merges down: equal cells two by two form one block, not two stacked bars.
    // `neu` the row to take in, `oben` the upper row of the pair that must merge down.
    auto gleicherlauf = [&](int neu, int oben) {
        int von = 0, bis = 0;
        quer(neu, von, bis);
        // If the block covers columns 1 to 2 and the next row is equal only in column 1, the runs
        // differ and that row stays out.
        if (von != b.spalte1 || bis != b.spalte2) return false;
        for (int k = b.spalte1; k <= b.spalte2; ++k)
            if (!senkrechtgleich(oben, k)) return false;
        return true;
    };
    while (b.zeile1 > 0 && gleicherlauf(b.zeile1 - 1, b.zeile1 - 1)) --b.zeile1;
    while (gueltig(b.zeile2 + 1, s) && gleicherlauf(b.zeile2 + 1, b.zeile2)) ++b.zeile2;
    return b;
}

void Gitter::mehrzeiligsetzen(bool an) {
    mehrzeilig_ = an;
    geaendert();
}
void Gitter::festfarbesetzen(int32_t farbe) {
    festfarbe_ = farbe;
    geaendert();
}
void Gitter::gitterlinienfarbesetzen(int32_t farbe) {
    linienfarbe_ = farbe;
    geaendert();
}

// Returns the left edge inside the grid, or -1 for a column that does not exist or is scrolled
// away behind the fixed ones. With widths of 1000, one fixed column and linkespalte_ 3, column 4
// starts at 2000 and column 2 gives -1. A column past the right edge still gets its position.
int32_t Gitter::spaltenlinks(int spalte) const {
    if (spalte < 0 || spalte >= spalten_) return -1;
    if (spalte >= festspalten_ && spalte < linkespalte_) return -1;
    int32_t x = 0;
    for (int s = 0; s < festspalten_ && s < spalte; ++s) x += spaltenbreite(s);
    if (spalte >= festspalten_)
        for (int s = linkespalte_; s < spalte; ++s) x += spaltenbreite(s);
    return x;
}

// Like spaltenlinks(), except that a row of height 0 also gives -1.
int32_t Gitter::zeilenoben(int zeile) const {
    if (zeile < 0 || zeile >= zeilen_ || zeilenhoehe(zeile) == 0) return -1;
    if (zeile >= festzeilen_ && zeile < oberstezeile_) return -1;
    int32_t y = 0;
    for (int z = 0; z < festzeilen_ && z < zeile; ++z) y += zeilenhoehe(z);
    if (zeile >= festzeilen_)
        for (int z = oberstezeile_; z < zeile; ++z) y += zeilenhoehe(z);
    return y;
}

void Gitter::bildlaufleistensetzen(int art) {
    // Used as two bits, one for each bar, which senkrechteleiste() and waagrechteleiste() test
    // separately.
    leisten_ = std::clamp(art, 0, 3);
    geaendert();
}

int32_t Gitter::zeilensumme() const {
    int32_t summe = 0;
    for (int z = 0; z < zeilen_; ++z) summe += zeilenhoehe(z);
    return summe;
}

int32_t Gitter::spaltensumme() const {
    int32_t summe = 0;
    for (int s = 0; s < spalten_; ++s) summe += spaltenbreite(s);
    return summe;
}

// Each bar can make the other one necessary by the room it takes; two rounds settle it.
bool Gitter::senkrechteleiste() const {
    if (!(leisten_ & leisten_senkrecht)) return false;
    // Suppose the grid is 3000 high and 5000 wide, a bar takes 200, the rows need 2900 and the
    // columns 5100. The rows fit at first, but the horizontal bar leaves only 2800, so the
    // vertical one appears as well.
    bool senkrecht = zeilensumme() > besitzer_.hoehe();
    bool waagrecht = (leisten_ & leisten_waagrecht) && spaltensumme() > besitzer_.breite() - (senkrecht ? leistenbreite : 0);
    return zeilensumme() > besitzer_.hoehe() - (waagrecht ? leistenbreite : 0);
}

bool Gitter::waagrechteleiste() const {
    if (!(leisten_ & leisten_waagrecht)) return false;
    // The same two rounds, begun from the columns.
    bool waagrecht = spaltensumme() > besitzer_.breite();
    bool senkrecht = (leisten_ & leisten_senkrecht) && zeilensumme() > besitzer_.hoehe() - (waagrecht ? leistenbreite : 0);
    return spaltensumme() > besitzer_.breite() - (senkrecht ? leistenbreite : 0);
}

// Finds the furthest useful scroll position by adding up rows from the last one until the room
// below the fixed rows is used up. With 20 rows of 240, one fixed, and 1440 of height without a
// horizontal bar, 1200 remain for five rows, so the result is 15.
int Gitter::hoechsteoberstezeile() const {
    int32_t platz = besitzer_.hoehe() - (waagrechteleiste() ? leistenbreite : 0);
    for (int z = 0; z < festzeilen_; ++z) platz -= zeilenhoehe(z);
    // Stands if even the last row alone does not fit.
    int oben = std::max(festzeilen_, zeilen_ - 1);
    int32_t summe = 0;
    for (int z = zeilen_ - 1; z >= festzeilen_; --z) {
        summe += zeilenhoehe(z);
        if (summe > platz) break;
        oben = z;
    }
    return std::min(oben, std::max(festzeilen_, zeilen_ - 1));
}

// The same walk for columns, from the right edge, with the vertical bar taking its share of the
// room.
int Gitter::hoechstelinkespalte() const {
    int32_t platz = besitzer_.breite() - (senkrechteleiste() ? leistenbreite : 0);
    for (int s = 0; s < festspalten_; ++s) platz -= spaltenbreite(s);
    int links = std::max(festspalten_, spalten_ - 1);
    int32_t summe = 0;
    for (int s = spalten_ - 1; s >= festspalten_; --s) {
        summe += spaltenbreite(s);
        if (summe > platz) break;
        links = s;
    }
    return std::min(links, std::max(festspalten_, spalten_ - 1));
}

// Maps a point inside the grid to its row and column. A point on a scroll bar, or past the last
// row or column, gives -1 for both.
std::pair<int, int> Gitter::treffer(int32_t x, int32_t y) const {
    if (x < 0 || y < 0) return {-1, -1};
    if (senkrechteleiste() && x >= besitzer_.breite() - leistenbreite) return {-1, -1};
    if (waagrechteleiste() && y >= besitzer_.hoehe() - leistenbreite) return {-1, -1};
    // Adds up the fixed entries and then those from the first scrolled one on. With heights of
    // 240, one fixed row and oberstezeile_ 5, y = 300 passes row 0 and hits row 5. Entries of size
    // 0 add nothing and cannot be hit.
    auto suchen = [](int32_t pos, int fest, int erste, int anzahl, auto masse) {
        int32_t rand = 0;
        for (int i = 0; i < fest; ++i) {
            rand += masse(i);
            if (pos < rand) return i;
        }
        for (int i = erste; i < anzahl; ++i) {
            rand += masse(i);
            if (pos < rand) return i;
        }
        return -1;
    };
    int z = suchen(y, festzeilen_, oberstezeile_, zeilen_, [this](int i) { return zeilenhoehe(i); });
    int s = suchen(x, festspalten_, linkespalte_, spalten_, [this](int i) { return spaltenbreite(i); });
    if (z < 0 || s < 0) return {-1, -1};
    return {z, s};
}

// Returns true when the key is one the grid handles, even if the cell could not move any further;
// false leaves the key to the caller.
bool Gitter::tastebewegen(int code) {
    if (zeilen_ <= festzeilen_ || spalten_ <= festspalten_) return false;
    auto sichtbar = [this](int z) { return zeilenhoehe(z) > 0; };
    // A current cell in the fixed area is first taken to the scrolling part, because the keys do
    // not move within fixed cells.
    int z = std::max(zeile_, festzeilen_), s = std::max(spalte_, festspalten_);
    // Goes to the next row with a height above 0, or stays put if there is none in that direction.
    auto schritt = [&](int von, int richtung) {
        for (int k = von + richtung; k >= festzeilen_ && k < zeilen_; k += richtung)
            if (sichtbar(k)) return k;
        return von;
    };
    // Reckoned in standard row heights, whatever the rows really measure: room for ten rows with
    // one fixed gives steps of 8. The minimum of 1 keeps the paging keys working in a very low
    // grid.
    int seite = std::max(1, besitzer_.hoehe() / standardzeilenhoehe - festzeilen_ - 1);
    switch (code) {
        case taste::hoch: z = schritt(z, -1); break;
        case taste::runter: z = schritt(z, 1); break;
        case taste::links: s = std::max(festspalten_, s - 1); break;
        case taste::rechts: s = std::min(spalten_ - 1, s + 1); break;
        case taste::bildauf: for (int i = 0; i < seite; ++i) z = schritt(z, -1); break;
        case taste::bildab: for (int i = 0; i < seite; ++i) z = schritt(z, 1); break;
        case taste::pos1: s = festspalten_; break;
        case taste::ende: s = spalten_ - 1; break;
        default: return false;
    }
    zellewaehlen(z, s);
    // Scroll the cell into view: above the top row, or below the grid's lower edge (less a bar).
    int32_t hoehe = besitzer_.hoehe() - (waagrechteleiste() ? leistenbreite : 0);
    int32_t breite = besitzer_.breite() - (senkrechteleiste() ? leistenbreite : 0);
    if (z < oberstezeile_) oberstezeilesetzen(z);
    // Scrolls one row at a time until the cell fits. It ends at the latest with the cell's row on
    // top, so a row taller than the grid cannot keep the loop running.
    while (z > oberstezeile_ && (zeilenoben(z) < 0 || zeilenoben(z) + zeilenhoehe(z) > hoehe))
        oberstezeilesetzen(oberstezeile_ + 1);
    if (s < linkespalte_) linkespaltesetzen(s);
    while (s > linkespalte_ && (spaltenlinks(s) < 0 || spaltenlinks(s) + spaltenbreite(s) > breite))
        linkespaltesetzen(linkespalte_ + 1);
    return true;
}

// Clears the texts; formats, sizes and the current cell stay.
void Gitter::leeren() {
    for (auto& z : zellen_) z.text.clear();
    // The source goes together with its waiting flags, otherwise a later read would bring the old
    // texts back.
    quelle_ = nullptr;
    wartend_.clear();
    wartende_ = 0;
    geaendert();
}

void Gitter::zeilenquellesetzen(int von, int bis, Zeilenquelle quelle) {
    // Rows still waiting belong to the old source and have to be fetched before it is replaced.
    allewartendenfuellen();
    von = std::max(von, 0);
    bis = std::min(bis, zeilen_ - 1);
    quelle_ = std::move(quelle);
    // An empty source or range leaves no row waiting, since the call above has cleared the earlier
    // flags.
    if (!quelle_ || von > bis) return;
    wartend_.resize(static_cast<size_t>(zeilen_), false);
    for (int z = von; z <= bis; ++z) wartend_[static_cast<size_t>(z)] = true;
    // Both ends count: rows 1 to 99 make 99 waiting rows.
    wartende_ = static_cast<size_t>(bis - von + 1);
    geaendert();
}

// Fetches one waiting row. The source receives the row's present texts and may leave some as they
// are. It must not change the grid's size meanwhile, because zeile points into zellen_ across the
// call.
void Gitter::quelleabrufen(int z) const {
    // Cleared before the source runs, so a source that reads this same row does not set off a
    // second fetch.
    wartend_[static_cast<size_t>(z)] = false;
    --wartende_;
    Zelle* zeile = zellen_.data() + static_cast<size_t>(z) * spalten_;
    std::vector<std::string> texte(static_cast<size_t>(spalten_));
    for (size_t s = 0; s < texte.size(); ++s) texte[s] = std::move(zeile[s].text);
    quelle_(z, texte);
    for (size_t s = 0; s < texte.size(); ++s) zeile[s].text = std::move(texte[s]);
}

// The count ends the loop as soon as the last waiting row is done, without looking through the
// remaining flags.
void Gitter::allewartendenfuellen() const {
    for (size_t z = 0; wartende_ > 0 && z < wartend_.size(); ++z)
        if (wartend_[z]) quelleabrufen(static_cast<int>(z));
}

void Gitter::zellformateleeren() {
    // Builds a fresh cell around the old text, which puts the other fields back to their defaults.
    // Waiting rows keep waiting.
    for (auto& z : zellen_) z = Zelle{std::move(z.text)};
    geaendert();
}

}  // namespace soldara

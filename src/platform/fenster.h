#pragma once
// The window model: forms that own controls, single or in arrays by index, with the properties
// window code reads and writes and the events it handles. Nothing here needs a display; the Qt
// renderer mirrors shown forms and feeds user input back in through the same actions that tests
// call (klicken, tastedruecken, fokussetzen, ...).
//
// Positions and sizes are twips (1/1440 inch; 15 twips a pixel at 96 dpi). Colours are 24-bit
// references red + 256 * green + 65536 * blue, or a system colour (systemfarbe...).
//
// Events come in the order window code relies on, and setting a property by code raises the
// events a user's change would (a new text raises Change, a new list index Click, a new scroll
// value Change). An exception that escapes a handler is caught at the event boundary and shown
// to the user as a message; it never unwinds through the window system.
//
// A window is a design function registered under its name; touching the form loads it:
//
//   void tablettentwerfen(Formular& f) {
//       f.rahmenstilsetzen(0);
//       f.tastenvorschausetzen(true);
//       f.feldanlegen(Steuerart::tafel, "Kasten", 0, 36);
//       f.feld("Kasten").beiKlick([](Steuerelement& k) { kastenklicken(k.index()); });
//       f.beiTasteab([](Formular& f, int& code, int) { if (code == taste::escape) f.entladen(); });
//   }
//   formularanmelden("Tablett", tablettentwerfen);
//   formular("Tablett").steuer("Kasten", 5).beschriftungsetzen("Summe");
//   formular("Tablett").zeigen(Anzeigeart::nichtmodal, &formular("form1"));
//
// Tests act as the user: steuer(...).klicken(), .tippen("12,5"), .tastedruecken(taste::eingabe),
// .fokussetzen(), .ticken(); message boxes are answered by dialogskript() (dialoge.h).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace soldara {

class Formular;
class Steuerelement;
class Gitter;

// ---------------------------------------------------------------- colours, fonts, keys

// System colours are marked by the high bit, as stored colour settings hold them.
constexpr int32_t systemfarbe_knopfflaeche = static_cast<int32_t>(0x8000000F);
constexpr int32_t systemfarbe_fenster = static_cast<int32_t>(0x80000005);
constexpr int32_t systemfarbe_fenstertext = static_cast<int32_t>(0x80000008);
constexpr int32_t systemfarbe_knopftext = static_cast<int32_t>(0x80000012);

// Red, green and blue (0 to 255) to a colour reference.
constexpr int32_t rgbfarbe(int rot, int gruen, int blau) { return rot + 256 * gruen + 65536 * blau; }
// The standard 16-colour palette by index 0 to 15 (0 black, 4 dark red, 7 light grey,
// 10 light green, 12 light red, 14 yellow, 15 white); other indexes give black.
int32_t grundfarbe(int index);
// A colour reference with system colours resolved to plain red/green/blue.
int32_t farbeaufloesen(int32_t farbe);

struct Schrift {
    std::string name = "MS Sans Serif";
    double groesse = 8.25;  // points
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    // Struck through: a printed figure that is shown but does not count.
    bool durchgestrichen = false;
    bool operator==(const Schrift&) const = default;
};

// Key codes of KeyDown/KeyUp: the common virtual key numbers (Enter 13, F1 112 ...).
namespace taste {
constexpr int rueck = 8, tab = 9, eingabe = 13, umschalt = 16, strg = 17, escape = 27, leer = 32;
constexpr int bildauf = 33, bildab = 34, ende = 35, pos1 = 36, links = 37, hoch = 38, rechts = 39, runter = 40;
constexpr int einfg = 45, entf = 46, f1 = 112, f2 = 113, f3 = 114, f4 = 115, f5 = 116;
}  // namespace taste
// Shift state bits of key and mouse events.
constexpr int umschalt_shift = 1, umschalt_strg = 2, umschalt_alt = 4;
// Mouse buttons.
constexpr int maus_links = 1, maus_rechts = 2, maus_mitte = 4;

// Mouse pointers of controls and of the whole screen.
// eigenes: the control's own pointer picture (mauszeigerbild), or the arrow when it has none.
enum class Mauszeiger { standard = 0, pfeil = 1, kreuz = 2, textcursor = 3, sanduhr = 11, eigenes = 98, hand = 99 };

// ---------------------------------------------------------------- kinds and events

enum class Steuerart {
    beschriftung,    // label
    tafel,           // 3D panel, also a container
    rahmen,          // frame, a container
    knopf,           // command button (caption or picture)
    kontrollkasten,  // check box
    optionsknopf,    // option button
    textfeld,        // text box
    betragsfeld,     // formatted amount field
    datumsfeld,      // masked date field "__.__.____"
    drehfeld,        // numeric spin field
    auswahlliste,    // combo box
    liste,           // list box
    bildlauf,        // scroll bar
    laufwerksliste,
    ordnerliste,
    dateiliste,
    zeitgeber,       // timer
    kalender,        // month calendar
    werkzeugleiste,  // toolbar with buttons and drop-down menus
    bild,            // image / picture box
    linie,           // line shape
    gitter,          // flex grid
};

struct Mausdaten {
    int knopf = maus_links;
    int umschalt = 0;
    int32_t x = 0;  // twips inside the control
    int32_t y = 0;
    int zeile = -1;  // grids: the cell hit, -1 outside the cells
    int spalte = -1;
};

using Ereignis = std::function<void(Steuerelement&)>;
// KeyPress: the character code; the handler may replace it or drop it by setting 0.
using Zeichenereignis = std::function<void(Steuerelement&, int& zeichen)>;
// KeyDown/KeyUp: the key code (setting 0 swallows it) and the shift state.
using Tastenereignis = std::function<void(Steuerelement&, int& code, int umschalt)>;
using Mausereignis = std::function<void(Steuerelement&, const Mausdaten&)>;
// Toolbar: a menu entry by its key, or a button by its number (from 1).
using Menueereignis = std::function<void(Steuerelement&, const std::string& schluessel)>;
using Knopfereignis = std::function<void(Steuerelement&, int nummer)>;

struct Ereignisse {
    Ereignis klick, doppelklick, aenderung, fokuserhalt, fokusverlust, mauseintritt, mausaustritt,
        bildlauf, zeitgeber, hochdrehen, runterdrehen, zellbetreten, zellverlassen;
    Zeichenereignis tastendruck;
    Tastenereignis tasteab, tasteauf;
    Mausereignis mausab, mausauf, mausbewegung;
    Menueereignis menuewahl, menuezeigen;
    Knopfereignis knopfklick, knopfzeigen;
};

// Sets handlers on one control or on a whole control array; chaining returns the same object.
template <typename Selbst>
class Ereignissetzer {
public:
    Selbst& beiKlick(Ereignis h) { return setzen(&Ereignisse::klick, std::move(h)); }
    Selbst& beiDoppelklick(Ereignis h) { return setzen(&Ereignisse::doppelklick, std::move(h)); }
    Selbst& beiAenderung(Ereignis h) { return setzen(&Ereignisse::aenderung, std::move(h)); }
    Selbst& beiFokuserhalt(Ereignis h) { return setzen(&Ereignisse::fokuserhalt, std::move(h)); }
    Selbst& beiFokusverlust(Ereignis h) { return setzen(&Ereignisse::fokusverlust, std::move(h)); }
    Selbst& beiMauseintritt(Ereignis h) { return setzen(&Ereignisse::mauseintritt, std::move(h)); }
    Selbst& beiMausaustritt(Ereignis h) { return setzen(&Ereignisse::mausaustritt, std::move(h)); }
    Selbst& beiBildlauf(Ereignis h) { return setzen(&Ereignisse::bildlauf, std::move(h)); }
    Selbst& beiZeitgeber(Ereignis h) { return setzen(&Ereignisse::zeitgeber, std::move(h)); }
    Selbst& beiHochdrehen(Ereignis h) { return setzen(&Ereignisse::hochdrehen, std::move(h)); }
    Selbst& beiRunterdrehen(Ereignis h) { return setzen(&Ereignisse::runterdrehen, std::move(h)); }
    Selbst& beiZellbetreten(Ereignis h) { return setzen(&Ereignisse::zellbetreten, std::move(h)); }
    Selbst& beiZellverlassen(Ereignis h) { return setzen(&Ereignisse::zellverlassen, std::move(h)); }
    Selbst& beiTastendruck(Zeichenereignis h) { return setzen(&Ereignisse::tastendruck, std::move(h)); }
    Selbst& beiTasteab(Tastenereignis h) { return setzen(&Ereignisse::tasteab, std::move(h)); }
    Selbst& beiTasteauf(Tastenereignis h) { return setzen(&Ereignisse::tasteauf, std::move(h)); }
    Selbst& beiMausab(Mausereignis h) { return setzen(&Ereignisse::mausab, std::move(h)); }
    Selbst& beiMausauf(Mausereignis h) { return setzen(&Ereignisse::mausauf, std::move(h)); }
    Selbst& beiMausbewegung(Mausereignis h) { return setzen(&Ereignisse::mausbewegung, std::move(h)); }
    Selbst& beiMenuewahl(Menueereignis h) { return setzen(&Ereignisse::menuewahl, std::move(h)); }
    Selbst& beiMenuezeigen(Menueereignis h) { return setzen(&Ereignisse::menuezeigen, std::move(h)); }
    Selbst& beiKnopfklick(Knopfereignis h) { return setzen(&Ereignisse::knopfklick, std::move(h)); }
    Selbst& beiKnopfzeigen(Knopfereignis h) { return setzen(&Ereignisse::knopfzeigen, std::move(h)); }

private:
    template <typename H>
    Selbst& setzen(H Ereignisse::*feld, H h) {
        auto& selbst = static_cast<Selbst&>(*this);
        selbst.ereignisfeld(feld, std::move(h));
        return selbst;
    }
};

// ---------------------------------------------------------------- toolbar and grid data

struct Menueeintrag {
    std::string schluessel;
    std::string text;
};

struct Werkzeugknopf {
    std::string text;
    std::string bild;  // picture name; empty for a text button
    std::vector<Menueeintrag> menue;
};

struct Zellbereich {
    int zeile1 = 0, spalte1 = 0, zeile2 = 0, spalte2 = 0;
    bool operator==(const Zellbereich&) const = default;
};

// The flex grid: a table of texts with per-cell colours and bold, fixed rows and columns,
// hidden rows (height 0, still readable by prints), merged equal neighbours and hit-testing.
// No in-cell editor: pages edit the current cell key by key.
class Gitter {
public:
    static constexpr int32_t standardspaltenbreite = 960;
    static constexpr int32_t standardzeilenhoehe = 240;
    // Merge modes: 0 never, 1 free, 2 restrict rows, 3 restrict columns, 4 restrict both.
    static constexpr int verbinden_nie = 0, verbinden_frei = 1, verbinden_zeilen = 2,
                         verbinden_spalten = 3, verbinden_beide = 4;

    explicit Gitter(Steuerelement& besitzer);

    int zeilen() const { return zeilen_; }
    int spalten() const { return spalten_; }
    void zeilensetzen(int n);
    void spaltensetzen(int n);
    int festzeilen() const { return festzeilen_; }
    int festspalten() const { return festspalten_; }
    void festzeilensetzen(int n);
    void festspaltensetzen(int n);

    // Cells out of range read as empty; writing out of range is ignored: window code writes
    // whole blocks and does not expect an error for a cell past the edge.
    const std::string& textmatrix(int zeile, int spalte) const;
    void textmatrixsetzen(int zeile, int spalte, std::string_view text);
    // Text of the current cell.
    const std::string& text() const { return textmatrix(zeile_, spalte_); }
    void textsetzen(std::string_view t) { textmatrixsetzen(zeile_, spalte_, t); }

    int32_t zellhintergrund(int zeile, int spalte) const;  // -1: the grid's colour
    int32_t zellvordergrund(int zeile, int spalte) const;
    bool zellfett(int zeile, int spalte) const;
    int zellausrichtung(int zeile, int spalte) const;  // -1: the column's alignment
    void zellhintergrundsetzen(int zeile, int spalte, int32_t farbe);
    void zellvordergrundsetzen(int zeile, int spalte, int32_t farbe);
    void zellfettsetzen(int zeile, int spalte, bool fett);
    // 0 left, 1 right, 2 centre (as the label alignment), -1 the column's.
    void zellausrichtungsetzen(int zeile, int spalte, int ausrichtung);
    // Vertical place of the text in its cell: oben, mitte (the default) or unten.
    static constexpr int oben = 0, mitte = 1, unten = 2;
    int zellsenkrecht(int zeile, int spalte) const;
    void zellsenkrechtsetzen(int zeile, int spalte, int senkrecht);
    // Font size of one cell in points; 0 the grid's own font size.
    double zellschriftgroesse(int zeile, int spalte) const;
    void zellschriftgroessesetzen(int zeile, int spalte, double punkte);
    // Underlining of one cell: -1 as the grid's font, 0 off, 1 on.
    int zellunterstrichen(int zeile, int spalte) const;
    void zellunterstrichensetzen(int zeile, int spalte, int an);

    int32_t spaltenbreite(int spalte) const;
    int32_t zeilenhoehe(int zeile) const;
    void spaltenbreitesetzen(int spalte, int32_t breite);
    void zeilenhoehesetzen(int zeile, int32_t hoehe);  // 0 hides the row
    int spaltenausrichtung(int spalte) const;
    void spaltenausrichtungsetzen(int spalte, int ausrichtung);

    // The current cell. Moving it raises LeaveCell and EnterCell.
    int zeile() const { return zeile_; }
    int spalte() const { return spalte_; }
    void zeilewaehlen(int zeile) { zellewaehlen(zeile, spalte_); }
    void spaltewaehlen(int spalte) { zellewaehlen(zeile_, spalte); }
    void zellewaehlen(int zeile, int spalte);
    int oberstezeile() const { return oberstezeile_; }
    void oberstezeilesetzen(int zeile);
    int linkespalte() const { return linkespalte_; }
    void linkespaltesetzen(int spalte);

    int verbindungsart() const { return verbindungsart_; }
    void verbindungsartsetzen(int art);
    bool zeileverbunden(int zeile) const;
    bool spalteverbunden(int spalte) const;
    void zeileverbindensetzen(int zeile, bool an);
    void spalteverbindensetzen(int spalte, bool an);
    // The block of equal neighbours a cell belongs to under the merge settings.
    Zellbereich verbund(int zeile, int spalte) const;

    bool mehrzeilig() const { return mehrzeilig_; }  // cells wrap their text
    void mehrzeiligsetzen(bool an);
    int32_t festfarbe() const { return festfarbe_; }  // background of the fixed cells
    void festfarbesetzen(int32_t farbe);
    int32_t gitterlinienfarbe() const { return linienfarbe_; }
    void gitterlinienfarbesetzen(int32_t farbe);

    // Scroll bars: 0 none, 1 horizontal, 2 vertical, 3 both (the default). A bar allowed here is
    // shown only while the cells do not fit; it takes leistenbreite at the right or bottom edge.
    static constexpr int leisten_keine = 0, leisten_waagrecht = 1, leisten_senkrecht = 2, leisten_beide = 3;
    static constexpr int32_t leistenbreite = 255;
    int bildlaufleisten() const { return leisten_; }
    void bildlaufleistensetzen(int art);
    bool senkrechteleiste() const;  // the vertical bar is shown
    bool waagrechteleiste() const;
    // The last top row and left column the bars reach: the rest of the cells then just fit.
    int hoechsteoberstezeile() const;
    int hoechstelinkespalte() const;

    // The cell at a point in twips inside the grid, -1/-1 outside the cells and on a scroll bar.
    // Fixed rows and columns stay in place; the others scroll from oberstezeile/linkespalte;
    // hidden rows take no room.
    std::pair<int, int> treffer(int32_t x, int32_t y) const;
    // Left/top of a cell in twips inside the grid, or -1 when it is scrolled away or hidden.
    int32_t spaltenlinks(int spalte) const;
    int32_t zeilenoben(int zeile) const;

    void leeren();  // all texts empty, formats kept

    // Rows whose texts are made when something first reads them (drawn, printed, exported): a
    // window that lists thousands of rows of figures formats only those looked at. At the first
    // read or write of any cell of rows `von` to `bis`, `quelle` gets the row's texts as they
    // stand and sets those it makes; the row reads as if it had set them at once. `leeren` drops
    // the rows still waiting; a new source first fills the rows still waiting for the one before.
    using Zeilenquelle = std::function<void(int zeile, std::vector<std::string>& texte)>;
    void zeilenquellesetzen(int von, int bis, Zeilenquelle quelle);
    // Every cell back to the grid's own colours, font and alignment; texts kept. A grid that
    // serves several tables in turn starts each from here.
    void zellformateleeren();
    // Arrow, page and home/end keys move the current cell over the scrolling cells, past hidden
    // rows, and scroll it into view. True when the key was one of them.
    bool tastebewegen(int code);

private:
    struct Zelle {
        std::string text;
        int32_t hintergrund = -1;
        int32_t vordergrund = -1;
        bool fett = false;
        int ausrichtung = -1;
        int senkrecht = -1;
        double schriftgroesse = 0;
        int unterstrichen = -1;
    };
    bool gueltig(int z, int s) const { return z >= 0 && s >= 0 && z < zeilen_ && s < spalten_; }
    Zelle& zelle(int z, int s) { return zellen_[static_cast<size_t>(z) * spalten_ + s]; }
    const Zelle& zelle(int z, int s) const { return zellen_[static_cast<size_t>(z) * spalten_ + s]; }
    // The texts of row z from the source when they still wait for it.
    void zeilefuellen(int z) const {
        if (wartende_ > 0 && z >= 0 && static_cast<size_t>(z) < wartend_.size() && wartend_[static_cast<size_t>(z)]) quelleabrufen(z);
    }
    void quelleabrufen(int z) const;
    void allewartendenfuellen() const;
    void umformen(int zeilen, int spalten);
    void geaendert();
    bool waagrechtgleich(int z, int s) const;  // (z,s) merges with (z,s+1)
    int32_t zeilensumme() const;   // all rows, hidden ones taking no room
    int32_t spaltensumme() const;
    bool senkrechtgleich(int z, int s) const;  // (z,s) merges with (z+1,s)

    Steuerelement& besitzer_;
    int zeilen_ = 2, spalten_ = 2, festzeilen_ = 1, festspalten_ = 1;
    // Mutable for the rows whose texts are made at their first read (zeilenquellesetzen).
    mutable std::vector<Zelle> zellen_;
    Zeilenquelle quelle_;
    mutable std::vector<bool> wartend_;  // by row: its texts still to come from quelle_
    mutable size_t wartende_ = 0;
    std::vector<int32_t> spaltenbreiten_, zeilenhoehen_;
    std::vector<int> spaltenausrichtungen_;
    std::vector<bool> zeilenverbinden_, spaltenverbinden_;
    int zeile_ = 1, spalte_ = 1, oberstezeile_ = 1, linkespalte_ = 1;
    int verbindungsart_ = 0;
    int leisten_ = leisten_beide;
    bool mehrzeilig_ = false;
    int32_t festfarbe_ = systemfarbe_knopfflaeche;
    int32_t linienfarbe_ = rgbfarbe(192, 192, 192);
};

// ---------------------------------------------------------------- controls

// One control of any kind. Properties that a kind does not use are kept and ignored: window code
// sets some of them on every control of a pool.
class Steuerelement : public Ereignissetzer<Steuerelement> {
public:
    Steuerelement(Formular& formular, Steuerart art, std::string name, int index);
    ~Steuerelement();
    Steuerelement(const Steuerelement&) = delete;
    Steuerelement& operator=(const Steuerelement&) = delete;

    Formular& formular() const { return *formular_; }
    Steuerart art() const { return art_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 outside an array
    // "form1.t(5)" for messages and logs.
    std::string pfadname() const;

    // Container (panel or frame) whose top-left is the origin of this control's position.
    Steuerelement* behaelter() const { return behaelter_; }
    void behaeltersetzen(Steuerelement* behaelter);

    int32_t links() const { return links_; }
    int32_t oben() const { return oben_; }
    int32_t breite() const { return breite_; }
    int32_t hoehe() const { return hoehe_; }
    void linkssetzen(int32_t v) { lagesetzen(v, oben_, breite_, hoehe_); }
    void obensetzen(int32_t v) { lagesetzen(links_, v, breite_, hoehe_); }
    void breitesetzen(int32_t v) { lagesetzen(links_, oben_, v, hoehe_); }
    void hoehesetzen(int32_t v) { lagesetzen(links_, oben_, breite_, v); }
    void lagesetzen(int32_t links, int32_t oben, int32_t breite, int32_t hoehe);
    // Position relative to the form's client area, through the containers.
    int32_t formlinks() const;
    int32_t formoben() const;

    // Caption and Text are one property here; labels, buttons and panels call it caption.
    const std::string& text() const { return text_; }
    const std::string& beschriftung() const { return text_; }
    void textsetzen(std::string_view text);
    void beschriftungsetzen(std::string_view text) { textsetzen(text); }

    // Visible as set; tatsaechlichsichtbar() also asks the containers and the form.
    bool sichtbar() const { return sichtbar_; }
    void sichtbarsetzen(bool an);
    bool tatsaechlichsichtbar() const;
    bool aktiv() const { return aktiv_; }  // Enabled
    void aktivsetzen(bool an);
    bool tatsaechlichaktiv() const;

    int32_t hintergrundfarbe() const { return hintergrund_; }
    int32_t vordergrundfarbe() const { return vordergrund_; }
    void hintergrundfarbesetzen(int32_t farbe);
    void vordergrundfarbesetzen(int32_t farbe);

    const Schrift& schrift() const { return schrift_; }
    void schriftsetzen(const Schrift& schrift);
    void schriftnamesetzen(std::string_view name);
    void schriftgroessesetzen(double punkte);
    void fettsetzen(bool an);
    void kursivsetzen(bool an);
    void unterstrichensetzen(bool an);

    int tabindex() const { return tabindex_; }
    void tabindexsetzen(int v);
    bool tabstop() const { return tabstop_; }
    void tabstopsetzen(bool an);
    const std::string& hinweistext() const { return hinweis_; }  // ToolTipText
    void hinweistextsetzen(std::string_view text);
    Mauszeiger mauszeiger() const { return mauszeiger_; }
    void mauszeigersetzen(Mauszeiger z);
    // The picture of the pointer Mauszeiger::eigenes (MouseIcon), by name (bilder.h).
    const std::string& mauszeigerbild() const { return mauszeigerbild_; }
    void mauszeigerbildsetzen(std::string_view bildname);
    const std::string& kennung() const { return kennung_; }  // Tag
    void kennungsetzen(std::string_view k);

    // Labels: 0 left, 1 right, 2 centre. Panels: the nine positions 0 left-top ... 8 centre-bottom.
    int ausrichtung() const { return ausrichtung_; }
    void ausrichtungsetzen(int v);
    bool wortumbruch() const { return wortumbruch_; }
    void wortumbruchsetzen(bool an);
    bool transparent() const { return transparent_; }  // BackStyle 0
    void transparentsetzen(bool an);
    int randstil() const { return randstil_; }  // BorderStyle: 0 none, 1 single
    void randstilsetzen(int v);
    // 3D panel bevels: 0 none, 1 sunken, 2 raised; width in pixels; outline a thin frame.
    int aussenfase() const { return aussenfase_; }
    int innenfase() const { return innenfase_; }
    int fasenbreite() const { return fasenbreite_; }
    // The gap in pixels between the outer and the inner bevel (BorderWidth).
    int randbreite() const { return randbreite_; }
    void randbreitesetzen(int v);
    bool umriss() const { return umriss_; }
    void aussenfasesetzen(int v);
    void innenfasesetzen(int v);
    void fasenbreitesetzen(int v);
    void umrisssetzen(bool an);

    // Value: check box 0/1/2, option button 0/1, scroll bar and spin field a number,
    // amount field the amount. Set by code it raises what a user's change raises: Click for
    // check and option buttons, Change for the others.
    double wert() const { return wert_; }
    void wertsetzen(double wert);
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    void grenzensetzen(double minimum, double maximum);
    double kleinschritt() const { return kleinschritt_; }
    double grossschritt() const { return grossschritt_; }
    void schrittesetzen(double klein, double gross);

    // Amount field: display format ("###,##0.00"), input mode (2 as loaded, 3 editable,
    // 4 computed), Locked. A locked field raises its key events but keeps its text.
    const std::string& format() const { return format_; }
    void formatsetzen(std::string_view format);
    int eingabemodus() const { return eingabemodus_; }
    void eingabemodussetzen(int modus);
    bool gesperrt() const { return gesperrt_; }
    void gesperrtsetzen(bool an);
    size_t maxlaenge() const { return maxlaenge_; }  // 0: unlimited
    void maxlaengesetzen(size_t n);
    const std::string& maske() const { return maske_; }  // date field: "__.__.____"
    void maskesetzen(std::string_view maske);
    const std::string& kennwortzeichen() const { return kennwortzeichen_; }
    void kennwortzeichensetzen(std::string_view zeichen);
    bool mehrzeilig() const { return mehrzeilig_; }
    void mehrzeiligsetzen(bool an);
    // Tab is delivered to KeyPress instead of moving the focus (the amount fields).
    bool tabannehmen() const { return tabannehmen_; }
    void tabannehmensetzen(bool an);
    size_t markierungsanfang() const { return markanfang_; }  // SelStart, in characters
    size_t markierungslaenge() const { return marklaenge_; }
    bool cursoramanfang() const { return cursorvorn_; }  // a selection made leftwards
    void markierungsetzen(size_t anfang, size_t laenge);

    // Combo and list boxes; drive, folder and file lists fill theirs from the file system.
    const std::vector<std::string>& eintraege() const { return eintraege_; }
    size_t listenanzahl() const { return eintraege_.size(); }
    std::string eintrag(int i) const;
    void eintraghinzufuegen(std::string_view text, int32_t daten = 0);
    void eintragentfernen(int i);
    void listeleeren();
    int32_t eintragsdaten(int i) const;  // ItemData
    int listenindex() const { return listenindex_; }  // -1: none
    // Raises Click, also when set by code (window code guards its own filling).
    void listenindexsetzen(int i);

    // Timer: interval in milliseconds; ticks only when enabled and the interval is above 0.
    int intervall() const { return intervall_; }
    void intervallsetzen(int ms);
    bool zeitgeberlaeuft() const { return art_ == Steuerart::zeitgeber && aktiv_ && intervall_ > 0; }

    const std::string& bildname() const { return bildname_; }  // Picture
    void bildnamesetzen(std::string_view name);

    // Line shape: end points in twips and width in pixels.
    int32_t x1() const { return links_; }
    int32_t y1() const { return oben_; }
    int32_t x2() const { return links_ + breite_; }
    int32_t y2() const { return oben_ + hoehe_; }
    void liniesetzen(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    int linienbreite() const { return linienbreite_; }
    void linienbreitesetzen(int v);

    // Drive, folder and file lists: Path (setting it refills the list and raises Change) and
    // the file pattern ("*.ttt"). A folder list begins with `ordnerhoch` below a root and opens
    // the folder of an entry on a double click.
    static constexpr std::string_view ordnerhoch = "..";
    const std::string& pfad() const { return pfad_; }
    void pfadsetzen(std::string_view pfad);
    const std::string& muster() const { return muster_; }
    void mustersetzen(std::string_view muster);

    // Toolbar.
    const std::vector<Werkzeugknopf>& werkzeugknoepfe() const { return knoepfe_; }
    void werkzeugknopfhinzufuegen(Werkzeugknopf knopf);
    // The drop-down menu shown (button number from 1, 0 none), as a click on the button opens it.
    int offenesmenue() const { return offenesmenue_; }
    void menueoeffnen(int nummer);

    Gitter& gitter();  // only for grids (std::logic_error otherwise)
    const Gitter& gitter() const;

    // ---- user actions (tests, and the renderer for real input)
    // Mouse click: the focus moves here when the control takes it, then MouseDown, MouseUp,
    // and the control's own reaction (check toggles, option selects) with Click.
    void klicken(int32_t x = 0, int32_t y = 0);
    // A click with any button: the left one is klicken; another raises MouseDown and MouseUp
    // with that button and nothing else (no Click, no cell choice, no focus move).
    void mausklicken(int32_t x, int32_t y, int knopf);
    void doppelklicken();
    // Click on a grid cell: MouseDown with the hit cell, the cell becomes current, Click.
    void zelleklicken(int zeile, int spalte);
    // A key typed while this control has the focus: KeyDown (form first under KeyPreview),
    // KeyPress for characters, Enter, Backspace and Escape, the edit, Change, KeyUp.
    // A plain text key is its character code (taste::eingabe etc. for the others).
    void tastedruecken(int code, int umschalt = 0);
    // Types a UTF-8 text character by character.
    void tippen(std::string_view text);
    // SetFocus; also used when the user tabs or clicks into the control. Does nothing for a
    // control that cannot take the focus (hidden, disabled, a label).
    void fokussetzen();
    bool hatfokus() const;
    bool fokusfaehig() const;
    void mausbewegen(int32_t x, int32_t y, int knopf = 0);
    void mausdruecken(int32_t x, int32_t y, int knopf = maus_links);
    void mausloslassen(int32_t x, int32_t y, int knopf = maus_links);
    void mausbetreten();
    void mausverlassen();
    // Scroll bar dragged to a value: Scroll, then Change.
    void bildlaufziehen(double wert);
    // Spin field arrows.
    void hochdrehen();
    void runterdrehen();
    // Timer tick: raises Timer when the timer runs.
    void ticken();
    // Toolbar: the user points at or clicks a button (number from 1) or a menu entry.
    void werkzeugknopfklicken(int nummer);
    void werkzeugknopfzeigen(int nummer);
    void menueeintragwaehlen(const std::string& schluessel);
    void menueeintragzeigen(const std::string& schluessel);

    // Raises one event without the surrounding behaviour (renderer, tests of handlers).
    void ausloesen(Ereignis Ereignisse::*feld);

    // Change counter for the renderer: the value of modellstand() at the last change.
    uint64_t stand() const { return stand_; }
    // A number no other control of this run has had (the renderer's key for its widget).
    uint64_t kennnummer() const { return kennnummer_; }
    void geaendert();

    // Handlers of this control; for an array the array's handler applies where none is set.
    template <typename H>
    void ereignisfeld(H Ereignisse::*feld, H h) { eigene_.*feld = std::move(h); geaendert(); }
    template <typename H>
    const H& handler(H Ereignisse::*feld) const;

    // Layout kept by the proportional resizer: the position at scale 1.
    struct Grundlage {
        double links = 0, oben = 0, breite = 0, hoehe = 0, schriftgroesse = 8.25;
    };
    const Grundlage& grundlage() const { return grundlage_; }
    void skalieren(double fx, double fy);

private:
    friend class Formular;
    friend class Gitter;
    // KeyDown/KeyPress/KeyUp of one key; zeichen 0 for keys without a character.
    void tasteverarbeiten(int code, int zeichen, int umschalt);
    void texteinfuegen(std::string_view zeichen);
    void zeichenentfernen();
    void cursorbewegen(int code, bool erweitern);
    size_t maskenposition(size_t p) const;
    void aenderungausloesen();
    void optionsgruppeabwaehlen();
    void listefuellen();
    void grundlagesetzen();

    Formular* formular_;
    Steuerart art_;
    std::string name_;
    int index_;
    Steuerelement* behaelter_ = nullptr;
    int32_t links_ = 0, oben_ = 0, breite_ = 1215, hoehe_ = 375;
    std::string text_;
    bool sichtbar_ = true, aktiv_ = true;
    int32_t hintergrund_ = systemfarbe_knopfflaeche;
    int32_t vordergrund_ = systemfarbe_knopftext;
    Schrift schrift_;
    int tabindex_ = 0;
    bool tabstop_ = true;
    std::string hinweis_;
    Mauszeiger mauszeiger_ = Mauszeiger::standard;
    std::string kennung_;
    int ausrichtung_ = 0;
    bool wortumbruch_ = false, transparent_ = false;
    int randstil_ = 0;
    int aussenfase_ = 2, innenfase_ = 0, fasenbreite_ = 1, randbreite_ = 0;
    std::string mauszeigerbild_;
    bool umriss_ = false;
    double wert_ = 0, minimum_ = 0, maximum_ = 32767, kleinschritt_ = 1, grossschritt_ = 1;
    std::string format_;
    int eingabemodus_ = 2;
    bool gesperrt_ = false;
    size_t maxlaenge_ = 0;
    std::string maske_;
    std::string kennwortzeichen_;
    bool mehrzeilig_ = false, tabannehmen_ = false;
    size_t markanfang_ = 0, marklaenge_ = 0;
    bool cursorvorn_ = false;  // the cursor stands at the selection's start (Shift+Left)
    std::vector<std::string> eintraege_;
    std::vector<int32_t> eintragsdaten_;
    int listenindex_ = -1;
    int intervall_ = 0;
    std::string bildname_;
    int linienbreite_ = 1;
    std::string pfad_, muster_ = "*.*";
    std::vector<Werkzeugknopf> knoepfe_;
    int offenesmenue_ = 0;
    std::unique_ptr<Gitter> gitter_;
    Ereignisse eigene_;
    Grundlage grundlage_;
    uint64_t stand_ = 0;
    bool inmaus_ = false;
    uint64_t kennnummer_;
    bool begrenzt_ = false;  // amount field: grenzensetzen was called
    bool tot_ = false;       // destroyed with its form, freed at the end of the event
};

// Handlers for every element of a control array, present and future.
class Steuerfeld : public Ereignissetzer<Steuerfeld> {
public:
    Steuerfeld(Formular& formular, std::string name) : formular_(formular), name_(std::move(name)) {}
    template <typename H>
    void ereignisfeld(H Ereignisse::*feld, H h);
    // Elements by index, in ascending order.
    std::vector<Steuerelement*> elemente() const;

private:
    Formular& formular_;
    std::string name_;
};

// ---------------------------------------------------------------- forms

enum class Anzeigeart { nichtmodal, modal };
enum class Fensterzustand { normal = 0, minimiert = 1, maximiert = 2 };

using Formularereignis = std::function<void(Formular&)>;
// Unload and QueryUnload: setting abbrechen to a value other than 0 keeps the form loaded.
using Entladeereignis = std::function<void(Formular&, int& abbrechen)>;
using Formulartastenereignis = std::function<void(Formular&, int& code, int umschalt)>;
using Formularzeichenereignis = std::function<void(Formular&, int& zeichen)>;
using Formularmausereignis = std::function<void(Formular&, const Mausdaten&)>;

struct Formularereignisse {
    Formularereignis laden, aktivieren, deaktivieren, groessenaenderung, klick, doppelklick,
        fokusverlust, beenden;
    Entladeereignis entladeanfrage, entladen;
    Formulartastenereignis tasteab, tasteauf;
    Formularzeichenereignis tastendruck;
    Formularmausereignis mausab, mausauf, mausbewegung;
};

// The design of a form: creates its controls and sets their design properties and handlers.
// It runs at every load, so an unloaded form comes back in its design state.
using Formularentwurf = std::function<void(Formular&)>;

class Formular {
public:
    Formular(std::string name, Formularentwurf entwurf);
    ~Formular();
    Formular(const Formular&) = delete;
    Formular& operator=(const Formular&) = delete;

    const std::string& name() const { return name_; }
    bool geladen() const { return geladen_; }
    // Load explicitly (any access below loads as well): design, then the Load event.
    void laden();
    // Unload: QueryUnload and Unload may cancel; otherwise the form is hidden, its controls are
    // destroyed and the next access recreates it from its design. Returns false when cancelled.
    bool entladen();

    // ---- design time and window code
    Steuerelement& anlegen(Steuerart art, std::string_view name, int index = -1);
    // Creates the elements von..bis of a control array.
    void feldanlegen(Steuerart art, std::string_view name, int von, int bis);
    void entfernen(std::string_view name, int index = -1);
    Steuerelement& steuer(std::string_view name, int index = -1);
    Steuerelement* suchen(std::string_view name, int index = -1);
    bool gibt(std::string_view name, int index = -1) { return suchen(name, index) != nullptr; }
    Steuerfeld feld(std::string_view name);
    // All controls in creation order.
    std::vector<Steuerelement*> steuerelemente();

    Formularereignisse& ereignisse() { return ereignisse_; }
    Formular& beiLaden(Formularereignis h) { ereignisse_.laden = std::move(h); return *this; }
    Formular& beiAktivieren(Formularereignis h) { ereignisse_.aktivieren = std::move(h); return *this; }
    Formular& beiDeaktivieren(Formularereignis h) { ereignisse_.deaktivieren = std::move(h); return *this; }
    Formular& beiGroessenaenderung(Formularereignis h) { ereignisse_.groessenaenderung = std::move(h); return *this; }
    Formular& beiKlick(Formularereignis h) { ereignisse_.klick = std::move(h); return *this; }
    Formular& beiFokusverlust(Formularereignis h) { ereignisse_.fokusverlust = std::move(h); return *this; }
    Formular& beiBeenden(Formularereignis h) { ereignisse_.beenden = std::move(h); return *this; }
    Formular& beiEntladeanfrage(Entladeereignis h) { ereignisse_.entladeanfrage = std::move(h); return *this; }
    Formular& beiEntladen(Entladeereignis h) { ereignisse_.entladen = std::move(h); return *this; }
    Formular& beiTasteab(Formulartastenereignis h) { ereignisse_.tasteab = std::move(h); return *this; }
    Formular& beiTasteauf(Formulartastenereignis h) { ereignisse_.tasteauf = std::move(h); return *this; }
    Formular& beiTastendruck(Formularzeichenereignis h) { ereignisse_.tastendruck = std::move(h); return *this; }
    Formular& beiMausbewegung(Formularmausereignis h) { ereignisse_.mausbewegung = std::move(h); return *this; }
    Formular& beiMausab(Formularmausereignis h) { ereignisse_.mausab = std::move(h); return *this; }

    // ---- properties (reading or writing one loads the form)
    const std::string& beschriftung();
    void beschriftungsetzen(std::string_view text);
    int32_t links();
    int32_t oben();
    int32_t breite();
    int32_t hoehe();
    void lagesetzen(int32_t links, int32_t oben, int32_t breite, int32_t hoehe);
    void linkssetzen(int32_t v) { lagesetzen(v, oben(), breite(), hoehe()); }
    void obensetzen(int32_t v) { lagesetzen(links(), v, breite(), hoehe()); }
    void breitesetzen(int32_t v) { lagesetzen(links(), oben(), v, hoehe()); }
    void hoehesetzen(int32_t v) { lagesetzen(links(), oben(), breite(), v); }
    // The inside (ScaleWidth/ScaleHeight): the size less border and caption bar.
    int32_t innenbreite();
    int32_t innenhoehe();
    // Where the inside starts on the screen: the window's place plus its border and caption bar.
    int32_t innenlinks();
    int32_t innenoben();
    int32_t hintergrundfarbe();
    void hintergrundfarbesetzen(int32_t farbe);
    const Schrift& schrift();
    void schriftsetzen(const Schrift& schrift);
    // 0 none (borderless, no caption), 1 fixed single, 2 sizable, 3 fixed dialog, 4 tool window.
    int rahmenstil();
    void rahmenstilsetzen(int stil);
    bool tastenvorschau();  // KeyPreview
    void tastenvorschausetzen(bool an);
    Fensterzustand fensterzustand();
    void fensterzustandsetzen(Fensterzustand z);
    bool intaskleiste();
    void intaskleistesetzen(bool an);
    Mauszeiger mauszeiger();
    void mauszeigersetzen(Mauszeiger z);
    // Where the window first appears (StartUpPosition): 0 where links/oben say, 1 centred over
    // its owner, 2 centred on the screen, 3 where the desktop puts it. Applied when the window is
    // shown for the first time after loading; the place is then the model's links/oben.
    static constexpr int start_manuell = 0, start_besitzer = 1, start_bildschirm = 2, start_desktop = 3;
    int startposition();
    void startpositionsetzen(int art);
    // The caption bar's control box (system menu and close box) and its minimise and maximise
    // buttons; without the control box neither button shows.
    bool kontrollfeld();
    void kontrollfeldsetzen(bool an);
    bool minimierknopf();
    void minimierknopfsetzen(bool an);
    bool maximierknopf();
    void maximierknopfsetzen(bool an);
    // The window's icon: a picture name (bilder.h); empty for the program's icon.
    const std::string& symbol();
    void symbolsetzen(std::string_view bildname);
    // Counts the times an already shown window was shown again: the renderer brings it to the
    // front each time.
    uint64_t vorholstand() const { return vorholstand_; }
    // Redraws the window now, even inside a long handler (Refresh).
    void neuzeichnen();

    // Owner window: an owned window stays above its owner.
    Formular* besitzer() { return besitzer_; }
    // Proportional resizer: scales every control and its font with the window when on.
    bool groessenanpassung() const { return anpassung_; }
    void groessenanpassungsetzen(bool an);
    double skalax() const { return skalax_; }
    double skalay() const { return skalay_; }

    // ---- showing
    // Show: loads when needed, becomes visible and active (Activate). Modal returns when the
    // form is hidden or unloaded again (headless: after the scripted action of the test).
    void zeigen(Anzeigeart art = Anzeigeart::nichtmodal, Formular* besitzer = nullptr);
    void verbergen();  // Hide
    bool sichtbar() const { return geladen_ && sichtbar_; }
    // Visible = True shows the form modeless, False hides it.
    void sichtbarsetzen(bool an) { an ? zeigen() : verbergen(); }
    bool modal() const { return modal_; }
    // Makes this the active form: Deactivate on the one before, Activate here.
    void aktivieren();
    bool aktiv() const;

    // The control with the focus, or nullptr.
    Steuerelement* fokus() const { return fokus_; }
    // Tab order: the next (or previous) control that takes the focus gets it.
    void naechstesfokussieren(bool rueckwaerts = false);

    // ---- user actions on the form itself
    // A key typed into the window: to the control with the focus, or to the form's own key
    // events when no control has it.
    void tastedruecken(int code, int umschalt = 0);
    void klicken();
    void mausbewegen(int32_t x, int32_t y);
    // The user or the system asks to close the window (close box): QueryUnload, then unload.
    bool schliessenanfragen();

    uint64_t stand() const { return stand_; }
    void geaendert();
    // For the renderer: the value of modellstand() when a control was last added or removed, or
    // put into another container (what the order and nesting of the widgets follow).
    uint64_t baustand() const { return baustand_; }

private:
    friend class Steuerelement;
    friend class Steuerfeld;
    struct Eigenschaften {
        std::string beschriftung;
        int32_t links = 0, oben = 0, breite = 4800, hoehe = 3600;
        int32_t hintergrund = systemfarbe_knopfflaeche;
        Schrift schrift;
        int rahmenstil = 2;
        bool tastenvorschau = false, intaskleiste = true;
        Fensterzustand zustand = Fensterzustand::normal;
        Mauszeiger mauszeiger = Mauszeiger::standard;
        int startposition = start_manuell;
        bool kontrollfeld = true, minimierknopf = true, maximierknopf = true;
        std::string symbol;
    };
    Eigenschaften& e();
    void fokusweitergeben(Steuerelement* neu);
    void zuruecksetzen();
    void anpassen();
    bool tastenvorschaugeben(int& code, int umschalt, bool ab);
    bool zeichenvorschaugeben(int& zeichen);

    std::string name_;
    Formularentwurf entwurf_;
    bool geladen_ = false, laedt_ = false, sichtbar_ = false, modal_ = false;
    Eigenschaften e_;
    std::vector<std::unique_ptr<Steuerelement>> steuer_;
    // Name and index to control: window code looks controls up by name in its loops, the sheet's
    // display and a payslip some thousand times a case, so the name is hashed, not compared
    // along a tree of several hundred names.
    struct Namenshash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::map<int, Steuerelement*>, Namenshash, std::equal_to<>> verzeichnis_;
    // The name looked up last: the sheet's display sets one array's fields one after the other, so
    // most lookups find their name here without hashing it. An entry of the map stays where it is
    // until the map is cleared.
    std::pair<const std::string, std::map<int, Steuerelement*>>* letztername_ = nullptr;
    std::map<std::string, Ereignisse, std::less<>> feldereignisse_;
    Formularereignisse ereignisse_;
    Steuerelement* fokus_ = nullptr;
    Formular* besitzer_ = nullptr;
    bool anpassung_ = false;
    double skalax_ = 1, skalay_ = 1;
    int32_t entwurfsbreite_ = 0, entwurfshoehe_ = 0;
    uint64_t stand_ = 0;
    uint64_t baustand_ = 0;
    uint64_t vorholstand_ = 0;
    bool platziert_ = false;  // the start-up position has been applied since loading
};

// ---------------------------------------------------------------- the form registry

// Registers the design of a form under its name (at start-up of the module that owns it).
void formularanmelden(const std::string& name, Formularentwurf entwurf);
bool formularangemeldet(std::string_view name);
// The names of every registered form, loaded or not.
std::vector<std::string> angemeldeteformulare();
// The form by name; touching it loads it, so window code never checks before it reads.
Formular& formular(std::string_view name);
// Whether a form is loaded, without loading it.
bool formulargeladen(std::string_view name);
// Loaded forms in load order (the renderer mirrors the visible ones).
std::vector<Formular*> geladeneformulare();
// The active form, or nullptr.
Formular* aktivesformular();
// Unloads every loaded form (program end; tests start clean with it).
void alleformulareentladen();
// Forgets all registrations and forms (tests).
void formularezuruecksetzen();

// The application's title: the default title of message boxes.
extern std::string anwendungstitel;

// ---------------------------------------------------------------- application services

// Counts every change of the model; the renderer compares it with what it last showed.
uint64_t modellstand();
uint64_t modellstandweiter();

// A scoped frame around every event: exceptions are caught and shown, keys sent with
// tastesenden are delivered when the outermost frame ends, and destroyed controls are freed
// only then, so a handler that unloads its own form can still read its control.
class Ereignisrahmen {
public:
    Ereignisrahmen();
    ~Ereignisrahmen();
    Ereignisrahmen(const Ereignisrahmen&) = delete;
    Ereignisrahmen& operator=(const Ereignisrahmen&) = delete;
    static int tiefe();
};
// Runs a handler inside an event frame; an exception becomes a German message box.
void ereignisausfuehren(const std::function<void()>& aktion);

// Sends a key to the control with the focus of the active form, as if typed; queued until the
// running event has finished, so the handler that sends it ends first; at once outside any event.
void tastesenden(int code, int umschalt = 0);
// Delivers queued keys now (DoEvents).
void ereignisseverarbeiten();

// The screen's size in twips (the renderer sets it from the primary screen; 1024 x 768 pixels
// at 96 dpi without one). Windows use it for their default size and to centre themselves.
int32_t bildschirmbreite();
int32_t bildschirmhoehe();
void bildschirmgroessesetzen(int32_t breite, int32_t hoehe);

// Draws every shown window now, also while a handler runs (Refresh, DoEvents' painting). Without
// a renderer it does nothing; a redraw freeze still holds.
void jetztzeichnen();
extern std::function<void()> zeichenhook;

// The signal tone (Beep). Headless it is only counted, so tests can see it.
void signalton();
int signaltonanzahl();
extern std::function<void()> signaltonhook;

// The screen's mouse pointer (hourglass during long work).
Mauszeiger bildschirmzeiger();
void bildschirmzeigersetzen(Mauszeiger z);
// Sets the hourglass for a scope and restores the pointer before.
class Sanduhr {
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;

private:
    Mauszeiger vorher_;
};

// Redraw freeze: while one is held, the renderer does not repaint. Nesting-safe; freigeben
// (release whatever freeze holds) lifts all current freezes, and their guards then end quietly.
class Neuzeichnensperre {
public:
    Neuzeichnensperre();
    ~Neuzeichnensperre();
    Neuzeichnensperre(const Neuzeichnensperre&) = delete;
    Neuzeichnensperre& operator=(const Neuzeichnensperre&) = delete;
    static bool aktiv();
    static void freigeben();

private:
    uint64_t generation_;
};

// A window's client area as an image (screen hard copy).
struct Bild {
    int breite = 0, hoehe = 0;           // pixels
    std::vector<uint32_t> pixel;        // 0xAARRGGBB, row by row
};
// Twips to pixels and back at the screen's resolution (96 dpi unless the renderer sets it).
extern double bildschirmdpi;
int pixelaustwips(int32_t twips);
int32_t twipsauspixel(int pixel);
// The image of a form: the renderer's grab when there is one, else a plain picture of the
// model (background and the rectangles of the visible controls in their colours).
Bild formularabbilden(Formular& formular);
extern std::function<Bild(Formular&)> abbildhook;

// ---------------------------------------------------------------- templates

template <typename H>
void Steuerfeld::ereignisfeld(H Ereignisse::*feld, H h) {
    formular_.feldereignisse_[name_].*feld = std::move(h);
    formular_.geaendert();
}

template <typename H>
const H& Steuerelement::handler(H Ereignisse::*feld) const {
    if (eigene_.*feld) return eigene_.*feld;
    auto it = formular_->feldereignisse_.find(name_);
    if (it != formular_->feldereignisse_.end()) return it->second.*feld;
    return eigene_.*feld;
}

}  // namespace soldara

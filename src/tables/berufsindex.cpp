/*
 * Draws the occupation index into the main window's grid and turns a click on it into a chart of
 * the catalogue window. The pay scheme in zeilenwahl decides between the six-column index for the
 * Bund/Länder and municipal groups and the single nursing list. A cell's place in the tables gives
 * its chart number, which travels to the catalogue window through the shared schaubildnummer.
 * berufsindexzeigen must have drawn the grid before berufsindexklickauswerten reads the selected
 * cell, and both must see the same pay scheme.
 */
#include "tables/berufsindex.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "common/arbeitsstand.h"
#include "common/festkomma.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "tables/batkatalog.h"

namespace soldara {

namespace {

constexpr int32_t dunkelgruen = rgbfarbe(0, 128, 0);
constexpr int32_t rot = rgbfarbe(255, 0, 0);
constexpr int32_t grau = rgbfarbe(192, 192, 192);
constexpr int32_t weiss = rgbfarbe(255, 255, 255);
// Written into four cells. The grid joins neighbours only when their texts are equal, so all four
// have to use this one string.
constexpr const char* schliessen = "S C H L I E S S E N";

using Spalte = std::span<const std::string_view>;

// The six index columns are tables of positions as much as of names: an entry's row and column
// determine its chart number. Inserting or removing one renumbers the entries after it in its
// column, and the following columns as well if their bases are raised to match. Single letters are
// headings and take up a number too. The names are matched exactly against the lists below, so the
// spelling must agree in both.
constexpr std::string_view spalte0[] = {
    "A", "Abrechnungskassierer", "Apothekenhelferin", "Apotheker", "Archivdienst", "Ärzte", "Arzthelferinnen",
    "Audiometristen", "B", "Baustellenaufseher", "Beschäftigungstherap", "Betriebsinspektoren", "Bewährungshelfer",
    "Bezügerechner", "Bibliotheksdienst", "Boten", "Brandmeister", "Bühnen", "C", "Chemotechniker", "Chiffrierdienst",
    "D", "Dermoplastiker", "Desinfektoren", "Diätassistenten", "Dolmetscher", "Dorfhelferinnen", "Drucker",
    "DV-Anwend.-Progr.", "DV-Datenerfassung"};
constexpr std::string_view spalte1[] = {
    "DV-Gruppenleiter", "DV-Maschinenbedien.", "DV-Organisatoren", "DV-Prod.-Steuerung", "DV-Systemtechnik", "E",
    "Eichverwaltung (L)", "Erzieherinnen", "Erziehungsheim-Leiter", "F", "Fachärzte", "Fernmeldebetr.Dienst",
    "Fernmeldetechn.Dienst", "Fernschreibdienst", "Feuerwehr", "Fleischuntersuchung", "Fliegendes Personal",
    "Flugsicherung", "Forstaufseher", "Forstverwaltung", "Fotografen", "Fotolaboranten", "Fremdsprachendienst",
    "Funkdienst", "G", "Gartenbau", "Gärtnermeister", "Geldzähler", "Gesundheitsaufseher", "Grubenkontrolleure"};
constexpr std::string_view spalte2[] = {
    "H", "Handwerksmeister", "Hausinspektoren", "Hausmeister Schulen", "Hausmeister Verw.Geb.",
    "Hauswirtschaftsleiterinnen", "Heilpädagogen", "I", "Industriemeister", "Informatiker", "Ingenieure", "J",
    "Jugendpsychotherap.", "Justizdienst", "Justizvollzugsdienst", "K", "Kanzleidienst", "Kassendienst",
    "Kinderpflegerinnen", "Kinderpsychotherap.", "Kindertagesstätten", "Kita-Behinderte", "Konferenzdolmetscher",
    "Konservatoren", "Krankenbesucher", "Krankengymnasten", "Küchenmeister", "Küster"};
constexpr std::string_view spalte3[] = {
    "L", "Laboranten", "Landkartentechniker", "Landw. Betriebsleiter", "Landwirtschaft", "Lektoren", "Lexikographen",
    "Logopäden", "Luftfahrzeugführer", "M", "Magazindienst", "Maschineninspektoren", "Masseure", "Med. Bademeister",
    "Med.-techn. Assistenten", "Med.-techn. Gehilfinnen", "Meister", "Metereologen", "Modelleure", "Musikschullehrer",
    "N", "Nautischer Dienst", "O", "Operateure", "Orthoptistinnen", "P", "Pflanzenbeschauer", "Gesundheitsdienst (KR)",
    "Pförtner"};
constexpr std::string_view spalte4[] = {
    "Pharm.-techn. Assistentinnen", "Piloten", "Präparatoren", "Pressedienst", "Programmierer", "Psychagogen", "R",
    "Rechner", "Redakteure", "Registraturdienst", "Repro-techn.Ang.", "Restauratoren", "Rettungsdienst",
    "Rundfunkauswerter", "S", "Schiffseichdienst", "Schiffsmasch.-techn.D.", "Schiffsverm.Dienst", "Schreibdienst",
    "Schriftleiter", "Schwimmbrückendienst", "Schwimmmeister", "Seehafengesundh.Aufs.", "Sektionsgehilfen",
    "Sozialarbeiter", "Sozialpädagogen", "Sparkassendienst", "Sportlehrer (BW)", "Sprachlehrer (BW)",
    "Stenopypistinnen"};
constexpr std::string_view spalte5[] = {
    "Steuerverwaltung", "Steuervers. GNOFÄ", "Strahlenschutztechniker", "T", "Techniker (staatl.gepr.)",
    "Technische Assistenten", "Telefonisten", "Terminologen", "Theater", "Tierärzte", "U", "Überprüfer", "Übersetzer",
    "V", "Vermessungsingenieure", "Vermessungstechniker", "Vervielfältiger", "Verwaltungsdienst", "Vorlesekräfte", "W",
    "Weinbau", "Werkstattleiter", "Wetterdienst", "Wirtschaftspersonal", "Wissenschaftl. Angestellte", "Z",
    "Zahnärzte", "Zahnärztl. Helferinnen", "Zahntechniker", "Zeichner"};
// In the order of the grid's columns. The lengths are 30, 30, 28, 29, 30 and 30, and each base
// below is the sum of the lengths before it: the fourth column starts at 30 + 30 + 28 = 88.
constexpr Spalte indexspalten[] = {spalte0, spalte1, spalte2, spalte3, spalte4, spalte5};
// The chart of an entry is its column's base plus its row.
constexpr int spaltenbasis[] = {0, 30, 60, 88, 117, 147};

// The nursing list fills rows 0 to 24 of the first grid column. The clicked row itself serves as
// the chart here, so the order matters and there is no base to add.
constexpr std::string_view pflegeliste[] = {
    "Abteilungsschwestern", "Altenpflegehelferin A", "Altenpflegehelferin B", "Altenpflegerin A", "Altenpflegerin B",
    "Anästhesiedienst", "Behandlungspflege", "Dialyseeinheit", "Funktionsbereiche", "Grundpflege",
    "Gruppenschwestern", "Hebammen", "Intensiveinheit", "Krankenpflegehelferinnen A", "Krankenpflegehelferinnen B",
    "Krankenschwestern A", "Krankenschwestern B", "Leitende Krankenschwestern", "Operationsdienst",
    "Pflegehelferin A", "Pflegehelferin B", "Stationsschwestern", "Sterilisationsdienst", "Unterrichtsschwestern",
    "Wochenpflegerinnen"};

// The entries with a chart in both groups ("Gesundheitsdienst (KR)" opens the nursing
// catalogue from either).
constexpr std::string_view schaubilder[] = {
    "Abrechnungskassierer", "Apotheker", "Archivdienst", "Ärzte", "Betriebsinspektoren", "Bewährungshelfer",
    "Bezügerechner", "Bibliotheksdienst", "Boten", "DV-Anwend.-Progr.", "DV-Datenerfassung", "DV-Gruppenleiter",
    "DV-Maschinenbedien.", "DV-Organisatoren", "DV-Prod.-Steuerung", "DV-Systemtechnik", "Erzieherinnen",
    "Erziehungsheim-Leiter", "Fachärzte", "Forstverwaltung", "Funkdienst", "Geldzähler", "Heilpädagogen",
    "Informatiker", "Jugendpsychotherap.", "Kanzleidienst", "Kassendienst", "Kinderpflegerinnen",
    "Kinderpsychotherap.", "Kindertagesstätten", "Kita-Behinderte", "Krankenbesucher", "Küster", "Lektoren",
    "Magazindienst", "Maschineninspektoren", "Gesundheitsdienst (KR)", "Pförtner", "Pressedienst", "Programmierer",
    "Psychagogen", "Rechner", "Registraturdienst", "Schreibdienst", "Schriftleiter", "Sozialarbeiter",
    "Sozialpädagogen", "Stenopypistinnen", "Tierärzte", "Vervielfältiger", "Verwaltungsdienst", "Vorlesekräfte",
    "Werkstattleiter", "Wirtschaftspersonal", "Wissenschaftl. Angestellte", "Zahnärzte", "Vermessungsingenieure"};
// Charts of the Bund/Länder group only.
constexpr std::string_view nurbund[] = {"Fleischuntersuchung", "Ingenieure"};
// Drawn bold only for the Bund/Länder group ("Vermessungsingenieure" still opens its chart in
// the municipal group).
constexpr std::string_view fettnurbund[] = {"Ingenieure", "Vermessungsingenieure"};
// Entries of the other group's catalogue only.
constexpr std::string_view nurgemeinden[] = {"Dorfhelferinnen", "Musikschullehrer", "Sparkassendienst"};
// Drawn grey for schemes 12 and 30. Grey does not rule out a chart: "Wirtschaftspersonal" is also
// in `schaubilder`, so there it is both grey and bold and still opens its chart.
constexpr std::string_view nurbundlaender[] = {
    "Chiffrierdienst", "Eichverwaltung (L)", "Fernschreibdienst", "Fliegendes Personal", "Flugsicherung",
    "Grubenkontrolleure", "Hausinspektoren", "Hausmeister Verw.Geb.", "Hauswirtschaftsleiterinnen", "Justizdienst",
    "Justizvollzugsdienst", "Küchenmeister", "Lexikographen", "Luftfahrzeugführer", "Metereologen",
    "Nautischer Dienst", "Piloten", "Redakteure", "Rundfunkauswerter", "Schiffseichdienst", "Schiffsmasch.-techn.D.",
    "Schiffsverm.Dienst", "Schwimmbrückendienst", "Sportlehrer (BW)", "Sprachlehrer (BW)", "Steuerverwaltung",
    "Steuervers. GNOFÄ", "Terminologen", "Wetterdienst", "Wirtschaftspersonal"};

// Exact comparison, including case and punctuation. A name spelt differently in two lists raises
// no error; it is simply not found, and the entry loses its bold type, its grey or its chart.
template <size_t N>
bool unter(const std::string_view (&liste)[N], std::string_view text) {
    return std::find(std::begin(liste), std::end(liste), text) != std::end(liste);
}

// Decides which list is drawn, what is grey or bold and how a click is read; `keine` stands for a
// scheme without an index.
enum class Gruppe { keine, bundlaender, gemeinden, pflege };

// Sorts the known schemes as batkatalogzuschema does but differs for the rest: an unknown code
// counts as nursing there and has no group here, so that neither a list nor a chart is offered for
// it.
Gruppe gruppe(int schema) {
    switch (schema) {
        case 10: case 11: case 28: case 29: return Gruppe::bundlaender;
        case 12: case 14: case 15: case 30: return Gruppe::gemeinden;
        case 13: case 16: case 17: case 31: return Gruppe::pflege;
        default: return Gruppe::keine;
    }
}

// Text of an index cell, or empty outside the tables. The columns differ in length, so the row is
// checked against its own column: row 28 exists in the fourth column but not in the third, which
// ends at row 27.
std::string_view zelltext(int zeile, int spalte) {
    if (spalte < 0 || spalte >= 6 || zeile < 0) return {};
    const Spalte s = indexspalten[spalte];
    return zeile < static_cast<int>(s.size()) ? s[static_cast<size_t>(zeile)] : std::string_view{};
}

// The common set-up: the grid over the main window below its tool bars, its own font and colours, nothing of
// the category table left.
void gittereinrichten(Steuerelement& g, Formular& f) {
    Gitter& t = g.gitter();
    t.leeren();
    t.zellformateleeren();
    // Hidden while it is rebuilt; berufsindexzeigen makes it visible again as its last step on the
    // grid.
    g.sichtbarsetzen(false);
    g.schriftsetzen(Schrift{"Arial", 9, false, false, true});
    g.vordergrundfarbesetzen(dunkelgruen);
    g.hintergrundfarbesetzen(weiss);
    g.hinweistextsetzen("");
    t.gitterlinienfarbesetzen(weiss);
    t.festzeilensetzen(0);
    t.festspaltensetzen(0);
    // Between the tool bars and the caption line: over the whole window the tool bars would
    // cover the first rows and their entries could not be clicked.
    const int32_t oben = f.steuer("SSPanel1").oben();
    // The lower limit of 0 keeps the height from going negative when the window is so small that
    // the caption line lies above the tool bars' edge.
    g.lagesetzen(0, oben, f.innenbreite(), std::max<int32_t>(0, f.steuer("Tip").oben() - oben));
    // Merging left over from earlier content would join index cells with equal texts. It is
    // switched off for all present rows and columns before the grid is resized, and
    // schliessfeldzeichnen later turns it on for its own few.
    t.verbindungsartsetzen(Gitter::verbinden_nie);
    for (int z = 0; z < t.zeilen(); ++z) t.zeileverbindensetzen(z, false);
    for (int s = 0; s < t.spalten(); ++s) t.spalteverbindensetzen(s, false);
}

// Divides the grid into equal columns and 33 rows. Needs the size that gittereinrichten gave the
// grid, so it must run after it.
void rasterfestlegen(Steuerelement& g, int spalten) {
    Gitter& t = g.gitter();
    t.spaltensetzen(spalten);
    t.zeilensetzen(33);
    const auto breite = static_cast<int32_t>(rundengerade(static_cast<double>(g.breite()) / spalten));
    // Dividing by 35 although only 30 rows get this height leaves room below them for the last
    // three. At a grid height of 7000 a row gets 200, the 30 rows take 6000, and 1000 remain.
    const auto hoehe = static_cast<int32_t>(rundengerade(static_cast<double>(g.hoehe()) / 35));
    for (int s = 0; s < spalten; ++s) t.spaltenbreitesetzen(s, breite);
    for (int z = 0; z < 33; ++z) t.zeilenhoehesetzen(z, z <= 29 ? hoehe : Gitter::standardzeilenhoehe);
    t.zellewaehlen(0, 0);
}

// Writes the six columns and marks their entries. Colours and type are set only where they differ
// from the grid's defaults, which relies on gittereinrichten having cleared the earlier cell
// formats.
void indexzeichnen(Gitter& t, int schema) {
    const bool bund = gruppe(schema) == Gruppe::bundlaender;
    // Schemes 14 and 15 belong to the municipal group as well but get no grey entries.
    const bool grauvka = schema == 12 || schema == 30;
    for (int s = 0; s < 6; ++s) {
        const Spalte spalte = indexspalten[s];
        for (int z = 0; z < static_cast<int>(spalte.size()); ++z) {
            const std::string_view text = spalte[static_cast<size_t>(z)];
            t.textmatrixsetzen(z, s, text);
            // A text of one byte is a letter heading. It is drawn bold, red and without the
            // underline of the other entries, and it skips the tests below, as a heading is never
            // an occupation with a chart.
            if (text.size() == 1) {
                t.zellfettsetzen(z, s, true);
                t.zellvordergrundsetzen(z, s, rot);
                t.zellunterstrichensetzen(z, s, 0);
                continue;
            }
            // For Bund/Länder each listed entry becomes bold. For the municipal group the two
            // names in `fettnurbund` stay plain: "Ingenieure" has no chart there, while
            // "Vermessungsingenieure" has one in spite of its plain type.
            if (unter(schaubilder, text) || unter(nurbund, text)) t.zellfettsetzen(z, s, bund || !unter(fettnurbund, text));
            // Grey marks what belongs to the other group's catalogue, so each side has its own
            // list: "Sparkassendienst" turns grey for Bund/Länder, "Wetterdienst" for schemes 12
            // and 30.
            if ((bund && unter(nurgemeinden, text)) || (grauvka && unter(nurbundlaender, text)))
                t.zellvordergrundsetzen(z, s, grau);
        }
    }
}

// Draws the closing field into rows 29 and 30 of columns 2 and 3. These cells are free in both
// layouts: the index columns there end at rows 27 and 28, and the nursing list uses column 0 only.
// A longer third or fourth column would be overwritten.
void schliessfeldzeichnen(Gitter& t) {
    for (int z : {29, 30})
        for (int s : {2, 3}) {
            t.textmatrixsetzen(z, s, schliessen);
            t.zellfettsetzen(z, s, true);
            t.zellvordergrundsetzen(z, s, rot);
            t.zellhintergrundsetzen(z, s, grau);
            t.zellunterstrichensetzen(z, s, 0);
            t.zellausrichtungsetzen(z, s, 2);
            t.zellsenkrechtsetzen(z, s, Gitter::mitte);
        }
    // Merging needs the mode as well as the flag on the rows and columns concerned. With both set,
    // the four cells with the same text appear as one large field.
    t.verbindungsartsetzen(Gitter::verbinden_frei);
    t.zeileverbindensetzen(29, true);
    t.zeileverbindensetzen(30, true);
    t.spalteverbindensetzen(2, true);
    t.spalteverbindensetzen(3, true);
}

// Sets the chart before the window is shown, since a window that is just opening takes its chart
// from schaubildnummer.
void schaubildoeffnen(int nummer) {
    schaubildnummer = nummer;
    // An open window comes to the front; it keeps the chart it opened with.
    formular("BATKR").zeigen(Anzeigeart::nichtmodal, &form1());
}

void keinschaubild() { meldung("Für diesen Eintrag ist kein Schaubild hinterlegt.", "Hinweis"); }

}  // namespace

// Returns the chart number of a cell, or 0 when it has none. Row 10 of column 2 is "Ingenieure":
// for Bund/Länder that gives 60 + 10 = 70, for the municipal group 0. The result 0 is unambiguous,
// because the cell that would have number 0 holds the heading "A". The closing field also gives 0,
// as the tables have no text at its cells.
int berufsindexschaubild(int zeile, int spalte, bool gemeinden) {
    const std::string_view text = zelltext(zeile, spalte);
    if (text.empty()) return 0;
    if (!unter(schaubilder, text) && (gemeinden || !unter(nurbund, text))) return 0;
    return spaltenbasis[spalte] + zeile;
}

// Rebuilds the grid from scratch for the current pay scheme: common set-up first, then size and
// content, the closing field, and finally the caption. The set-up resets font and colours, so it
// has to come before the settings of each group.
void berufsindexzeigen() {
    Formular& f = form1();
    Steuerelement& g = f.steuer("MSFlexGrid1");
    Gitter& t = g.gitter();
    gittereinrichten(g, f);
    const int schema = zeilenwahl;
    switch (gruppe(schema)) {
        case Gruppe::bundlaender:
        case Gruppe::gemeinden:
            rasterfestlegen(g, 6);
            g.schriftgroessesetzen(9);
            indexzeichnen(t, schema);
            break;
        case Gruppe::pflege:
            // The list needs one column, but the closing field uses columns 2 and 3, so the grid
            // must have at least four.
            rasterfestlegen(g, 4);
            g.schriftgroessesetzen(10);
            g.fettsetzen(true);
            for (size_t z = 0; z < std::size(pflegeliste); ++z) t.textmatrixsetzen(static_cast<int>(z), 0, pflegeliste[z]);
            break;
        case Gruppe::keine:
            break;
    }
    // Comes after the content, once the grid has its rows and columns, and after gittereinrichten,
    // which would switch the merging off again.
    schliessfeldzeichnen(t);
    g.sichtbarsetzen(true);

    // Codes 14 and 15 click like the municipal group, so they are captioned as it.
    const Gruppe gr = gruppe(schema);
    // Also changes the shared zwischentext, which the caption below includes. For nursing and for
    // schemes without a group it keeps its earlier value and is not used.
    if (gr == Gruppe::bundlaender) zwischentext = "a) (Bund/Länder). Grau = nur VKA";
    if (gr == Gruppe::gemeinden) zwischentext = "a) (VKA). Grau = nur Bund/Länder";
    std::string titel;
    if (gr == Gruppe::bundlaender || gr == Gruppe::gemeinden)
        titel = "Verknüpfungen zu den Tätigkeitsmerkmalen der BAT-Anlage 1a (" + zwischentext + ").   Fett = Schaubild.";
    else if (gr == Gruppe::pflege)
        titel = "Verknüfpungen zu Schaubildern, in denen für die einzelnen Berufssparten die Zuordnung zu "
                "Vergütungsgruppen dargestellt ist.";
    // For a scheme without a group the title is still empty here, which clears the caption left by
    // the previous view.
    f.steuer("Tip").beschriftungsetzen(titel);
}

// Evaluates the grid's current cell. The group is worked out again from zeilenwahl, so that must
// still hold the scheme the grid was drawn for; otherwise the cell would be looked up in the wrong
// table.
void berufsindexklickauswerten() {
    const Gitter& t = form1().steuer("MSFlexGrid1").gitter();
    const Gruppe gr = gruppe(zeilenwahl);
    if (gr == Gruppe::pflege) {
        // The main window stored the clicked row as the chart; an open window stays as it is.
        if (!formulargeladen("BATKR")) formular("BATKR").zeigen(Anzeigeart::nichtmodal, &form1());
        return;
    }
    // Without a group there is no index to read, so neither the chart number nor a message
    // follows.
    if (gr == Gruppe::keine) return;
    // Both groups start from no chart, so an open catalogue window never sees a stale one.
    schaubildnummer = 0;
    // The current cell may be a heading, a blank, the closing field or an entry without a chart.
    // All of these give 0 and lead to the notice, with schaubildnummer left at 0.
    const int nummer = berufsindexschaubild(t.zeile(), t.spalte(), gr == Gruppe::gemeinden);
    if (nummer > 0)
        schaubildoeffnen(nummer);
    else
        keinschaubild();
}

}  // namespace soldara

#include "calculators/altersteilzeit/atzkategorien.h"

#include <array>
#include <string>

#include "common/arbeitsstand.h"
#include "common/festkomma.h"
#include "common/zeilenverweise.h"
#include "mainwindow/form1.h"
#include "platform/fenster.h"

namespace soldara {
namespace {

// Multi-line cells hold their lines joined by a carriage return.
std::string zeilen(std::initializer_list<std::string> teile) {
    std::string text;
    for (const std::string& t : teile) {
        if (!text.empty()) text += '\r';
        text += t;
    }
    return text;
}

struct Kategorie {
    int gitterzeile;
    const char* text;  // column 0 of the single-line categories; empty for A and c
    std::array<bool, 4> marken;  // 20 % part-time gross (law), 70 % net (law), 20 % (agreement), 83 % (agreement)
};

// The same sets of categories the top-up variants count in their bases.
constexpr Kategorie kategorien[] = {
    {9, "", {true, true, true, true}},
    {10, "B) Ohne Beispiel", {false, true, true, true}},
    {11, "C) Ohne Beispiel", {false, true, false, true}},
    {12, "D) Ohne Beispiel", {true, false, true, false}},
    {13, "E) Ohne Beispiel", {false, false, false, true}},
    {14, "F) Steuerfreie Zulagen", {false, false, false, false}},
    {16, "a) Erschw, Zeit- u. Schichtzul.", {true, true, true, true}},
    {17, "b) Sonstige unständige Bezüge", {false, true, true, true}},
    {18, "", {false, true, false, true}},
    {19, "d) Urlaubslohnaufschlag", {true, false, true, false}},
    {20, "e) Pausch.Überstd.seit mind.2 J.", {false, false, false, true}},
    {21, "f) Mehrarbeitsverg., st.freie Zul.", {false, false, false, false}},
    {22, "g) Betrag Prot.Erkl. zu § 5 Abs.2 TV ATZ", {false, false, false, true}},
};

}  // namespace

void kategorientabellezeigen() {
    Steuerelement& tafel = blattsteuer("SSPanel6");
    if (tafel.sichtbar()) return;
    Steuerelement& blatt = blattsteuer("SSPanel1");
    const int32_t grund = blattsteuer("SSPanel2").hintergrundfarbe();
    tafel.lagesetzen(blatt.links(), blatt.oben(), blatt.breite(), blatt.hoehe());
    tafel.hintergrundfarbesetzen(grund);
    for (const char* name : {"Label21", "Label22"}) {
        Steuerelement& l = blattsteuer(name);
        l.hintergrundfarbesetzen(grund);
        l.sichtbarsetzen(true);
    }

    Steuerelement& g = blattsteuer("MSFlexGrid1");
    Gitter& t = g.gitter();
    t.leeren();
    // The occupation index draws into the same grid: none of its marks may stay.
    t.zellformateleeren();
    for (int z = 0; z < t.zeilen(); ++z) t.zeileverbindensetzen(z, false);
    g.schriftsetzen(Schrift{});
    g.vordergrundfarbesetzen(systemfarbe_fenstertext);
    t.gitterlinienfarbesetzen(grundfarbe(7));
    t.festfarbesetzen(grund);
    g.hintergrundfarbesetzen(grund);
    g.schriftnamesetzen("Arial Narrow");
    // The heads name a group of columns once: "Aufstockung nach" over all four, "A t G" and
    // "TV  ATZ" over their two, "Kategorie" down the three head rows. Unmerged, each narrow
    // column cut its copy of the head.
    t.verbindungsartsetzen(Gitter::verbinden_frei);
    g.hinweistextsetzen("Anklicken schließt die Tabelle");
    g.wortumbruchsetzen(true);
    const Steuerelement& hinweis = blattsteuer("Label22");
    const int32_t oben = hinweis.oben() + hinweis.hoehe() + 20;
    // The table stays inside its panel whatever the hint's place, with the same margin on the
    // right as on the left.
    g.lagesetzen(50, oben, std::max<int32_t>(0, tafel.breite() - 100), std::max<int32_t>(0, tafel.hoehe() - oben - 20));

    t.zeilensetzen(23);
    t.spaltensetzen(5);
    t.festzeilensetzen(9);
    t.festspaltensetzen(0);
    for (int s = 0; s <= 4; ++s) t.spalteverbindensetzen(s, s == 0);
    for (int z : {0, 1}) t.zeileverbindensetzen(z, true);

    // The rows add up to 31 units: a unit of a 31st of the grid fills it and gives the seven lines
    // of category A and the column heads the height of their lines (a 37th left them cut).
    const double u = static_cast<double>(g.hoehe()) / 31.0;
    auto hoehe = [u](int vielfaches) { return static_cast<int32_t>(rundengerade(u * vielfaches)); };
    for (int z = 0; z <= 22; ++z) t.zeilenhoehesetzen(z, hoehe(1));
    t.zeilenhoehesetzen(2, hoehe(7));
    for (int z = 3; z <= 7; ++z) t.zeilenhoehesetzen(z, 0);
    t.zeilenhoehesetzen(9, hoehe(7));
    t.zeilenhoehesetzen(18, hoehe(2));
    // Half the width for the names, an eighth for each mark; rounded down, so that the columns
    // never need a scroll bar.
    const int32_t achtel = g.breite() / 8;
    t.spaltenbreitesetzen(0, g.breite() - 4 * achtel);
    for (int s = 1; s <= 4; ++s) t.spaltenbreitesetzen(s, achtel);

    for (int z = 0; z <= 2; ++z) t.textmatrixsetzen(z, 0, "Kategorie");
    for (int s = 1; s <= 4; ++s) t.textmatrixsetzen(0, s, "Aufstockung nach");
    for (int s = 1; s <= 4; ++s) t.textmatrixsetzen(1, s, s <= 2 ? "A t G" : "TV  ATZ");
    // The bases as the top-up sheets and the statement name them: both 20 % top-ups are taken on
    // the Regelarbeitsentgelt (§ 3 Abs. 1 Nr. 1 Buchst. a AltTZG, § 5 Abs. 1 TV ATZ), the minimum
    // net amounts on the full-time net pay; an employee's pay is Entgelt, not Gehalt.
    const std::string teilzeit = zeilen({"um", "20 %", "des", "Regel-", "arbeits-", "entgelts"});
    t.textmatrixsetzen(2, 1, teilzeit);
    t.textmatrixsetzen(2, 2, zeilen({"auf", "70 %", "des", "Voll-", "zeit-", "Netto-", "entgelts"}));
    t.textmatrixsetzen(2, 3, teilzeit);
    t.textmatrixsetzen(2, 4, zeilen({"auf", "83 %", "des", "Voll-", "zeit-", "Netto-", "entgelts"}));
    t.textmatrixsetzen(8, 0, "M i t  K ü r z u n g   auf  50 %");
    t.textmatrixsetzen(15, 0, "O h n e   K ü r z u n g  auf 50 %");
    const auto z = [](Verweis v) { return zeilenverweis(v); };
    // Lines 18 and 19 named as an employee's sheet names them: no scheme of these years pays
    // holiday pay there; the agreements of TVöD and TV-L pay a Jahressonderzahlung where the
    // older ones and the church guidelines pay a Zuwendung.
    const int schema = Fallkopf[4];
    const bool tarifvertrag = schema >= 10 && schema <= 24;
    t.textmatrixsetzen(9, 0, zeilen({"A) Lfd.Bezüge (" + z(Verweis::grundgehalt) + " - " + z(Verweis::leistungszulage) + ")",
                                     "    verm.wirks. Leistungen (" + z(Verweis::vwl) + ")",
                                     std::string(tarifvertrag ? "    Tarifl. Einmalzahlung (" : "    Einmalzahlung (") +
                                         z(Verweis::urlaubsgeld) + ")",
                                     std::string(tarifvertrag ? "    Jahressonderzahlung (" : "    Zuwendung (") +
                                         z(Verweis::jahressonderzahlung) + ")",
                                     "    Einmalzahlungen (" + z(Verweis::einmalzahlung) + ")", "    Pflege-, Sicherheits-",
                                     "    u.a. ständige Zulagen"}));
    t.textmatrixsetzen(18, 0, zeilen({"c) Dienst-, Arb.-, Rufbereitschaft", "   (ohne Entgelt f. Arbeitsleist.)"}));
    for (const Kategorie& k : kategorien) {
        if (*k.text != '\0') t.textmatrixsetzen(k.gitterzeile, 0, k.text);
        for (int s = 1; s <= 4; ++s) t.textmatrixsetzen(k.gitterzeile, s, k.marken[static_cast<size_t>(s - 1)] ? "ja" : "-");
    }
}

}  // namespace soldara

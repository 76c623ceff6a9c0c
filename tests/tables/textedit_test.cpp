// The text catalogue editor in the assembled program on the shipped catalogues: categories,
// headings, storing and refusing texts, the search, the copy into another year and the link table.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/falscheeingaben.h"
#include "app/programmfixture.h"
#include "common/arbeitsdateien.h"
#include "common/textsatz.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "tables/katalogordnung.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

TEST(Katalogordnung, KategorienUndUeberschriften) {
    struct Fall {
        int satz, kategorie, ueberschrift;
    };
    const Fall faelle[] = {{1, 0, 3001},      {10, 0, 3001},     {11, 0, 3002},     {530, 0, 3021},
                           {531, 1, 3023},    {850, 1, 3033},    {868, 2, 3036},    {1296, 28, 3070},
                           {1305, 28, 3070},  {1306, 28, 3071},  {1366, 28, 3094},  {2830, 18, 4000},
                           {2829, 22, 3285},  {4805, 50, 4727},  {6172, 49, 6117},  {6501, 8, 4410},
                           {6680, 8, 1},      {7000, 50, 1},     {5580, 15, 3271},  {5581, 15, 3272}};
    for (const auto& f : faelle) {
        EXPECT_EQ(katalogkategorie(f.satz), f.kategorie) << f.satz;
        EXPECT_EQ(katalogueberschrift(f.satz), f.ueberschrift) << f.satz;
    }
    EXPECT_EQ(katalogbereich(49, 2).von, 6172);
    EXPECT_EQ(katalogbereich(49, 2).bis, 6189);
    EXPECT_EQ(katalogbereich(3, 0).von, 868);
    EXPECT_TRUE(katalogtextpruefen(std::string(35, 'x')) == std::nullopt);
    EXPECT_TRUE(katalogtextpruefen(" " + std::string(35, 'x') + " ") == std::nullopt);
    EXPECT_FALSE(katalogtextpruefen(std::string(36, 'x')) == std::nullopt);
    EXPECT_FALSE(katalogtextpruefen("Zeichen \u0141") == std::nullopt);
}

class Textedit : public test::Programmtest {
protected:
    void SetUp() override {
        test::Programmtest::SetUp();
        programmbeenden();
        fs::copy(fs::path(SOLDARA_AUSLIEFERUNG) / "Texte", ordner.pfad() / "Texte",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        programmstarten(2011);
        fallwaehlen(1);
        monatzeigen(1);
    }
    static Steuerelement& el(std::string_view name, int index = -1) { return formular("Textedit").steuer(name, index); }
    static int satz() { return static_cast<int>(el("ssScroll1").wert()); }
    static void enter(Steuerelement& e, const std::string& text) {
        e.fokussetzen();
        e.textsetzen(text);
        e.tastedruecken(taste::eingabe);
    }
};

TEST_F(Textedit, BlaetternSpeichernSuchen) {
    Formular& f = formular("Textedit");
    f.zeigen();
    EXPECT_EQ(f.beschriftung(), "Editieren der Texte des Jahres 2011");
    EXPECT_EQ(el("Combo1").listenindex(), 0);
    EXPECT_EQ(el("Combo1").eintrag(10), "TVöD Bund");
    EXPECT_EQ(el("Combo1").eintrag(43), "Kostenstellen");
    EXPECT_EQ(satz(), 1);
    EXPECT_EQ(el("Unterordnung").text(), "Besoldungsgruppe A 2");

    // Category 3 starts at 868, which belongs to category 2; the range stays that of 3.
    el("Combo1").listenindexsetzen(3);
    EXPECT_EQ(satz(), 868);
    EXPECT_EQ(el("Combo1").listenindex(), 2);
    EXPECT_EQ(el("ssScroll1").minimum(), 868);
    EXPECT_EQ(el("ssScroll1").maximum(), 882);

    // 36 characters: refused on Enter, red, a beep, nothing stored, the place kept.
    const int toene = signaltonanzahl();
    dialogskript().antworten(Antwort::ok, "länger als 35 Zeichen");
    el("Text1").fokussetzen();
    el("Text1").textsetzen("");
    el("Text1").tippen(std::string(36, 'y'));
    EXPECT_EQ(el("SSPanel2").text(), "36");
    EXPECT_EQ(el("Text1").vordergrundfarbe(), grundfarbe(12));
    el("Text1").tastedruecken(taste::eingabe);
    EXPECT_GT(signaltonanzahl(), toene);
    EXPECT_EQ(satz(), 868);
    EXPECT_EQ(textsatzlesen(textkatalog, 868), "Dienstbezeichnung 1");

    // The cost centre 5 reached by number; stored, the next record follows.
    enter(el("IMnumber3"), "4805");
    EXPECT_EQ(satz(), 4805);
    EXPECT_EQ(el("Combo1").listenindex(), 50);
    EXPECT_EQ(el("Unterordnung").text(), "Kostenstellen");  // heading 4727
    enter(el("Text1"), "  Verwaltung Nord ");
    EXPECT_EQ(textsatzlesen(textkatalog, 4805), "Verwaltung Nord");
    EXPECT_EQ(satz(), 4806);
    dialogskript().antworten(Antwort::ok, "höchstens 8000");
    enter(el("IMnumber3"), "8001");
    EXPECT_EQ(satz(), 4806);

    // The search: exact case, from the first record, then onward, then not found at 7000.
    enter(el("Text2"), "Bund");
    EXPECT_EQ(satz(), 5281);
    el("SSCommand1").klicken();
    EXPECT_EQ(satz(), 5289);
    enter(el("IMnumber3"), "6690");
    el("SSCommand1").klicken();
    EXPECT_EQ(satz(), 6698);
    el("SSCommand1").klicken();
    EXPECT_EQ(satz(), 7000);
    EXPECT_EQ(el("Text2").text(), "Nicht gefunden");
    enter(el("Text2"), "gibt es nicht");
    EXPECT_EQ(el("Text2").text(), "Leider nicht gefunden");

    // Copy into 2012.
    enter(el("IMnumber3"), "4805");
    el("nachjahr", 4).klicken();
    EXPECT_EQ(satz(), 4806);
    Satzdatei zwoelf(ordner.pfad() / "Texte" / "MyText12.txt", textsatzlaenge);
    EXPECT_EQ(textsatzlesen(zwoelf, 4805), "Verwaltung Nord");

    // Closing after a store rebuilds the lists from the catalogue.
    el("SSCommand2").klicken();
    EXPECT_FALSE(formulargeladen("Textedit"));
}

TEST_F(Textedit, BereichDrucken) {
    formular("Textedit").zeigen();
    drucker().aufzeichnung().leeren();
    enter(el("IMnumber1"), "6681");
    EXPECT_TRUE(el("IMnumber2").hatfokus());
    enter(el("IMnumber2"), "6683");
    const auto& auftraege = drucker().aufzeichnung().auftraege();
    ASSERT_EQ(auftraege.size(), 1u);
    const auto& texte = auftraege[0].seiten.at(0).texte;
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_EQ(texte[0].text, "6681  Baden-Württemberg" + std::string(35 - 17, ' '));
    EXPECT_EQ(texte[2].text.substr(0, 12), "6683  Berlin");
    EXPECT_EQ(texte[0].schrift.groesse, 8);
    // From above to prints nothing.
    enter(el("IMnumber1"), "20");
    enter(el("IMnumber2"), "10");
    EXPECT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
}

// The record numbers are taken as the sheet takes a number: every bad text is refused with the
// sheet's message, the field shows the number taken before, and neither the jump nor the print
// runs on a refused text.
TEST_F(Textedit, NummernNehmenNurWasDasBlattNimmt) {
    formular("Textedit").zeigen();
    drucker().aufzeichnung().leeren();
    enter(el("IMnumber3"), "4805");
    ASSERT_EQ(satz(), 4805);
    // Enter goes on to the second field; left, that one takes its number without printing.
    enter(el("IMnumber1"), "6681");
    el("IMnumber2").textsetzen("6683");
    el("Text2").fokussetzen();
    const struct {
        const char* name;
        const char* wert;
    } felder[] = {{"IMnumber1", "6681"}, {"IMnumber2", "6683"}, {"IMnumber3", "4805"}};
    for (const auto& f : felder) {
        test::allefalschen(el(f.name), el("Text2"), [&](const char* text) {
            EXPECT_EQ(el(f.name).text(), f.wert) << f.name << " " << text;
            EXPECT_EQ(satz(), 4805) << f.name << " " << text;
        });
    }
    EXPECT_TRUE(drucker().aufzeichnung().auftraege().empty());
    // Entered and left empty, a field keeps its number.
    el("IMnumber1").fokussetzen();
    el("Text2").fokussetzen();
    EXPECT_EQ(el("IMnumber1").text(), "6681");
    enter(el("IMnumber2"), "6683");
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    EXPECT_EQ(drucker().aufzeichnung().auftraege()[0].seiten.at(0).texte.size(), 3u);
}

TEST_F(Textedit, LinksEigenerHandle) {
    Formular& f = formular("Textedit");
    f.zeigen();
    el("Linkseditieren").klicken();
    EXPECT_FALSE(el("nachjahr", 0).aktiv());
    EXPECT_TRUE(textkatalog.offen());
    enter(el("IMnumber3"), "3");
    enter(el("Text1"), "beispiel/seite");
    Satzdatei links(ordner.pfad() / "Links.txt", textsatzlaenge);
    EXPECT_EQ(textsatzlesen(links, 3), "beispiel/seite");
    EXPECT_EQ(textsatzlesen(textkatalog, 3), "Dienstbezeichnung 3");
    int escape = taste::escape;
    f.ereignisse().tasteab(f, escape, 0);
    EXPECT_FALSE(formulargeladen("Textedit"));
}

}  // namespace
}  // namespace soldara

// The occupation index and the pay-group catalogue window in the assembled program: row icon 5
// draws the index over the main window, a chart entry opens `BATKR` at its chart, the window
// fills its columns from the catalogue files a user wrote with the module editors, and its
// column buttons hand the grade's link record to the link opener.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "platform/fenster.h"
#include "programmfixture.h"
#include "tables/batkatalog.h"
#include "tables/batkr.h"
#include "tables/bausteine.h"
#include "platform/systemdienste.h"
#include "web/internetseite.h"

namespace soldara {
namespace {

constexpr int32_t teal = rgbfarbe(0, 128, 128);
constexpr int32_t magenta = rgbfarbe(255, 0, 255);
constexpr int32_t grau = rgbfarbe(192, 192, 192);
constexpr int32_t rot = rgbfarbe(255, 0, 0);

class Berufsindex : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        fallwaehlen(1);
        monatzeigen(1);
        hauptdienste.internetseiteoeffnen = [this](const std::string& code, const std::string&) {
            links.push_back(code + "|" + std::to_string(linknummer));
        };
    }
    static Formular& f1() { return formular("form1"); }
    static Gitter& gitter() { return f1().steuer("MSFlexGrid1").gitter(); }
    // The case's pay scheme as the user chose it in row 4, then the command of row icon 5.
    static void indexoeffnen(int schema) {
        Fallkopf[4] = static_cast<int16_t>(schema);
        befehlscode = 5;
        hauptdienste.zeileniconauswerten();
    }
    static void zelleklicken(int zeile, int spalte) { f1().steuer("MSFlexGrid1").zelleklicken(zeile, spalte); }
    static Steuerelement& kr(std::string_view name, int index = -1) { return formular("BATKR").steuer(name, index); }
    static std::string spalte(int s) {
        const Steuerelement& k = kr("Spalte", s);
        return k.sichtbar() ? trimmen(k.beschriftung()) : std::string("-");
    }
    // Records of a catalogue's module and index files, as the module editors store them.
    void bausteinablegen(const char* datei, int n, int formart, int schrift, const std::string& text) {
        Bausteinsatz s;
        s.satznummer = static_cast<int16_t>(n);
        s.formart = static_cast<int16_t>(formart);
        s.schriftgroesse = static_cast<int16_t>(schrift);
        s.vorspann = {"1a ", "b  ", "   ", "   ", "   "};
        s.bausteintext = text;
        Satzdatei(texte() / datei, bausteinsatzlaenge).schreiben(static_cast<size_t>(n), bausteinsatzkodieren(s));
    }
    void indexablegen(const char* datei, int n, const Bausteinindex& x) {
        Satzdatei(texte() / datei, bausteinindexlaenge).schreiben(static_cast<size_t>(n), bausteinindexkodieren(x));
    }
    std::filesystem::path texte() const {
        std::filesystem::create_directories(ordner.pfad() / "Texte");
        return ordner.pfad() / "Texte";
    }
    std::vector<std::string> links;
};

TEST_F(Berufsindex, BundLaenderIndexGezeichnet) {
    indexoeffnen(29);
    EXPECT_TRUE(f1().steuer("SSPanel6").sichtbar());
    EXPECT_FALSE(f1().steuer("SSPanel1").sichtbar());
    EXPECT_FALSE(f1().steuer("Label22").sichtbar());
    const Steuerelement& g = f1().steuer("MSFlexGrid1");
    EXPECT_TRUE(g.sichtbar());
    // Below the tool bars, where the first rows can be clicked.
    const Steuerelement& leiste = f1().steuer("Coolbar1");
    EXPECT_GE(g.formoben(), leiste.oben() + leiste.hoehe());
    EXPECT_EQ(g.formoben(), f1().steuer("SSPanel1").formoben());
    EXPECT_EQ(gitter().spalten(), 6);
    EXPECT_EQ(gitter().zeilen(), 33);
    EXPECT_EQ(gitter().festzeilen(), 0);
    EXPECT_EQ(gitter().zeilenhoehe(31), Gitter::standardzeilenhoehe);
    EXPECT_TRUE(g.schrift().unterstrichen);
    EXPECT_EQ(g.vordergrundfarbe(), rgbfarbe(0, 128, 0));
    EXPECT_EQ(gitter().textmatrix(3, 0), "Apotheker");
    EXPECT_EQ(gitter().textmatrix(28, 3), "Pförtner");
    EXPECT_EQ(gitter().textmatrix(29, 5), "Zeichner");
    // Headings red and bold without underline, charts bold, the other group's entries grey.
    EXPECT_EQ(gitter().zellvordergrund(0, 0), rot);
    EXPECT_EQ(gitter().zellunterstrichen(0, 0), 0);
    EXPECT_TRUE(gitter().zellfett(3, 0));
    EXPECT_FALSE(gitter().zellfett(2, 0));
    EXPECT_TRUE(gitter().zellfett(10, 2)) << "Ingenieure";
    EXPECT_TRUE(gitter().zellfett(14, 5)) << "Vermessungsingenieure";
    for (auto [z, s] : {std::pair{26, 0}, {19, 3}, {26, 4}}) EXPECT_EQ(gitter().zellvordergrund(z, s), grau) << z;
    EXPECT_EQ(gitter().zellvordergrund(29, 1), -1) << "Grubenkontrolleure";
    // The close area: one block over rows 29-30, columns 2-3.
    EXPECT_EQ(gitter().textmatrix(30, 3), "S C H L I E S S E N");
    EXPECT_EQ(gitter().zellhintergrund(29, 2), grau);
    for (auto [z, s] : {std::pair{29, 2}, {29, 3}, {30, 2}, {30, 3}})
        EXPECT_EQ(gitter().verbund(z, s), (Zellbereich{29, 2, 30, 3})) << z << " " << s;
    EXPECT_EQ(gitter().verbund(29, 1), (Zellbereich{29, 1, 29, 1}));
    EXPECT_EQ(f1().steuer("Tip").beschriftung(),
              "Verknüpfungen zu den Tätigkeitsmerkmalen der BAT-Anlage 1a (a) (Bund/Länder). Grau = nur VKA).   Fett = Schaubild.");

    // The municipal codes: 30 greys the Bund/Länder-only entries, 14 neither greys nor marks.
    for (int schema : {30, 14}) {
        f1().steuer("SSPanel6").sichtbarsetzen(false);
        indexoeffnen(schema);
        EXPECT_FALSE(gitter().zellfett(10, 2)) << schema;
        EXPECT_EQ(gitter().zellvordergrund(29, 1), schema == 30 ? grau : -1) << schema;
        EXPECT_EQ(gitter().zellvordergrund(26, 0), -1) << schema;
        EXPECT_TRUE(gitter().zellfett(23, 5)) << "Wirtschaftspersonal";
        EXPECT_EQ(f1().steuer("Tip").beschriftung(),
                  "Verknüpfungen zu den Tätigkeitsmerkmalen der BAT-Anlage 1a (a) (VKA). Grau = nur Bund/Länder).   Fett = Schaubild.");
    }
}

TEST_F(Berufsindex, KlicksOeffnenSchaubilderUndSchliessen) {
    indexoeffnen(29);
    zelleklicken(3, 0);  // Apotheker
    EXPECT_EQ(schaubildnummer, 3);
    ASSERT_TRUE(formulargeladen("BATKR"));
    EXPECT_TRUE(formular("BATKR").sichtbar());
    EXPECT_EQ(formular("BATKR").beschriftung(), "Apotheker, Zahnärzte, Tierärzte");
    EXPECT_EQ(formular("BATKR").symbol(), "ia");

    // A second chart while the window is open: the number changes, the window keeps its chart.
    zelleklicken(28, 3);  // Pförtner
    EXPECT_EQ(schaubildnummer, 116);
    EXPECT_EQ(batkrstand().schaubild, 3);
    EXPECT_EQ(formular("BATKR").beschriftung(), "Apotheker, Zahnärzte, Tierärzte");
    formular("BATKR").entladen();

    zelleklicken(10, 2);  // Ingenieure: a chart of the Bund/Länder group
    EXPECT_EQ(schaubildnummer, 70);
    formular("BATKR").entladen();
    // Entries without a chart, headings and empty cells open nothing.
    for (auto [z, s] : {std::pair{2, 0}, {0, 0}, {29, 1}, {28, 2}, {31, 0}}) {
        dialogskript().antworten(Antwort::ok, "Für diesen Eintrag ist kein Schaubild hinterlegt.");
        zelleklicken(z, s);
        EXPECT_EQ(schaubildnummer, 0) << z << "," << s;
        EXPECT_FALSE(formulargeladen("BATKR"));
    }
    EXPECT_EQ(dialogskript().protokoll().back().titel, "Hinweis");

    // Any of the four close cells brings the sheet back.
    zelleklicken(30, 3);
    EXPECT_FALSE(f1().steuer("SSPanel6").sichtbar());
    EXPECT_TRUE(f1().steuer("SSPanel1").sichtbar());
    EXPECT_TRUE(f1().steuer("SSPanel2").sichtbar());
}

TEST_F(Berufsindex, GemeindenUndPflege) {
    indexoeffnen(12);
    zelleklicken(3, 0);
    EXPECT_EQ(schaubildnummer, 3);
    formular("BATKR").entladen();
    // Ingenieure has no municipal chart; the click also forgets the chart before.
    dialogskript().antworten(Antwort::ok, "kein Schaubild");
    zelleklicken(10, 2);
    EXPECT_EQ(schaubildnummer, 0);
    EXPECT_FALSE(formulargeladen("BATKR"));
    zelleklicken(14, 5);  // Vermessungsingenieure opens its chart although drawn plain
    EXPECT_EQ(schaubildnummer, 161);
    formular("BATKR").entladen();
    // The nursing staff open the nursing catalogue from either group.
    zelleklicken(27, 3);
    EXPECT_EQ(schaubildnummer, pflegeschaubild);
    EXPECT_EQ(formular("BATKR").symbol(), "ib");
    EXPECT_FALSE(kr("VG", 13).aktiv());
    EXPECT_FALSE(kr("VG", 14).sichtbar());
    // The module editor works on the nursing files the window opened, under their picture.
    kr("SSCommand1").klicken();
    EXPECT_EQ(formular("BATedit").symbol(), "ib");
    EXPECT_TRUE(bausteindatei.pfad().string().ends_with("BATKR.txt"));
    formular("BATKR").entladen();
    EXPECT_FALSE(formulargeladen("BATedit"));

    // The nursing list: the clicked row is the chart, whatever the column.
    f1().steuer("SSPanel6").sichtbarsetzen(false);
    indexoeffnen(31);
    EXPECT_EQ(gitter().spalten(), 4);
    EXPECT_EQ(gitter().textmatrix(11, 0), "Hebammen");
    EXPECT_TRUE(f1().steuer("MSFlexGrid1").schrift().fett);
    EXPECT_TRUE(f1().steuer("Tip").beschriftung().starts_with("Verknüfpungen zu Schaubildern, in denen"));
    zelleklicken(11, 0);
    EXPECT_EQ(schaubildnummer, 11);
    EXPECT_EQ(formular("BATKR").beschriftung(), "BAT Anlage 1b A: Wochenpflegerinnen, Hebammen (SR2a oder 2e III)");
    EXPECT_EQ(kr("VG", 3).hintergrundfarbe(), magenta);
    zelleklicken(5, 1);
    EXPECT_EQ(schaubildnummer, 5);
    EXPECT_EQ(batkrstand().schaubild, 11);
}

TEST_F(Berufsindex, InAltersteilzeitSchliesstJederKlick) {
    Fallkopf[22] = 2;
    indexoeffnen(29);
    zelleklicken(3, 0);
    EXPECT_FALSE(f1().steuer("SSPanel6").sichtbar());
    EXPECT_FALSE(formulargeladen("BATKR"));
}

// Chart 1 (category 1, buttons 1 to 5, 8, 10 and 11) of the Bund/Länder catalogue with modules a
// user entered: the start grade's three columns, neighbours across disabled buttons, and the
// column buttons' link records.
TEST_F(Berufsindex, SchaubildEinsSpaltenUndNachbarn) {
    bausteinablegen("BAT1a.txt", 1, 0, 0, "Angestellte mit einfacher Tätigkeit");
    bausteinablegen("BAT1a.txt", 2, 3, 1, "Zulage");
    bausteinablegen("BAT1a.txt", 3, 1, 0, "Bewährung links");
    Bausteinindex x;
    x.mitte = {1, 0, 2};
    x.links[1] = 3;
    x.rechts[0] = 3;
    x.rechts[4] = 2;
    indexablegen("BAT1a1.txt", 1, x);
    indexablegen("BAT1a1.txt", 8, Bausteinindex{});

    indexoeffnen(29);
    zelleklicken(1, 0);  // Abrechnungskassierer
    Formular& w = formular("BATKR");
    EXPECT_EQ(w.beschriftung(), "Sonstige Angestellte der Anlage 1a Bund/Länder");
    EXPECT_EQ(w.steuer("VG", 1).hintergrundfarbe(), magenta);
    EXPECT_EQ(w.steuer("VG", 2).hintergrundfarbe(), teal);
    EXPECT_FALSE(w.steuer("VG", 6).aktiv());
    EXPECT_EQ(w.steuer("VG", 17).beschriftung(), "I");
    EXPECT_EQ(w.steuer("VG", 1).breite(), (w.breite() - 150) / 18);
    EXPECT_EQ(w.steuer("VG", 3).links(), 3 * ((w.breite() - 150) / 18));
    EXPECT_FALSE(w.steuer("Vorbehalt").sichtbar());

    // Middle column from index record 1: places 0 and 2, kind and size from the module.
    EXPECT_TRUE(w.steuer("Träger1", 0).sichtbar());
    EXPECT_FALSE(w.steuer("Träger1", 1).sichtbar());
    EXPECT_TRUE(w.steuer("Träger1", 2).sichtbar());
    EXPECT_EQ(trimmen(w.steuer("Feld1", 0).beschriftung()), "Angestellte mit einfacher Tätigkeit");
    EXPECT_EQ(w.steuer("Feld1", 0).schrift().groesse, 11);
    EXPECT_EQ(w.steuer("Feld1", 2).schrift().groesse, 8);
    EXPECT_EQ(w.steuer("Träger1", 0).hintergrundfarbe(), teal);
    EXPECT_EQ(w.steuer("Träger1", 2).hintergrundfarbe(), rgbfarbe(192, 0, 0));
    EXPECT_EQ(w.steuer("Träger2", 4).hintergrundfarbe(), rgbfarbe(255, 128, 0));
    EXPECT_EQ(w.steuer("Träger0", 1).hintergrundfarbe(), grau);
    EXPECT_EQ(w.steuer("FN10", 0).beschriftung(), "1a ");
    EXPECT_EQ(w.steuer("FN11", 0).beschriftung(), "b  ");
    EXPECT_EQ(w.steuer("bst1", 2).beschriftung(), "2");
    EXPECT_EQ(w.steuer("Feld1", 0).behaelter(), &w.steuer("Träger1", 0));
    EXPECT_TRUE(w.steuer("Pfeil0", 1).sichtbar());
    EXPECT_FALSE(w.steuer("Pfeil0", 0).sichtbar());
    EXPECT_TRUE(w.steuer("Pfeil1", 4).sichtbar());
    EXPECT_EQ(w.steuer("Spt1").beschriftung(), "1");

    struct Klick {
        int position;
        std::string links, mitte, rechts;
    };
    const Klick klicks[] = {
        {8, "-", "Vb", "IVb"},    // 7 and 6 disabled; the right across the disabled 9
        {10, "Vb", "IVb", "IVa"},
        {5, "VII", "VIb", "-"},   // 6 and 7 disabled
        {1, "-", "IXb", "IXa"},
    };
    for (const Klick& k : klicks) {
        w.steuer("VG", k.position).klicken();
        EXPECT_EQ(spalte(0), k.links) << k.position;
        EXPECT_EQ(spalte(1), k.mitte) << k.position;
        EXPECT_EQ(spalte(2), k.rechts) << k.position;
    }
    // A grade whose index record is empty shows empty columns, not the grade before.
    w.steuer("VG", 11).klicken();
    EXPECT_FALSE(w.steuer("Träger1", 0).sichtbar());
    EXPECT_EQ(indexsatznummer, 8);

    // Column buttons: the grade's link record under site code 134.
    w.steuer("VG", 10).klicken();
    w.steuer("Spalte", 0).klicken();
    w.steuer("Spalte", 1).klicken();
    w.steuer("Spalte", 2).klicken();
    EXPECT_EQ(links, (std::vector<std::string>{"134|438", "134|464", "134|480"}));

    // Escape closes the window, leaves the index on show and resets the keyboard commands.
    tastenstatus = 2;
    int escape = taste::escape;
    w.ereignisse().tasteab(w, escape, 0);
    EXPECT_FALSE(formulargeladen("BATKR"));
    EXPECT_EQ(tastenstatus, 0);
    EXPECT_TRUE(f1().steuer("SSPanel6").sichtbar());
    EXPECT_FALSE(bausteindatei.offen());
}

// Chart 29 (category 22, buttons 1, 3 to 5, 7, 8): the look two places down starts at position 3.
TEST_F(Berufsindex, SchaubildNeunundzwanzigUndRueckwege) {
    indexoeffnen(10);
    zelleklicken(29, 0);  // DV-Datenerfassung
    Formular& w = formular("BATKR");
    EXPECT_EQ(w.beschriftung(), "Angestellte in der Datenerfassung");
    EXPECT_EQ(mittelgruppe, 1);
    EXPECT_EQ(spalte(0), "-");
    EXPECT_EQ(spalte(2), "VIII");
    EXPECT_EQ(indexsatznummer, 157);
    // Empty catalogue files: the window works and shows nothing.
    EXPECT_FALSE(w.steuer("Träger1", 0).sichtbar());
    w.steuer("VG", 3).klicken();
    EXPECT_EQ(spalte(0), "IXb");
    EXPECT_EQ(spalte(2), "VII");
    w.steuer("Spalte", 1).klicken();
    EXPECT_EQ(links, std::vector<std::string>{"134|393"});

    // Help opens at the window's right edge and closes again.
    w.steuer("Hilfe").klicken();
    ASSERT_TRUE(formulargeladen("BATHilfe"));
    EXPECT_EQ(formular("BATHilfe").links() + formular("BATHilfe").breite(), w.links() + w.breite());
    w.steuer("Hilfe").klicken();
    EXPECT_FALSE(formulargeladen("BATHilfe"));

    // Back to the index, then to the sheet.
    w.steuer("Auswahl").klicken();
    EXPECT_FALSE(formulargeladen("BATKR"));
    EXPECT_TRUE(f1().steuer("SSPanel6").sichtbar());
    EXPECT_FALSE(f1().steuer("SSPanel1").sichtbar());
    zelleklicken(29, 0);
    formular("BATKR").steuer("Schließen").klicken();
    EXPECT_FALSE(formulargeladen("BATKR"));
    EXPECT_FALSE(f1().steuer("SSPanel6").sichtbar());
    EXPECT_TRUE(f1().steuer("SSPanel1").sichtbar());
}

// Through the program's own link opener: the grade's record of the link table becomes the
// address of its text page.
TEST_F(Berufsindex, SpaltenknopfOeffnetDieTextseite) {
    // The office's server for the program's own pages, which ship without a host.
    test::dateischreiben(ordner.pfad() / "Seiten.txt", "seite\tprodukt\thttps\thandbuch.example.org\n");
    hauptdienste.internetseiteoeffnen = internetseiteoeffnen;
    std::vector<std::string> adressen;
    systemhaken.oeffnen = [&adressen](std::string_view adresse) {
        adressen.emplace_back(adresse);
        return Dienstergebnis{};
    };
    std::string satz = "bat_viii_dv";
    satz.resize(35, ' ');
    Satzdatei(ordner.pfad() / "Links.txt", 35).schreiben(393, std::as_bytes(std::span(satz.data(), satz.size())));
    indexoeffnen(29);
    zelleklicken(29, 0);
    formular("BATKR").steuer("VG", 3).klicken();
    formular("BATKR").steuer("Spalte", 1).klicken();
    systemhaken = {};
    EXPECT_EQ(adressen, std::vector<std::string>{
                            "https://www.handbuch.example.org/Tarifvertrag/TVoeD/Bundes-Angestelltentarifvertrag/bat2/bat_viii_dv.htm"});
    EXPECT_EQ(linknummer, 0);
}

// The municipal notice keeps only its first sentence; a municipal grade missing from the shared
// index map shows empty columns rather than the modules of the grade before.
TEST_F(Berufsindex, GemeindenVorbehaltUndLueckenImIndex) {
    bausteinablegen("BATVKA.txt", 1, 0, 0, "Apotheker mit entsprechender Tätigkeit");
    Bausteinindex x;
    x.mitte[0] = 1;
    indexablegen("BATVKA1.txt", 9, x);
    indexoeffnen(30);
    zelleklicken(3, 0);
    Formular& w = formular("BATKR");
    EXPECT_TRUE(w.steuer("Vorbehalt").sichtbar());
    EXPECT_EQ(w.steuer("Vorbehalt").beschriftung(),
              "Die Darstellungen für VKA-Angestellte sind hier lediglich Kopien der Darstellungen für die Angestellten "
              "des Bundes und der Länder und müssen noch überarbeitet werden.");
    EXPECT_FALSE(w.steuer("VG", 15).sichtbar());
    EXPECT_EQ(w.steuer("VG", 11).hintergrundfarbe(), magenta);  // the start "II"
    EXPECT_FALSE(w.steuer("Träger1", 0).sichtbar());
    w.steuer("VG", 14).klicken();
    EXPECT_TRUE(w.steuer("Träger1", 0).sichtbar());
    EXPECT_EQ(w.steuer("Spt1").beschriftung(), "9");
    w.steuer("VG", 12).klicken();
    EXPECT_FALSE(w.steuer("Träger1", 0).sichtbar());
    EXPECT_EQ(w.steuer("Spt1").beschriftung(), "");
    w.entladen();

    f1().steuer("SSPanel6").sichtbarsetzen(false);
    indexoeffnen(14);
    zelleklicken(3, 0);
    EXPECT_FALSE(formular("BATKR").steuer("Vorbehalt").sichtbar());
}

}  // namespace
}  // namespace soldara

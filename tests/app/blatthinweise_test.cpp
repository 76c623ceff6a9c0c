// The status line explains the sheet's own controls as the mouse passes over them: the areas, the
// column headers, the marker toggles, the help buttons, the amount labels and the row icons.

#include <gtest/gtest.h>

#include <string>

#include "programmfixture.h"
#include "mainwindow/hauptdienste.h"
#include "storage/einstellungen.h"

namespace soldara {
namespace {

// The fixture starts each test on case 1 with January shown. The tests then play the mouse over
// controls of `form1` and read the caption of `Tip`, the status line. Which hint appears can
// depend on the options of rows 4 and 22, so a test sets these before it moves the mouse.
class Blatthinweise : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        fallwaehlen(1);
        monatzeigen(1);
    }
    Steuerelement& s(const char* name, int index = -1) { return formular("form1").steuer(name, index); }
    std::string tip() { return s("Tip").beschriftung(); }
    // The mouse moves over a free place of the area, where none of its controls lies.
    void freiestellebewegen(Steuerelement& bereich) {
        // Blocks a point only for visible controls that lie directly in the area; hidden ones do
        // not count. The right and lower edges are exclusive: a control at 100 with width 50
        // covers 100 to 149, and 150 is free again.
        auto frei = [&](int32_t x, int32_t y) {
            for (Steuerelement* k : bereich.formular().steuerelemente())
                if (k->behaelter() == &bereich && k->tatsaechlichsichtbar() && x >= k->links() &&
                    x < k->links() + k->breite() && y >= k->oben() && y < k->oben() + k->hoehe())
                    return false;
            return true;
        };
        // Tries points 30 apart, starting at 15, and sends the move to the first free one. If
        // there is none, the failure recorded below does not stop the test; the caller goes on
        // without a move.
        for (int32_t y = 15; y < bereich.hoehe(); y += 30)
            for (int32_t x = 15; x < bereich.breite(); x += 30)
                if (frei(x, y)) return bereich.mausbewegen(x, y);
        ADD_FAILURE() << "no free place in " << bereich.name() << "(" << bereich.index() << ")";
    }
};

TEST_F(Blatthinweise, JedesBlattelementErklaertSichInDerStatuszeile) {
    struct Fall {
        int schema;     // pay scheme of row 4
        int kuerzung;   // kind of reduction of row 22
        const char* name;
        int index;
        const char* text;
    };
    // The texts are compared whole, so leading and trailing blanks count. For the columns and help
    // buttons the index is one less than the line named (`lst` 9 says l10), but `extra` has no
    // fixed offset: 1 says i06, 8 says i10, 25 says 27. Controls that are listed more than once,
    // such as `extra` 25, have a hint that changes with the pay scheme or the reduction.
    const Fall faelle[] = {
        {0, 0, "Abereich", 0, "Auswahl des Bediensteten"},
        {0, 0, "Abereich", 2, "  Hauptbestandteile der Besoldung"},
        {12, 0, "Abereich", 2, "  Hauptbestandteile des Entgelts"},
        {34, 0, "Abereich", 2, "  Hauptbestandteile des Lohnes"},
        {0, 0, "Abereich", 10, "  Ausgangswert für die Berechnung der Zeile 47 ist immer der Betrag in Zeile 23.     "},
        {0, 0, "Label11", -1, "  Art des Entgelts: L = Leistungsentgelt, N = normales Entgelt"},
        {0, 0, "Label5", -1, "Spaltenüberschrift ohne Funktion. W steht für Weihnachtsgeld."},
        {0, 0, "SSCommand2", -1, "  Spaltenüberschrift ohne Funktion. B steht für Bruchteilsgehalt."},
        {0, 0, "lst", 9, " l10. \" X \" macht den Betrag steuerpflichtig, \" -- \" stellt den Betrag von den Steuern frei. "},
        {0, 0, "tei", 12, " t13. \" X \" kürzt den Betrag für das Teilzeitgehalt in Zeile 22, \" -- \" läßt den Betrag ungekürzt."},
        {0, 0, "bru", 13, " b14. \" X \" kürzt den Betrag für das Buchteilsgehalt in Zeile 23, \" -- \" läßt den Betrag ungekürzt."},
        {12, 2, "bru", 12,
         "  13. Bestimmt die Kategorie, nach der der Betrag in der Berechnung des Altersteilzeitgehalts behandelt wird. Ein Klick "
         "schaltet um eine Kategorie weiter."},
        {12, 2, "bru", 8, "  09. Unveränderliche Einstellung für die Berechnung des Altersteilzeitgehalts."},
        {0, 0, "lei", 7,
         " l08. \" L \" kennzeichnet den Betrag, der auf die Stufenbewegung in Zeile 03 entfällt, als Leistungsentgelt."},
        {0, 0, "com", 35, " h36. Öffnet die Hilfe zur Funktion der Zeile 36."},
        {0, 0, "extra", 1, "  i06. Assistent für die Berechnung der Lebensaltersstufe in Zeile 8."},
        {0, 0, "extra", 8, "  i10. Erläutert die Zusammensetzung des Familienzuschlags."},
        {12, 0, "extra", 8,
         "  i10. Zeigt die Beträge an, auf die der Besitzstandszuschlag zu reduzieren ist, wenn die Berechtigung für ein Kind "
         "entfällt."},
        {12, 0, "extra", 25, "  27. Zeigt die Berechnung der ATV-Umlage mit ihren Auswirkungen auf die Abzüge."},
        {0, 0, "extra", 25, "  27. Zeigt die Berechnung des Versorgungsaufwands des Dienstherrn an. "},
    };
    for (const Fall& f : faelle) {
        // Both options are set on every pass, so no entry inherits them from the one before: `com`
        // 35 needs reduction 0 again after the entries with 2.
        test::optionwaehlen(4, f.schema);
        test::optionwaehlen(22, f.kuerzung);
        // Emptied so that a hint left by the previous entry cannot pass for this one.
        s("Tip").beschriftungsetzen("");
        Steuerelement& e = s(f.name, f.index);
        if (std::string(f.name) == "Abereich")
            freiestellebewegen(e);
        else
            e.mausbetreten();
        EXPECT_EQ(tip(), f.text) << f.name << "(" << f.index << ") bei Schema " << f.schema;
        e.mausverlassen();
    }
}

TEST_F(Blatthinweise, BetragsfelderSagenObSieEingabenNehmen) {
    // Row 10 as "lt. Eingabe" takes typing: its label is grey; line 22 is computed: its label white.
    test::optionwaehlen(10, 1);
    monatzeigen(1);
    for (int n : {10, 22}) {
        // The expected word follows from the colour the label has now, not from the row number.
        const bool weiss = s("dem", n).hintergrundfarbe() == rgbfarbe(255, 255, 255);
        s("dem", n).mausbetreten();
        // The word must stand right after the line number. In a hint that begins with two blanks,
        // a two-digit number and ". ", the period is at 4 and the word must begin at 6; `rfind`
        // from there returns 6 only if it does.
        EXPECT_EQ(tip().rfind(weiss ? "Weißes" : "Graues", tip().find(". ") + 2), tip().find(". ") + 2) << n << ": " << tip();
        EXPECT_EQ(tip().rfind("  " + s("com", n).beschriftung() + ". ", 0), 0u) << tip();
        s("dem", n).mausverlassen();
    }
    // Without this the loop would also pass if both labels had the same colour.
    EXPECT_NE(s("dem", 10).hintergrundfarbe(), s("dem", 22).hintergrundfarbe());
}

TEST_F(Blatthinweise, KnoepfeWerdenFettUndSymboleOhneEigenenTextWiederholenDenLetzten) {
    Steuerelement& hilfe = s("com", 12);
    hilfe.mausbetreten();
    EXPECT_TRUE(hilfe.schrift().fett);
    EXPECT_EQ(hilfe.vordergrundfarbe(), grundfarbe(12));
    // The area under the button hears the button's moves too: the button's hint stays.
    ASSERT_NE(hilfe.behaelter(), nullptr);
    hilfe.behaelter()->mausbewegen(hilfe.links() + 30, hilfe.oben() + 30);
    EXPECT_EQ(tip(), " h13. Öffnet die Hilfe zur Funktion der Zeile 13.");
    hilfe.mausverlassen();
    EXPECT_FALSE(hilfe.schrift().fett);
    EXPECT_EQ(hilfe.vordergrundfarbe(), grundfarbe(0));

    // One row stands for each marker column: bold lasts only while the mouse is on the toggle.
    for (const char* spalte : {"lst", "soz", "zvk", "Wei", "tei", "bru", "lei"}) {
        Steuerelement& m = s(spalte, 11);
        m.mausbetreten();
        EXPECT_TRUE(m.schrift().fett) << spalte;
        m.mausverlassen();
        EXPECT_FALSE(m.schrift().fett) << spalte;
    }

    // The hint of `extra` 7 outlasts the mouse leaving it. `extra` 2 writes none of its own, so
    // the same text must still stand after it is entered.
    s("extra", 7).mausbetreten();
    s("extra", 7).mausverlassen();
    const std::string zuvor = tip();
    EXPECT_EQ(zuvor, "  i08. Zeigt die verwendete Tariftabelle an.");
    s("extra", 2).mausbetreten();
    EXPECT_EQ(tip(), zuvor);
    s("extra", 2).mausverlassen();

    s("extra", 46).mausbetreten();
    EXPECT_TRUE(s("extra", 46).schrift().fett);
    s("extra", 46).mausverlassen();
    EXPECT_FALSE(s("extra", 46).schrift().fett);
    // The counterpart to `extra` 46: this icon stays in normal type even under the mouse.
    s("extra", 45).mausbetreten();
    EXPECT_FALSE(s("extra", 45).schrift().fett);
}

TEST_F(Blatthinweise, OffeneKategorientabelleZeigtDieKategorieDerZeileUnterDerMaus) {
    // An employee in part-time retirement: a click on line 12's column moves it on and opens the table.
    fallerfassen(1, [](int) {
        Fallkopf[4] = 12;
        Fallkopf[22] = 2;
    });
    monatzeigen(3);
    s("bru", 12).klicken();
    ASSERT_TRUE(s("SSPanel6").sichtbar());
    const Gitter& t = s("MSFlexGrid1").gitter();
    // Maps a category to its grid row. Row 15 holds no category, so the offset grows by one after
    // category 5: 5 is on row 14, 6 on row 16.
    auto gitterzeile = [](int k) { return k <= 5 ? 9 + k : 10 + k; };
    // `atzmerker` begins with row 7, so row 12 is at index 5. The values are read after the click,
    // which has already moved row 12 on.
    const int zwoelf = atzmerker[12 - 7], dreizehn = atzmerker[13 - 7];
    // With equal categories both rows would share one grid row, and the last two checks would
    // contradict each other.
    ASSERT_NE(zwoelf, dreizehn);
    EXPECT_EQ(t.zellhintergrund(gitterzeile(zwoelf), 0), grundfarbe(14));
    s("bru", 13).mausbetreten();
    EXPECT_EQ(t.zellhintergrund(gitterzeile(dreizehn), 0), grundfarbe(14));
    // The highlight moves rather than adds up: the row marked before gets the normal colour 15
    // back.
    EXPECT_EQ(t.zellhintergrund(gitterzeile(zwoelf), 0), grundfarbe(15));
}

TEST_F(Blatthinweise, OhneHinweisBleibtDerLetzteUndDieRealsperreSagtSich) {
    // Past part-time retirement (row 22 above 4) the column `bru` says nothing: the last hint stays.
    test::optionwaehlen(22, 6);
    s("Tip").beschriftungsetzen("zuvor");
    s("bru", 12).mausbetreten();
    EXPECT_EQ(tip(), "zuvor");
    s("bru", 12).mausverlassen();
    // The BBG panel takes its hint away when the mouse leaves.
    s("BBGLBG").mausbetreten();
    EXPECT_EQ(tip().rfind("3. BBG wird für Bundesbeamte", 0), 0u) << tip();
    s("BBGLBG").mausverlassen();
    EXPECT_EQ(tip(), "");
    // On the locked level REAL an amount label names the lock instead.
    einstellungssatz.realsperre = 1;
    s("modi", 2).klicken();
    // Fatal, because the hint about the lock is expected only on this level.
    ASSERT_EQ(arbeitsebene, ebenereal);
    s("dem", 10).mausbetreten();
    EXPECT_EQ(tip().rfind("REAL ist gesperrt.", 0), 0u) << tip();
}

TEST_F(Blatthinweise, EinKlickAufDieAnleitungSchliesstDieAuswahlbox) {
    for (const char* name : {"Anleitungstext", "Anleitungstext1"}) {
        // The box is opened by a direct call instead of a button, so the row is set first. Each
        // pass opens it anew, since the click on the text closes it.
        zeilenwahl = 36;
        hauptdienste.auswahlboxzeigen();
        ASSERT_TRUE(s("Kcombo").sichtbar());
        ASSERT_TRUE(s(name).tatsaechlichsichtbar()) << name;
        s(name).klicken();
        EXPECT_FALSE(s("Kcombo").sichtbar()) << name;
    }
}

}  // namespace
}  // namespace soldara

// The name of a cost centre as the clerk renames it, in the text catalogue editor or on row 27 of
// the sheet: every list that shows cost centres shows the new name from then on (row 27's button
// in every month, its option box, the year view and the annual totals), without a restart.

#include <gtest/gtest.h>

#include <string>

#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "mainwindow/befehle/menuebefehle.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "mainwindow/blattereignisse.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "programmfixture.h"
#include "storage/falldateien.h"

namespace soldara {
namespace {

constexpr const char* neuername = "Verwaltung Nord";

class Kostenstellennamen : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        // Two employees at cost centre 5, as the clerk chooses it on row 27.
        for (int fall : {1, 2})
            fallerfassen(fall, [fall](int) {
                Fallkopf[2] = 5;
                Fallkopf[4] = 10;
                Fallkopf[5] = static_cast<int16_t>(4 + fall);
                Fallkopf[7] = 3;
                test::optionwaehlen(27, 5);
            });
        fallwaehlen(3);  // the blank spare behind the last case
        fallwaehlen(1);
        monatzeigen(3);
    }
    static Steuerelement& blatt(const char* name, int index = -1) { return form1().steuer(name, index); }

    // Whether the open option box of row 27 lists `name` in some cell.
    static bool optionboxzeigt(const std::string& name) {
        blatt("z", 27).klicken();
        const Gitter& g = blatt("zgrid").gitter();
        bool gefunden = false;
        for (int z = 0; z < g.zeilen(); ++z)
            for (int s = 0; s < g.spalten(); ++s) gefunden = gefunden || trimmen(g.textmatrix(z, s)) == name;
        auswahlboxschliessen();
        return gefunden;
    }

    // Every list that names cost centres, checked for `name` at cost centre 5.
    void ueberallpruefen(const std::string& name) {
        EXPECT_EQ(trimmen(blatt("z", 27).beschriftung()), name) << "row 27 of March";
        monatzeigen(4);
        EXPECT_EQ(trimmen(blatt("z", 27).beschriftung()), name) << "row 27 of April";
        fallwaehlen(2);
        monatzeigen(4);
        EXPECT_EQ(trimmen(blatt("z", 27).beschriftung()), name) << "row 27 of another case";
        EXPECT_TRUE(optionboxzeigt(name)) << "option box of row 27";

        // The annual totals: the choice of one centre, and the block heading of the centre order.
        befehlscode = 27;
        zeileniconauswerten();
        ASSERT_TRUE(formulargeladen("Form2"));
        Formular& summen = formular("Form2");
        EXPECT_EQ(trimmen(summen.steuer("Combo1").eintrag(5)), name) << "annual totals' choice";
        summen.steuer("sortierenopt", 1).klicken();
        const Gitter& g = summen.steuer("MSFlexGrid1").gitter();
        bool kopf = false;
        for (int z = 0; z < g.zeilen(); ++z) kopf = kopf || trimmen(g.textmatrix(z, 1)) == name;
        EXPECT_TRUE(kopf) << "annual totals' block of the centre";
        summen.entladen();

        // The year view's middle part names the case's cost centre in every month.
        fallwaehlen(1);
        monatzeigen(3);
        befehlscode = 46;
        zeileniconauswerten();
        ASSERT_TRUE(formulargeladen("Form3"));
        Formular& jahr = formular("Form3");
        jahr.steuer("SSCommand7").klicken();
        const Gitter& ansicht = jahr.steuer("MSFlexGrid1").gitter();
        ASSERT_EQ(ansicht.textmatrix(24, 0), "Kostenstelle");
        const std::string gezeigt = ansicht.textmatrix(24, 3);
        EXPECT_FALSE(gezeigt.empty());
        EXPECT_NE(name.find(gezeigt), std::string::npos) << "year view shows '" << gezeigt << "'";
        jahr.tastedruecken(taste::escape);
    }
};

// The text catalogue editor (menu "Texte"): record 4805, cost centre 5, renamed and stored with
// Enter; once the editor is closed every list shows the new name.
TEST_F(Kostenstellennamen, UmbenennungImTexteditorInJederListe) {
    ASSERT_NE(trimmen(kostenstellennamen[5]), neuername);
    zwischentext = "Y08";
    menueauswertung();
    ASSERT_TRUE(formulargeladen("Textedit"));
    Formular& editor = formular("Textedit");
    Steuerelement& nummer = editor.steuer("IMnumber3");
    nummer.fokussetzen();
    nummer.tippen("4805");
    nummer.tastedruecken(taste::eingabe);
    ASSERT_EQ(editor.steuer("SSPanel1").beschriftung(), "4805");
    Steuerelement& text = editor.steuer("Text1");
    text.fokussetzen();
    text.markierungsetzen(0, text.text().size());
    text.tippen(neuername);
    text.tastedruecken(taste::eingabe);
    editor.steuer("SSCommand2").klicken();
    ASSERT_FALSE(formulargeladen("Textedit"));
    ueberallpruefen(neuername);
}

// Row 27's own caption editor (a right click on its button): the new name stays on the button when
// another month or case is shown, and the other lists take it too.
TEST_F(Kostenstellennamen, UmbenennungAufZeile27BleibtInJederListe) {
    blatt("z", 27).mausdruecken(0, 0, maus_rechts);
    ASSERT_TRUE(blatt("Eingabefeld").sichtbar());
    Steuerelement& text = blatt("Text1");
    text.fokussetzen();
    text.markierungsetzen(0, 35);
    text.tippen(neuername);
    text.tastedruecken(taste::eingabe);
    ASSERT_FALSE(blatt("Eingabefeld").sichtbar());
    ueberallpruefen(neuername);
}

}  // namespace
}  // namespace soldara

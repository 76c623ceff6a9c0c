// The BAT text modules and their arrangement: records on disk, the two small editors and the
// how-to window.

#include <gtest/gtest.h>

#include "app/falscheeingaben.h"
#include "app/programmfixture.h"
#include "common/arbeitsstand.h"
#include "common/satzkodierung.h"
#include "platform/bilder.h"
#include "tables/bausteine.h"
#include "tables/bausteinfenster.h"
#include "testhilfe/fensterprobe.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

// Checks the BAT text modules from the bytes of a record up to the windows. The fixture points the
// data path at a temporary folder and opens the module files there, so each test begins without
// stored modules. Tests type and click in the window models, then read the records back with
// bausteinlesen and bausteinindexlesen, which shows what reached the file and not just the screen.
// Dialog answers are queued before the step that raises the box. The Bausteineditoren test runs on
// the assembled program instead and opens the editors from the catalogue window.
class Bausteine : public test::Fensterprobe {
protected:
    void SetUp() override {
        test::Fensterprobe::SetUp();
        datenpfad = ordner.pfad().string() + "/";
        // Scheme 31 belongs to the catalogue opened below, as batkatalogzuschema shows; TearDown
        // puts the global back to 0 so that later tests do not inherit it.
        Fallkopf[4] = 31;
        bausteinfensteranmelden();
        bausteindateienoeffnen(Batkatalog::pflege);
    }
    void TearDown() override {
        // The windows go first, while the module files are still open; the files are closed before
        // the fixture's folder is destroyed.
        test::Fensterprobe::TearDown();
        bausteindateienschliessen();
        Fallkopf[4] = 0;
    }
    test::Tempordner ordner;
};

TEST(Bausteinsaetze, KodierungUndKatalog) {
    Bausteinsatz s;
    s.satznummer = 7;
    s.formart = 3;
    s.schriftgroesse = 1;
    s.vorspann = {"12 ", "1  ", "   ", "   ", "   "};
    // Nine letters and 91 blanks fill the 100 characters of the text. Decoding keeps the padding,
    // so the comparison below needs it here too, as in the three-character prefixes.
    s.bausteintext = "Tätigkeit" + std::string(91, ' ');
    const auto d = bausteinsatzkodieren(s);
    EXPECT_EQ(d[0], std::byte{7});
    EXPECT_EQ(d[2], std::byte{3});
    EXPECT_EQ(d[6], std::byte{'1'});
    // Five prefixes of three bytes begin at byte 6, so the text begins at 21 and its second letter
    // is byte 22.
    EXPECT_EQ(d[22], std::byte{0xE4});  // "ä" in Windows-1252
    EXPECT_EQ(bausteinsatzdekodieren(d), s);
    Bausteinindex x;
    x.mitte = {5, 0, 7};
    // A negative entry has to survive the round trip as well.
    x.rechts[8] = -1;
    const auto e = bausteinindexkodieren(x);
    EXPECT_EQ(e[16], std::byte{5});
    EXPECT_EQ(bausteinindexdekodieren(e), x);
    for (auto [schema, katalog] : {std::pair{10, Batkatalog::bundlaender}, {29, Batkatalog::bundlaender},
                                   {14, Batkatalog::gemeinden}, {30, Batkatalog::gemeinden}, {31, Batkatalog::pflege},
                                   {0, Batkatalog::pflege}})
        EXPECT_EQ(batkatalogzuschema(schema), katalog) << schema;
}

TEST_F(Bausteine, ModulSpeichernUndLaden) {
    Formular& f = formular("BATedit");
    f.zeigen();
    EXPECT_EQ(f.symbol(), "ib");
    EXPECT_TRUE(bildvorhanden(f.symbol()));
    // An empty file: the first module reads as empty.
    EXPECT_EQ(trimmen(f.steuer("Schreibfläche").text()), "");
    f.steuer("Formen", 3).klicken();
    f.steuer("Letter", 1).klicken();
    EXPECT_EQ(f.steuer("Schreibfläche").schrift().groesse, 8);
    f.steuer("Vorspann", 0).textsetzen("12");
    f.steuer("Vorspann", 1).textsetzen("1");
    // The counter shows what is left of 100 characters: 100 - 120 = -20. Typing too much is
    // allowed, and saving keeps the first 100.
    f.steuer("Schreibfläche").textsetzen(std::string(120, 'x'));
    EXPECT_EQ(f.steuer("Zähler").text(), "-20");
    f.steuer("satzzähler").textsetzen("4");
    f.steuer("Speichern").klicken();
    const Bausteinsatz s = bausteinlesen(4);
    EXPECT_EQ(s.satznummer, 4);
    EXPECT_EQ(s.formart, 3);
    EXPECT_EQ(s.schriftgroesse, 1);
    EXPECT_EQ(s.vorspann[0], "12 ");
    EXPECT_EQ(s.bausteintext, std::string(100, 'x'));
    // Saving number 4 into an empty file also creates records 1 to 3, so the count equals the
    // highest number written.
    EXPECT_EQ(bausteindatei.satzanzahl(), 4u);

    // Paging down stops at 1; loading selects the stored kind and size again.
    f.steuer("ab").klicken();
    f.steuer("ab").klicken();
    f.steuer("ab").klicken();
    // From 4 the first three clicks reach 3, 2 and 1; this fourth one has to change nothing.
    f.steuer("ab").klicken();
    EXPECT_EQ(f.steuer("satzzähler").text(), "1");
    f.steuer("Auf").klicken();
    f.steuer("Auf").klicken();
    f.steuer("Auf").klicken();
    EXPECT_EQ(f.steuer("Formen", 3).wert(), 1);
    EXPECT_EQ(f.steuer("Letter", 1).wert(), 1);
    // The expected size depends on the path: 8 right after clicking Letter 1, 9 once a record with
    // that choice is loaded.
    EXPECT_EQ(f.steuer("Schreibfläche").schrift().groesse, 9);

    // A number below 1 is refused; nothing is written.
    f.steuer("satzzähler").textsetzen("0");
    skript().antworten(Antwort::ok, "ab 1");
    f.steuer("Speichern").klicken();
    EXPECT_EQ(bausteindatei.satzanzahl(), 4u);
    int escape = taste::escape;
    f.ereignisse().tasteab(f, escape, 0);
    EXPECT_FALSE(formulargeladen("BATedit"));
}

TEST_F(Bausteine, AnordnungSpeichernLeerenLaden) {
    Formular& f = formular("BATAno");
    f.zeigen();
    EXPECT_EQ(f.steuer("AnoNr").text(), "1");
    f.steuer("AnoNr").textsetzen("3");
    // Clearing empties the places but keeps the number, so the save below still goes to record 3.
    f.steuer("Leeren").klicken();
    f.steuer("Mitte", 0).textsetzen("5");
    f.steuer("Mitte", 2).textsetzen("7");
    f.steuer("links", 7).textsetzen("2");
    f.steuer("Speichern").klicken();
    Bausteinindex x = bausteinindexlesen(3);
    EXPECT_EQ(x.mitte[0], 5);
    EXPECT_EQ(x.mitte[2], 7);
    EXPECT_EQ(x.links[7], 2);
    // Clearing and loading restores; an entry that is no number is refused.
    f.steuer("Leeren").klicken();
    f.steuer("Laden").klicken();
    EXPECT_EQ(f.steuer("Mitte", 2).text(), "7");
    f.steuer("rechts", 0).textsetzen("x");
    skript().antworten(Antwort::ok, "Bitte geben Sie eine Zahl ein.");
    f.steuer("Speichern").klicken();
    EXPECT_EQ(bausteinindexlesen(3), x);
    // This also removes the "x", which would make the save be refused again. Saving the empty
    // arrangement overwrites the stored one.
    f.steuer("Leeren").klicken();
    f.steuer("Speichern").klicken();
    EXPECT_EQ(bausteinindexlesen(3), Bausteinindex{});
    // Past the end of the file: empty.
    EXPECT_EQ(bausteinindexlesen(40), Bausteinindex{});
    // Records count from 1, so 0 is an error, while a number past the end is merely an empty
    // record.
    EXPECT_THROW(bausteinindexlesen(0), Dateifehler);
}

// The two editors opened from the catalogue window of the running program take their numbers
// as the sheet takes a number: every bad text is refused with the sheet's message and the field
// shows the number taken before; what is stored is what was taken. A module number may be
// negative (an empty place), a record number not.
class Bausteineditoren : public test::Programmtest {};

TEST_F(Bausteineditoren, FelderNehmenNurWasDasBlattNimmt) {
    fallwaehlen(1);
    monatzeigen(1);
    Formular& katalog = formular("BATKR");
    katalog.zeigen();
    katalog.steuer("SSCommand2").klicken();
    Formular& ano = formular("BATAno");
    Steuerelement& nummer = ano.steuer("AnoNr");
    Steuerelement& mitte = ano.steuer("Mitte", 2);
    test::eingeben(nummer, "3");
    test::allefalschen(nummer, mitte, [&](const char* text) { EXPECT_EQ(nummer.text(), "3") << text; });
    test::eingeben(mitte, "-7");
    // This loop is written out because "-5" is among the bad amounts but is a valid module number.
    // Each round needs the focus on the field first, since leaving it is what triggers the check.
    nummer.fokussetzen();
    for (const auto& f : test::falschebetraege) {
        if (std::string_view(f.text) == "-5") continue;
        mitte.fokussetzen();
        mitte.textsetzen(f.text);
        dialogskript().antworten(Antwort::ok, f.meldung);
        nummer.fokussetzen();
        // No answer left over proves that the message really appeared.
        EXPECT_EQ(dialogskript().offen(), 0u) << f.text;
        EXPECT_EQ(mitte.text(), "-7") << f.text;
    }
    ano.steuer("Speichern").klicken();
    // The refused texts have left no trace: the last accepted value is what gets stored.
    EXPECT_EQ(bausteinindexlesen(3).mitte[2], -7);

    katalog.steuer("SSCommand1").klicken();
    Formular& edit = formular("BATedit");
    Steuerelement& zaehler = edit.steuer("satzzähler");
    test::eingeben(zaehler, "4");
    test::allefalschen(zaehler, edit.steuer("Vorspann", 0), [&](const char* text) { EXPECT_EQ(zaehler.text(), "4") << text; });
    edit.steuer("Schreibfläche").textsetzen("Modul vier");
    edit.steuer("Speichern").klicken();
    EXPECT_EQ(trimmen(bausteinlesen(4).bausteintext), "Modul vier");
}

TEST_F(Bausteine, HilfeSchliesstSichBeiJedemKlick) {
    for (const char* wo : {"H1", "H4", "Label1", ""}) {
        // Fetched anew in each round, because the click of the round before unloaded the window.
        Formular& f = formular("BATHilfe");
        f.zeigen();
        EXPECT_EQ(f.beschriftung(), "So finden Sie die richtige Vergütungsgruppe:");
        if (std::string(wo).empty())
            f.ereignisse().klick(f);
        else
            f.steuer(wo).klicken();
        EXPECT_FALSE(formulargeladen("BATHilfe")) << wo;
    }
    EXPECT_EQ(formular("BATHilfe").steuer("H4").text(),
              "4. Ausgewählte Vergütungsgruppe in die Berechnung übertragen mit der Schaltfläche \"Übertrag\".");
}

}  // namespace
}  // namespace soldara

// The pay-table editor in the assembled program, on the shipped tables: opened as the pay-table
// overview opens it, choosing sections, areas and rows, storing and refusing amounts, the comment
// and copy strips, and a case computed with what was stored.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/falscheeingaben.h"
#include "app/programmfixture.h"
#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/satzdatei.h"
#include "common/tarifkommentar.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "tables/tarifeditor.h"
#include "tables/tariftabellen.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

class Tarifeditor : public test::Programmtest {
protected:
    void SetUp() override {
        test::Programmtest::SetUp();
        programmbeenden();
        fs::remove_all(ordner.pfad() / "Tarife");
        fs::copy(fs::path(SOLDARA_AUSLIEFERUNG) / "Tarife", ordner.pfad() / "Tarife", fs::copy_options::recursive);
        fs::copy(fs::path(SOLDARA_AUSLIEFERUNG) / "Texte", ordner.pfad() / "Texte",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        programmstarten(2011);
    }
    // The case and month the pay-table overview opens the editor for.
    Formular& oeffnen(int monatsindex) {
        seitencode = 151 + monatsindex;
        Fallkopf[20] = static_cast<int16_t>(monatsindex);
        Formular& f = formular("Tarife");
        f.zeigen();
        return f;
    }
    static Steuerelement& feld(int k) { return formular("Tarife").steuer("fieldboxes", k); }
    static void eingeben(Steuerelement& e, const std::string& text) {
        e.fokussetzen();
        e.textsetzen(text);
        e.tastedruecken(taste::eingabe);
    }
    Tarifsatz gespeichert(int monat, int satz) const {
        Satzdatei d(ordner.pfad() / "Tarife" / ("2011" + std::to_string(monat) + ".ttt"), tarifsatzlaenge);
        std::array<std::byte, tarifsatzlaenge> b{};
        d.lesen(static_cast<size_t>(satz), b);
        return tarifsatzdekodieren(b);
    }
};

TEST_F(Tarifeditor, GrundgehaltAendernUndImFallSehen) {
    // A federal A 9 case in step 5.
    const test::Eingaben eingaben = [](int) {
        Fallkopf[2] = 3;
        Fallkopf[4] = 0;
        Fallkopf[5] = 9;
        Fallkopf[7] = 4;
        Fallkopf[8] = 0;
    };
    fallerfassen(1, eingaben);
    monatzeigen(1);
    Formular& f = oeffnen(0);
    EXPECT_EQ(f.beschriftung().substr(0, 23), "Tarife ab JANUAR 2011: ");
    EXPECT_EQ(tarifeditorstand().abschnitt, 0);
    EXPECT_EQ(f.steuer("Tarifgebiet").listenindex(), 3);
    EXPECT_EQ(f.steuer("Schalter", 0).hintergrundfarbe(), 0x0000FFFF);
    f.steuer("ssScroll1").bildlaufziehen(10);
    EXPECT_EQ(f.steuer("SSPanel1").text(), "10  (Besoldungsgruppe A 9)");
    EXPECT_EQ(feld(4).text(), "2684,65");

    // Raised by 10,00 from January on.
    eingeben(feld(4), "2694,65");
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(gespeichert(m, 3 * 660 + 10).betraege[4], 269465) << m;
    EXPECT_EQ(gespeichert(12, 3 * 660 + 10).betraege[3], 257222) << "other columns of the later tables keep their own";

    // An amount is taken as the sheet takes it: a refused text changes no record and the field
    // shows the amount the table holds. Only Enter stores; leaving the field stores nothing.
    const test::Ordnerinhalt vorher = test::ordnerinhalt(ordner.pfad() / "Tarife");
    const std::string betrag = feld(5).text();
    for (const auto& falsch : test::falschebetraege) {
        dialogskript().antworten(Antwort::ok, falsch.meldung);
        eingeben(feld(5), falsch.text);
        EXPECT_EQ(dialogskript().offen(), 0u) << falsch.text;
        EXPECT_EQ(feld(5).text(), betrag) << falsch.text;
    }
    EXPECT_EQ(test::unterschiede(vorher, test::ordnerinhalt(ordner.pfad() / "Tarife")), std::vector<std::string>{});

    f.steuer("SSCommand1").klicken();
    EXPECT_FALSE(formulargeladen("Tarife"));
    monatzeigen(6);
    EXPECT_EQ(monatssatzvon(1, 6).zeilen[7], 269465);
}

TEST_F(Tarifeditor, AbschnitteGebieteUndZeilen) {
    fallwaehlen(1);
    monatzeigen(6);
    struct Fall {
        int schema, abschnitt;
    };
    for (auto [schema, abschnitt] : {Fall{3, 4}, Fall{28, 29}, Fall{6, 0}, Fall{26, 0}}) {
        Fallkopf[4] = static_cast<int16_t>(schema);
        Fallkopf[2] = 3;
        oeffnen(5);
        EXPECT_EQ(tarifeditorstand().abschnitt, abschnitt) << schema;
        formular("Tarife").entladen();
    }
    Fallkopf[4] = 0;
    Formular& f = oeffnen(5);
    // The month stays the one opened with, whatever the page code does meanwhile.
    seitencode = 160;
    f.steuer("Schalter", 1).klicken();
    EXPECT_EQ(f.steuer("ssScroll1").maximum(), 11);
    f.steuer("ssScroll1").bildlaufziehen(3);
    EXPECT_EQ(feld(0).text(), "6754,91");  // B 3 from January 2011
    f.steuer("Tarifgebiet").listenindexsetzen(17);
    EXPECT_EQ(tarifeditorstand().abschnitt, 1);
    EXPECT_EQ(f.steuer("ssScroll1").wert(), 1);
    EXPECT_EQ(f.steuer("SSPanel1").text(), "23  (Besoldungsgruppe B 1)");

    // Carrying to the next row; at the last row the base pay stays, the family part does nothing.
    f.steuer("ssScroll1").bildlaufziehen(11);
    feld(0).textsetzen("1,00");
    feld(20).textsetzen("2,00");
    f.steuer("Grundgehaltkopieren").klicken();
    EXPECT_EQ(f.steuer("ssScroll1").wert(), 11);
    EXPECT_EQ(feld(0).text(), "1,00");
    f.steuer("SSCommand7").klicken();
    EXPECT_EQ(feld(20).text(), "2,00");
    f.steuer("ssScroll1").bildlaufziehen(10);
    feld(15).textsetzen("3,00");
    f.steuer("SSCommand7").klicken();
    EXPECT_EQ(f.steuer("ssScroll1").wert(), 11);
    EXPECT_EQ(feld(15).text(), "3,00");

    // An allowance section shows 19 fields.
    f.steuer("Schalter", 39).klicken();
    EXPECT_TRUE(f.steuer("fieldboxes", 18).sichtbar());
    EXPECT_FALSE(f.steuer("fieldboxes", 19).sichtbar());

    // Zeroing in June: June to December, not May.
    f.steuer("Schalter", 0).klicken();
    f.steuer("ssScroll1").bildlaufziehen(10);
    f.steuer("Nullstellung").klicken();
    EXPECT_EQ(gespeichert(6, 17 * 660 + 10), Tarifsatz{});
    EXPECT_EQ(gespeichert(12, 17 * 660 + 10), Tarifsatz{});
    EXPECT_EQ(gespeichert(5, 17 * 660 + 10).betraege[0], 219106);  // A 9 step 1 of the postal table
    EXPECT_EQ(feld(3).text(), "0");

    // Escape closes the window.
    int escape = taste::escape;
    f.ereignisse().tasteab(f, escape, 0);
    EXPECT_FALSE(formulargeladen("Tarife"));
}

TEST_F(Tarifeditor, KommentarUndKopie) {
    fallwaehlen(1);
    monatzeigen(1);
    Fallkopf[2] = 3;
    Formular& f = oeffnen(0);
    f.steuer("SSCommand4").klicken();
    EXPECT_TRUE(f.steuer("Titeleingabe").sichtbar());
    EXPECT_EQ(f.steuer("Zeile", 0).text(), "Bund: BBesG Anl. IV ab 01.01.2011 (A, B, Erhöhungsbeträge)");
    f.steuer("Zeile", 1).textsetzen("nicht gespeichert");
    eingeben(f.steuer("Zeile", 3), "Eigene Zeile");
    const auto k = tarifkommentarlesen(ordner.pfad() / "Tarife" / "Kommentar.txt", 2011, 1);
    EXPECT_EQ(trimmen(k.zeilen[3]), "Eigene Zeile");
    EXPECT_EQ(trimmen(k.zeilen[1]), "Quelle: BBVAnpG 2010/2011, BGBl. I 2010 S. 1552 (+0,6 %), aus 07/2009");
    EXPECT_TRUE(f.beschriftung().ends_with("; Eigene Zeile"));
    f.steuer("SSCommand5").klicken();
    EXPECT_FALSE(f.steuer("Titeleingabe").sichtbar());

    // The copy strip: the source choices carry over to the target; section 0 of the federal area
    // of January 2011 into area 17 of all months of 2012.
    f.steuer("SSCommand3").klicken();
    EXPECT_EQ(f.steuer("Quelltabelle").eintrag(0), "2008_1er Tarife");
    EXPECT_EQ(f.steuer("Zieltabelle", 1).text(), "nach 2008_1_er Tarife kopieren");
    f.steuer("Quelljahr").listenindexsetzen(3);
    EXPECT_EQ(f.steuer("Zieljahr").listenindex(), 3);
    EXPECT_EQ(f.steuer("Quelltabelle").eintrag(11), "2011_12er Tarife");
    f.steuer("Zieljahr").listenindexsetzen(4);
    EXPECT_EQ(f.steuer("Zieltabelle", 12).text(), "nach 2012_12er Tarife kopieren");
    f.steuer("Quellgebiet").listenindexsetzen(3);
    f.steuer("Zielgebiet").listenindexsetzen(2);
    f.steuer("Zieltabelle", 13).klicken();
    for (int m : {1, 12}) {
        Satzdatei d(ordner.pfad() / "Tarife" / ("2012" + std::to_string(m) + ".ttt"), tarifsatzlaenge);
        std::array<std::byte, tarifsatzlaenge> b{};
        d.lesen(2 * 660 + 1, b);
        EXPECT_EQ(tarifsatzdekodieren(b).betraege[0], 169815) << m;
    }
    // Sections of different length are refused.
    f.steuer("Quelldienst").listenindexsetzen(29);
    f.steuer("Zieldienst").listenindexsetzen(30);
    dialogskript().antworten(Antwort::ok, "verschieden groß");
    f.steuer("Zieltabelle", 1).klicken();
}

TEST_F(Tarifeditor, AbschnittDruckenMitKontrollsummen) {
    fallwaehlen(1);
    monatzeigen(1);
    Fallkopf[2] = 3;
    Fallkopf[4] = 0;
    Formular& f = oeffnen(0);
    const std::string beschriftung = f.steuer("label", 0).text();
    drucker().aufzeichnung().leeren();
    f.steuer("SSCommand2").klicken();
    const auto& auftraege = drucker().aufzeichnung().auftraege();
    ASSERT_EQ(auftraege.size(), 1u);
    const Druckauftrag& a = auftraege[0];
    EXPECT_EQ(a.ausrichtung, Ausrichtung::querformat);
    ASSERT_EQ(a.seiten.size(), 1u);
    const auto& texte = a.seiten[0].texte;
    EXPECT_EQ(texte.front().text, "Soldara");
    // The lines of the check sums: 21 amounts, the last ending in column 247.
    const int32_t spalte = durchschnittsbreite(Schrift{"Arial narrow", 8, false, false, false});
    for (const char* marke : {"Kontr.Su. 1", "Kontr.Su. 2"}) {
        auto it = std::find_if(texte.begin(), texte.end(), [&](const Drucktext& t) { return t.text == marke; });
        ASSERT_NE(it, texte.end()) << marke;
        std::vector<const Drucktext*> zeile;
        for (const auto& t : texte)
            if (t.y == it->y && &t != &*it) zeile.push_back(&t);
        ASSERT_EQ(zeile.size(), 21u) << marke;
        const Drucktext& letzte = *zeile.back();
        EXPECT_EQ(letzte.x, (247 - static_cast<int32_t>(letzte.text.size())) * spalte) << marke;
        if (std::string(marke) == "Kontr.Su. 1") {
            EXPECT_EQ(zeile[9]->text, "20803,28");  // A 9, steps 1 to 8 of January 2011
            EXPECT_EQ(zeile[5]->text, "16168,31");  // A 5 with the raising amount: 16023.43 + 8 x 18.11
        } else {
            EXPECT_EQ(zeile[9]->text, "0,00");
        }
    }
    EXPECT_NE(a.seiten[0].klartext().find("2245,86"), std::string::npos);
    // The editor keeps its own captions.
    EXPECT_EQ(f.steuer("label", 0).text(), beschriftung);
}

}  // namespace
}  // namespace soldara

#include "calc/optionstexte.h"

#include <gtest/gtest.h>

#include "common/arbeitsdateien.h"
#include "common/auswahllisten.h"
#include "common/textsatz.h"
#include "testhilfe/tempordner.h"
#include "rechenfall.h"

namespace soldara {
namespace {

TEST(Optionstexte, Zeile9NachSchemaUndLand) {
    test::rechenfallvorbereiten(2011);
    Fallkopf[4] = 0;
    Fallkopf[2] = 1;
    tarifzeilenbenennen();
    EXPECT_EQ(auswahleintrag(9, 0), "Strukturzulage");
    EXPECT_EQ(auswahleintrag(9, 3), "Keine Strukturzulage");
    Fallkopf[2] = 0;
    tarifzeilenbenennen();
    EXPECT_EQ(auswahleintrag(9, 3), "Keine Allgemeine Stellenzulage");
    Fallkopf[4] = 6;
    tarifzeilenbenennen();
    EXPECT_EQ(auswahleintrag(9, 1), "Besitzstand aus BesO. A/B ");
}

TEST(Optionstexte, Familienzeile) {
    test::rechenfallvorbereiten(2011);
    Fallkopf[4] = 7;
    familienzuschlagbenennen();
    EXPECT_EQ(auswahleintrag(8, 3), "Familienzuschlag für 3 Kinder");
    EXPECT_EQ(auswahleintrag(8, 7), "Familienzuschlag lt. Eingabe");
    Fallkopf[4] = 0;
    zaehlkinderkennung = 9999999;
    familienzuschlagbenennen();
    EXPECT_EQ(auswahleintrag(8, 12), "Zuschlag für 5 Kinder  ( - / 5 )");
    EXPECT_EQ(auswahleintrag(8, 16), "Familienzuschlag mit Zählkindern");
}

TEST(Optionstexte, Zaehlkinder) {
    EXPECT_EQ(kinderzuschlagtext(12120000), "Verh.Z + KiZ f. 1.2. Kind");
    EXPECT_EQ(kinderzuschlagtext(10000000), "Verheiratetenzuschlag");
    EXPECT_EQ(kinderzuschlagtext(10103000), "Zuschlag für 1.3. Kind");
}

TEST(Optionstexte, ZulagenDesBundesAbJuli2009) {
    struct Fall { int alt, neu; };
    const Fall faelle[] = {{63, 45}, {3, 0}, {1, 84}, {89, 95}, {0, 0}, {95, 0}, {-1, 0}, {200, 0}};
    for (auto f : faelle) EXPECT_EQ(zulagentextwaehlen(f.alt), f.neu) << f.alt;
}

TEST(Optionstexte, ZulagenlistenFesteTexte) {
    test::rechenfallvorbereiten(2011);
    Fallkopf[4] = 8;
    zulagenbenennen();
    EXPECT_EQ(auswahleintrag(13, 16), "Besitzstandszulage (dynamisch)");
    EXPECT_EQ(auswahleintrag(14, 53), "Vergütungsgruppenzulage F");
    EXPECT_EQ(auswahleintrag(12, 72), "Wechselschichtzulage § 8 TVöD/TV-L");
    test::rechenfallvorbereiten(2010, 3);
    Fallkopf[4] = 0;
    Fallkopf[2] = 6;
    zulagenbenennen();
    EXPECT_EQ(auswahleintrag(12, 54), "A4 Fn2 (JHptWachtmstr.)");
    EXPECT_EQ(auswahleintrag(12, 71), "71");
}

// The allowance lists take their catalogue block read once while the catalogue stays as it is: a
// text the catalogue editor saves shows in the next case's lists.
TEST(Optionstexte, ZulagenlistenZeigenDenGespeichertenKatalogtext) {
    test::Tempordner ordner;
    test::rechenfallvorbereiten(2011);
    textkatalog.oeffnen(ordner / "MyText11.txt", textsatzlaenge);
    Fallkopf[4] = 8;
    textsatzschreiben(textkatalog, 3387, "Zulage vorher");
    zulagenbenennen();
    EXPECT_EQ(auswahleintrag(12, 0), "Zulage vorher");
    textsatzschreiben(textkatalog, 3388, "Zulage Nr. 2");
    textsatzschreiben(textkatalog, 3387, "Zulage gespeichert");
    zulagenbenennen();
    for (int zeile = 12; zeile <= 14; ++zeile) {
        EXPECT_EQ(auswahleintrag(zeile, 0), "Zulage gespeichert") << zeile;
        EXPECT_EQ(auswahleintrag(zeile, 1), "Zulage Nr. 2") << zeile;
    }
    textkatalog.schliessen();
}

}  // namespace
}  // namespace soldara

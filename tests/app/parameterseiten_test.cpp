// The pages of the yearly parameters in the assembled program: what each builder shows for the
// working year, what the grid keys make of typed entries, and the bytes every storing operation
// leaves in the user folder's files. Refused entries never change a stored value.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc/jahreswerte.h"
#include "calc/parameterdateien.h"
#include "common/arbeitsstand.h"
#include "common/textsatz.h"
#include "parameterseitenfixture.h"
#include "storage/jahreswechsel.h"

namespace soldara {
namespace {

class Parameterseiten : public test::Parameterseitentest {
protected:
    static std::string i64(int64_t wert) {
        std::string b(8, '\0');
        for (int i = 0; i < 8; ++i) b[static_cast<size_t>(i)] = static_cast<char>((wert >> (8 * i)) & 0xFF);
        return b;
    }
    // Bytes of record `nummer` of a parameter file.
    std::string satzbytes(const std::string& datei, size_t laenge, size_t nummer, size_t offset, size_t n) const {
        const std::string inhalt = dateibytes(datei);
        const size_t anfang = (nummer - 1) * laenge + offset;
        return inhalt.size() >= anfang + n ? inhalt.substr(anfang, n) : std::string();
    }
    void jahrwechseln(int jahr) {
        test::volletarifeschreiben(ordner.pfad(), jahr);
        jahrwaehlen(jahr);
        ASSERT_EQ(arbeitsjahr, jahr);
    }
};

TEST_F(Parameterseiten, VersorgungssatzJeLandMitEnter) {
    seiteoeffnen(9);
    ASSERT_TRUE(tf().sichtbar());
    EXPECT_EQ(feld("Kasten", 1).beschriftung(), "Pensionsumlage bzw.");
    EXPECT_EQ(feld("Kasten", 2).beschriftung(), "Versorgungsrücklage im Jahr 2011");
    EXPECT_EQ(zelle(0, 1), "Umlagesatz in %");
    EXPECT_EQ(zelle(18, 0), "Bundesverwaltung");
    EXPECT_EQ(zelle(1, 1), "32,00");
    EXPECT_EQ(zelle(2, 1), "30,00");

    struct Fall { int zeile; const char* eingabe; const char* zeigt; int gespeichert; };
    const Fall faelle[] = {
        {3, "33,5", "33,50", 3350}, {4, "80", "80,00", 8000}, {5, "1.234", "1,23", 123}, {9, "", "0,00", 0},
    };
    for (const Fall& f : faelle) {
        zellklick(f.zeile, 1);
        EXPECT_EQ(zelle(f.zeile, 1), "") << "Betreten leert die Zelle";
        tippen(std::string(f.eingabe) + "\n");
        EXPECT_EQ(zelle(f.zeile, 1), f.zeigt) << f.eingabe;
        EXPECT_EQ(jahresbytes(5614 + 2 * static_cast<size_t>(f.zeile - 1), 2), i16(f.gespeichert)) << f.eingabe;
        EXPECT_EQ(versorgungssaetze[static_cast<size_t>(f.zeile - 1)], f.gespeichert) << f.eingabe;
    }

    klick("SSCommand1");
    EXPECT_EQ(zelle(3, 1), "30,00");
    EXPECT_EQ(jahresbytes(5614 + 2 * 2, 2), i16(3000));
    EXPECT_EQ(jahresbytes(5614, 2), i16(3200));
}

TEST_F(Parameterseiten, ProzenteJeDienstverhaeltnis) {
    Fallkopf[4] = 25;
    seiteoeffnen(64);
    EXPECT_EQ(zelle(28, 0), "AVR Caritas");
    EXPECT_EQ(zelle(0, 0), "Dienstverh. (Zeile 4)");
    for (int z = 1; z <= 25; ++z) EXPECT_EQ(gitter().zeilenhoehe(z), 0) << z;
    EXPECT_GT(gitter().zeilenhoehe(26), 0);
    EXPECT_EQ(zelle(28, 1), " 77.5100");
    EXPECT_EQ(zelle(28, 2), " 61.6000");
    EXPECT_EQ(zelle(26, 1), " 100.0000");
    EXPECT_EQ(zelle(37, 1), " 83.2000");
    EXPECT_EQ(zelle(38, 2), " 61.6000");

    // Entered after Backspace; a refused entry brings its message, the cell shows the stored
    // percentage again and nothing is stored.
    struct Fall { int zeile, spalte; const char* eingabe; const char* zeigt; int64_t gespeichert; const char* meldung; };
    const Fall faelle[] = {
        {28, 1, "79", "79.0000", 790000, nullptr},       {30, 1, "82.14", "82.1400", 821400, nullptr},
        {31, 2, "100", "100.0000", 1000000, nullptr},     {32, 1, "5", "5.0000", 50000, nullptr},
        {33, 1, "9.5", "9.50000", 95000, nullptr},        {34, 1, "101", "101.0000", 1010000, nullptr},
        {35, 1, "101.5", " 82.1400", 821400, "zu groß"}, {36, 2, "100.00001", "100.0000", 1000000, nullptr},
        {37, 1, "99.12345", " 83.2000", 832000, "sieben Zeichen"},
    };
    for (const Fall& f : faelle) {
        zellklick(f.zeile, f.spalte);
        if (f.meldung) dialogskript().antworten(Antwort::ok, f.meldung);
        eingeben(f.eingabe);
        EXPECT_EQ(dialogskript().offen(), 0u) << f.eingabe;
        EXPECT_EQ(zelle(f.zeile, f.spalte), f.zeigt) << f.eingabe;
        const size_t code = f.zeile == 28 ? 8 : static_cast<size_t>(f.zeile - 1);
        const size_t seite = static_cast<size_t>(f.spalte - 1);
        EXPECT_EQ(jahresbytes(3780 + (seite * 38 + code) * 8, 8), i64(f.gespeichert)) << f.eingabe;
    }
    // Row "AVR Caritas" stands for the pay schemes 8 and 9; after an entry the cell moves on to
    // the other column.
    EXPECT_EQ(jahresbytes(3780 + 9 * 8, 8), i64(790000));
    zellklick(38, 1);
    eingeben("50");
    EXPECT_EQ(gitter().zeile(), 1);
    EXPECT_EQ(gitter().spalte(), 2);

    // A click marks a cell, a second one takes the mark away; Delete empties it.
    zellklick(26, 2);
    EXPECT_EQ(gitter().zellhintergrund(26, 2), grundfarbe(14));
    zellklick(26, 2);
    EXPECT_EQ(gitter().zellhintergrund(26, 2), grundfarbe(15));
}

TEST_F(Parameterseiten, ProzenteVorgabewerteJeJahr) {
    struct Fall { int jahr; const char* west; };
    for (const Fall& f : {Fall{2008, " 80.8400"}, Fall{2010, " 77.5100"}}) {
        jahrwechseln(f.jahr);
        seiteoeffnen(64);
        zellklick(28, 1);
        eingeben("70");
        klick("SSCommand1");
        EXPECT_EQ(zelle(28, 1), f.west) << f.jahr;
        EXPECT_EQ(zelle(28, 2), " 61.6000") << f.jahr;
        EXPECT_EQ(jahresbytes(3780 + 8 * 8, 8), i64(static_cast<int64_t>(std::string(f.west) == " 80.8400" ? 808400 : 775100)));
    }
}

TEST_F(Parameterseiten, KindergeldSummenAusEinzelbetraegen) {
    seiteoeffnen(84);
    EXPECT_EQ(feld("zeile", 2).beschriftung(), "im Jahr 2011 in EURO");
    const char* summen[] = {"184", "368", "558", "773", "988", "1203"};
    const char* einzeln[] = {"184", "184", "190", "215", "215", "215"};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(zelle(n, 2), summen[n - 1]);
        EXPECT_EQ(zelle(n, 1), einzeln[n - 1]);
    }

    // The first child at 200: every sum follows; the next row becomes current.
    zellklick(1, 1);
    EXPECT_EQ(zelle(1, 1), "");
    tippen("200\n");
    const int neu[] = {200, 384, 574, 789, 1004, 1219};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(zelle(n, 2), std::to_string(neu[n - 1]));
        EXPECT_EQ(jahresbytes(4704 + 2 * static_cast<size_t>(n - 1), 2), i16(neu[n - 1]));
    }
    EXPECT_EQ(gitter().zeile(), 2);

    // The sixth child stays on row 6.
    zellklick(6, 1);
    tippen("220\n");
    EXPECT_EQ(gitter().zeile(), 6);
    EXPECT_EQ(zelle(6, 2), "1224");

    // Sums beyond the 16-bit field are refused with a message; nothing changes.
    for (int r = 2; r <= 4; ++r) {
        zellklick(r, 1);
        tippen("9999\n");
    }
    const std::string davor = jahresbytes(4704, 12);
    EXPECT_EQ(liesi16(davor, 10), 30632);
    for (int r = 5; r <= 6; ++r) {
        const std::string bisher = zelle(r, 1);
        dialogskript().antworten(Antwort::ok, "zu groß");
        zellklick(r, 1);
        tippen("9999\n");
        EXPECT_EQ(zelle(r, 1), bisher);
    }
    EXPECT_EQ(jahresbytes(4704, 12), davor);

    // Typing into the sums changes nothing.
    zellegehen(2, 2);
    tippen("5\n");
    EXPECT_EQ(jahresbytes(4704, 12), davor);
}

TEST_F(Parameterseiten, KindergeldVorgabewerteJeJahr) {
    struct Fall { int jahr; int summen[6]; };
    const Fall faelle[] = {{2008, {154, 308, 462, 641, 820, 999}}, {2010, {184, 368, 558, 773, 988, 1203}}};
    for (const Fall& f : faelle) {
        jahrwechseln(f.jahr);
        seiteoeffnen(84);
        zellklick(1, 1);
        tippen("1\n");
        klick("SSCommand1");
        for (int n = 1; n <= 6; ++n) {
            EXPECT_EQ(zelle(n, 2), std::to_string(f.summen[n - 1])) << f.jahr;
            EXPECT_EQ(jahresbytes(4704 + 2 * static_cast<size_t>(n - 1), 2), i16(f.summen[n - 1])) << f.jahr;
        }
        EXPECT_EQ(zelle(2, 1), std::to_string(f.summen[1] - f.summen[0]));
    }
}

TEST_F(Parameterseiten, WochenarbeitszeitErstBeimSchliessen) {
    seiteoeffnen(222);
    EXPECT_EQ(feld("Kasten", 1).beschriftung(), "Regelmäßige Wochenarbeitszeit in Stunden im Jahr 2011");
    EXPECT_EQ(zelle(0, 3), "TV-L");
    EXPECT_EQ(zelle(4, 0), "Bundesverwaltung WEST");
    EXPECT_EQ(zelle(18, 0), "Bundesverwaltung OST");
    EXPECT_EQ(zelle(3, 3), "39,00");   // Berlin, TV-L from 2011
    EXPECT_EQ(zelle(17, 1), "42,00");  // Thüringen, civil servants up to 2011

    // Typing prepares the cells; nothing is stored before "Schließen".
    const std::string vorher = jahresbytes(5158, 456);
    zellklick(1, 3);
    tippen("38,5");
    EXPECT_EQ(zelle(1, 3), "38.5");
    zellklick(2, 3);
    tippen("0,5\n");
    EXPECT_EQ(zelle(2, 3), "");
    zellklick(3, 2);
    tippen("39.5555\n");
    EXPECT_EQ(zelle(3, 2), "39.555");
    EXPECT_TRUE(gitter().zellfett(3, 2));
    zellklick(4, 9);
    tippen("40");
    EXPECT_EQ(zelle(4, 9), "40");
    EXPECT_FALSE(gitter().zellfett(4, 9));
    EXPECT_EQ(jahresbytes(5158, 456), vorher);

    klick("SSCommand3");
    EXPECT_FALSE(formulargeladen("Tablett"));
    auto element = [&](int land, int gruppe) { return liesi16(jahresbytes(5158 + static_cast<size_t>(gruppe * 19 + land) * 2, 2)); };
    EXPECT_EQ(element(0, 2), 3850);
    EXPECT_EQ(element(1, 2), 0);
    EXPECT_EQ(element(2, 1), 3956);
    EXPECT_EQ(element(3, 8), 4000);
    seiteoeffnen(222);
    EXPECT_EQ(zelle(1, 3), "38,50");
}

// The weekly hours take only numbers of hours: every comma typed becomes the cell's decimal mark,
// so "1,2,3" is no number (it was stored as 1,20 hours without a word), and more than the hours of
// a week is refused. Enter in any column and leaving the cell refuse with the sheet's message; the
// cell shows its stored hours again and the closing stores them unchanged.
TEST_F(Parameterseiten, WochenarbeitszeitNimmtNurWasDasBlattNimmt) {
    seiteoeffnen(222);
    const std::string vorher = jahresbytes(5158, 456);
    struct Falsch {
        const char* tasten;
        const char* meldung;
    };
    constexpr Falsch falsche[] = {{"1,2,3", "Bitte geben Sie eine Zahl ein."},
                                  {"38,,5", "Bitte geben Sie eine Zahl ein."},
                                  {"169", "zu groß"},
                                  {"99999999999999999999", "zu groß"}};
    for (int spalte : {3, 9})
        for (bool verlassen : {false, true})
            for (const Falsch& f : falsche) {
                zellklick(3, spalte);
                tippen(f.tasten);
                dialogskript().antworten(Antwort::ok, f.meldung);
                if (verlassen)
                    zellegehen(5, 5);
                else
                    tippen("\n");
                EXPECT_EQ(dialogskript().offen(), 0u) << spalte << " " << f.tasten;
                EXPECT_EQ(zelle(3, spalte), spalte == 3 ? "39,00" : "40,00") << f.tasten;
                EXPECT_FALSE(gitter().zellfett(3, spalte)) << f.tasten;
            }
    // A text typed and not confirmed is checked when the page stores.
    zellklick(3, 3);
    tippen("1,2,3");
    dialogskript().antworten(Antwort::ok, "Bitte geben Sie eine Zahl ein.");
    klick("SSCommand3");
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_TRUE(formulargeladen("Tablett"));
    EXPECT_EQ(zelle(3, 3), "39,00");
    EXPECT_EQ(jahresbytes(5158, 456), vorher);
    klick("SSCommand3");
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_EQ(jahresbytes(5158, 456), vorher);
}

TEST_F(Parameterseiten, WochenarbeitszeitVorgabewerteOhneSchreiben) {
    struct Fall { int jahr; const char* berlin; const char* thueringen; };
    for (const Fall& f : {Fall{2010, "40,00", "42,00"}, Fall{2011, "39,00", "42,00"}}) {
        jahrwechseln(f.jahr);
        seiteoeffnen(222);
        zellklick(3, 3);
        tippen("20");
        klick("SSCommand3");
        const std::string geschrieben = dateibytes("soldara11.vee");
        seiteoeffnen(222);
        klick("SSCommand1");
        EXPECT_EQ(zelle(3, 3), f.berlin) << f.jahr;
        EXPECT_EQ(zelle(17, 1), f.thueringen) << f.jahr;
        EXPECT_EQ(dateibytes("soldara11.vee"), geschrieben) << "Vorgabewerte schreiben nicht";
    }
}

TEST_F(Parameterseiten, KirchensteuerTippenUndSchliessen) {
    Fallkopf[2] = 7;
    seiteoeffnen(85);
    EXPECT_EQ(feld("zeile", 0).beschriftung(), "Vorgabewerte für die Kirchensteuer 2011");
    EXPECT_EQ(zelle(5, 2), "3,5");   // Baden-Württemberg's cap
    EXPECT_EQ(zelle(5, 3), "6");     // its flat rate of 2011, 60 tenths
    EXPECT_EQ(zelle(11, 5), "0,30");  // Hamburg's minimum
    EXPECT_EQ(zelle(12, 5), "0,15");
    EXPECT_EQ(gitter().zellhintergrund(12, 1), rgbfarbe(192, 255, 192));
    EXPECT_NE(feld("opt", 0).wert(), 0);

    struct Fall { int zeile, spalte; const char* tasten; const char* zeigt; };
    const Fall faelle[] = {
        {5, 1, "9", "9"},    {6, 2, "5", "4,0"},   {7, 2, "35", "0,0"},  {8, 2, "3,5", "3,5"},
        {9, 3, "7", "7"},    {10, 3, "6,5", "6,5"}, {11, 5, "0,30", "0,30"}, {13, 5, "1", "1"},
        {14, 2, "3", "3"},   {15, 3, "10,5", "0,0"},
    };
    for (const Fall& f : faelle) {
        zellklick(f.zeile, f.spalte);
        EXPECT_EQ(zelle(f.zeile, f.spalte), "");
        tippen(f.tasten);
        EXPECT_EQ(zelle(f.zeile, f.spalte), f.zeigt) << f.tasten;
    }
    EXPECT_EQ(zelle(5, 4), "9");

    // "Pauschsteuer von allen Bediensteten" marks the all-staff rate of the case's Land.
    klick("opt", 1);
    EXPECT_EQ(gitter().zellhintergrund(12, 3), rgbfarbe(192, 255, 192));
    EXPECT_EQ(gitter().zellhintergrund(12, 4), rgbfarbe(255, 255, 255));

    const size_t satz = kirchensteuervorgabensatznummer(2011);
    auto wert = [&](int land, int feld) {
        return liesi16(satzbytes("kipausch.vee", kirchensteuervorgabensatzlaenge, satz, static_cast<size_t>(12 * land + 2 * feld), 2));
    };
    const std::string land17 = satzbytes("kipausch.vee", kirchensteuervorgabensatzlaenge, satz, 204, 12);
    klick("SSCommand3");
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_EQ(wert(0, 0), 9);
    EXPECT_EQ(wert(1, 1), 40);
    EXPECT_EQ(wert(2, 1), 0);
    EXPECT_EQ(wert(3, 1), 35);
    EXPECT_EQ(wert(4, 2), 7);
    EXPECT_EQ(wert(5, 2), 65);
    EXPECT_EQ(wert(6, 3), 30);
    EXPECT_EQ(wert(8, 3), 100);  // "1" in the euro column is one euro
    EXPECT_EQ(wert(9, 1), 30);
    EXPECT_EQ(wert(10, 2), 0);
    EXPECT_EQ(wert(7, 0), 9);  // untouched rows keep their values
    EXPECT_EQ(wert(7, 3), 15);
    EXPECT_EQ(liesi16(satzbytes("kipausch.vee", kirchensteuervorgabensatzlaenge, satz, 216, 2)), 0);
    EXPECT_EQ(satzbytes("kipausch.vee", kirchensteuervorgabensatzlaenge, satz, 204, 12), land17);
    EXPECT_EQ(kirchensteuerlaender[4][2], 7);
    EXPECT_EQ(kirchensteuerschalter, 0);

    seiteoeffnen(85);
    EXPECT_NE(feld("opt", 1).wert(), 0);
    EXPECT_EQ(zelle(9, 3), "7");
    klick("SSCommand2");
    EXPECT_EQ(zelle(9, 3), "5");
    EXPECT_EQ(wert(4, 2), 50);
}

TEST_F(Parameterseiten, KirchensteuerBundOstOhneMarke) {
    for (int land : {0, 17}) {
        Fallkopf[2] = static_cast<int16_t>(land);
        seiteoeffnen(85);
        int markiert = 0;
        for (int z = 5; z <= 21; ++z)
            if (gitter().zellhintergrund(z, 1) == rgbfarbe(192, 255, 192)) ++markiert;
        EXPECT_EQ(markiert, land == 17 ? 0 : 1) << land;
        klick("opt", 0);
        EXPECT_NE(gitter().zellhintergrund(5, 4) == rgbfarbe(192, 255, 192), land == 17) << land;
    }
}

TEST_F(Parameterseiten, JahressonderzahlungJeBereich) {
    // The installed text catalogues hold the captions of most pay groups.
    std::filesystem::create_directories(ordner.pfad() / "Texte");
    for (int jahr : {2010, 2011}) {
        Satzdatei katalog(ordner.pfad() / "Texte" / ("MyText" + std::to_string(jahr % 100) + ".txt"), textsatzlaenge);
        for (int satz = 1; satz <= 8000; ++satz) textsatzschreiben(katalog, static_cast<size_t>(satz), satz <= 3400 ? "Text " + std::to_string(satz) : "");
    }
    programmbeenden();
    programmstarten(2011);
    struct Fall { int jahr, schema, land, index; size_t sichtbar; const char* erste; };
    const Fall faelle[] = {
        {2011, 11, 7, 14, 16, "Text 3271"},    {2011, 11, 9, 1, 19, "Text 3271"},  {2011, 3, 9, 0, 18, "Text 3271"},
        {2011, 14, 9, 4, 21, "Entgeltgruppe 18"}, {2010, 14, 9, 4, 21, "Entgeltgruppe 18"},
        {2010, 18, 9, 8, 10, "E4, Pauschalgr. I   (>185 Std)"},
    };
    for (const Fall& f : faelle) {
        if (f.jahr != arbeitsjahr) jahrwechseln(f.jahr);
        Fallkopf[4] = static_cast<int16_t>(f.schema);
        Fallkopf[2] = static_cast<int16_t>(f.land);
        seiteoeffnen(117);
        EXPECT_EQ(feld("zeile", 0).beschriftung(), "Jahressonderzahlung " + std::to_string(f.jahr));
        EXPECT_EQ(feld("combo", 0).listenindex(), f.index) << f.schema;
        size_t sichtbar = 0;
        for (int z = 1; z <= 24; ++z)
            if (gitter().zeilenhoehe(z) > 0) ++sichtbar;
        EXPECT_EQ(sichtbar, f.sichtbar) << f.schema << " " << f.jahr;
        if (*f.erste) {
            EXPECT_EQ(zelle(1, 0), f.erste);
        }
        EXPECT_EQ(gitter().zellsenkrecht(1, 1), Gitter::unten);
        EXPECT_EQ(gitter().zellschriftgroesse(1, 2), 9);
    }
}

// The hint after a change sends the clerk to the recalculation where the toolbar holds it: under
// "Personaldaten", not under a menu "Daten" that the program does not have.
TEST_F(Parameterseiten, JahressonderzahlungNenntDenMenuepunktWieDieLeiste) {
    seiteoeffnen(117);
    std::string hinweis;
    for (int z = 2; z <= 6; ++z) hinweis += feld("zeile", z).beschriftung() + " ";
    EXPECT_NE(hinweis.find("Menüzeile auf \"Personaldaten / Alle Fälle neu durchrechnen\". Ansonsten"), std::string::npos)
        << hinweis;
}

TEST_F(Parameterseiten, JahressonderzahlungEnterSchreibtDenSatz) {
    Fallkopf[4] = 11;
    Fallkopf[2] = 7;
    seiteoeffnen(117);
    const size_t satz = jahressonderzahlungssatznummer(2011, 15);
    auto anteil = [&](int haelfte, int position) {
        return satzbytes("Jasoza.vee", jahressonderzahlungssatzlaenge, satz, static_cast<size_t>(haelfte * 25 + position) * 8, 8);
    };
    // A refused entry brings its message and the cell shows the stored share again.
    struct Fall { int zeile, spalte; const char* eingabe; const char* zeigt; int64_t gespeichert; const char* meldung; };
    const Fall faelle[] = {
        {4, 1, "85", "85,0000", 850000, nullptr},           {5, 1, "101", "101,0000", 1010000, nullptr},
        {6, 1, "102", "", -1, "zu groß"},           {7, 1, "100.00001", "100,0000", 1000000, nullptr},
        {8, 1, "99.12345", "", -1, "sieben Zeichen"}, {3, 2, "50.25", "50,2500", 502500, nullptr},
    };
    for (const Fall& f : faelle) {
        zellklick(f.zeile, f.spalte);
        const std::string vorher = anteil(f.spalte - 1, f.zeile - 1);
        const std::string gezeigt = zelle(f.zeile, f.spalte);
        if (f.meldung) dialogskript().antworten(Antwort::ok, f.meldung);
        eingeben(f.eingabe);
        EXPECT_EQ(dialogskript().offen(), 0u) << f.eingabe;
        EXPECT_EQ(zelle(f.zeile, f.spalte), f.meldung ? gezeigt : std::string(f.zeigt)) << f.eingabe;
        EXPECT_EQ(anteil(f.spalte - 1, f.zeile - 1), f.gespeichert < 0 ? vorher : i64(f.gespeichert)) << f.eingabe;
    }
    // An unchanged shown share is read with its comma; "100,0000" passes as 100.
    zellklick(10, 1);
    eingeben("67.5");
    EXPECT_EQ(zelle(10, 1), "67,5000");
    zellegehen(10, 1);
    tippen("\n");
    EXPECT_EQ(anteil(0, 9), i64(675000));
    zellegehen(11, 2);
    eingeben("100");
    EXPECT_EQ(zelle(11, 2), "100,0000");
    zellegehen(11, 2);
    tippen("\n");
    EXPECT_EQ(zelle(11, 2), "100,0000");
    EXPECT_EQ(anteil(1, 10), i64(1000000));
    EXPECT_EQ(gitter().zeile(), 12);
    // From row 22 on the next entry starts in row 1 of the other column.
    zellegehen(22, 2);
    eingeben("60");
    EXPECT_EQ(gitter().zeile(), 1);
    EXPECT_EQ(gitter().spalte(), 1);
}

// The percentage grids of the annual special payment and of pay by employment take only shares
// of 0 to 101 percent: "1.2.3" was stored as 1,2 without a word, and a share typed and left
// without Enter showed in the cell as if stored. Enter and leaving the cell refuse with the
// sheet's message, the cell shows the stored share again and nothing is written; a number left in
// its cell is stored as on Enter.
TEST_F(Parameterseiten, AnteilsgitterNehmenNurWasDasBlattNimmt) {
    struct Seite { int nummer, zeile; const char* datei; const char* gespeichert95; };
    struct Falsch { const char* tasten; const char* meldung; };
    constexpr Falsch falsche[] = {{"1.2.3", "Bitte geben Sie eine Zahl ein."},
                                  {"101,5", "zu groß"},
                                  {"9999999", "zu groß"},
                                  {"12345678", "sieben Zeichen"}};
    for (const Seite& seite : {Seite{117, 4, "Jasoza.vee", "95,0000"}, Seite{64, 30, "soldara11.vee", "95.0000"}}) {
        seiteoeffnen(seite.nummer);
        const std::string gezeigt = zelle(seite.zeile, 1);
        const std::string vorher = dateibytes(seite.datei);
        for (bool verlassen : {false, true})
            for (const Falsch& f : falsche) {
                zellklick(seite.zeile, 1);
                rueck(static_cast<int>(gitter().text().size()));
                tippen(f.tasten);
                dialogskript().antworten(Antwort::ok, f.meldung);
                if (verlassen)
                    zellegehen(seite.zeile + 1, 1);
                else
                    tippen("\n");
                EXPECT_EQ(dialogskript().offen(), 0u) << seite.nummer << " " << f.tasten;
                EXPECT_EQ(zelle(seite.zeile, 1), gezeigt) << seite.nummer << " " << f.tasten;
                EXPECT_TRUE(dateibytes(seite.datei) == vorher) << seite.nummer << " " << f.tasten;
            }
        zellklick(seite.zeile, 1);
        rueck(static_cast<int>(gitter().text().size()));
        tippen("95");
        zellegehen(seite.zeile + 1, 1);
        EXPECT_EQ(trimmen(zelle(seite.zeile, 1)), seite.gespeichert95) << seite.nummer;
        seiteoeffnen(seite.nummer);
        EXPECT_EQ(trimmen(zelle(seite.zeile, 1)), seite.gespeichert95) << seite.nummer << " nach dem Wiederöffnen";
    }
}

TEST_F(Parameterseiten, JahressonderzahlungVorgabewerte) {
    struct Fall { int jahr; const char* west; const char* ost; };
    for (const Fall& f : {Fall{2011, "82,1400", "61,6000"}, Fall{2010, "82,1400", "61,6000"}}) {
        if (f.jahr != arbeitsjahr) jahrwechseln(f.jahr);
        Fallkopf[4] = 21;
        seiteoeffnen(117);
        EXPECT_EQ(feld("combo", 0).listenindex(), 11);
        zellklick(1, 1);
        eingeben("12");
        klick("SSCommand1");
        for (int z = 1; z <= 11; ++z) {
            EXPECT_EQ(zelle(z, 1), f.west) << z;
            EXPECT_EQ(zelle(z, 2), f.ost) << z;
        }
    }
}

// Page 9 takes a rate by the sheet's rules: "1.2.3" was stored as 1,20 %, ".." as 0 %, and a rate
// above 80 % or longer than five characters turned the cell into "0.00" while the old rate stayed.
// Now each is refused with a message and the cell shows the stored rate in its own form. A rate
// typed and left is taken as on Enter; before, the cell showed a text that was never stored.
TEST_F(Parameterseiten, VersorgungssatzNimmtNurWasDasBlattNimmt) {
    seiteoeffnen(9);
    zellklick(4, 1);
    tippen("5\n");  // a confirmed rate shows without the leading zero
    ASSERT_EQ(zelle(4, 1), "5,00");
    const std::string vorher = jahresbytes(5614, 36);
    struct Falsch {
        const char* tasten;
        const char* meldung;
    };
    constexpr Falsch falsche[] = {{"1.2.3", "Bitte geben Sie eine Zahl ein."},
                                  {"..", "Bitte geben Sie eine Zahl ein."},
                                  {",", "Bitte geben Sie eine Zahl ein."},
                                  {"80.01", "zu groß für dieses Feld (höchstens 80,00)"},
                                  {"100", "zu groß"},
                                  {"99999999999999999999", "zu groß"},
                                  {"12.345", "höchstens fünf Zeichen"}};
    struct Zeile {
        int zeile;
        const char* zeigt;
    };
    for (const Zeile& z : {Zeile{3, "30,00"}, Zeile{4, "5,00"}})
        for (const Falsch& f : falsche) {
            zellklick(10, 1);  // entering the cell from another empties it for the new rate
            zellklick(z.zeile, 1);
            tippen(f.tasten);
            dialogskript().antworten(Antwort::ok, f.meldung);
            tippen("\n");
            EXPECT_EQ(dialogskript().offen(), 0u) << f.tasten;
            EXPECT_EQ(zelle(z.zeile, 1), z.zeigt) << f.tasten;
            EXPECT_EQ(jahresbytes(5614, 36), vorher) << f.tasten;
        }
    EXPECT_EQ(versorgungssaetze[2], 3000);
    EXPECT_EQ(versorgungssaetze[3], 500);

    // A cell left with a typed rate takes it as Enter does, a bad one with its message; a cell
    // only emptied by entering it shows the stored rate again.
    zellklick(3, 1);
    tippen("1.2.3");
    dialogskript().antworten(Antwort::ok, "Bitte geben Sie eine Zahl ein.");
    zellklick(10, 1);
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(zelle(3, 1), "30,00");
    zellegehen(4, 1);
    EXPECT_EQ(zelle(10, 1), "30,00");
    EXPECT_EQ(jahresbytes(5614, 36), vorher);
    zellklick(3, 1);
    tippen("33");
    zellklick(10, 1);
    EXPECT_EQ(zelle(3, 1), "33,00");
    EXPECT_EQ(jahresbytes(5614 + 2 * 2, 2), i16(3300));

    zellklick(3, 1);
    tippen("33,5\n");
    EXPECT_EQ(zelle(3, 1), "33,50");
    EXPECT_EQ(jahresbytes(5614 + 2 * 2, 2), i16(3350));
}

// Page 85 reads its cells by the sheet's rules when "Schließen" stores them. A doubled comma was
// read up to it ("1,," as 1 %), and the euro column took "4" as 4 cents. A refused cell is said,
// shows its stored value again and becomes the current cell; nothing is written and the page
// stays open.
TEST_F(Parameterseiten, KirchensteuerNimmtNurWasDasBlattNimmt) {
    // A first closing writes a flat rate of 50 tenths as the 5 whole percent the page shows; from
    // then on the record is what the page shows.
    seiteoeffnen(85);
    klick("SSCommand3");
    seiteoeffnen(85);
    const size_t satz = kirchensteuervorgabensatznummer(2011);
    const std::string vorher = dateibytes("kipausch.vee");
    beimspeichernabgelehnt({{5, 2, "1,,", "Bitte geben Sie eine Zahl ein.", "3,5"},
                            {5, 3, "6,,", "Bitte geben Sie eine Zahl ein.", "6"},
                            {11, 5, "1,,5", "Bitte geben Sie eine Zahl ein.", "0,30"},
                            {12, 5, "400", "zu groß für dieses Feld (höchstens 327,67)", "0,15"},
                            {12, 5, "9999", "zu groß", "0,15"}},
                           "SSCommand3", [&](const test::Falschezelle& f) {
                               EXPECT_TRUE(formulargeladen("Tablett")) << f.tasten;
                               EXPECT_EQ(dateibytes("kipausch.vee"), vorher) << f.tasten;
                           });

    // Valid entries: the minimum in euros with or without a comma, and the other units as before.
    struct Richtig {
        int zeile, spalte;
        const char* tasten;
        size_t feld;
        int gespeichert;
    };
    constexpr Richtig richtige[] = {
        {12, 5, "4", 3, 400}, {11, 5, "3,60", 3, 360}, {5, 2, "3", 1, 30}, {5, 3, "6,5", 2, 65}, {6, 3, "7", 2, 7}, {7, 5, "", 3, 0},
    };
    std::string erwartet = vorher;
    for (const Richtig& r : richtige) {
        zellklick(r.zeile, r.spalte);
        tippen(r.tasten);
        const size_t stelle = (satz - 1) * kirchensteuervorgabensatzlaenge + 12 * static_cast<size_t>(r.zeile - 5) + 2 * r.feld;
        erwartet.replace(stelle, 2, i16(r.gespeichert));
    }
    klick("SSCommand3");
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_EQ(dateibytes("kipausch.vee"), erwartet);
}

}  // namespace
}  // namespace soldara

namespace soldara {
namespace {

// The amount of a child is a whole number of euros from 1 to 9999, read by the sheet's rules. An
// emptied cell, 0 and more than four digits were emptied without a word while the stored amount
// stayed; now each is said, and the cell shows the stored amount again. Leading zeros are read as
// the sheet reads them.
TEST_F(Parameterseiten, KindergeldNimmtNurWasDasBlattNimmt) {
    seiteoeffnen(84);
    const std::string vorher = jahresbytes(4704, 12);
    struct Falsch {
        const char* tasten;
        const char* meldung;
    };
    constexpr Falsch falsche[] = {{"", "mindestens 1 Euro"},
                                  {"0", "mindestens 1 Euro"},
                                  {"0000", "mindestens 1 Euro"},
                                  {"10000", "höchstens 9999)"},
                                  {"99999999999999999999", "zu groß"}};
    for (const Falsch& f : falsche) {
        zellklick(3, 1);
        tippen(f.tasten);
        dialogskript().antworten(Antwort::ok, f.meldung);
        tippen("\n");
        EXPECT_EQ(dialogskript().offen(), 0u) << f.tasten;
        EXPECT_EQ(zelle(3, 1), "190") << f.tasten;
        EXPECT_EQ(gitter().zeile(), 3) << f.tasten;
        EXPECT_EQ(jahresbytes(4704, 12), vorher) << f.tasten;
    }

    struct Gut {
        int zeile;
        const char* tasten;
        int summen[6];
    };
    constexpr Gut gute[] = {{3, "215", {184, 368, 583, 798, 1013, 1228}},
                            {1, "00200", {200, 384, 599, 814, 1029, 1244}},
                            {6, "9999", {200, 384, 599, 814, 1029, 11028}}};
    for (const Gut& g : gute) {
        zellklick(g.zeile, 1);
        tippen(std::string(g.tasten) + "\n");
        for (int n = 1; n <= 6; ++n) {
            EXPECT_EQ(zelle(n, 2), std::to_string(g.summen[n - 1])) << g.tasten;
            EXPECT_EQ(jahresbytes(4704 + 2 * static_cast<size_t>(n - 1), 2), i16(g.summen[n - 1])) << g.tasten;
        }
    }

    // A cell left with a typed amount takes it as Enter does; one only emptied by the click shows
    // the stored amount again.
    zellklick(2, 1);
    tippen("186");
    zellklick(4, 1);
    EXPECT_EQ(zelle(2, 1), "186");
    EXPECT_EQ(zelle(2, 2), "386");
    EXPECT_EQ(jahresbytes(4704 + 2, 2), i16(386));
    zellegehen(5, 1);
    EXPECT_EQ(zelle(4, 1), "215");
}

}  // namespace
}  // namespace soldara

// The shipped pay tables and catalogues: built from the checked-in sources, the amounts where the
// published tables put them, the months changing at the published dates, and a case of the
// assembled program taking its basic pay from them.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <set>

#include "app/programmfixture.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/tarifkommentar.h"
#include "common/tarifsatz.h"
#include "common/textsatz.h"
#include "tables/tabellenerzeugung.h"
#include "mainwindow/zeilen/auswahlboxfenster.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

const fs::path ausgeliefert = SOLDARA_AUSLIEFERUNG;
const fs::path quellen = fs::path(SOLDARA_DATEN) / "quellen";
const fs::path katalog = fs::path(SOLDARA_DATEN) / "katalog.tsv";

Tarifsatz satzaus(const fs::path& datei, int nummer) {
    Satzdatei d(datei, tarifsatzlaenge);
    std::array<std::byte, tarifsatzlaenge> daten{};
    d.lesen(static_cast<size_t>(nummer), daten);
    return tarifsatzdekodieren(daten);
}

fs::path tabelle(int jahr, int monat) { return ausgeliefert / "Tarife" / (std::to_string(jahr) + std::to_string(monat) + ".ttt"); }

// Record of row `zeile` (from 1) of the section starting at `start` in area `gebiet`.
int satz(int gebiet, int start, int zeile) { return gebiet * 660 + start + zeile - 1; }

TEST(Tabellendaten, AusgeliefertGleichErzeugt) {
    test::Tempordner ziel;
    auslieferungerzeugen(quellen, katalog, ziel.pfad());
    int dateien = 0;
    for (const auto& e : fs::recursive_directory_iterator(ziel.pfad())) {
        // The generator takes the tables folder's lock like every writer; its file ships nothing.
        if (!e.is_regular_file() || e.path().filename() == sperrdateiname) continue;
        const fs::path relativ = fs::relative(e.path(), ziel.pfad());
        ++dateien;
        EXPECT_EQ(test::dateiinhalt(e.path()), test::dateiinhalt(ausgeliefert / relativ)) << relativ;
    }
    // 2009 to 2012 with twelve tables each, the comments, five catalogues and the characteristics.
    EXPECT_EQ(dateien, 4 * 12 + 1 + 5 + 1);
    EXPECT_FALSE(fs::exists(ausgeliefert / "Tarife" / "20081.ttt"));
}

// Amounts as the published tables give them (cents), read back from the shipped files.
struct Wert {
    int jahr, monat, gebiet, start, zeile, spalte;
    int32_t cent;
};
constexpr Wert werte[] = {
    {2011, 1, 3, 1, 1, 0, 169815},     // A 2 step 1 from January 2011
    {2011, 8, 3, 1, 1, 0, 170324},     // raised from August 2011
    {2012, 2, 3, 1, 1, 0, 174480},     // January 2012
    {2012, 3, 3, 1, 1, 0, 180238},     // A 2 step 1 from March 2012
    {2012, 1, 3, 23, 3, 0, 694048},    // B 3 in 2012
    {2012, 3, 3, 23, 3, 0, 716952},    // B 3 from March 2012
    {2012, 12, 3, 23, 3, 0, 716952},
    {2009, 7, 3, 1, 10, 4, 263700},    // A 9 step 5, first new-structure table
    {2009, 12, 3, 1, 10, 4, 263700},
    {2010, 1, 3, 1, 10, 4, 266864},
    {2011, 1, 3, 1, 10, 4, 268465},
    {2011, 8, 3, 1, 10, 4, 269270},
    {2012, 3, 3, 1, 5, 8, 203146},     // A 6 transfer step to step 2 (column 8), from the transfer annex
    {2012, 3, 3, 39, 1, 14, 575398},   // R 1 transfer step to step 8
    {2012, 3, 3, 39, 1, 7, 597982},    // R 1 step 8
    {2011, 1, 3, 1, 5, 8, 0},          // no general transfer steps before 2012: no source gives them
    {2012, 3, 3, 1, 16, 0, 369119},    // A 13 and A 13 of the upper service
    {2012, 3, 3, 1, 17, 7, 474582},
    // Rows with an amount the annex states beside the table: the grade's plus the raising amount
    // (middle service A 5/A 6, upper service A 9/A 10) or the allowance of A 13 (upper service).
    {2009, 7, 3, 1, 12, 4, 264476},    // A 9 step 5 + 7.76
    {2010, 1, 3, 1, 13, 0, 240325},    // A 10 step 1 + 7.85 (raise derived like the 2010 table)
    {2012, 3, 3, 1, 6, 0, 195017},     // A 5 step 1 + 19.21
    {2012, 3, 3, 1, 12, 0, 239209},    // A 9 step 1 + 8.38
    {2012, 3, 3, 1, 18, 7, 501754},    // A 13 step 8 + 271.72
    {2012, 1, 3, 1, 18, 0, 383631},    // A 13 step 1 + 263.04
    {2011, 8, 3, 1, 18, 0, 348816},    // before 2012 no general allowance was found: plain A 13
    // Family allowance: column 16 the married share, 17 to 22 what 1 to 6 children add.
    {2012, 3, 3, 1, 10, 16, 12364},    // A 9: Stufe 1 of the groups above A 8
    {2012, 3, 3, 1, 10, 17, 10571},    // Stufe 2 - Stufe 1
    {2012, 3, 3, 1, 10, 18, 21142},    // + the second child
    {2012, 3, 3, 1, 10, 19, 54078},    // + the third
    {2012, 3, 3, 1, 10, 22, 152886},   // + the sixth
    {2012, 3, 3, 1, 4, 16, 11772},     // A 5: Stufe 1 of A 2 to A 8
    {2012, 3, 3, 1, 4, 17, 11108},     // + 5.37 for the first child
    {2012, 3, 3, 1, 4, 18, 23289},     // + 105.71 + 16.10 for the second
    {2012, 3, 3, 1, 6, 18, 23289},     // the same for A 5 with the raising amount
    {2012, 1, 3, 1, 2, 19, 58255},     // A 3, three children: 102.33 + 5.37, + 102.33 + 26.84, + 318.84 + 26.84
    {2012, 3, 3, 1, 10, 15, 0},        // nothing for the unmarried
    {2012, 3, 3, 1, 10, 23, 0},        // the Anrechnungsbetrag is not shipped
    {2009, 7, 3, 1, 10, 16, 11438},    // July 2009 Stufe 1
    {2009, 7, 3, 1, 3, 17, 10307},     // A 4: first child, with its raise
    {2009, 7, 3, 1, 3, 18, 0},         // A 4 second child: its raise was not found
    {2010, 1, 3, 1, 10, 16, 0},        // 2010 and 2011: Stufe 1 and 2 were not found
    {2011, 8, 3, 1, 10, 18, 0},
    // Area 17: civil servants of the postal successor companies, by their own tables.
    {2011, 11, 17, 1, 10, 4, 262700},  // A 9 step 5 (the general table: 2,692.70)
    {2011, 7, 17, 1, 1, 0, 164655},    // A 2 step 1 from January 2011
    {2011, 11, 17, 1, 10, 9, 234508},  // A 9 transfer step to step 3, which the general table lacks
    {2011, 11, 17, 1, 12, 4, 263473},  // A 9 with the postal raising amount 7.73
    {2011, 11, 17, 1, 18, 0, 365355},  // A 13 upper service with the postal allowance 250.50
    {2012, 1, 17, 1, 18, 0, 340318},   // plain A 13: no postal allowance of January 2012 was found
    {2012, 3, 17, 1, 10, 16, 11776},   // postal family allowance
    {2012, 3, 17, 1, 10, 18, 20136},
    {2012, 3, 17, 1, 4, 16, 11212},    // A 5: Stufe 1 alone, the postal child raises were not found
    {2012, 3, 17, 1, 4, 17, 0},
    {2011, 11, 17, 1, 10, 16, 0},
    {2012, 3, 17, 23, 3, 0, 0},        // B 3: no postal table of order B is shipped
    {2012, 3, 17, 39, 1, 7, 597982},   // judges there are paid by the general table
    {2012, 3, 0, 1, 10, 4, 0},         // another Land
    {2012, 3, 14, 1, 10, 4, 0},
};

TEST(Tabellendaten, BetraegeAusDenQuellen) {
    for (const auto& w : werte) {
        const Tarifsatz s = satzaus(tabelle(w.jahr, w.monat), satz(w.gebiet, w.start, w.zeile));
        EXPECT_EQ(s.betraege[static_cast<size_t>(w.spalte)], w.cent)
            << w.jahr << "/" << w.monat << " Gebiet " << w.gebiet << " Abschnitt ab " << w.start << " Zeile " << w.zeile;
    }
}

TEST(Tabellendaten, MonateUndGebiete) {
    // The year before the first table has no tables at all; in 2009 the months before July are
    // empty files, so that the year opens and they can be entered.
    for (int monat = 1; monat <= 6; ++monat) EXPECT_EQ(fs::file_size(tabelle(2009, monat)), 0u) << monat;
    for (int jahr = 2009; jahr <= 2012; ++jahr)
        for (int monat = (jahr == 2009 ? 7 : 1); monat <= 12; ++monat)
            EXPECT_EQ(fs::file_size(tabelle(jahr, monat)), 11880u * tarifsatzlaenge) << jahr << "/" << monat;
    // Only the two federal areas hold amounts.
    const std::string inhalt = test::dateiinhalt(tabelle(2012, 3));
    for (int gebiet = 0; gebiet < 18; ++gebiet) {
        bool betraege = false;
        for (size_t i = gebiet * 660 * tarifsatzlaenge; i < (gebiet + 1) * 660 * tarifsatzlaenge; ++i)
            if (inhalt[i] != 0) betraege = true;
        EXPECT_EQ(betraege, gebiet == 3 || gebiet == 17) << gebiet;
    }
    // Area 17 pays orders A and B by the postal tables; its judges' rows are the general ones.
    auto abschnitt = [&](int gebiet, int start, int zeilen) {
        return inhalt.substr(static_cast<size_t>(satz(gebiet, start, 1) - 1) * tarifsatzlaenge, static_cast<size_t>(zeilen) * tarifsatzlaenge);
    };
    EXPECT_EQ(abschnitt(3, 39, 2), abschnitt(17, 39, 2));
    EXPECT_NE(abschnitt(3, 1, 21), abschnitt(17, 1, 21));
}

TEST(Tabellendaten, GruppenzuordnungFolgtDerGruppenliste) {
    // Every grade of the federal order has a row; each row of the sections is filled at most once.
    std::set<std::pair<int, int>> belegt;
    for (const auto& z : gruppenzuordnungen())
        for (int zeile : z.zeilen)
            if (zeile >= 0) {
                EXPECT_TRUE(belegt.insert({z.abschnittstart, zeile}).second) << z.gruppe;
            }
    EXPECT_EQ(gruppenzuordnung("A9")->zeilen[0], 9);
    EXPECT_EQ(gruppenzuordnung("A11")->zeilen[0], 13);
    EXPECT_EQ(gruppenzuordnung("B11")->zeilen[0], 10);
    EXPECT_EQ(gruppenzuordnung("R2")->abschnittstart, 39);
    EXPECT_EQ(gruppenzuordnung("A1"), nullptr);
    // Rows 6, 7, 12 and 13 (with a raising amount) are no grade's.
    for (int leer : {5, 6, 11, 12}) EXPECT_FALSE(belegt.contains({1, leer})) << leer;
    EXPECT_EQ(quellspalte("step1"), 0);
    EXPECT_EQ(quellspalte("step8"), 7);
    EXPECT_EQ(quellspalte("ue2"), 8);
    EXPECT_EQ(quellspalte("ue8"), 14);
    EXPECT_EQ(quellspalte("step9"), -1);
}

TEST(Tabellendaten, KommentareUndKataloge) {
    const fs::path kommentar = ausgeliefert / "Tarife" / "Kommentar.txt";
    EXPECT_EQ(trimmen(tarifkommentarlesen(kommentar, 2011, 1).zeilen[0]), "Bund: BBesG Anl. IV ab 01.01.2011 (A, B, Erhöhungsbeträge)");
    EXPECT_EQ(trimmen(tarifkommentarlesen(kommentar, 2012, 3).zeilen[2]),
              "Post (Geb. 17, BesO A): BBesG/BesÜGBek 2012, BGBl. I 2012 S. 1771");
    EXPECT_EQ(trimmen(tarifkommentarlesen(kommentar, 2011, 7).zeilen[0]), trimmen(tarifkommentarlesen(kommentar, 2011, 1).zeilen[0]));
    EXPECT_NE(tarifkommentarlesen(kommentar, 2011, 8), tarifkommentarlesen(kommentar, 2011, 7));
    EXPECT_EQ(trimmen(tarifkommentarlesen(kommentar, 2009, 6).zeilen[0]), "");
    for (const char* name : {"MyText08.txt", "MyText12.txt"}) {
        Satzdatei texte(ausgeliefert / "Texte" / name, textsatzlaenge);
        EXPECT_EQ(texte.satzanzahl(), 8000u);
        EXPECT_EQ(textsatzlesen(texte, 6681), "Baden-Württemberg");
        EXPECT_EQ(textsatzlesen(texte, 6698), "Bund-Ost");
        EXPECT_EQ(textsatzlesen(texte, 3010), "Besoldungsgruppe A 9");
        EXPECT_EQ(textsatzlesen(texte, 5271 + 10), "TVöD Bund");
        EXPECT_EQ(textsatzlesen(texte, 1), "Dienstbezeichnung 1");  // a placeholder the user renames
    }
}

TEST(Tabellendaten, Taetigkeitsmerkmale) {
    const fs::path datei = ausgeliefert / "Texte" / "TMerkmale.ttt";
    const std::string inhalt = test::dateiinhalt(datei);
    ASSERT_EQ(inhalt.size(), 90u * 450u);
    auto satztext = [&](int n) { return trimmen(inhalt.substr(size_t(n - 1) * 450, 450)); };
    EXPECT_EQ(satztext(86), "S 8, Fallgruppe 5");
    EXPECT_EQ(satztext(2), "S 4, Fallgruppe 1");
    EXPECT_EQ(satztext(26), "S 14, Fallgruppe 1");
    EXPECT_EQ(satztext(27), "");
    EXPECT_EQ(satztext(89), "");
    test::Tempordner ordner;
    const fs::path tsv = ordner / "tmerkmale.tsv";
    struct {
        const char* inhalt;
        const char* grund;
    } faelle[] = {{"satz\ttext\n91\tx\n", "Satznummer"},
                  {"satz\ttext\n5\tx\n5\ty\n", "zweimal"},
                  {"nummer\ttext\n", "Kopfzeile"}};
    for (auto f : faelle) {
        test::dateischreiben(tsv, f.inhalt);
        try {
            merkmalstsvlesen(tsv);
            ADD_FAILURE() << f.grund;
        } catch (const Dateifehler& e) {
            EXPECT_NE(std::string(e.what()).find(f.grund), std::string::npos) << e.what();
        }
    }
    test::dateischreiben(tsv, "satz\ttext\n5\t" + std::string(451, 'x') + "\n");
    EXPECT_THROW(merkmalstsvlesen(tsv), Dateifehler);
}

TEST(Tabellendaten, FehlerhafteQuelleWirdAbgelehnt) {
    test::Tempordner ordner;
    const std::string kopf = "# Kopf\ngroup\tstep1\tstep2\n";
    struct Fall {
        const char* name;
        std::string inhalt;
    };
    const Fall faelle[] = {
        {"bund-beamte-2013-01.tsv", kopf + "A2\t100\t200\n"},      // fine in itself
        {"bund-beamte-2011-13.tsv", kopf + "A2\t100\t200\n"},      // no month 13
        {"bund-beamte-2011-01.tsv", kopf + "A1\t100\t200\n"},      // a grade without a row
        {"bund-beamte-2011-02.tsv", kopf + "A2\t1,5\t200\n"},      // not cents
        {"bund-beamte-2011-03.tsv", "group\tstep9\nA2\t100\n"},    // no such column
        {"bund-beamte-2011-04.tsv", kopf + "A2\t100\t200\t300\n"}, // too many cells
    };
    const std::string postenkopf = "item\tgroups\tcents\n";
    const Fall zusatzfaelle[] = {
        {"bund-zusatzbetraege-2011-05.tsv", "item\tcents\nstufe1\t100\n"},                              // no groups
        {"bund-zusatzbetraege-2011-06.tsv", postenkopf + "zulage\tA13\t100\n"},                         // unknown item
        {"bund-zusatzbetraege-2011-07.tsv", postenkopf + "stufe1\tA9-A2\t100\n"},                       // no range
        {"bund-zusatzbetraege-2011-08.tsv", postenkopf + "stufe1\tA2-A8\t100\nstufe1\tall\t200\n"},  // A 2 twice
        {"bund-besueg-post-2011-09.tsv", "group\tstep1\nR1\t100\n"},                                  // postal judges
    };
    for (const auto& f : faelle) {
        test::dateischreiben(ordner / f.name, f.inhalt);
        if (std::string(f.name) == "bund-beamte-2013-01.tsv")
            EXPECT_NO_THROW(quelltabellelesen(ordner / f.name));
        else
            EXPECT_THROW(quelltabellelesen(ordner / f.name), Dateifehler) << f.name;
    }
    for (const auto& f : zusatzfaelle) {
        test::dateischreiben(ordner / f.name, f.inhalt);
        EXPECT_THROW(quelltabellelesen(ordner / f.name), Dateifehler) << f.name;
    }
    // Two sources of one month that disagree on a cell stop the build.
    Quelltabelle a = quelltabellelesen(quellen / "bund-beamte-2012-03.tsv");
    Quelltabelle b = quelltabellelesen(quellen / "bund-besueg-2012-03.tsv");
    b.zeilen["A2"][0] = 1;
    EXPECT_THROW(tarifmonatebilden({a, b}), Dateifehler);
    // A catalogue text that would be cut is refused, never cut.
    test::dateischreiben(ordner / "k.tsv", "satz\tjahre\ttext\n5\t2011\t" + std::string(36, 'x') + "\n");
    EXPECT_THROW(katalogtsvlesen(ordner / "k.tsv"), Dateifehler);
    test::dateischreiben(ordner / "k.tsv", "satz\tjahre\ttext\n8001\t2011\tx\n");
    EXPECT_THROW(katalogtsvlesen(ordner / "k.tsv"), Dateifehler);
}

// The assembled program computing with the shipped tables instead of the test tables.
class MitAusgeliefertenTabellen : public test::Programmtest {
protected:
    void ausgeliefertetabellen(int jahr) {
        programmbeenden();
        fs::remove_all(ordner.pfad() / "Tarife");
        fs::copy(ausgeliefert / "Tarife", ordner.pfad() / "Tarife", fs::copy_options::recursive);
        fs::copy(ausgeliefert / "Texte", ordner.pfad() / "Texte",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        programmstarten(jahr);
    }
};

TEST_F(MitAusgeliefertenTabellen, BundesbeamterA9Im2011) {
    ausgeliefertetabellen(2011);
    fallerfassen(1, [](int) {
        Fallkopf[2] = 3;  // federal area
        Fallkopf[4] = 0;  // pay order A
        Fallkopf[5] = 9;  // A 9
        Fallkopf[7] = 4;  // step 5
        Fallkopf[8] = 0;
    });
    EXPECT_EQ(monatssatzvon(1, 1).zeilen[7], 268465);
    EXPECT_EQ(monatssatzvon(1, 7).zeilen[7], 268465);
    EXPECT_EQ(monatssatzvon(1, 8).zeilen[7], 269270);
    EXPECT_EQ(monatssatzvon(1, 12).zeilen[7], 269270);
}

TEST_F(MitAusgeliefertenTabellen, BundesbeamterB3Im2012) {
    ausgeliefertetabellen(2012);
    fallerfassen(1, [](int) {
        Fallkopf[2] = 3;
        Fallkopf[4] = 1;  // pay order B
        Fallkopf[5] = 2;  // B 3
        Fallkopf[7] = 0;
        Fallkopf[8] = 0;
    });
    EXPECT_EQ(monatssatzvon(1, 2).zeilen[7], 694048);
    EXPECT_EQ(monatssatzvon(1, 3).zeilen[7], 716952);
}

// Basic pay (line 7) and family allowance (line 8) of federal civil servants from the shipped
// tables: the rows with a raising amount or an allowance, the postal successor companies (Land 17)
// with their own tables, a married civil servant with children.
TEST_F(MitAusgeliefertenTabellen, BundesbeamteGrundgehaltUndFamilienzuschlag) {
    struct Fall {
        const char* was;
        int jahr, land, gruppe, stufe, familie, monat;
        int32_t zeile7, zeile8;
    };
    const Fall faelle[] = {
        {"A 9 mit Erhöhungsbetrag, Juli 2009", 2009, 3, 11, 4, 0, 7, 264476, 0},  // 2,637.00 + 7.76
        {"A 5 mit Erhöhungsbetrag, März 2012", 2012, 3, 5, 0, 0, 3, 195017, 0},   // 1,930.96 + 19.21
        {"A 13 gehobener Dienst mit Zulage, März 2012", 2012, 3, 17, 0, 0, 3, 396291, 0},  // + 271.72
        {"Post A 9, November 2011", 2011, 17, 9, 4, 0, 11, 262700, 0},             // not 2,692.70
        {"Post A 9 mit Erhöhungsbetrag, November 2011", 2011, 17, 11, 4, 0, 11, 263473, 0},
        // Married (full share) with two children: Stufe 1 + what two children add.
        {"A 9 verheiratet, 2 Kinder, März 2012", 2012, 3, 9, 4, 3, 3, 284943, 12364 + 21142},
        {"A 9 verheiratet, 2 Kinder, Februar 2012", 2012, 3, 9, 4, 3, 2, 275840, 11968 + 20466},
        {"A 5 verheiratet, 2 Kinder, März 2012", 2012, 3, 3, 0, 3, 3, 193096, 11772 + 23289},
        {"Post A 9 verheiratet, 2 Kinder, März 2012", 2012, 17, 9, 4, 3, 3, 271380, 11776 + 20136},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        ausgeliefertetabellen(f.jahr);
        fallerfassen(1, [&](int) {
            Fallkopf[2] = static_cast<int16_t>(f.land);
            Fallkopf[3] = 0;  // the full married share
            Fallkopf[4] = 0;  // pay order A
            Fallkopf[5] = static_cast<int16_t>(f.gruppe);
            Fallkopf[7] = static_cast<int16_t>(f.stufe);
            Fallkopf[8] = static_cast<int16_t>(f.familie);
        });
        const Monatssatz m = monatssatzvon(1, f.monat);
        EXPECT_EQ(m.zeilen[7], f.zeile7);
        EXPECT_EQ(m.zeilen[8], f.zeile8);
    }
}

TEST_F(MitAusgeliefertenTabellen, TarifbeschaeftigterOhneTabelleBekommtDenHinweis) {
    // No table of 2008 could be sourced: choosing a collective agreement shows the page that says
    // the tables are missing instead of computing with zeros.
    ausgeliefertetabellen(2008);
    fallwaehlen(1);
    monatzeigen(1);
    ASSERT_FALSE(formular("Tablett").sichtbar());
    // The user opens the option box of row 4 and picks the federal collective agreement.
    zeilenwahl = 4;
    auswahlboxzeigen();
    test::optionwaehlen(4, 10);
    EXPECT_TRUE(formular("Tablett").sichtbar());
}

}  // namespace
}  // namespace soldara

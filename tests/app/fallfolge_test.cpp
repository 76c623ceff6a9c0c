// Whole months of varied cases in the assembled program: a month gives the same bytes whichever
// case was computed before it and however often it is computed, and the defects of the wiring
// that tests with values set by hand could not see stay mended.

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "calc/fortschreibung.h"
#include "calc/kvcode.h"
#include "calc/rechenstand.h"
#include "common/stammsatz.h"
#include "mainwindow/befehle/menuebefehle.h"
#include "mainwindow/form1.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "programmfixture.h"
#include "storage/fallverwaltung.h"
#include "storage/jahresabschluss.h"
#include "storage/ordnerstempel.h"

namespace soldara {
namespace {

// --- What a clerk enters ----------------------------------------------------------------------------

struct Person {
    int land = 2;
    int schema = 12;
    int gruppe = 8;
    int stufe = 3;
    int fonds = 5;          // row 25: 5 to 38 a fund, 0 own rate, 39 none
    int steuerklasse = 0;   // row 33: 0 = class I without child allowances
    int kirche = 1;         // row 36: 0 8 %, 1 9 %, 3 none
    int kvkasse = 0;        // row 46
    int32_t zeile7 = 0;     // an amount typed into line 7 (pay by agreement, steps by entry)
};

void person(const Person& p) {
    Fallkopf[2] = static_cast<int16_t>(p.land);
    Fallkopf[4] = static_cast<int16_t>(p.schema);
    Fallkopf[5] = static_cast<int16_t>(p.gruppe);
    Fallkopf[7] = static_cast<int16_t>(p.stufe);
    Fallkopf[25] = static_cast<int16_t>(p.fonds);
    Fallkopf[33] = static_cast<int16_t>(p.steuerklasse);
    Fallkopf[36] = static_cast<int16_t>(p.kirche);
    Fallkopf[46] = static_cast<int16_t>(p.kvkasse);
    // Choosing the health fund sets the rate code of row 37.
    kvcodesetzen();
    if (p.zeile7 != 0) Eingabespalte[7] = p.zeile7;
}

struct Fall {
    const char* name;
    test::Eingaben eingaben;
};

const std::vector<Fall>& faelle() {
    static const std::vector<Fall> alle = {
        {"Kommunal, Fonds 5", [](int) { person({}); }},
        {"Beamter, verheiratet", [](int) { person({5, 0, 9, 5, 39, 21, 1}); Fallkopf[8] = 2; }},
        {"Teilzeit, Fonds 13, ohne Kirche",
         [](int) {
             person({7, 13, 6, 2, 13, 0, 3});
             Eingabespalte[1] = 1925000;  // 19.25 of 38.5 hours
         }},
        {"Altersteilzeit, Fonds 7", [](int) { person({0, 12, 9, 4, 7}); test::optionwaehlen(22, 2); }},
        {"Beamter in Altersteilzeit", [](int) { person({5, 0, 9, 5, 39, 21, 1}); test::optionwaehlen(34, 8); }},
        {"Einmalzahlung im Juni",
         [](int monat) {
             person({9, 10, 5, 2, 16});
             Eingabespalte[19] = monat == 6 ? 50000 : 0;
         }},
        {"Beamter mit Mindestkirchensteuer", [](int) { person({13, 0, 0, 1, 39, 21, 1}); }},
        {"Minijob",
         [](int) {
             person({2, 26, 0, 0, 39, 54, 3});
             Fallkopf[37] = 125;
             Eingabespalte[12] = 40000;
         }},
        {"Ost, Fonds 6", [](int) { person({14, 12, 7, 2, 6}); }},
        {"Eigener Umlagesatz", [](int) { person({2, 12, 8, 3, 0}); Eingabespalte[25] = 786; }},
        {"Kirchlicher Arbeitgeber", [](int) { person({4, 8, 5, 3, 39}); }},
        {"Beamter Stufe lt. Eingabe", [](int) { person({2, 0, 14, 12, 39, 0, 0, 0, 123456}); }},
        {"Sonderzahlung, Fonds 10", [](int) { person({2, 12, 5, 2, 10}); Fallkopf[18] = 0; }},
    };
    return alle;
}

class Fallfolge : public test::Programmtest {
protected:
    // Every case of the table entered into the folder, then the whole year computed once.
    void alleerfassen() {
        const auto& f = faelle();
        for (size_t i = 0; i < f.size(); ++i) fallerfassen(static_cast<int>(i + 1), f[i].eingaben);
        for (size_t i = 0; i < f.size(); ++i) {
            fallwaehlen(static_cast<int>(i + 1));
            jahrberechnen();
        }
    }
    int anzahl() const { return static_cast<int>(faelle().size()); }
};

// --- A result depends on nothing but the case ---------------------------------------------------

TEST_F(Fallfolge, JederFallAlleinUndNachAnderenInVerschiedenenReihenfolgenGleich) {
    alleerfassen();
    // Alone: each case right after a fresh start of the program.
    std::vector<std::vector<std::string>> allein;
    for (int fall = 1; fall <= anzahl(); ++fall) {
        programmbeenden();
        programmstarten(2011);
        fallwaehlen(fall);
        jahrberechnen();
        std::vector<std::string> monate;
        for (int monat = 1; monat <= 12; ++monat) monate.push_back(monatsbytes(fall, monat));
        allein.push_back(monate);
    }
    auto pruefen = [&](const char* reihenfolge) {
        for (int fall = 1; fall <= anzahl(); ++fall)
            for (int monat = 1; monat <= 12; ++monat)
                EXPECT_EQ(test::monatsunterschied(monatsbytes(fall, monat), allein[static_cast<size_t>(fall - 1)][static_cast<size_t>(monat - 1)]), "")
                    << reihenfolge << ": " << faelle()[static_cast<size_t>(fall - 1)].name << ", Monat " << monat;
    };

    for (int fall = 1; fall <= anzahl(); ++fall) {
        fallwaehlen(fall);
        jahrberechnen();
    }
    pruefen("vorwärts");

    for (int fall = anzahl(); fall >= 1; --fall) {
        fallwaehlen(fall);
        jahrberechnen();
    }
    pruefen("rückwärts");

    // Month by month across the cases, as a clerk goes through a month's payroll.
    for (int monat = 1; monat <= 12; ++monat)
        for (int fall = 1; fall <= anzahl(); ++fall) {
            fallwaehlen(fall);
            monatzeigen(monat);
        }
    pruefen("monatsweise");
}

// The work table is cleared only in the rows a computation reached: whatever a month of one case
// left there (one-time payments, special payments, part-time retirement), the next case's month
// is loaded with the table empty.
TEST_F(Fallfolge, ArbeitstabelleLeerBeimNaechstenFall) {
    alleerfassen();
    auto leer = [] { return std::all_of(Variantentabelle.begin(), Variantentabelle.end(), [](Festkomma f) { return f == Festkomma{}; }); };
    int beschrieben = 0;
    for (int monat : {6, 11, 12})
        for (int fall = 1; fall <= anzahl(); ++fall) {
            fallwaehlen(fall);
            monatzeigen(monat);
            if (!leer()) ++beschrieben;
            fallnummer = fall % anzahl() + 1;
            monatsnummer = monat;
            fallmonatladen();
            EXPECT_TRUE(leer()) << faelle()[static_cast<size_t>(fall - 1)].name << ", Monat " << monat;
        }
    EXPECT_GT(beschrieben, 0);
}

// A case made from the template pays January at its fund's rate of the year, as every later month:
// the template's stored rate code is the one of the year it was saved in.
TEST_F(Fallfolge, NeuerFallRechnetDenJanuarMitDemSatzSeinerKasse) {
    // The first start of the program on an empty folder made case 1 from the template.
    const int fall = 1;
    const Monatssatz januar = monatssatzvon(fall, 1);
    for (int monat = 2; monat <= 12; ++monat)
        EXPECT_EQ(januar.fallkopf[36], monatssatzvon(fall, monat).fallkopf[36]) << "Monat " << monat;
}

TEST_F(Fallfolge, ZweimalRechnenGleichEinmal) {
    alleerfassen();
    for (int fall = 1; fall <= anzahl(); ++fall) {
        fallwaehlen(fall);
        const auto vorher = test::ordnerinhalt(benutzer());
        jahrberechnen();
        EXPECT_EQ(test::unterschiede(vorher, test::ordnerinhalt(benutzer())), std::vector<std::string>{})
            << faelle()[static_cast<size_t>(fall - 1)].name;
    }
}

// A case set up in January, each choice carried into the later months as the option boxes carry
// it, then a change typed into January: each later month is stored as showing that month computes
// it. A month's bytes do not depend on whether the clerk looked at it before.
TEST_F(Fallfolge, FortgeschriebenerMonatWieAngezeigterMonat) {
    const std::vector<std::pair<const char*, Person>> personen = {
        {"Beamter Bund A 9", {0, 0, 9, 5, 1, 0, 1}},
        {"Beamter Land, verheiratet", {5, 0, 9, 5, 39, 21, 1}},
        {"Kommunal, Fonds 5", {}},
        {"Ost, Fonds 6", {14, 12, 7, 2, 6}},
    };
    for (size_t i = 0; i < personen.size(); ++i) {
        const auto& [name, p] = personen[i];
        const int fall = static_cast<int>(i + 1);
        fallwaehlen(fall);
        monatzeigen(1);
        for (auto [zeile, wert] : {std::pair{2, p.land}, {4, p.schema}, {5, p.gruppe}, {7, p.stufe}, {25, p.fonds},
                                   {33, p.steuerklasse}, {36, p.kirche}}) {
            test::optionwaehlen(zeile, wert);
            aenderungscode = 100 + zeile;
            aenderungswert = static_cast<int16_t>(wert);
            monatneuberechnen();
        }
        Steuerelement& feld = form1().steuer("t", 12);
        feld.fokussetzen();
        feld.klicken();
        feld.markierungsetzen(0, feld.text().size());
        feld.tippen("150,00");
        feld.tastedruecken(taste::eingabe);
        std::vector<std::string> fortgeschrieben;
        for (int monat = 1; monat <= 12; ++monat) fortgeschrieben.push_back(monatsbytes(fall, monat));
        for (int monat = 2; monat <= 12; ++monat) {
            monatzeigen(monat);
            EXPECT_EQ(test::monatsunterschied(monatsbytes(fall, monat), fortgeschrieben[static_cast<size_t>(monat - 1)]), "")
                << name << ", Monat " << monat;
        }
    }
}

// A step shortening chosen without the date it counts from is refused once, for the month on the
// screen, and not again for every month the choice is carried into.
TEST_F(Fallfolge, StufenkuerzungOhneDatumMeldetSichEinmal) {
    fallwaehlen(1);
    monatzeigen(1);
    for (auto [zeile, wert] : {std::pair{2, 2}, {4, 13}}) {
        test::optionwaehlen(zeile, wert);
        aenderungscode = 100 + zeile;
        aenderungswert = static_cast<int16_t>(wert);
        monatneuberechnen();
    }
    ASSERT_TRUE(datumsfeld.find_first_not_of(" ._") == std::string::npos) << datumsfeld;
    dialogskript().antworten(Antwort::ok, "Bezugsdatum");
    test::optionwaehlen(3, 1);
    aenderungscode = 103;
    aenderungswert = 1;
    monatneuberechnen();
    int meldungen = 0;
    for (const auto& aufruf : dialogskript().protokoll()) meldungen += aufruf.text.find("Bezugsdatum") != std::string::npos;
    EXPECT_EQ(meldungen, 1);
    for (int monat = 1; monat <= 12; ++monat) EXPECT_EQ(monatssatzvon(1, monat).fallkopf[2], 0) << monat;
}

// The bytes of every file a recalculation of all cases leaves in the user folder, against a list
// of SHA-256 sums that the program wrote before its record reads and writes were streamlined
// (cached lengths and decoded records, writes without a length check, the master record written
// only when changed). Any byte those shortcuts changed shows here, named by file. After a
// deliberate change of results, SOLDARA_ERWARTUNG_SCHREIBEN=1 writes the list anew.
std::string sha256(const std::string& daten) {
    unsigned char summe[EVP_MAX_MD_SIZE];
    unsigned int laenge = 0;
    EVP_Digest(daten.data(), daten.size(), summe, &laenge, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < laenge; ++i) {
        constexpr char ziffern[] = "0123456789abcdef";
        hex += ziffern[summe[i] >> 4];
        hex += ziffern[summe[i] & 15];
    }
    return hex;
}

// The sums against the list `name` beside the tests, file by file; SOLDARA_ERWARTUNG_SCHREIBEN=1
// writes the list anew first.
void summenpruefen(std::map<std::string, std::string>& summen, const char* name) {
    // The folder's stamp names a state, drawn at random for each new folder: it holds no case's data.
    std::erase_if(summen, [](const auto& s) { return std::filesystem::path(s.first).filename() == ordnerstempelname; });
    const std::filesystem::path liste = std::filesystem::path(SOLDARA_TESTQUELLEN) / "app" / name;
    if (const char* neu = std::getenv("SOLDARA_ERWARTUNG_SCHREIBEN"); neu && std::string(neu) == "1") {
        std::ofstream aus(liste, std::ios::binary);
        for (const auto& [datei, summe] : summen) aus << summe << "  " << datei << "\n";
    }
    std::map<std::string, std::string> erwartet;
    std::ifstream ein(liste, std::ios::binary);
    ASSERT_TRUE(ein) << liste;
    for (std::string zeile; std::getline(ein, zeile);) {
        std::istringstream z(zeile);
        std::string summe, datei;
        z >> summe >> datei;
        erwartet[datei] = summe;
    }
    for (const auto& [datei, summe] : erwartet) EXPECT_EQ(summen[datei], summe) << datei;
    for (const auto& [datei, summe] : summen) EXPECT_TRUE(erwartet.contains(datei)) << "neue Datei " << datei;
}

TEST_F(Fallfolge, AlleFaelleNeuBerechnenSchreibtDieErwartetenBytes) {
    alleerfassen();
    dialogskript().antworten(Antwort::ok, "Neuberechnen");
    allefaelleneuberechnen();
    std::map<std::string, std::string> summen;
    for (const auto& [name, inhalt] : test::ordnerinhalt(benutzer())) summen[name] = sha256(inhalt);

    summenpruefen(summen, "neuberechnung_2011.sha256");
}

// The bytes of every file the year roll-over leaves in the user folder (the recalculation after it
// declined), for all cases and for the one on screen, against SHA-256 sums written by the roll-over
// before it was streamlined. SOLDARA_ERWARTUNG_SCHREIBEN=1 writes the list anew.
TEST_F(Fallfolge, JahresuebertragSchreibtDieErwartetenBytes) {
    test::volletarifeschreiben(ordner.pfad(), 2012);
    alleerfassen();
    const auto ausgang = test::ordnerinhalt(benutzer());
    std::map<std::string, std::string> summen;
    for (const auto& [art, code] : {std::pair{"alle", 1}, {"fall3", 0}}) {
        programmbeenden();
        for (const auto& eintrag : std::filesystem::directory_iterator(benutzer()))
            if (eintrag.is_regular_file()) std::filesystem::remove(eintrag.path());
        for (const auto& [name, inhalt] : ausgang) {
            std::ofstream aus(benutzer() / std::filesystem::u8path(name), std::ios::binary);
            aus << inhalt;
        }
        programmstarten(2011);
        fallwaehlen(3);
        befehlscode = code;
        dialogskript().antworten(Antwort::abbrechen, "Neuberechnen");
        ASSERT_TRUE(jahrfortschreiben(2011)) << art;
        for (const auto& [name, inhalt] : test::ordnerinhalt(benutzer())) summen[std::string(art) + "/" + name] = sha256(inhalt);
    }

    summenpruefen(summen, "jahresuebertrag_2011.sha256");
}

// --- One test per defect of the wiring -------------------------------------------------------------

// Funds 5 to 38 take their rates from the year's fund tables: fund 10 in 2010 levies 6 % of which
// the employee bears 0.4 %, and 2.5 % restructuring money.
TEST_F(Fallfolge, Fonds10Von2010) {
    programmbeenden();
    programmstarten(2010);
    fallerfassen(1, [](int) {
        person({2, 25, 0, 0, 10});
        Eingabespalte[7] = 300000;
        Fallkopf[41] = 141;
    });
    programmbeenden();
    programmstarten(2010);
    fallwaehlen(1);
    monatzeigen(3);
    const Monatssatz maerz = monatssatzvon(1, 3);
    EXPECT_EQ(maerz.zeilen[22], 300000);
    EXPECT_EQ(maerz.zeilen[31], 16800);        // employer's levy 5.6 %
    EXPECT_EQ(maerz.arbeitgeberblock[25], 7500);  // restructuring money 2.5 %
    EXPECT_EQ(maerz.zeilen[41], -1200);        // the employee's 0.4 %
    EXPECT_EQ(maerz.fallkopf[40], 40);         // row 41 holds the fund's share
    EXPECT_EQ(maerz.fallkopf[24], 10);
}

// A fund chosen in January reaches every later month with its rates; so does the case's own
// levy rate of option 0 with the yearly default and reference rates.
TEST_F(Fallfolge, FondswahlWirdFortgeschrieben) {
    fallerfassen(1, [](int) {
        person({2, 25, 0, 0, 39});
        Eingabespalte[7] = 300000;
    });
    auto waehlen = [&](int fonds) {
        monatzeigen(1);
        test::optionwaehlen(25, fonds);
        aenderungscode = 125;
        monatneuberechnen();
    };
    waehlen(10);
    for (int monat = 1; monat <= 12; ++monat) {
        const Monatssatz m = monatssatzvon(1, monat);
        EXPECT_EQ(m.fallkopf[24], 10) << monat;
        EXPECT_EQ(m.zeilen[31], 16800) << monat;  // 6 % levy less the employee's 0.4 %: 5.6 % in 2011
        EXPECT_EQ(m.zeilen[41], -1200) << monat;
    }
    waehlen(0);
    for (int monat = 1; monat <= 12; ++monat) {
        const Monatssatz m = monatssatzvon(1, monat);
        EXPECT_EQ(m.fallkopf[24], 0) << monat;
        EXPECT_EQ(m.zeilen[25], 786) << monat;
        EXPECT_EQ(m.fallkopf[40], 141) << monat;
        EXPECT_EQ(m.zeilen[41], -4230) << monat;
    }
}

// An employee in part-time retirement keeps the deductions computed for the month, and is paid
// the top-up beside them.
TEST_F(Fallfolge, AltersteilzeitBehaeltAbzuege) {
    fallerfassen(1, faelle()[3].eingaben);
    programmbeenden();
    programmstarten(2011);
    fallwaehlen(1);
    monatzeigen(5);
    const Monatssatz mai = monatssatzvon(1, 5);
    EXPECT_LT(mai.zeilen[33], 0);  // wage tax
    EXPECT_LT(mai.zeilen[37], 0);  // health insurance
    EXPECT_LT(mai.zeilen[39], 0);  // pension insurance
    EXPECT_GT(mai.zeilen[34], 0);  // the top-up of the phase
    int64_t abzuege = 0;
    for (int n : {33, 35, 36, 37, 38, 39, 40, 41}) abzuege += mai.zeilen[static_cast<size_t>(n)];
    EXPECT_EQ(mai.zeilen[45], mai.zeilen[22] + abzuege + mai.zeilen[34] + mai.zeilen[26]);
}

// A civil servant in part-time retirement is paid half the pay and the top-up to the guaranteed
// share of the net at full time.
TEST_F(Fallfolge, BeamterInAltersteilzeitMitAufstockung) {
    fallerfassen(1, faelle()[4].eingaben);
    fallerfassen(2, [](int) { person({5, 0, 9, 5, 39, 21, 1}); });
    programmbeenden();
    programmstarten(2011);
    fallwaehlen(1);
    monatzeigen(5);
    fallwaehlen(2);
    monatzeigen(5);
    const Monatssatz phase = monatssatzvon(1, 5);
    const Monatssatz voll = monatssatzvon(2, 5);
    EXPECT_EQ(phase.fallkopf[21], 2);
    EXPECT_EQ(phase.zeilen[3], 5000000);
    EXPECT_EQ(phase.zeilen[22], voll.zeilen[22] / 2);
    EXPECT_GT(phase.zeilen[34], 0);
    // The guaranteed share of the net at full time is reached, not more.
    const int64_t nettovoll = voll.zeilen[22] + voll.zeilen[33] + voll.zeilen[35] + voll.zeilen[36];
    const int64_t nettophase = phase.zeilen[22] + phase.zeilen[33] + phase.zeilen[35] + phase.zeilen[36];
    EXPECT_LT(nettophase, nettovoll * 83 / 100);
    EXPECT_GT(nettophase + phase.zeilen[34], nettovoll * 80 / 100);
}

// A civil servant at the step after the last one takes the amount typed into line 7, whatever the
// case before had as its number of steps.
TEST_F(Fallfolge, StufenzahlAusDerEigenenGruppe) {
    fallerfassen(1, [](int) { person({2, 0, 14, 12, 39, 0, 0, 0, 123456}); });
    fallerfassen(2, [](int) { person({4, 8, 5, 3, 39}); });
    programmbeenden();
    programmstarten(2011);
    fallwaehlen(1);
    monatzeigen(4);
    const std::string allein = monatsbytes(1, 4);
    EXPECT_EQ(monatssatzvon(1, 4).zeilen[7], 123456);
    fallwaehlen(2);
    monatzeigen(4);
    fallwaehlen(1);
    monatzeigen(4);
    EXPECT_EQ(test::monatsunterschied(monatsbytes(1, 4), allein), "");
}

// The recalculation of all cases counts each case's steps from its own group.
TEST_F(Fallfolge, AlleFaelleNeuBerechnenMitStufeLautEingabe) {
    fallerfassen(1, [](int) { person({4, 8, 5, 3, 39}); });
    fallerfassen(2, [](int) { person({2, 0, 14, 12, 39, 0, 0, 0, 123456}); });
    fallerfassen(3, [](int) { person({}); });
    dialogskript().antworten(Antwort::ok, "Neuberechnen");
    allefaelleneuberechnen();
    // Group A 14 has 12 steps until Land 2 took its table of 15 steps in August 2011.
    for (int monat = 1; monat <= 7; ++monat) EXPECT_EQ(monatssatzvon(2, monat).zeilen[7], 123456) << monat;
}

// The recalculation of all cases writes a file only when one of its records changes. Right after
// one, a second changes no byte and replaces no case file. A health fund's rate typed in for
// December then changes December's records of the cases insured there: their December file is
// written anew with those records, and a case file is replaced exactly when its bytes changed.
TEST_F(Fallfolge, NeuberechnenSchreibtNurDateienMitGeaendertenSaetzen) {
    alleerfassen();
    dialogskript().antworten(Antwort::ok, "Neuberechnen");
    allefaelleneuberechnen();
    // A case file replaced or written gets another inode or modification time.
    auto kennungen = [this] {
        std::map<std::string, std::string> k;
        for (const auto& e : std::filesystem::directory_iterator(benutzer())) {
            if (!e.path().filename().string().starts_with("G2011")) continue;
            struct stat st {};
            ::stat(e.path().c_str(), &st);
            k[e.path().filename().string()] =
                std::to_string(st.st_ino) + "/" + std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
        }
        return k;
    };
    const auto einmal = test::ordnerinhalt(benutzer());
    const auto einmalkennungen = kennungen();
    dialogskript().antworten(Antwort::ok, "Neuberechnen");
    allefaelleneuberechnen();
    EXPECT_EQ(test::unterschiede(einmal, test::ordnerinhalt(benutzer())), std::vector<std::string>{});
    EXPECT_EQ(kennungen(), einmalkennungen);

    // The general rate of fund 0, every case's, from December on.
    std::vector<Monatssatz> dezember;
    for (int fall = 1; fall <= anzahl(); ++fall) dezember.push_back(monatssatzvon(fall, 12));
    Formular& kv = kvsatzneutippen();
    const auto vorher = test::ordnerinhalt(benutzer());
    const auto vorherkennungen = kennungen();
    dialogskript().antworten(Antwort::ok, "Neuberechnen");
    kv.steuer("SSCommand5").klicken();
    ASSERT_FALSE(formulargeladen("KV"));

    const auto nachher = test::ordnerinhalt(benutzer());
    const auto nachherkennungen = kennungen();
    const std::string dezemberdatei = falldateiname(2011, 0, 12);
    const auto unterschiede = test::unterschiede(vorher, nachher);
    EXPECT_NE(std::ranges::find(unterschiede, dezemberdatei), unterschiede.end());
    for (const auto& [name, kennung] : nachherkennungen)
        EXPECT_EQ(kennung != vorherkennungen.at(name), nachher.at(name) != vorher.at(name)) << name;
    int geaendert = 0;
    for (int fall = 1; fall <= anzahl(); ++fall) {
        const Monatssatz& alt = dezember[static_cast<size_t>(fall - 1)];
        const Monatssatz neu = monatssatzvon(fall, 12);
        if (monatssatzkodieren(neu) == monatssatzkodieren(alt)) continue;
        ++geaendert;
        EXPECT_NE(neu.fallkopf[36], alt.fallkopf[36]) << faelle()[static_cast<size_t>(fall - 1)].name;
    }
    EXPECT_GT(geaendert, 0);
    EXPECT_LT(geaendert, anzahl());
}

// The minimum church tax is the case's own Land's, in every path that computes a month: shown on
// the main window, and in the recalculation of all cases, which shows none of them.
TEST_F(Fallfolge, MindestkirchensteuerDesEigenenLandes) {
    // Land 13 levies at least 0.30 EUR a month; a wage tax of a few euros gives less at 9 %.
    auto gering = [](int land) {
        return [land](int) {
            person({land, 25, 0, 0, 39, 0, 1});
            Eingabespalte[7] = 92000;
        };
    };
    fallerfassen(1, gering(13));
    fallerfassen(2, gering(2));
    fallerfassen(3, gering(2));
    programmbeenden();
    programmstarten(2011);
    fallwaehlen(2);
    monatzeigen(6);
    const std::string allein = monatsbytes(2, 6);
    fallwaehlen(1);
    monatzeigen(6);
    const Monatssatz land13 = monatssatzvon(1, 6);
    ASSERT_LT(land13.zeilen[33], 0);
    EXPECT_EQ(land13.zeilen[36], -30);
    fallwaehlen(2);
    monatzeigen(6);
    EXPECT_EQ(test::monatsunterschied(monatsbytes(2, 6), allein), "");
    EXPECT_GT(monatssatzvon(2, 6).zeilen[36], -30);

    // The recalculation of all cases goes from case 1 to case 2 with the main window on case 2.
    dialogskript().antworten(Antwort::ok, "Neuberechnen");
    allefaelleneuberechnen();
    EXPECT_EQ(monatssatzvon(1, 6).zeilen[36], -30);
    EXPECT_EQ(test::monatsunterschied(monatsbytes(2, 6), allein), "");
}

// A tax-free employee share of the supplementary pension is this month's share on the first run.
TEST_F(Fallfolge, SteuerfreierZvkAnteilBeimErstenLauf) {
    fallerfassen(1, [](int) {
        person({2, 25, 0, 0, 6});
        Eingabespalte[7] = 300000;
        zvkanteilsteuerfrei = -1;
    });
    programmbeenden();
    programmstarten(2011);
    fallwaehlen(1);
    monatzeigen(2);
    const auto einmal = test::ordnerinhalt(benutzer());
    const Monatssatz februar = monatssatzvon(1, 2);
    ASSERT_LT(februar.zeilen[41], 0);
    EXPECT_EQ(februar.zeilen[27], 300000 + februar.zeilen[41]);
    monatzeigen(2);
    EXPECT_EQ(test::unterschiede(einmal, test::ordnerinhalt(benutzer())), std::vector<std::string>{});
}

// November counts its own month once: switching November to no pay and back gives the special
// payment of a case whose November was always paid, on the first calculation.
TEST_F(Fallfolge, NovemberZaehltSichEinmal) {
    const test::Eingaben angestellter = [](int) { person({2, 12, 5, 2, 39}); Fallkopf[18] = 0; };
    fallerfassen(1, angestellter);
    fallerfassen(2, angestellter);
    fallwaehlen(1);
    jahrberechnen();
    fallwaehlen(2);
    jahrberechnen();
    monatzeigen(11);
    Fallkopf[4] = 27;  // no pay
    monatberechnen();
    monatzeigen(11);
    Fallkopf[4] = 12;
    monatberechnen();
    const auto einmal = test::ordnerinhalt(benutzer());
    EXPECT_GT(monatssatzvon(2, 11).zeilen[18], 0);
    EXPECT_EQ(monatssatzvon(2, 11).zeilen[18], monatssatzvon(1, 11).zeilen[18]);
    monatzeigen(11);
    EXPECT_EQ(test::unterschiede(einmal, test::ordnerinhalt(benutzer())), std::vector<std::string>{});
}

// A case with its own levy rate takes the employer's rate from that rate, not from the fund of the
// case computed before.
TEST_F(Fallfolge, EigenerUmlagesatzNachFonds) {
    fallerfassen(1, faelle()[9].eingaben);
    fallerfassen(2, [](int) { person({2, 12, 8, 3, 10}); });
    programmbeenden();
    programmstarten(2011);
    fallwaehlen(1);
    monatzeigen(7);
    const std::string allein = monatsbytes(1, 7);
    const Monatssatz juli = monatssatzvon(1, 7);
    // 7.86 % with the reference share of 5.04 %: the employer bears 5.04 + 1.41 = 6.45 %.
    EXPECT_EQ(juli.fallkopf[40], 141);
    ASSERT_GT(juli.zeilen[30], 0);
    EXPECT_EQ(juli.zeilen[31], (int64_t{juli.zeilen[30]} * 645 + 5000) / 10000);
    EXPECT_EQ(juli.zeilen[41], -((int64_t{juli.zeilen[30]} * 141 + 5000) / 10000));
    fallwaehlen(2);
    monatzeigen(7);
    fallwaehlen(1);
    monatzeigen(7);
    EXPECT_EQ(test::monatsunterschied(monatsbytes(1, 7), allein), "");
}

// A year of 2,000,000.00 a month passes the 32-bit range in the sums of earlier months' pay and of
// the contribution lines: the sums are formed wide and held at the field's limit, never wrapped.
TEST_F(Fallfolge, GrosseBetraegeUeberDasJahr) {
    fallerfassen(1, [](int) {
        person({2, 25, 0, 0, 39});
        Eingabespalte[7] = 200000000;
    });
    fallwaehlen(1);
    jahrberechnen();
    const Monatssatz dezember = monatssatzvon(1, 12);
    EXPECT_GT(dezember.zeilen[22], 0);
    EXPECT_LT(dezember.zeilen[33], 0);  // wage tax deducted, not flipped by a wrapped sum
}

}  // namespace
}  // namespace soldara

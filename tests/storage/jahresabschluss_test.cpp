// The year roll-over and the recalculation of all cases.
#include <cstring>

#include "calc/rechenstand.h"
#include "speicherfixture.h"
#include "storage/jahresabschluss.h"
#include "storage/jahreswechsel.h"

namespace soldara {
namespace {

class Jahresabschluss : public test::Speichertest {
protected:
    // Cases 1 to 3 and the spare 4 in `jahr` on every level; December lines 17 to 19 hold one-off
    // payments, line 7 the case number.
    void faelleanlegen(int jahr) {
        ordneroeffnen(jahr);
        saetzeanlegen(4);
        for (int ebene = 0; ebene <= 2; ++ebene) {
            Satzdatei dez(datei(falldateiname(jahr, ebene, 12)), monatssatzlaenge);
            for (int fall = 1; fall <= 3; ++fall) {
                auto roh = dez.lesen(static_cast<size_t>(fall));
                auto s = monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge>(roh.data(), roh.size()));
                s.zeilen[7] = fall * 100 + ebene;
                s.zeilen[17] = 15000;
                s.zeilen[18] = 20000;
                s.zeilen[19] = 5000;
                s.monatsbetraege[10] = 15000;
                s.teilzeitbetraege[12] = 5000;
                s.zeilen[2] = 2800000;
                s.fallkopf[21] = static_cast<int16_t>(fall == 2 ? 2 : 0);
                dez.schreiben(static_cast<size_t>(fall), monatssatzkodieren(s));
            }
        }
        std::filesystem::create_directories(ordner.pfad() / "Texte");
        Satzdatei alt(ordner.pfad() / "Texte" / "MyText10.txt", 35);
        Satzdatei neu(ordner.pfad() / "Texte" / "MyText11.txt", 35);
        alt.schreiben(5002, std::vector<std::byte>(35, std::byte{'k'}));
        neu.schreiben(5100, std::vector<std::byte>(35, std::byte{'n'}));
    }
    Monatssatz monat(int jahr, int ebene, int m, int fall) {
        Satzdatei d(datei(falldateiname(jahr, ebene, m)), monatssatzlaenge);
        auto roh = d.lesen(static_cast<size_t>(fall));
        return monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge>(roh.data(), roh.size()));
    }
    int berechnet = 0;
    void zaehlen() {
        speicherdienste.monatberechnen = [this] {
            ++berechnet;
            // The calculation starts from the entries.
            for (size_t z = 0; z < 4; ++z) Rechenspalte[z] = Eingabespalte[z];
            fallmonatpacken();
        };
    }
};

TEST_F(Jahresabschluss, AlleFaelleVonDezemberNachJanuar) {
    faelleanlegen(2010);
    zaehlen();
    folgemonate = false;
    befehlscode = 1;
    antworten().antworten(Antwort::abbrechen, "Neuberechnen");
    jahr2011fortschreiben();
    EXPECT_EQ(arbeitsjahr, 2011);
    EXPECT_EQ(berechnet, 3 * 3);
    for (int ebene = 0; ebene <= 2; ++ebene) {
        for (int fall = 1; fall <= 3; ++fall) {
            auto jan = monat(2011, ebene, 1, fall);
            EXPECT_EQ(jan.zeilen[7], fall * 100 + ebene);
            EXPECT_EQ(jan.zeilen[17], 0);
            EXPECT_EQ(jan.zeilen[18], 0);
            EXPECT_EQ(jan.zeilen[19], 0);
            EXPECT_EQ(jan.monatsbetraege[10], 0);
            EXPECT_EQ(jan.teilzeitbetraege[12], 0);
            EXPECT_EQ(jan.fallkopf[19], 0);  // recalculated as January
            // Row 22 = 0 starts with 31 days; 2 keeps December's.
            EXPECT_EQ(jan.zeilen[2], fall == 2 ? 2800000 : 3100000) << fall;
        }
        EXPECT_EQ(test::dateiinhalt(datei(falldateiname(2011, ebene, 13))).size(), 4 * stammsatzlaenge);
        // A spare follows the last carried case.
        EXPECT_EQ(std::filesystem::file_size(datei(falldateiname(2011, ebene, 1))), 4 * monatssatzlaenge);
    }
    auto neu = test::dateiinhalt(ordner.pfad() / "Texte" / "MyText11.txt");
    EXPECT_EQ(neu.substr(5001 * 35, 35), std::string(35, 'k'));
    EXPECT_EQ(neu.substr(5099 * 35, 35), std::string(35, 'n'));
    EXPECT_EQ(befehlscode, 1);
    befehlscode = 0;
}

TEST_F(Jahresabschluss, EinzelnerFallNurMitEigenenSaetzen) {
    faelleanlegen(2010);
    zaehlen();
    folgemonate = false;
    befehlscode = 0;
    fallnummer = 3;
    antworten().antworten(Antwort::abbrechen, "Neuberechnen");
    jahr2011fortschreiben();
    for (int ebene = 0; ebene <= 2; ++ebene) {
        EXPECT_EQ(std::filesystem::file_size(datei(falldateiname(2011, ebene, 1))), 4 * monatssatzlaenge);
        EXPECT_EQ(monat(2011, ebene, 1, 3).zeilen[7], 300 + ebene);
        // The gaps hold the template case, named by their number.
        EXPECT_EQ(monat(2011, ebene, 1, 1).zeilen[7], 0);
        EXPECT_EQ(monat(2011, ebene, 1, 1).zeilen[51], 100);
        Satzdatei jahr(datei(falldateiname(2011, ebene, 13)), stammsatzlaenge);
        auto roh = jahr.lesen(2);
        EXPECT_EQ(trimmen(stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(roh.data(), roh.size())).fallname),
                  "Personalfall 2");
    }
    EXPECT_EQ(berechnet, 3);
}

// A new year that already holds more records than the old one has cases: the carried cases take
// their places, every record behind them stays byte for byte, and neither a spare nor the old
// year's blank spare is written over a record of the new year (record 4 holds a case there).
TEST_F(Jahresabschluss, SaetzeDesNeuenJahresHinterDenFaellenBleiben) {
    faelleanlegen(2010);
    zaehlen();
    folgemonate = false;
    auto satzvon = [](const std::string& inhalt, size_t laenge, size_t k) { return inhalt.substr((k - 1) * laenge, laenge); };
    std::vector<std::string> vorher;  // the new year's files before, level by level, month 1 to 13
    for (int ebene = 0; ebene <= 2; ++ebene)
        for (int m = 1; m <= 13; ++m) {
            const size_t laenge = m == 13 ? stammsatzlaenge : monatssatzlaenge;
            const auto muster = Satzdatei(datei(falldateiname(2010, ebene, m)), laenge).lesen(3);
            Satzdatei neu(datei(falldateiname(2011, ebene, m)), laenge);
            for (size_t k = 1; k <= 6; ++k) {
                auto satz = muster;
                satz[laenge - 1] = std::byte(static_cast<unsigned char>('0' + k));
                neu.schreiben(k, satz);
            }
            vorher.push_back(test::dateiinhalt(datei(falldateiname(2011, ebene, m))));
        }
    alledateienschliessen();
    arbeitsdateienoeffnen();
    befehlscode = 1;
    antworten().antworten(Antwort::abbrechen, "Neuberechnen");
    jahr2011fortschreiben();
    ASSERT_EQ(arbeitsjahr, 2011);
    for (int ebene = 0; ebene <= 2; ++ebene) {
        for (int m = 1; m <= 13; ++m) {
            const size_t laenge = m == 13 ? stammsatzlaenge : monatssatzlaenge;
            const std::string& alt = vorher[static_cast<size_t>(ebene * 13 + m - 1)];
            const auto jetzt = test::dateiinhalt(datei(falldateiname(2011, ebene, m)));
            ASSERT_EQ(jetzt.size(), 6 * laenge) << ebene << "/" << m;
            // Months 2 to 12 keep every record; January and the year file all but the carried cases.
            const size_t ab = m == 1 || m == 13 ? 4 : 1;
            for (size_t k = ab; k <= 6; ++k) EXPECT_EQ(satzvon(jetzt, laenge, k), satzvon(alt, laenge, k)) << ebene << "/" << m << "/" << k;
        }
        EXPECT_EQ(monat(2011, ebene, 1, 2).zeilen[7], 200 + ebene);
    }
    befehlscode = 0;
}

// Only cases 1 to 270 have a text of their own (record 5000 + n); record 5271 on is the pay-scheme
// names, which a roll-over of case 271 must leave as the new year holds them.
TEST_F(Jahresabschluss, FalltexteNurBisFall270) {
    faelleanlegen(2010);
    zaehlen();
    folgemonate = false;
    // 272 cases: 4 to 272 as case 3.
    for (int ebene = 0; ebene <= 2; ++ebene)
        for (int m = 1; m <= 13; ++m) {
            Satzdatei d(datei(falldateiname(2010, ebene, m)), m == 13 ? stammsatzlaenge : monatssatzlaenge);
            const auto drei = d.lesen(3);
            for (size_t fall = 4; fall <= 272; ++fall) d.schreiben(fall, drei);
        }
    {
        Satzdatei alt(ordner.pfad() / "Texte" / "MyText10.txt", 35);
        Satzdatei neu(ordner.pfad() / "Texte" / "MyText11.txt", 35);
        alt.schreiben(5270, std::vector<std::byte>(35, std::byte{'f'}));
        alt.schreiben(5271, std::vector<std::byte>(35, std::byte{'p'}));
        neu.schreiben(5271, std::vector<std::byte>(35, std::byte{'q'}));
    }
    for (int fall : {270, 271}) {
        befehlscode = 0;
        fallnummer = fall;
        antworten().antworten(Antwort::abbrechen, "Neuberechnen");
        jahr2011fortschreiben();
        ASSERT_EQ(monat(2011, 0, 1, fall).zeilen[7], 300) << fall;
    }
    const auto neu = test::dateiinhalt(ordner.pfad() / "Texte" / "MyText11.txt");
    EXPECT_EQ(neu.substr(5269 * 35, 35), std::string(35, 'f')) << "case 270 keeps its text";
    EXPECT_EQ(neu.substr(5270 * 35, 35), std::string(35, 'q')) << "the first pay-scheme name stays";
}

TEST_F(Jahresabschluss, NeuberechnungAllerFaelle) {
    faelleanlegen(2011);
    zaehlen();
    arbeitsebene = 1;
    arbeitsdateienoeffnen();
    fallanzahl = 4;
    auto reserve = test::dateiinhalt(datei("G2011P.6")).substr(3 * monatssatzlaenge);
    std::vector<std::string> fusszeilen;
    speicherdienste.fusszeileanzeigen = [&](const std::string& t) { fusszeilen.push_back(t); };
    antworten().antworten(Antwort::ok, "- die Arbeitsebene PLAN.");
    allefaelleneuberechnen();
    EXPECT_EQ(berechnet, 36);
    EXPECT_EQ(test::dateiinhalt(datei("G2011P.6")).substr(3 * monatssatzlaenge), reserve);
    EXPECT_EQ(fusszeilen.back(), "Personalfall 3 12. Monat");
    EXPECT_NE(meldungen()[0].text.find("- das Jahr 2011\r"), std::string::npos);

    berechnet = 0;
    antworten().antworten(Antwort::abbrechen);
    allefaelleneuberechnen();
    EXPECT_EQ(berechnet, 0);

    einstellungssatz.realsperre = 1;
    arbeitsebene = 2;
    antworten().antworten(Antwort::ok).antworten(Antwort::ok, "REAL derzeit gesperrt");
    allefaelleneuberechnen();
    EXPECT_EQ(berechnet, 0);

    arbeitsebene = 0;
    arbeitsdateienoeffnen();
    // A count of one record, which holds case 1: no spare to leave out, the case is recalculated
    // and the count stays. (The spare alone, blank: Nurreserve.)
    fallanzahl = 1;
    antworten().antworten(Antwort::ok);
    allefaelleneuberechnen();
    EXPECT_EQ(berechnet, 12);
    EXPECT_EQ(fallanzahl, 1);
}

// A last record that holds anything is a case, whatever its name: the recalculation of all cases
// computes it too. Here an amount typed into March of the spare on another level.
TEST_F(Jahresabschluss, NeuberechnungNimmtDenLetztenSatzMitDaten) {
    faelleanlegen(2011);
    {
        Satzdatei maerz(datei(falldateiname(2011, 0, 3)), monatssatzlaenge);
        auto roh = maerz.lesen(4);
        auto s = monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge>(roh.data(), roh.size()));
        s.zeilen[8] = 124300;
        maerz.schreiben(4, monatssatzkodieren(s));
    }
    zaehlen();
    arbeitsebene = 1;
    arbeitsdateienoeffnen();
    fallanzahl = 4;
    std::vector<std::string> fusszeilen;
    speicherdienste.fusszeileanzeigen = [&](const std::string& t) { fusszeilen.push_back(t); };
    antworten().antworten(Antwort::ok, "- die Arbeitsebene PLAN.");
    allefaelleneuberechnen();
    EXPECT_EQ(berechnet, 48);
    ASSERT_FALSE(fusszeilen.empty());
    EXPECT_EQ(fusszeilen.back(), "Personalfall 4 12. Monat");
}

TEST_F(Jahresabschluss, KvCodeDerNeuberechnung) {
    struct Fall {
        int kasse, art;
        int satz;  // hundredths of a percent, January
        int16_t vorher, erwartet;
    };
    const Fall faelle[] = {
        // 14.95 % gives 99: the subsidy keeps it, a contribution takes the even 98.
        {5, 1, 1490, 0, 99},  {5, 1, 1495, 0, 99}, {5, 0, 1495, 0, 98},
        {33, 0, 1400, 77, 76},  // fund 33 keeps its rate code, a contribution makes it even
        {33, 2, 1400, 77, 128}, {5, 10, 1500, 0, 100}, {34, 9, 1490, 0, 129},
        {5, 0, 1650, 0, 8},     // above 16 % counted from 16.1 %, not beyond the list
        {5, 0, 0, 42, 42},      // no rate that month: the code stays
    };
    for (const Fall& f : faelle) {
        kvsatztabelle = {};
        kvsatztabelle[0][0][static_cast<size_t>(f.kasse)] = Festkomma::ausganzzahl(f.satz);
        kvsatztabelle[3][0][static_cast<size_t>(f.kasse)] = Festkomma::ausganzzahl(f.satz);
        Fallkopf[46] = static_cast<int16_t>(f.kasse);
        Fallkopf[52] = static_cast<int16_t>(f.art);
        Fallkopf[37] = f.vorher;
        neuberechnungkvcodesetzen(1);
        EXPECT_EQ(Fallkopf[37], f.erwartet) << f.kasse << "/" << f.art << "/" << f.satz;
    }
}

}  // namespace
}  // namespace soldara

#include "storage/jahresvorgaben.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <map>

#include "calc/jahresvorgabewerte.h"
#include "calc/jahreswerte.h"
#include "calc/parameterdateien.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

using test::dateiinhalt;
using test::dateischreiben;
using test::Tempordner;

// A fresh user folder whose working files are opened as at start-up.
class Benutzerordner : public ::testing::Test {
protected:
    void SetUp() override {
        arbeitsstandzuruecksetzen();
        rechenstandzuruecksetzen();
        jahreswertezuruecksetzen();
        datenpfad = ordner.pfad().string() + "/";
        benutzerordner = "User001";
        std::filesystem::create_directories(ordner / "User001");
        arbeitsjahr = 2011;
    }
    void TearDown() override {
        parameterdateienschliessen();
        jahresvorgabendatei.schliessen();
    }
    void oeffnen() {
        parameterdateienoeffnen();
        jahresvorgabenladen();
    }
    std::string datei(const std::string& name) { return dateiinhalt(ordner / "User001" / name); }
    void dateiersetzen(const std::string& name, const std::string& inhalt) {
        dateischreiben(ordner / "User001" / name, inhalt);
    }

    Tempordner ordner;
};

template <typename T>
T wert(const std::string& daten, size_t satz, size_t satzlaenge, size_t offset) {
    T w{};
    std::memcpy(&w, daten.data() + (satz - 1) * satzlaenge + offset, sizeof(T));
    return w;
}
int16_t i16(const std::string& d, size_t satz, size_t offset) { return wert<int16_t>(d, satz, jahresvorgabenlaenge, offset); }
int64_t i64(const std::string& d, size_t satz, size_t offset) { return wert<int64_t>(d, satz, jahresvorgabenlaenge, offset); }
size_t kv(int art, int monat, int kasse) { return 2 * static_cast<size_t>(kvsatzindex(art, monat, kasse)); }

TEST_F(Benutzerordner, NeuerOrdnerBekommtAlleJahresvorgabenAnDenStellenDesSatzes) {
    oeffnen();
    const auto d = datei("soldara11.vee");
    ASSERT_EQ(d.size(), 14 * jahresvorgabenlaenge);
    EXPECT_EQ(d.substr(0, 9 * jahresvorgabenlaenge), std::string(9 * jahresvorgabenlaenge, '\0'));

    // 2009 (record 11): one rate for every fund, the general one falls from 14.6 to 14.0 in July,
    // the reduced one from 14.0 to 13.4 (fund 34 keeps its 0.99).
    for (int kasse = 0; kasse < 35; ++kasse) {
        EXPECT_EQ(i16(d, 11, kv(0, 5, kasse)), 1460) << kasse;
        EXPECT_EQ(i16(d, 11, kv(0, 6, kasse)), 1400) << kasse;
        if (kasse == 34) continue;
        EXPECT_EQ(i16(d, 11, kv(3, 0, kasse)), 1400) << kasse;
        EXPECT_EQ(i16(d, 11, kv(3, 5, kasse)), 1400) << kasse;
        EXPECT_EQ(i16(d, 11, kv(3, 6, kasse)), 1340) << kasse;
        EXPECT_EQ(i16(d, 11, kv(3, 11, kasse)), 1340) << kasse;
    }
    // 2008 (record 10): funds 22 to 32 step by ten, fund 33 breaks the run, fund 34's reduced rate.
    for (int kasse = 22; kasse <= 32; ++kasse) {
        EXPECT_EQ(i16(d, 10, kv(0, 0, kasse)), 1300 + 10 * (kasse - 22));
        EXPECT_EQ(i16(d, 10, kv(3, 0, kasse)), 1200 + 10 * (kasse - 22));
    }
    EXPECT_EQ(i16(d, 10, kv(0, 0, 33)), 1330);
    EXPECT_EQ(i16(d, 10, kv(0, 8, 0)), 1450);
    EXPECT_EQ(i16(d, 10, kv(0, 9, 0)), 1510);
    EXPECT_EQ(i16(d, 10, kv(1, 9, 0)), 390);
    EXPECT_EQ(i16(d, 10, kv(2, 10, 14)), 12);
    for (size_t satz = 10; satz <= 14; ++satz) EXPECT_EQ(i16(d, satz, kv(3, 0, 34)), 99) << satz;

    // Funds 10 and 15 take the law's rates like every other fund; their levies stay their own
    // (fund 10 its 2009 levies, fund 15 its 2010 levies until September).
    for (size_t satz = 12; satz <= 14; ++satz) {
        const int16_t allgemein = satz == 12 ? 1400 : 1460;
        const int16_t ermaessigt = satz == 12 ? 1340 : 1400;
        for (int kasse : {10, 15}) {
            EXPECT_EQ(i16(d, satz, kv(0, 0, kasse)), allgemein) << satz << " " << kasse;
            EXPECT_EQ(i16(d, satz, kv(0, 6, kasse)), allgemein) << satz << " " << kasse;
            EXPECT_EQ(i16(d, satz, kv(3, 0, kasse)), ermaessigt) << satz << " " << kasse;
            EXPECT_EQ(i16(d, satz, kv(3, 9, kasse)), ermaessigt) << satz << " " << kasse;
        }
        EXPECT_EQ(i16(d, satz, kv(1, 0, 10)), 310);
        EXPECT_EQ(i16(d, satz, kv(2, 11, 10)), 9);
    }
    for (size_t satz = 13; satz <= 14; ++satz) {
        EXPECT_EQ(i16(d, satz, kv(1, 8, 15)), 330);
        EXPECT_EQ(i16(d, satz, kv(2, 8, 15)), 20);
        EXPECT_EQ(i16(d, satz, kv(1, 9, 15)), 360);
        EXPECT_EQ(i16(d, satz, kv(2, 9, 15)), 18);
    }

    // 2011 (record 13), the other value groups.
    EXPECT_EQ(i64(d, 13, 3360), 9750);     // PV half rate 0.975 %
    EXPECT_EQ(i64(d, 13, 3368), 99500);    // RV 9.95 %
    EXPECT_EQ(i64(d, 13, 3376), 15000);    // AV 1.5 %
    EXPECT_EQ(i16(d, 13, 3384), 0);
    EXPECT_EQ(i16(d, 13, 3602), -1);
    EXPECT_EQ(i64(d, 13, 3604), 371250LL * 10000);  // KV ceiling West
    EXPECT_EQ(i64(d, 13, 3612), 371250LL * 10000);  // KV ceiling Ost
    EXPECT_EQ(i64(d, 13, 3636), 550000LL * 10000);  // RV ceiling West
    EXPECT_EQ(i64(d, 13, 3644), 480000LL * 10000);  // RV ceiling Ost
    EXPECT_EQ(i64(d, 13, 3668), 1375000LL * 10000); // levy-liable pay West
    EXPECT_EQ(i64(d, 13, 3676), 1162500LL * 10000); // levy-liable pay Ost
    EXPECT_EQ(i64(d, 13, 3684), 40000LL * 10000);   // minor employment
    EXPECT_EQ(wert<int32_t>(d, 13, jahresvorgabenlaenge, 3700), 621046);
    EXPECT_EQ(i64(d, 13, 3740), 78600);   // yearly default levy rate 7.86 %
    EXPECT_EQ(i64(d, 13, 3748), 50400);   // reference rate 5.04 %
    EXPECT_EQ(i64(d, 13, 3780 + 10 * 8), 821400);         // TVöD-Bund West 82.14 %
    EXPECT_EQ(i64(d, 13, 3780 + (38 + 10) * 8), 616000);  // Ost 61.6 %
    EXPECT_EQ(i64(d, 10, 3780 + 8 * 8), 808400);          // Caritas 2008
    EXPECT_EQ(i64(d, 11, 3780 + 8 * 8), 775100);          // from 2009
    EXPECT_EQ(i64(d, 13, 4556), 10000);   // multipliers 1 from January
    EXPECT_EQ(i64(d, 13, 4564), 0);
    EXPECT_EQ(wert<int32_t>(d, 13, jahresvorgabenlaenge, 4620), 13);  // top-up 83 % stored minus 70
    EXPECT_EQ(i16(d, 13, 4704), 184);
    EXPECT_EQ(i16(d, 13, 4714), 1203);
    EXPECT_EQ(wert<float>(d, 13, jahresvorgabenlaenge, 4748), 0.9f);
    EXPECT_EQ(wert<float>(d, 13, jahresvorgabenlaenge, 4752), 0.25f);
    EXPECT_EQ(d.substr(12 * jahresvorgabenlaenge + 4756, 6), "000000");
    EXPECT_EQ(i16(d, 13, 5158 + (2 * 19 + 2) * 2), 3900);   // Berlin, TV-L, from 2011
    EXPECT_EQ(i16(d, 12, 5158 + (2 * 19 + 2) * 2), 4000);   // 2010
    EXPECT_EQ(i16(d, 14, 5158 + (0 * 19 + 16) * 2), 4000);  // Thüringen, civil servants, 2012
    EXPECT_EQ(i16(d, 13, 5158 + (0 * 19 + 16) * 2), 4200);
    EXPECT_EQ(i16(d, 13, 5158 + 18 * 2), 0);                // spare Land slot
    EXPECT_EQ(i16(d, 12, 5650), 410);  // insolvency levy 0.41 % in 2010
    EXPECT_EQ(i16(d, 13, 5650), 0);
    EXPECT_EQ(i16(d, 14, 5650), 40);
}

TEST_F(Benutzerordner, GeladenesJahrStehtInDenNamenDerRechnung) {
    oeffnen();
    EXPECT_EQ(kvsatztabelle[0][0][0], Festkomma::ausganzzahl(1460));
    EXPECT_EQ(kvsatztabelle[2][6][0], Festkomma::ausganzzahl(23));
    // Fund 35 (rate entered per case) is not stored; loading the year gives it the law's rates.
    EXPECT_EQ(kvsatztabelle[0][0][35], Festkomma::ausganzzahl(1460));
    EXPECT_EQ(kvsatztabelle[3][0][35], Festkomma::ausganzzahl(1400));
    EXPECT_EQ(insolvenzumlagesatz, Festkomma{});
    EXPECT_EQ(pvhalbsatz, Festkomma::ausroh(9750));
    EXPECT_EQ(kvbemessungsgrenze[0], 371250.0f);
    EXPECT_EQ(rvbemessungsgrenze[1], 480000.0f);
    EXPECT_EQ(umlagebemessungsgrenzen[0], 1375000);
    EXPECT_EQ(zusatzumlagegrenzen[1], 621046);
    EXPECT_EQ(zvkeigenwerte.vorgabewerte[zvkvorgabeumlagesatz], Festkomma::ausroh(78600));
    EXPECT_EQ(dienstverhaeltnisprozente[1][36], Festkomma::ausroh(624100));
    EXPECT_EQ(kindergeldtabelle, (std::array<int16_t, 8>{0, 184, 368, 558, 773, 988, 1203, 0}));
    EXPECT_EQ(wochenarbeitszeit[arbeitszeitgruppe(15, 5)][10], 4000);  // doctors, NRW
    EXPECT_EQ(wochenarbeitszeit[arbeitszeitgruppe(15, 9)][10], 4200);  // university doctors
    EXPECT_EQ(beamtenmultiplikator, Festkomma::ausganzzahl(1));
    EXPECT_EQ(atzaufstockungbeamte, 83);
    EXPECT_EQ(sachbezugsregeln[13], "011100");  // factory special rules of the benefits in kind
    EXPECT_EQ(sachbezugsregeln[15], "010000");
    // Church tax of 2011, the federal administration East like the West.
    EXPECT_EQ(kirchensteuerlaender[0][2], 60);
    EXPECT_EQ(kirchensteuerlaender[7][3], 15);
    EXPECT_EQ(kirchensteuerlaender[17], kirchensteuerlaender[3]);
    EXPECT_EQ(kirchensteuerlaender[17][0], 9);
    EXPECT_EQ(kirchensteuerschalter, -1);
    // Funds of 2011.
    EXPECT_EQ(atvkassentabellen[5].umlagesatz, 786);
    EXPECT_EQ(atvkassentabellen[31].kapitalbeitrag, 480);
}

// Published legal values of the years, as the loaded working year gives them.
struct Jahreswerte {
    int jahr;
    float kvgrenze, rvwest, rvost;  // cents a month
    int64_t pv, rv, av;             // half rates, ten-thousandths of a percent
    int16_t kind1, kind3, kind4;    // child benefit, euros for 1, 3 and 4 children together
    int64_t insolvenz;              // thousandths of a percent
    int64_t kvjanuar, kvdezember;   // general health rate of fund 0 (hundredths of a percent)
};
constexpr Jahreswerte gesetzlich[] = {
    {2008, 360000, 530000, 450000, 8500, 99500, 16500, 154, 462, 641, 100, 1450, 1510},
    {2009, 367500, 540000, 455000, 9750, 99500, 14000, 164, 498, 693, 100, 1460, 1400},
    {2010, 375000, 550000, 465000, 9750, 99500, 14000, 184, 558, 773, 410, 1400, 1400},
    {2011, 371250, 550000, 480000, 9750, 99500, 15000, 184, 558, 773, 0, 1460, 1460},
    {2012, 382500, 560000, 480000, 9750, 98000, 15000, 184, 558, 773, 40, 1460, 1460},
};

TEST_F(Benutzerordner, VorgabenEntsprechenDenVeroeffentlichtenWertenDesJahres) {
    oeffnen();
    for (const auto& g : gesetzlich) {
        arbeitsjahr = g.jahr;
        jahresvorgabenladen();
        EXPECT_EQ(kvbemessungsgrenze[0], g.kvgrenze) << g.jahr;
        EXPECT_EQ(kvbemessungsgrenze[1], g.kvgrenze) << g.jahr;
        EXPECT_EQ(pvbemessungsgrenze[0], g.kvgrenze) << g.jahr;
        EXPECT_EQ(rvbemessungsgrenze[0], g.rvwest) << g.jahr;
        EXPECT_EQ(avbemessungsgrenze[1], g.rvost) << g.jahr;
        EXPECT_EQ(pvhalbsatz.roh(), g.pv) << g.jahr;
        EXPECT_EQ(rvhalbsatz.roh(), g.rv) << g.jahr;
        EXPECT_EQ(avhalbsatz.roh(), g.av) << g.jahr;
        EXPECT_EQ(geringfuegigkeitsgrenze[0], 40000.0f) << g.jahr;
        EXPECT_EQ(kvzusatzsatz, 0.9f) << g.jahr;
        EXPECT_EQ(kindergeldsummen[0], g.kind1) << g.jahr;
        EXPECT_EQ(kindergeldsummen[2], g.kind3) << g.jahr;
        EXPECT_EQ(kindergeldsummen[3], g.kind4) << g.jahr;
        EXPECT_EQ(insolvenzumlagesatz, Festkomma::ausganzzahl(g.insolvenz)) << g.jahr;
        EXPECT_EQ(kvsatztabelle[0][0][0], Festkomma::ausganzzahl(g.kvjanuar)) << g.jahr;
        EXPECT_EQ(kvsatztabelle[0][11][0], Festkomma::ausganzzahl(g.kvdezember)) << g.jahr;
    }
}

TEST_F(Benutzerordner, SpeichernRundetUndLaedtNachDenRegelnDesSatzes) {
    oeffnen();
    kvsatztabelle[0][0][1] = Festkomma::ausroh(14955000);  // 1495.5
    kvsatztabelle[0][0][2] = Festkomma::ausroh(14945000);  // 1494.5
    kvzusatzsatz = 1.5f;
    pvzusatzsatz = 1.0f;
    atzaufstockungangestellte = 60;  // cannot be stored as the offset: the stored 13 stays
    zuschlagsvorgaben[19][0] = 77;
    jahresvorgabenspeichern();
    const auto d = datei("soldara11.vee");
    EXPECT_EQ(i16(d, 13, kv(0, 0, 1)), 1496);
    EXPECT_EQ(i16(d, 13, kv(0, 0, 2)), 1494);
    EXPECT_EQ(wert<int32_t>(d, 13, jahresvorgabenlaenge, 4620), 13);
    EXPECT_EQ(i16(d, 13, 4388 + 2 * (0 + 2 * 19)), 77);  // lines 19 and 20 are written in full

    zuschlagsvorgaben[19][0] = 5;
    jahresvorgabenladen();
    EXPECT_EQ(kvzusatzsatz, 0.9f);   // a stored 1.5 is no credible extra rate
    EXPECT_EQ(pvzusatzsatz, 1.0f);   // 1.0 is kept
    EXPECT_EQ(atzaufstockungangestellte, 83);
    EXPECT_EQ(zuschlagsvorgaben[19][0], 5);  // line 19 keeps its working value on a reload
}

TEST_F(Benutzerordner, BeschaedigteParameterdateiWirdOhneAndereDateienRepariert) {
    oeffnen();
    const std::string namen[] = {"soldara11.vee", "sonderzahlung.vee", "Jasoza.vee", "atv.vee", "kipausch.vee"};
    std::map<std::string, std::string> vorher;
    for (const auto& n : namen) vorher[n] = datei(n);
    parameterdateienschliessen();
    jahresvorgabendatei.schliessen();

    for (const auto& beschaedigt : namen) {
        // A torn tail: the file ends in the middle of its last record.
        dateiersetzen(beschaedigt, vorher[beschaedigt].substr(0, vorher[beschaedigt].size() - 100));
        oeffnen();
        for (const auto& n : namen) EXPECT_EQ(datei(n), vorher[n]) << beschaedigt << " -> " << n;
        parameterdateienschliessen();
        jahresvorgabendatei.schliessen();
    }

    // A record the user changed stays when a later record is missing.
    auto jasoza = vorher["Jasoza.vee"];
    jasoza[45 * 400] = 1;  // record 46, West position 0
    dateiersetzen("Jasoza.vee", jasoza.substr(0, 100 * 400));
    oeffnen();
    EXPECT_EQ(datei("Jasoza.vee"), jasoza);

    // A yearly record of zeros was never written: it gets that year's factory values.
    auto vee = vorher["soldara11.vee"];
    std::fill(vee.begin() + 11 * jahresvorgabenlaenge, vee.begin() + 12 * jahresvorgabenlaenge, '\0');
    parameterdateienschliessen();
    jahresvorgabendatei.schliessen();
    dateiersetzen("soldara11.vee", vee);
    oeffnen();
    EXPECT_EQ(datei("soldara11.vee"), vorher["soldara11.vee"]);
}

TEST_F(Benutzerordner, KirchensteuerFolgtJahrUndVorgabenInDateiUndSpeicher) {
    oeffnen();
    kirchensteuerlaender[0][2] = 7;
    kirchensteuervorgabenspeichern();
    arbeitsjahr = 2010;
    kirchensteuervorgabenladen();
    EXPECT_EQ(kirchensteuerlaender[0][2], 65);
    arbeitsjahr = 2011;
    kirchensteuervorgabenladen();
    EXPECT_EQ(kirchensteuerlaender[0][2], 7);
    kirchensteuervorgabe2011schreiben();  // restoring the defaults: file and memory together
    EXPECT_EQ(kirchensteuerlaender[0][2], 60);
    EXPECT_EQ(kirchensteuervorgabensatzdekodieren(kirchensteuerdatei.lesen(6)).laender[0][2], 60);
}

}  // namespace
}  // namespace soldara

// The statutory statements in the assembled program: cases typed, computed and saved, the
// statements printed from the menu, their totals checked against the stored month records and
// against the law's figures, and the folder and working state left as they were.

#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "calc/kvcode.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "calc/sozialversicherung.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/uhr.h"
#include "mainwindow/befehle/menuebefehle.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "platform/drucker.h"
#include "platform/qt/qtanwendung.h"
#include "platform/qt/qtdrucker.h"
#include "printing/beitragsnachweis.h"
#include "printing/lohnsteuernachweis.h"
#include "printing/nachweisrahmen.h"
#include "printing/zvknachweis.h"
#include "pdfdruck.h"
#include "programmfixture.h"
#include "satzpruefung.h"
#include "storage/einstellungen.h"
#include "storage/fallbestand.h"
#include "storage/falldateien.h"
#include "../printing/druckprobe.h"

namespace soldara {
namespace {

struct Person {
    int land = 2;
    int schema = 12;
    int gruppe = 8;
    int stufe = 3;
    int fonds = 39;         // row 25: 5 to 38 a fund, 39 none
    int steuerklasse = 0;   // row 33
    int kirche = 1;         // row 36: 1 9 %, 3 none
    int kvkasse = 0;        // row 46
    int bekenntnis = 0;     // row 28
};

void person(const Person& p) {
    Fallkopf[2] = static_cast<int16_t>(p.land);
    Fallkopf[4] = static_cast<int16_t>(p.schema);
    Fallkopf[5] = static_cast<int16_t>(p.gruppe);
    Fallkopf[7] = static_cast<int16_t>(p.stufe);
    Fallkopf[25] = static_cast<int16_t>(p.fonds);
    Fallkopf[28] = static_cast<int16_t>(p.bekenntnis);
    Fallkopf[33] = static_cast<int16_t>(p.steuerklasse);
    Fallkopf[36] = static_cast<int16_t>(p.kirche);
    Fallkopf[46] = static_cast<int16_t>(p.kvkasse);
    kvcodesetzen();
}

// The entries of a case, under its name.
test::Eingaben benannt(std::string name, test::Eingaben eingaben) {
    return [name, eingaben](int monat) {
        stammsatz.fallname = name;
        eingaben(monat);
    };
}

// A marginal job: the employer's flat 13 % health and 15 % pension contributions, no
// unemployment insurance.
void minijob() {
    Fallkopf[37] = kvcodeminijob13;
    Fallkopf[39] = 2;
    Fallkopf[40] = 2;
}

// A mini-job of 400.00 whose employer bears the uniform 2 % and takes a benefit in kind of 100.00
// with a flat tax of 25 % it also bears (special rule 000030): both flat taxes in one month.
test::Eingaben minimitsachbezug() {
    return benannt("Mini mit Sachbezug", [](int) {
        person({.schema = 26, .gruppe = 0, .stufe = 0, .steuerklasse = 53, .kirche = 3, .kvkasse = 34});
        minijob();
        Eingabespalte[12] = 40000;
        test::optionwaehlen(24, 1);
        Eingabespalte[24] = 10000;
        sonderregelcodes[0] = "000030";
    });
}

const std::string& seitentext(const Druckauftrag& a) {
    static std::string text;
    text.clear();
    for (const auto& s : a.seiten) text += s.klartext() + "\f";
    return text;
}

// The amount as the statements print it.
std::string betrag(int64_t cent) { return nachweisbetrag(cent); }

class Nachweise : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        uhrstellen(Kalendertag{2011, 3, 5});
        drucker().ausgabesetzen(nullptr);
        drucker().abbrechen();
        drucker().aufzeichnung().leeren();
    }
    void TearDown() override {
        uhrstellen(std::nullopt);
        Programmtest::TearDown();
    }
    void menue(const std::string& code) {
        zwischentext = code;
        menueauswertung();
    }
    // Prints by the menu: the folder stays byte for byte, the working state as it was, and the
    // case on screen, computed again, writes its own master record.
    void druckenunveraendert(const std::string& code) {
        const auto kopf = Fallkopf;
        const auto spalte = Rechenspalte;
        const auto vorher = test::ordnerinhalt(benutzer());
        menue(code);
        EXPECT_EQ(Fallkopf, kopf) << code;
        EXPECT_EQ(Rechenspalte, spalte) << code;
        EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty()) << code;
        const auto jahrespfad = benutzer() / falldateiname(arbeitsjahr, arbeitsebene, 13);
        const std::string stamm = test::dateiinhalt(jahrespfad);
        aenderungscode = 0;
        monatberechnen();
        const std::string danach = test::dateiinhalt(jahrespfad);
        const size_t eigener = static_cast<size_t>(fallnummer - 1) * stammsatzlaenge;
        EXPECT_EQ(danach.substr(0, eigener), stamm.substr(0, eigener)) << code;
        EXPECT_EQ(danach.substr(eigener + stammsatzlaenge), stamm.substr(eigener + stammsatzlaenge)) << code;
        EXPECT_EQ(danach.substr(eigener + 1535, 35), stamm.substr(eigener + 1535, 35)) << code;  // its own name
    }
    const std::vector<Druckauftrag>& auftraege() { return drucker().aufzeichnung().auftraege(); }

    // A small level: church tax shared (codes 3 and 5), a civil servant, a mini-job, a case
    // without church, a part-time-retirement top-up in line 34, a child benefit in line 34.
    void ebeneerfassen() {
        fallerfassen(1, benannt("Anna Evangelisch-Katholisch", [](int) { person({.kirche = 1, .kvkasse = 3, .bekenntnis = 3}); }));
        fallerfassen(2, benannt("Bernd Beamter", [](int) { person({.land = 5, .schema = 0, .gruppe = 9, .stufe = 5, .steuerklasse = 21, .kvkasse = 7, .bekenntnis = 5}); }));
        fallerfassen(3, benannt("Carla Minijob", [](int) {
            person({.schema = 26, .gruppe = 0, .stufe = 0, .steuerklasse = 54, .kirche = 3, .kvkasse = 34});
            minijob();
            Eingabespalte[12] = 40000;
        }));
        fallerfassen(4, benannt("Dora Altersteilzeit", [](int) { person({.kirche = 3, .kvkasse = 7, .bekenntnis = 6}); test::optionwaehlen(34, 8); }));
        fallerfassen(5, benannt("Emil Kindergeld", [](int) { person({.kvkasse = 3, .bekenntnis = 1}); test::optionwaehlen(34, 1); }));
        abschliessen();
    }
    // The level as page 150 leaves it: a blank spare behind the last case.
    void abschliessen() {
        reservesichern();
        fallwaehlen(1);
        monatzeigen(3);
    }
};

TEST_F(Nachweise, LohnsteuerMonatSummiertDieGespeichertenZeilen) {
    ebeneerfassen();
    druckenunveraendert("Y52");
    ASSERT_EQ(auftraege().size(), 1u);

    const Lohnsteuernachweis n = lohnsteuernachweismonat(3);
    // Totals from the stored fields, independently of the statement's row builder.
    std::array<int64_t, 11> erwartet{};
    int gelistet = 0;
    for (int fall = 1; fall <= 5; ++fall) {
        const Monatssatz s = monatssatzvon(fall, 3);
        if (s.zeilen[45] == 0) continue;
        ++gelistet;
        // The mini-job office collects the uniform 2 % flat tax (§ 40a Abs. 6 EStG), not this one.
        const bool minijobstelle = s.fallkopf[45] == 34;
        if (!(minijobstelle && s.fallkopf[32] == 54)) erwartet[0] -= s.zeilen[33];
        erwartet[1] -= s.zeilen[35];
        const int64_t c = -s.zeilen[36];
        switch (s.fallkopf[27]) {
            case 0: erwartet[2] += c; break;
            case 1: erwartet[3] += c; break;
            case 3: erwartet[2] += c / 2; erwartet[3] += c - c / 2; break;
            case 5: erwartet[3] += c / 2; erwartet[4] += c - c / 2; break;
            default: break;
        }
        erwartet[5] += s.zeilen[32] + (minijobstelle && s.fallkopf[32] == 53 ? 0 : s.arbeitgeberblock[4]);
        erwartet[6] += s.arbeitgeberblock[23] + s.arbeitgeberblock[5];
        if (s.fallkopf[33] < 8 || s.fallkopf[33] > 10) erwartet[10] += s.zeilen[34];
    }
    EXPECT_EQ(static_cast<int>(n.zeilen.size()), gelistet);
    for (size_t i = 0; i < 11; ++i) EXPECT_EQ(n.summen[i], erwartet[i]) << i;
    // 184,00 child benefit for one child in 2011 (§ 66 EStG), the top-up of case 4 is none.
    EXPECT_EQ(erwartet[10], 18400);
    EXPECT_GT(erwartet[3], 0);
    EXPECT_GT(erwartet[4], 0);

    const std::string text = seitentext(auftraege()[0]);
    EXPECT_NE(text.find("L O H N S T E U E R   -   N A C H W E I S    für den Monat   M Ä R Z   2011"), std::string::npos);
    const int64_t an = erwartet[0] - erwartet[10] + erwartet[1] + erwartet[2] + erwartet[3] + erwartet[4];
    const int64_t ag = erwartet[5] + erwartet[6] + erwartet[7] + erwartet[8] + erwartet[9];
    const size_t z = text.find("= Abzuliefernde Summe");
    ASSERT_NE(z, std::string::npos);
    const std::string zeile = text.substr(z, text.find('\n', z) - z);
    EXPECT_NE(zeile.find(betrag(an)), std::string::npos) << zeile;
    EXPECT_NE(zeile.find(betrag(an + ag)), std::string::npos) << zeile;
    EXPECT_NE(text.find("./. Kindergeld"), std::string::npos);

    // The clerk's keys Y, 5, 2 on the main window print the same statement.
    drucker().aufzeichnung().leeren();
    for (char taste : std::string("Y52")) formular("form1").tastedruecken(taste);
    ASSERT_EQ(auftraege().size(), 1u);
    EXPECT_EQ(seitentext(auftraege()[0]), text);
}

// One case alone: the twelve monthly statements add up, column by column, to the year's.
TEST_F(Nachweise, ZwoelfMonateErgebenDasJahr) {
    fallerfassen(1, benannt("Anna Allein", [](int monat) {
        person({.kirche = 1, .bekenntnis = 3});
        test::optionwaehlen(34, monat <= 6 ? 1 : 11);
    }));
    abschliessen();
    ASSERT_EQ(fallanzahl, 2);
    const Lohnsteuernachweis jahr = lohnsteuernachweisjahr(1);
    ASSERT_EQ(jahr.zeilen.size(), 12u);
    std::array<int64_t, 11> summe{};
    for (int monat = 1; monat <= 12; ++monat) {
        const Lohnsteuernachweis m = lohnsteuernachweismonat(monat);
        for (size_t i = 0; i < 11; ++i) summe[i] += m.summen[i];
    }
    EXPECT_EQ(summe, jahr.summen);
    EXPECT_GT(jahr.summen[10], 0);  // option 11 is child benefit too
    menue("Y56");
    ASSERT_EQ(auftraege().size(), 1u);
    const std::string text = seitentext(auftraege()[0]);
    EXPECT_NE(text.find("L O H N S T E U E R   -   N A C H W E I S    2011   für"), std::string::npos);
    EXPECT_NE(text.find("Dezember  2011"), std::string::npos);
}

// Independent of the statement's row builder: what a case line of an insurer adds, from the
// stored fields as the law assigns them.
std::array<int64_t, 15> beitraegegespeichert(const Monatssatz& s, bool u3) {
    std::array<int64_t, 15> f{};
    const auto zl = [&](int n) -> int64_t { return s.zeilen[static_cast<size_t>(n)]; };
    const auto ag = [&](int n) -> int64_t { return s.arbeitgeberblock[static_cast<size_t>(n)]; };
    f[0] = zl(29);
    f[1] = zl(28);
    if (zl(37) < 0) f[2] = ag(0), f[3] = -zl(37);
    f[4] = -ag(26);
    const int pflege = s.fallkopf[37];
    if (pflege == 0 || pflege == 2 || (pflege >= 6 && pflege <= 8)) {
        if (zl(38) < 0) f[5] = ag(1), f[6] = -zl(38);
        f[7] = -ag(27);
    }
    if (s.fallkopf[3] >= 6 && zl(39) <= 0) f[8] = ag(2), f[9] = -zl(39);
    f[10] = ag(3);
    f[11] = -zl(40);
    f[12] = ag(29);
    f[13] = ag(30);
    f[14] = u3 ? insolvenzgeldumlageberechnen(static_cast<int32_t>(ag(34))) : 0;
    return f;
}

TEST_F(Nachweise, BeitragsnachweiseAllerKassenInEinemAuftrag) {
    ebeneerfassen();
    druckenunveraendert("Y50");
    ASSERT_EQ(auftraege().size(), 1u);
    const Druckauftrag& a = auftraege()[0];
    // Insurers 3 and 7 and the mini-job office, each on a page of its own. The blank spare behind
    // the last case owes nothing: its insurer 0 gets no page.
    ASSERT_EQ(a.seiten.size(), 3u);
    for (const auto& seite : a.seiten) {
        EXPECT_EQ(seite.ausrichtung, Ausrichtung::querformat);
        EXPECT_NE(seite.klartext().find("Beitragsnachweis M Ä R Z   2011"), std::string::npos);
        EXPECT_NE(seite.klartext().find("05.03.2011"), std::string::npos);  // today, from the clock
        for (const auto& t : seite.texte) {
            const bool regel = t.text.find_first_not_of('_') == std::string::npos;
            if (!regel) {
                EXPECT_LE(t.x + drucker().aufzeichnung().textbreite(t.schrift, t.text), a4hoehe) << t.text;
            }
        }
    }
    EXPECT_NE(a.seiten[0].klartext().find(trimmen(auswahleintrag(46, 3))), std::string::npos);
    EXPECT_NE(a.seiten[1].klartext().find(trimmen(auswahleintrag(46, 7))), std::string::npos);
    EXPECT_NE(a.seiten[2].klartext().find("hier: Deutsche Rentenversicherung Knappschaft-Bahn-See,"), std::string::npos);
    EXPECT_NE(a.seiten[0].klartext().find("Anna Evangelisch-Ka"), std::string::npos);
    EXPECT_EQ(a.seiten[1].klartext().find("Anna"), std::string::npos);

    // Every total is the sum of the stored fields of the listed cases; together they cover all
    // cases with pay but the mini-job.
    const Beitragslauf lauf = beitragslaufbilden(3);
    ASSERT_EQ(lauf.kassen.size(), 2u);  // the spare's insurer owes nothing and is not in the run
    std::array<int64_t, 15> alle{}, erwartet{};
    for (const Beitragsnachweis& n : lauf.kassen)
        for (size_t i = 0; i < 15; ++i) alle[i] += n.summen[i];
    for (int fall = 1; fall <= 5; ++fall) {
        const Monatssatz s = monatssatzvon(fall, 3);
        if (s.fallkopf[45] == minijobstelle) continue;
        const auto f = beitraegegespeichert(s, false);
        for (size_t i = 0; i < 15; ++i) erwartet[i] += f[i];
    }
    EXPECT_EQ(alle, erwartet);
    EXPECT_GT(erwartet[8], 0);
    EXPECT_EQ(lauf.kassen[1].zeilen.size(), 2u);  // the civil servant and the top-up case of insurer 7
    ASSERT_TRUE(lauf.minijob);
    EXPECT_EQ(lauf.minijob->zeilen.size(), 1u);

    // The mini-job statement alone: its own job, ended once, the printer's orientation as before.
    drucker().aufzeichnung().leeren();
    const Ausrichtung vorher = drucker().ausrichtung();
    menue("Y51");
    ASSERT_EQ(auftraege().size(), 1u);
    EXPECT_EQ(auftraege()[0].seiten.size(), 1u);
    EXPECT_EQ(drucker().ausrichtung(), vorher);
}

// The law's figures of 2011 and 2010 on 3,000.00 liable pay of a childless employee, and a
// mini-job of 400.00 with the flat-rate tax borne by the employee.
TEST_F(Nachweise, BeitraegeNachDemGesetz) {
    struct Fall {
        int jahr;
        int64_t kvag, kvan, kvzusatz, pvag, pvan, pvzusatz, rvag, alvag, u3;
    };
    for (const Fall& f : {Fall{2011, 21900, 21900, 2700, 2925, 2925, 750, 29850, 4500, 0},
                         Fall{2010, 21000, 21000, 2700, 2925, 2925, 750, 29850, 4200, 1230}}) {
        if (f.jahr != arbeitsjahr) {
            programmbeenden();
            programmstarten(f.jahr);
        }
        fallerfassen(1, benannt("Gesetz Kinderlos", [](int) {
            person({.schema = 25, .gruppe = 0, .stufe = 0, .kirche = 3, .kvkasse = 3});
            Fallkopf[26] = 3;  // 0.9 % extra and the childless surcharge
            Fallkopf[38] = 0;
            Eingabespalte[7] = 300000;
            stammsatz.umlage3pflicht = -1;
        }));
        fallerfassen(2, benannt("Minijob 400", [](int) {
            person({.schema = 26, .gruppe = 0, .stufe = 0, .steuerklasse = 54, .kirche = 3, .kvkasse = 34});
            minijob();
            Eingabespalte[12] = 40000;
        }));
        abschliessen();
        const Beitragsnachweis n = beitragsnachweiskasse(3, 3);
        ASSERT_EQ(n.zeilen.size(), 1u) << f.jahr;
        const auto& t = n.summen;
        EXPECT_EQ(t[0], 300000) << f.jahr;
        EXPECT_EQ((std::array<int64_t, 5>{t[2], t[3], t[4], t[2] + t[3] + t[4], t[8]}),
                  (std::array<int64_t, 5>{f.kvag, f.kvan, f.kvzusatz, f.kvag + f.kvan + f.kvzusatz, f.rvag}))
            << f.jahr;
        EXPECT_EQ((std::array<int64_t, 3>{t[5], t[6], t[7]}), (std::array<int64_t, 3>{f.pvag, f.pvan, f.pvzusatz})) << f.jahr;
        EXPECT_EQ(t[9], f.rvag) << f.jahr;
        EXPECT_EQ(t[10], f.alvag) << f.jahr;
        EXPECT_EQ(t[11], f.alvag) << f.jahr;
        EXPECT_EQ(t[14], f.u3) << f.jahr;
        const Minijobnachweis m = minijobnachweis(3);
        ASSERT_EQ(m.zeilen.size(), 1u);
        EXPECT_EQ(m.summen[0], 40000);
        EXPECT_EQ(m.summen[2], 5200);               // 13 % (§ 249b SGB V)
        EXPECT_EQ(m.summen[3] + m.summen[4], 6000);  // 15 % (§ 172 SGB VI)
        EXPECT_EQ(m.pauschalan, 800);               // 2 % (§ 40a EStG)
    }
}

// One case alone: twelve monthly lines of its insurer add up to its year.
TEST_F(Nachweise, BeitraegeZwoelfMonateErgebenDasJahr) {
    fallerfassen(1, benannt("Anna Allein", [](int monat) {
        person({.kvkasse = monat < 7 ? 3 : 7});
        stammsatz.umlage3pflicht = -1;
    }));
    abschliessen();
    const Beitragsnachweis jahr = beitragsnachweisjahr(1);
    ASSERT_EQ(jahr.zeilen.size(), 12u);
    std::array<int64_t, 15> summe{};
    for (int monat = 1; monat <= 12; ++monat)
        for (const Beitragsnachweis& n : beitragslaufbilden(monat).kassen)
            for (size_t i = 0; i < 15; ++i) summe[i] += n.summen[i];
    EXPECT_EQ(summe, jahr.summen);
    EXPECT_EQ(jahr.zeilen[0].kasse, trimmen(auswahleintrag(46, 3)));
    EXPECT_EQ(jahr.zeilen[11].kasse, trimmen(auswahleintrag(46, 7)));
    menue("Y55");
    ASSERT_EQ(auftraege().size(), 1u);
    EXPECT_NE(seitentext(auftraege()[0]).find("U3= Umlage Insolvenzgeld"), std::string::npos);
}

// On the year no month statement prints: a message, no job.
TEST_F(Nachweise, JahrAngezeigtKeinMonatsnachweis) {
    ebeneerfassen();
    Fallkopf[20] = 12;
    for (const char* code : {"Y50", "Y51", "Y52"}) {
        dialogskript().antworten(Antwort::ok, "Bitte wählen Sie zuerst einen Monat aus.");
        menue(code);
    }
    EXPECT_TRUE(auftraege().empty());
    EXPECT_FALSE(drucker().imauftrag());
}

// A printer that fails: a message names the statement, nothing is recorded as printed.
TEST_F(Nachweise, FehlerDesDruckersWirdGemeldet) {
    ebeneerfassen();
    drucker().aufzeichnung().fehlerbeimende = "Die Druckdatei konnte nicht geschrieben werden.";
    for (const auto& [code, name] : {std::pair{"Y50", "Beitragsnachweis"}, std::pair{"Y52", "Lohnsteuernachweis"},
                                     std::pair{"Y51", "Minijob"}, std::pair{"Y55", "Beitragsnachweis"}}) {
        dialogskript().antworten(Antwort::ok, name);
        menue(code);
    }
    drucker().aufzeichnung().fehlerbeimende.reset();
    EXPECT_TRUE(auftraege().empty());
}

// The levy statement of a month: only cases paying into a fund, each amount from the stored
// fields, the employee's contribution shown once.
TEST_F(Nachweise, ZvkMonatUndJahr) {
    fallerfassen(1, benannt("Fonds Fuenf", [](int) { person({.fonds = 5, .kvkasse = 3}); }));
    fallerfassen(2, benannt("Fonds Gut Verdienend", [](int) {
        person({.schema = 25, .gruppe = 0, .stufe = 0, .fonds = 5, .kvkasse = 3});
        Eingabespalte[7] = 900000;
    }));
    fallerfassen(3, benannt("Beamter Ohne Fonds", [](int) { person({.land = 5, .schema = 0, .gruppe = 9, .stufe = 5, .steuerklasse = 21, .kvkasse = 7}); }));
    abschliessen();
    druckenunveraendert("Y53");
    ASSERT_EQ(auftraege().size(), 1u);
    const Zvknachweis n = zvknachweismonat(3);
    ASSERT_EQ(n.eintraege.size(), 4u);
    EXPECT_FALSE(n.eintraege[2]);  // the civil servant has no line but keeps his bar line
    EXPECT_FALSE(n.eintraege[3]);  // so does the blank spare
    std::array<int64_t, 8> erwartet{};
    int64_t an = 0;
    for (int fall = 1; fall <= 2; ++fall) {
        const Monatssatz s = monatssatzvon(fall, 3);
        erwartet[0] += s.zeilen[30];
        erwartet[1] += s.zeilen[31] - s.arbeitgeberblock[20];
        erwartet[3] += s.zeilen[5];
        erwartet[5] += s.arbeitgeberblock[25];
        erwartet[6] += s.arbeitgeberblock[21];
        erwartet[7] += s.arbeitgeberblock[20];
        an -= s.zeilen[41];
    }
    EXPECT_EQ(n.summen[0], erwartet[0]);
    EXPECT_EQ(n.summen[1], erwartet[1]);
    EXPECT_EQ(n.summen[2] + n.summen[4], an);  // once, under one of the two heads
    for (size_t i : {3u, 5u, 6u, 7u}) EXPECT_EQ(n.summen[i], erwartet[i]) << i;
    const std::string text = seitentext(auftraege()[0]);
    EXPECT_NE(text.find("Z V K - UMLAGENACHWEIS  für den Monat   M Ä R Z    2011"), std::string::npos);
    EXPECT_NE(text.find(std::string(160, '=')), std::string::npos);

    // Case 1 alone over the year: twelve months add up to the year and the employer's cost.
    fallwaehlen(1);
    monatzeigen(3);
    const Zvknachweis jahr = zvknachweisjahr(1);
    std::array<int64_t, 8> summe{};
    for (int monat = 1; monat <= 12; ++monat) {
        const Zvknachweis m = zvknachweismonat(monat);
        if (m.eintraege[0])
            for (size_t i = 0; i < 8; ++i) summe[i] += m.eintraege[0]->betraege[i];
    }
    EXPECT_EQ(summe, jahr.summen);
    drucker().aufzeichnung().leeren();
    druckenunveraendert("Y54");
    ASSERT_EQ(auftraege().size(), 1u);
    const std::string jahrestext = seitentext(auftraege()[0]);
    const size_t p = jahrestext.find("SUMME");
    ASSERT_NE(p, std::string::npos);
    EXPECT_NE(jahrestext.find(betrag(jahr.summen[1] + jahr.summen[7] + jahr.summen[5] + jahr.summen[3]), p), std::string::npos);
}

// The employee's contribution goes to the capital column only where the fund's employee share
// lies there alone; a fund record of zeros shows it under the levy, never nowhere.
TEST_F(Nachweise, ZvkArbeitnehmeranteilGenauEinmal) {
    Monatssatz s;
    s.fallkopf[3] = 12;   // pay scheme
    s.fallkopf[24] = 7;   // fund option
    s.zeilen[25] = 786;
    s.zeilen[41] = -14100;
    struct Fall {
        int16_t umlagean, kapitalan;
        int64_t normal, kapital;
    };
    const auto gemerkt = atvkassentabellen[7];
    for (const Fall& f : {Fall{141, 0, 14100, 0}, Fall{0, 40, 0, 14100}, Fall{141, 40, 14100, 0}, Fall{0, 0, 14100, 0}}) {
        atvkassentabellen[7].umlageanteilan = f.umlagean;
        atvkassentabellen[7].kapitalanteilan = f.kapitalan;
        const auto z = zvkbetraege(s);
        ASSERT_TRUE(z);
        EXPECT_EQ(z->betraege[2], f.normal) << f.umlagean << "/" << f.kapitalan;
        EXPECT_EQ(z->betraege[4], f.kapital) << f.umlagean << "/" << f.kapitalan;
    }
    atvkassentabellen[7] = gemerkt;
    s.fallkopf[3] = 4;
    EXPECT_FALSE(zvkbetraege(s));
}

// The frame lines are lifted on a laser printer only.
TEST_F(Nachweise, ZvkHubNurBeimLaserdrucker) {
    fallerfassen(1, benannt("Fonds Fuenf", [](int) { person({.fonds = 5, .kvkasse = 3}); }));
    abschliessen();
    int32_t letzte[2] = {};
    for (int art : {0, 1}) {
        einstellungssatz.druckerart = static_cast<int16_t>(art);
        drucker().aufzeichnung().leeren();
        menue("Y53");
        ASSERT_EQ(auftraege().size(), 1u);
        const auto& texte = auftraege()[0].seiten.at(0).texte;
        letzte[art] = texte.back().y;
        if (art == 1) {
            for (size_t i = 1; i < texte.size(); ++i) EXPECT_GE(texte[i].y, texte[i - 1].y);
        }
    }
    EXPECT_LT(letzte[0], letzte[1]);
}

// 150 cases of one insurer run on over the following pages without a text off the page; the eject at the
// end of the only statement leaves no empty page behind.
TEST_F(Nachweise, LangeListeLaeuftAufDieZweiteSeite) {
    fallerfassen(1, benannt("Fall 1", [](int) { person({.kvkasse = 35}); }));
    constexpr int anzahl = 150;
    for (int fall = 2; fall <= anzahl; ++fall) {
        for (auto& datei : monatsdateien) datei.schreiben(static_cast<size_t>(fall), datei.lesen(1));
        Stammsatz st = stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(jahresdatei.lesen(1).data(), stammsatzlaenge));
        st.fallname = "Fall " + std::to_string(fall);
        jahresdatei.schreiben(static_cast<size_t>(fall), stammsatzkodieren(st));
    }
    fallanzahl = anzahl + 1;
    fallwaehlen(1);
    monatzeigen(3);
    menue("Y50");
    ASSERT_EQ(auftraege().size(), 1u);
    const auto& seiten = auftraege()[0].seiten;
    ASSERT_GE(seiten.size(), 2u);
    for (const auto& seite : seiten) {
        ASSERT_FALSE(seite.texte.empty());
        for (const auto& t : seite.texte) {
            EXPECT_LE(t.y + zeilenhoehe(t.schrift), a4breite) << t.text;
            if (t.text.find_first_not_of('_') != std::string::npos) {
                EXPECT_LE(t.x + drucker().aufzeichnung().textbreite(t.schrift, t.text), a4hoehe) << t.text;
            }
        }
    }
    // The record behind the last case was never written: read as a blank spare of insurer 0,
    // which owes nothing and gets no page; the cases' statement comes first.
    EXPECT_NE(seiten[0].klartext().find("Fall 1 "), std::string::npos);
    EXPECT_NE(seiten.back().klartext().find("Gesamtsumme:"), std::string::npos);
    EXPECT_NE(seiten.back().klartext().find("In dieser Aufstellung"), std::string::npos);
    const Beitragsnachweis n = beitragsnachweiskasse(3, 35);
    EXPECT_EQ(n.zeilen.size(), static_cast<size_t>(anzahl));
    EXPECT_EQ(n.summen[0], anzahl * int64_t{monatssatzvon(1, 3).zeilen[29]});
}

// A case whose stored insurer is no insurer of the list is named after the run, not dropped
// silently; the statements of the others print.
TEST_F(Nachweise, UngueltigeKasseWirdGenannt) {
    ebeneerfassen();
    Monatssatz s = monatssatzvon(2, 3);
    s.fallkopf[45] = 40;
    monatsdateien[2].schreiben(2, monatssatzkodieren(s));
    dialogskript().antworten(Antwort::ok, "Bernd Beamter");
    menue("Y50");
    ASSERT_EQ(auftraege().size(), 1u);
    EXPECT_EQ(seitentext(auftraege()[0]).find("Bernd"), std::string::npos);
}

// Where the amounts, the fonts and the dates stand on the recording printer.
TEST_F(Nachweise, SpaltenSchriftenUndBriefkopfdatum) {
    ebeneerfassen();
    briefkopf[2] = "  31.03.2011        ";
    menue("Y52");
    menue("Y50");
    ASSERT_EQ(auftraege().size(), 2u);
    const Druckseite& lst = auftraege()[0].seiten.at(0);
    // The date field as stored, leading blanks included, at column 90 of 12 pt.
    const int32_t spalte12 = durchschnittsbreite(Schrift{"courier new", 12, true, false, false});
    bool datum = false;
    for (const auto& t : lst.texte)
        if (t.text == "  31.03.2011") datum = t.x == 89 * spalte12;
    EXPECT_TRUE(datum);
    // The totals line: bold, each amount's last digit in its column (8 pt).
    const int32_t spalte8 = durchschnittsbreite(Schrift{"courier new", 8, false, false, false});
    const Drucktext* summe = nullptr;
    for (const auto& t : lst.texte)
        if (t.text == "Summe") summe = &t;
    ASSERT_TRUE(summe);
    EXPECT_TRUE(summe->schrift.fett);
    std::vector<int32_t> enden;
    for (const auto& t : lst.texte)
        if (t.y == summe->y && &t != summe) enden.push_back(t.x + drucker().aufzeichnung().textbreite(t.schrift, t.text));
    ASSERT_EQ(enden.size(), 11u);
    const int letzte[] = {29, 41, 53, 65, 77, 91, 103, 115, 127, 139, 157};
    for (size_t i = 0; i < 11; ++i) EXPECT_EQ(enden[i], letzte[i] * spalte8) << i;
    // Case lines regular; names on the contribution statement in the narrow face; the trimmed
    // preset date there.
    for (const auto& t : lst.texte) {
        if (t.text.rfind("Anna", 0) == 0) {
            EXPECT_FALSE(t.schrift.fett);
        }
    }
    const Druckseite& bn = auftraege()[1].seiten.at(0);  // the spare's insurer 0 gets no page
    bool tabellenschrift = false, vorgabe = false;
    for (const auto& t : bn.texte) {
        if (t.text.rfind("Anna", 0) == 0) tabellenschrift = t.schrift.name == "Arial narrow";
        if (t.text == "31.03.2011") vorgabe = true;
    }
    EXPECT_TRUE(tabellenschrift);
    EXPECT_TRUE(vorgabe);
}

// Insurers whose cases owe nothing get no statement: a page without a line says nothing, and
// when no insurer is owed anything the clerk is told so instead of a job of blank pages. The
// mini-job statement alone prints its head without a mini-job case.
TEST_F(Nachweise, KassenOhneEntgeltUndMinijobOhneFall) {
    for (int fall : {1, 2}) {
        fallerfassen(fall, benannt("Ohne Entgelt " + std::to_string(fall), [fall](int) {
            person({.schema = 25, .gruppe = 0, .stufe = 0, .kvkasse = fall == 1 ? 3 : 7});
            Eingabespalte[7] = 0;
        }));
    }
    abschliessen();
    dialogskript().antworten(Antwort::ok, "Für den Monat 03/2011 ist keiner Krankenkasse ein Beitrag nachzuweisen.");
    menue("Y50");
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_TRUE(auftraege().empty());
    drucker().aufzeichnung().leeren();
    menue("Y51");
    ASSERT_EQ(auftraege().size(), 1u);
    ASSERT_EQ(auftraege()[0].seiten.size(), 1u);
    const std::string text = auftraege()[0].seiten[0].klartext();
    EXPECT_NE(text.find("hier: Deutsche Rentenversicherung Knappschaft-Bahn-See,"), std::string::npos);
    EXPECT_NE(text.find("Minijob-Zentrale, 45115 Essen, (für sog. Mini-Jobs)"), std::string::npos);
    EXPECT_NE(text.find("Gesamtsumme:"), std::string::npos);
}

// A mini-job of 500,00 a month is no marginal job: the sheet said so, yet its months hold the flat
// contributions the clerk set. The office's statement prints what each month holds (left off, they
// stood on no statement at all) and names the case with the regular pay of the month, on the page and to the
// clerk; the 400,00 job stays on it unnamed.
TEST_F(Nachweise, MinijobUeberDerGrenzeWirdGedrucktUndGenannt) {
    for (const auto& [fall, name, cent] : {std::tuple{1, "Carla Minijob", 40000}, std::tuple{2, "Otto Ueber", 50000}})
        fallerfassen(fall, benannt(name, [cent](int) {
            person({.schema = 26, .gruppe = 0, .stufe = 0, .steuerklasse = 54, .kirche = 3, .kvkasse = 34});
            minijob();
            Eingabespalte[12] = cent;
        }));
    abschliessen();
    for (const char* code : {"Y51", "Y50"}) {
        SCOPED_TRACE(code);
        drucker().aufzeichnung().leeren();
        dialogskript().antworten(Antwort::ok, "Fall 2: Otto Ueber (500,00 EURO regelmäßiges Arbeitsentgelt im Monat)");
        menue(code);
        EXPECT_EQ(dialogskript().offen(), 0u) << "Otto nicht genannt";
        ASSERT_EQ(auftraege().size(), 1u);
        const std::string text = seitentext(auftraege()[0]);
        EXPECT_NE(text.find("Carla Minijob"), std::string::npos);
        EXPECT_NE(text.find("Otto Ueber"), std::string::npos);
        EXPECT_NE(text.find("Fall 2: Otto Ueber (500,00 EURO regelmäßiges Arbeitsentgelt im Monat)"), std::string::npos) << text;
        EXPECT_EQ(text.find("Fall 1:"), std::string::npos) << text;
    }
    const Monatssatz otto = monatssatzvon(2, 3);
    const Minijobnachweis m = minijobnachweis(3);
    ASSERT_EQ(m.zeilen.size(), 2u);
    EXPECT_EQ(m.summen[0], 90000);
    EXPECT_EQ(m.summen[2], 5200 + otto.arbeitgeberblock[0]);
    EXPECT_EQ(m.zeilen[1].felder[2], otto.arbeitgeberblock[0]);
    EXPECT_GT(otto.arbeitgeberblock[0], 0);
    ASSERT_EQ(m.ueberdergrenze.size(), 1u);
}


// The columns of the bars of a printed line, counted in characters.
std::vector<size_t> strichspalten(const std::string& zeile) {
    std::vector<size_t> spalten;
    size_t spalte = 0;
    for (size_t i = 0; i < zeile.size(); ++spalte)
        if (utf8lesen(zeile, i) == U'|') spalten.push_back(spalte);
    return spalten;
}

// The mini-job statement goes to the office by its name since 2005 and lists the contribution
// groups of the working year: one pension insurance, 0500 for the flat contribution and 0100 for
// one who waived the exemption, workers and salaried employees alike; the insolvency levy under
// 0050 from 2009 only, when the office began to collect it. Every bar of the head's key line
// stands in each case line and in the totals, and the names are set in the narrow face, on the
// insurers' statements as on the office's.
TEST_F(Nachweise, MinijobnachweisNachDenBeitragsgruppenDesJahres) {
    test::qtanwendung();
    for (int jahr : {2011, 2008}) {
        SCOPED_TRACE(jahr);
        if (jahr != arbeitsjahr) {
            test::volletarifeschreiben(ordner.pfad(), jahr);
            programmbeenden();
            programmstarten(jahr);
        }
        fallerfassen(1, benannt("Carla Minijob", [](int) {
            person({.schema = 26, .gruppe = 0, .stufe = 0, .steuerklasse = 54, .kirche = 3, .kvkasse = 34});
            minijob();
            Eingabespalte[12] = 40000;
            stammsatz.umlage3pflicht = -1;
        }));
        fallerfassen(2, benannt("Sabine Angestellt-Pflichtig", [](int) {
            person({.schema = 12, .kirche = 3, .kvkasse = 34});
            minijob();
            Fallkopf[39] = 0;  // the exemption from pension insurance waived
            Eingabespalte[1] = 200000;  // two hours a week: a marginal job
            stammsatz.umlage3pflicht = -1;
        }));
        fallerfassen(3, benannt("Anna Evangelisch-Katholisch", [](int) { person({.kirche = 1, .kvkasse = 3, .bekenntnis = 3}); }));
        abschliessen();

        const Monatssatz carla = monatssatzvon(1, 3), sabine = monatssatzvon(2, 3);
        const Minijobnachweis m = minijobnachweis(3);
        ASSERT_EQ(m.zeilen.size(), 2u);
        EXPECT_EQ(m.summen[3], carla.arbeitgeberblock[2]);   // 0500
        EXPECT_EQ(m.summen[4], sabine.arbeitgeberblock[2]);  // 0100, employer
        EXPECT_EQ(m.summen[5], -int64_t{sabine.zeilen[39]});  // 0100, employee
        EXPECT_GT(m.summen[4], 0);

        const std::string pdf = test::indiepdf(ordner.pfad() / ("y51-" + std::to_string(jahr) + ".pdf"), [&] { menue("Y51"); });
        for (const char* da : {"Deutsche Rentenversicherung Knappschaft-Bahn-See", "Minijob-Zentrale, 45115 Essen", "Rentenversicherung",
                               "6000", "0500", "0100", "Carla Minijob"})
            EXPECT_NE(pdf.find(da), std::string::npos) << da << "\n" << pdf;
        for (const char* weg : {"Bundesknappschaft", "A r b e i t e r", "A n g e s t e l l t e n", "0600", "0200"})
            EXPECT_EQ(pdf.find(weg), std::string::npos) << weg << "\n" << pdf;
        EXPECT_EQ(pdf.find("0050") != std::string::npos, jahr >= 2009) << pdf;
        EXPECT_EQ(pdf.find("Insolvenzgeld") != std::string::npos, jahr >= 2009) << pdf;

        drucker().aufzeichnung().leeren();
        menue("Y51");
        menue("Y50");
        ASSERT_EQ(auftraege().size(), 2u);
        const std::vector<std::string> zeilen = test::druckzeilen(auftraege()[0]);
        const auto schluessel = test::zeilemit(zeilen, "Schlüssel-Nr.");
        ASSERT_TRUE(schluessel);
        for (const char* zeile : {"Carla Minijob", "Sabine Angestellt", "Summe"}) {
            const auto z = test::zeilemit(zeilen, zeile);
            ASSERT_TRUE(z) << zeile;
            EXPECT_EQ(strichspalten(*z), strichspalten(*schluessel)) << *z << "\n" << *schluessel;
        }
        for (const Druckauftrag& a : auftraege())
            for (const Druckseite& seite : a.seiten)
                for (const Drucktext& t : seite.texte) {
                    if (t.text.starts_with("Carla") || t.text.starts_with("Sabine") || t.text.starts_with("Anna Evang")) {
                        EXPECT_EQ(t.schrift.name, "Arial narrow") << t.text;
                    }
                }
    }
}

// The blank spare behind the last case (insurer index 0, "Kasse 1" of a new folder), a case
// without pay and a civil servant with pay but no contribution owe nothing: their insurers get no
// page, the civil servant's entry 35 (the rate typed on the sheet) no page of zeros either, and the
// insurer he shares with an employee no line of his. Every page of the run lists a case.
TEST_F(Nachweise, KeineSeiteOhneFall) {
    fallerfassen(1, benannt("Anna Angestellt", [](int) { person({.kirche = 3, .kvkasse = 3}); }));
    fallerfassen(2, benannt("Olaf Ohne Entgelt", [](int) {
        person({.schema = 25, .gruppe = 0, .stufe = 0, .kvkasse = 7});
        Eingabespalte[7] = 0;
    }));
    for (const auto& [fall, name, kasse] : {std::tuple{3, "Bernd Beamter", letztekasse}, std::tuple{4, "Berta Beamtin", 3}})
        fallerfassen(fall, benannt(name, [kasse](int) {
            // The pay scheme's rule makes the civil servant free of every insurance and puts him
            // on entry 35 of the insurers; Berta's insurer is typed over it.
            test::optionwaehlen(2, 5);
            test::optionwaehlen(4, 0);
            Fallkopf[5] = 9;
            Fallkopf[7] = 5;
            Fallkopf[46] = static_cast<int16_t>(kasse);
        }));
    abschliessen();
    ASSERT_EQ(monatssatzvon(5, 3).fallkopf[45], 0) << "the spare stands at insurer 0";
    for (int fall : {3, 4}) ASSERT_GT(monatssatzvon(fall, 3).zeilen[20], 0) << fall;
    ASSERT_EQ(monatssatzvon(3, 3).fallkopf[45], letztekasse);
    menue("Y50");
    ASSERT_EQ(auftraege().size(), 1u);
    const auto& seiten = auftraege()[0].seiten;
    ASSERT_EQ(seiten.size(), 1u) << seitentext(auftraege()[0]);
    EXPECT_NE(seiten[0].klartext().find("Anna Angestellt"), std::string::npos);
    EXPECT_NE(seiten[0].klartext().find(trimmen(auswahleintrag(46, 3))), std::string::npos);
    for (const char* fremd : {"Olaf", "Bernd", "Berta", "KV-Beitragssatz lt.Eing."})
        EXPECT_EQ(seitentext(auftraege()[0]).find(fremd), std::string::npos) << fremd;
    const Beitragslauf lauf = beitragslaufbilden(3);
    ASSERT_EQ(lauf.kassen.size(), 1u);
    EXPECT_EQ(lauf.kassen[0].zeilen.size(), 1u);
    EXPECT_TRUE(lauf.ungueltig.empty());
}

// The wage-tax statement of the month prints the whole case name in the narrow face before the
// first amount: a long name goes on in the line below, cut after a word, none of it over an
// amount; a short name keeps one line.
TEST_F(Nachweise, LohnsteuerNennenDenGanzenNamen) {
    const std::string lang = "Ärzte-Vertretung Öhmberger und Partner";
    const std::string name = zeichenanfang(lang, 35);
    fallerfassen(1, benannt(name, [](int) { person({.kirche = 1, .kvkasse = 3}); }));
    fallerfassen(2, benannt("Eva Kurz", [](int) { person({.kirche = 1, .kvkasse = 3}); }));
    abschliessen();
    menue("Y52");
    ASSERT_EQ(auftraege().size(), 1u);
    ASSERT_FALSE(auftraege()[0].seiten.empty());
    const Druckseite& seite = auftraege()[0].seiten[0];
    // The name's pieces: narrow-face texts at the left edge, in the order of the lines.
    std::vector<const Drucktext*> teile;
    for (const Drucktext& t : seite.texte)
        if (t.schrift.name == "Arial narrow") teile.push_back(&t);
    std::string zusammen;
    int32_t ersteszeile = -1;
    for (const Drucktext* t : teile) {
        if (trimmen(t->text) == "Eva Kurz") continue;
        if (ersteszeile < 0) ersteszeile = t->y;
        // A piece cut after a hyphen ends with it; after a word the blank between goes.
        zusammen += (zusammen.empty() || zusammen.back() == '-' ? "" : " ") + trimmen(t->text);
        // No amount of its line starts before the piece ends.
        for (const Drucktext& b : seite.texte) {
            if (b.y == t->y && &b != t && b.x > t->x) {
                EXPECT_LE(t->x + drucker().aufzeichnung().textbreite(t->schrift, t->text), b.x) << t->text << " / " << b.text;
            }
        }
    }
    EXPECT_EQ(zusammen, trimmen(name)) << seitentext(auftraege()[0]);
    EXPECT_GT(teile.size(), 2u) << "a long name takes a second line";
    // The amounts stand on the name's first line.
    int amersten = 0;
    for (const Drucktext& b : seite.texte)
        if (b.y == ersteszeile && b.schrift.name != "Arial narrow") ++amersten;
    EXPECT_GT(amersten, 0);
    size_t kurz = 0;
    for (const Drucktext* t : teile) kurz += trimmen(t->text) == "Eva Kurz";
    EXPECT_EQ(kurz, 1u);
}

// A case name prints its first 22 characters in the narrow face, whole up to 22, before the bar of
// the name column, on an insurer's statement and on the mini-job office's; the bar stands in the
// same place in every row.
TEST_F(Nachweise, NamenMitZweiundzwanzigZeichenVorDemStrich) {
    fallerfassen(1, benannt("Ärzte-Vertretung Öhm", [](int) { person({.kirche = 3, .kvkasse = 3}); }));
    fallerfassen(2, benannt("Ärzte-Vertretung Öhmberger", [](int) { person({.kirche = 3, .kvkasse = 3}); }));
    fallerfassen(3, benannt("Minijob Ärztevertretung Öhm", [](int) {
        person({.schema = 26, .gruppe = 0, .stufe = 0, .steuerklasse = 54, .kirche = 3, .kvkasse = 34});
        minijob();
        Eingabespalte[12] = 40000;
    }));
    abschliessen();
    menue("Y50");
    menue("Y51");
    ASSERT_EQ(auftraege().size(), 2u);
    struct Name {
        size_t auftrag;
        const char* text;
    };
    std::vector<int32_t> striche;
    for (const Name n : {Name{0, "Ärzte-Vertretung Öhm"}, Name{0, "Ärzte-Vertretung Öhmbe"}, Name{1, "Minijob Ärztevertretun"}}) {
        const Drucktext* name = nullptr;
        std::optional<int32_t> strich;
        for (const Druckseite& seite : auftraege()[n.auftrag].seiten)
            for (const Drucktext& t : seite.texte)
                if (trimmen(t.text) == n.text) {
                    name = &t;
                    for (const Drucktext& b : seite.texte)
                        if (b.y == t.y && b.text == "|" && (!strich || b.x < *strich)) strich = b.x;
                }
        ASSERT_TRUE(name) << n.text << "\n" << seitentext(auftraege()[n.auftrag]);
        ASSERT_TRUE(strich) << n.text;
        EXPECT_EQ(name->schrift.name, "Arial narrow") << n.text;
        EXPECT_LE(name->x + drucker().aufzeichnung().textbreite(name->schrift, name->text), *strich) << n.text;
        if (n.auftrag == 0) striche.push_back(*strich);
    }
    EXPECT_EQ(striche[0], striche[1]);
    EXPECT_EQ(seitentext(auftraege()[0]).find("Ärzte-Vertretung Öhmber"), std::string::npos);
}

// An employer who bears all contributions of a trainee of low pay (row 29's second choice,
// § 20 Abs. 3 SGB IV) owes the fund the employee's shares too: on 300,00 in August 2012 the
// statement carries KV 46,50 (15,5 %), PV 6,61, RV 58,80 (19,6 %) and AV 9,00 (3,0 %) in the
// employer's columns, as the month stores them, and the year statement adds the same months.
TEST_F(Nachweise, ArbeitgeberTraegtAlleBeitraege) {
    programmbeenden();
    programmstarten(2012);
    fallerfassen(1, benannt("Azubi Geringverdiener", [](int) {
        person({.schema = 25, .gruppe = 0, .stufe = 0, .kirche = 3, .kvkasse = 3});
        Fallkopf[26] = 3;  // childless: the surcharge on the nursing care
        Fallkopf[38] = 0;
        Eingabespalte[7] = 30000;
        test::optionwaehlen(29, 1);
    }));
    abschliessen();
    monatzeigen(8);
    const Monatssatz s = monatssatzvon(1, 8);
    EXPECT_EQ(s.arbeitgeberblock[0], 4650);
    EXPECT_EQ(s.arbeitgeberblock[1], 661);
    const Beitragsnachweis n = beitragsnachweiskasse(8, 3);
    ASSERT_EQ(n.zeilen.size(), 1u);
    const auto& t = n.summen;
    EXPECT_EQ((std::array<int64_t, 12>{t[0], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11], t[1]}),
              (std::array<int64_t, 12>{30000, 4650, 0, 0, 661, 0, 0, 5880, 0, 900, 0, 30000}));

    menue("Y50");
    ASSERT_EQ(auftraege().size(), 1u);
    const Druckauftrag& a = auftraege()[0];
    size_t seite = 0;
    while (seite < a.seiten.size() && a.seiten[seite].klartext().find("Azubi") == std::string::npos) ++seite;
    ASSERT_LT(seite, a.seiten.size());
    const auto zeilen = test::druckzeilen(a, seite, seite + 1);
    const auto fall = test::zeilemit(zeilen, "Azubi Geringver");
    ASSERT_TRUE(fall);
    for (int64_t b : {4650, 661, 5880, 900}) EXPECT_NE(fall->find(betrag(b)), std::string::npos) << *fall;
    const auto g = test::zeilemit(zeilen, "G = Krankenversicherung");
    ASSERT_TRUE(g);
    EXPECT_NE(g->find(betrag(4650)), std::string::npos) << *g;
    const auto gesamt = test::zeilemit(zeilen, "Gesamtsumme:");
    ASSERT_TRUE(gesamt);
    EXPECT_NE(gesamt->find(betrag(t[2] + t[5] + t[8] + t[10] + t[12] + t[13] + t[14])), std::string::npos) << *gesamt;

    // The year: twelve such months, the sum of the twelve month statements.
    const Beitragsnachweis jahr = beitragsnachweisjahr(1);
    std::array<int64_t, 15> summe{};
    for (int monat = 1; monat <= 12; ++monat)
        for (const Beitragsnachweis& m : beitragslaufbilden(monat).kassen)
            for (size_t i = 0; i < 15; ++i) summe[i] += m.summen[i];
    EXPECT_EQ(jahr.summen, summe);
    EXPECT_EQ(jahr.summen[2], 12 * 4650);
    EXPECT_EQ(jahr.summen[5], 12 * 661);
    drucker().aufzeichnung().leeren();
    menue("Y55");
    ASSERT_EQ(auftraege().size(), 1u);
    const auto jahreszeilen = test::druckzeilen(auftraege()[0]);
    const auto jahrg = test::zeilemit(jahreszeilen, "G = Krankenversicherung");
    ASSERT_TRUE(jahrg);
    EXPECT_NE(jahrg->find(betrag(12 * 4650)), std::string::npos) << *jahrg;
}

// The last record is a case like every other: after a roll-over the new year's files end with the
// last case carried, with no spare behind it. That case is on the month's statements.
TEST_F(Nachweise, LetzterSatzIstEinFallWieJederAndere) {
    ebeneerfassen();
    fallanzahl = 5;  // Emil is the last record, as the roll-over leaves a year
    fallwaehlen(1);
    monatzeigen(3);
    menue("Y50");
    menue("Y52");
    ASSERT_EQ(auftraege().size(), 2u);
    EXPECT_NE(seitentext(auftraege()[0]).find("Emil Kindergeld"), std::string::npos);
    EXPECT_NE(seitentext(auftraege()[1]).find("Emil Kinder"), std::string::npos);
    const Beitragslauf lauf = beitragslaufbilden(3);
    ASSERT_FALSE(lauf.kassen.empty());
    size_t zeilen = 0;
    for (const Beitragsnachweis& n : lauf.kassen) zeilen += n.zeilen.size();
    EXPECT_EQ(zeilen, 4u);  // all but the mini-job, Emil included
}

// A mini-job's employer pays the flat health contribution of 13 % (§ 249b SGB V) and the employee
// no share: on 400.00 a month 52.00, which the year statement of the case lists every month and
// 624.00 in its sum, as the mini-job office's month statement does.
TEST_F(Nachweise, MinijobPauschalbeitragImJahresnachweis) {
    fallerfassen(1, benannt("Mini Jahresnachweis", [](int) {
        person({.schema = 26, .gruppe = 0, .stufe = 0, .steuerklasse = 53, .kirche = 3, .kvkasse = 34});
        minijob();
        Eingabespalte[12] = 40000;
    }));
    abschliessen();
    EXPECT_EQ(minijobnachweis(3).summen[2], 5200);
    const Beitragsnachweis jahr = beitragsnachweisjahr(1);
    ASSERT_EQ(jahr.zeilen.size(), 12u);
    for (const Beitragszeile& z : jahr.zeilen) {
        EXPECT_EQ(z.felder[2], 5200) << z.text;
        EXPECT_EQ(z.felder[3], 0) << z.text;
    }
    EXPECT_EQ(jahr.summen[2], 62400);
    menue("Y55");
    ASSERT_EQ(auftraege().size(), 1u);
    const auto summe = test::zeilemit(test::druckzeilen(auftraege()[0]), "Summe ");
    ASSERT_TRUE(summe);
    EXPECT_NE(summe->find(" 624,00 "), std::string::npos) << *summe;
    const auto gruppe = test::zeilemit(test::druckzeilen(auftraege()[0]), "G = Krankenversicherung");
    ASSERT_TRUE(gruppe);
    EXPECT_NE(gruppe->find(" 624,00 "), std::string::npos) << *gruppe;
}

// Every flat tax a month charges is remitted by exactly one statement: the uniform 2 % of a
// mini-job with its contributions to the mini-job office (§ 40a Abs. 2, 6 EStG), whoever bears it;
// the employer's 25 % on a benefit in kind (§ 40 Abs. 2 EStG) with the wage tax, also when one
// mini-job month charges both.
TEST_F(Nachweise, JedePauschsteuerAufDemNachweisDerSieAbfuehrt) {
    fallerfassen(1, benannt("Mini Arbeitgeber", [](int) {
        person({.schema = 26, .gruppe = 0, .stufe = 0, .steuerklasse = 53, .kirche = 3, .kvkasse = 34});
        minijob();
        Eingabespalte[12] = 40000;
    }));
    fallerfassen(2, benannt("Mini Arbeitnehmer", [](int) {
        person({.schema = 26, .gruppe = 0, .stufe = 0, .steuerklasse = 54, .kirche = 3, .kvkasse = 34});
        minijob();
        Eingabespalte[12] = 40000;
    }));
    fallerfassen(3, benannt("Sachbezug Pauschal", [](int) {
        person({.kirche = 3, .kvkasse = 3});
        test::optionwaehlen(24, 1);
        Eingabespalte[24] = 10000;
        sonderregelcodes[0] = "000030";  // flat tax of 25 %, borne by the employer
    }));
    fallerfassen(4, minimitsachbezug());
    abschliessen();
    const Monatssatz sach = monatssatzvon(3, 3);
    ASSERT_EQ(sach.arbeitgeberblock[4], 2500);  // 25 % of 100.00
    // The combined month: 8.00 (2 % of 400.00) and 25.00 (25 % of 100.00), with the surcharge of
    // the 25 % alone (5.5 % of 25.00 = 1.375, to the even cent 1.38); the 2 % carries none.
    const Monatssatz beide = monatssatzvon(4, 3);
    ASSERT_EQ(beide.arbeitgeberblock[4], 3300);
    ASSERT_EQ(beide.arbeitgeberblock[5], 138);

    const Minijobnachweis m = minijobnachweis(3);
    EXPECT_EQ(m.pauschalag, 800 + 800);
    EXPECT_EQ(m.pauschalan, 800);
    for (const Minijobzeile& z : m.zeilen)
        if (trimmen(z.name) == "Mini mit Sachbezug") {
            EXPECT_EQ(z.pauschalag, 800);
        }
    // As printed: "St = Pauschsteuer (2 %)" with the employers' 16.00.
    menue("Y51");
    ASSERT_EQ(auftraege().size(), 1u);
    const auto pauschzeile = test::zeilemit(test::druckzeilen(auftraege()[0]), "St = Pauschsteuer (2 %)");
    ASSERT_TRUE(pauschzeile);
    EXPECT_NE(pauschzeile->find(" 16,00"), std::string::npos) << *pauschzeile;
    EXPECT_EQ(pauschzeile->find("33,00"), std::string::npos) << *pauschzeile;

    const Lohnsteuernachweis l = lohnsteuernachweismonat(3);
    std::map<std::string, Lohnsteuerzeile> zeilen;
    for (const Lohnsteuerzeile& z : l.zeilen) zeilen[trimmen(z.text)] = z;
    ASSERT_TRUE(zeilen.contains("Sachbezug Pauschal"));
    EXPECT_EQ(zeilen["Sachbezug Pauschal"].betraege[5], int64_t{sach.zeilen[32]} + 2500);
    EXPECT_EQ(zeilen["Sachbezug Pauschal"].betraege[6], int64_t{sach.arbeitgeberblock[23]} + sach.arbeitgeberblock[5]);
    // The mini-jobs' 2 % is not counted a second time as wage tax or as the employer's flat tax.
    for (const char* name : {"Mini Arbeitgebe", "Mini Arbeitnehm"}) {
        if (!zeilen.contains(name)) continue;
        EXPECT_EQ(zeilen[name].betraege[0], 0) << name;
        EXPECT_EQ(zeilen[name].betraege[5], 0) << name;
    }
    // The combined mini-job's 25 % with the wage tax, beside its surcharge of 1.38.
    ASSERT_TRUE(zeilen.contains("Mini mit Sachbezug"));
    EXPECT_EQ(zeilen["Mini mit Sachbezug"].betraege[0], 0);
    EXPECT_EQ(zeilen["Mini mit Sachbezug"].betraege[5], 2500);
    EXPECT_EQ(zeilen["Mini mit Sachbezug"].betraege[6], 138);
    EXPECT_EQ(l.arbeitgeberseite(), int64_t{sach.zeilen[32]} + sach.arbeitgeberblock[23] + sach.zeilen[6] + 2500 +
                                         sach.arbeitgeberblock[5] + sach.arbeitgeberblock[6] + 2500 + 138 +
                                         beide.arbeitgeberblock[6]);
}

// A month stored by an earlier version keeps element 4 as the sum of both flat taxes and has no
// field for the 2 %: the statements form it again from its base, so that the stored month keeps
// its meaning and nothing of it is lost.
TEST_F(Nachweise, GespeicherterMonatOhneEigenesFeldTeiltDiePauschsteuern) {
    fallerfassen(1, minimitsachbezug());
    abschliessen();
    // The record as the earlier version wrote it: the two elements it did not know at 0.
    Monatssatz alt = monatssatzvon(1, 3);
    ASSERT_EQ(alt.arbeitgeberblock[einheitlichepauschsteuerfeld], 800);
    alt.arbeitgeberblock[einheitlichepauschsteuerfeld] = alt.arbeitgeberblock[einheitlichepauschsteuermarke] = 0;
    monatsdateien.at(2).schreiben(1, monatssatzkodieren(alt));
    EXPECT_EQ(minijobnachweis(3).pauschalag, 800);
    const Lohnsteuernachweis l = lohnsteuernachweismonat(3);
    ASSERT_EQ(l.zeilen.size(), 1u);
    EXPECT_EQ(l.zeilen[0].betraege[5], 2500);
    // Loaded and computed again, the month writes its field and keeps its figures.
    monatzeigen(3);
    const Monatssatz neu = monatssatzvon(1, 3);
    EXPECT_EQ(neu.arbeitgeberblock[4], 3300);
    EXPECT_EQ(neu.arbeitgeberblock[einheitlichepauschsteuerfeld], 800);
}

// Every statement, printed into a real PDF file and on the recording printer: every figure
// inside its column of the frame and flush under its head, every head's bars on the frame, no
// text past the page. The insurer column of the year statement names the insurer readably.
TEST_F(Nachweise, KeinTextUeberSpalteOderSeite) {
    test::qtanwendung();
    ebeneerfassen();
    fallerfassen(6, benannt("Fritz Fonds Eingabesatz", [](int) {
        person({.fonds = 5, .kvkasse = 35});
        stammsatz.umlage3pflicht = -1;
        Eingabespalte[7] = 987654;
    }));
    abschliessen();
    fallwaehlen(6);
    monatzeigen(3);
    for (const char* code : {"Y50", "Y51", "Y52", "Y53", "Y54", "Y55", "Y56"}) {
        const auto pfad = ordner.pfad() / (std::string(code) + ".pdf");
        qt::Pdfausgabe pdf(QString::fromStdString(pfad.string()));
        test::Messausgabe inpdf(pdf), aufgezeichnet(drucker().aufzeichnung());
        for (test::Messausgabe* ausgabe : {&inpdf, &aufgezeichnet}) {
            drucker().ausgabesetzen(ausgabe);
            menue(code);
            drucker().ausgabesetzen(nullptr);
            ASSERT_FALSE(ausgabe->seiten.empty()) << code;
            for (const std::string& fehler : test::satzpruefen(ausgabe->seiten))
                ADD_FAILURE() << code << (ausgabe == &inpdf ? " (PDF) " : " ") << fehler;
        }
    }
    std::vector<std::string> jahr;
    int kassennamen = 0;
    for (const Druckauftrag& a : auftraege()) {
        if (!test::enthaelt(test::druckzeilen(a), "B E I T R A G S N A C H W E I S")) continue;
        jahr = test::druckzeilen(a);
        for (const auto& t : a.seiten.at(0).texte) kassennamen += t.text == "KV-Satz lt. Eingabe";
    }
    EXPECT_EQ(kassennamen, 12) << "the insurer named in every month, not cut in a word";
    EXPECT_TRUE(test::enthaelt(jahr, "U3= Umlage Insolvenzgeld 0,000 %"));
}

// What of a framed statement table lies outside its cells: every text from the head to the last
// frame line stands between two bars of the frame (the name column at the left edge has none on
// its left); a head's word crosses none of its own line's bars (a group's caption spans the
// cells of its group) and has the frame's right edge beyond it; every rule of the table, and
// every head line, reaches the frame's last bar.
std::vector<std::string> rahmenverletzungen(const std::vector<test::Gesetztseite>& seiten) {
    std::vector<std::string> fehler;
    constexpr int32_t spiel = 3;
    for (size_t s = 0; s < seiten.size(); ++s) {
        const auto& texte = seiten[s].texte;
        std::vector<int32_t> striche;
        int32_t oben = INT32_MAX, unten = INT32_MIN, halb = 0;
        for (const test::Gesetzttext& t : texte) {
            if (!test::satz::rahmen(t)) continue;
            oben = std::min(oben, t.y);
            unten = std::max(unten, t.y);
            halb = t.strichbreite / 2;
            for (int32_t x : t.striche)
                if (std::none_of(striche.begin(), striche.end(), [&](int32_t b) { return std::abs(b - x) <= halb; }))
                    striche.push_back(x);
        }
        if (striche.empty()) continue;
        std::sort(striche.begin(), striche.end());
        // The head: the lines with bars just above the frame.
        int32_t kopf = oben;
        for (const test::Gesetzttext& t : texte)
            if (!t.striche.empty() && t.y < kopf && t.y > oben - 6 * t.hoehe) kopf = t.y;
        const auto frei = [&](const std::vector<int32_t>& bars, int32_t links, int32_t rechts) {
            return std::none_of(bars.begin(), bars.end(), [&](int32_t b) { return b + halb > links + spiel && b - halb < rechts - spiel; });
        };
        const auto innen = [&](int32_t rechts) { return striche.back() - halb >= rechts - spiel; };
        for (const test::Gesetzttext& t : texte) {
            if (t.y < kopf || t.y > unten || test::satz::nuraus(t.text, " ")) continue;
            const std::string ort = "Seite " + std::to_string(s + 1) + ": \"" + t.text + "\"";
            if (test::satz::regel(t) || t.striche.size() >= 3) {
                if (t.x + t.breite < striche.back() + halb - spiel) fehler.push_back(ort + " endet vor dem letzten Strich des Rahmens");
            }
            if (test::satz::regel(t) || test::satz::rahmen(t)) continue;
            if (t.striche.empty()) {
                if (!frei(striche, t.x, t.x + t.breite) || !innen(t.x + t.breite))
                    fehler.push_back(ort + " steht nicht zwischen zwei Strichen des Rahmens");
                continue;
            }
            for (const auto& [l, r] : t.woerter)
                if (!frei(t.striche, l, r) || !innen(r)) fehler.push_back(ort + " hat ein Wort außerhalb der Spalten des Rahmens");
        }
    }
    return fehler;
}

// Below the first rule of a page no text reaches past the end of the rules.
std::vector<std::string> regelnzukurz(const std::vector<test::Gesetztseite>& seiten) {
    std::vector<std::string> fehler;
    for (size_t s = 0; s < seiten.size(); ++s) {
        int32_t erste = INT32_MAX, ende = INT32_MAX;
        for (const test::Gesetzttext& t : seiten[s].texte)
            if (test::satz::regel(t)) {
                erste = std::min(erste, t.y);
                ende = std::min(ende, t.x + t.breite);
            }
        for (const test::Gesetzttext& t : seiten[s].texte)
            if (t.y > erste && !test::satz::regel(t) && t.x + t.breite > ende + 3)
                fehler.push_back("Seite " + std::to_string(s + 1) + ": \"" + t.text + "\" reicht über die Linien hinaus");
    }
    return fehler;
}

// On every output (the recording, the PDF file, the system printer printing to a file) the
// statements keep inside their frames: the contribution statements' frame closes on the right
// after U3, a name in wide capitals stays left of its bar, and the wage-tax statement's rules run
// under the child-benefit column. Names keep the widths their columns give them in the table's
// face: 19 characters on the insurers' statements, 22 on the mini-job office's; the wage-tax
// statement prints the whole name in the narrow face, a long one over two lines.
TEST_F(Nachweise, TabellenInIhremRahmen) {
    test::qtanwendung();
    ebeneerfassen();
    fallerfassen(6, benannt("HANS-WOLFGANG MAMMENGA-WOHLMUTH", [](int) {
        person({.kvkasse = 3});
        stammsatz.umlage3pflicht = -1;
    }));
    fallerfassen(7, benannt("KARL-HEINZ WOLLENWEBER-MÜHLHAUSEN", [](int) {
        person({.schema = 26, .gruppe = 0, .stufe = 0, .steuerklasse = 54, .kirche = 3, .kvkasse = 34});
        minijob();
        Eingabespalte[12] = 40000;
    }));
    abschliessen();
    struct Fall {
        const char* code;
        bool gerahmt;  // a framed table; otherwise rules over the columns
    };
    constexpr Fall faelle[] = {{"Y50", true}, {"Y51", true}, {"Y55", true}, {"Y52", false}, {"Y56", false}};
    for (const Fall& f : faelle) {
        qt::Pdfausgabe pdf(QString::fromStdString((ordner.pfad() / (std::string(f.code) + ".pdf")).string()));
        qt::Systemdruckerausgabe system;
        system.druckerwahlsetzen("Datei:" + (ordner.pfad() / (std::string(f.code) + "-drucker.pdf")).string());
        test::Messausgabe aufgezeichnet(drucker().aufzeichnung()), inpdf(pdf), imsystem(system);
        for (auto [ausgabe, name] : {std::pair{&aufgezeichnet, "Aufzeichnung"}, std::pair{&inpdf, "PDF"}, std::pair{&imsystem, "Systemdrucker"}}) {
            drucker().ausgabesetzen(ausgabe);
            menue(f.code);
            drucker().ausgabesetzen(nullptr);
            ASSERT_FALSE(ausgabe->seiten.empty()) << f.code << " " << name;
            for (const std::string& fehler : f.gerahmt ? rahmenverletzungen(ausgabe->seiten) : regelnzukurz(ausgabe->seiten))
                ADD_FAILURE() << f.code << " (" << name << ") " << fehler;
        }
    }
    // The names as the recording printed them, by statement.
    std::map<bool, std::vector<std::string>> namen;  // true: the wage-tax statement
    for (const Druckauftrag& a : auftraege())
        for (const Druckseite& seite : a.seiten)
            for (const Drucktext& t : seite.texte)
                if (t.text.starts_with("Anna Evang") || t.text.starts_with("HANS-WOLF") || t.text.starts_with("KARL-HEINZ"))
                    namen[seite.klartext().find("L O H N S T E U E R") != std::string::npos].push_back(t.text);
    const auto& beitrag = namen[false];
    EXPECT_NE(std::find(beitrag.begin(), beitrag.end(), "Anna Evangelisch-Katho"), beitrag.end());
    EXPECT_NE(std::find(beitrag.begin(), beitrag.end(), "KARL-HEINZ WOLLENWEBER"), beitrag.end());
    for (const std::string& n : beitrag) {
        EXPECT_GE(zeichenanzahl(n), 15u) << n;  // cut where its bar stands, not far before it
        EXPECT_LE(zeichenanzahl(n), 22u) << n;
    }
    // The wage-tax statement prints the whole name, its first line before the first amount.
    for (const char* n : {"Anna Evangelisch-Katholisch", "HANS-WOLFGANG"})
        EXPECT_NE(std::find(namen[true].begin(), namen[true].end(), n), namen[true].end()) << n;
}

}  // namespace
}  // namespace soldara


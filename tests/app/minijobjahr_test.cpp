// A mini-job through its year as a clerk keeps it (2011, limit 400,00 euros a month, § 8 Abs. 1
// Nr. 1 SGB IV): the regular pay is forecast month by month, a certain one-time payment counts with
// its share, an excess in at most two months of twelve keeps the job marginal, the third month is
// not. The month, the statements and the year view follow the one decision; every statement prints
// what the stored month holds, and the twelve statements add up to the year.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calc/geringfuegigkeit.h"
#include "calc/kvcode.h"
#include "common/arbeitsstand.h"
#include "common/blattzeilen.h"
#include "common/stammsatz.h"
#include "common/uhr.h"
#include "mainwindow/befehle/menuebefehle.h"
#include "mainwindow/form1.h"
#include "platform/drucker.h"
#include "printing/beitragsnachweis.h"
#include "printing/nachweisrahmen.h"
#include "minijobfall.h"
#include "programmfixture.h"
#include "storage/fallbestand.h"

namespace soldara {
namespace {

struct Abweichung {
    int monat;
    int feld;  // 11 the pay of the mini-job, 17 the one-time payment
    const char* betrag;
};

struct Fall {
    const char* name;
    const char* lohn;  // typed in January and carried into the year
    std::vector<Abweichung> abweichungen;  // typed into their month alone
    const char* monate;  // month by month: 'j' marginal, 'n' not
    bool geringfuegig(int monat) const { return monate[monat - 1] == 'j'; }
    bool ganzjaehrig() const { return std::string(monate) == "jjjjjjjjjjjj"; }
};

const std::vector<Fall>& faelle() {
    static const std::vector<Fall> f = {
        {"Ein Monat darueber", "400,00", {{3, 11, "450,00"}}, "jjjjjjjjjjjj"},
        {"Mit Einmalzahlung", "380,00", {{11, 17, "120,00"}}, "jjjjjjjjjjjj"},
        {"Zwei Monate darueber", "400,00", {{3, 11, "450,00"}, {7, 11, "450,00"}}, "jjjjjjjjjjjj"},
        {"Drei Monate darueber", "400,00", {{3, 11, "450,00"}, {7, 11, "450,00"}, {10, 11, "450,00"}}, "jjjjjjjjjnjj"},
        {"Regelmaessig darueber", "450,00", {}, "nnnnnnnnnnnn"},
    };
    return f;
}

class Minijobjahr : public test::Minijobtest {
protected:
    void SetUp() override {
        test::Minijobtest::SetUp();
        uhrstellen(Kalendertag{2011, 12, 5});
        drucker().ausgabesetzen(nullptr);
        drucker().abbrechen();
        drucker().aufzeichnung().leeren();
        // The notices the entries raise are the sheet's business and tested there; here each is
        // answered as the clerk would, and the year view's warnings are counted.
        dialogskript().fehlerhook = nullptr;
    }
    void TearDown() override {
        uhrstellen(std::nullopt);
        test::Minijobtest::TearDown();
    }

    void carryumschalten() { form1().steuer("men", 20).klicken(); }

    // The clerk's year of one mini-job: the scheme and the flat tax chosen in January, the pay typed
    // and carried into December, each deviation typed into its month with the carry switched off.
    void erfassen(int nummer, const Fall& f) {
        minijobanlegen(nummer, f.name);
        ASSERT_EQ(Fallkopf[37], kvcodeminijob13) << f.name;
        test::blattfeldeingeben(11, f.lohn);
        carryumschalten();
        ASSERT_FALSE(folgemonate);
        for (const Abweichung& a : f.abweichungen) {
            monatzeigen(a.monat);
            test::blattfeldeingeben(a.feld, a.betrag);
        }
        carryumschalten();
        ASSERT_TRUE(folgemonate);
    }

    void menue(const std::string& code) {
        zwischentext = code;
        menueauswertung();
    }
    const std::vector<Druckauftrag>& auftraege() { return drucker().aufzeichnung().auftraege(); }
    static std::string seitentext(const Druckauftrag& a) {
        std::string text;
        for (const auto& s : a.seiten) text += s.klartext() + "\f";
        return text;
    }
    // The printed line of the mini-job statement that names `name`.
    static std::string zeilemit(const std::string& text, const std::string& name) {
        const size_t p = text.find(name);
        if (p == std::string::npos) return {};
        const size_t anfang = text.rfind('\n', p) + 1;
        return text.substr(anfang, text.find('\n', p) - anfang);
    }

    size_t jahreswarnungen() const {
        size_t n = 0;
        for (const Dialogaufruf& a : dialogskript().protokoll())
            if (a.titel == "Keine geringfügige Beschäftigung" && a.text.find("ist die Beschäftigung nicht geringfügig.") != std::string::npos)
                ++n;
        return n;
    }
};

TEST_F(Minijobjahr, NachweiseGleichenDenGespeichertenMonaten) {
    const auto& f = faelle();
    for (size_t i = 0; i < f.size(); ++i) erfassen(static_cast<int>(i) + 1, f[i]);
    reservesichern();

    // The year view warns where the law ends the status, names the months, and only there.
    for (size_t i = 0; i < f.size(); ++i) {
        SCOPED_TRACE(f[i].name);
        fallwaehlen(static_cast<int>(i) + 1);
        monatzeigen(1);
        const size_t vorher = jahreswarnungen();
        const size_t warnung = f[i].ganzjaehrig() ? 0u : 1u;
        form1().steuer("mon", 12).klicken();
        ASSERT_EQ(monatsnummer, 13);
        EXPECT_EQ(jahreswarnungen(), vorher + warnung);
        if (warnung) {
            const std::string& text = dialogskript().protokoll().back().text;
            EXPECT_NE(text.find(i == 3 ? "Im Oktober ist die Beschäftigung nicht geringfügig." :
                                         "In den Monaten Januar bis Dezember ist die Beschäftigung nicht geringfügig."),
                      std::string::npos) << text;
            EXPECT_NE(text.find("Zeilen 38 bis 42"), std::string::npos) << text;
        }
        // Told once: the year view opened again says nothing more.
        monatzeigen(2);
        form1().steuer("mon", 12).klicken();
        EXPECT_EQ(jahreswarnungen(), vorher + warnung);
        // The decision the statements read is the one the year view read.
        Geringfuegigkeitsverlauf v{};
        for (int m = 1; m <= 12; ++m) v[static_cast<size_t>(11 + m)] = geringfuegigkeitsmonat(monatssatzvon(static_cast<int>(i) + 1, m));
        for (int m = 1; m <= 12; ++m) EXPECT_EQ(geringfuegigkeitbeurteilen(v, m, 40000).geringfuegig, f[i].geringfuegig(m)) << m;
    }

    // Each month's statement of the mini-job office carries every case with what its stored month
    // holds; the twelve add up to the year of the stored months.
    std::vector<std::array<int64_t, 5>> jahr(f.size());
    std::vector<std::array<int64_t, 5>> gespeichert(f.size());
    for (int monat = 1; monat <= 12; ++monat) {
        SCOPED_TRACE(monat);
        fallwaehlen(1);
        monatzeigen(monat);
        drucker().aufzeichnung().leeren();
        dialogskript().antworten(Antwort::ok, "Fall 5: Regelmaessig darueber");
        menue("Y51");
        ASSERT_EQ(auftraege().size(), 1u);
        const std::string text = seitentext(auftraege()[0]);
        const Minijobnachweis n = minijobnachweis(monat);
        ASSERT_EQ(n.zeilen.size(), f.size());
        for (size_t i = 0; i < f.size(); ++i) {
            SCOPED_TRACE(f[i].name);
            const Monatssatz s = monatssatzvon(static_cast<int>(i) + 1, monat);
            const Minijobzeile& z = n.zeilen[i];
            const std::array<int64_t, 5> monatswerte{s.zeilen[29], s.arbeitgeberblock[0], s.arbeitgeberblock[2],
                                                     -int64_t{s.zeilen[33]}, s.arbeitgeberblock[29]};
            EXPECT_EQ((std::array<int64_t, 5>{*z.felder[0], *z.felder[2], z.felder[3].value_or(0) + z.felder[4].value_or(0),
                                              z.pauschalan, *z.felder[6]}),
                      monatswerte);
            EXPECT_GT(s.arbeitgeberblock[0], 0);  // the flat health contribution stands on this statement
            const std::string zeile = zeilemit(text, f[i].name);
            EXPECT_NE(zeile.find(nachweisbetrag(s.arbeitgeberblock[0])), std::string::npos) << zeile;
            EXPECT_NE(zeile.find(nachweisbetrag(s.zeilen[29])), std::string::npos) << zeile;
            // Named where the month holds flat contributions the law no longer allows.
            const bool genannt = text.find("Fall " + std::to_string(i + 1) + ": " + f[i].name) != std::string::npos;
            EXPECT_EQ(genannt, !f[i].geringfuegig(monat)) << text;
            for (size_t k = 0; k < 5; ++k) {
                jahr[i][k] += std::array<int64_t, 5>{*z.felder[0], *z.felder[2], z.felder[3].value_or(0) + z.felder[4].value_or(0),
                                                     z.pauschalan, *z.felder[6]}[k];
                gespeichert[i][k] += monatswerte[k];
            }
        }
        // No fund's statement carries a mini-job: each contribution stands on one statement.
        for (const Beitragsnachweis& k : beitragslaufbilden(monat).kassen) EXPECT_TRUE(k.zeilen.empty()) << k.kasse;
    }
    for (size_t i = 0; i < f.size(); ++i) EXPECT_EQ(jahr[i], gespeichert[i]) << f[i].name;
    // The one-time payment is on November's statement with the month's pay.
    EXPECT_EQ(monatssatzvon(2, 11).zeilen[29], 50000);
}

// Line 24 takes its amounts without a sign: a negative one is refused with its reason, the stored
// one stays.
TEST_F(Minijobjahr, Zeile24OhneVorzeichen) {
    dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    fallerfassen(1, [](int) {});
    monatzeigen(3);
    test::blattfeldeingeben(23, "100,00");
    ASSERT_EQ(Eingabespalte[23], 10000);
    dialogskript().antworten(Antwort::ok, "ohne Vorzeichen (also als positive Werte) einzugeben");
    test::blattfeldeingeben(23, "-50,00");
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(dialogskript().protokoll().back().titel, "Eingabefehler");
    EXPECT_NE(dialogskript().protokoll().back().text.find("In Zeile 24"), std::string::npos);
    EXPECT_EQ(Eingabespalte[23], 10000);
    EXPECT_EQ(monatssatzvon(1, 3).zeilen[23], 10000);
    EXPECT_EQ(form1().steuer("t", 23).text(), "100,00");
}

}  // namespace
}  // namespace soldara

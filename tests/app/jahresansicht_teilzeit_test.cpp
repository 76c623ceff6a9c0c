// The print template and part-time calculator of the year overview in the assembled program: the
// comparison's three variants against what the program itself computes and stores for the month
// at full time, part time and part month, and that no run changes a file or the working state.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "calc/dienste.h"
#include "calc/monatsberechnung.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/stammsatz.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "overviews/jahresuebersicht.h"
#include "overviews/teilzeitrechner.h"
#include "overviews/teilzeitvergleich.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "platform/zahlformat.h"
#include "printing/druckrahmen.h"
#include "falscheeingaben.h"
#include "programmfixture.h"

namespace soldara {
namespace {

class Teilzeitrechner : public test::Programmtest {
protected:
    // Cases alike but for the working time of May: 1 full time, 2 half time, 3 half time for
    // 10 of May's 31 days. Each is computed and stored by the program as the user enters it.
    void faelleanlegen() {
        for (int fall = 1; fall <= 3; ++fall) {
            fallerfassen(fall, [fall](int monat) {
                Fallkopf[2] = 5;
                Fallkopf[4] = 10;
                Fallkopf[5] = 4;
                Fallkopf[7] = 3;
                Fallkopf[33] = 35;
                Fallkopf[46] = 0;
                if (fall >= 2) Eingabespalte[1] = 1925000;
                if (fall == 3 && monat == 5) Eingabespalte[3] = 1000000;
            });
        }
        fallwaehlen(1);
        monatzeigen(5);
    }

    Formular& f3() { return formular("Form3"); }
    Gitter& gitter() { return f3().steuer("MSFlexGrid1").gitter(); }
    void oeffnen() {
        befehlscode = 20;
        zeileniconauswerten();
    }
    // What the user types into a field, as the keyboard delivers it.
    static void eingeben(Steuerelement& feld, const std::string& text) {
        feld.fokussetzen();
        feld.textsetzen("");
        feld.tippen(text);
    }

    // Counts the calculations of the month (the tax step runs once in each) and the writes of the
    // month record and the master record.
    int rechnungen = 0;
    int schreibvorgaenge = 0;
    void rechnungenzaehlen() {
        auto zaehlen = [](std::function<void()>& dienst, int& zaehler) {
            dienst = [&zaehler, vorher = dienst] {
                ++zaehler;
                if (vorher) vorher();
            };
        };
        zaehlen(rechendienste.steuerberechnen, rechnungen);
        zaehlen(rechendienste.fallmonatpacken, schreibvorgaenge);
        zaehlen(rechendienste.stammsatzspeichern, schreibvorgaenge);
    }

    // The working state of the main window: nothing of it may change by a comparison.
    struct Stand {
        int fall, monat;
        std::array<int16_t, 56> kopf;
        Spalte rechen, eingaben;
        Zeilenmerker teilzeit, atz;
        std::array<Festkomma, 13> tzbetraege, mbetraege;
        std::array<int32_t, 40> anteile;
        float tzf, tgf;
        Stammsatz stamm;
        bool operator==(const Stand&) const = default;
    };
    static Stand stand() {
        return {fallnummer,     monatsnummer,    Fallkopf,        Rechenspalte,      Eingabespalte, teilzeitmerker,
                atzmerker,      teilzeitbetraege, monatsbetraege, arbeitgeberanteile, teilzeitfaktor, tagefaktor,
                stammsatz};
    }
};

// The grid rows of the comparison as the stored month record of the same month holds them.
std::vector<std::pair<int, int64_t>> gespeichertezeilen(const Monatssatz& s) {
    auto z = [&](int n) -> int64_t { return s.zeilen[static_cast<size_t>(n)]; };
    auto b = [&](int k) -> int64_t { return s.arbeitgeberblock[static_cast<size_t>(k)]; };
    std::vector<std::pair<int, int64_t>> w;
    int64_t brutto = 0;
    for (int i = 0; i <= 12; ++i) {
        w.emplace_back(3 + i, s.monatsbetraege[static_cast<size_t>(i)]);
        brutto += s.monatsbetraege[static_cast<size_t>(i)];
    }
    w.emplace_back(17, brutto);
    w.emplace_back(19, z(23));
    w.emplace_back(24, z(33));
    w.emplace_back(25, z(35));
    w.emplace_back(26, z(36));
    w.emplace_back(27, z(37));
    w.emplace_back(28, z(38));
    w.emplace_back(29, z(39));
    w.emplace_back(30, z(40));
    w.emplace_back(38, z(45));
    w.emplace_back(40, z(22));
    for (int i = 0; i <= 3; ++i) w.emplace_back(41 + i, b(i));
    w.emplace_back(45, z(31));
    w.emplace_back(46, z(5));
    w.emplace_back(47, b(25));
    w.emplace_back(49, b(23) + z(32) + b(4) + b(5) + b(6) + z(6));
    w.emplace_back(52, z(22) + b(0) + b(1) + b(2) + b(3) + z(31) + z(5) + b(25) + b(23) + z(32) + b(4) + b(5) + b(6) + z(6));
    return w;
}

std::string euro(int64_t cent) { return zahlformatieren(static_cast<double>(cent) / 100.0, "###,##0.00"); }

TEST_F(Teilzeitrechner, DreiVariantenGleichenDemProgrammUndNichtsAendertSich) {
    faelleanlegen();
    teilzeitmerker[11] = -1;  // line 18 prorated by the part-time factor: the runs must give it back
    aenderungscode = 0;
    monatberechnen();
    const test::Ordnerinhalt vorher = test::ordnerinhalt(benutzer());
    const Stand vorherstand = stand();
    rechnungenzaehlen();

    oeffnen();
    ASSERT_TRUE(formulargeladen("Form3"));
    EXPECT_TRUE(f3().sichtbar());
    EXPECT_EQ(seitencode, 45);
    EXPECT_EQ(fensterkennung, 9);
    // One comparison per build: three variants and the month once more, never a second run
    // from the builder's own write of the days.
    EXPECT_EQ(rechnungen, 4);
    EXPECT_NE(f3().beschriftung().find("D R U C K V O R L A G E   und   T E I L Z E I T R E C H N E R"), std::string::npos);
    EXPECT_EQ(gitter().textmatrix(0, 3), "Teilmonatsgehalt");
    EXPECT_EQ(gitter().textmatrix(43, 0), "+ AG-Anteil Renteversicherung");
    EXPECT_FALSE(f3().steuer("HScroll1").sichtbar());
    EXPECT_FALSE(f3().steuer("SSCommand7").sichtbar());
    EXPECT_TRUE(f3().steuer("MSFlexGrid2").sichtbar());

    eingeben(f3().steuer("effektiv"), "19,25");
    f3().steuer("effektiv").tastedruecken(taste::eingabe);
    EXPECT_EQ(teilzeitvergleichssatz()[1], 1925000);
    // All of May's 31 days: the part month is the part time.
    for (int r = 3; r <= 52; ++r) EXPECT_EQ(gitter().textmatrix(r, 3), gitter().textmatrix(r, 2)) << r;
    // The days of the part-month run, typed one digit at a time and taken with Enter.
    eingeben(f3().steuer("Bruch"), "10");
    f3().steuer("Bruch").tastedruecken(taste::eingabe);
    EXPECT_EQ(teilzeitvergleichssatz()[3], 1000000);
    EXPECT_EQ(gitter().textmatrix(2, 2), "0,5");
    // No variant reached the files, not even on its way to the month's own state.
    EXPECT_EQ(schreibvorgaenge, 0);

    const Monatssatz voll = monatssatzvon(1, 5), teil = monatssatzvon(2, 5), teilmonat = monatssatzvon(3, 5);
    const auto v = gespeichertezeilen(voll), t = gespeichertezeilen(teil), m = gespeichertezeilen(teilmonat);
    ASSERT_NE(voll.zeilen[22], teil.zeilen[22]);
    ASSERT_NE(teil.zeilen[22], teilmonat.zeilen[22]);
    for (size_t i = 0; i < v.size(); ++i) {
        const int r = v[i].first;
        EXPECT_EQ(gitter().textmatrix(r, 1), euro(v[i].second)) << "Vollzeit, Zeile " << r;
        EXPECT_EQ(gitter().textmatrix(r, 2), euro(t[i].second)) << "Teilzeit, Zeile " << r;
        EXPECT_EQ(gitter().textmatrix(r, 3), euro(m[i].second)) << "Teilmonat, Zeile " << r;
        // The deductions are stored negative: their difference is full time less the part month.
        const bool abzug = r >= 24 && r <= 32;
        EXPECT_EQ(gitter().textmatrix(r, 4), euro(abzug ? v[i].second - m[i].second : m[i].second - v[i].second)) << r;
    }
    // Per working hour over 4.348 weeks a month, the part month on its share of the days.
    const double tage = 10.0 / 31.0;
    EXPECT_EQ(f3().steuer("MSFlexGrid2").gitter().textmatrix(1, 1),
              zahlformatieren(stundenbetrag(v[13].second, 38.5), "###,##0.00") + " EURO");
    EXPECT_EQ(letzterteilzeitvergleich().jestundeteil[0],
              stundenbetrag(m[13].second, 19.25, static_cast<float>(tage)));

    f3().steuer("SSCommand1").klicken();
    EXPECT_FALSE(formulargeladen("Form3"));
    EXPECT_EQ(test::unterschiede(vorher, test::ordnerinhalt(benutzer())), std::vector<std::string>{});
    EXPECT_EQ(stand(), vorherstand);
    // The next calculation of the month on the main window stores the month as it was.
    const std::string mai = monatsbytes(1, 5);
    aenderungscode = 0;
    monatberechnen();
    EXPECT_EQ(test::monatsunterschied(monatsbytes(1, 5), mai), "");
}

TEST_F(Teilzeitrechner, StundenUndTageWerdenBegrenzt) {
    faelleanlegen();
    monatzeigen(6);  // June: 30 days
    oeffnen();
    Steuerelement& stunden = f3().steuer("effektiv");
    struct Fall {
        const char* getippt;
        double feld;
        int32_t satz;
    };
    // Above twice the full-time hours is a typing error: one hour. Exactly twice stays.
    constexpr Fall faelle[] = {{"77,00001", 1, 100000}, {"77", 77, 7700000}, {"19,25", 19.25, 1925000}};
    for (const Fall& f : faelle) {
        eingeben(stunden, f.getippt);
        stunden.tastedruecken(taste::eingabe);
        EXPECT_EQ(stunden.wert(), f.feld) << f.getippt;
        EXPECT_EQ(teilzeitvergleichssatz()[1], f.satz) << f.getippt;
    }
    // The field holds 1 to 31 days; more than the month has are the month's days.
    Steuerelement& bruch = f3().steuer("Bruch");
    eingeben(bruch, "31");
    bruch.tastedruecken(taste::eingabe);
    EXPECT_EQ(bruch.wert(), 30);
    EXPECT_EQ(teilzeitvergleichssatz()[3], 3000000);
    // No days is the smallest fraction of a day, never a division by zero.
    eingeben(bruch, "0");
    bruch.tastedruecken(taste::eingabe);
    EXPECT_EQ(teilzeitvergleichssatz()[3], 1);
    EXPECT_EQ(gitter().textmatrix(2, 3), faktortext(1.0f / 3000000.0f));
}

// Hours and days are taken as the sheet takes a number: every bad text is refused with the
// sheet's message, the field shows what it took before, and the comparison stays that of the taken
// values; nothing runs on a refused text.
TEST_F(Teilzeitrechner, FelderNehmenNurWasDasBlattNimmt) {
    faelleanlegen();
    oeffnen();
    Steuerelement& stunden = f3().steuer("effektiv");
    Steuerelement& bruch = f3().steuer("Bruch");
    test::eingeben(stunden, "19,25");
    test::eingeben(bruch, "10");
    ASSERT_EQ(teilzeitvergleichssatz()[1], 1925000);
    ASSERT_EQ(teilzeitvergleichssatz()[3], 1000000);
    const std::string teilzeit = gitter().textmatrix(40, 2), teilmonat = gitter().textmatrix(40, 3);
    rechnungenzaehlen();
    const auto unveraendert = [&](const char* text) {
        EXPECT_EQ(stunden.text(), "19,25000") << text;
        EXPECT_EQ(bruch.text(), "10") << text;
        EXPECT_EQ(teilzeitvergleichssatz()[1], 1925000) << text;
        EXPECT_EQ(teilzeitvergleichssatz()[3], 1000000) << text;
        EXPECT_EQ(gitter().textmatrix(40, 2), teilzeit) << text;
        EXPECT_EQ(gitter().textmatrix(40, 3), teilmonat) << text;
        EXPECT_EQ(rechnungen, 0) << text;
    };
    test::allefalschen(stunden, bruch, unveraendert);
    // Two characters: "100000" arrives as "10", a day count the field takes.
    test::allefalschen(bruch, stunden, unveraendert, true);
}

TEST_F(Teilzeitrechner, AltersteilzeitUndStundenartOhneStundenblock) {
    faelleanlegen();
    Fallkopf[22] = 2;  // the month in the work phase of part-time retirement
    Fallkopf[21] = 1;  // hours given as parts of normal
    aenderungscode = 0;
    monatberechnen();
    const Stand vorherstand = stand();
    rechnungenzaehlen();
    oeffnen();
    EXPECT_EQ(gitter().textmatrix(0, 3), "ATZ-Gehalt");
    EXPECT_EQ(gitter().textmatrix(1, 3), "ATZ-Faktor");
    EXPECT_TRUE(f3().steuer("SSCommand7").sichtbar());
    EXPECT_FALSE(f3().steuer("MSFlexGrid2").sichtbar());
    EXPECT_FALSE(f3().steuer("Stundenlohn").sichtbar());
    // In part-time retirement the days field shows 50 and starts no run.
    const int nacheroeffnen = rechnungen;
    eingeben(f3().steuer("Bruch"), "1");
    f3().steuer("Bruch").tastedruecken(taste::eingabe);
    EXPECT_EQ(f3().steuer("Bruch").wert(), 50);
    EXPECT_EQ(rechnungen, nacheroeffnen);
    // The projection of the retirement pay has no rule yet: it says so.
    dialogskript().antworten(Antwort::ok, "noch nicht");
    f3().steuer("SSCommand7").klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    f3().steuer("SSCommand1").klicken();
    EXPECT_EQ(stand(), vorherstand);
}

TEST_F(Teilzeitrechner, AllesDruckenMitStundenblock) {
    faelleanlegen();
    fallwaehlen(2);
    monatzeigen(5);
    const test::Ordnerinhalt vorher = test::ordnerinhalt(benutzer());
    oeffnen();
    eingeben(f3().steuer("Bruch"), "10");
    f3().steuer("Bruch").tastedruecken(taste::eingabe);
    drucker().aufzeichnung().leeren();
    f3().steuer("SSCommand6").klicken();
    EXPECT_EQ(druckzusatz, 0);
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    std::string text;
    for (const auto& seite : drucker().aufzeichnung().auftraege()[0].seiten) text += seite.klartext() + "\n";
    EXPECT_NE(text.find("Es entfallen auf eine Arbeitsstunde"), std::string::npos) << text;
    EXPECT_NE(text.find("bei Teilzeit"), std::string::npos);
    EXPECT_NE(text.find(f3().steuer("MSFlexGrid2").gitter().textmatrix(3, 2)), std::string::npos);
    EXPECT_NE(text.find("ARBEITGEBERAUFWAND"), std::string::npos);
    // The gross-and-net print has neither the employer's cost nor the per-hour block.
    drucker().aufzeichnung().leeren();
    f3().steuer("SSCommand3").klicken();
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    text.clear();
    for (const auto& seite : drucker().aufzeichnung().auftraege()[0].seiten) text += seite.klartext() + "\n";
    EXPECT_EQ(text.find("Es entfallen auf eine Arbeitsstunde"), std::string::npos);
    EXPECT_EQ(text.find("ARBEITGEBERAUFWAND"), std::string::npos);
    // The prints save the month first: it is the month as stored, not a variant of it.
    f3().steuer("SSCommand1").klicken();
    EXPECT_EQ(test::unterschiede(vorher, test::ordnerinhalt(benutzer())), std::vector<std::string>{});
}

TEST_F(Teilzeitrechner, JahrZeigtHinweisUndEinOffenesFensterWirdNeuGebaut) {
    faelleanlegen();
    monatzeigen(13);
    dialogskript().antworten(Antwort::ok, "Der Teilzeitrechner funktioniert nur für Monatsgehälter");
    oeffnen();
    EXPECT_FALSE(formulargeladen("Form3"));
    EXPECT_EQ(dialogskript().offen(), 0u);

    // A year view left open gives way to the calculator of the month now shown.
    monatzeigen(5);
    befehlscode = 48;
    zeileniconauswerten();
    ASSERT_EQ(seitencode, 41);
    oeffnen();
    EXPECT_EQ(gitter().zeilen(), 54);
    EXPECT_EQ(gitter().textmatrix(0, 1), "Vollzeitgehalt");
}

TEST_F(Teilzeitrechner, KlicksperreSchlucktDenNaechstenKlick) {
    faelleanlegen();
    befehlscode = 46;
    zeileniconauswerten();
    klicksperre = 1;
    gitter().zellewaehlen(5, 3);
    f3().steuer("MSFlexGrid1").ausloesen(&Ereignisse::klick);
    EXPECT_TRUE(formulargeladen("Form3"));
    EXPECT_EQ(klicksperre, 0);
    EXPECT_EQ(monatsnummer, 5);
    f3().steuer("MSFlexGrid1").ausloesen(&Ereignisse::klick);
    EXPECT_FALSE(formulargeladen("Form3"));
    EXPECT_EQ(monatsnummer, 3);
}

TEST_F(Teilzeitrechner, AnlageDesJahresIstDieArbeitnehmersicht) {
    faelleanlegen();
    fallwaehlen(2);
    monatzeigen(13);
    const test::Ordnerinhalt vorher = test::ordnerinhalt(benutzer());
    drucker().aufzeichnung().leeren();
    ASSERT_TRUE(hauptdienste.anlagedrucken);
    hauptdienste.anlagedrucken();
    EXPECT_FALSE(formulargeladen("Form3"));
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    std::string text;
    for (const auto& seite : drucker().aufzeichnung().auftraege()[0].seiten) text += seite.klartext() + "\n";
    EXPECT_NE(text.find("- Monatsgehälter 2011"), std::string::npos) << text;
    EXPECT_NE(text.find(euro(monatssatzvon(2, 5).zeilen[22])), std::string::npos);
    EXPECT_EQ(fallnummer, 2);
    EXPECT_EQ(monatsnummer, 13);
    EXPECT_EQ(test::unterschiede(vorher, test::ordnerinhalt(benutzer())), std::vector<std::string>{});
}

TEST(Teilzeitvergleich, StundenbetraegeUndFaktortexte) {
    struct Fall {
        int64_t cent;
        double stunden, teiler;
        const char* text;
    };
    // 3,000.00 at 38.5 hours and 1,500.00 at 19.25 hours: 17.92 euros an hour either way.
    constexpr Fall faelle[] = {{300000, 38.5, 1, "17,92"}, {150000, 19.25, 1, "17,92"},
                               {50000, 19.25, 0.5, "11,95"}, {300000, 0, 1, "0,00"}, {300000, 38.5, 0, "0,00"}};
    for (const Fall& f : faelle)
        EXPECT_EQ(zahlformatieren(stundenbetrag(f.cent, f.stunden, f.teiler), "###,##0.00"), f.text) << f.cent;
    EXPECT_EQ(stundenbetrag(300000, 38.5), 17.9214);
    EXPECT_EQ(faktortext(0.5f), "0,5");
    EXPECT_EQ(faktortext(1.0f), "1");
    EXPECT_EQ(faktortext(10.0f / 31.0f), "0,3225806");
}

}  // namespace
}  // namespace soldara

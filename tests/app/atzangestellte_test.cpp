// The employees' month of part-time retirement in the assembled program: the additional pension
// contribution against the published example, the top-up, and a month computed again or after
// another case gives the same record.
#include <gtest/gtest.h>

#include <string>

#include "app/atzfall.h"
#include "app/programmfixture.h"
#include "calc/fortschreibung.h"
#include "calc/kvcode.h"
#include "calc/rechenstand.h"
#include "calculators/altersteilzeit/altersteilzeit.h"
#include "common/arbeitsstand.h"
#include "storage/jahreswechsel.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "printing/druckprobe.h"
#include "mainwindow/hauptdienste.h"
#include "storage/jahresvorgaben.h"

namespace soldara {
namespace {

using Atzangestellte = test::Atzangestelltentest;

// 90 % of 4,000.00 less the 2,000.00 paid: 1,600.00 more pension base, at the year's full pension
// rate the employer pays 318.40 EUR in 2011 (19.9 %) and 313.60 EUR in 2012 (19.6 %), beside his
// share of the 2,000.00 (§ 3 Abs. 1 Nr. 1 b AltTZG, § 163 Abs. 5 SGB VI).
TEST_F(Atzangestellte, ZusaetzlicherRentenbeitrag) {
    struct Fall { int jahr; int64_t zusatz, rentensatzhalb; };
    for (Fall f : {Fall{2011, 31840, 995}, Fall{2012, 31360, 980}}) {
        erfassen(f.jahr);
        for (int monat : {3, 7}) {
            const Monatssatz m = monatssatzvon(1, monat);
            EXPECT_EQ(m.zeilen[22], 200000) << f.jahr << " " << monat;
            EXPECT_EQ(variantenzelle(12, 5).alsdouble(), 1600.0) << f.jahr;
            EXPECT_EQ(m.arbeitgeberblock[2], 200000 * f.rentensatzhalb / 10000 + f.zusatz) << f.jahr << " " << monat;
            // At least the 20 % top-up of the part-time gross, tax-free beside the net.
            EXPECT_GE(m.zeilen[34], 40000) << f.jahr << " " << monat;
            EXPECT_LT(m.zeilen[34], 200000) << f.jahr << " " << monat;
            // The payout is the agreement's: the net of the phase with both top-ups, every
            // deduction of the month's actual pay included.
            EXPECT_EQ(m.zeilen[45], rundengerade(variantenzelle(3, 35))) << f.jahr << " " << monat;
        }
    }
}

// The additional pension base since July 2004: 80 % of the Regelarbeitsentgelt (the regular
// liable pay of the phase, with the liable part of the supplementary-pension levy), at most 90 % of
// the ceiling less it, never below 0 (§ 3 Abs. 1 Nr. 1 b AltTZG, § 163 Abs. 5 SGB VI). Above 90 %
// of the ceiling the employer pays his ordinary half of 9.95 % and no more; the health and care
// base stored in line 29 stops at the health ceiling (§ 223 Abs. 3 SGB V), the pension base in line
// 28 at the pension ceiling.
TEST_F(Atzangestellte, ZusatzbasisNachRegelarbeitsentgelt) {
    struct Fall {
        const char* was;
        int jahr, monat;
        int32_t brutto;
        int land;  // chosen in row 2 after the pay scheme, with the Land's default supplementary-pension fund
        int64_t zusatzbasis, agrente, zeile28, zeile29;  // cents
    };
    const Fall faelle[] = {
        // The levy's liable part raises the regular pay to 2,098.52: 80 % of it 1,678.82 (the
        // rule before gave 90 % of 4,115.52 less 2,098.52, 1,605.45).
        {"mit Zusatzversorgung des Landes", 2011, 3, 400000, 10, 167882, 54289, 209852, 209852},
        {"über 90 % der Grenze", 2010, 11, 1100000, 0, 0, 54725, 550000, 375000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        erfassen(f.jahr, f.brutto, 3, [&f] {
            if (f.land == 0) return;
            test::optionwaehlen(4, 25);
            test::optionwaehlen(2, f.land);
            Fallkopf[33] = 0;
            Fallkopf[36] = 3;
            Eingabespalte[7] = f.brutto;
        });
        monatzeigen(f.monat);
        EXPECT_EQ(rundengerade(variantenzelle(12, 5) * 100), f.zusatzbasis);
        const Monatssatz m = monatssatzvon(1, f.monat);
        EXPECT_EQ(m.arbeitgeberblock[2], f.agrente);
        EXPECT_EQ(m.zeilen[28], f.zeile28);
        EXPECT_EQ(m.zeilen[29], f.zeile29);
    }
}

// The payslip's footnote to the employer's pension share names the rule in force and the month's
// additional base; the year's payslip has no one base to name.
TEST_F(Atzangestellte, FussnoteNenntZusatzbasis) {
    erfassen(2011, 400000, 3, [] {
        test::optionwaehlen(4, 25);
        test::optionwaehlen(2, 10);
        Fallkopf[33] = 0;
        Fallkopf[36] = 3;
        Eingabespalte[7] = 400000;
    });
    monatzeigen(3);
    drucker().ausgabesetzen(nullptr);
    auto fussnote = [] {
        drucker().aufzeichnung().leeren();
        hauptdienste.gehaltsberechnungdrucken(3);
        const auto& auftraege = drucker().aufzeichnung().auftraege();
        if (auftraege.empty()) return std::string("kein Druck");
        const std::string zeile = test::zeilemit(test::druckzeilen(auftraege.back()), "*) Mit").value_or("keine Fußnote");
        return zeile.substr(zeile.find_first_not_of(' '));
    };
    EXPECT_EQ(fussnote(),
              "*) Mit Aufstockung des RV-Beitrags um den Beitrag für 80 % des Regelarbeitsentgelts (1.678,82 EURO)");
    monatzeigen(13);
    EXPECT_EQ(fussnote(), "*) Mit Aufstockung des RV-Beitrags um den Beitrag für 80 % des Regelarbeitsentgelts");
}

// The payslip's gross header says "Kalendertage" and, a clear gap after it, "von" with the
// full-time hours: in bold the caption ran into the word ("Kalendertagevon 100,00").
TEST_F(Atzangestellte, KopfKalendertageStehtFreiVorVon) {
    erfassen(2011);
    monatzeigen(3);
    drucker().ausgabesetzen(nullptr);
    drucker().aufzeichnung().leeren();
    hauptdienste.gehaltsberechnungdrucken(3);
    const auto& auftraege = drucker().aufzeichnung().auftraege();
    ASSERT_FALSE(auftraege.empty());
    int gefunden = 0;
    for (const auto& seite : auftraege.back().seiten)
        for (const Drucktext& t : seite.texte) {
            if (t.text != "Kalendertage") continue;
            const Drucktext* naechster = nullptr;
            for (const Drucktext& u : seite.texte)
                if (u.y == t.y && u.x > t.x && (!naechster || u.x < naechster->x)) naechster = &u;
            ASSERT_NE(naechster, nullptr);
            ++gefunden;
            const int32_t ende = t.x + drucker().aufzeichnung().textbreite(t.schrift, t.text);
            // A gap a reader sees as one: a column of the font at least.
            EXPECT_GE(naechster->x - ende, durchschnittsbreite(t.schrift)) << "\"" << naechster->text << "\"";
        }
    EXPECT_EQ(gefunden, 1);
}

// The month computed again, and after another case, writes the same bytes.
TEST_F(Atzangestellte, ZweimalGleichEinmal) {
    erfassen(2011);
    monatzeigen(6);
    const std::string einmal = monatsbytes(1, 6);
    aenderungscode = 0;
    monatberechnen();
    EXPECT_EQ(test::monatsunterschied(einmal, monatsbytes(1, 6)), "");
    fallerfassen(2, [](int) {
        Fallkopf[4] = 12;
        Fallkopf[22] = 0;
    });
    fallwaehlen(1);
    monatzeigen(6);
    EXPECT_EQ(test::monatsunterschied(einmal, monatsbytes(1, 6)), "");
}

// Page 199 from the row icon of line 42: the month's figures under the agreement's title, a
// tried percentage changes title and top-up, a category click reaches the month, and closing
// brings the stored percentage back.
TEST_F(Atzangestellte, Angestelltenblatt) {
    erfassen(2011);
    befehlscode = 42;
    zeileniconauswerten();
    ASSERT_EQ(seitencode, 199);
    Fallkopf[41] = 141;  // the employee's supplementary-pension share in hundredths of a percent
    tablettdienste.angestelltenblattzeigen();
    Gitter& g = tablett().steuer("MSFlexGrid1").gitter();
    EXPECT_EQ(g.textmatrix(0, 3), "Altersteilzeitgehalt nach dem TV ATZ vom 5.5.1998 i.d.F. vom 15.3.1999");
    EXPECT_EQ(g.textmatrix(7, 0), "         AN-Anteil ATV-Betriebsrente 1,41 %");
    EXPECT_EQ(g.textmatrix(4, 11), "20 % -");
    EXPECT_EQ(g.textmatrix(8, 3), "4.000,00");
    EXPECT_EQ(g.textmatrix(8, 4), "50 %");
    EXPECT_EQ(g.textmatrix(8, 5), "2.000,00");
    EXPECT_EQ(g.textmatrix(16, 2), "f");
    EXPECT_EQ(g.textmatrix(20, 2), "a");
    EXPECT_EQ(g.textmatrix(49, 13), g.textmatrix(49, 5));
    EXPECT_EQ(g.textmatrix(49, 3), "");
    int32_t summe = 0;
    for (int r = 0; r <= 50; ++r) summe += g.zeilenhoehe(r);
    EXPECT_EQ(tablett().steuer("MSFlexGrid1").hoehe(), summe + 50);
    const std::string auszahlung83 = g.textmatrix(49, 5);

    tablett().steuer("ssScroll1").wertsetzen(85);
    EXPECT_EQ(g.textmatrix(0, 3), "Altersteilzeitgehalt mit Mindestnettogehalt von 85 %");
    EXPECT_EQ(g.textmatrix(4, 12), "Erh.a.85% d.Vollzeit-Nettoentgelts");
    EXPECT_EQ(g.textmatrix(47, 1), " + Aufstockung -> 85% d. Vollzeit-Nettogehalts (TV)");
    EXPECT_NE(g.textmatrix(49, 5), auszahlung83);

    tablett().steuer("MSFlexGrid1").zelleklicken(12, 2);
    EXPECT_EQ(atzmerker[12 - 8], 1);
    EXPECT_EQ(g.textmatrix(12, 2), "B");
    EXPECT_EQ(monatssatzvon(1, 3).atzmerker[4], 1);

    // The print copies the sheet, under the percentage in use.
    drucker().aufzeichnung().leeren();
    tablett().steuer("SSCommand5").klicken();
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    std::string text;
    for (const auto& seite : drucker().aufzeichnung().auftraege().at(0).seiten) text += seite.klartext() + "\n";
    EXPECT_NE(text.find("für den Monat  März  2011"), std::string::npos) << text;
    EXPECT_NE(text.find("Erhöh.-> 85% Vollzeit-Nettogehalt"), std::string::npos) << text;
    EXPECT_NE(text.find(g.textmatrix(49, 5)), std::string::npos) << text;
    EXPECT_EQ(drucker().aufzeichnung().auftraege().at(0).seiten.size(), 1u);

    tablett().steuer("SSCommand4").klicken();
    EXPECT_EQ(atzaufstockungangestellte, 83);
}

}  // namespace
}  // namespace soldara

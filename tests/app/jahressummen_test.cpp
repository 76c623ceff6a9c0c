// The annual totals window in the assembled program: six cases made and calculated by the program,
// summed in case order, by cost centre and for one centre, checked to the cent against the months
// the program stored; the row click, Escape, the prints, and that nothing of it changes a file.

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "calc/kvcode.h"
#include "calc/sozialversicherung.h"
#include "common/arbeitsdateien.h"
#include "common/satzkodierung.h"
#include "common/textsatz.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "overviews/jahressummen.h"
#include "overviews/kostensummen.h"
#include "overviews/jahresuebersicht.h"
#include "overviews/monatsgehaelter.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/qt/qtanwendung.h"
#include "printing/jahressummendruck.h"
#include "pdfdruck.h"
#include "programmfixture.h"
#include "storage/falldateien.h"
#include "../printing/druckprobe.h"
#include "../exchange/tabellenlesen.h"

namespace soldara {
namespace {

class Jahressummen : public test::Programmtest {
protected:
    void SetUp() override {
        test::Programmtest::SetUp();
        // The folder's cost centres: 1 "Bau", 2 "Bauamt", 3 without a name.
        for (auto [nummer, name] : {std::pair{1, "Bau"}, std::pair{2, "Bauamt"}, std::pair{3, ""}}) {
            std::string satz = nachwindows1252(name);
            satz.resize(textsatzlaenge, ' ');
            textkatalog.schreiben(4800 + static_cast<size_t>(nummer),
                                  std::span(reinterpret_cast<const std::byte*>(satz.data()), satz.size()));
        }
        kostenstellennamenladen();
    }

    // Six cases: 1 at "Bau", 2 at "Bauamt", 3 at the blank centre with the levies, 4 without a
    // centre until February and at "Bau" from March, 5 never calculated (no costs), 6 with a
    // stored month of negative pay (a correction).
    void faelleanlegen() {
        for (int fall = 1; fall <= 6; ++fall) {
            fallerfassen(fall, [fall](int monat) {
                Fallkopf[2] = 5;
                Fallkopf[4] = 10;
                Fallkopf[5] = static_cast<int16_t>(2 + fall);
                Fallkopf[7] = 3;
                Fallkopf[33] = 35;
                kvcodesetzen();
                const int stelle[] = {0, 1, 2, 3, monat >= 3 ? 1 : 0, 0, 0};
                Fallkopf[27] = static_cast<int16_t>(stelle[fall]);
                if (fall == 3) {
                    stammsatz.umlage1pflicht = -1;
                    stammsatz.umlage2pflicht = -1;
                    stammsatz.umlage3pflicht = -1;
                }
            });
        }
        fallwaehlen(7);  // the blank spare behind the last case
        fallwaehlen(1);
        monatzeigen(5);
        // Case 5 stored without any amount, case 6 with a negative pay and nothing else.
        for (int fall : {5, 6}) {
            for (int monat = 1; monat <= 12; ++monat) {
                Monatssatz s = monatssatzvon(fall, monat);
                s.zeilen = {};
                s.arbeitgeberblock = {};
                s.monatsbetraege = {};
                s.zeilen[0] = 3850000;
                if (fall == 6) s.zeilen[22] = -50000;
                monatsdateien[static_cast<size_t>(monat - 1)].schreiben(static_cast<size_t>(fall), monatssatzkodieren(s));
            }
        }
    }

    Formular& f2() { return formular("Form2"); }
    Gitter& gitter() { return f2().steuer("MSFlexGrid1").gitter(); }
    void oeffnen() {
        befehlscode = 27;
        zeileniconauswerten();
        ASSERT_TRUE(formulargeladen("Form2"));
    }

    // The year values of a case as the test reads them from the stored months, field by field;
    // only the months at cost centre `stelle` (-1: all).
    std::array<int64_t, 16> erwartet(int fall, int stelle = -1) {
        std::array<int64_t, 16> w{};
        for (int m = 1; m <= 12; ++m) {
            const Monatssatz s = monatssatzvon(fall, m);
            if (stelle >= 0 && s.fallkopf[26] != stelle) continue;
            auto z = [&](int n) -> int64_t { return s.zeilen[static_cast<size_t>(n)]; };
            auto b = [&](int k) -> int64_t { return s.arbeitgeberblock[static_cast<size_t>(k)]; };
            const bool arbeiter = s.fallkopf[3] == 26;
            w[arbeiter ? 4 : 3] += z(22);
            w[arbeiter ? 7 : 6] += b(0) + b(1) + b(2) + b(3);
            w[8] += z(31) + b(25) + z(5);
            w[9] += z(32) + z(6) + b(4) + b(5) + b(6) + b(23);
            w[12] += b(29) + b(30) + (fall == 3 ? insolvenzgeldumlageberechnen(s.arbeitgeberblock[34]) : 0);
        }
        for (int n = 2; n <= 9; ++n) w[10] += w[static_cast<size_t>(n)];
        return w;
    }
    void zeilepruefen(int zeile, int fall, int stelle = -1) {
        const auto w = erwartet(fall, stelle);
        EXPECT_EQ(gitter().textmatrix(zeile, 0), std::to_string(fall)) << zeile;
        for (int n : {3, 4, 6, 7, 8, 9, 10, 12}) EXPECT_EQ(gitter().textmatrix(zeile, n), eurotext(w[static_cast<size_t>(n)])) << fall << "/" << n;
    }
    int64_t betrag(int zeile, int spalte) {
        std::string t = gitter().textmatrix(zeile, spalte);
        std::string ziffern;
        for (char c : t)
            if (c == '-' || (c >= '0' && c <= '9')) ziffern += c;
        return ziffern.empty() ? 0 : std::stoll(ziffern);
    }
};

// Child benefit paid with the pay is no cost of the employer: it is paid out of the wage tax
// withheld and set off against the tax remitted (§ 72 Abs. 7 EStG). The payslip's employer cost
// and the annual totals follow one rule: line 34 counts only as the part-time-retirement top-up.
// A federal civil servant, March: child benefit for two children, entered, and counted child by
// child, and a top-up entered in line 34.
// The clerk works with the main window maximised: the export dialog of the totals takes the
// focus from them and, closed, leaves the main window as it was, not at its normal size.
TEST_F(Jahressummen, ExportLaesstDasHauptfensterMaximiert) {
    faelleanlegen();
    // The size button offered at the start follows the stored width: the normal size first
    // where it offers that, then the maximised window.
    if (!formular("form1").steuer("men", 10).sichtbar()) formular("form1").steuer("men", 1).klicken();
    formular("form1").steuer("men", 10).klicken();
    ASSERT_EQ(form1().fensterzustand(), Fensterzustand::maximiert);
    oeffnen();
    f2().steuer("Exportieren").klicken();
    ASSERT_TRUE(formulargeladen("Export"));
    formular("Export").steuer("SSCommand2").klicken();
    EXPECT_EQ(form1().fensterzustand(), Fensterzustand::maximiert);
    f2().entladen();
    EXPECT_EQ(form1().fensterzustand(), Fensterzustand::maximiert);
}

TEST_F(Jahressummen, KindergeldIstKeinArbeitgeberaufwand) {
    struct Fall {
        const char* was;
        int option;      // row 34
        int32_t eingabe; // line 34 where the option takes an entry
        bool aufwand;
    };
    constexpr Fall faelle[] = {
        {"ohne", 0, 0, false},
        {"2 Kinder", 2, 0, false},
        {"Kindergeld lt. Eingabe", 7, 20000, false},
        {"Zählkinder", 11, 0, false},
        {"ATZ-Aufstockung lt. Eingabe", 10, 30000, true},
    };
    int64_t belegohne = 0, summenohne = 0;
    for (const Fall& f : faelle) {
        fallerfassen(1, [f](int) {
            Fallkopf[2] = 3;
            Fallkopf[4] = 0;
            Fallkopf[5] = 9;
            Fallkopf[7] = 5;
            Fallkopf[33] = 21;
            test::optionwaehlen(34, f.option);
            Eingabespalte[34] = f.eingabe;
            zaehlkinderkennung = 10120000;  // children 1 and 2 counted on the family-allowance row
        });
        monatzeigen(3);
        const Monatssatz maerz = monatssatzvon(1, 3);
        if (f.option != 0) {
            EXPECT_GT(maerz.zeilen[34], 0) << f.was;
        }
        drucker().aufzeichnung().leeren();
        hauptdienste.gehaltsberechnungdrucken(3);
        ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u) << f.was;
        const auto zeile = test::zeilemit(test::druckzeilen(drucker().aufzeichnung().auftraege()[0]), "ARBEITGEBERAUFWAND INSGESAMT");
        ASSERT_TRUE(zeile) << f.was;
        const int64_t beleg = test::letzterbetrag(*zeile).value_or(-1);
        const Kostenzeile k = kostenmonatberechnen(maerz, stammsatzvon(1), 0);
        const int64_t summen = k[10] + k[11] + k[12];
        if (f.option == 0) {
            belegohne = beleg;
            summenohne = summen;
        }
        // What line 34 adds: the top-up in both, child benefit in neither.
        const int64_t zusatz = f.aufwand ? maerz.zeilen[34] : 0;
        EXPECT_EQ(beleg - belegohne, zusatz) << f.was;
        EXPECT_EQ(summen - summenohne, zusatz) << f.was;
    }
}

// The employer owes and bears a flat wage tax whatever the case's status (§ 40 Abs. 3 EStG): a
// civil servant whose month carries 300.00 taxed flat at 25 % by the employer costs 75.00 tax, 4.12
// surcharge (5.5 %, 4.125 to the even cent) and the flat church tax more, which the payslip prints
// as "+ Übernommene Steuern" and the annual totals count in column 9, every month of the year.
TEST_F(Jahressummen, PauschsteuernEinesBeamtenSindArbeitgeberaufwand) {
    struct Stand {
        int64_t beleg, summen, steuern, jahressteuern, monatssteuern;
    };
    auto erfassen = [&](int32_t sachbezug) {
        fallerfassen(1, [sachbezug](int) {
            Fallkopf[2] = 5;
            Fallkopf[4] = 0;
            Fallkopf[5] = 9;
            Fallkopf[7] = 5;
            Fallkopf[33] = 21;
            test::optionwaehlen(24, sachbezug ? 1 : 0);
            Eingabespalte[24] = sachbezug;
            sonderregelcodes[0] = sachbezug ? "000030" : "";  // flat tax of 25 %, borne by the employer
        });
        monatzeigen(3);
        const Monatssatz maerz = monatssatzvon(1, 3);
        Stand st{};
        st.steuern = int64_t{maerz.arbeitgeberblock[4]} + maerz.arbeitgeberblock[5] + maerz.arbeitgeberblock[6];
        drucker().aufzeichnung().leeren();
        hauptdienste.gehaltsberechnungdrucken(3);
        EXPECT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
        const auto zeilen = test::druckzeilen(drucker().aufzeichnung().auftraege().at(0));
        const auto gesamt = test::zeilemit(zeilen, "ARBEITGEBERAUFWAND INSGESAMT");
        EXPECT_TRUE(gesamt);
        st.beleg = gesamt ? test::letzterbetrag(*gesamt).value_or(-1) : -1;
        if (sachbezug) {
            const auto uebernommen = test::zeilemit(zeilen, "+ Übernommene Steuern");
            EXPECT_TRUE(uebernommen);
            EXPECT_EQ(uebernommen ? test::letzterbetrag(*uebernommen).value_or(-1) : -1, st.steuern);
        }
        const Kostenzeile k = kostenmonatberechnen(maerz, stammsatzvon(1), 0);
        st.summen = k[10] + k[11] + k[12];
        EXPECT_EQ(k[9], st.steuern);
        for (int m = 1; m <= 12; ++m) {
            const Monatssatz s = monatssatzvon(1, m);
            st.jahressteuern += kostenmonatberechnen(s, stammsatzvon(1), 0)[9];
            st.monatssteuern += int64_t{s.arbeitgeberblock[4]} + s.arbeitgeberblock[5] + s.arbeitgeberblock[6];
        }
        return st;
    };
    const Stand ohne = erfassen(0);
    const Stand mit = erfassen(30000);
    // 25 % of 300.00, 5.5 % of 75.00 and the flat church tax of the Land.
    EXPECT_EQ(monatssatzvon(1, 3).arbeitgeberblock[4], 7500);
    EXPECT_EQ(monatssatzvon(1, 3).arbeitgeberblock[5], 412);
    EXPECT_EQ(ohne.steuern, 0);
    EXPECT_EQ(mit.beleg - ohne.beleg, mit.summen - ohne.summen);
    EXPECT_EQ(mit.jahressteuern, mit.monatssteuern);
    EXPECT_GE(mit.monatssteuern, 11 * mit.steuern);
}

TEST_F(Jahressummen, FallreihenfolgeAusDenGespeichertenMonaten) {
    faelleanlegen();
    const auto vorher = test::ordnerinhalt(benutzer());
    oeffnen();
    EXPECT_EQ(f2().beschriftung(), "Monatsgehälter - Gesamtzusammenstellung ");
    EXPECT_EQ(gitter().textmatrix(16, 1), "GESAMTSUMME 2011");
    EXPECT_EQ(gitter().textmatrix(3, 1), "JANUAR");
    // "unterdrücken": the case without costs has no row, the negative one keeps it.
    const int faelle[] = {1, 2, 3, 4, 6};
    ASSERT_EQ(gitter().zeilen(), 23 + 5);
    for (size_t i = 0; i < std::size(faelle); ++i) zeilepruefen(22 + static_cast<int>(i), faelle[i]);
    EXPECT_EQ(gitter().textmatrix(26, 3), "-6.000,00");
    EXPECT_EQ(gitter().textmatrix(27, 0), "");
    // The total row is the sum of the case rows and of the month rows.
    for (int n = 2; n <= 13; ++n) {
        int64_t faellesumme = 0, monatssumme = 0;
        for (int r = 22; r <= 26; ++r) faellesumme += betrag(r, n);
        for (int r = 3; r <= 14; ++r) monatssumme += betrag(r, n);
        EXPECT_EQ(betrag(16, n), faellesumme) << n;
        EXPECT_EQ(betrag(16, n), monatssumme) << n;
    }
    f2().steuer("Leerzeilenopt", 1).klicken();
    ASSERT_EQ(gitter().zeilen(), 23 + 6);
    EXPECT_EQ(gitter().textmatrix(26, 0), "5");
    EXPECT_EQ(gitter().textmatrix(26, 10), "0,00");

    // Accumulated months: March is January to March; back to the single months exactly.
    const std::string maerz = gitter().textmatrix(5, 10);
    f2().steuer("akkumopt", 1).klicken();
    EXPECT_EQ(betrag(5, 10), betrag(16, 10) == 0 ? 0 : [&] {
        int64_t s = 0;
        for (int m = 0; m < 3; ++m) s += jahressummeneinzelmonate()[static_cast<size_t>(m)][10];
        return s;
    }());
    EXPECT_EQ(betrag(14, 10), betrag(16, 10));
    f2().steuer("akkumopt", 0).klicken();
    EXPECT_EQ(gitter().textmatrix(5, 10), maerz);

    f2().steuer("Schließen").klicken();
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty());
}

TEST_F(Jahressummen, KostenstellenBloeckeUndEinzelauswahl) {
    faelleanlegen();
    const auto vorher = test::ordnerinhalt(benutzer());
    oeffnen();
    f2().steuer("sortierenopt", 1).klicken();
    EXPECT_EQ(kostenstellenwahl, 121);
    EXPECT_FALSE(f2().steuer("Leerzeilen").sichtbar());
    EXPECT_TRUE(f2().steuer("Combo1").sichtbar());
    // Keine Kostenstelle: case 4's January and February; Bau: case 1 and case 4 from March, not
    // Bauamt's case 2; Bauamt: case 2; the blank centre: case 3 only.
    struct Block {
        int kopf;
        const char* name;
        std::vector<int> faelle;
        int stelle;
    };
    const Block bloecke[] = {{21, "Keine Kostenstelle", {4}, 0}, {25, "Bau", {1, 4}, 1}, {30, "Bauamt", {2}, 2}, {34, "", {3}, 3}};
    int64_t gesamt = 0;
    for (const Block& b : bloecke) {
        EXPECT_EQ(gitter().textmatrix(b.kopf, 0), "") << b.name << ": no \".\" before the name";
        EXPECT_EQ(trimmen(gitter().textmatrix(b.kopf, 1)), b.name);
        int zeile = b.kopf;
        for (int fall : b.faelle) zeilepruefen(++zeile, fall, b.stelle);
        EXPECT_EQ(gitter().textmatrix(zeile + 1, 1), "Summe");
        for (int n = 2; n <= 13; ++n) {
            int64_t s = 0;
            for (int r = b.kopf + 1; r <= zeile; ++r) s += betrag(r, n);
            EXPECT_EQ(betrag(zeile + 1, n), s) << b.name << "/" << n;
        }
        gesamt += betrag(zeile + 1, 10);
    }
    EXPECT_EQ(gitter().zeilen(), 40);
    // The blocks and the negative case (in no block) make the grand total.
    EXPECT_EQ(gesamt + erwartet(6)[10], betrag(16, 10));

    // One entry: its months only, its block from row 22, the border red.
    Steuerelement& combo = f2().steuer("Combo1");
    combo.listenindexsetzen(1);
    EXPECT_EQ(f2().beschriftung(), "Monatsgehälter für Bau");
    EXPECT_EQ(f2().steuer("Umrandung").hintergrundfarbe(), grundfarbe(12));
    EXPECT_EQ(f2().steuer("sortierenopt", 1).wert(), 0);
    EXPECT_EQ(trimmen(gitter().textmatrix(22, 1)), "Bau");
    EXPECT_EQ(gitter().textmatrix(22, 0), "");
    zeilepruefen(23, 1, 1);
    zeilepruefen(24, 4, 1);
    EXPECT_EQ(betrag(3, 10), erwartet(1)[10] / 12 * 0 + [&] {
        const Monatssatz s = monatssatzvon(1, 1);
        return int64_t{s.zeilen[22]} + s.arbeitgeberblock[0] + s.arbeitgeberblock[1] + s.arbeitgeberblock[2] +
               s.arbeitgeberblock[3] + s.zeilen[31] + s.arbeitgeberblock[25] + s.zeilen[5] + s.zeilen[32] + s.zeilen[6] +
               s.arbeitgeberblock[4] + s.arbeitgeberblock[5] + s.arbeitgeberblock[6] + s.arbeitgeberblock[23];
    }());
    EXPECT_EQ(betrag(16, 10), erwartet(1, 1)[10] + erwartet(4, 1)[10]);
    combo.listenindexsetzen(0);
    EXPECT_EQ(combo.eintrag(0), "Alle ohne Kostenstelle");
    EXPECT_EQ(f2().beschriftung(), "Monatsgehälter für Personalfälle Alle ohne Kostenstelle");
    zeilepruefen(23, 4, 0);
    // Back to the cost-centre order: the list's first entry and the colour as before.
    f2().steuer("sortierenopt", 1).klicken();
    EXPECT_EQ(combo.eintrag(0), "Alle Kostenstellen");
    EXPECT_NE(f2().steuer("Umrandung").hintergrundfarbe(), grundfarbe(12));
    f2().entladen();
    EXPECT_TRUE(test::unterschiede(vorher, test::ordnerinhalt(benutzer())).empty());
}

// The export of the cost-centre order: every block's name row goes out, the first one too, as a
// name alone (no "." from the screen, no formula); empty rows stay empty; the cases and sums
// compute. The proposed name speaks of the year and all cases, not of the case on screen.
TEST_F(Jahressummen, ExportBehaeltJedenKostenstellenkopf) {
    faelleanlegen();
    oeffnen();
    f2().steuer("sortierenopt", 1).klicken();
    f2().steuer("Exportieren").klicken();
    ASSERT_TRUE(formulargeladen("Export"));
    Formular& dialog = formular("Export");
    const std::string vorschlag = dialog.steuer("Text1").text();
    EXPECT_TRUE(vorschlag.starts_with("K_Jahr_2011_alle_Personalfälle__am_")) << vorschlag;
    dialog.steuer("Text1").textsetzen("Summen");
    dialogskript().antworten(Antwort::ok, "wurde exportiert in die Datei");
    dialog.steuer("SSCommand1").klicken();
    const test::Tabelle t = test::tabellelesen(benutzer() / "Summen.csv");
    ASSERT_GT(t.zeilen, 0) << t.fehler;
    std::vector<std::string> koepfe;
    int davon = 0;
    for (int r = 1; r <= t.zeilen; ++r) {
        if (t.zelle(r, 0) == "davon") davon = r;
        if (davon == 0) continue;
        EXPECT_NE(t.zelle(r, 0), ".") << r;
        bool formel = false;
        for (int c = 0; c < 16; ++c) formel = formel || t.wert.contains({r, c});
        const std::string& name = t.zelle(r, 1);
        if (name.empty() || name == "Keine Kostenstelle" || name == "Bau" || name == "Bauamt") {
            EXPECT_FALSE(formel) << "row " << r << " '" << name << "'";
            if (!name.empty()) koepfe.push_back(name);
        } else {
            EXPECT_TRUE(formel) << "row " << r << " '" << name << "'";
        }
    }
    EXPECT_EQ(koepfe, (std::vector<std::string>{"Keine Kostenstelle", "Bau", "Bauamt"}));
}

TEST_F(Jahressummen, ZeilenklickOeffnetDasJahrDesFalls) {
    faelleanlegen();
    struct Klick {
        int zeile;
        int fall;  // 0: opens nothing
    };
    // Title, month, total, "davon", a block's name row, a case row, a "Summe" row.
    constexpr Klick klicks[] = {{0, 0}, {4, 0}, {16, 0}, {18, 0}, {25, 0}, {27, 4}, {28, 0}};
    for (const Klick& k : klicks) {
        fallwaehlen(1);
        monatzeigen(5);
        oeffnen();
        f2().steuer("sortierenopt", 1).klicken();
        gitter().zellewaehlen(k.zeile, 3);
        f2().steuer("MSFlexGrid1").ausloesen(&Ereignisse::klick);
        if (k.fall == 0) {
            EXPECT_EQ(fallnummer, 1) << k.zeile;
            EXPECT_EQ(monatsnummer, 5) << k.zeile;
            EXPECT_FALSE(formulargeladen("Form3")) << k.zeile;
        } else {
            EXPECT_EQ(fallnummer, k.fall);
            EXPECT_EQ(monatsnummer, 13);
            EXPECT_EQ(static_cast<int>(form1().steuer("tdbnumber1").wert()), k.fall);
            EXPECT_TRUE(formulargeladen("Form3"));
            EXPECT_EQ(seitencode, 41);
            EXPECT_EQ(uebersichtsfall, k.fall);
            formular("Form3").entladen();
        }
        if (formulargeladen("Form2")) f2().entladen();
    }
}

TEST_F(Jahressummen, EscapeSchliesstUndDieUnbekannteKostenstelleWirdGenannt) {
    faelleanlegen();
    Monatssatz s = monatssatzvon(2, 4);
    s.fallkopf[26] = 130;
    monatsdateien[3].schreiben(2, monatssatzkodieren(s));
    dialogskript().antworten(Antwort::ok, "Personalfall 2, APRIL: Kostenstelle 130");
    oeffnen();
    EXPECT_EQ(dialogskript().offen(), 0u);
    // The month counts in the case order and in no block.
    EXPECT_EQ(gitter().textmatrix(23, 3), eurotext(erwartet(2)[3]));
    f2().steuer("sortierenopt", 1).klicken();
    EXPECT_EQ(trimmen(gitter().textmatrix(30, 1)), "Bauamt");
    EXPECT_EQ(betrag(31, 3), erwartet(2)[3] - s.zeilen[22]);
    f2().tastedruecken(taste::escape);
    EXPECT_FALSE(formulargeladen("Form2"));
    EXPECT_EQ(fensterkennung, 0);
    EXPECT_EQ(form1().steuer("Tastenstand").beschriftung(), "");
}

// What the grid holds, cell by cell, and its row count.
std::vector<std::string> gitterinhalt(const Gitter& g) {
    std::vector<std::string> inhalt{std::to_string(g.zeilen())};
    for (int z = 0; z < g.zeilen(); ++z)
        for (int s = 0; s < g.spalten(); ++s) inhalt.push_back(std::to_string(z) + "/" + std::to_string(s) + " " + g.textmatrix(z, s));
    return inhalt;
}

// The views a clerk switches between, each reached by clicks from whatever the window showed.
struct Ansicht {
    const char* name;
    std::function<void(Formular&)> waehlen;
};
const Ansicht ansichten[] = {
    {"Reihenfolge",
     [](Formular& f) {
         f.steuer("sortierenopt", 0).klicken();
         f.steuer("Leerzeilenopt", 0).klicken();
     }},
    {"Reihenfolge mit Leerzeilen",
     [](Formular& f) {
         f.steuer("sortierenopt", 0).klicken();
         f.steuer("Leerzeilenopt", 1).klicken();
     }},
    {"Kostenstellen", [](Formular& f) { f.steuer("sortierenopt", 1).klicken(); }},
    {"Bauamt",
     [](Formular& f) {
         f.steuer("sortierenopt", 1).klicken();
         f.steuer("Combo1").listenindexsetzen(2);
     }},
    {"Alle ohne Kostenstelle",
     [](Formular& f) {
         f.steuer("sortierenopt", 1).klicken();
         f.steuer("Combo1").listenindexsetzen(1);
         f.steuer("Combo1").listenindexsetzen(0);
     }},
};

// The window keeps what it read while the files stay as they were. A month saved by the program
// with the window open, a record another program writes into a month file and a month file
// another program replaces all show at the next regrouping; and every view regrouped in the
// running program shows, cell by cell and in its print, what a fresh start's first opening shows.
TEST_F(Jahressummen, GeaenderteMonateZeigtDasNaechsteUmgruppierenWieEinFrischerStart) {
    faelleanlegen();
    oeffnen();
    for (const Ansicht& a : ansichten) a.waehlen(f2());
    auto letzterdruck = [] {
        std::string text;
        for (const Druckseite& seite : drucker().aufzeichnung().auftraege().back().seiten) text += seite.klartext() + "\f";
        return text;
    };

    // Another program's write: the record of case `fall`, month `monat`, changed by `aendern`.
    auto fremdgeschrieben = [&](int fall, int monat, const std::function<void(Monatssatz&)>& aendern) {
        Monatssatz s = monatssatzvon(fall, monat);
        aendern(s);
        const auto roh = monatssatzkodieren(s);
        // Its write comes after the program's own; file times on some systems move only every few
        // milliseconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const int fd = ::open((benutzer() / falldateiname(arbeitsjahr, arbeitsebene, monat)).c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, roh.data(), roh.size(), static_cast<off_t>(fall - 1) * monatssatzlaenge),
                  static_cast<ssize_t>(roh.size()));
        ::close(fd);
    };
    struct Aenderung {
        const char* was;
        std::function<void()> machen;
        int fall;
    };
    const Aenderung aenderungen[] = {
        {"vom Programm gespeichert",
         [&] {
             // Case 2 moves to "Bau" in April, with a higher group.
             fallwaehlen(2);
             monatzeigen(4);
             Fallkopf[27] = 1;
             Fallkopf[5] = 9;
             aenderungscode = 0;
             monatberechnen();
             ASSERT_EQ(monatssatzvon(2, 4).fallkopf[26], 1);
         },
         2},
        {"von einem anderen Programm in die Datei geschrieben",
         [&] {
             fremdgeschrieben(1, 6, [](Monatssatz& s) {
                 s.zeilen[22] += 12345;
                 s.fallkopf[26] = 2;
             });
         },
         1},
        {"von einem anderen Programm ersetzt",
         [&] {
             const auto pfad = benutzer() / falldateiname(arbeitsjahr, arbeitsebene, 9);
             std::string inhalt = test::dateiinhalt(pfad);
             Monatssatz s = monatssatzvon(3, 9);
             s.arbeitgeberblock[0] += 777;
             const auto roh = monatssatzkodieren(s);
             std::memcpy(inhalt.data() + 2 * monatssatzlaenge, roh.data(), roh.size());
             const auto neu = pfad.string() + ".neu";
             std::ofstream(neu, std::ios::binary).write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
             std::filesystem::rename(neu, pfad);
         },
         3},
    };
    for (const Aenderung& a : aenderungen) {
        a.machen();
        std::vector<std::vector<std::string>> umgruppiert;
        for (const Ansicht& v : ansichten) {
            v.waehlen(f2());
            umgruppiert.push_back(gitterinhalt(gitter()));
            if (std::string(v.name) == "Reihenfolge") {
                // The changed case's row is its stored months' sum.
                const int faelle[] = {1, 2, 3, 4, 6};
                for (size_t i = 0; i < std::size(faelle); ++i) zeilepruefen(22 + static_cast<int>(i), faelle[i]);
            }
        }
        ansichten[2].waehlen(f2());
        dialogskript().antworten(Antwort::nein, "Seitenwechsel nach jeder Kostenstelle?");
        f2().steuer("Druckenopt", 1).klicken();
        // The print's first line carries the time of printing, which a second can part.
        auto ohnekopfzeile = [](const std::string& text) { return text.substr(text.find('\n')); };
        const std::string druck = ohnekopfzeile(letzterdruck());

        // A fresh start reads the folder anew.
        programmbeenden();
        programmstarten(2011);
        oeffnen();
        for (size_t i = 0; i < std::size(ansichten); ++i) {
            ansichten[i].waehlen(f2());
            EXPECT_EQ(gitterinhalt(gitter()), umgruppiert[i]) << a.was << ": " << ansichten[i].name;
        }
        ansichten[2].waehlen(f2());
        dialogskript().antworten(Antwort::nein, "Seitenwechsel nach jeder Kostenstelle?");
        f2().steuer("Druckenopt", 1).klicken();
        EXPECT_EQ(ohnekopfzeile(letzterdruck()), druck) << a.was;
    }
}

// ---------------------------------------------------------------- prints

TEST(Jahressummendruck, ZellregelUndGemeinkosten) {
    struct Zelle {
        const char* text;
        int start;
    };
    constexpr Zelle zellen[] = {{"0", 27}, {"12", 27}, {"0,00", 26}, {"1.234,56", 22}, {"12.345.678,90", 17}};
    for (const Zelle& z : zellen) EXPECT_EQ(zellspalte(18, z.text), z.start) << z.text;
    struct Summe {
        const char* a;
        const char* b;
        const char* text;
    };
    constexpr Summe summen[] = {{"1.234,56", "10,00", "1244,56"}, {"1.234,50", "10,00", "1244,5"}, {"1.234.567,89", "0,00", "1234567,89"},
                                {"", "", ""},                     {"0,00", "0,00", "0"},             {"abc", "5,00", "5"}};
    for (const Summe& s : summen) EXPECT_EQ(gemeinkostentext(s.a, s.b), s.text) << s.a << "+" << s.b;
}

class Jahressummenliste : public Jahressummen {
protected:
    const Druckauftrag& letzter() { return drucker().aufzeichnung().auftraege().back(); }
    size_t auftraege() { return drucker().aufzeichnung().auftraege().size(); }
    std::string text(const Druckauftrag& a) {
        std::string t;
        for (const Druckseite& s : a.seiten) t += s.klartext() + "\f";
        return t;
    }
};

TEST_F(Jahressummenliste, MonatstabelleEinzelnUndAkkumuliert) {
    faelleanlegen();
    oeffnen();
    f2().steuer("Druckenopt", 0).klicken();
    ASSERT_EQ(auftraege(), 1u);
    EXPECT_EQ(letzter().ausrichtung, Ausrichtung::querformat);
    std::string t = text(letzter());
    EXPECT_NE(t.find("M O N A T S G E H Ä L T E R   2 0 1 1 (Monate einzeln)"), std::string::npos) << t;
    EXPECT_NE(t.find("A L L E    P E R S O N A L F Ä L L E"), std::string::npos);
    EXPECT_EQ(f2().steuer("Druckenopt", 0).wert(), 0);
    f2().steuer("akkumopt", 1).klicken();
    f2().steuer("Druckenopt", 0).klicken();
    t = text(letzter());
    EXPECT_NE(t.find("(akkumuliert)"), std::string::npos);
    // "SUMME" is the December line.
    const auto zeile = [&](const std::string& anfang) {
        const size_t p = t.find("\n" + anfang);
        return t.substr(p + 1 + anfang.size(), t.find('\n', p + 1) - p - 1 - anfang.size());
    };
    EXPECT_EQ(zeile("SUMME"), zeile("DEZEMBER"));
    EXPECT_NE(zeile("DEZEMBER").find(gitter().textmatrix(16, 10)), std::string::npos) << t;
}

TEST_F(Jahressummenliste, GehaelterNachKostenstellenMitSeitenwechsel) {
    faelleanlegen();
    oeffnen();
    // Case order: no question, one page, the grand total.
    f2().steuer("Druckenopt", 1).klicken();
    ASSERT_EQ(auftraege(), 1u);
    std::string t = text(letzter());
    EXPECT_NE(t.find("für alle Kostenstellen"), std::string::npos) << t;
    EXPECT_NE(t.find("GESAMTSUMME"), std::string::npos);

    f2().steuer("sortierenopt", 1).klicken();
    dialogskript().antworten(Antwort::abbrechen, "Seitenwechsel nach jeder Kostenstelle?");
    f2().steuer("Druckenopt", 1).klicken();
    EXPECT_EQ(auftraege(), 1u);
    EXPECT_EQ(seitenwechsel, 0);
    EXPECT_EQ(f2().steuer("Druckenopt", 1).wert(), 1);

    dialogskript().antworten(Antwort::ja, "Seitenwechsel nach jeder Kostenstelle?");
    f2().steuer("Druckenopt", 0).klicken();  // back to a print option that is not chosen
    f2().steuer("Druckenopt", 1).klicken();
    ASSERT_EQ(auftraege(), 3u);
    EXPECT_EQ(seitenwechsel, -1);
    const Druckauftrag& mit = letzter();
    ASSERT_EQ(mit.seiten.size(), 4u) << text(mit);
    EXPECT_NE(mit.seiten[0].klartext().find("für Keine Kostenstelle"), std::string::npos) << mit.seiten[0].klartext();
    EXPECT_NE(mit.seiten[1].klartext().find("für Bau "), std::string::npos);
    EXPECT_NE(mit.seiten[3].klartext().find("GESAMTSUMME"), std::string::npos);

    // The performance-pay list breaks its pages the same way.
    f2().steuer("LEDruck").klicken();
    EXPECT_EQ(letzter().seiten.size(), 4u);
    EXPECT_NE(text(letzter()).find("L E I S T U N G S E N T G E L T E   2 0 1 1"), std::string::npos);

    dialogskript().antworten(Antwort::nein, "Seitenwechsel nach jeder Kostenstelle?");
    f2().steuer("Druckenopt", 1).klicken();
    EXPECT_EQ(seitenwechsel, 0);
    EXPECT_EQ(letzter().seiten.size(), 1u);

    // One entry: no question, no grand total, its name where case names stand.
    f2().steuer("Combo1").listenindexsetzen(1);
    f2().steuer("Druckenopt", 1).klicken();
    t = text(letzter());
    EXPECT_EQ(t.find("GESAMTSUMME"), std::string::npos);
    EXPECT_NE(t.find("für Bau"), std::string::npos);
    f2().steuer("LEDruck").klicken();
    EXPECT_EQ(text(letzter()).find("GESAMTSUMME"), std::string::npos);
    f2().steuer("Druckenopt", 0).klicken();
    EXPECT_NE(text(letzter()).find("F Ü R   BAU   in Programmteil"), std::string::npos);
}

// Where the case list and the performance-pay list put their values: a long name cut to 14
// characters, "Summe" one column further left, a grand total of eight digits printed whole, and
// the pairs of the performance-pay list.
TEST_F(Jahressummenliste, SpaltenDerListen) {
    faelleanlegen();
    oeffnen();
    f2().steuer("sortierenopt", 1).klicken();
    // Bau: case 1 in row 26 under a long name, the block's "Summe" in row 28; a grand total as a
    // folder of many cases would have it.
    gitter().textmatrixsetzen(26, 1, "Abcdefghijklmnopqrst");
    gitter().textmatrixsetzen(16, 10, "12.345.678,90");
    gitter().textmatrixsetzen(26, 13, "12,34");
    gitter().textmatrixsetzen(28, 14, "0,00");
    gitter().textmatrixsetzen(28, 15, "99,99");
    const int32_t w = durchschnittsbreite(Schrift{"Courier New", 8, false, false, false});
    auto spalte = [&](const Druckauftrag& a, const std::string& text) {
        for (const Druckseite& s : a.seiten)
            for (const Drucktext& t : s.texte)
                if (t.text == text) return t.x / w + 1;
        return -1;
    };
    auto gibt = [&](const Druckauftrag& a, const std::string& text) { return spalte(a, text) >= 0; };
    dialogskript().antworten(Antwort::nein, "Seitenwechsel nach");
    f2().steuer("Druckenopt", 1).klicken();
    const Druckauftrag& liste = letzter();
    EXPECT_TRUE(gibt(liste, "Abcdefghijklmn"));
    EXPECT_EQ(spalte(liste, "Abcdefghijklmno"), -1);
    EXPECT_EQ(spalte(liste, "12.345.678,90"), 142 + 12 - 13);
    // Case rows start column 2 at 18, "Summe" rows at 17: "0,00" ends in 29 or 28.
    std::vector<int> nullen;
    for (const Druckseite& s : liste.seiten)
        for (const Drucktext& t : s.texte)
            if (t.text == "0,00" && t.x / w + 1 < 30) nullen.push_back(t.x / w + 1);
    EXPECT_NE(std::find(nullen.begin(), nullen.end(), 26), nullen.end());
    EXPECT_NE(std::find(nullen.begin(), nullen.end(), 25), nullen.end());

    f2().steuer("LEDruck").klicken();
    const Druckauftrag& le = letzter();
    // An employee: pay at 77, performance pay at 92; the "Summe" pairs from columns 14 and 15.
    EXPECT_EQ(spalte(le, "12,34"), 92 + 12 - 5);
    EXPECT_EQ(spalte(le, "99,99"), 92 + 12 - 5);
    EXPECT_EQ(spalte(le, gitter().textmatrix(26, 3)), 77 + 12 - static_cast<int>(gitter().textmatrix(26, 3).size()));
    EXPECT_TRUE(gibt(le, "Abcdefghijklmnopqrst"));  // whole names here
}

TEST_F(Jahressummenliste, FehlgeschlagenerDruckWirdGemeldet) {
    faelleanlegen();
    oeffnen();
    drucker().aufzeichnung().fehlerbeimende = "Der Drucker antwortet nicht.";
    dialogskript().antworten(Antwort::ok, "Der Drucker antwortet nicht.");
    f2().steuer("Druckenopt", 1).klicken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    drucker().aufzeichnung().fehlerbeimende.reset();
}

TEST_F(Jahressummenliste, KostenstellenlisteAlsPdf) {
    test::qtanwendung();
    faelleanlegen();
    oeffnen();
    f2().steuer("sortierenopt", 1).klicken();
    const std::string inhalt = test::indiepdf(ordner.pfad() / "kostenstellen.pdf", [&] {
        dialogskript().antworten(Antwort::nein, "Seitenwechsel nach jeder Kostenstelle?");
        f2().steuer("Druckenopt", 1).klicken();
    });
    for (const std::string& teil : {std::string("A U F S U M M I E R U N G"), std::string("Bauamt"), std::string("GESAMTSUMME"),
                                    std::string("Personalkosten"), gitter().textmatrix(16, 10)})
        EXPECT_NE(inhalt.find(teil), std::string::npos) << teil << "\n" << inhalt;
}

}  // namespace
}  // namespace soldara

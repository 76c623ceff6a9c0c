// An amount that takes a month beyond what the program can compute (a payout above 1.000.000,00
// euros) is refused whole: the clerk is told, every month stays as stored, nothing is carried, and
// the sheet and the payslip show the stored month.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/zahlformat.h"
#include "programmfixture.h"
#include "../printing/druckprobe.h"

namespace soldara {
namespace {

class Wertebereich : public test::Programmtest {
protected:
    void tvoedberlin(int fall) {
        tvoedberlinanlegen(fall);
        ASSERT_TRUE(folgemonate);
    }
    std::vector<std::string> monate(int fall) const {
        std::vector<std::string> bytes;
        for (int monat = 1; monat <= 12; ++monat) bytes.push_back(monatsbytes(fall, monat));
        return bytes;
    }
    static constexpr const char* meldung = "Der Wertebereich des Programms wurde überschritten. Alle Werte ab Zeile 45 können deshalb nicht berechnet werden.";
};

// 9999999 typed on line 12 in March (the month's own payout beyond the range), and 1.000.000,00
// in March where December holds 1.200.000,00 of its own on line 13 (the carry takes December, and
// November's annual payment of the pay it carries, beyond it).
TEST_F(Wertebereich, UnberechenbarerBetragWirdAbgelehnt) {
    struct Fall {
        const char* name;
        const char* dezemberzeile13;  // December's own amount on line 13 first, or none
        const char* getippt;      // March, line 12
    };
    const Fall faelle[] = {{"der Monat selbst", nullptr, "9999999"}, {"ein späterer Monat", "1200000", "1000000"}};
    int fall = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        tvoedberlin(++fall);
        monatzeigen(3);
        test::blattfeldeingeben(11, "100,00");
        if (f.dezemberzeile13) {
            monatzeigen(12);
            test::blattfeldeingeben(12, f.dezemberzeile13);
            monatzeigen(3);
        }
        const std::vector<std::string> vorher = monate(fall);
        const int32_t auszahlung = monatssatzvon(fall, 3).zeilen[45];
        ASSERT_LT(auszahlung, 100000000);

        dialogskript().antworten(Antwort::ok, meldung);
        test::blattfeldeingeben(11, f.getippt);
        EXPECT_EQ(dialogskript().offen(), 0u) << "nicht gemeldet";
        const std::vector<std::string> nachher = monate(fall);
        for (int monat = 1; monat <= 12; ++monat)
            EXPECT_TRUE(nachher[static_cast<size_t>(monat - 1)] == vorher[static_cast<size_t>(monat - 1)])
                << monat << ": " << test::monatsunterschied(nachher[static_cast<size_t>(monat - 1)], vorher[static_cast<size_t>(monat - 1)]);
        // The sheet shows March as stored: its amount and its payout.
        EXPECT_EQ(monatsnummer, 3);
        EXPECT_EQ(Rechenspalte[11], 10000);
        EXPECT_EQ(form1().steuer("t", 11).text(), "100,00");
        const std::string gezeigt = zahlformatieren(auszahlung / 100.0, "###,##0.00");
        EXPECT_EQ(form1().steuer("t", 45).text(), gezeigt);
        // The payslip of the month prints the stored payout.
        drucker().aufzeichnung().leeren();
        hauptdienste.gehaltsberechnungdrucken(3);
        ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
        EXPECT_TRUE(test::zeilemit(test::druckzeilen(drucker().aufzeichnung().auftraege().at(0)), gezeigt)) << gezeigt;
        dialogskript().zuruecksetzen();
    }
}

}  // namespace
}  // namespace soldara

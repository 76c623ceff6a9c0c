// A record file changed by another program between two reads of this one: the second read shows
// the disk's record, and a save keeps the fields the program does not work on as the disk has
// them, never as this program read them before.
#include <chrono>
#include <thread>

#include "programmfixture.h"

namespace soldara {
namespace {

class Fremdaenderung : public test::Programmtest {
protected:
    // Another program writes month `monat` of case 1: in place, or as a new file renamed over it.
    void fremdschreiben(int monat, bool ersetzen, const std::function<void(Monatssatz&)>& aendern) {
        // Past the file system's clock tick, as a change by hand would be.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto pfad = benutzer() / falldateiname(arbeitsjahr, arbeitsebene, monat);
        std::string inhalt = test::dateiinhalt(pfad);
        Monatssatz s = monatssatzvon(1, monat);
        aendern(s);
        const auto roh = monatssatzkodieren(s);
        inhalt.replace(0, roh.size(), reinterpret_cast<const char*>(roh.data()), roh.size());
        if (ersetzen) {
            test::dateischreiben(pfad.string() + ".fremd", inhalt);
            std::filesystem::rename(pfad.string() + ".fremd", pfad);
        } else {
            std::fstream aus(pfad, std::ios::binary | std::ios::in | std::ios::out);
            aus.write(inhalt.data(), static_cast<std::streamsize>(roh.size()));
        }
    }
    // Case 1 with the same pay every month and a one-time payment in August, which is taxed over
    // the pay of the earlier months; August shown until its record no longer changes.
    void augusterfassen() {
        fallerfassen(1, [](int monat) {
            Rechenspalte[7] = Eingabespalte[7] = 300000;
            if (monat == 8) Rechenspalte[19] = Eingabespalte[19] = 400000;
        });
        monatzeigen(8);
        monatzeigen(8);
    }
};

TEST_F(Fremdaenderung, ZweitesLesenUndSpeichernNehmenDiePlatte) {
    for (bool ersetzen : {false, true}) {
        SCOPED_TRACE(ersetzen ? "ersetzt" : "überschrieben");
        fallerfassen(1, [](int monat) { Rechenspalte[7] = Eingabespalte[7] = 200000 + monat; });
        monatzeigen(3);
        ASSERT_EQ(Rechenspalte[7], 200003);

        // Shown again after the change: the disk's amount, not the one read before.
        fremdschreiben(3, ersetzen, [](Monatssatz& s) { s.zeilen[7] = 287654; });
        monatzeigen(3);
        EXPECT_EQ(Rechenspalte[7], 287654);

        // Saved after a change of the fields the program only carries: they stay the disk's.
        fremdschreiben(3, ersetzen, [](Monatssatz& s) {
            s.reserve = "Notiz Lohnstelle";
            s.zeilen[54] = 4711;
            s.arbeitgeberblock[39] = 1234;
            s.arbeitgeberblock[50] = 5678;
        });
        Rechenspalte[7] = Eingabespalte[7] = 211111;
        monatberechnen();
        const Monatssatz s = monatssatzvon(1, 3);
        EXPECT_EQ(s.zeilen[7], 211111);
        EXPECT_EQ(s.reserve, "Notiz Lohnstelle");
        EXPECT_EQ(s.zeilen[54], 4711);
        EXPECT_EQ(s.arbeitgeberblock[39], 1234);
        EXPECT_EQ(s.arbeitgeberblock[50], 5678);
    }
}

// The one-time payment of August is taxed over the pay of the earlier months, which the program
// keeps summed from month to month: after March changes on disk (by another program in place or
// as a new file, or saved by this one), August computed again is what a fresh start computes.
TEST_F(Fremdaenderung, EinmalzahlungRechnetMitDenVormonatenDerPlatte) {
    enum class Weg { ueberschrieben, ersetzt, selbst };
    for (Weg weg : {Weg::ueberschrieben, Weg::ersetzt, Weg::selbst}) {
        SCOPED_TRACE(static_cast<int>(weg));
        augusterfassen();
        const std::string vorher = monatsbytes(1, 8);
        ASSERT_GT(monatssatzvon(1, 3).zeilen[27], 0);

        if (weg == Weg::selbst) {
            monatzeigen(3);
            Rechenspalte[7] = Eingabespalte[7] = 900000;
            monatberechnen();
        } else {
            fremdschreiben(3, weg == Weg::ersetzt, [](Monatssatz& s) { s.zeilen[27] += 600000; });
        }
        monatzeigen(8);
        const std::string nachher = monatsbytes(1, 8);
        EXPECT_NE(test::monatsunterschied(nachher, vorher), "");

        programmbeenden();
        programmstarten(2011);
        fallwaehlen(1);
        monatzeigen(8);
        EXPECT_EQ(test::monatsunterschied(monatsbytes(1, 8), nachher), "");
    }
}

// August computed again while it is still loaded: a March changed since it was summed, through
// another handle of this program in the same round or by another program before the next user
// event, is summed afresh, as a fresh start sums it.
TEST_F(Fremdaenderung, NochmalsBerechnetSummiertDenGeaendertenVormonat) {
    enum class Weg { anderergriff, ueberschrieben, ersetzt };
    for (Weg weg : {Weg::anderergriff, Weg::ueberschrieben, Weg::ersetzt}) {
        SCOPED_TRACE(static_cast<int>(weg));
        // Opened ahead, as the program's other readers and writers keep their files open.
        Satzdatei griff(benutzer() / falldateiname(arbeitsjahr, arbeitsebene, 3), monatssatzlaenge);
        augusterfassen();
        const std::string vorher = monatsbytes(1, 8);

        if (weg == Weg::anderergriff) {
            Monatssatz s = monatssatzvon(1, 3);
            s.zeilen[27] += 600000;
            griff.schreiben(1, monatssatzkodieren(s));
        } else {
            fremdschreiben(3, weg == Weg::ersetzt, [](Monatssatz& s) { s.zeilen[27] += 600000; });
            dateienneupruefen();  // the next user event
        }
        aenderungscode = 0;
        monatberechnen();
        const std::string nachher = monatsbytes(1, 8);
        EXPECT_NE(test::monatsunterschied(nachher, vorher), "");

        griff.schliessen();
        programmbeenden();
        programmstarten(2011);
        fallwaehlen(1);
        monatzeigen(8);
        EXPECT_EQ(test::monatsunterschied(monatsbytes(1, 8), nachher), "");
    }
}

}  // namespace
}  // namespace soldara

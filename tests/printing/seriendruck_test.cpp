// The batch window in the assembled program: its range fields, the print types over cases and
// months, one job for a whole batch, and a failing printer that stops it with a message.

#include <gtest/gtest.h>

#include "app/falscheeingaben.h"
#include "app/programmfixture.h"
#include "common/arbeitsdateien.h"
#include "common/auswahllisten.h"
#include "common/satzdatei.h"
#include "common/stammsatz.h"
#include "druckprobe.h"
#include "printing/druckrahmen.h"
#include "mainwindow/form1.h"
#include "mainwindow/rechenblatt.h"
#include "printing/gehaltsdruck.h"
#include "printing/seriendruck.h"

namespace soldara {
namespace {

class Seriendruck : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        drucker().ausgabesetzen(nullptr);
        drucker().abbrechen();
        drucker().aufzeichnung().leeren();
        drucker().aufzeichnung().hoechstedokumente = 0;
        // Ten cases and the spare record after them.
        for (int fall = 1; fall <= 11; ++fall) {
            fallwaehlen(fall);
            monatzeigen(3);
            // The name as the master-data page stores it.
            fallnamen[static_cast<size_t>(fall - 1)] = "Fall Nummer " + std::to_string(fall);
            stammsatz.fallname = fallnamen[static_cast<size_t>(fall - 1)];
            rechendienste.stammsatzspeichern();
        }
        fallwaehlen(1);
        monatzeigen(3);
        ASSERT_EQ(fallanzahl, 11);  // ten cases and the spare
    }
    void TearDown() override {
        drucker().aufzeichnung().hoechstedokumente = 0;
        drucker().aufzeichnung().leeren();
        seriendruckart = 16;
        Programmtest::TearDown();
    }
    static Formular& fenster() {
        Formular& f = formular("Seriendruck");
        f.zeigen();
        return f;
    }
    static Steuerelement& feld(const char* name, int index = -1) { return formular("Seriendruck").steuer(name, index); }
    static const std::vector<Druckauftrag>& auftraege() { return drucker().aufzeichnung().auftraege(); }
};

TEST_F(Seriendruck, OeffnenUndBereichsregeln) {
    fenster();
    EXPECT_EQ(feld("Anfang").wert(), 1);
    EXPECT_EQ(feld("Ende").wert(), 10);
    EXPECT_EQ(trimmen(feld("erstername").beschriftung()), "Fall Nummer 1");
    EXPECT_EQ(trimmen(feld("letztername").beschriftung()), "Fall Nummer 10");
    EXPECT_EQ(feld("ersterMonat").beschriftung(), "  JANUAR 2011");
    EXPECT_EQ(feld("LetzterMonat").beschriftung(), "  DEZEMBER 2011");
    EXPECT_EQ(feld("Label3").beschriftung(), "für den  Monat MÄRZ 2011");

    struct Eingabe {
        const char* name;
        const char* text;
        int anfang, ende;  // the range fields afterwards (cases or months)
    };
    const Eingabe eingaben[] = {
        {"Ende", "25", 1, 10}, {"Ende", "0", 1, 1},    {"Ende", "10", 1, 10}, {"Anfang", "5", 5, 10},
        {"Ende", "3", 5, 5},   {"Anfang", "0", 1, 5},  {"Ende1", "14", 1, 1}, {"Ende1", "13", 1, 13},
        {"Anfang1", "13", 13, 13}, {"Anfang1", "0", 1, 13},
    };
    for (const Eingabe& e : eingaben) {
        test::eingeben(feld(e.name), e.text);
        const bool monate = std::string(e.name).ends_with("1");
        EXPECT_EQ(feld(monate ? "Anfang1" : "Anfang").wert(), e.anfang) << e.name << " " << e.text;
        EXPECT_EQ(feld(monate ? "Ende1" : "Ende").wert(), e.ende) << e.name << " " << e.text;
    }
    EXPECT_EQ(feld("LetzterMonat").beschriftung(), "  JAHRESGEHALT 2011");
    // A month beyond 14 is refused: the field keeps its value.
    dialogskript().antworten(Antwort::ok, "von 1 bis 12");
    test::eingeben(feld("Ende1"), "27");
    EXPECT_EQ(feld("Ende1").wert(), 13);
    EXPECT_EQ(dialogskript().offen(), 0u);
}

// The range fields take a number as the sheet takes it: every bad text is refused with the sheet's
// message, the field shows the number taken before, and the batch runs over the taken range.
TEST_F(Seriendruck, FelderNehmenNurWasDasBlattNimmt) {
    fenster();
    const struct {
        const char* name;
        const char* weiter;
        const char* wert;
    } felder[] = {{"Anfang", "Ende", "2"}, {"Ende", "Anfang", "4"}, {"Anfang1", "Ende1", "2"}, {"Ende1", "Anfang1", "3"}};
    for (const auto& f : felder) {
        test::eingeben(feld(f.name), f.wert);
        test::allefalschen(feld(f.name), feld(f.weiter), [&](const char* text) {
            EXPECT_EQ(feld(f.name).text(), f.wert) << f.name << " " << text;
        });
    }
    EXPECT_EQ(trimmen(feld("erstername").beschriftung()), "Fall Nummer 2");
    EXPECT_EQ(trimmen(feld("letztername").beschriftung()), "Fall Nummer 4");
    feld("Druckart", 1).klicken();
    feld("Druckbefehl").klicken();
    ASSERT_EQ(auftraege().size(), 1u);
    EXPECT_EQ(test::dokumente(auftraege()[0]).size(), 3u);
    EXPECT_EQ(fallnummer, 4);
    feld("Druckart", 13).klicken();
    feld("Druckbefehl").klicken();
    ASSERT_EQ(auftraege().size(), 2u);
    EXPECT_EQ(test::dokumente(auftraege()[1]).size(), 2u);
    EXPECT_EQ(monatsnummer, 3);
}

TEST_F(Seriendruck, DruckbefehlOhneDruckartDrucktNichts) {
    fenster();
    feld("Druckbefehl").klicken();
    EXPECT_TRUE(auftraege().empty());
    EXPECT_FALSE(form1().sichtbar());
}

TEST_F(Seriendruck, DreiFaelleSindEinAuftragMitDreiDokumenten) {
    fenster();
    feld("Druckart", 2).klicken();
    EXPECT_EQ(seriendruckart, 2);
    EXPECT_TRUE(feld("Druckart", 2).schrift().fett);
    EXPECT_EQ(feld("Druckart", 2).vordergrundfarbe(), grundfarbe(12));
    test::eingeben(feld("Anfang"), "2");
    test::eingeben(feld("Ende"), "4");
    feld("Druckbefehl").klicken();
    ASSERT_EQ(auftraege().size(), 1u);
    const auto docs = test::dokumente(auftraege()[0]);
    ASSERT_EQ(docs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(test::enthaelt(docs[static_cast<size_t>(i)], "Fall Nummer " + std::to_string(i + 2))) << i;
        EXPECT_TRUE(test::enthaelt(docs[static_cast<size_t>(i)], "ARBEITGEBERAUFWAND INSGESAMT"));
    }
    EXPECT_EQ(fallnummer, 4);
    EXPECT_EQ(Fallkopf[20], 2);
}

// The catalogue texts a payslip names (the allowance lists rebuilt for every case) are read from
// the disk once, not once a record for every case: a second batch over the same cases, the
// catalogue unchanged, reads nothing of it.
TEST_F(Seriendruck, KatalogtexteEinmalGelesen) {
    fenster();
    feld("Druckart", 2).klicken();
    feld("Druckbefehl").klicken();
    const std::filesystem::path katalog = textkatalog.pfad();
    ASSERT_FALSE(katalog.empty());
    int gelesen = 0;
    dateiaufrufpruefung = [&](Dateiaufruf art, const std::filesystem::path& pfad) {
        if (art == Dateiaufruf::lesen && pfad == katalog) ++gelesen;
        return true;
    };
    feld("Druckbefehl").klicken();
    dateiaufrufpruefung = nullptr;
    ASSERT_EQ(auftraege().size(), 2u);
    EXPECT_EQ(test::dokumente(auftraege()[1]).size(), 10u);
    EXPECT_EQ(gelesen, 0) << "catalogue reads in a batch of ten cases";
}

TEST_F(Seriendruck, MonateElfBisJahrUndJahresansicht) {
    fenster();
    feld("Druckart", 12).klicken();
    test::eingeben(feld("Anfang1"), "11");
    test::eingeben(feld("Ende1"), "13");
    feld("Druckbefehl").klicken();
    ASSERT_EQ(auftraege().size(), 1u);
    const auto docs = test::dokumente(auftraege()[0]);
    ASSERT_EQ(docs.size(), 3u);
    EXPECT_TRUE(test::enthaelt(docs[0], "A U S S E R D E M :"));
    EXPECT_EQ(Fallkopf[20], 12);
    EXPECT_EQ(monatsnummer, 13);
    formular("Seriendruck").entladen();

    // Opened on the year, type 0 prints each case's year, titled by the year entry.
    drucker().aufzeichnung().leeren();
    fenster();
    ASSERT_EQ(feld("Label3").beschriftung(), "für den  Monat JAHRESGEHALT 2011");
    feld("Druckart", 0).klicken();
    test::eingeben(feld("Ende"), "2");
    feld("Druckbefehl").klicken();
    ASSERT_EQ(auftraege().size(), 1u);
    const auto jahre = test::dokumente(auftraege()[0]);
    ASSERT_EQ(jahre.size(), 2u);
    const std::string jahrestitel = grossschreiben(trimmen(auswahleintrag(20, 12)));
    for (const auto& d : jahre) {
        const auto summe = std::find_if(d.begin(), d.end(), [&](auto& z) { return z.find(jahrestitel) == 7; });
        EXPECT_NE(summe, d.end());
        EXPECT_FALSE(test::enthaelt(d, "BRUTTO-"));
    }
    EXPECT_EQ(Fallkopf[20], 12);
}

TEST_F(Seriendruck, AusfallInDerMitteBrichtMitMeldungAb) {
    fenster();
    feld("Druckart", 1).klicken();
    drucker().aufzeichnung().hoechstedokumente = 2;
    dialogskript().antworten(Antwort::ok, "Seriendruck");
    feld("Druckbefehl").klicken();
    EXPECT_TRUE(auftraege().empty());
    ASSERT_FALSE(dialogskript().protokoll().empty());
    const std::string text = dialogskript().protokoll().back().text;
    EXPECT_NE(text.find("bei Fall 3 (Fall Nummer 3)"), std::string::npos) << text;
    EXPECT_NE(text.find("nichts gedruckt"), std::string::npos) << text;
    EXPECT_EQ(fallnummer, 3);  // it stopped there
}

// What the main window shows: the case number, every amount field and every option button.
std::vector<std::string> blattbild() {
    Formular& f = form1();
    std::vector<std::string> bild{f.steuer("tdbnumber1").text()};
    for (int n = 0; n <= 60; ++n) {
        if (Steuerelement* t = f.suchen("t", n)) bild.push_back("t" + std::to_string(n) + " " + t->text());
        if (Steuerelement* z = f.suchen("z", n)) bild.push_back("z" + std::to_string(n) + " " + z->beschriftung());
    }
    return bild;
}

// Cases of several pay schemes, regions and rows whose captions the drawn sheet sets apart from
// their option's text: the batch computes them without drawing them, and prints what the cases
// printed one by one from the drawn sheet print. Only the case it ends on is drawn, once.
TEST_F(Seriendruck, FaelleUngezeichnetWieEinzelnGedrucktUndNurDerLetzteGezeichnet) {
    struct Art {
        int fall, dienstverhaeltnis, land;
        const char* betrag;  // typed into line 7 where the pay is by agreement or entered
    };
    constexpr Art arten[] = {{1, 25, 2, "3000"},  {2, 26, 2, "400"},  {3, 11, 7, "2500"}, {4, 10, 3, "2800"},
                             {5, 0, 17, "3100"},  {6, 3, 2, "800"},   {7, 12, 2, "3500"}};
    for (const Art& a : arten) {
        fallwaehlen(a.fall);
        monatzeigen(3);
        test::optionwaehlen(2, a.land);
        test::optionwaehlen(4, a.dienstverhaeltnis);
        monatberechnen();
        monatzeigen(3);
        test::eingeben(form1().steuer("t", 7), a.betrag);
    }
    ausdruckvariante = 3;
    befehlscode = 12;
    std::vector<std::vector<std::string>> einzeln;
    for (const Art& a : arten) {
        fallwaehlen(a.fall);
        monatzeigen(3);
        // The captions the payslip takes from the case are those the drawn sheet shows.
        for (int k = 2; k <= 53; ++k) {
            Steuerelement* knopf = form1().suchen("z", k);
            if (!knopf || k == 32 || k == 48 || k == 49) continue;
            EXPECT_EQ(knopfbeschriftung(k), trimmen(knopf->beschriftung())) << "case " << a.fall << " row " << k;
        }
        ASSERT_TRUE(gehaltsberechnungdrucken().ok);
        einzeln.push_back(test::druckzeilen(auftraege().back()));
    }
    fallwaehlen(9);
    monatzeigen(3);
    drucker().aufzeichnung().leeren();

    int gezeichnet = 0;
    const auto zeichnen = speicherdienste.monatanzeigen;
    speicherdienste.monatanzeigen = [&] {
        ++gezeichnet;
        zeichnen();
    };
    fenster();
    feld("Druckart", 2).klicken();
    test::eingeben(feld("Anfang"), "1");
    test::eingeben(feld("Ende"), "7");
    feld("Druckbefehl").klicken();
    speicherdienste.monatanzeigen = zeichnen;
    EXPECT_EQ(gezeichnet, 1) << "the sheet drawn for every case of the batch";

    ASSERT_EQ(auftraege().size(), 1u);
    const auto docs = test::dokumente(auftraege()[0]);
    ASSERT_EQ(docs.size(), std::size(arten));
    for (size_t i = 0; i < docs.size(); ++i) EXPECT_EQ(docs[i], einzeln[i]) << "case " << arten[i].fall;
    // Captions the drawing gives in place of the option's text.
    EXPECT_TRUE(test::enthaelt(docs[2], "TV-Hessen"));
    EXPECT_TRUE(test::enthaelt(docs[3], "Bund-West"));
    EXPECT_TRUE(test::enthaelt(docs[4], "Postnachfolgeunternehmen"));

    // The main window shows the case the batch ended on as showing that case shows it.
    EXPECT_EQ(fallnummer, 7);
    EXPECT_EQ(Fallkopf[20], 2);
    const std::vector<std::string> nachher = blattbild();
    formular("Seriendruck").entladen();
    fallwaehlen(1);
    fallwaehlen(7);
    monatzeigen(3);
    EXPECT_EQ(nachher, blattbild());
}

}  // namespace
}  // namespace soldara

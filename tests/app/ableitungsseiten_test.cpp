// The tax and social-insurance derivation pages, and the deductions page and annex that copy them,
// on cases computed by the assembled program and opened as the user opens them: by the row icons.

#include <gtest/gtest.h>

#include "app/programmfixture.h"
#include "calc/rechenstand.h"
#include "calc/steuerberechnung.h"
#include "common/betrag.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "panel/parameterseiten/abzugsseite.h"
#include "panel/seitenzweige.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/drucker.h"
#include "platform/zahlformat.h"
#include "printing/ableitungsseiten.h"

namespace soldara {
namespace {

class Ableitungsseiten : public test::Programmtest {
protected:
    // A TVöD employee with fund 5, computed for the year and shown in `monat`; a one-time payment of
    // 500.00 in June.
    void erfassen(int monat, int kasse = 5) {
        const test::Eingaben eingaben = [kasse](int m) {
            Eingabespalte[19] = m == 6 ? 50000 : 0;
            Fallkopf[4] = 12;
            Fallkopf[5] = 8;
            Fallkopf[7] = 3;
            Fallkopf[46] = 5;
            test::optionwaehlen(25, kasse);
        };
        fallwaehlen(1);
        fallerfassen(1, eingaben);
        monatzeigen(monat);
    }
    // The user clicks the icon beside sheet row n.
    static void zeilenicon(int n) { formular("form1").steuer("extra", n).klicken(); }
    static std::string kasten(int i) { return tablett().steuer("Kasten", i).beschriftung(); }
    static std::string zeile(int i) { return tablett().steuer("zeile", i).beschriftung(); }
    static std::string betrag(int64_t cent) { return betragtextbilden(cent).ergebnis + "   "; }
    static std::string auftragstext(size_t n = 0) {
        std::string text;
        for (const auto& s : drucker().aufzeichnung().auftraege().at(n).seiten) text += s.klartext() + "\n";
        return text;
    }
};

TEST_F(Ableitungsseiten, SteuerseiteZeigtDieLetzteRechnungUndFolgtIhr) {
    erfassen(3);
    zeilenicon(33);
    ASSERT_EQ(seitencode, 6);
    ASSERT_TRUE(tablett().sichtbar());
    EXPECT_EQ(zeile(0), "Berechnung der Steuern");
    EXPECT_EQ(zeile(1), "1.  BRUTTOGEHALT");
    EXPECT_EQ(kasten(1), betrag(steuerzeilen[1]));
    EXPECT_EQ(kasten(10), betrag(steuerzeilen[7]));
    EXPECT_EQ(kasten(16), betrag(steuerzeilen[10]));
    EXPECT_GT(steuerzeilen[1], 0);
    // March: ten months left, and the year's pay without the one-time payment adds them up.
    EXPECT_EQ(zeile(24), "23. + 10 restliche Monate ohne Einmalz.");
    EXPECT_EQ(kasten(25), betrag(int64_t{steuerzeilen[9] - steuerzeilen[4]} * 10 + steuerzeilen[14] +
                                 stammsatz.vorarbeitsentgelt[static_cast<size_t>(arbeitsebene)]));
    EXPECT_EQ(zeile(15), "15. Nr. 14 = voller Monat");
    EXPECT_FALSE(tablett().steuer("Kasten", 0).sichtbar());
    EXPECT_FALSE(tablett().steuer("Kasten", 22).sichtbar());
    EXPECT_EQ(tablett().steuer("Kasten", 16).hintergrundfarbe(), 0x00C0FF);
    EXPECT_EQ(tablett().steuer("Kasten", 33).vordergrundfarbe(), rgbfarbe(255, 0, 0));
    EXPECT_EQ(tablett().steuer("SSCommand1").beschriftung(), "Drucken");

    // A recalculation writes over the open page.
    const std::string vorher = kasten(1);
    Eingabespalte[12] = 40000;
    aenderungscode = 0;
    monatberechnen();
    EXPECT_NE(kasten(1), vorher);
    EXPECT_EQ(kasten(1), betrag(steuerzeilen[1]));

    tablett().steuer("SSCommand2").klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));
    // A click on an amount closes the page too.
    zeilenicon(33);
    tablett().steuer("Kasten", 5).klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));
}

// The texts of a part month, and of the church tax, for the cases of the page's own rules.
TEST_F(Ableitungsseiten, TeilmonatUndKirchensteuerTexte) {
    erfassen(1);
    struct Fall {
        float tagefaktor;
        int32_t kalendertage, bezahlt;
        int16_t kuerzung, zeile22, klasse;
        const char* zeile15;
        const char* ende16;
    };
    const Fall faelle[] = {
        // A part month is taxed by the daily table on a day's pay, times the days.
        {0.5F, 3000000, 1500000, 0, 0, 1, "15. Nr. 14 / 15 * 30 = voller Monat", "16. Lohnsteuer aus Nr. 14 / 15 (Tagestabelle) * 15"},
        {0.5F, 3000000, 1500000, 1000, 0, 1, "15. Nr. 14 / 30 * 30 = voller Monat", "16. Lohnsteuer aus Nr. 15 / 30 * 30"},
        {0.0F, 3000000, 0, 0, 0, 1, "15. Nr. 14 / 0 * 30 = voller Monat", "16. Lohnsteuer aus Nr. 15 / 30 * 0"},
        {0.5F, 3000000, 1500000, 0, 1, 1, "15. Nr. 14 = voller Monat", "16. Lohnsteuer aus Nr. 15"},
        {0.5F, 3000000, 1500000, 0, 0, 20, "15. Nr. 14 = voller Monat", "16. Lohnsteuer aus Nr. 15"},
    };
    for (const Fall& f : faelle) {
        tagefaktor = f.tagefaktor;
        Rechenspalte[2] = f.kalendertage;
        Rechenspalte[3] = f.bezahlt;
        tageskuerzung = f.kuerzung;
        Fallkopf[22] = f.zeile22;
        steuerklasse = f.klasse;
        steuerableitungaufbauen();
        EXPECT_EQ(zeile(15), f.zeile15);
        EXPECT_EQ(zeile(16), f.ende16);
    }
    EXPECT_EQ(zeile(24), "23. + 12 restliche Monate ohne Einmalz.");
    Fallkopf[36] = 3;
    steuerableitungaufbauen();
    EXPECT_EQ(zeile(21), "21.  0,0 %   Kirchensteuer aus Nr. 19");
    Fallkopf[36] = 0;
    kirchensteuersatz = Festkomma::ausdouble(6.5);
    steuerableitungaufbauen();
    EXPECT_EQ(zeile(21), "21.  6,5 %   Kirchensteuer aus Nr. 19");
    kirchensteuersatz = Festkomma::ausdouble(8);
    steuerableitungaufbauen();
    EXPECT_EQ(zeile(21), "21.  8,0 %   Kirchensteuer aus Nr. 19");
}

// An earlier employment's pay above 100,000.00 cannot be right, but clearing it is the tax step's
// business: the page shows what the step used and writes nothing.
TEST_F(Ableitungsseiten, UnplausiblesVorentgeltBleibtAufDerSeiteUnberuehrt) {
    erfassen(2);
    auto& vor = stammsatz.vorarbeitsentgelt[static_cast<size_t>(arbeitsebene)];
    vor = 10000001;
    const auto stamm = stammsatzkodieren(stammsatz);
    steuerableitungfuellen();
    EXPECT_EQ(vor, 10000001);
    EXPECT_EQ(stammsatzkodieren(stammsatz), stamm);
    EXPECT_EQ(kasten(25), betrag(steuerzeilen[16]));
    // The next calculation clears it, as the tax step does, and the page follows.
    aenderungscode = 0;
    monatberechnen();
    EXPECT_EQ(vor, 0);
    EXPECT_EQ(kasten(25), betrag(steuerzeilen[16]));
}

TEST_F(Ableitungsseiten, SozialversicherungsseiteAusDenBeitragszeilen) {
    erfassen(3);
    // The ceiling table keeps its values to itself: the shared work table stays as the
    // calculations left it.
    variantenzelle(2, 0) = Festkomma::ausganzzahl(4711);
    zeilenicon(40);
    ASSERT_EQ(seitencode, 29);
    EXPECT_EQ(variantenzelle(2, 0), Festkomma::ausganzzahl(4711));
    EXPECT_NE(zeile(0).find(" MÄR. 2011"), std::string::npos);
    EXPECT_EQ(zeile(8), "8.  -  Anteil von 7 an 3");
    EXPECT_EQ(zeile(14), "-  in der Krankenversicherung");
    EXPECT_EQ(zeile(17), "-  in der Rentenversicherung ");
    EXPECT_EQ(zeile(12), "");
    EXPECT_EQ(kasten(1), betragtextbilden(svzeilen[1]).ergebnis + "  ");
    EXPECT_EQ(kasten(16), betragtextbilden(svzeilen[14]).ergebnis + "  ");
    EXPECT_EQ(kasten(22), zahlformatieren(-Rechenspalte[39] / 100.0, "###,##0.00") + "  ");
    EXPECT_GT(-Rechenspalte[39], 0);
    // Without a special kind of contribution the health line names rate and base.
    ASSERT_LE(Fallkopf[52], 1);
    EXPECT_NE(zeile(20).find(" aus " + zahlformatieren(svzeilen[14] / 100.0, "###,##0.00")), std::string::npos);
    EXPECT_EQ(tablett().steuer("Kasten", 10).hintergrundfarbe(), rgbfarbe(128, 255, 128));
    EXPECT_EQ(tablett().steuer("Kasten", 21).hintergrundfarbe(), rgbfarbe(192, 255, 192));
    EXPECT_EQ(tablett().steuer("Kasten", 20).vordergrundfarbe(), rgbfarbe(255, 0, 0));
    EXPECT_FALSE(tablett().steuer("Kasten", 13).sichtbar());
    EXPECT_TRUE(tablett().steuer("Kasten", 19).sichtbar());
    EXPECT_EQ(tablett().steuer("SSCommand3").beschriftung(), "Hilfe");

    // The ceilings month by month below the rows: January and February from their records, March
    // from this calculation, the months after it empty.
    const Gitter& g = tablett().steuer("MSFlexGrid1").gitter();
    EXPECT_TRUE(tablett().steuer("MSFlexGrid1").sichtbar());
    EXPECT_GT(tablett().steuer("MSFlexGrid1").oben(), tablett().steuer("Kasten", 24).oben());
    auto euro = [](double w) { return zahlformatieren(w, "###,##0.00") + "   "; };
    EXPECT_EQ(g.textmatrix(6, 0), "JANUAR");
    EXPECT_EQ(g.textmatrix(6, 1), euro(monatssatzvon(1, 1).zeilen[29] / 100.0));
    EXPECT_EQ(g.textmatrix(8, 1), euro(svzeilen[14] / 100.0));
    EXPECT_EQ(g.textmatrix(8, 4), euro(svzeilen[17] / 100.0));
    EXPECT_EQ(g.textmatrix(9, 1), "");
    EXPECT_EQ(g.textmatrix(20, 3), euro(svzeilen[13] / 100.0));
    EXPECT_EQ(g.zellhintergrund(19, 3), rgbfarbe(255, 255, 192));

    // Built out of sight for the annex: the same captions, nothing moved.
    std::vector<std::pair<std::string, std::string>> sichtbar;
    for (int i = 0; i <= 24; ++i) sichtbar.emplace_back(zeile(i), kasten(i));
    const int32_t oben = tablett().steuer("zeile", 20).oben();
    tablett().steuer("zeile", 20).obensetzen(oben + 77);
    EXPECT_EQ(svableitungbilden(), sichtbar);
    EXPECT_EQ(tablett().steuer("zeile", 20).oben(), oben + 77);
    EXPECT_EQ(anlagedruckmodus, 0);
}

// "Drucken" on pages 6 and 29: one letter each, printed from what the page shows; the steps of the
// one-time payment only in a month that has one.
TEST_F(Ableitungsseiten, DruckenDerAbleitungsseitenAlsBrief) {
    erfassen(6);
    for (int monat : {3, 6}) {
        monatzeigen(monat);
        zeilenicon(33);
        ASSERT_EQ(seitencode, 6);
        const bool einmalzahlung = steuerzeilen[3] < 0;
        EXPECT_EQ(einmalzahlung, monat == 6);
        drucker().aufzeichnung().leeren();
        tablett().steuer("SSCommand1").klicken();
        ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u) << monat;
        const std::string text = auftragstext();
        EXPECT_NE(text.find("hier: Berechnung der Steuerabzüge"), std::string::npos);
        EXPECT_NE(text.find("1.  BRUTTOGEHALT " + std::string(14 - kasten(1).size(), ' ') + kasten(1)), std::string::npos);
        EXPECT_NE(text.find(" steuerpflichtig"), std::string::npos);
        EXPECT_EQ(text.find("Steuerberechnung aus der Einmalzahlung") != std::string::npos, einmalzahlung) << monat;
        EXPECT_NE(text.find("Summen"), std::string::npos);
        EXPECT_NE(text.find("Sachlich und rechnerisch richtig:  Festgestellt:"), std::string::npos);
    }
    zeilenicon(40);
    ASSERT_EQ(seitencode, 29);
    drucker().aufzeichnung().leeren();
    tablett().steuer("SSCommand1").klicken();
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    const std::string text = auftragstext();
    EXPECT_NE(text.find("hier: Berechnung der Sozialversicherungsbeiträge"), std::string::npos);
    EXPECT_NE(text.find(" soz.vers.pflichtig"), std::string::npos);
    EXPECT_NE(text.find(zeile(22) + " " + std::string(13 - kasten(22).size(), ' ') + kasten(22)), std::string::npos);
    EXPECT_NE(text.find("\n" + zeile(13) + "\n"), std::string::npos);
    EXPECT_NE(text.find("Die Beiträge werden an die "), std::string::npos);

    drucker().aufzeichnung().fehlerbeimbeginn = "Kein Drucker eingerichtet.";
    dialogskript().antworten(Antwort::ok, "Kein Drucker");
    tablett().steuer("SSCommand1").klicken();
    drucker().aufzeichnung().fehlerbeimbeginn.reset();
    EXPECT_EQ(dialogskript().offen(), 0u);
}

// Row icon 25: a civil servant without a fund gets the pension-levy page; an employee with fund 5
// the deductions page with the real derivations, whose print is one landscape job.
TEST_F(Ableitungsseiten, ZeileniconZusatzversorgungOeffnetSeite172OderAbzugsseite) {
    fallwaehlen(1);
    Fallkopf[4] = 2;
    test::optionwaehlen(25, 0);
    aenderungscode = 0;
    monatberechnen();
    zeilenicon(25);
    EXPECT_EQ(seitencode, 172);
    EXPECT_EQ(zeile(22), "GESAMTUMLAGE");
    tablett().steuer("SSCommand2").klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));

    erfassen(3);
    zeilenicon(25);
    ASSERT_EQ(seitencode, 8);
    const Gitter& g = tablett().steuer("MSFlexGrid1").gitter();
    EXPECT_EQ(g.textmatrix(2, 3), "1.  BRUTTOGEHALT");
    EXPECT_EQ(g.textmatrix(2, 4), trimmen(betragtextbilden(steuerzeilen[1]).ergebnis));
    EXPECT_EQ(g.textmatrix(1, 3), "S  T  E  U  E  R  N");
    EXPECT_EQ(g.textmatrix(15, 6), trimmen(zeile(14)));
    EXPECT_FALSE(tablett().steuer("zeile", 1).sichtbar());
    // A click on the panel's own surface takes the page away.
    tablett().klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_TRUE(formular("form1").steuer("SSPanel1").sichtbar());

    zeilenicon(25);
    drucker().aufzeichnung().leeren();
    tablett().steuer("SSCommand3").klicken();
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    EXPECT_EQ(drucker().aufzeichnung().auftraege()[0].ausrichtung, Ausrichtung::querformat);
    const std::string text = auftragstext();
    EXPECT_NE(text.find("A N L A G E  zu :  "), std::string::npos);
    EXPECT_NE(text.find("1.  BRUTTOGEHALT"), std::string::npos);
    EXPECT_NE(text.find("in der Krankenversicherung"), std::string::npos);
    EXPECT_NE(text.find("Lohnsteuer insgesamt (16+19+30)"), std::string::npos);
    EXPECT_EQ(anlagedruckmodus, 0);

    // The annex from the toolbar, with the panel closed, gives the same job.
    tablettschliessen();
    drucker().aufzeichnung().leeren();
    ASSERT_TRUE(hauptdienste.anlagedrucken);
    hauptdienste.anlagedrucken();
    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    EXPECT_EQ(auftragstext(), text);
}

}  // namespace
}  // namespace soldara

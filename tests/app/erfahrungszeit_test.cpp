// The experience-period window in the assembled program: opened from row icon 1 for a federal
// civil servant, its record per case in EDZ.ttt, and the hand-over of the fictitious step start.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/auswahllisten.h"
#include "common/edzsatz.h"
#include "common/stammsatz.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/zeileniconverteiler.h"
#include "platform/systemdienste.h"
#include "programmfixture.h"

namespace soldara {
namespace {

using test::dateiinhalt;

class Erfahrungszeitfenster : public test::Programmtest {
protected:
    void bundesbeamter(int fall, const char* eintritt) {
        fallwaehlen(fall);
        monatzeigen(3);
        Fallkopf[2] = 3;
        Fallkopf[4] = 0;
        Fallkopf[5] = 8;
        stammsatz.geburtsdatum = "15.03.1975";
        stammsatz.eintrittsdatum = eintritt;
        jahresdatei.schreiben(static_cast<size_t>(fall), stammsatzkodieren(stammsatz));
        befehlscode = 1;
        zeileniconauswerten();
    }
    Formular& edz() { return formular("EDZeit"); }
    Edzsatz gespeichert(int fall) {
        const std::string inhalt = dateiinhalt(benutzer() / "EDZ.ttt");
        std::array<std::byte, edzsatzlaenge> roh{};
        const size_t anfang = static_cast<size_t>(fall - 1) * edzsatzlaenge;
        if (inhalt.size() >= anfang + edzsatzlaenge) std::memcpy(roh.data(), inhalt.data() + anfang, edzsatzlaenge);
        return edzsatzdekodieren(roh);
    }
    void datumeingeben(std::string_view name, int i, const char* datum) {
        edz().steuer(name, i).fokussetzen();
        edz().steuer(name, i).textsetzen(datum);
        edz().steuer("Vorzeiten", 5).fokussetzen();
    }
};

TEST_F(Erfahrungszeitfenster, ZweiZeitenUebertragenLassenFensterOffen) {
    bundesbeamter(1, "01.10.2010");
    ASSERT_TRUE(formulargeladen("EDZeit"));
    EXPECT_TRUE(edz().sichtbar());
    // Opening writes the default record at once.
    Edzsatz satz = gespeichert(1);
    EXPECT_EQ(satz.satzkennung, edzsatzkennung);
    EXPECT_EQ(satz.ernennungsdatum, "01.10.2010");
    EXPECT_EQ(edz().steuer("Fiktiv", 1).beschriftung(), "01.10.2010");

    datumeingeben("von", 0, "01.10.2006");
    datumeingeben("bis", 0, "30.09.2007");
    datumeingeben("von", 1, "01.10.2007");
    datumeingeben("bis", 1, "30.09.2008");
    EXPECT_EQ(edz().steuer("Vormonate", 7).beschriftung(), "24");
    EXPECT_EQ(edz().steuer("Fiktiv", 1).beschriftung(), "01.10.2008");
    satz = gespeichert(1);
    EXPECT_EQ(satz.vondaten[1], "01.10.2007");
    EXPECT_EQ(satz.bisdaten[1], "30.09.2008");

    // Half of the second period: 360 days give 180, six months.
    edz().steuer("Prozent", 1).fokussetzen();
    edz().steuer("Prozent", 1).textsetzen("50");
    edz().steuer("Prozent", 1).tastedruecken(taste::eingabe);
    EXPECT_EQ(edz().steuer("Fiktiv", 1).beschriftung(), "01.04.2009");
    EXPECT_EQ(gespeichert(1).prozente[1], 50);

    edz().steuer("übertragen").klicken();
    EXPECT_TRUE(formulargeladen("EDZeit"));
    EXPECT_EQ(Fallkopf[1], 1);
    EXPECT_EQ(formular("form1").steuer("z", 1).beschriftung(), auswahleintrag(1, 1));
    EXPECT_EQ(monatssatzvon(1, 3).datumsfeld.substr(0, 10), "01.04.2009");
}

TEST_F(Erfahrungszeitfenster, FalscheEingabenMitMeldung) {
    bundesbeamter(1, "15.04.2003");
    // Not a first of the month: the appointment starts as the first of the current month.
    EXPECT_EQ(gespeichert(1).ernennungsdatum, "01.03.2011");
    dialogskript().antworten(Antwort::ok, "Das Datum muss vor dem Datum der Ernennung liegen");
    datumeingeben("von", 0, "01.03.2011");
    EXPECT_EQ(edz().steuer("von", 0).text(), "__.__.____");
    dialogskript().antworten(Antwort::ok, "Bitte zuerst den Beginn des Zeitabschnitts eintragen");
    datumeingeben("bis", 0, "01.03.2010");
    EXPECT_EQ(gespeichert(1).bisdaten[0], std::string(10, ' '));
    datumeingeben("von", 0, "01.03.2010");
    dialogskript().antworten(Antwort::ok, "Das Datum muss später als der Beginn des Zeitabschnitts liegen");
    datumeingeben("bis", 0, "01.03.2010");
    dialogskript().antworten(Antwort::ok, "ganze Zahl von 0 bis 999");
    edz().steuer("Prozent", 0).fokussetzen();
    edz().steuer("Prozent", 0).textsetzen("12,5");
    edz().steuer("Prozent", 0).tastedruecken(taste::eingabe);
    EXPECT_EQ(edz().steuer("Prozent", 0).text(), "100");
    EXPECT_EQ(gespeichert(1).prozente[0], 100);
}

// The buttons of the law, the regulation, the decision template and the help open their pages,
// every address from the site table; with web pages switched off the opener says so.
TEST_F(Erfahrungszeitfenster, KnoepfeOeffnenGesetzVorschriftBescheidUndHilfe) {
    std::vector<std::string> adressen;
    systemhaken.oeffnen = [&adressen](std::string_view adresse) {
        adressen.emplace_back(adresse);
        return Dienstergebnis{};
    };
    bundesbeamter(1, "01.10.2010");
    ASSERT_TRUE(formulargeladen("EDZeit"));
    const std::pair<const char*, const char*> knoepfe[] = {
        {"§ 27 BBesG", "http://www.soldara.de/Bundesbesoldungsgesetz/27-Bemessung.htm"},
        {"§ 28 BBesG", "http://www.soldara.de/Bundesbesoldungsgesetz/28-Besoldungsdienstalter.htm"},
        // The regulation portal has no confirmed address in the site table: the buttons say so.
        {"Verw. Vorschr.", ""},
        {"Bescheid", ""},
        {"Hilfe", "http://www.soldara.de/E/Erfahrungszeiten/Index.htm"},
    };
    for (const auto& [text, adresse] : knoepfe) {
        Steuerelement* knopf = nullptr;
        for (Steuerelement* s : edz().steuerelemente())
            if (s->art() == Steuerart::knopf && s->text() == text) knopf = s;
        ASSERT_NE(knopf, nullptr) << text;
        EXPECT_TRUE(knopf->tatsaechlichsichtbar()) << text;
        adressen.clear();
        if (*adresse == '\0') dialogskript().antworten(Antwort::ok, "Leider ist die Internetseite noch nicht fertig");
        knopf->klicken();
        EXPECT_EQ(adressen, *adresse ? std::vector<std::string>{adresse} : std::vector<std::string>{}) << text;
        EXPECT_EQ(dialogskript().offen(), 0u) << text;
    }
    systemhaken = Systemhaken{};
}

}  // namespace
}  // namespace soldara

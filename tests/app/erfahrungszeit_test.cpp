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
#include "falscheeingaben.h"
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
    // A percentage is a whole number: a half goes to the even neighbour.
    edz().steuer("Prozent", 0).fokussetzen();
    edz().steuer("Prozent", 0).textsetzen("12,5");
    edz().steuer("Prozent", 0).tastedruecken(taste::eingabe);
    EXPECT_EQ(edz().steuer("Prozent", 0).text(), "12");
    EXPECT_EQ(gespeichert(1).prozente[0], 12);
}

// Every date, and the percentage, of a period takes only what the sheet takes, on Enter or when
// the field is left: a refused text brings its message, the field shows what the record holds,
// and the result and the record keep it. Only an emptied date field deletes a date. A
// percentage or description typed and left is kept: a later computation does not draw over it.
TEST_F(Erfahrungszeitfenster, FelderNehmenNurWasDasBlattNimmt) {
    bundesbeamter(1, "01.10.2010");
    datumeingeben("von", 0, "01.10.2006");
    datumeingeben("bis", 0, "30.09.2007");
    Steuerelement& prozent = edz().steuer("Prozent", 0);
    prozent.fokussetzen();
    prozent.textsetzen("50");
    prozent.tastedruecken(taste::eingabe);
    ASSERT_EQ(edz().steuer("Fiktiv", 1).beschriftung(), "01.04.2010");
    const std::string satz = dateiinhalt(benutzer() / "EDZ.ttt");
    Steuerelement& weiter = edz().steuer("Vorzeiten", 5);
    const auto unveraendert = [&](const std::string& was) {
        EXPECT_EQ(edz().steuer("Fiktiv", 1).beschriftung(), "01.04.2010") << was;
        EXPECT_EQ(edz().steuer("Vormonate", 7).beschriftung(), "6") << was;
        EXPECT_EQ(dateiinhalt(benutzer() / "EDZ.ttt"), satz) << was;
    };
    test::allefalschen(prozent, weiter, [&](const char* text) {
        EXPECT_EQ(prozent.text(), "50") << text;
        unveraendert(text);
    });
    for (const auto& [name, gespeichert] : {std::pair{"Ernennung", "01.10.2010"}, std::pair{"von", "01.10.2006"},
                                            std::pair{"bis", "30.09.2007"}}) {
        Steuerelement& feld = edz().steuer(name, std::string_view(name) == "Ernennung" ? -1 : 0);
        test::allefalschendaten(feld, weiter, [&, gespeichert = gespeichert](const char* text) {
            EXPECT_EQ(feld.text(), gespeichert) << feld.name() << " " << text;
            EXPECT_TRUE(feld.hatfokus()) << feld.name() << " " << text;
            unveraendert(feld.name() + " " + text);
        });
    }
    // Out of its place: the date the record holds comes back.
    dialogskript().antworten(Antwort::ok, "Das Datum muss vor dem Datum der Ernennung liegen");
    datumeingeben("von", 0, "01.11.2010");
    EXPECT_EQ(edz().steuer("von", 0).text(), "01.10.2006");
    dialogskript().antworten(Antwort::ok, "Das Datum muss später als der Beginn des Zeitabschnitts liegen");
    datumeingeben("bis", 0, "01.10.2005");
    EXPECT_EQ(edz().steuer("bis", 0).text(), "30.09.2007");
    EXPECT_EQ(dialogskript().offen(), 0u);
    unveraendert("Reihenfolge");

    // Typed and left without Enter: the description and the percentage count and are kept when
    // another field recomputes.
    edz().steuer("Vorzeiten", 0).fokussetzen();
    edz().steuer("Vorzeiten", 0).textsetzen("Angestellte beim Bund");
    prozent.fokussetzen();
    prozent.textsetzen("100");
    edz().steuer("Ernennung").fokussetzen();
    EXPECT_EQ(edz().steuer("Fiktiv", 1).beschriftung(), "01.10.2009");
    datumeingeben("von", 1, "01.10.2007");
    EXPECT_EQ(edz().steuer("Vorzeiten", 0).text(), "Angestellte beim Bund");
    EXPECT_EQ(gespeichert(1).vorzeitentexte[0].substr(0, 21), "Angestellte beim Bund");
    EXPECT_EQ(gespeichert(1).prozente[0], 100);

    // Emptied, the end of the period is deleted and the period counts nothing.
    datumeingeben("bis", 0, "__.__.____");
    EXPECT_EQ(edz().steuer("Fiktiv", 1).beschriftung(), "01.10.2010");
    EXPECT_EQ(gespeichert(1).bisdaten[0], std::string(10, ' '));
}

// The buttons of the law, the regulation, the decision template and the help open their pages,
// every address from the site table; with web pages switched off the opener says so.
TEST_F(Erfahrungszeitfenster, KnoepfeOeffnenGesetzVorschriftBescheidUndHilfe) {
    // The office's server for the program's own pages, which ship without a host.
    test::dateischreiben(ordner.pfad() / "Seiten.txt", "seite\tprodukt\thttps\thandbuch.example.org\n");
    std::vector<std::string> adressen;
    systemhaken.oeffnen = [&adressen](std::string_view adresse) {
        adressen.emplace_back(adresse);
        return Dienstergebnis{};
    };
    bundesbeamter(1, "01.10.2010");
    ASSERT_TRUE(formulargeladen("EDZeit"));
    const std::pair<const char*, const char*> knoepfe[] = {
        {"§ 27 BBesG", "https://www.handbuch.example.org/Bundesbesoldungsgesetz/27-Bemessung.htm"},
        {"§ 28 BBesG", "https://www.handbuch.example.org/Bundesbesoldungsgesetz/28-Besoldungsdienstalter.htm"},
        // The regulation portal has no confirmed address in the site table: the buttons say so.
        {"Verw. Vorschr.", ""},
        {"Bescheid", ""},
        {"Hilfe", "https://www.handbuch.example.org/E/Erfahrungszeiten/Index.htm"},
    };
    for (const auto& [text, adresse] : knoepfe) {
        Steuerelement* knopf = nullptr;
        for (Steuerelement* s : edz().steuerelemente())
            if (s->art() == Steuerart::knopf && s->text() == text) knopf = s;
        ASSERT_NE(knopf, nullptr) << text;
        EXPECT_TRUE(knopf->tatsaechlichsichtbar()) << text;
        adressen.clear();
        if (*adresse == '\0') dialogskript().antworten(Antwort::ok, "Website „verwaltungsvorschriften“");
        knopf->klicken();
        EXPECT_EQ(adressen, *adresse ? std::vector<std::string>{adresse} : std::vector<std::string>{}) << text;
        EXPECT_EQ(dialogskript().offen(), 0u) << text;
    }
    systemhaken = Systemhaken{};
}

}  // namespace
}  // namespace soldara

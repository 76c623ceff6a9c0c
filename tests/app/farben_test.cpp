// The main window's colours in the assembled program: the year presets, the painting of the
// window from the colour table, the colour settings window with its saves (checked in the bytes of
// the settings file), the screen hard copies on the recording printer, and a recolouring that
// survives a restart.

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "common/farbvorgaben.h"
#include "common/jahresvorgaben.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/befehle/bildschirmkopie.h"
#include "mainwindow/befehle/farbenanwenden.h"
#include "mainwindow/form1.h"
#include "mainwindow/befehle/form14.h"
#include "platform/drucker.h"
#include "programmfixture.h"
#include "storage/einstellungen.h"
#include "storage/jahresvorgaben.h"

namespace soldara {
namespace {

constexpr int32_t weiss = 16777215, hellblau = 16767449, grau2 = 14737632;

// Every property of every control of a form that a hard copy could leave changed, one line each.
std::vector<std::string> fensterbild(Formular& f) {
    std::vector<std::string> zeilen;
    std::ostringstream kopf;
    kopf << "form " << f.hintergrundfarbe() << ' ' << f.links() << ' ' << f.oben() << ' ' << f.breite() << ' ' << f.hoehe()
         << ' ' << f.groessenanpassung() << ' ' << f.sichtbar();
    zeilen.push_back(kopf.str());
    for (Steuerelement* s : f.steuerelemente()) {
        std::ostringstream z;
        z << s->pfadname() << ' ' << s->sichtbar() << ' ' << s->hintergrundfarbe() << ' ' << s->vordergrundfarbe() << ' '
          << s->links() << ' ' << s->oben() << ' ' << s->breite() << ' ' << s->hoehe() << ' ' << s->aussenfase() << ' '
          << s->umriss() << ' ' << s->schrift().groesse << " '" << s->text() << "'";
        zeilen.push_back(z.str());
    }
    return zeilen;
}

void gleichesbild(const std::vector<std::string>& vorher, const std::vector<std::string>& nachher) {
    ASSERT_EQ(vorher.size(), nachher.size());
    for (size_t i = 0; i < vorher.size(); ++i) EXPECT_EQ(vorher[i], nachher[i]);
}

int32_t farbgruppeneintrag(const std::string& vee, int jahr, int eintrag) {
    const size_t stelle = static_cast<size_t>(jahr - jahresvorgabenersterjahr - 1) * jahresvorgabenlaenge + 4628 +
                          static_cast<size_t>(eintrag) * 4;
    int32_t wert = 0;
    std::memcpy(&wert, vee.data() + stelle, 4);  // little-endian on the machines we build for
    return wert;
}

class Farben : public test::Programmtest {
protected:
    Formular& haupt() { return form1(); }
    Steuerelement& st(const char* name, int index = -1) { return form1().steuer(name, index); }
    std::string vee() const { return test::dateiinhalt(benutzer() / "soldara11.vee"); }
    Formular& farbfenster() {
        formular("Form14").zeigen(Anzeigeart::nichtmodal, &form1());
        return formular("Form14");
    }
};

// --- Presets ---------------------------------------------------------------------------------------

TEST_F(Farben, VorgabenNurWasDasJahrSetzt) {
    // A fresh folder's 2010 record took 2009's grey for the left backgrounds.
    const std::string datei = vee();
    EXPECT_EQ(farbgruppeneintrag(datei, 2010, 13), grau2);
    EXPECT_EQ(farbgruppeneintrag(datei, 2010, 15), grau2);
    EXPECT_EQ(farbgruppeneintrag(datei, 2011, 13), hellblau);

    // Taken by hand after 2011, the 2010 preset leaves them light blue.
    farbschema2011laden();
    farbschema2010laden();
    EXPECT_EQ(Farbtabelle[13], hellblau);
    EXPECT_EQ(Farbtabelle[15], hellblau);
    EXPECT_EQ(Farbtabelle[14], grau2);
    EXPECT_EQ(Farbtabelle[0], 12648447);

    for (int jahr = 2008; jahr <= 2012; ++jahr) {
        Farbtabelle[17] = 3;
        farbschemaladen(jahr);
        EXPECT_EQ(Farbtabelle[17], jahr == 2008 ? 1 : 0) << jahr;
    }
    const auto vorher = Farbtabelle;
    farbschemaladen(2013);
    EXPECT_EQ(Farbtabelle, vorher);
}

// --- Painting the window ---------------------------------------------------------------------------

TEST_F(Farben, FarbenanwendenFaerbtSegmenteUndZellen) {
    for (int i = 0; i <= 16; ++i) Farbtabelle[static_cast<size_t>(i)] = 1000 + i;
    Fallkopf[10] = 7;  // row 10 would take an amount: segment 2 marks it, segment 3 whitens it again
    Fallkopf[22] = 2;
    farbenanwenden();
    EXPECT_EQ(st("dem", 10).hintergrundfarbe(), weiss);
    EXPECT_EQ(st("Kcombo").hintergrundfarbe(), 1016);
    EXPECT_EQ(st("extra", 52).hintergrundfarbe(), 1003);
    EXPECT_EQ(st("SSCommand2").hintergrundfarbe(), grundfarbe(12));
    EXPECT_EQ(st("Abereich", 5).hintergrundfarbe(), 1005);
    EXPECT_EQ(st("SSPanel2").hintergrundfarbe(), 1013);
    EXPECT_EQ(st("dem", 19).hintergrundfarbe(), 1015);  // row 19 always takes an amount
    EXPECT_EQ(st("t", 19).eingabemodus(), 3);
    EXPECT_EQ(st("dem", 23).hintergrundfarbe(), 1016);
    EXPECT_TRUE(st("extra", 28).sichtbar());
    // The working year's button wears the working level's colour.
    EXPECT_EQ(st("year", arbeitsjahr - 2008).hintergrundfarbe(), st("modi", arbeitsebene).hintergrundfarbe());
    EXPECT_EQ(st("year", 0).hintergrundfarbe(), 1012);

    segmentfaerben(2);
    EXPECT_EQ(st("dem", 10).hintergrundfarbe(), 1015);

    for (int teilzeit : {0, 1, 3, 4}) {
        Fallkopf[22] = static_cast<int16_t>(teilzeit);
        segmentfaerben(2);
        EXPECT_EQ(st("SSCommand2").hintergrundfarbe(), teilzeit == 3 ? grundfarbe(12) : 1002) << teilzeit;
    }
}

TEST_F(Farben, RahmenartDerBereiche) {
    struct Fall {
        int art;
        int aussenfase;
        bool umriss;
    };
    constexpr Fall faelle[] = {{3, 2, true}, {2, 0, true}, {1, 2, false}, {0, 0, false}};
    for (const Fall& f : faelle) {
        Farbtabelle[17] = f.art;
        rahmenartanwenden();
        for (int i = 0; i <= 10; ++i) {
            EXPECT_EQ(st("Abereich", i).aussenfase(), f.aussenfase) << f.art << " " << i;
            EXPECT_EQ(st("Abereich", i).umriss(), f.umriss) << f.art << " " << i;
        }
    }
    // A stored value outside 0 to 3 changes nothing.
    Farbtabelle[17] = 3;
    rahmenartanwenden();
    Farbtabelle[17] = 9;
    rahmenartanwenden();
    EXPECT_EQ(st("Abereich", 4).aussenfase(), 2);
    EXPECT_TRUE(st("Abereich", 4).umriss());
    EXPECT_EQ(st("Abereich", 11).umriss(), false);
}

TEST_F(Farben, JahreswechselMaltDieFarbenDesJahres) {
    jahrwaehlen(2010);
    EXPECT_EQ(Farbtabelle, farbvorgabe(2010));
    EXPECT_EQ(st("Abereich", 0).hintergrundfarbe(), 12648447);
    EXPECT_EQ(st("SSPanel1").hintergrundfarbe(), grau2);
}

// --- The colour settings window ----------------------------------------------------------------------

TEST_F(Farben, FarbfensterBeimOeffnen) {
    jahrwaehlen(2010);
    Formular& f = farbfenster();
    EXPECT_EQ(f.fokus(), &f.steuer("com2010"));
    EXPECT_EQ(ausgewaehltessegment, 0);
    EXPECT_EQ(f.steuer("coli", 0).hintergrundfarbe(), grundfarbe(10));
    EXPECT_EQ(f.steuer("coli", 0).randbreite(), 2);
    EXPECT_EQ(f.steuer("coli", 5).hintergrundfarbe(), grundfarbe(7));
    EXPECT_EQ(f.steuer("coli", 5).randbreite(), 4);
    // It covers the middle of the main window.
    EXPECT_EQ(f.oben(), haupt().oben());
    EXPECT_EQ(f.hoehe(), haupt().hoehe());
    EXPECT_EQ(f.links() + f.breite() / 2, haupt().links() + haupt().breite() / 2);

    constexpr std::pair<int, const char*> beschriftungen[] = {
        {0, "flach o.Rand"}, {1, "3D o.Rand"}, {2, "flach m.Rand"}, {3, "3D m.Rand"}, {4, ""}, {-1, ""}};
    for (auto [art, text] : beschriftungen) {
        f.entladen();
        Farbtabelle[17] = art;
        EXPECT_EQ(farbfenster().steuer("coli", 17).text(), text) << art;
    }
}

TEST_F(Farben, RahmenpanelSchaltetDieRahmenartWeiter) {
    Farbtabelle[17] = 0;
    Formular& f = farbfenster();
    f.steuer("coli", 4).klicken();
    ASSERT_EQ(ausgewaehltessegment, 4);
    for (const char* text : {"3D ", "flach + Rahmen", "3D + Rahmen", "flach"}) {
        f.steuer("coli", 17).klicken();
        EXPECT_EQ(f.steuer("coli", 17).text(), text);
        EXPECT_EQ(st("Abereich", 0).umriss(), Farbtabelle[17] >= 2);
    }
    EXPECT_EQ(Farbtabelle[17], 0);
    EXPECT_EQ(ausgewaehltessegment, 4);
    // An unknown style stays and the panel keeps its caption.
    Farbtabelle[17] = 7;
    f.steuer("coli", 17).klicken();
    EXPECT_EQ(Farbtabelle[17], 7);
    EXPECT_EQ(f.steuer("coli", 17).text(), "flach");
}

TEST_F(Farben, FarbeAendernUndAbbrechen) {
    Formular& f = farbfenster();
    f.steuer("coli", 6).klicken();
    dialogskript().farbe(rgbfarbe(10, 20, 30));
    f.steuer("SSCommand1").klicken();
    EXPECT_EQ(Farbtabelle[6], rgbfarbe(10, 20, 30));
    EXPECT_EQ(st("Abereich", 6).hintergrundfarbe(), rgbfarbe(10, 20, 30));

    // The dialog opens with its last colour; cancelling it changes nothing.
    f.steuer("coli", 7).klicken();
    const auto tabelle = Farbtabelle;
    const auto bild = fensterbild(haupt());
    dialogskript().farbe(std::nullopt);
    f.steuer("SSCommand1").klicken();
    EXPECT_EQ(dialogskript().protokoll().back().farbe, rgbfarbe(10, 20, 30));
    EXPECT_EQ(Farbtabelle, tabelle);
    gleichesbild(bild, fensterbild(haupt()));
}

TEST_F(Farben, VorschlagNimmtDasSchemaOhneZuSpeichern) {
    const std::string vorher = vee();
    Formular& f = farbfenster();
    f.steuer("com2008").klicken();
    EXPECT_EQ(Farbtabelle, farbvorgabe(2008));
    EXPECT_EQ(st("Abereich", 3).hintergrundfarbe(), farbvorgabe(2008)[3]);
    EXPECT_EQ(st("Abereich", 3).aussenfase(), 2);
    // The month tab of the shown month is marked again after segment 12 reset it.
    EXPECT_EQ(st("mon", monatsnummer - 1).aussenfase(), 1);
    EXPECT_EQ(vee(), vorher);
}

TEST_F(Farben, SpeichernFuerEinAnderesJahrAendertNurDessenFarben) {
    ASSERT_EQ(arbeitsjahr, 2011);
    Formular& f = farbfenster();
    f.steuer("coli", 3).klicken();
    dialogskript().farbe(255);
    f.steuer("SSCommand1").klicken();
    const std::string vorher = vee();
    f.steuer("selbst2009").klicken();
    const std::string nachher = vee();
    ASSERT_EQ(vorher.size(), nachher.size());
    const size_t anfang = static_cast<size_t>(2009 - jahresvorgabenersterjahr - 1) * jahresvorgabenlaenge + 4628;
    for (size_t i = 0; i < vorher.size(); ++i)
        if (i < anfang || i >= anfang + 72) {
            ASSERT_EQ(vorher[i], nachher[i]) << "Byte " << i;
        }
    for (int e = 0; e < 18; ++e) EXPECT_EQ(farbgruppeneintrag(nachher, 2009, e), Farbtabelle[static_cast<size_t>(e)]) << e;
    EXPECT_EQ(farbgruppeneintrag(nachher, 2009, 3), 255);
    EXPECT_EQ(farbgruppeneintrag(nachher, 2011, 3), farbvorgabe(2011)[3]);
    EXPECT_EQ(st("Abereich", 3).hintergrundfarbe(), 255);
}

TEST_F(Farben, SchliessenUndEscape) {
    Formular& f = farbfenster();
    f.tastedruecken('A');
    EXPECT_TRUE(formulargeladen("Form14"));
    tastenstatus = 1;
    f.tastedruecken(taste::escape);
    EXPECT_FALSE(formulargeladen("Form14"));
    EXPECT_EQ(tastenstatus, 0);
    EXPECT_FALSE(tastensperre);  // the main window's next key counts
    farbfenster().steuer("comabbruch").klicken();
    EXPECT_FALSE(formulargeladen("Form14"));
    // A click on the main window closes it as well.
    farbfenster();
    haupt().aktivieren();
    EXPECT_FALSE(formulargeladen("Form14"));
}

TEST_F(Farben, UmgefaerbtesSegmentUeberstehtDenNeustart) {
    for (char c : std::string("Y06")) haupt().tastedruecken(c);
    ASSERT_TRUE(formular("Form14").sichtbar());
    Formular& f = formular("Form14");
    f.steuer("coli", 3).klicken();
    dialogskript().farbe(rgbfarbe(200, 100, 50));
    f.steuer("SSCommand1").klicken();
    f.steuer("selbst2011").klicken();
    programmbeenden();
    programmstarten(2011);
    EXPECT_EQ(Farbtabelle[3], rgbfarbe(200, 100, 50));
    EXPECT_EQ(st("Abereich", 3).hintergrundfarbe(), rgbfarbe(200, 100, 50));
    EXPECT_EQ(st("z", 12).hintergrundfarbe(), rgbfarbe(200, 100, 50));
}

// --- Hard copy -----------------------------------------------------------------------------------------

struct Druckmoment {
    bool titel = false, tip = true, halbensichtbar = false, menueleiste = true;
    std::string monat, jahrestext, schluss, datum;
    int32_t bereich0 = 0, farbe0 = 0, fensterhoehe = 0;
    bool umriss0 = false;
};

class Bildschirmkopie : public Farben {
protected:
    void SetUp() override {
        Farben::SetUp();
        drucker().aufzeichnung().leeren();
        abbildhook = [this](Formular& f) {
            moment.titel = st("Abereich", 13).tatsaechlichsichtbar();
            moment.tip = st("Tip").sichtbar();
            moment.menueleiste = st("Iconträger").tatsaechlichsichtbar();
            moment.monat = st("Label27").text();
            moment.jahrestext = st("Label28").text();
            moment.schluss = st("Label29").text();
            moment.datum = st("Label30").text();
            moment.bereich0 = st("Abereich", 0).hintergrundfarbe();
            moment.umriss0 = st("Abereich", 0).umriss();
            moment.farbe0 = Farbtabelle[0];
            moment.halbensichtbar = st("SSPanel1").oben() == 0 && st("SSPanel2").oben() == 0;
            moment.fensterhoehe = f.hoehe();
            abbildhook = nullptr;
            Bild b = formularabbilden(f);
            abbildhook = haken;
            return b;
        };
        haken = abbildhook;
    }
    void TearDown() override {
        abbildhook = nullptr;
        drucker().aufzeichnung().fehlerbeimende.reset();
        drucker().ausrichtungsetzen(Ausrichtung::hochformat);
        Farben::TearDown();
    }
    std::function<Bild(Formular&)> haken;
    Druckmoment moment;
};

TEST_F(Bildschirmkopie, MonatInFarbeAufEinerQuerseite) {
    einstellungssatz.schlusstext = "A$B";
    einstellungssatz.briefkopf3 = "  15.03.2011 ";
    drucker().ausrichtungsetzen(Ausrichtung::hochformat);
    const Schrift schrift = drucker().schrift();
    const auto tabelle = Farbtabelle;
    const auto bild = fensterbild(haupt());

    bildschirmausdrucken();

    const auto& auftraege = drucker().aufzeichnung().auftraege();
    ASSERT_EQ(auftraege.size(), 1u);
    EXPECT_EQ(auftraege[0].ausrichtung, Ausrichtung::querformat);
    ASSERT_EQ(auftraege[0].seiten.size(), 1u);
    EXPECT_EQ(auftraege[0].seiten[0].bilder.size(), 1u);
    EXPECT_TRUE(moment.titel);
    EXPECT_FALSE(moment.tip);
    EXPECT_FALSE(moment.menueleiste);  // it would lie over the top rows
    EXPECT_TRUE(moment.halbensichtbar);
    EXPECT_EQ(moment.monat, "für den Monat");
    EXPECT_EQ(moment.jahrestext, "JANUAR 2011");
    EXPECT_EQ(moment.schluss, "\rA\rB");
    EXPECT_EQ(moment.datum, "15.03.2011");

    gleichesbild(bild, fensterbild(haupt()));
    EXPECT_EQ(Farbtabelle, tabelle);
    // The printer is left as the user set it.
    EXPECT_EQ(drucker().ausrichtung(), Ausrichtung::hochformat);
    EXPECT_EQ(drucker().schrift(), schrift);
}

TEST_F(Bildschirmkopie, JahresansichtSchwarzWeiss) {
    haupt().steuer("mon", 12).klicken();
    ASSERT_EQ(Fallkopf[20], 12);
    einstellungssatz.schlusstext = "$$";
    einstellungssatz.briefkopf3 = "";
    Farbtabelle[3] = 255;  // a colour of the user's, not yet saved
    segmentfaerben(3);
    const auto tabelle = Farbtabelle;
    const auto bild = fensterbild(haupt());

    bildschirmschwarzweissausdrucken();

    ASSERT_EQ(drucker().aufzeichnung().auftraege().size(), 1u);
    EXPECT_EQ(moment.monat, "für das Jahr");
    EXPECT_EQ(moment.jahrestext, "2 0 1 1");
    EXPECT_EQ(moment.schluss, "\r\r");
    EXPECT_EQ(moment.datum.size(), 10u);  // today
    EXPECT_EQ(moment.bereich0, weiss);
    EXPECT_EQ(moment.farbe0, weiss);
    EXPECT_FALSE(moment.umriss0);

    gleichesbild(bild, fensterbild(haupt()));
    EXPECT_EQ(Farbtabelle, tabelle);
    // The next save of the year's record keeps the user's colour, no preset.
    jahresvorgabenspeichern();
    EXPECT_EQ(farbgruppeneintrag(vee(), 2011, 3), 255);
}

TEST_F(Bildschirmkopie, FehlgeschlagenerDruckMeldetSichImMaximiertenFenster) {
    haupt().fensterzustandsetzen(Fensterzustand::maximiert);
    drucker().aufzeichnung().fehlerbeimende = "Der Drucker ist nicht bereit.";
    const auto bild = fensterbild(haupt());
    dialogskript().antworten(Antwort::ok, "Der Drucker ist nicht bereit.");
    bildschirmausdrucken();
    EXPECT_EQ(dialogskript().offen(), 0u);
    // A maximised window keeps its height for the print.
    EXPECT_EQ(moment.fensterhoehe, haupt().hoehe());
    EXPECT_TRUE(moment.halbensichtbar);
    gleichesbild(bild, fensterbild(haupt()));
}

TEST(Schlusstext, ZeilenDesSchlusstexts) {
    constexpr std::pair<const char*, const char*> faelle[] = {
        {"A$B", "\rA\rB"}, {"$$", "\r\r"}, {"  Mit Gruß  ", "\rMit Gruß"}, {"", ""}, {"A$  ", "\rA"}, {"A $ B", "\rA \r B"}};
    for (auto [text, zeilen] : faelle) EXPECT_EQ(schlusstextzeilen(text), zeilen) << text;
}

}  // namespace
}  // namespace soldara

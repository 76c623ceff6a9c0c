// The panel window's life: every page starts from the design state, and the rules that close it
// (Escape, the background, turning to the main window) keep the pages that must stay.

#include <gtest/gtest.h>

#include "calc/dienste.h"
#include "panel/seitenzweige.h"
#include "tablettprobe.h"

namespace soldara {
namespace {

class Tablettleben : public test::Tablettprobe {
protected:
    void SetUp() override {
        Tablettprobe::SetUp();
        starten();
        for (const char* name : {"fallsucheseitezeigen", "stammdatenseitezeigen", "druckangabenseitezeigen",
                                 "gehaltsvergleichzeigen", "sicherungsseitezeigen", "benutzerseitezeigen"})
            seitebauen(name, name);
    }
};

TEST_F(Tablettleben, FensterIstRahmenlosUeberDemHauptfenster) {
    seiteoeffnen(22);
    Formular& f = tablett();
    EXPECT_TRUE(f.sichtbar());
    EXPECT_EQ(f.rahmenstil(), 0);
    EXPECT_FALSE(f.intaskleiste());
    EXPECT_TRUE(f.tastenvorschau());
    EXPECT_EQ(f.besitzer(), &hauptfenster());
    EXPECT_EQ(f.hintergrundfarbe(), tablettfarbe);
    EXPECT_EQ(f.steuer("Kasten", 36).index(), 36);
    EXPECT_FALSE(f.gibt("Kasten", 37));
    EXPECT_TRUE(f.gibt("opt", 23));
    EXPECT_FALSE(f.gibt("zeile", 34));
}

TEST_F(Tablettleben, JedeSeiteBeginntImEntwurfszustand) {
    seiteoeffnen(23);
    Formular& f = tablett();
    const int32_t entwurfslinks = 240;
    ASSERT_EQ(f.steuer("Kasten", 3).beschriftung(), "stammdatenseitezeigen");
    f.steuer("Kasten", 7).beschriftungsetzen("übrig");
    f.steuer("Kasten", 7).sichtbarsetzen(true);
    f.steuer("combo", 2).eintraghinzufuegen("Eintrag");

    seitenbauerregistrieren("fallsucheseitezeigen", [] {});
    seiteoeffnen(22);
    Formular& neu = tablett();
    for (Steuerelement* s : neu.steuerelemente()) EXPECT_FALSE(s->sichtbar()) << s->pfadname();
    EXPECT_EQ(neu.steuer("Kasten", 3).beschriftung(), "");
    EXPECT_EQ(neu.steuer("Kasten", 7).beschriftung(), "");
    EXPECT_EQ(neu.steuer("Text", 1).links(), entwurfslinks);
    EXPECT_EQ(neu.steuer("combo", 2).listenanzahl(), 0u);
    EXPECT_EQ(neu.steuer("Datumsfeld", 4).text(), "01.08.1945");
    EXPECT_TRUE(neu.sichtbar());
}

TEST_F(Tablettleben, EscapeSchliesstAufJederSeite) {
    for (int seite : {22, 300, 1234}) {
        seiteoeffnen(seite);
        ASSERT_TRUE(offen()) << seite;
        tablett().steuer("SSCommand1").fokussetzen();
        tablett().tastedruecken(taste::escape);
        EXPECT_FALSE(formulargeladen("Tablett")) << seite;
        EXPECT_TRUE(hauptfenster().steuer("Timer2").aktiv()) << seite;
    }
}

TEST_F(Tablettleben, KlickAufsHauptfensterSchliesstNurDieFluechtigenSeiten) {
    struct Fall { int seite; bool bleibt; };
    constexpr Fall faelle[] = {{22, false}, {23, false}, {62, false}, {300, true}, {1234, true}};
    for (const Fall& f : faelle) {
        seiteoeffnen(f.seite);
        ASSERT_TRUE(offen()) << f.seite;
        hauptfenster().aktivieren();
        EXPECT_EQ(formulargeladen("Tablett"), f.bleibt) << f.seite;
        tablettschliessen();
    }
    // The administrator-code entry of page 207 ignores the click altogether.
    seiteoeffnen(207);
    seitencode = 208;
    hauptfenster().aktivieren();
    EXPECT_TRUE(offen());
}

TEST_F(Tablettleben, HintergrundklickSchliesstSeite23UndZeigtDasBlatt) {
    seiteoeffnen(22);
    tablett().klicken();
    EXPECT_TRUE(offen());

    seiteoeffnen(23);
    hauptfenster().steuer("SSPanel1").sichtbarsetzen(false);
    tablett().klicken();
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_TRUE(hauptfenster().steuer("SSPanel1").sichtbar());
}

TEST_F(Tablettleben, EingabebereichStehtNebenText1) {
    seiteoeffnen(207);
    eingabefeldereinblenden();
    Formular& f = tablett();
    const int32_t x = f.steuer("Text", 1).links() + f.steuer("Text", 1).breite() + 300;
    EXPECT_TRUE(f.steuer("Eingabe1").sichtbar());
    EXPECT_EQ(f.steuer("Eingabe1").links(), x + 285);
    EXPECT_EQ(f.steuer("Label", 8).oben(), 6580);
    EXPECT_TRUE(f.steuer("Sonderzeichen").sichtbar());
    tablettfelderausblenden();
    EXPECT_FALSE(f.steuer("Label", 0).sichtbar());
    EXPECT_TRUE(f.steuer("Sonderzeichen").sichtbar());
    eingabefelderausblenden();
    EXPECT_FALSE(f.steuer("Sonderzeichen").sichtbar());
}

}  // namespace
}  // namespace soldara

namespace soldara {
namespace {

// The sheet covered while the pay tables are missing: its opener froze the redraw; turning to the
// main window closes the page and lets the windows draw again.
TEST_F(Tablettleben, Seite334SchliesstBeimFokusverlustUndLoestDieSperre) {
    Neuzeichnensperre sperre;
    seiteoeffnen(334);
    ASSERT_TRUE(offen());
    EXPECT_NE(tablett().steuer("zeile", 0).beschriftung().find("keine Tariftabellen"), std::string::npos);
    EXPECT_TRUE(Neuzeichnensperre::aktiv());
    hauptfenster().aktivieren();
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_FALSE(Neuzeichnensperre::aktiv());
}

TEST_F(Tablettleben, SchliessenRuftDenVerlassenzweigNurDerOffenenSeite) {
    // The panel knows no page by its number here: the page registers what closing it does.
    int verlassen22 = 0, verlassen23 = 0;
    seitenverlassenregistrieren(22, [&] { ++verlassen22; });
    seitenverlassenregistrieren(23, [&] { ++verlassen23; });
    seiteoeffnen(22);
    EXPECT_EQ(verlassen22, 0);
    tablettschliessen();
    EXPECT_EQ(verlassen22, 1);
    EXPECT_EQ(verlassen23, 0);
    seiteoeffnen(207);  // a page without a leave branch closes as before
    tablettschliessen();
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_EQ(verlassen22 + verlassen23, 1);
}

}  // namespace
}  // namespace soldara

// The page dispatcher: where each placement group lays the panel over a main window of fixed
// measures, which builder a page runs, and what a page without its builder does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/dienste.h"
#include "common/arbeitsstand.h"
#include "mainwindow/hauptdienste.h"
#include "panel/seitenverteiler.h"
#include "panel/seitenzweige.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "testhilfe/fensterprobe.h"

namespace soldara {
namespace {

// A main window with the controls that fix the panel's place, at round measures.
void hauptfensterfixture(Formular& f) {
    f.lagesetzen(1000, 500, 12000, 9000);
    f.anlegen(Steuerart::werkzeugleiste, "Coolbar1").lagesetzen(0, 0, 12000, 600);
    f.anlegen(Steuerart::tafel, "Iconträger").lagesetzen(0, 600, 12000, 400);
    f.anlegen(Steuerart::tafel, "Tip").lagesetzen(0, 8400, 12000, 270);
    f.anlegen(Steuerart::tafel, "SSPanel2").lagesetzen(0, 1000, 5500, 7300);
    Steuerelement& rechts = f.anlegen(Steuerart::tafel, "SSPanel1");
    rechts.lagesetzen(5500, 1000, 6400, 7300);
    f.anlegen(Steuerart::tafel, "Abereich", 1).behaeltersetzen(&rechts);
    f.steuer("Abereich", 1).lagesetzen(45, 45, 6300, 2000);
    f.anlegen(Steuerart::knopf, "wei", 7).lagesetzen(3000, 1200, 300, 240);
    f.anlegen(Steuerart::zeitgeber, "Timer2");
}

class Seitenverteiler : public test::Fensterprobe {
protected:
    void SetUp() override {
        Fensterprobe::SetUp();
        formularezuruecksetzen();
        seitenregisterleeren();
        hauptdienste = Hauptdienste{};
        tablettdienste = Tablettdienste{};
        Fallkopf = {};
        formularanmelden("form1", hauptfensterfixture);
        tablettanmelden();
        tablettregistrieren();
        formular("form1").zeigen();
    }
    void TearDown() override {
        seitenregisterleeren();
        hauptdienste = Hauptdienste{};
        rechendienste.tablettseiteaktualisieren = nullptr;
        formularezuruecksetzen();
        Fensterprobe::TearDown();
    }
    // Registers builders that record their name when they run.
    void bauerprotokollieren(std::initializer_list<const char*> namen) {
        for (const char* name : namen)
            seitenbauerregistrieren(name, [this, name] { gebaut.emplace_back(name); });
    }
    static Tablettlage lage() {
        Formular& f = tablett();
        return {f.links(), f.oben(), f.breite(), f.hoehe()};
    }
    std::vector<std::string> gebaut;
};

TEST_F(Seitenverteiler, PlatzierungJeGruppe) {
    struct Fall { int seite; const char* bauer; Tablettlage lage; };
    // D and R are measured from the window's inside, which starts at 1060, 860 (border and caption
    // bar) and is 11880 wide. D: from the tool band's foot to the tip line, the whole width; R:
    // right of the line-7 switch, from below the icon bar to the inside's right edge; S: over the
    // right half from the first line area on; P: over the left half.
    const Fall faelle[] = {
        {22, "fallsucheseitezeigen", {1060, 1460, 11880, 7800}},
        {6, "steuerableitungaufbauen", {4120, 1860, 8820, 7400}},
        {111, "stufenseitezeigen", {4120, 1860, 8820, 7400}},
        {9, "versorgungssaetzeseitezeigen", {6500, 1545, 6340, 7400}},
        {230, "versorgungsbeginnseitezeigen", {1060, 1460, 5440, 7800}},
        {4711, nullptr, {1060, 1460, 11880, 7800}},
    };
    bauerprotokollieren({"fallsucheseitezeigen", "steuerableitungaufbauen", "steuerableitungfuellen",
                         "stufenseitezeigen", "versorgungssaetzeseitezeigen", "versorgungsbeginnseitezeigen"});
    for (const Fall& f : faelle) {
        gebaut.clear();
        hauptdienste.tablettseitezeigen(f.seite);
        EXPECT_EQ(lage(), f.lage) << f.seite;
        EXPECT_TRUE(tablett().sichtbar()) << f.seite;
        EXPECT_TRUE(formular("form1").steuer("SSPanel1").sichtbar()) << f.seite;
        if (f.bauer) {
            ASSERT_FALSE(gebaut.empty()) << f.seite;
            EXPECT_EQ(gebaut.front(), f.bauer) << f.seite;
        }
    }
    EXPECT_TRUE(gebaut.empty()) << "an untabled code builds nothing";
}

TEST_F(Seitenverteiler, BauerfolgeNachFall) {
    bauerprotokollieren({"steuerableitungaufbauen", "steuerableitungfuellen", "abzugsseitebauen",
                         "versorgungsumlagezeigen", "sonderzahlungzeigen", "sonderzahlungsvorgabenseitezeigen"});
    struct Fall { int seite; int schema; int fonds; std::vector<std::string> bauer; int danach; };
    const Fall faelle[] = {
        {6, 12, 0, {"steuerableitungaufbauen", "steuerableitungfuellen"}, 6},
        {8, 12, 0, {"abzugsseitebauen"}, 8},
        {8, 3, 5, {"abzugsseitebauen"}, 8},
        {8, 3, 0, {"versorgungsumlagezeigen"}, 8},
        {118, 12, 0, {"sonderzahlungzeigen"}, 118},
        {118, 3, 0, {"sonderzahlungsvorgabenseitezeigen"}, 500},
    };
    for (const Fall& f : faelle) {
        gebaut.clear();
        Fallkopf[4] = static_cast<int16_t>(f.schema);
        Fallkopf[25] = static_cast<int16_t>(f.fonds);
        hauptdienste.tablettseitezeigen(f.seite);
        EXPECT_EQ(gebaut, f.bauer) << f.seite << " Schema " << f.schema;
        EXPECT_EQ(seitencode, f.danach) << f.seite;
    }
}

TEST_F(Seitenverteiler, Seite500InDerJahresansichtZeigtJanuar) {
    bauerprotokollieren({"sonderzahlungsvorgabenseitezeigen"});
    Fallkopf[20] = 12;
    hauptdienste.tablettseitezeigen(500);
    EXPECT_EQ(Fallkopf[20], 0);
    Fallkopf[20] = 11;
    hauptdienste.tablettseitezeigen(500);
    EXPECT_EQ(Fallkopf[20], 11);
}

TEST_F(Seitenverteiler, OhneBauerEntschuldigungUndDieOffeneSeiteBleibt) {
    seitenregisterleeren();  // no page of the table has its builder now
    seitenbauerregistrieren("fallsucheseitezeigen", [] { tablett().steuer("Kasten", 0).beschriftungsetzen("Suche"); });
    hauptdienste.tablettseitezeigen(22);
    skript().antworten(Antwort::ok, "noch nicht gefahrlos");
    hauptdienste.tablettseitezeigen(38);
    ASSERT_EQ(skript().protokoll().size(), 1u);
    EXPECT_EQ(skript().protokoll().back().titel, "Hinweis");
    EXPECT_TRUE(tablett().sichtbar());
    EXPECT_EQ(tablett().steuer("Kasten", 0).beschriftung(), "Suche");

    // The main window's command for the print data goes the same way while its page is missing.
    skript().antworten(Antwort::ok, "noch nicht gefahrlos");
    hauptdienste.druckangabenseitezeigen();
    EXPECT_EQ(seitencode, 62);
}

TEST_F(Seitenverteiler, LeereSeitenOhneMeldung) {
    for (int seite : {202, 4711}) {
        hauptdienste.tablettseitezeigen(seite);
        EXPECT_TRUE(tablett().sichtbar()) << seite;
        for (Steuerelement* s : tablett().steuerelemente()) EXPECT_FALSE(s->sichtbar()) << s->pfadname();
    }
    EXPECT_TRUE(skript().protokoll().empty());
}

TEST_F(Seitenverteiler, AktualisierungNurDerOffenenSeite) {
    seitenbauerregistrieren("svableitungaufbauen", [] {});
    seitenbauerregistrieren("svableitungfuellen", [] {});
    int aufrufe = 0;
    seitenaktualisiererregistrieren(29, [&] { ++aufrufe; });
    rechendienste.tablettseiteaktualisieren(29);
    EXPECT_EQ(aufrufe, 0) << "closed panel";
    hauptdienste.tablettseitezeigen(29);
    rechendienste.tablettseiteaktualisieren(29);
    EXPECT_EQ(aufrufe, 1);
    rechendienste.tablettseiteaktualisieren(6);
    EXPECT_EQ(aufrufe, 1);
}

// A pooled control answers with the branch of the open page only; the same control on another
// page, another event or after the registers are cleared does nothing.
TEST_F(Seitenverteiler, ZweigeJeSeiteUndEreignis) {
    std::vector<std::string> gelaufen;
    seitenregisterleeren();
    seitenzweigregistrieren(38, "SSCommand1", Poolereignis::klick,
                            [&](Steuerelement& f, int&, int) { gelaufen.push_back("38 " + f.name()); });
    seitenzweigregistrieren(150, "Text", Poolereignis::tastendruck, [&](Steuerelement& f, int& taste, int) {
        gelaufen.push_back("150 Text " + std::to_string(f.index()));
        taste = 0;
    });
    Formular& t = tablett();
    EXPECT_TRUE(seitenzweigausfuehren(38, t.steuer("SSCommand1"), Poolereignis::klick));
    EXPECT_FALSE(seitenzweigausfuehren(150, t.steuer("SSCommand1"), Poolereignis::klick));
    EXPECT_FALSE(seitenzweigausfuehren(38, t.steuer("SSCommand1"), Poolereignis::doppelklick));
    int taste = 'a';
    EXPECT_TRUE(seitenzweigausfuehren(150, t.steuer("Text", 4), Poolereignis::tastendruck, taste));
    EXPECT_EQ(taste, 0);
    EXPECT_EQ(gelaufen, (std::vector<std::string>{"38 SSCommand1", "150 Text 4"}));
    seitenregisterleeren();
    EXPECT_FALSE(seitenzweigvorhanden(38, "SSCommand1", Poolereignis::klick));
}

}  // namespace
}  // namespace soldara

namespace soldara {
namespace {

// The pool's own events (a click, a typed key, a list choice) reach the branch of the page that is
// open, and only while it is open; a field the page leaves to the shared handling (a date field)
// gets that handling.
TEST_F(Seitenverteiler, PoolereignisseErreichenDenZweigDerOffenenSeite) {
    seitenbauerregistrieren("fallsucheseitezeigen", [] {
        Formular& f = tablett();
        for (Steuerelement* s : {&f.steuer("SSCommand1"), &f.steuer("Text", 3), &f.steuer("combo", 2),
                                 &f.steuer("Datumsfeld", 4), &f.steuer("Text", 5)})
            s->sichtbarsetzen(true);
        f.steuer("combo", 2).eintraghinzufuegen("eins");
        f.steuer("combo", 2).eintraghinzufuegen("zwei");
    });
    std::vector<std::string> gelaufen;
    seitenzweigregistrieren(22, "SSCommand1", Poolereignis::klick, [&](Steuerelement&, int&, int) { gelaufen.push_back("klick"); });
    seitenzweigregistrieren(22, "Text", Poolereignis::tastendruck, [&](Steuerelement& t, int& taste, int) {
        if (taste == 'x') taste = 0;
        gelaufen.push_back("taste " + std::to_string(t.index()));
    });
    seitenzweigregistrieren(22, "combo", Poolereignis::klick, [&](Steuerelement& c, int&, int) {
        gelaufen.push_back("wahl " + std::to_string(c.listenindex()));
    });
    hauptdienste.tablettseitezeigen(22);
    Formular& f = tablett();
    f.steuer("SSCommand1").klicken();
    f.steuer("Text", 3).fokussetzen();
    f.steuer("Text", 3).tippen("axb");
    f.steuer("combo", 2).listenindexsetzen(1);
    EXPECT_EQ(f.steuer("Text", 3).text(), "ab");
    EXPECT_EQ(gelaufen, (std::vector<std::string>{"klick", "taste 3", "taste 3", "taste 3", "wahl 1"}));

    // An impossible date is refused with a message as the field is left, and the field gets
    // back the date it held.
    f.steuer("Datumsfeld", 4).fokussetzen();
    const std::string vorher = f.steuer("Datumsfeld", 4).text();
    f.steuer("Datumsfeld", 4).textsetzen("31.02.2011");
    dialogskript().antworten(Antwort::ok, "\"31.02.2011\" ist kein gültiges Datum");
    f.steuer("Text", 5).fokussetzen();
    EXPECT_EQ(dialogskript().offen(), 0u);
    EXPECT_EQ(f.steuer("Datumsfeld", 4).text(), vorher);

    // Another page code: the same control does nothing.
    gelaufen.clear();
    seitencode = 23;
    f.steuer("SSCommand1").klicken();
    EXPECT_TRUE(gelaufen.empty());
}

}  // namespace
}  // namespace soldara

// The panel's branches on pages whose builders lie in libraries not part of this build: the
// derivation pages (6, 29), the part-time-retirement defaults (83), import and export (148, 149),
// the vested-amounts worksheet (179), the salary comparison (300) and the end-step worksheets
// (400 to 402). Each page is laid out as its builder lays it out, as far as the branch reads it;
// the owners' routines are recorders.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/programmfixture.h"
#include "calc/jahreswerte.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/jahresvorgaben.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "panel/arbeitsblattseiten.h"
#include "panel/besitzstandsblatt.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/fenster.h"
#include "storage/jahresvorgaben.h"

namespace soldara {
namespace {

// Drives the panel's button, list and check box handling on pages laid out by hand, and checks
// what each action leaves behind. A test opens a page with a page code and the buttons it needs,
// adds the lists and fields the branch reads, then clicks or selects as a clerk would. Calls that
// leave the panel go through a global table of services, which the fixture fills with recorders
// appending to one shared log. Results are read from that log, from the controls, or from the
// program's globals and stored month records. Opening a page clears the log, so a test's
// expectations start from its last opened page.
class Fremdseiten : public test::Programmtest {
protected:
    void SetUp() override {
        Programmtest::SetUp();
        // Taken after the base set-up, so the copy holds whatever services the started program
        // has; the lines below then overwrite single entries of the live table.
        gesichert = tablettdienste;
        Tablettdienste& d = tablettdienste;
        d.internetseiteoeffnen = [this](const std::string& c, const std::string& p) { protokoll.push_back(c + "/" + p); };
        d.linknummeroeffnen = [this](const std::string& c, int n) { protokoll.push_back(c + " #" + std::to_string(n)); };
        // The inner lambda keeps only the pointer to the name, which is enough because the callers
        // pass string literals.
        auto rekorder = [this](const char* name) { return [this, name] { protokoll.push_back(name); }; };
        d.steueranlagedrucken = rekorder("steueranlagedrucken");
        d.sozialversicherungsanlagedrucken = rekorder("sozialversicherungsanlagedrucken");
        d.dateiauswahlumschalten = rekorder("dateiauswahlumschalten");
        d.ordnerauswahlumschalten = rekorder("ordnerauswahlumschalten");
        d.importaufbauzeigen = rekorder("importaufbauzeigen");
        d.exportaufbauzeigen = rekorder("exportaufbauzeigen");
        d.hisab2007importieren = rekorder("hisab2007importieren");
        d.hisbis2006importieren = rekorder("hisbis2006importieren");
        d.personalfaelleexportieren = rekorder("personalfaelleexportieren");
        d.besitzstandsblattdrucken = rekorder("besitzstandsblattdrucken");
        d.besitzstandsblattzeigen = rekorder("besitzstandsblattzeigen");
        d.besitzstandsketteberechnen = rekorder("besitzstandsketteberechnen");
        d.gehaltsvergleichdrucken = rekorder("gehaltsvergleichdrucken");
        d.vergleichszeilenbeschriften = rekorder("vergleichszeilenbeschriften");
        // The page number is read when the service is called, not when the recorder is installed,
        // so the log shows which side was being loaded at each call.
        d.vergleichsspalteladen = [this] { protokoll.push_back("vergleichsspalteladen " + std::to_string(vergleichsseite)); };
        d.exportfensterzeigen = [this] { protokoll.push_back("exportfensterzeigen " + std::to_string(seitencode)); };
    }
    // The recorders hold a pointer to this fixture, so the table is put back before the base class
    // shuts down and before the fixture is destroyed.
    void TearDown() override {
        tablettdienste = gesichert;
        Programmtest::TearDown();
    }
    // The page laid out without the dispatcher: every button its builder shows, captioned.
    void seiteoeffnen(int seite, std::vector<std::pair<int, std::string>> knoepfe = {}) {
        tablettschliessen();
        tablettleeren();
        seitencode = seite;
        // Without a list, buttons 1 to 7 are all placed with empty captions. A test that depends
        // on a caption, or on a button being absent, passes its own list.
        if (knoepfe.empty())
            for (int k = 1; k <= 7; ++k) knoepfe.emplace_back(k, "");
        for (const auto& [k, text] : knoepfe) poolfeldzeigen("SSCommand" + std::to_string(k), -1, 7000, 1000 * k, 900, 400, text);
        tablett().zeigen();
        // Cleared last, so anything recorded while the page was closed, laid out or shown does not
        // count towards the test.
        protokoll.clear();
    }
    Steuerelement& s(const char* name, int index = -1) { return tablett().steuer(name, index); }
    void knopf(int k) { s(("SSCommand" + std::to_string(k)).c_str()).klicken(); }
    // Emptying first lets a box be refilled without doubling its entries. No entry is selected
    // here; the tests do that themselves, since the selection is what they examine.
    void listefuellen(int box, const std::vector<std::string>& eintraege) {
        Steuerelement& liste = s("combo", box);
        liste.listeleeren();
        for (const std::string& e : eintraege) liste.eintraghinzufuegen(e);
        liste.sichtbarsetzen(true);
    }

    Tablettdienste gesichert;
    std::vector<std::string> protokoll;
};

// The buttons that open a page, print, or hand over to their owner; "zu" means the panel closed.
TEST_F(Fremdseiten, KnoepfeJeSeite) {
    // The effect is either "zu" or the text of the last log entry: page 83, button 2 calls the
    // link service with "030" and 754, which is logged as "030 #754", while page 29, button 3 is
    // logged as "111/20420".
    struct Fall { int seite, knopf; const char* wirkung; };
    const Fall faelle[] = {
        {6, 1, "steueranlagedrucken"},           {6, 2, "zu"},
        {29, 1, "sozialversicherungsanlagedrucken"}, {29, 2, "zu"}, {29, 3, "111/20420"},
        {83, 1, "000/altersteilzeitzuschlagsverordnung"}, {83, 2, "030 #754"},
        {83, 3, "000/@alttzg"}, {83, 6, "110/A/Altersteilzeit/Index"},
        {148, 1, "111/68"}, {148, 2, "zu"}, {148, 3, "dateiauswahlumschalten"},
        {149, 1, "111/68"}, {149, 2, "zu"}, {149, 3, "ordnerauswahlumschalten"}, {149, 4, "personalfaelleexportieren"},
        {179, 1, "110/D/Dynamisierung"}, {179, 2, "besitzstandsblattdrucken"}, {179, 3, "zu"},
        {300, 1, "111/20480"}, {300, 2, "gehaltsvergleichdrucken"}, {300, 4, "zu"}, {300, 5, "exportfensterzeigen 300"},
        {400, 2, "zu"}, {401, 2, "zu"}, {402, 2, "zu"},
    };
    for (const Fall& f : faelle) {
        seiteoeffnen(f.seite);
        // Hidden on purpose, so that finding it visible after the click proves that closing the
        // panel brought it back.
        formular("form1").steuer("SSPanel1").sichtbarsetzen(false);
        knopf(f.knopf);
        // A closed panel counts as "zu" whatever was logged. While it is still open, the last
        // entry decides, and an empty log gives an empty text that matches no row of the table.
        const std::string wirkung = formulargeladen("Tablett") ? (protokoll.empty() ? "" : protokoll.back()) : "zu";
        EXPECT_EQ(wirkung, f.wirkung) << f.seite << " / " << f.knopf;
        const bool blattzeigen = f.seite == 6 || f.seite == 29 || f.seite >= 400;
        if (wirkung == "zu" && blattzeigen) {
            EXPECT_TRUE(formular("form1").steuer("SSPanel1").sichtbar()) << f.seite << ": the sheet shows again";
        }
    }
}

TEST_F(Fremdseiten, AbleitungenSchliessenBeimKlickAufZeileOderKasten) {
    for (int seite : {6, 29})
        for (const char* feld : {"Kasten", "zeile"}) {
            // The page is opened anew for each of the four combinations, because the click before
            // has closed the panel.
            seiteoeffnen(seite);
            formular("form1").steuer("SSPanel1").sichtbarsetzen(false);
            poolfeldzeigen(feld, 3, 500, 100, 2000, 300, "Zeile").klicken();
            EXPECT_FALSE(formulargeladen("Tablett")) << seite << " " << feld;
            EXPECT_TRUE(formular("form1").steuer("SSPanel1").sichtbar()) << seite << " " << feld;
        }
}

TEST_F(Fremdseiten, AltersteilzeitvorgabenWerdenSofortGespeichert) {
    fallerfassen(1, [](int) {});
    seiteoeffnen(83);
    std::vector<std::string> prozente;
    // Entry i stands for 70 + i percent, so index 20 is 90 % and index 5 is 75 %.
    for (int p = 70; p <= 100; ++p) prozente.push_back(std::to_string(p) + " %");
    for (int box : {1, 2}) listefuellen(box, prozente);
    s("combo", 1).listenindexsetzen(20);
    s("combo", 2).listenindexsetzen(5);
    EXPECT_EQ(atzaufstockungangestellte, 90);
    EXPECT_EQ(atzaufstockungbeamte, 75);
    // No button is pressed between the selection and the restart, so the values can only survive
    // if the selection itself stored them.
    programmbeenden();
    programmstarten(2011);
    EXPECT_EQ(jahresvorgabenpuffer.atzaufstockungangestellte, 20) << "kept as percent minus 70";
    EXPECT_EQ(atzaufstockungbeamte, 75);

    seiteoeffnen(83);
    for (int box : {1, 2}) listefuellen(box, prozente);
    knopf(5);  // "Vorgabewerte": 83 % both
    EXPECT_EQ(atzaufstockungangestellte, 83);
    EXPECT_EQ(atzaufstockungbeamte, 83);
    // 83 minus 70: the buffer keeps the offset, while the working variable holds the full
    // percentage.
    EXPECT_EQ(jahresvorgabenpuffer.atzaufstockungbeamte, 13);
    formular("form1").steuer("SSPanel1").sichtbarsetzen(false);
    knopf(4);
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_TRUE(formular("form1").steuer("SSPanel1").sichtbar());
}

TEST_F(Fremdseiten, ImportUndExportWaehlenDateiUndOrdner) {
    // The member needs "this->" because the new local variable of the same name is already in
    // scope inside its own initializer.
    const std::filesystem::path ordner = this->ordner.pfad() / "Austausch";
    // The folder gets exactly one file, so index 0 in the file list can only mean that one.
    std::filesystem::create_directories(ordner);
    { std::ofstream(ordner / "faelle.txt") << "x"; }

    seiteoeffnen(148);
    knopf(4);  // no format chosen: nothing
    listefuellen(0, {"HIS ab 2007", "HIS bis 2006"});
    // Selecting a format logs the layout call, and button 4 then logs the importer of the format
    // selected: index 1 leads to the one up to 2006, index 0 to the one from 2007. The press
    // before any selection must add nothing to the four entries expected below.
    s("combo", 0).listenindexsetzen(1);
    knopf(4);
    s("combo", 0).listenindexsetzen(0);
    knopf(4);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"importaufbauzeigen", "hisbis2006importieren", "importaufbauzeigen",
                                                   "hisab2007importieren"}));
    Steuerelement& datei = poolfeldzeigen("Text", 15, 500, 100, 5000, 300);
    datei.fokussetzen();
    EXPECT_TRUE(s("SSCommand3").hatfokus()) << "the file field takes no typing";
    for (const char* liste : {"Drive1", "Dir1", "File1"}) poolfeldzeigen(liste, -1, 1000, 100, 3000, 2000);
    // Disabled beforehand, so that its being enabled at the end shows that choosing a file
    // released it.
    s("SSCommand4").aktivsetzen(false);
    // Only the folder list is set; the file list has to follow by itself.
    s("Dir1").pfadsetzen(ordner.string());
    EXPECT_EQ(s("File1").pfad(), ordner.string());
    ASSERT_EQ(s("File1").listenanzahl(), 1u);
    s("File1").listenindexsetzen(0);
    EXPECT_EQ(datei.text(), (ordner / "faelle.txt").string());
    EXPECT_FALSE(s("Dir1").sichtbar());
    EXPECT_FALSE(s("File1").sichtbar());
    EXPECT_TRUE(s("MSFlexGrid1").sichtbar());
    EXPECT_TRUE(s("SSCommand4").aktiv());

    seiteoeffnen(149);
    listefuellen(0, {"HIS"});
    s("combo", 0).listenindexsetzen(0);
    for (const char* liste : {"Drive1", "Dir1"}) poolfeldzeigen(liste, -1, 1000, 100, 3000, 2000);
    s("Dir1").pfadsetzen(ordner.string());
    // The export field takes the folder with a trailing slash, whereas the import field above
    // takes the full path of a file.
    EXPECT_EQ(s("Text", 15).text(), ordner.string() + "/");
    knopf(5);
    EXPECT_FALSE(s("Drive1").sichtbar());
    EXPECT_FALSE(s("Dir1").sichtbar());
    EXPECT_TRUE(s("MSFlexGrid1").sichtbar());
    EXPECT_EQ(protokoll, (std::vector<std::string>{"exportaufbauzeigen"}));
}

TEST_F(Fremdseiten, GehaltsvergleichSichtUndSeiten) {
    seiteoeffnen(300, {{2, "Drucken"}, {3, "Arbeitgeber-Sicht"}, {4, "Schließen"}});
    listefuellen(2, {"2010", "2011"});
    s("combo", 2).listenindexsetzen(1);  // still being built: button 1 is not shown
    EXPECT_TRUE(protokoll.empty());
    poolfeldzeigen("SSCommand1", -1, 7000, 1000, 900, 400, "Hilfe");
    // The six boxes are two groups of three, one per side of the comparison, and the third of each
    // group, boxes 2 and 5, holds the years. Box 4 is therefore the second box of side 1 and sets
    // its month index, and box 2 sets the year of side 0.
    for (int box = 0; box <= 5; ++box) listefuellen(box, box % 3 == 2 ? std::vector<std::string>{"2010", "2011"}
                                                                      : std::vector<std::string>{"a", "b", "c"});
    s("combo", 4).listenindexsetzen(2);
    s("combo", 2).listenindexsetzen(0);
    EXPECT_EQ(vergleichsseiten[1].monatsindex, 2);
    EXPECT_EQ(vergleichsseiten[0].jahr, 2010);
    knopf(3);
    EXPECT_EQ(arbeitgebersicht, 1);
    EXPECT_EQ(s("SSCommand3").beschriftung(), "Arbeitnehmer-Sicht");
    knopf(3);
    EXPECT_EQ(arbeitgebersicht, 0);
    EXPECT_EQ(s("SSCommand3").beschriftung(), "Arbeitgeber-Sicht");
    // The log counts the sides from 1 although their array starts at 0: box 4 reloads side 2, box
    // 2 reloads side 1. Each change of view then reloads both sides and afterwards relabels the
    // lines, which gives the two groups of three.
    EXPECT_EQ(protokoll, (std::vector<std::string>{"vergleichsspalteladen 2", "vergleichsspalteladen 1",
                                                   "vergleichsspalteladen 1", "vergleichsspalteladen 2", "vergleichszeilenbeschriften",
                                                   "vergleichsspalteladen 1", "vergleichsspalteladen 2", "vergleichszeilenbeschriften"}));
}

// Switching the worksheet's area empties its inputs; the transfer takes the valid row's amount
// into the sheet only for a case of the same area.
TEST_F(Fremdseiten, BesitzstandGebietUndUebertrag) {
    fallerfassen(1, [](int) {
        Fallkopf[2] = 2;
        Fallkopf[4] = 12;
    });
    monatzeigen(3);
    // The refusal and the later transfer both rest on the case lying in the West.
    ASSERT_EQ(ostgebiet, 0);
    seiteoeffnen(179, {{4, "West"}, {5, "Übertrag nach Zeile 14 ab 01.03.2011"}});
    // All inputs get values other than zero, so the zeros found after the switch prove that they
    // were emptied.
    for (int i = 1; i <= 11; ++i) {
        poolfeldzeigen("Dezi", i, 500 + 300 * i, 100, 1000, 300).wertsetzen(1.5);
        poolfeldzeigen("tdbnumber", i, 500 + 300 * i, 1200, 1000, 300).wertsetzen(100 + i);
    }
    protokoll.clear();
    knopf(4);
    EXPECT_EQ(s("SSCommand4").beschriftung(), "O s t");
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(s("tdbnumber", i).wert(), 0) << i;
    // The chain is computed last, so the call that shows the sheet, looked for in the next check,
    // must have come before it.
    EXPECT_EQ(protokoll.back(), "besitzstandsketteberechnen");
    EXPECT_NE(std::find(protokoll.begin(), protokoll.end(), "besitzstandsblattzeigen"), protokoll.end());

    // An East worksheet for a case in the West: nothing goes over.
    const Monatssatz vorher = monatssatzvon(1, 3);
    knopf(5);
    EXPECT_FALSE(s("SSCommand5").sichtbar());
    EXPECT_TRUE(s("zeile", 4).sichtbar());
    EXPECT_NE(s("zeile", 4).beschriftung().find("Ost-Beträge dürfen nicht in ein Westland übertragen werden."), std::string::npos);
    // The whole set of amounts is compared, so a transfer into some other line would show up as
    // well.
    EXPECT_EQ(monatssatzvon(1, 3).zeilen, vorher.zeilen);

    knopf(4);  // back to the West
    EXPECT_EQ(s("SSCommand4").beschriftung(), "West");
    EXPECT_FALSE(s("zeile", 4).sichtbar());
    ASSERT_TRUE(s("SSCommand5").sichtbar());
    besitzstandszeile = 3;
    besitzstandbetragsetzen(3, 123.45);
    knopf(5);  // check box 0 not ticked: line 14
    EXPECT_EQ(formular("form1").steuer("z", 13).beschriftung(), "Besitzstandszulage (angepasst)");
    EXPECT_EQ(monatssatzvon(1, 3).zeilen[13], 12345);
    EXPECT_EQ(monatssatzvon(1, 3).fallkopf[13], 0);

    besitzstandssperre = -1;  // the worksheet ticks box 0 under its guard
    poolfeldzeigen("Check", 0, 300, 100, 300, 300).wertsetzen(1);
    besitzstandssperre = 0;
    besitzstandbetragsetzen(3, 67.89);
    knopf(5);  // line 9, option 2
    EXPECT_EQ(formular("form1").steuer("z", 9).beschriftung(), auswahleintrag(9, 2));
    EXPECT_EQ(monatssatzvon(1, 3).zeilen[9], 6789);
}

// Two clicks on the same check box tick first the one box, then the other; the number field
// follows with the stored amount of the kind now chosen.
TEST_F(Fremdseiten, BesitzstandKaestchenWechselnDieArt) {
    fallerfassen(1, [](int) {});
    // Kind 0 reads index 13 and kind 1 index 14, both in hundredths: 12000 shows as 120 and 4550
    // as 45.5.
    stammwerte.stammzeilenbetraege[13] = 12000;
    stammwerte.stammzeilenbetraege[14] = 4550;
    seiteoeffnen(179, {{4, "West"}});
    besitzstandsart = 0;
    for (int k : {0, 1}) poolfeldzeigen("Check", k, 300 + 300 * k, 100, 300, 300);
    poolfeldzeigen("tdbnumber", 0, 1000, 100, 1000, 300);
    protokoll.clear();
    // The click turns the kind over instead of setting it to the number of the box: from kind 0,
    // clicking box 0 leads to kind 1 and ticks box 1, and the same click again leads back.
    s("Check", 0).klicken();
    EXPECT_EQ(besitzstandsart, 1);
    EXPECT_EQ(s("Check", 0).wert(), 0);
    EXPECT_EQ(s("Check", 1).wert(), 1);
    EXPECT_DOUBLE_EQ(s("tdbnumber", 0).wert(), 45.5);
    s("Check", 0).klicken();
    EXPECT_EQ(besitzstandsart, 0);
    EXPECT_EQ(s("Check", 0).wert(), 1);
    EXPECT_EQ(s("Check", 1).wert(), 0);
    EXPECT_DOUBLE_EQ(s("tdbnumber", 0).wert(), 120);
    // The handling has changed both boxes itself and must leave the guard released afterwards.
    EXPECT_EQ(besitzstandssperre, 0);
    EXPECT_EQ(protokoll.back(), "besitzstandsketteberechnen");
}

}  // namespace
}  // namespace soldara

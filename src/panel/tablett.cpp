#include "panel/tablett.h"

#include <algorithm>
#include <array>

#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"
#include "mainwindow/assistentknoepfe.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/monatsanzeige.h"
#include "panel/seitenzweige.h"
#include "panel/feldhandler.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/fallbestand.h"
#include "storage/fallverwaltung.h"

namespace soldara {

Tablettdienste tablettdienste;

namespace {

Schrift schrift(const char* name, double groesse, bool fett = false) {
    Schrift s;
    s.name = name;
    s.groesse = groesse;
    s.fett = fett;
    return s;
}

// A main-window control when the main window is loaded and has it; the panel never loads the
// main window on its own.
Steuerelement* hauptsteuer(const char* name, int index = -1) {
    if (!formulargeladen("form1")) return nullptr;
    return formular("form1").suchen(name, index);
}

void tipleeren() {
    if (Steuerelement* tip = hauptsteuer("Tip")) tip->beschriftungsetzen("");
}

void blatthaelftezeigen() {
    if (Steuerelement* rechts = hauptsteuer("SSPanel1")) rechts->sichtbarsetzen(true);
}

// Pages that close when the user clicks on the panel's background: their data are stored key by
// key, so the click only takes them away and shows the sheet again.
constexpr std::array hintergrundschliesst = {6, 8, 23, 29, 35, 230};

// Pages that stay open behind the main window when the user turns to another window.
bool bleibtbeideaktivierung(int seite) {
    return seite == 4 || seite == 133 || seite == 199 || seite == 200 || seite >= 300;
}

void beimladen(Formular& f) {
    if (formulargeladen("form1")) {
        Formular& haupt = formular("form1");
        if (Steuerelement* rechts = haupt.suchen("SSPanel1"))
            f.lagesetzen(haupt.links() + rechts->links(), haupt.oben() + 900, rechts->breite(),
                         std::max(0, rechts->hoehe() - 900));
    }
    if (seitencode != 555) tipleeren();
}

void beideaktivierung(Formular& f) {
    // The administrator-code entry must survive the password dialog of the system.
    if (seitencode == 208) return;
    if (rueckrechnungsmodus == 1) {
        // The net-to-gross panel ends through its own button, which resets the mode and the sheet.
        if (Steuerelement* ende = hauptsteuer("SSCommand1")) {
            ende->klicken();
        } else {
            rueckrechnungsmodus = 0;
            seitencode = 8;
        }
    }
    if (seitencode == 150) {
        // The new order of the names is already in the case files; the spare record is written
        // again so that the next new case starts blank, and the sheet shows the current case.
        reservesichern();
        fallnamenladen();
        monatanzeigen();
        blatthaelftezeigen();
    }
    if (!bleibtbeideaktivierung(seitencode)) f.entladen();
}

void verteilen(Steuerelement& feld, Poolereignis art, int& taste, int umschalt);

void beientladen(Formular& f, int&) {
    // Closing the panel by any way takes the field being typed as leaving it would: dates and
    // amounts are stored only as taken, and a typed one is not lost with the page.
    if (Steuerelement* feld = f.fokus()) {
        int keine = 0;
        verteilen(*feld, Poolereignis::fokusverlust, keine, 0);
    }
    if (Steuerelement* uhr = hauptsteuer("Timer2")) uhr->aktivsetzen(true);
    seitenverlassenausfuehren(seitencode);
    if (seitencode == 207 || seitencode == 208) return;
    if (formulargeladen("Progress")) formular("Progress").entladen();
}

// The master data of the case the wizard has just named: leaving the page goes on as its
// "Schließen" does, so that the sheet shows the case with the box of the Land open instead of a
// bare sheet whose only way on is the small step button.
bool assistentstammdatenschliessen(Formular& f) {
    if (seitencode != 23 || assistentschritt != 0) return false;
    f.steuer("SSCommand1").klicken();
    return true;
}

void beitaste(Formular& f, int& code, int) {
    if (code != taste::escape) return;
    code = 0;
    // Escape cancels, here as at every other step of the new-case wizard: the master data of the
    // case it has just named go with the case it took, instead of the walk going on to the Land.
    const bool assistent = seitencode == 23 && assistentschritt == 0;
    f.entladen();
    if (assistent) {
        Steuerelement* ende = hauptsteuer("wiz", 13);
        if (ende && ende->sichtbar()) assistentabbrechen();
    }
    if (Steuerelement* stand = hauptsteuer("Tastenstand")) stand->beschriftungsetzen("");
    if (tablettdienste.tastenmaschinezuruecksetzen) tablettdienste.tastenmaschinezuruecksetzen();
}

void beiklick(Formular& f) {
    if (std::find(hintergrundschliesst.begin(), hintergrundschliesst.end(), seitencode) == hintergrundschliesst.end())
        return;
    if (assistentstammdatenschliessen(f)) return;
    f.entladen();
    blatthaelftezeigen();
}

void beifokusverlust(Formular& f) {
    if (seitencode != 334) return;
    // The page's opener froze the redraw of the windows; leaving the page lifts it.
    Neuzeichnensperre::freigeben();
    f.entladen();
}

void poolanlegen(Formular& f) {
    f.feldanlegen(Steuerart::tafel, "Kasten", 0, 36);
    f.feldanlegen(Steuerart::beschriftung, "zeile", 0, 33);
    f.feldanlegen(Steuerart::textfeld, "Text", 0, 18);
    f.feldanlegen(Steuerart::optionsknopf, "opt", 0, 23);
    f.feldanlegen(Steuerart::kontrollkasten, "Check", 0, 9);
    f.feldanlegen(Steuerart::betragsfeld, "tdbnumber", 0, 13);
    f.feldanlegen(Steuerart::betragsfeld, "Dezi", 0, 11);
    f.feldanlegen(Steuerart::datumsfeld, "Datumsfeld", 0, 11);
    f.feldanlegen(Steuerart::auswahlliste, "combo", 0, 18);
    f.anlegen(Steuerart::gitter, "MSFlexGrid1");
    f.anlegen(Steuerart::gitter, "MSFlexGrid2");
    for (const char* name : {"ssScroll1", "ssScroll2", "ssScroll3"}) f.anlegen(Steuerart::bildlauf, name);
    for (const char* name : {"SSCommand1", "SSCommand2", "SSCommand3", "SSCommand4", "SSCommand5", "SSCommand6",
                             "SSCommand7", "SSCommand8", "SSCommand9", "Dyn"})
        f.anlegen(Steuerart::knopf, name);
    // This system has one drive, its root: the list shows it from the start, so that a page that
    // asks for the drive first offers it instead of an empty box.
    f.anlegen(Steuerart::laufwerksliste, "Drive1").pfadsetzen("/");
    f.anlegen(Steuerart::ordnerliste, "Dir1");
    f.anlegen(Steuerart::dateiliste, "File1").schriftsetzen(schrift("Arial", 9.75, true));
    for (const char* name : {"Eingabe1", "Eingabe2", "Eingabe3"}) f.anlegen(Steuerart::textfeld, name);
    f.feldanlegen(Steuerart::beschriftung, "Label", 0, 8);
    f.anlegen(Steuerart::beschriftung, "Sonderzeichen").beschriftungsetzen("(keine Umlaute, keine Sonderzeichen)");
    Steuerelement& admin = f.anlegen(Steuerart::tafel, "Adminmodus");
    for (const char* name : {"Label9", "Label10"}) f.anlegen(Steuerart::beschriftung, name).behaeltersetzen(&admin);
    f.anlegen(Steuerart::beschriftung, "Label1");
    f.anlegen(Steuerart::beschriftung, "Januar");

    // Nothing shows before a page lays it out.
    for (Steuerelement* s : f.steuerelemente()) s->sichtbarsetzen(false);
}

// Every pooled control hands each of its events to the open page's branch; a control the page
// does not use, or an event it does not answer, does nothing. The few fields that several pages
// use alike fall back to their shared handling when the page has no branch of its own.
void verteilen(Steuerelement& feld, Poolereignis art, int& taste, int umschalt) {
    if (!seitenzweigausfuehren(seitencode, feld, art, taste, umschalt))
        gemeinsamerzweig(feld, art, taste, umschalt);
}

void poolverdrahten(Formular& f) {
    constexpr const char* pool[] = {
        "Kasten", "zeile", "Text", "opt", "Check", "tdbnumber", "Dezi", "Datumsfeld", "combo",
        "MSFlexGrid1", "MSFlexGrid2", "ssScroll1", "ssScroll2", "ssScroll3", "SSCommand1", "SSCommand2",
        "SSCommand3", "SSCommand4", "SSCommand5", "SSCommand6", "SSCommand7", "SSCommand8", "SSCommand9",
        "Dyn", "Drive1", "Dir1", "File1", "Eingabe1", "Eingabe2", "Eingabe3", "Label", "Label1"};
    auto einfach = [](Poolereignis art) {
        return [art](Steuerelement& s) {
            int keine = 0;
            verteilen(s, art, keine, 0);
        };
    };
    auto tasten = [](Poolereignis art) {
        return [art](Steuerelement& s, int& code, int umschalt) { verteilen(s, art, code, umschalt); };
    };
    for (const char* name : pool) {
        Steuerfeld feld = f.feld(name);
        feld.beiKlick(einfach(Poolereignis::klick))
            .beiDoppelklick(einfach(Poolereignis::doppelklick))
            .beiAenderung(einfach(Poolereignis::aenderung))
            .beiBildlauf(einfach(Poolereignis::bildlauf))
            .beiFokuserhalt(einfach(Poolereignis::fokuserhalt))
            .beiFokusverlust(einfach(Poolereignis::fokusverlust))
            .beiZellbetreten(einfach(Poolereignis::zellbetreten))
            .beiZellverlassen(einfach(Poolereignis::zellverlassen))
            .beiTastendruck([](Steuerelement& s, int& zeichen) { verteilen(s, Poolereignis::tastendruck, zeichen, 0); })
            .beiTasteab(tasten(Poolereignis::tasteab))
            .beiTasteauf(tasten(Poolereignis::tasteauf));
    }
}

void poolgestalten(Formular& f) {
    for (int i = 0; i <= 36; ++i) f.steuer("Kasten", i).breitesetzen(855);
    for (int i = 0; i <= 33; ++i) {
        Steuerelement& z = f.steuer("zeile", i);
        z.schriftsetzen(schrift("Arial", 8.25));
        z.transparentsetzen(true);
    }
    for (int i = 0; i <= 18; ++i) {
        f.steuer("Text", i).schriftsetzen(schrift("Arial", 8.25));
        f.steuer("combo", i).schriftsetzen(schrift("Verdana", 8.25));
    }
    f.steuer("Text", 15).mehrzeiligsetzen(true);
    // The input area's labels stand to the right of `Text`(1).
    f.steuer("Text", 1).lagesetzen(240, 1240, 3000, 285);
    for (int i = 0; i <= 11; ++i) {
        Steuerelement& d = f.steuer("Datumsfeld", i);
        d.schriftsetzen(schrift("Arial", 12, true));
        d.ausrichtungsetzen(2);
        d.maxlaengesetzen(10);
        d.textsetzen("01.08.1945");
        datumsfeldwertsetzen(i, d.text());
    }

    Steuerelement& e1 = f.steuer("Eingabe1");
    e1.kennwortzeichensetzen("*");
    e1.schriftsetzen(schrift("Arial", 18));
    f.steuer("Eingabe2").schriftsetzen(schrift("Arial", 8.25));
    f.steuer("Eingabe3").schriftsetzen(schrift("Arial", 8.25));

    struct Beschriftung { int index; const char* text; Schrift schrift; };
    const Beschriftung labels[] = {
        {0, "Bitte geben Sie Ihr Paßwort in Feld 1 ein:", schrift("Arial", 11.25, true)},
        {1, "Das vorgegebene Passwort lautet:", Schrift{}},
        {2, "", schrift("Courier New", 12, true)},
        {3, "Bitte schließen Sie alle Eingaben mit der Eingabe-Taste ab.", schrift("Arial", 9, true)},
        {4, "Wenn Sie Ihr Paßwort  ändern möchten, dann tragen Sie Ihr neues Paßwort bitte zuerst in das "
            "Textfeld 2 ein und zur Bestätigung nochmals in Textfeld 3. Erst dann geben Sie Ihr noch aktuelles "
            "Paßwort in Textfeld 1 ein.",
         schrift("Arial", 9.75)},
        {5, "Paßwort (max. 35 Zeichen)", Schrift{}},
        {6, "1", schrift("Arial", 18, true)},
        {7, "2", schrift("Arial", 18, true)},
        {8, "3", schrift("Arial", 18, true)},
    };
    for (const Beschriftung& l : labels) {
        Steuerelement& label = f.steuer("Label", l.index);
        label.beschriftungsetzen(l.text);
        label.schriftsetzen(l.schrift);
    }
    f.steuer("Label", 0).unterstrichensetzen(true);
    // Passwords are stored salted; there is no default password to show in `Label`(2).
    f.steuer("Label", 2).vordergrundfarbesetzen(12582912);
    f.steuer("Label", 3).vordergrundfarbesetzen(grundfarbe(12));
    f.steuer("Label", 3).wortumbruchsetzen(true);
    f.steuer("Label", 4).wortumbruchsetzen(true);

    Steuerelement& l9 = f.steuer("Label9");
    l9.beschriftungsetzen("Administrator-Modus");
    l9.vordergrundfarbesetzen(grundfarbe(12));
    l9.schriftsetzen(schrift("Arial", 12, true));
    f.steuer("Label10").beschriftungsetzen(
        "Ein Zutritt in den Bereich eines Users ist in diesem Modus nicht möglich.  Dazu wäre ein Schließen "
        "und erneutes Öffnen des Fensters erforderlich.");
    f.steuer("Label10").wortumbruchsetzen(true);

    Steuerelement& januar = f.steuer("Januar");
    januar.beschriftungsetzen(
        "Für die Eingabe des Betrags muß das Programm auf      J A N U A R  eingestellt sein");
    januar.vordergrundfarbesetzen(grundfarbe(12));
    januar.fettsetzen(true);
}

}  // namespace

void tablettentwerfen(Formular& f) {
    f.hintergrundfarbesetzen(tablettfarbe);
    f.rahmenstilsetzen(0);
    f.kontrollfeldsetzen(false);
    f.minimierknopfsetzen(false);
    f.maximierknopfsetzen(false);
    f.intaskleistesetzen(false);
    f.tastenvorschausetzen(true);
    f.mauszeigersetzen(Mauszeiger::eigenes);
    f.schriftsetzen(schrift("MS Sans Serif", 8.25, true));
    f.lagesetzen(0, 0, tablettbreite, tabletthoehe);
    poolanlegen(f);
    poolgestalten(f);
    poolverdrahten(f);

    f.beiLaden(beimladen);
    f.beiDeaktivieren(beideaktivierung);
    f.beiEntladen(beientladen);
    f.beiTasteab(beitaste);
    f.beiKlick(beiklick);
    f.beiFokusverlust(beifokusverlust);
    f.beiMausbewegung([](Formular&, const Mausdaten&) { tipleeren(); });
}

void tablettanmelden() { formularanmelden("Tablett", tablettentwerfen); }

Formular& tablett() { return formular("Tablett"); }

void tablettschliessen() {
    if (formulargeladen("Tablett")) formular("Tablett").entladen();
}

Steuerelement& poolfeldzeigen(std::string_view name, int index, int32_t oben, int32_t links, int32_t breite,
                              int32_t hoehe) {
    Steuerelement& s = tablett().steuer(name, index);
    s.lagesetzen(links, oben, breite, hoehe);
    s.sichtbarsetzen(true);
    return s;
}

Steuerelement& poolfeldzeigen(std::string_view name, int index, int32_t oben, int32_t links, int32_t breite,
                              int32_t hoehe, std::string_view text) {
    Steuerelement& s = poolfeldzeigen(name, index, oben, links, breite, hoehe);
    s.beschriftungsetzen(text);
    return s;
}

void tablettleeren() {
    Formular& f = tablett();
    f.steuer("Adminmodus").sichtbarsetzen(false);
    f.steuer("SSCommand1").schriftgroessesetzen(8.25);
    for (int k = 1; k <= 9; ++k) {
        Steuerelement& knopf = f.steuer("SSCommand" + std::to_string(k));
        knopf.sichtbarsetzen(false);
        // Button 9 keeps its state: a page may have locked it for the whole session of the panel.
        if (k <= 8) knopf.aktivsetzen(true);
        knopf.hintergrundfarbesetzen(systemfarbe_knopfflaeche);
    }
    double zeilengroesse = 8.25;
    if (Steuerelement* z0 = hauptsteuer("z", 0)) zeilengroesse = z0->schrift().groesse;
    for (int i = 0; i <= 18; ++i) {
        Steuerelement& t = f.steuer("Text", i);
        t.sichtbarsetzen(false);
        t.schriftgroessesetzen(8.25);
        t.vordergrundfarbesetzen(0);
        t.hintergrundfarbesetzen(Farbtabelle[14]);
        t.aktivsetzen(true);
        Steuerelement& c = f.steuer("combo", i);
        c.sichtbarsetzen(false);
        c.vordergrundfarbesetzen(0);
        c.schriftgroessesetzen(zeilengroesse);
    }
    for (int i = 0; i <= 23; ++i) f.steuer("opt", i).sichtbarsetzen(false);
    for (int i = 0; i <= 33; ++i) {
        Steuerelement& z = f.steuer("zeile", i);
        z.schriftsetzen(schrift("arial", 10));
        z.vordergrundfarbesetzen(0);
        z.hoehesetzen(300);
        z.hintergrundfarbesetzen(grundfarbe(15));
        z.randstilsetzen(0);
        z.ausrichtungsetzen(0);
        z.sichtbarsetzen(false);
    }
    for (int i = 0; i <= 36; ++i) {
        Steuerelement& k = f.steuer("Kasten", i);
        k.hintergrundfarbesetzen(systemfarbe_knopfflaeche);
        k.beschriftungsetzen("");
        k.fettsetzen(false);
        k.schriftgroessesetzen(10);
        k.ausrichtungsetzen(4);
        k.vordergrundfarbesetzen(0);
        k.umrisssetzen(false);
        k.aussenfasesetzen(0);
        k.fasenbreitesetzen(0);
        k.breitesetzen(1100);
        k.sichtbarsetzen(false);
    }
    for (const char* name : {"Dyn", "ssScroll1", "ssScroll2", "ssScroll3", "MSFlexGrid2", "MSFlexGrid1"})
        f.steuer(name).sichtbarsetzen(false);
    for (int i = 0; i <= 9; ++i) f.steuer("Check", i).sichtbarsetzen(false);
    f.steuer("Label1").sichtbarsetzen(false);
    for (int i = 0; i <= 13; ++i) f.steuer("tdbnumber", i).sichtbarsetzen(false);
    for (int i = 0; i <= 11; ++i) {
        f.steuer("Dezi", i).sichtbarsetzen(false);
        f.steuer("Datumsfeld", i).sichtbarsetzen(false);
    }
    f.steuer("Drive1").sichtbarsetzen(false);
    f.steuer("Dir1").sichtbarsetzen(false);
    eingabefelderausblenden();
}

void eingabefeldereinblenden() {
    Formular& f = tablett();
    const int32_t x = f.steuer("Text", 1).links() + f.steuer("Text", 1).breite() + 300;
    constexpr std::array<int32_t, 9> oben = {1240, 1840, 2080, 3010, 3880, 5800, 2365, 5950, 6580};
    for (int i = 0; i <= 8; ++i) {
        Steuerelement& l = f.steuer("Label", i);
        l.linkssetzen(x);
        l.obensetzen(oben[static_cast<size_t>(i)]);
        l.sichtbarsetzen(true);
    }
    // The texts take the room up to the panel's right edge and wrap in it: at their first widths
    // they showed "Bitte geben", "Bitte schließen Sie" and "Paßwort (max. 3". The first one needs
    // two lines there; the hint on umlauts goes below it, where the default password of the other
    // edition stood (this one has none to show).
    const int32_t rest = std::max<int32_t>(1000, f.breite() - x - 120);
    constexpr std::array<std::pair<int, int32_t>, 3> hoehen = {std::pair{0, 600}, std::pair{3, 820}, std::pair{4, 1850}};
    for (const auto& [i, h] : hoehen) {
        Steuerelement& l = f.steuer("Label", i);
        l.lagesetzen(x, l.oben(), rest, h);
        l.wortumbruchsetzen(true);
    }
    // The field numbers stand left of their fields, the caption of field 2 above the field.
    for (int i = 6; i <= 8; ++i) f.steuer("Label", i).breitesetzen(270);
    f.steuer("Label", 5).lagesetzen(x + 285, 5800, rest - 285, 255);
    Steuerelement& sonder = f.steuer("Sonderzeichen");
    sonder.lagesetzen(x, 1880, rest, 450);
    sonder.wortumbruchsetzen(true);
    sonder.sichtbarsetzen(true);
    constexpr std::array<std::pair<const char*, int32_t>, 3> felder = {
        std::pair{"Eingabe1", 2410}, std::pair{"Eingabe2", 6040}, std::pair{"Eingabe3", 6640}};
    for (const auto& [name, y] : felder) {
        Steuerelement& e = f.steuer(name);
        e.lagesetzen(x + 285, y, e.breite(), e.hoehe());
        e.sichtbarsetzen(true);
    }
}

void tablettfelderausblenden() {
    Formular& f = tablett();
    for (int i = 0; i <= 8; ++i) f.steuer("Label", i).sichtbarsetzen(false);
    for (const char* name : {"Eingabe1", "Eingabe2", "Eingabe3"}) f.steuer(name).sichtbarsetzen(false);
}

void eingabefelderausblenden() {
    tablettfelderausblenden();
    tablett().steuer("Sonderzeichen").sichtbarsetzen(false);
}

}  // namespace soldara

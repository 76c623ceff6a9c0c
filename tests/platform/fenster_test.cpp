// The headless window model: event order, design state after unload, keyboard preview, key
// sending, the redraw freeze, option groups and the resizer.

#include <stdexcept>
#include <string>
#include <vector>

#include "testhilfe/fensterprobe.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

// Exercises the window model without a display: each test registers a builder function under a
// form name, fetches the form by that name, drives it through simulated keys, clicks and value
// changes, and checks the resulting state. Fetching a form that is not loaded loads it in its
// design state, so tests must ask whether a form is loaded before they fetch it again. Event
// handlers mostly write short strings to one shared trace, which is compared as a whole to prove
// the order of events and also that no extra ones occurred. Message boxes and modal windows are
// answered by a script that has to be filled in beforehand.
class Fenstermodell : public test::Fensterprobe {
protected:
    // The trace the handlers append to. Googletest builds a new fixture object for each test, so
    // it starts empty; showing a form may already add focus entries, which is why several tests
    // clear it after zeigen().
    std::vector<std::string> ablauf;

    // A small form: two amount fields t(0..1), a button, a combo, a scroll bar, a label.
    void SetUp() override {
        Fensterprobe::SetUp();
        // The handlers capture the fixture, so this form must not raise events once the fixture is
        // gone. What is set here is the design state that comes back after an unload; changes made
        // to the loaded form later are lost with it.
        formularanmelden("probe", [this](Formular& f) {
            f.beschriftungsetzen("Probe");
            // The bounds are inclusive: 0 and 1 give the two elements t(0) and t(1), which share
            // the handlers set through feld("t") and are told apart by index().
            f.feldanlegen(Steuerart::betragsfeld, "t", 0, 1);
            f.steuer("t", 0).tabindexsetzen(0);
            f.steuer("t", 1).tabindexsetzen(1);
            f.steuer("t", 1).obensetzen(400);
            f.feld("t")
                .beiFokuserhalt([this](Steuerelement& s) { ablauf.push_back("GotFocus " + std::to_string(s.index())); })
                .beiFokusverlust([this](Steuerelement& s) { ablauf.push_back("LostFocus " + std::to_string(s.index())); })
                .beiTastendruck([this](Steuerelement& s, int& z) {
                    // Logged before the code is changed below, so the trace shows Enter as 13 and
                    // Tab as 9 although the field never gets to act on them.
                    ablauf.push_back("KeyPress " + std::to_string(s.index()) + " " + std::to_string(z));
                    // The code is passed by reference, and 0 swallows the key. Without this, Tab
                    // could move the focus on, and the test that expects t(0) to keep it would
                    // fail.
                    if (z == taste::eingabe || z == taste::tab) z = 0;
                });
            f.anlegen(Steuerart::knopf, "ok").beschriftungsetzen("OK");
            f.steuer("ok").tabindexsetzen(2);
            f.anlegen(Steuerart::auswahlliste, "combo");
            f.steuer("combo").beiKlick([this](Steuerelement& s) { ablauf.push_back("Click " + s.text()); });
            f.anlegen(Steuerart::bildlauf, "scroll").grenzensetzen(0, 100);
            f.steuer("scroll")
                .beiAenderung([this](Steuerelement& s) { ablauf.push_back("Change " + std::to_string(int(s.wert()))); })
                .beiBildlauf([this](Steuerelement&) { ablauf.push_back("Scroll"); });
            // The caption that the unload test expects to find again after it has changed the
            // loaded form.
            f.anlegen(Steuerart::beschriftung, "Tip").beschriftungsetzen("Entwurf");
        });
    }
};

TEST_F(Fenstermodell, BetragsfeldEreignisfolgeMitEingabeUndTab) {
    Formular& f = formular("probe");
    f.zeigen();  // the first field in tab order takes the focus
    auto& t0 = f.steuer("t", 0);
    t0.tippen("12,5");
    t0.tastedruecken(taste::eingabe);
    t0.tastedruecken(taste::tab);  // delivered to KeyPress; the field keeps the focus
    EXPECT_TRUE(t0.hatfokus());
    // Moving the focus by code raises the same pair of events as a user would: first LostFocus for
    // the old field, then GotFocus for the new one.
    f.steuer("t", 1).fokussetzen();
    // The numbers are character codes: '1' is 49, '2' is 50, the comma 44 and '5' 53. The leading
    // GotFocus 0 comes from showing the form.
    EXPECT_EQ(ablauf, (std::vector<std::string>{"GotFocus 0", "KeyPress 0 49", "KeyPress 0 50", "KeyPress 0 44",
                                                 "KeyPress 0 53", "KeyPress 0 13", "KeyPress 0 9", "LostFocus 0",
                                                 "GotFocus 1"}));
    EXPECT_EQ(t0.text(), "12,5");
    // The comma is the decimal separator: the text stays as typed while the value reads 12.5.
    EXPECT_DOUBLE_EQ(t0.wert(), 12.5);
}

TEST_F(Fenstermodell, BetragsfeldWirdMitMarkiertemBetragBetreten) {
    Formular& f = formular("probe");
    f.zeigen();
    auto& t1 = f.steuer("t", 1);
    // The amount has to be there before the field gets the focus, because entering the field is
    // what selects it. The typed 7 then replaces the whole selection; with nothing selected it
    // would be added to the old amount.
    t1.wertsetzen(1234.5);
    t1.fokussetzen();
    t1.tippen("7");
    EXPECT_EQ(t1.text(), "7");
    EXPECT_DOUBLE_EQ(t1.wert(), 7);
}

TEST_F(Fenstermodell, TastendruckKannZeichenErsetzenUndVerwerfen) {
    formularanmelden("ersetzen", [](Formular& f) {
        f.anlegen(Steuerart::textfeld, "Text").beiTastendruck([](Steuerelement&, int& z) {
            if (z == '.') z = ',';
            if (z == 'x') z = 0;
        });
    });
    Formular& f = formular("ersetzen");
    f.zeigen();
    // Traced: the point becomes a comma and the x is dropped, giving "1,50" with the caret at 4.
    // Left moves the caret to 3, backspace removes the 5 before it, and "1,0" remains with the
    // caret at 2.
    f.steuer("Text").tippen("1.5x0");
    f.steuer("Text").tastedruecken(taste::links);
    f.steuer("Text").tastedruecken(taste::rueck);
    EXPECT_EQ(f.steuer("Text").text(), "1,0");
    EXPECT_EQ(f.steuer("Text").markierungsanfang(), 2u);
}

TEST_F(Fenstermodell, TabAufEinemKnopfWechseltZumNaechstenFeld) {
    Formular& f = formular("probe");
    f.zeigen();
    f.steuer("ok").fokussetzen();
    // The button has no KeyPress handler that swallows Tab, unlike the amount fields, so the key
    // moves the focus here.
    f.steuer("ok").tastedruecken(taste::tab);
    // Wraps round to the first tab stop: the amount field t(0).
    EXPECT_TRUE(f.steuer("t", 0).hatfokus());
}

TEST_F(Fenstermodell, AuswahllisteFuellenOhneKlickUndIndexMitKlick) {
    Formular& f = formular("probe");
    auto& c = f.steuer("combo");
    c.eintraghinzufuegen("Januar");
    c.eintraghinzufuegen("Februar");
    // Adding entries selects none of them, and -1 stands for no selection. The form is never shown
    // in this test, so no focus entries get into the trace either.
    EXPECT_EQ(c.listenindex(), -1);
    EXPECT_TRUE(ablauf.empty());
    c.listenindexsetzen(1);
    c.listenindexsetzen(1);   // unchanged: no second Click
    c.listenindexsetzen(7);   // outside the list: refused without a fault
    EXPECT_EQ(ablauf, (std::vector<std::string>{"Click Februar"}));
    // Emptying the list also drops the selection and the shown text, so neither can refer to an
    // entry that is gone.
    c.listeleeren();
    EXPECT_EQ(c.listenindex(), -1);
    EXPECT_EQ(c.text(), "");
}

TEST_F(Fenstermodell, BildlaufChangeBeimSetzenUndScrollBeimZiehen) {
    formular("probe").zeigen();
    // Removes the GotFocus 0 that showing the form has logged.
    ablauf.clear();
    auto& s = formular("probe").steuer("scroll");
    s.wertsetzen(30);
    s.wertsetzen(30);
    s.wertsetzen(500);  // clamped to the maximum
    s.bildlaufziehen(40);
    // Five steps would be too many here: the second 30 changes nothing and logs nothing, and 500
    // is logged as 100. Only dragging raises Scroll, and it comes before the Change with the new
    // value.
    EXPECT_EQ(ablauf, (std::vector<std::string>{"Change 30", "Change 100", "Scroll", "Change 40"}));
}

TEST_F(Fenstermodell, EntladenStelltBeimNaechstenZugriffDenEntwurfHer) {
    Formular& f = formular("probe");
    f.steuer("Tip").beschriftungsetzen("geändert");
    f.steuer("Tip").linkssetzen(5000);
    f.anlegen(Steuerart::knopf, "dazu");
    EXPECT_TRUE(f.entladen());
    // This must be asked before the next formular("probe"), since that call loads the form again
    // and the answer would then be true.
    EXPECT_FALSE(formulargeladen("probe"));
    EXPECT_EQ(formular("probe").steuer("Tip").beschriftung(), "Entwurf");
    EXPECT_EQ(formular("probe").steuer("Tip").links(), 0);
    // A control added to the loaded form is not part of the design, so it does not come back with
    // the reload.
    EXPECT_FALSE(formular("probe").gibt("dazu"));
}

TEST_F(Fenstermodell, EntladenImEigenenKlickLaesstDasSteuerelementBisZumEndeLesbar) {
    std::string gelesen;
    formularanmelden("selbst", [&](Formular& f) {
        f.anlegen(Steuerart::knopf, "zu").beschriftungsetzen("Schließen");
        f.steuer("zu").beiKlick([&](Steuerelement& s) {
            // The form is unloaded while a handler of one of its own controls is still running.
            // Destroying the control at once would leave s dangling for the next line, so its end
            // has to wait until the click is over.
            s.formular().entladen();
            gelesen = s.beschriftung();  // still alive until the event has ended
        });
    });
    formular("selbst").zeigen();
    formular("selbst").steuer("zu").klicken();
    EXPECT_EQ(gelesen, "Schließen");
    EXPECT_FALSE(formulargeladen("selbst"));
}

TEST_F(Fenstermodell, EntladenKannAbgebrochenWerden) {
    // Any form can refuse to go: setting the second argument to 1 cancels the unload, entladen()
    // returns false and the form stays loaded.
    formularanmelden("zaeh", [](Formular& f) { f.beiEntladen([](Formular&, int& abbrechen) { abbrechen = 1; }); });
    formular("zaeh").zeigen();
    EXPECT_FALSE(formular("zaeh").entladen());
    EXPECT_TRUE(formulargeladen("zaeh"));
    // Takes the veto away again, as this handler would refuse each further unload of the form.
    formular("zaeh").beiEntladen(nullptr);
}

TEST_F(Fenstermodell, TastenvorschauSiehtTasteabZuerstUndKannSieSchlucken) {
    formularanmelden("vorschau", [this](Formular& f) {
        f.tastenvorschausetzen(true);
        f.beiTasteab([this](Formular&, int& code, int) {
            ablauf.push_back("Form " + std::to_string(code));
            // Zeroing the code in the form's handler ends the key's path: the trace has "Form 27"
            // but no "Text 27", whereas the A reaches both handlers.
            if (code == taste::escape) code = 0;
        });
        f.anlegen(Steuerart::textfeld, "Text").beiTasteab([this](Steuerelement&, int& code, int) {
            ablauf.push_back("Text " + std::to_string(code));
        });
    });
    Formular& f = formular("vorschau");
    f.zeigen();
    // 'A' is passed as a key code, not as a character. No shift key is involved, so the text field
    // receives a small "a".
    f.steuer("Text").tastedruecken('A');
    f.steuer("Text").tastedruecken(taste::escape);
    EXPECT_EQ(ablauf, (std::vector<std::string>{"Form 65", "Text 65", "Form 27"}));
    EXPECT_EQ(f.steuer("Text").text(), "a");
}

TEST_F(Fenstermodell, EscapeInDerVorschauEntlaedtDasFenster) {
    bool feldsahtaste = false;
    formularanmelden("Tablett", [&](Formular& f) {
        f.rahmenstilsetzen(0);
        f.tastenvorschausetzen(true);
        f.beiTasteab([](Formular& f, int& code, int) {
            // The code is left as it is here. Unloading the form is enough to keep the key from
            // the text field, which feldsahtaste proves below.
            if (code == taste::escape) f.entladen();
        });
        f.anlegen(Steuerart::textfeld, "Text", 0).beiTasteab([&](Steuerelement&, int&, int) { feldsahtaste = true; });
    });
    formular("Tablett").zeigen();
    ASSERT_TRUE(formular("Tablett").steuer("Text", 0).hatfokus());
    formular("Tablett").steuer("Text", 0).tastedruecken(taste::escape);
    EXPECT_FALSE(formulargeladen("Tablett"));
    EXPECT_FALSE(feldsahtaste);
    // Without a control with the focus the window's own key events get the key.
    formular("Tablett").steuer("Text", 0).sichtbarsetzen(false);
    formular("Tablett").zeigen();
    formular("Tablett").tastedruecken(taste::escape);
    EXPECT_FALSE(formulargeladen("Tablett"));
}

TEST_F(Fenstermodell, GesendeteTasteKommtNachDemLaufendenEreignisAn) {
    Formular& f = formular("probe");
    f.zeigen();
    // Set on the loaded form rather than in the builder, so this handler belongs to this loaded
    // state and not to the design.
    f.steuer("ok").beiKlick([&](Steuerelement&) {
        f.steuer("t", 1).textsetzen("7");
        f.steuer("t", 1).fokussetzen();
        // The key is queued, not delivered on the spot. By the time it is delivered t(1) holds the
        // focus, so it arrives there as "KeyPress 1 13", after the handler's last entry.
        tastesenden(taste::eingabe);
        ablauf.push_back("Klick zu Ende");
    });
    ablauf.clear();
    f.steuer("ok").klicken();
    // Guards the index below: with fewer than two entries, size() - 2 would wrap round to a huge
    // unsigned number. Only the last two entries are compared because the focus change inside the
    // handler logs entries of its own.
    ASSERT_GE(ablauf.size(), 2u);
    EXPECT_EQ(ablauf[ablauf.size() - 2], "Klick zu Ende");
    EXPECT_EQ(ablauf.back(), "KeyPress 1 13");
}

TEST_F(Fenstermodell, OptionsknoepfeEinerGruppeSchliessenSichAus) {
    formularanmelden("optionen", [](Formular& f) {
        f.feldanlegen(Steuerart::optionsknopf, "opt", 0, 2);
        f.anlegen(Steuerart::tafel, "Rahmen");
        // The panel has to exist before it can be named as the container. opt(0..2) lie on the
        // form itself and so form a different group from this button.
        f.anlegen(Steuerart::optionsknopf, "fremd").behaeltersetzen(&f.steuer("Rahmen"));
    });
    Formular& f = formular("optionen");
    f.zeigen();
    f.steuer("fremd").wertsetzen(1);
    f.steuer("opt", 0).klicken();
    // Choosing opt(2) clears opt(0), which was chosen a line earlier.
    f.steuer("opt", 2).klicken();
    EXPECT_EQ(f.steuer("opt", 0).wert(), 0);
    EXPECT_EQ(f.steuer("opt", 2).wert(), 1);
    EXPECT_EQ(f.steuer("fremd").wert(), 1);  // another container is another group
}

TEST_F(Fenstermodell, KontrollkastenKlickSchaltetUndMeldet) {
    int klicks = 0;
    formularanmelden("kasten", [&](Formular& f) { f.anlegen(Steuerart::kontrollkasten, "Check").beiKlick([&](Steuerelement&) { ++klicks; }); });
    Formular& f = formular("kasten");
    f.zeigen();
    f.steuer("Check").klicken();
    EXPECT_EQ(f.steuer("Check").wert(), 1);
    f.steuer("Check").wertsetzen(0);
    f.steuer("Check").wertsetzen(0);
    // One Click comes from the mouse click, which turns 0 into 1, and one from setting the value
    // back to 0 by code. Setting 0 again changes nothing and is not reported.
    EXPECT_EQ(klicks, 2);
    f.steuer("Check").aktivsetzen(false);
    f.steuer("Check").klicken();  // a disabled control takes no click
    EXPECT_EQ(klicks, 2);
}

TEST_F(Fenstermodell, AktivierenUndDeaktivierenZwischenFenstern) {
    formularanmelden("haupt", [this](Formular& f) {
        f.beiAktivieren([this](Formular&) { ablauf.push_back("haupt Activate"); });
        f.beiDeaktivieren([this](Formular&) { ablauf.push_back("haupt Deactivate"); });
    });
    formularanmelden("tafel", [this](Formular& f) {
        f.rahmenstilsetzen(0);
        f.beiLaden([this](Formular&) { ablauf.push_back("tafel Load"); });
        f.beiAktivieren([this](Formular&) { ablauf.push_back("tafel Activate"); });
        f.beiEntladen([this](Formular&, int&) { ablauf.push_back("tafel Unload"); });
    });
    formular("haupt").zeigen();
    // The second argument makes "haupt" the owner of the window shown.
    formular("tafel").zeigen(Anzeigeart::nichtmodal, &formular("haupt"));
    formular("tafel").entladen();
    // The new window is loaded before the old one loses its activation, and the old one is
    // deactivated before the new one becomes active. Once the second window is unloaded, "haupt"
    // becomes active again without being shown anew.
    EXPECT_EQ(ablauf, (std::vector<std::string>{"haupt Activate", "tafel Load", "haupt Deactivate", "tafel Activate",
                                                 "tafel Unload", "haupt Activate"}));
    EXPECT_EQ(aktivesformular(), &formular("haupt"));
}

TEST_F(Fenstermodell, ModalesFensterLaeuftDasSkript) {
    formularanmelden("frage", [](Formular& f) {
        f.anlegen(Steuerart::textfeld, "Eingabe");
        // The handler hides the form instead of unloading it. An unload would bring back the
        // design state at the next fetch, and the typed text could no longer be read after the
        // modal call.
        f.anlegen(Steuerart::knopf, "ok").beiKlick([](Steuerelement& s) { s.formular().verbergen(); });
    });
    // Must be set up before the form is shown: the modal zeigen() runs these steps in place of a
    // user and returns once the window is hidden.
    skript().modal("frage", [](Formular& f) {
        f.steuer("Eingabe").tippen("Müller");
        f.steuer("ok").klicken();
    });
    formular("frage").zeigen(Anzeigeart::modal);
    EXPECT_FALSE(formular("frage").sichtbar());
    EXPECT_EQ(formular("frage").steuer("Eingabe").text(), "Müller");
}

TEST_F(Fenstermodell, AusnahmeImHandlerWirdZurMeldung) {
    Formular& f = formular("probe");
    f.zeigen();
    f.steuer("ok").beiKlick([](Steuerelement&) { throw std::runtime_error("Datei fehlt"); });
    // The answer has to be waiting before the click, because the message appears while klicken()
    // is still running. The exception ends in that message and does not reach the test.
    skript().antworten(Antwort::ok, "Datei fehlt");
    f.steuer("ok").klicken();
    // Stops the test here if the log is empty, so that the next line never reads a missing entry.
    ASSERT_EQ(skript().protokoll().size(), 1u);
    EXPECT_EQ(skript().protokoll()[0].symbol, Symbol::kritisch);
}

TEST_F(Fenstermodell, NeuzeichnensperreIstVerschachtelbarUndFreigebbar) {
    EXPECT_FALSE(Neuzeichnensperre::aktiv());
    {
        Neuzeichnensperre aussen;
        {
            Neuzeichnensperre innen;
            EXPECT_TRUE(Neuzeichnensperre::aktiv());
        }
        EXPECT_TRUE(Neuzeichnensperre::aktiv());  // the outer freeze still holds
        // Lifts the freeze at once although the guard aussen still exists. A guard made
        // afterwards, such as neu, must freeze again as if nothing had gone before.
        Neuzeichnensperre::freigeben();
        EXPECT_FALSE(Neuzeichnensperre::aktiv());
        Neuzeichnensperre neu;
        EXPECT_TRUE(Neuzeichnensperre::aktiv());
    }
    // The outer guard, released early, must not lift a freeze taken after the release.
    Neuzeichnensperre spaet;
    {
        Neuzeichnensperre kurz;
    }
    EXPECT_TRUE(Neuzeichnensperre::aktiv());
}

TEST_F(Fenstermodell, SanduhrStelltDenZeigerZurueck) {
    bildschirmzeigersetzen(Mauszeiger::standard);
    {
        // The hourglass lasts as long as this object, which makes the inner block necessary: its
        // end brings the earlier pointer back.
        Sanduhr s;
        EXPECT_EQ(bildschirmzeiger(), Mauszeiger::sanduhr);
    }
    EXPECT_EQ(bildschirmzeiger(), Mauszeiger::standard);
}

TEST_F(Fenstermodell, GroessenanpassungSkaliertSteuerelementeUndSchrift) {
    formularanmelden("skala", [](Formular& f) {
        f.rahmenstilsetzen(0);
        f.lagesetzen(0, 0, 6000, 4000);
        f.anlegen(Steuerart::knopf, "k").lagesetzen(600, 400, 1200, 400);
        f.steuer("k").schriftgroessesetzen(10);
        f.groessenanpassungsetzen(true);
    });
    Formular& f = formular("skala");
    // Twice the design size in both directions gives the factor 2: left 600 becomes 1200, width
    // 1200 becomes 2400 and the font size 10 becomes 20.
    f.lagesetzen(0, 0, 12000, 8000);
    auto& k = f.steuer("k");
    EXPECT_EQ(k.links(), 1200);
    EXPECT_EQ(k.breite(), 2400);
    EXPECT_DOUBLE_EQ(k.schrift().groesse, 20);
    k.linkssetzen(3000);  // moved by code while scaled: kept at that place through the next resize
    f.lagesetzen(0, 0, 6000, 4000);
    // The place set by code was taken at factor 2, so 3000 counts as 1500 in design units. Back at
    // factor 1 the button stands at 1500, not at its old 600.
    EXPECT_EQ(k.links(), 1500);
    EXPECT_EQ(k.hoehe(), 400);
}

TEST_F(Fenstermodell, DatumsfeldFuelltDieMaske) {
    formularanmelden("datum", [](Formular& f) { f.anlegen(Steuerart::datumsfeld, "Datumsfeld"); });
    Formular& f = formular("datum");
    f.zeigen();
    auto& d = f.steuer("Datumsfeld");
    EXPECT_EQ(d.text(), "__.__.____");
    // Only the digits are typed. The points belong to the mask and are stepped over, so seven
    // digits leave one placeholder open.
    d.tippen("0108194");
    EXPECT_EQ(d.text(), "01.08.194_");
    d.tippen("5x9");  // the letter is refused, the last digit finds no place
    EXPECT_EQ(d.text(), "01.08.1945");
    // Backspace puts the placeholder back instead of shortening the text, so the mask keeps its
    // ten characters.
    d.tastedruecken(taste::rueck);
    EXPECT_EQ(d.text(), "01.08.194_");
}

TEST_F(Fenstermodell, OrdnerUndDateilistenLesenDenPfad) {
    test::Tempordner tmp;
    std::filesystem::create_directory(tmp / "Tarife");
    std::filesystem::create_directory(tmp / "Texte");
    test::dateischreiben(tmp / "201101.ttt", "");
    test::dateischreiben(tmp / "201102.TTT", "");
    test::dateischreiben(tmp / "Links.txt", "");
    int wechsel = 0;
    formularanmelden("listen", [&](Formular& f) {
        f.anlegen(Steuerart::ordnerliste, "Dir1").beiAenderung([&](Steuerelement&) { ++wechsel; });
        f.anlegen(Steuerart::dateiliste, "File1").mustersetzen("*.ttt");
    });
    Formular& f = formular("listen");
    f.steuer("Dir1").pfadsetzen(tmp.pfad().string());
    f.steuer("File1").pfadsetzen(tmp.pfad().string());
    // Folders only, with the way up in front and the rest in order of name; the files in the same
    // folder do not appear.
    EXPECT_EQ(f.steuer("Dir1").eintraege(), (std::vector<std::string>{"..", "Tarife", "Texte"}));
    // The pattern ignores upper and lower case, so .TTT matches as well, while Links.txt is left
    // out.
    EXPECT_EQ(f.steuer("File1").eintraege(), (std::vector<std::string>{"201101.ttt", "201102.TTT"}));
    // Only the path set on Dir1 counts. Setting the path of File1 does not touch the folder list.
    EXPECT_EQ(wechsel, 1);
    f.steuer("File1").listenindexsetzen(1);
    EXPECT_EQ(f.steuer("File1").text(), "201102.TTT");
}

TEST_F(Fenstermodell, OrdnerlisteOeffnetOrdnerAufDoppelklickUndFuehrtHinauf) {
    test::Tempordner tmp;
    std::filesystem::create_directories(tmp / "Tarife" / "Alt");
    std::vector<std::string> wechsel;
    formularanmelden("ordner", [&](Formular& f) {
        f.anlegen(Steuerart::ordnerliste, "Dir1").beiAenderung([&](Steuerelement& s) { wechsel.push_back(s.pfad()); });
    });
    Formular& f = formular("ordner");
    f.zeigen();
    Steuerelement& ordner = f.steuer("Dir1");
    // A trailing separator names the same folder.
    ordner.pfadsetzen(tmp.pfad().string() + "/");
    // Index 1 is "Tarife", since ".." takes index 0.
    ordner.listenindexsetzen(1);
    EXPECT_EQ(ordner.pfad(), tmp.pfad().string() + "/");  // a single choice opens nothing
    ordner.doppelklicken();
    // Compared as paths, not as strings: std::filesystem::path compares element by element, so a
    // doubled separator between folders makes no difference.
    EXPECT_EQ(std::filesystem::path(ordner.pfad()), tmp / "Tarife");
    EXPECT_EQ(ordner.eintraege(), (std::vector<std::string>{"..", "Alt"}));
    ordner.listenindexsetzen(0);
    ordner.doppelklicken();
    EXPECT_EQ(std::filesystem::path(ordner.pfad()), tmp.pfad());
    // The three changes are the path set by code, the step down and the step up. Choosing an entry
    // without a double click added none.
    ASSERT_EQ(wechsel.size(), 3u);
    EXPECT_EQ(std::filesystem::path(wechsel.back()), tmp.pfad());
    // The root has no way up.
    ordner.pfadsetzen("/");
    // The order matters: front() must not be called on an empty list, and a root without
    // subfolders may give one.
    EXPECT_TRUE(ordner.eintraege().empty() || ordner.eintraege().front() != "..");
}

TEST_F(Fenstermodell, BildschirmabbildOhneDarstellungZeigtFarbflaechen) {
    formularanmelden("bild", [](Formular& f) {
        f.rahmenstilsetzen(0);
        f.lagesetzen(0, 0, 1500, 1500);  // 100 x 100 pixels
        f.hintergrundfarbesetzen(grundfarbe(15));
        auto& k = f.anlegen(Steuerart::tafel, "Abereich", 13);
        // At 15 units per pixel the panel covers pixels 10 to 29 in both directions, so the sample
        // at (15, 15) lies inside it and the one at (90, 90) on the bare form.
        k.lagesetzen(150, 150, 300, 300);
        k.hintergrundfarbesetzen(grundfarbe(12));
        f.anlegen(Steuerart::tafel, "versteckt").sichtbarsetzen(false);
    });
    Bild b = formularabbilden(formular("bild"));
    // The sizes are asserted first because the pixel index below, row * 100 + column, holds only
    // for a picture of exactly this size.
    ASSERT_EQ(b.breite, 100);
    ASSERT_EQ(b.hoehe, 100);
    EXPECT_EQ(b.pixel[15 * 100 + 15], 0xFFFF0000u);  // light red panel
    EXPECT_EQ(b.pixel[90 * 100 + 90], 0xFFFFFFFFu);  // white form
}

TEST_F(Fenstermodell, UnbekanntesSteuerelementIstEinProgrammfehler) {
    // An unknown index or form name throws instead of creating something or returning an empty
    // result, so a mistyped name shows up at once.
    EXPECT_THROW(formular("probe").steuer("t", 70), std::logic_error);
    EXPECT_THROW(formular("gibtesnicht"), std::logic_error);
}

TEST_F(Fenstermodell, ZeitgeberTicktNurWennErLaeuft) {
    int ticks = 0;
    formularanmelden("uhr", [&](Formular& f) {
        f.anlegen(Steuerart::zeitgeber, "Timer2").beiZeitgeber([&](Steuerelement&) { ++ticks; });
    });
    auto& t = formular("uhr").steuer("Timer2");
    t.ticken();  // interval 0: does not run
    t.intervallsetzen(2000);
    t.ticken();
    // A timer needs both an interval above 0 and the active state. Of the three ticks only the
    // middle one meets both, hence the count of 1.
    t.aktivsetzen(false);
    t.ticken();
    EXPECT_EQ(ticks, 1);
}

TEST_F(Fenstermodell, WerkzeugleisteOeffnetMenueUndMeldetDenSchluessel) {
    std::string gewaehlt;
    formularanmelden("leiste", [&](Formular& f) {
        auto& c = f.anlegen(Steuerart::werkzeugleiste, "Coolbar1");
        c.werkzeugknopfhinzufuegen({"Start", "", {{"Y01", "Y01  Bedienungsanleitung"}, {"Y11", "Y11  Beenden"}}});
        c.werkzeugknopfhinzufuegen({"18.12.2011", "", {}});
        c.beiMenuewahl([&](Steuerelement&, const std::string& k) { gewaehlt = k; });
    });
    auto& c = formular("leiste").steuer("Coolbar1");
    // Buttons are counted from 1, which leaves 0 free as the answer of offenesmenue() when no menu
    // is open.
    c.werkzeugknopfklicken(1);
    EXPECT_EQ(c.offenesmenue(), 1);
    // The handler receives the entry's key, not its caption, and choosing an entry closes the
    // menu.
    c.menueeintragwaehlen("Y11");
    EXPECT_EQ(gewaehlt, "Y11");
    EXPECT_EQ(c.offenesmenue(), 0);
    c.werkzeugknopfklicken(2);  // no menu
    EXPECT_EQ(c.offenesmenue(), 0);
}

// Start-up positions: centred on the screen (whatever the design place), centred over the
// owner, or where the design put it; applied at the first showing after each load only.
TEST_F(Fenstermodell, StartpositionBildschirmBesitzerUndManuell) {
    bildschirmgroessesetzen(19200, 14400);
    formularanmelden("mitte", [](Formular& f) {
        f.startpositionsetzen(Formular::start_bildschirm);
        f.lagesetzen(100, 100, 4605, 2595);
    });
    formularanmelden("ueber", [](Formular& f) {
        f.startpositionsetzen(Formular::start_besitzer);
        f.lagesetzen(0, 0, 2000, 1000);
    });
    Formular& m = formular("mitte");
    m.zeigen();
    // Integer division drops the half: (19200 - 4605) / 2 is 7297 and (14400 - 2595) / 2 is 5902.
    // The design place 100, 100 plays no part.
    EXPECT_EQ(m.links(), (19200 - 4605) / 2);
    EXPECT_EQ(m.oben(), (14400 - 2595) / 2);
    m.lagesetzen(500, 600, 4605, 2595);  // the user moves it; showing again keeps that place
    // Hiding keeps the form loaded, so the next showing is not a first one and does not centre it
    // again.
    m.verbergen();
    m.zeigen();
    EXPECT_EQ(m.links(), 500);
    formular("ueber").zeigen(Anzeigeart::nichtmodal, &m);
    // Centred over the owner's current place, not over its original one: 500 + 1302 = 1802, and
    // 600 + 797 = 1397 from the top.
    EXPECT_EQ(formular("ueber").links(), 500 + (4605 - 2000) / 2);
    EXPECT_EQ(formular("ueber").oben(), 600 + (2595 - 1000) / 2);
    Formular& p = formular("probe");
    p.lagesetzen(300, 400, 4800, 3600);
    p.zeigen();
    EXPECT_EQ(p.links(), 300);  // manual: the design's place
    EXPECT_TRUE(p.kontrollfeld() && p.minimierknopf() && p.maximierknopf());
    // The screen size is not part of any form, so it does not go back with an unload and is set
    // here explicitly.
    bildschirmgroessesetzen(1024 * 15, 768 * 15);
}

// A window opens whole on the screen it opens on: a place kept from a larger screen (1600 x 1000,
// the window at its right bottom) moves onto a 1024 x 768 screen, a sizable window larger than
// the screen shrinks to it, a fixed one keeps its size; a place that fits stays where it is.
TEST_F(Fenstermodell, FensterOeffnetGanzAufDemSchirm) {
    struct Fall {
        const char* name;
        int rahmen;
        int32_t links, oben, breite, hoehe;
        // The place and size expected after showing, in the same order as the given ones above.
        int32_t sollinks, solloben, sollbreite, sollhoehe;
    };
    const int32_t sb = 1024 * 15, sh = 768 * 15;
    // In "rechtsunten" the right edge would be at 12300 + 11160 = 23460, beyond 15360, so left
    // becomes 15360 - 11160 = 4200; top likewise becomes 11520 - 9330 = 2190. "links" starts at
    // negative coordinates and is moved to 0, 0. In "passt" the edges end at 9000 and 6250, so
    // nothing changes.
    const Fall faelle[] = {
        {"rechtsunten", 2, 820 * 15, 380 * 15, 11160, 9330, sb - 11160, sh - 9330, 11160, 9330},
        {"zugross", 2, 300 * 15, 100 * 15, 1500 * 15, 900 * 15, 0, 0, sb, sh},
        {"fest", 3, 900 * 15, 700 * 15, 6000, 4000, sb - 6000, sh - 4000, 6000, 4000},
        {"links", 2, -2000, -300, 6000, 4000, 0, 0, 6000, 4000},
        {"passt", 2, 200 * 15, 150 * 15, 6000, 4000, 200 * 15, 150 * 15, 6000, 4000},
    };
    bildschirmgroessesetzen(sb, sh);
    for (const Fall& fall : faelle) {
        // Each case has a form name of its own, so each showing is a first one. The builder refers
        // to the table entry, which lives only until the test body ends.
        formularanmelden(fall.name, [&fall](Formular& f) {
            f.rahmenstilsetzen(fall.rahmen);
            f.lagesetzen(fall.links, fall.oben, fall.breite, fall.hoehe);
        });
        Formular& f = formular(fall.name);
        f.zeigen();
        EXPECT_EQ(f.links(), fall.sollinks) << fall.name;
        EXPECT_EQ(f.oben(), fall.solloben) << fall.name;
        EXPECT_EQ(f.breite(), fall.sollbreite) << fall.name;
        EXPECT_EQ(f.hoehe(), fall.sollhoehe) << fall.name;
    }
}

TEST_F(Fenstermodell, WiederZeigenHoltNachVornUndFormularVerliertFokus) {
    formularanmelden("leer", [this](Formular& f) {
        f.beiFokusverlust([this](Formular&) { ablauf.push_back("Form LostFocus"); });
        f.beiDeaktivieren([this](Formular&) { ablauf.push_back("Form Deactivate"); });
    });
    Formular& leer = formular("leer");
    leer.zeigen();
    uint64_t stand = leer.vorholstand();
    leer.zeigen();
    // Showing a window that is already visible still counts as bringing it to the front and raises
    // the counter by exactly one.
    EXPECT_EQ(leer.vorholstand(), stand + 1);
    formular("probe").zeigen();  // a window without focusable controls loses the focus itself
    EXPECT_EQ(ablauf, (std::vector<std::string>{"Form LostFocus", "Form Deactivate", "GotFocus 0"}));
    ablauf.clear();
    leer.zeigen();  // brought back: active again, and probe's field keeps its own focus
    EXPECT_TRUE(leer.aktiv());
    // An empty trace is the point here: had switching windows taken the focus from probe's field,
    // "LostFocus 0" would stand in it.
    EXPECT_EQ(ablauf, (std::vector<std::string>{}));
}

// Right and middle clicks raise MouseDown and MouseUp with their button and nothing a left
// click does: no Click, no focus, no cell choice, no toggling.
TEST_F(Fenstermodell, RechtsklickOhneKlickFokusUndZellwahl) {
    formularanmelden("maus", [this](Formular& f) {
        for (auto art : {Steuerart::knopf, Steuerart::kontrollkasten, Steuerart::gitter}) {
            auto& s = f.anlegen(art, art == Steuerart::knopf ? "k" : art == Steuerart::gitter ? "g" : "c");
            if (art == Steuerart::gitter) s.gitter().zeilensetzen(5);
            // Outside a grid there is no row to report, and the row reads -1, as the expected
            // entries for "k" and "c" show.
            s.beiMausab([this](Steuerelement& st, const Mausdaten& m) {
                ablauf.push_back(st.name() + " down " + std::to_string(m.knopf) + " " + std::to_string(m.zeile));
            });
            s.beiMausauf([this](Steuerelement& st, const Mausdaten& m) {
                ablauf.push_back(st.name() + " up " + std::to_string(m.knopf));
            });
            s.beiKlick([this](Steuerelement& st) { ablauf.push_back(st.name() + " Click"); });
        }
    });
    Formular& f = formular("maus");
    f.zeigen();
    ablauf.clear();
    f.steuer("k").mausklicken(10, 10, maus_rechts);
    f.steuer("c").mausklicken(10, 10, maus_mitte);
    // With rows 240 high, y = 300 falls into row 1, the first below the fixed row; y = 500 in the
    // left click further down falls into row 2.
    f.steuer("g").mausklicken(10, 300, maus_rechts);
    EXPECT_EQ(ablauf, (std::vector<std::string>{"k down 2 -1", "k up 2", "c down 4 -1", "c up 4", "g down 2 1",
                                                 "g up 2"}));
    EXPECT_EQ(f.steuer("c").wert(), 0);
    EXPECT_EQ(f.steuer("g").gitter().zeile(), 1);
    EXPECT_FALSE(f.steuer("g").hatfokus());
    ablauf.clear();
    f.steuer("g").mausklicken(10, 500, maus_links);
    EXPECT_EQ(f.steuer("g").gitter().zeile(), 2);
    // Click is the last entry, so it follows MouseDown and MouseUp of the same left click.
    EXPECT_EQ(ablauf.back(), "g Click");
}

TEST_F(Fenstermodell, SignaltonJetztZeichnenTafelrandUndEigenerZeiger) {
    // The counter may already stand above 0, so the test compares with the value found here.
    int vorher = signaltonanzahl();
    int toene = 0;
    signaltonhook = [&] { ++toene; };
    signalton();
    EXPECT_EQ(signaltonanzahl(), vorher + 1);
    EXPECT_EQ(toene, 1);
    // The hook refers to a local variable of this test and must be removed before that variable
    // goes out of scope; the same holds for zeichenhook below.
    signaltonhook = nullptr;
    int gezeichnet = 0;
    zeichenhook = [&] { ++gezeichnet; };
    Formular& f = formular("probe");
    f.neuzeichnen();
    jetztzeichnen();
    // Redrawing the form and the immediate drawing call the hook once each.
    EXPECT_EQ(gezeichnet, 2);
    zeichenhook = nullptr;
    auto& t = f.anlegen(Steuerart::tafel, "Tafel");
    uint64_t stand = t.stand();
    t.randbreitesetzen(4);
    EXPECT_EQ(t.randbreite(), 4);
    // A visible change raises the control's change counter. The test asks only for a larger value,
    // not for a certain step.
    EXPECT_GT(t.stand(), stand);
    // A negative width is taken as 0.
    t.randbreitesetzen(-2);
    EXPECT_EQ(t.randbreite(), 0);
    auto& z = f.steuer("Tip");
    z.mauszeigersetzen(Mauszeiger::eigenes);
    z.mauszeigerbildsetzen("stift");
    EXPECT_EQ(z.mauszeigerbild(), "stift");
    f.entladen();
    EXPECT_EQ(formular("probe").steuer("Tip").mauszeiger(), Mauszeiger::standard);  // design state again
}

}  // namespace
}  // namespace soldara

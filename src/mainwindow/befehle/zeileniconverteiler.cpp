#include "mainwindow/befehle/zeileniconverteiler.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calc/monatsberechnung.h"
#include "calc/rechenstand.h"
#include "common/besuegsatz.h"
#include "common/monatssatz.h"
#include "common/satzdatei.h"
#include "common/stammsatz.h"
#include "common/arbeitsstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilen/listenladen.h"
#include "mainwindow/monatsanzeige.h"
#include "mainwindow/zeilen/regeln.h"
#include "mainwindow/befehle/menuebefehle.h"
#include "mainwindow/schieberegler.h"
#include "mainwindow/zeilen/zeilenerklaerung.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "platform/systemdienste.h"
#include "storage/fallbestand.h"
#include "storage/falldateien.h"
#include "storage/satzjournal.h"
#include "storage/fallverwaltung.h"
#include "storage/meldung.h"

namespace soldara {

namespace {

int schema() { return Fallkopf[4]; }
int land() { return Fallkopf[2]; }
bool jahresansicht() { return Fallkopf[20] == 12; }
bool zwischen(int n, int von, int bis) { return n >= von && n <= bis; }

// A message box after which any redraw freeze of the main window is lifted: the handler that
// called may have frozen it.
void hinweis(const std::string& text, const std::string& titel, Symbol symbol = Symbol::keins) {
    meldung(text, titel, Knoepfe::ok, symbol);
    Neuzeichnensperre::freigeben();
}

void nurmonatlich() { meldung("Diese Funktion steht für das Jahresgehalt nicht zur Verfügung", "Hinweis"); }

void dienstalterzeigen() { befehlausfuehren(hauptdienste.dienstalterzeigen, "Dienstalter"); }

void festesgrundgehalt() {
    hinweis("Keine Berechnung des Besoldungsdienstalters erforderlich, da festes Grundgehalt.", "");
}

void dienstalter() {
    const int s = schema();
    if (s == 0) {
        if (land() == 1 && arbeitsjahr > 2010) {
            linkoeffnen("111", 0, "20416");
        } else if (land() == 3) {
            if (arbeitsjahr < 2009 || (arbeitsjahr == 2009 && Fallkopf[20] < 6)) dienstalterzeigen();
            fensteroeffnen("EDZeit");
        } else {
            dienstalterzeigen();
        }
    } else if (s == 1 || s == 5) {
        festesgrundgehalt();
    } else if (s == 2) {
        if (Fallkopf[5] > 3)
            festesgrundgehalt();
        else
            dienstalterzeigen();
    } else if (s == 4) {
        if (Fallkopf[5] > 1)
            festesgrundgehalt();
        else
            dienstalterzeigen();
    } else if (zwischen(s, 22, 37)) {
        meldung("Für dieses Dienstverhältnis existiert kein Assistent für die Dienstaltersberechnung ");
    }
}

void berufsindex() {
    if (!hauptdienste.berufsindexzeigen) {
        entschuldigung();
        return;
    }
    zeilenwahl = schema();
    Formular& f = form1();
    Steuerelement& tafel = f.steuer("SSPanel6");
    tafel.lagesetzen(0, 0, f.breite(), f.hoehe());
    f.steuer("Label21").sichtbarsetzen(false);
    f.steuer("Label22").sichtbarsetzen(false);
    tafel.sichtbarsetzen(true);
    f.steuer("SSPanel4").sichtbarsetzen(false);
    hauptdienste.berufsindexzeigen();
    f.steuer("SSPanel1").sichtbarsetzen(false);
    f.steuer("SSPanel2").sichtbarsetzen(false);
}

void tabelleimnetz() {
    const std::string code = tabellenlinkcode(schema());
    if (hauptdienste.tabellenseitewaehlen) hauptdienste.tabellenseitewaehlen(arbeitsjahr);
    linkoeffnen(code, 0, zwischentext);
}

void zulagenassistent(int n) {
    const int s = schema();
    if (zwischen(s, 25, 27)) {
        hinweis("Für das Dienstverhältnis in Zeile 4 besteht kein Zulageassistent", "");
        return;
    }
    seitezeigen(s <= 7 ? 100 + n : 1100 + n);
    if (hauptdienste.tablettseitezeigen && hauptdienste.besitzstandszulageberechnen)
        hauptdienste.besitzstandszulageberechnen(s < 8 ? 0 : 6);
}

void zeitzuschlaege(int n) {
    if (jahresansicht()) return nurmonatlich();
    if (schema() == 27) {
        meldung("Diese Funktion steht nicht zur Verfügung.", "Kein Gehalt = keine Zuschläge");
        return;
    }
    seitencode = n == 15 ? 175 : 176;
    if (fensteroeffnen("Zuschläge")) fensterkennung = 5;
}

void sonderzahlung() {
    if (schema() < 6 && land() == 0 && arbeitsjahr >= 2008) {
        meldung("Das Land Baden-Württemberg hat den Landesanteil der Besoldung\r"
                "ab dem Jahr 2008 in das Grundgehalt eingefügt,\r"
                "weil nach der Föderalismusreform die Besoldung\r"
                "insgesamt landesrechtlich geregelt ist.",
                "B-W ab 2008 ohne landesrechtliche Sonderzahlung");
    } else if (schema() < 8) {
        tipzeigen("Sie können die Gehaltberechnung eines Monats öffnen, wenn Sie auf die Zeile des betreffenden Monats klicken.");
        seitezeigen(555);
        fensterkennung = 8;
    } else {
        seitezeigen(118);
        fensterkennung = 0;
    }
}

void jahresuebersichtzeigen(int ansicht, int kennung) {
    monatneuladen.clear();
    seitencode = ansicht;
    uebersichtsfall = fallnummer;
    if (!formularangemeldet("Form3")) {
        entschuldigung();
        return;
    }
    // A window left open holds the view and month it was built for: every opener builds afresh.
    if (formulargeladen("Form3")) formular("Form3").entladen();
    Formular& f = formular("Form3");
    if (f.fensterzustand() != Fensterzustand::normal) f.fensterzustandsetzen(Fensterzustand::normal);
    f.zeigen(Anzeigeart::nichtmodal, &form1());
    // A view the window does not build yet closes it again as it shows.
    if (formulargeladen("Form3")) fensterkennung = kennung;
}

void teilzeitrechner() {
    if (Rechenspalte[1] == 0 || Rechenspalte[3] == 0) return;
    if (jahresansicht()) {
        hinweis("Der Teilzeitrechner funktioniert nur für Monatsgehälter,\r"
                "da in den einzelnen Monaten unterschiedliche Einstellungen möglich sind.\r"
                "Eine jahresdurchschnittliche Darstellung ist noch nicht verfügbar.",
                "Teilzeitrechner", Symbol::ausruf);
        return;
    }
    jahresuebersichtzeigen(45, 9);
}

void zusatzversorgung() {
    if (jahresansicht()) {
        hinweis("Die hier vorbereitete Übersicht ist nicht für das Jahresgehalt verfügbar sondern nur für Monatsgehälter",
                "Bitte stellen Sie ein Monatsgehalt ein");
        return;
    }
    if (Fallkopf[25] > 5 && arbeitgeberumlagesatz.roh() == 0 && kapitalbeitragssatz.roh() == 0) {
        hinweis("Bei einem Umlagesatz von 0 % erübrigen sich Erläuterungen zur ATV-Umlage.", "Fehlanzeige ...");
        return;
    }
    seitezeigen(8);
}

// The supplementary-pension calculator is a program of its own and not part of Soldara. Nothing
// is started from here: a program lying in the data folder could be anything someone put there.
void vorsorgeprogramm() {
    meldung("Das Programm zur Berechnung der Altersvorsorge ist nicht Teil von Soldara und wird von hier aus nicht "
            "gestartet.",
            "Altersvorsorge", Knoepfe::ok, Symbol::information);
}

void altersteilzeitblatt() {
    if (jahresansicht()) return nurmonatlich();
    const int s = schema();
    if (s == 5) return;
    befehlausfuehren(hauptdienste.atzblattzeigen, "Altersteilzeit", s >= 8 ? 199 : 200);
}

// The case from the shown month to December back to the template case: each reset month is
// written from the template with the case's normal working time, then computed and saved; the
// case's name becomes the blank case's, and its stored transfer of the pay-transfer calculator
// is forgotten. Months before the shown one stay as they are.
//
// The months, the master record and "BesÜG.ttt" change together or not at all (the record journal):
// a failure or a crash halfway must not leave a case reset in some months and not in others, nor
// its name and transfer forgotten while its months still hold the old pay. A damaged
// "BesÜG.ttt" is named and stops the reset before anything is written.
void fallzuruecksetzen() {
    const char* titel = "Auf die Grundstellung zurücksetzen?";
    const std::string frage = "Achtung! Bei Auswahl von  O K  wird der Personalfall vom aktuellen Monat an bis Dezember " +
                              std::to_string(arbeitsjahr) + " auf die Grundstellung zurückgesetzt.";
    if (meldung(frage, titel, Knoepfe::okabbrechen, Symbol::kritisch, Antwort::abbrechen) != Antwort::ok) return;
    const int erster = Fallkopf[20];
    const int gezeigt = monatsnummer;
    const int nummer = Fallkopf[0] + 1;
    std::optional<std::string> schaden;
    std::vector<std::byte> vorlage;
    bool mitbesueg = false;
    if (!dateivorgang([&] {
            if (hauptdienste.besuegschaden) schaden = hauptdienste.besuegschaden();
            vorlage = vorlagemonatsdatei.lesen(1);
            // Only a record that marks a stored transfer changes. A missing file, or a record never
            // written (beyond the end of the file, or zero bytes), has nothing to forget: writing it
            // would create the file or lengthen it with zero bytes, and a file of nothing but zero
            // bytes is no file the program ever writes.
            const std::filesystem::path besueg = dateisuchen(benutzerpfad(), "BesÜG.ttt");
            if (std::filesystem::exists(besueg) && !schaden) {
                Satzdatei datei;
                datei.lesendoeffnen(besueg, besuegsatzlaenge);
                if (static_cast<size_t>(fallnummer) <= datei.satzanzahl()) {
                    const auto satz = datei.lesen(static_cast<size_t>(fallnummer));
                    mitbesueg = satz[0] != std::byte{0} || satz[1] != std::byte{0};
                }
            }
        }))
        return;
    if (schaden) {
        hinweis(*schaden + "\nDer Personalfall wurde nicht zurückgesetzt.", "Auf die Grundstellung zurücksetzen", Symbol::ausruf);
        return;
    }
    const size_t namensstelle = static_cast<size_t>(nummer - 1);
    // Should a step fail, nothing is reset: the sheet shows the case as stored again, so that
    // nothing of the broken reset lingers in memory to be saved later.
    fallvorgang([&] { satzvorgang([&] {
        arbeitszeitvorgeben();
        const int32_t stunden = Eingabespalte[0];
        for (int m = erster; m <= 11; ++m) {
            Monatssatz satz = monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge>(vorlage.data(), monatssatzlaenge));
            satz.fallkopf[19] = static_cast<int16_t>(m);
            satz.zeilen[0] = satz.zeilen[1] = stunden;
            monatsdateien[static_cast<size_t>(m)].schreiben(static_cast<size_t>(fallnummer), monatssatzkodieren(satz));
        }
        // The master record keeps everything but the name and the two supplementary-pension
        // switches of the master-data page.
        const std::string name = "Personalfall " + std::to_string(nummer);
        const auto roh = jahresdatei.lesen(static_cast<size_t>(fallnummer));
        Stammsatz stamm = stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(roh.data(), stammsatzlaenge));
        stamm.fallname = name;
        auto neu = stammsatzkodieren(stamm);
        for (size_t stelle : {size_t{704}, size_t{1838}}) neu[stelle] = neu[stelle + 1] = std::byte{0};
        jahresdatei.schreiben(static_cast<size_t>(fallnummer), neu);
        if (namensstelle < fallnamen.size()) fallnamen[namensstelle] = name;
        blattsteuer("z", 0).beschriftungsetzen(name);
        if (mitbesueg) {
            // Held with the months and written in place together with them.
            Satzdatei datei(dateisuchen(benutzerpfad(), "BesÜG.ttt"), besuegsatzlaenge);
            auto satz = datei.lesen(static_cast<size_t>(fallnummer));
            satz[0] = satz[1] = std::byte{0};
            datei.schreiben(static_cast<size_t>(fallnummer), satz);
        }
        for (int m = erster; m <= 11; ++m) {
            monatsnummer = m + 1;
            fallmonatladen();
            monatberechnen();
        }
        monatsnummer = gezeigt;
        if (gezeigt <= 12) fallmonatladen();
        Rechenspalte[53] = 0;
        datumsartenladen();
        monatanzeigen();
        blattsteuer("Kcombo").sichtbarsetzen(false);
        monatsreitermarkieren();
    }); });
}

// Icons and tools that would compute or store while the net-to-gross mode saves nothing; hidden
// while it lasts, and the ones that were shown come back when it ends.
std::vector<Steuerelement*> nettobruttoverborgen;

void nettobrutto() {
    if (jahresansicht()) {
        meldung("Diese Funktion kann nur benutzt werden, wenn ein Monatsgehalt eingestellt ist.");
        return;
    }
    if (!fallmonatsichern()) return;
    nettobruttooeffnen();
    if (rueckrechnungsmodus != 1) return;
    Formular& f = form1();
    nettobruttoverborgen.clear();
    auto verbergen = [&f](const char* name, int index) {
        Steuerelement* s = f.suchen(name, index);
        if (!s || !s->sichtbar()) return;
        s->sichtbarsetzen(false);
        nettobruttoverborgen.push_back(s);
    };
    for (int k : {20, 21, 22, 26, 27, 30, 32, 43, 45, 46, 47, 48, 49, 50}) verbergen("extra", k);
    for (int k : {0, 1, 2, 3, 5, 6, 8, 9}) verbergen("men", k);
}

}  // namespace

void nettobruttobeenden() {
    if (formulargeladen("form1"))
        for (Steuerelement* s : nettobruttoverborgen) s->sichtbarsetzen(true);
    nettobruttoverborgen.clear();
}

void nettobruttoknoepfesetzen(Formular& f) {
    nettobruttoverborgen.clear();
    f.steuer("SSCommand1").beiKlick([](Steuerelement&) {
        nettobruttoschliessen();
        nettobruttobeenden();
    });
    f.steuer("SSCommand3").beiKlick([](Steuerelement&) {
        nettobruttouebernehmen();
        nettobruttobeenden();
    });
}

const char* tabellenlinkcode(int s) {
    if (zwischen(s, 0, 5)) return "119";
    if (s == 6 || s == 7) return "189";
    if (s == 8 || s == 9) return "192";
    if (s == 10 || s == 12 || s == 14 || s == 16) return "132";
    if (s == 11) return "135";
    if (s == 13) return "136";
    if (s == 15) return "143";
    if (s == 17) return "154";
    if (s == 18 || s == 19) return "139";
    if (s == 20) return "145";
    if (s == 22) return "149";
    if (s == 24) return "111";
    if (zwischen(s, 28, 31) || s == 36 || s == 37) return "134";
    if (zwischen(s, 33, 35)) return "171";
    return "nnn";
}

void zeileniconauswerten() {
    zwischentext.clear();
    const int s = schema();
    switch (befehlscode) {
    case 0: seitezeigen(22); break;
    case 1: dienstalter(); break;
    case 3: seitezeigen(35); break;
    case 4: fallzuruecksetzen(); break;
    case 5:
        if (zwischen(s, 10, 17) || zwischen(s, 28, 31)) berufsindex();
        break;
    case 6: seitezeigen(23); break;
    case 7: tabelleimnetz(); break;
    case 8:
        if (zwischen(s, 0, 9) || zwischen(s, 28, 35))
            seitezeigen(108);
        else if (s != 26)
            meldung("Für dieses Dienstverhältnis entfallen Erläuterungen zum Ortszuschlag", "Keine Erläuterungen");
        break;
    case 9:
        strukturfall = Fallkopf[0] + 1;
        fensteroeffnen("Struktur");
        break;
    case 10:
        if (s == 10) seitezeigen(400);
        else if (s == 11) seitezeigen(401);
        else if (zwischen(s, 12, 23)) seitezeigen(402);
        break;
    case 11:
        if (!jahresansicht() && zwischen(Fallkopf[11], 0, 10)) seitezeigen(111);
        break;
    case 12:
    case 13:
    case 14: zulagenassistent(befehlscode); break;
    case 15:
    case 16: zeitzuschlaege(befehlscode); break;
    case 17: seitezeigen(179); break;
    case 18: sonderzahlung(); break;
    case 20: teilzeitrechner(); break;
    case 21:
        if (jahresansicht())
            hinweis("Die Darstellung der Teilzeitbeträge ist nur bei einzelnen Monaten möglich. Sie können jedoch die die "
                    "monatlichen Teilzeitbeträge in der Jahresübersicht (aufzurufen mit JAHR) einsehen und ausdrucken",
                    "Teilzeit", Symbol::ausruf);
        else
            seitezeigen(35);
        break;
    case 22: seitezeigen(147); break;
    case 23: seitezeigen(230); break;
    case 24:
        if (Fallkopf[22] != 0)
            meldung("Nur funktionsfähig bei \"Tage von normal in Zeile 23\"", "Ohne Funktion");
        else
            fensteroeffnen("zahlenrechnen");
        break;
    case 25: zusatzversorgung(); break;
    case 26: seitezeigen(66); break;
    case 27:
        if (fensteroeffnen("Form2")) fensterkennung = 12;
        break;
    case 28:
        meldung("Assistent zur Anwendung der TVöD / TV-L - Entgeltordnung\r"
                "Einstweilen verwenden Sie den Assistenten des Icons daneben.",
                "Nach In-Kraft-Treten der neuen Entgeltordnung:");
        break;
    case 30: seitezeigen(130); break;
    case 31:
        meldung("Das Programm-Modul zur Berechnung der Entgeltpunkte für die gesetzliche Rentenversicherung ist noch nicht "
                "fertiggestellt. Das Icon ist vorhanden, damit Sie sich ersparen können, ein solches Modul vorzuschlagen.",
                "In Arbeit ...");
        break;
    case 32: fensteroeffnen("Umlagekassen"); break;
    case 33: seitezeigen(6); break;
    case 37:
        if (fensteroeffnen("SV")) fensterkennung = 14;
        break;
    case 38: vorsorgeprogramm(); break;
    case 39: meldung("Ein Unterprogramm für die Berechnung der Rentenanwartschaft ist in Vorbereitung.", "Geplant ..."); break;
    case 40: seitezeigen(29); break;
    case 41:
        if (Rechenspalte[28] != 0 && Rechenspalte[29] != 0)
            seitezeigen(201);
        else
            meldung("Steht bei dieser Berechnung nicht zur Verfügung.", "Berechnung unvollständig...");
        break;
    case 42: altersteilzeitblatt(); break;
    case 45: nettobrutto(); break;
    case 46: jahresuebersichtzeigen(40, 17); break;
    case 47: jahresuebersichtzeigen(39, 17); break;
    case 48: jahresuebersichtzeigen(41, 17); break;
    case 49: jahresuebersichtzeigen(42, 17); break;
    case 50:
        if (jahresansicht()) {
            nurmonatlich();
        } else {
            monatneuladen.clear();
            seitezeigen(38);
        }
        break;
    case 51: seitezeigen(85); break;
    default: break;
    }
}

}  // namespace soldara

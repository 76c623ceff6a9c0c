// Loading, saving and creating case months on a real user folder.
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include "calc/dienste.h"
#include "speicherfixture.h"
#include "storage/svstatusdatei.h"

namespace soldara {
namespace {

using test::Speichertest;

class Fallverwaltung : public Speichertest {};

Monatssatz monatvondisk(const std::filesystem::path& pfad, int fall) {
    Satzdatei d(pfad, monatssatzlaenge);
    std::array<std::byte, monatssatzlaenge> roh;
    d.lesen(static_cast<size_t>(fall), roh);
    return monatssatzdekodieren(roh);
}

std::string alsbytes(std::span<const std::byte> b) { return std::string(reinterpret_cast<const char*>(b.data()), b.size()); }

Stammsatz stammvondisk(const std::filesystem::path& pfad, int fall) {
    Satzdatei d(pfad, stammsatzlaenge);
    std::array<std::byte, stammsatzlaenge> roh;
    d.lesen(static_cast<size_t>(fall), roh);
    return stammsatzdekodieren(roh);
}

// The files a month save writes, by name.
std::vector<std::string> beimspeicherngeschrieben() {
    std::vector<std::string> geschrieben;
    dateiaufrufpruefung = [&](Dateiaufruf art, const std::filesystem::path& pfad) {
        if (art == Dateiaufruf::schreiben) geschrieben.push_back(pfad.filename().string());
        return true;
    };
    fallmonatpacken();
    dateiaufrufpruefung = nullptr;
    return geschrieben;
}

// Record 1 written as another program writes it, past this program's file layer.
void fremdschreiben(const std::filesystem::path& pfad, std::span<const std::byte> satz) {
    std::fstream aus(pfad, std::ios::binary | std::ios::in | std::ios::out);
    aus.write(reinterpret_cast<const char*>(satz.data()), static_cast<std::streamsize>(satz.size()));
}

TEST_F(Fallverwaltung, LeererOrdnerErhaeltFallEinsAufAllenEbenen) {
    ordneroeffnen();
    EXPECT_EQ(fallanzahl, 1);
    for (char e : {'I', 'P', 'R'}) {
        auto pfad = datei(std::string("G2011") + e + ".1");
        EXPECT_EQ(std::filesystem::file_size(pfad), monatssatzlaenge) << e;
        EXPECT_EQ(trimmen(stammvondisk(datei(std::string("G2011") + e + ".13"), 1).fallname), "Personalfall 1");
    }
    // The blank case stores line 51 as 100; loaded it is a factor of 1.
    EXPECT_EQ(monatvondisk(datei("G2011I.1"), 1).zeilen[51], 100);
    EXPECT_EQ(Rechenspalte[51], 10000);
    EXPECT_DOUBLE_EQ(tabellenfaktor, 1.0);
    EXPECT_EQ(Fallkopf[4], 25);
    EXPECT_EQ(Fallkopf[37], 78);
}

TEST_F(Fallverwaltung, PackenUndLadenMitDenEuroZeilen) {
    ordneroeffnen();
    Rechenspalte[33] = -10000;
    Rechenspalte[35] = -550;
    Rechenspalte[36] = -800;
    Rechenspalte[54] = -12;
    Rechenspalte[55] = 0;
    Rechenspalte[56] = -1;
    Fallkopf[48] = 33;
    teilzeitbetraege[0] = Festkomma::ausganzzahl(123456);
    arbeitgeberanteile[29] = 777;
    Rechenspalte[58] = 4242;
    datumsfeld = "01.04.2011";
    Fallkopf[20] = 2;
    fallmonatpacken();
    EXPECT_EQ(monatsnummer, 3);
    auto s = monatvondisk(datei("G2011I.3"), 1);
    EXPECT_EQ(s.zeilen[33], -11200);
    EXPECT_EQ(s.zeilen[35], -550);
    EXPECT_EQ(s.zeilen[36], -900);
    EXPECT_EQ(Rechenspalte[33], -10000);  // the working column keeps its own amounts
    EXPECT_EQ(s.teilzeitbetraege[0], 123456);
    EXPECT_EQ(s.arbeitgeberblock[29], 777);
    EXPECT_EQ(s.arbeitgeberblock[36], 4242);

    // Elements 48 to 50 are saved but not loaded: they survive a change of month.
    Fallkopf[48] = 7;
    Rechenspalte = {};
    fallmonatladen();
    EXPECT_EQ(Fallkopf[48], 7);
    EXPECT_EQ(Fallkopf[20], 2);
    EXPECT_EQ(Eingabespalte[58], 4242);
    EXPECT_EQ(arbeitgeberanteile[29], 777);
    EXPECT_EQ(teilzeitbetraege[0], Festkomma::ausganzzahl(123456));
    EXPECT_EQ(datumsfeld, "01.04.2011");
}

TEST_F(Fallverwaltung, ImJahresblickWirdNichtsGespeichert) {
    ordneroeffnen();
    auto vorher = test::dateiinhalt(datei("G2011I.1"));
    Fallkopf[20] = 12;
    Rechenspalte[7] = 99999;
    fallmonatpacken();
    EXPECT_EQ(test::dateiinhalt(datei("G2011I.1")), vorher);
}

TEST_F(Fallverwaltung, LadenRepariertAuswahlUndDatum) {
    ordneroeffnen();
    Satzdatei jan(datei("G2011I.1"), monatssatzlaenge);
    auto s = monatvondisk(datei("G2011I.1"), 1);

    struct Fall {
        int element;
        int16_t gespeichert;
        int16_t geladen;
        const char* titel;  // nullptr: no message
    };
    const Fall faelle[] = {
        {27, 130, 0, "Achtung (77)"},
        {3, 15, 0, nullptr},       // 11 to 22 cleared silently
        {3, 23, 0, "Achtung (53)"},
        {5, -4, 4, nullptr},       // a stored negative index comes back positive
        {46, 35, 35, nullptr},
    };
    for (const Fall& f : faelle) {
        auto kopie = s;
        kopie.fallkopf[static_cast<size_t>(f.element - 1)] = f.gespeichert;
        jan.schreiben(1, monatssatzkodieren(kopie));
        dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
        if (f.titel) antworten().antworten(Antwort::ok);
        monatsnummer = 1;
        fallmonatladen();
        EXPECT_EQ(Fallkopf[static_cast<size_t>(f.element)], f.geladen) << f.element << "/" << f.gespeichert;
        if (f.titel) {
            ASSERT_EQ(meldungen().size(), 1u);
            EXPECT_EQ(meldungen()[0].titel, f.titel);
        } else {
            EXPECT_TRUE(meldungen().empty());
        }
    }

    // Two elements out of range: one message, named after the higher one.
    auto kopie = s;
    kopie.fallkopf[26] = 130;
    kopie.fallkopf[40] = 500;
    kopie.datumsfeld = "01/04/2011";
    jan.schreiben(1, monatssatzkodieren(kopie));
    dialogskript().zuruecksetzen();
        dialogskript().fehlerhook = [](const std::string& f) { ADD_FAILURE() << f; };
    antworten().antworten(Antwort::ok);
    fallmonatladen();
    ASSERT_EQ(meldungen().size(), 1u);
    EXPECT_EQ(meldungen()[0].titel, "Achtung (91)");
    EXPECT_EQ(meldungen()[0].text, "Es wurden Einstellungen verändert, um einen Programmabsturz zu vermeiden");
    EXPECT_EQ(datumsfeld, "01.04.2011");

    kopie.fallkopf[26] = 0;
    kopie.fallkopf[40] = 0;
    kopie.datumsfeld = "01.0_.2011";
    jan.schreiben(1, monatssatzkodieren(kopie));
    fallmonatladen();
    EXPECT_EQ(datumsfeld, "");
}

TEST_F(Fallverwaltung, StammsatzReparaturen) {
    ordneroeffnen();
    Satzdatei jahr(datei("G2011I.13"), stammsatzlaenge);
    for (int32_t betrag : {200001, 200000}) {
        auto st = stammvondisk(datei("G2011I.13"), 1);
        st.besitzstandsbetrag() = betrag;
        st.rentenbeginnjahr = 1998;
        jahr.schreiben(1, stammsatzkodieren(st));
        fallmonatladen();
        EXPECT_EQ(stammsatz.rentenbeginnjahr, 2005);
        int32_t erwartet = betrag > 200000 ? 0 : betrag;
        EXPECT_EQ(stammsatz.besitzstandsbetrag(), erwartet);
        // The cleared amount is written back at once, with the whole record; otherwise the
        // repaired year of the pension reaches the disk only with the next save.
        auto disk = stammvondisk(datei("G2011I.13"), 1);
        EXPECT_EQ(disk.besitzstandsbetrag(), erwartet);
        EXPECT_EQ(disk.rentenbeginnjahr, betrag > 200000 ? 2005 : 1998);
    }
}

TEST_F(Fallverwaltung, NeuerFallHintenAufAllenEbenenOhneFremdeAenderung) {
    ordneroeffnen();
    // A pending change of case 1 must not reach the new case, and case 1 stays untouched.
    int berechnet = 0;
    std::vector<int> fortgeschriebenfuer;
    speicherdienste.monatberechnen = [&] { ++berechnet; };
    speicherdienste.aenderungfortschreiben = [&] { fortgeschriebenfuer.push_back(aenderungscode); };
    aenderungscode = 207;
    for (int i = 2; i <= 7; ++i) {
        fallnummereingabe = i;
        fallwechseln();
    }
    auto fall1vorher = test::dateiinhalt(datei("G2011R.1")).substr(0, monatssatzlaenge);
    // Each new case comes with the blank spare behind it: 7 records, then the new case 8 and spare 9.
    ASSERT_EQ(fallanzahl, 7);
    fallnummereingabe = 8;
    fallwechseln();
    EXPECT_EQ(fallanzahl, 9);
    EXPECT_EQ(fallnummer, 8);
    for (char e : {'I', 'P', 'R'}) {
        EXPECT_EQ(std::filesystem::file_size(datei(std::string("G2011") + e + ".12")), 9 * monatssatzlaenge);
        for (int n : {8, 9}) {
            auto st = stammvondisk(datei(std::string("G2011") + e + ".13"), n);
            EXPECT_EQ(trimmen(st.fallname), "Personalfall " + std::to_string(n));
            EXPECT_EQ(trimmen(st.personalnummer), std::to_string(1000000 + n));
            EXPECT_EQ(trimmen(st.fallnummertext), std::to_string(n));
        }
    }
    EXPECT_EQ(test::dateiinhalt(datei("G2011R.1")).substr(0, monatssatzlaenge), fall1vorher);
    for (int code : fortgeschriebenfuer) EXPECT_EQ(code, 0);
    EXPECT_EQ(aenderungscode, 207);
    EXPECT_EQ(berechnet, 3 * 8);
    EXPECT_EQ(einstellungssatz.fallzahlen[static_cast<size_t>(fallzahlindex(2011))], 9);
}

TEST_F(Fallverwaltung, LeerfallUeberschreibtAlleFelder) {
    stammsatz.eintrag708 = "Rest eines anderen Falls";
    monatssatz.zeilen[54] = 4711;
    monatssatz.arbeitgeberblock[45] = 13;
    fallanzahl = 4;
    leerfallvorbelegen();
    EXPECT_EQ(trimmen(stammsatz.eintrag708), "");
    EXPECT_EQ(monatssatz.zeilen[54], 0);
    EXPECT_EQ(monatssatz.arbeitgeberblock[45], 0);
    EXPECT_EQ(stammsatz.fallname, "Personalfall 4");
    EXPECT_EQ(stammsatz.novembermarke, "|");
}

// A saved month and master record are kept for their next reader as decoding the written bytes
// gives them (texts padded to their width), and a later write through another handle of the same
// files replaces what was kept.
TEST_F(Fallverwaltung, GespeicherteSaetzeLiestDerNaechsteWieVonDerPlatte) {
    ordneroeffnen();
    speicherregistrieren();
    datumsfeld = "1.4.2011";
    stammsatz.fallname = "Müller";
    Rechenspalte[7] = 312345;
    Fallkopf[20] = 2;
    fallmonatpacken();
    monatsnummer = 3;
    fallmonatladen();
    const auto maerzroh = Satzdatei(datei("G2011I.3"), monatssatzlaenge).lesen(1);
    EXPECT_EQ(monatssatz.datumsfeld, "1.4.2011  ");
    EXPECT_EQ(alsbytes(monatssatzkodieren(monatssatz)), alsbytes(maerzroh));
    EXPECT_TRUE(stammsatz == stammvondisk(datei("G2011I.13"), 1));
    EXPECT_EQ(stammsatz.fallname, "Müller" + std::string(29, ' '));
    EXPECT_EQ(rechendienste.monatsauszuglesen(3).rechenspalte[7], 312345);
    EXPECT_EQ(fallnamelesen(1), "Müller");

    Monatssatz anderer = monatvondisk(datei("G2011I.3"), 1);
    anderer.zeilen[7] = 777;
    Satzdatei(datei("G2011I.3"), monatssatzlaenge).schreiben(1, monatssatzkodieren(anderer));
    Stammsatz andererstamm = stammvondisk(datei("G2011I.13"), 1);
    andererstamm.fallname = "Schmidt";
    Satzdatei(datei("G2011I.13"), stammsatzlaenge).schreiben(1, stammsatzkodieren(andererstamm));
    EXPECT_EQ(rechendienste.monatsauszuglesen(3).rechenspalte[7], 777);
    EXPECT_EQ(fallnamelesen(1), "Schmidt");
    fallmonatladen();
    EXPECT_EQ(Rechenspalte[7], 777);
    EXPECT_EQ(trimmen(stammsatz.fallname), "Schmidt");
    rechendienste = Rechendienste{};
}

// Loading a month reads the records of the following cases with it: a write through another
// handle after that read, and the program's own save of one of them, reach the next load of each.
TEST_F(Fallverwaltung, MitgeleseneFolgefaelleFolgenJederAenderung) {
    ordneroeffnen();
    Satzdatei maerz(datei("G2011I.3"), monatssatzlaenge);
    Satzdatei jahr(datei("G2011I.13"), stammsatzlaenge);
    Monatssatz m = monatvondisk(datei("G2011I.3"), 1);
    for (int fall : {2, 3}) {
        m.zeilen[7] = 1000 * fall;
        maerz.schreiben(static_cast<size_t>(fall), monatssatzkodieren(m));
        jahr.schreiben(static_cast<size_t>(fall), jahr.lesen(1));
    }
    monatsnummer = 3;
    fallmonatladen();
    m.zeilen[7] = 2222;
    maerz.schreiben(2, monatssatzkodieren(m));
    fallnummer = 2;
    fallmonatladen();
    EXPECT_EQ(Rechenspalte[7], 2222);
    Rechenspalte[7] = 2500;
    fallmonatpacken();
    fallnummer = 3;
    fallmonatladen();
    EXPECT_EQ(Rechenspalte[7], 3000);
    fallnummer = 2;
    fallmonatladen();
    EXPECT_EQ(Rechenspalte[7], 2500);
    EXPECT_EQ(monatvondisk(datei("G2011I.3"), 2).zeilen[7], 2500);
}

// A save leaves out a month or master record the file already holds byte for byte, also right
// after loading the case; once another program has changed either, the save writes it again.
TEST_F(Fallverwaltung, SpeichernSchreibtNurWasSichGeaendertHat) {
    ordneroeffnen();
    std::vector<std::string> geschrieben;
    auto speichern = [&] { geschrieben = beimspeicherngeschrieben(); };
    monatsnummer = 3;
    fallmonatladen();
    Rechenspalte[7] = 312345;
    stammsatz.fallname = "Müller";
    speichern();
    EXPECT_EQ(geschrieben, (std::vector<std::string>{"G2011I.3", "G2011I.13"}));
    const auto maerz = alsbytes(Satzdatei(datei("G2011I.3"), monatssatzlaenge).lesen(1));
    const auto stamm = alsbytes(Satzdatei(datei("G2011I.13"), stammsatzlaenge).lesen(1));
    speichern();
    EXPECT_TRUE(geschrieben.empty());
    fallmonatladen();
    speichern();
    EXPECT_TRUE(geschrieben.empty());

    // Past the file system's clock tick, as a change by hand would be.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Monatssatz anderer = monatvondisk(datei("G2011I.3"), 1);
    anderer.zeilen[7] = 777;
    fremdschreiben(datei("G2011I.3"), monatssatzkodieren(anderer));
    Stammsatz andererstamm = stammvondisk(datei("G2011I.13"), 1);
    andererstamm.fallname = "Schmidt";
    fremdschreiben(datei("G2011I.13"), stammsatzkodieren(andererstamm));
    speichern();
    EXPECT_EQ(geschrieben, (std::vector<std::string>{"G2011I.3", "G2011I.13"}));
    EXPECT_EQ(alsbytes(Satzdatei(datei("G2011I.3"), monatssatzlaenge).lesen(1)), maerz);
    EXPECT_EQ(alsbytes(Satzdatei(datei("G2011I.13"), stammsatzlaenge).lesen(1)), stamm);
}

// A month save finds an unchanged master record by comparing its fields with the bytes on disk in
// place: a change in memory of a number, of a text's last character, of a text's width or to a
// character beyond ASCII is written, and the same record saved again is not.
TEST_F(Fallverwaltung, JedeAenderungDesStammsatzesWirdGeschrieben) {
    ordneroeffnen();
    std::vector<std::string> geschrieben;
    auto speichern = [&] { geschrieben = beimspeicherngeschrieben(); };
    monatsnummer = 3;
    fallmonatladen();
    speichern();
    const std::pair<const char*, void (*)(Stammsatz&)> aenderungen[] = {
        {"Zahl", [](Stammsatz& s) { s.kvgrenzrestvon(1, 7) += 1; }},
        {"Festkomma", [](Stammsatz& s) { s.atznettodurchschnitt = Festkomma::ausroh(s.atznettodurchschnitt.roh() + 1); }},
        {"letztes Zeichen", [](Stammsatz& s) { s.frei1845.back() = s.frei1845.back() == 'x' ? 'y' : 'x'; }},
        {"kürzerer Text", [](Stammsatz& s) { s.fallname = "Kurz"; }},
        {"Umlaut", [](Stammsatz& s) { s.bemerkungjahr.replace(0, 1, "Ä"); }},
        {"wieder ASCII", [](Stammsatz& s) { s.bemerkungjahr = std::string(95, 'a'); }},
    };
    for (const auto& [name, aendern] : aenderungen) {
        fallmonatladen();
        aendern(stammsatz);
        const auto erwartet = alsbytes(stammsatzkodieren(stammsatz));
        speichern();
        EXPECT_EQ(geschrieben, std::vector<std::string>{"G2011I.13"}) << name;
        EXPECT_EQ(alsbytes(Satzdatei(datei("G2011I.13"), stammsatzlaenge).lesen(1)), erwartet) << name;
        speichern();
        EXPECT_TRUE(geschrieben.empty()) << name;
        fallmonatladen();
        speichern();
        EXPECT_TRUE(geschrieben.empty()) << name;
    }
}

// Under a Stammsatzhalt the month saves write their month records but leave the master record to
// the hold's end, which writes it once; a read of a master record from the disk (the case list, the
// next load) writes it first; a hold left without its end writes nothing.
TEST_F(Fallverwaltung, StammsatzhaltSchreibtDenStammsatzEinmal) {
    ordneroeffnen();
    std::vector<std::string> geschrieben;
    dateiaufrufpruefung = [&](Dateiaufruf art, const std::filesystem::path& pfad) {
        if (art == Dateiaufruf::schreiben) geschrieben.push_back(pfad.filename().string());
        return true;
    };
    auto monatespeichern = [&](const std::string& name) {
        monatsnummer = 1;
        fallmonatladen();
        for (int monat = 1; monat <= 3; ++monat) {
            Fallkopf[20] = static_cast<int16_t>(monat - 1);
            Rechenspalte[7] = 100000 + monat;
            stammsatz.fallname = name + std::to_string(monat);
            fallmonatpacken();
        }
    };
    {
        Stammsatzhalt halt;
        monatespeichern("Halt");
        EXPECT_EQ(geschrieben, (std::vector<std::string>{"G2011I.1", "G2011I.2", "G2011I.3"}));
        halt.beenden();
    }
    EXPECT_EQ(geschrieben.back(), "G2011I.13");
    EXPECT_EQ(trimmen(stammvondisk(datei("G2011I.13"), 1).fallname), "Halt3");
    {
        Stammsatzhalt halt;
        monatespeichern("Gelesen");
        EXPECT_EQ(fallnamelesen(1), "Gelesen3");
        monatespeichern("Geladen");
        EXPECT_EQ(trimmen(stammvondisk(datei("G2011I.13"), 1).fallname), "Gelesen3");
        monatsnummer = 2;
        fallmonatladen();
        EXPECT_EQ(trimmen(stammsatz.fallname), "Geladen3");
    }
    {
        Stammsatzhalt halt;
        monatespeichern("Verworfen");
    }
    dateiaufrufpruefung = nullptr;
    EXPECT_EQ(trimmen(stammvondisk(datei("G2011I.13"), 1).fallname), "Geladen3");
    EXPECT_EQ(monatvondisk(datei("G2011I.3"), 1).zeilen[7], 100003);
}

TEST_F(Fallverwaltung, MonatsmerkerAbDemLaufendenMonat) {
    ordneroeffnen();
    struct Fall {
        int land, schema;
        const char* erwartet;
    };
    const Fall faelle[] = {{3, 2, "    jjjjjjjj"}, {5, 7, "    nnnnnnnn"}, {3, 8, "            "}};
    for (const Fall& f : faelle) {
        stammsatz.rechtsmerker = std::string(12, ' ');
        Fallkopf[2] = static_cast<int16_t>(f.land);
        Fallkopf[4] = static_cast<int16_t>(f.schema);
        Fallkopf[20] = 4;
        monatsmerkersetzen();
        EXPECT_EQ(stammsatz.rechtsmerker, f.erwartet) << f.land << "/" << f.schema;
    }
}

}  // namespace
}  // namespace soldara

namespace soldara {
namespace {

class Rechenanbindung : public test::Speichertest {};

// The working texts given back to the master record at a save are compared word-wise first: a
// change at any place of any length, the last character included, must reach the disk.
TEST_F(Rechenanbindung, GeaenderteStammtexteErreichenDiePlatte) {
    ordneroeffnen();
    speicherregistrieren();
    monatsnummer = 3;
    fallmonatladen();
    for (size_t laenge = 1; laenge <= 35; ++laenge) {
        for (size_t stelle : {size_t{0}, laenge / 2, laenge - 1}) {
            std::string text(laenge, 'a');
            const std::string vorher = text;
            text[stelle] = 'b';
            sonderregelcodes[1] = laenge <= 6 ? text : vorher.substr(0, 6);
            stammwerte.zeilentext14 = text;
            stammwerte.altstufendatum = laenge <= 10 ? text : vorher.substr(0, 10);
            stammwerte.novembermarke = laenge == 1 ? text : "|";
            Fallkopf[20] = 2;
            fallmonatpacken();
            const Stammsatz disk = stammvondisk(datei("G2011I.13"), 1);
            EXPECT_EQ(trimmen(disk.beschriftungen[2]), text) << laenge << " " << stelle;
            EXPECT_EQ(trimmen(disk.sonderregelcodes[1]), sonderregelcodes[1]) << laenge << " " << stelle;
            EXPECT_EQ(trimmen(disk.altstufendatum), stammwerte.altstufendatum) << laenge << " " << stelle;
            EXPECT_EQ(disk.novembermarke, stammwerte.novembermarke) << laenge << " " << stelle;
            // Back to the unchanged text, which must reach the disk as well.
            stammwerte.zeilentext14 = vorher;
            fallmonatpacken();
            EXPECT_EQ(trimmen(stammvondisk(datei("G2011I.13"), 1).beschriftungen[2]), vorher) << laenge;
        }
    }
    rechendienste = Rechendienste{};
}

TEST_F(Rechenanbindung, StammwerteUndMonatsauszugUeberDieHaken) {
    ordneroeffnen();
    speicherregistrieren();
    EXPECT_EQ(stammwerte.novembermarke, "|");  // a blank case
    stammwerte.novembermarke = " ";
    stammwerte.ausgangsbetrag8 = 250000;
    stammwerte.septemberbasis[4] = Festkomma::ausganzzahl(310000);
    stammwerte.stammzeilenbetraege[12] = 4500;
    Rechenspalte[7] = 312345;
    Fallkopf[20] = 2;
    dienstaufrufen(rechendienste.fallmonatpacken);

    Monatsauszug maerz = rechendienste.monatsauszuglesen(3);
    EXPECT_EQ(maerz.rechenspalte[7], 312345);
    EXPECT_EQ(maerz.fallkopf[4], 25);
    EXPECT_EQ(rechendienste.monatsauszuglesen(4).rechenspalte[7], 0);

    stammwerte = Stammwerte{};
    monatsnummer = 3;
    dienstaufrufen(rechendienste.fallmonatladen);
    EXPECT_EQ(stammwerte.novembermarke, " ");
    EXPECT_EQ(stammwerte.ausgangsbetrag8, 250000);
    EXPECT_EQ(stammwerte.septemberbasis[4], Festkomma::ausganzzahl(310000));
    EXPECT_EQ(stammwerte.stammzeilenbetraege[12], 4500);
    EXPECT_EQ(stammsatz.stammzeilenbetraege[4], 4500);
    rechendienste = Rechendienste{};
}

}  // namespace
}  // namespace soldara

namespace soldara {
namespace {

class Svstatus : public test::Speichertest {};

TEST_F(Svstatus, DateiJeJahrUndFall) {
    EXPECT_FALSE(svstatuslesen(7));
    Svstatussatz s;
    s.arbeitgeber = {"1. Arbeitgeber", "", "", ""};
    s.monate = {12, 6};
    svstatusschreiben(7, s);
    EXPECT_EQ(std::filesystem::file_size(datei("SV.011")), 7u * 624u);
    EXPECT_FALSE(svstatuslesen(3));  // never written: zeros
    EXPECT_FALSE(svstatuslesen(8));  // beyond the end
    auto gelesen = svstatuslesen(7);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(trimmen(gelesen->arbeitgeber[0]), "1. Arbeitgeber");  // a digit first is still the user's
    EXPECT_EQ(gelesen->monate[1], 6);
}

}  // namespace
}  // namespace soldara

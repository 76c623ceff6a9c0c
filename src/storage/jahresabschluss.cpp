#include "storage/jahresabschluss.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "calc/kvcode.h"
#include "calc/rechenstand.h"
#include "calc/tarifwerte.h"
#include "common/arbeitsstand.h"
#include "common/ebenen.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/textsatz.h"
#include "platform/fenster.h"
#include "storage/einstellungen.h"
#include "storage/fallbestand.h"
#include "storage/ersetzungsjournal.h"
#include "storage/fallbelegung.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/jahresvorgaben.h"
#include "storage/jahreswechsel.h"
#include "storage/meldung.h"
#include "storage/speicherdienste.h"

namespace soldara {

namespace {

// While the recalculation runs that a completed roll-over offers: the year it carried the cases into.
int uebertragenesjahr = 0;

namespace fs = std::filesystem;

void fusszeile(const std::string& text) {
    if (speicherdienste.fusszeileanzeigen) speicherdienste.fusszeileanzeigen(text);
}

// A case's own text is catalogue record 5000 + n; there is room for cases 1 to 270 only, since the
// pay-scheme names begin at record 5271. A case above 270 has no text of its own to carry.
constexpr int falltextbasis = 5000;
constexpr int falltexthoechstfall = 270;

std::string katalogname(int jahr) {
    return std::string("MyText") + (jahr % 100 < 10 ? "0" : "") + std::to_string(jahr % 100) + ".txt";
}

std::vector<std::byte> vorlagemonat() {
    if (!vorlagemonatsdatei.offen()) vorlagemonatsdatei.oeffnen(benutzerpfad() / "soldara11.vaa", monatssatzlaenge);
    auto roh = vorlagemonatsdatei.lesen(1);
    auto s = monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge>(roh.data(), roh.size()));
    s.datumsfeld.assign(10, ' ');
    auto kodiert = monatssatzkodieren(s);
    return {kodiert.begin(), kodiert.end()};
}

// Writes the template case as record `nummer` of every month file and the year file of one level
// and year, without calculating: a gap or a spare behind carried cases.
void vorlagefallschreiben(int jahr, int ebene, int nummer) {
    fs::path ordner = benutzerpfad();
    auto monat = vorlagemonat();
    if (!vorlagestammdatei.offen()) vorlagestammdatei.oeffnen(ordner / "soldara11.vbb", stammsatzlaenge);
    auto roh = vorlagestammdatei.lesen(1);
    auto st = stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(roh.data(), roh.size()));
    st.personalnummer = std::to_string(1000000 + nummer);
    st.fallnummertext = std::to_string(nummer);
    st.fallname = leerfallname(nummer);
    for (int m = 1; m <= 12; ++m)
        Satzdatei(dateisuchen(ordner, falldateiname(jahr, ebene, m)), monatssatzlaenge).schreiben(static_cast<size_t>(nummer), monat);
    Satzdatei(dateisuchen(ordner, falldateiname(jahr, ebene, 13)), stammsatzlaenge)
        .schreiben(static_cast<size_t>(nummer), stammsatzkodieren(st));
}

// Before anything is written: the old year file of every level holds each case to carry.
void jahresdateienpruefen(int y, int bis) {
    fs::path ordner = benutzerpfad();
    for (int ebene = 0; ebene <= 2; ++ebene) {
        fs::path alt = dateisuchen(ordner, falldateiname(y, ebene, 13));
        if (!fs::exists(alt) || fs::file_size(alt) < static_cast<uintmax_t>(bis) * stammsatzlaenge)
            throw Dateifehler("Die Jahresdatei " + alt.filename().string() + " fehlt oder ist zu kurz; es wurde nichts übertragen.");
    }
}

// The texts of the carried cases into the new year's text catalogue.
void falltexteuebertragen(int y, int von, int bis, const std::vector<int>& behalten) {
    fs::path texte = fs::path(datenpfad) / "Texte";
    fs::path altkatalog = dateisuchen(texte, katalogname(y));
    fs::path neukatalog = dateisuchen(texte, katalogname(y + 1));
    if (!fs::exists(altkatalog) || !fs::exists(neukatalog)) return;
    Satzdatei altk(altkatalog, textsatzlaenge);
    Satzdatei neuk(neukatalog, textsatzlaenge);
    const auto erster = static_cast<size_t>(falltextbasis + von);
    const size_t letzter = std::min<size_t>(altk.satzanzahl(), static_cast<size_t>(falltextbasis + std::min(bis, falltexthoechstfall)));
    if (letzter < erster) return;
    const auto saetze = altk.bereichlesen(erster, letzter);
    for (size_t satz = erster; satz <= letzter; ++satz)
        if (!std::binary_search(behalten.begin(), behalten.end(), static_cast<int>(satz) - falltextbasis))
            neuk.schreiben(satz, std::span(saetze).subspan((satz - erster) * textsatzlaenge, textsatzlaenge));
}

// Carries the cases of one level into the new year, case by case in order, so that each file of
// the new year is written front to back: December of the old year becomes January without its
// one-off payments, the old master record the new one. `alle`: every case of the old year is
// carried (not the current one alone, which may well be case 1).
class Ebenenuebertrag {
public:
    Ebenenuebertrag(int y, int ebene, int bis, bool alle, const std::vector<int>& behalten)
        : y_(y), ebene_(ebene), bis_(bis), alle_(alle), behalten_(behalten), ordner_(benutzerpfad()),
          dezember_(dateisuchen(ordner_, falldateiname(y, ebene, 12)), monatssatzlaenge),
          altjahr_(dateisuchen(ordner_, falldateiname(y, ebene, 13)), stammsatzlaenge),
          januar_(dateisuchen(ordner_, falldateiname(y + 1, ebene, 1)), monatssatzlaenge),
          jahr_(dateisuchen(ordner_, falldateiname(y + 1, ebene, 13)), stammsatzlaenge),
          belegt_(januar_.satzanzahl()),
          // The case list ends with a blank spare behind the last case, unless the new year's
          // January holds records behind it already.
          reserve_(bis >= 1 && belegt_ <= static_cast<size_t>(bis)) {
        if (bis < 1) return;
        // Each file at once as long as the carried cases and the spare make it, so that the level
        // is whole when it is opened and no write lengthens a file.
        const size_t mitreserve = static_cast<size_t>(bis) + (reserve_ ? 1 : 0);
        januar_.verlaengern(mitreserve);
        for (int m = 2; m <= 12 && reserve_; ++m)
            Satzdatei(dateisuchen(ordner_, falldateiname(y + 1, ebene, m)), monatssatzlaenge).verlaengern(mitreserve);
        // The old year file's records behind the cases go along only with all cases: the year file
        // of a single case carried must end where the new year's month files end, whatever blank
        // cases the old year holds behind it.
        jahrvorher_ = jahr_.satzanzahl();
        jahr_.verlaengern(std::max(mitreserve, alle_ ? altjahr_.satzanzahl() : 0));
    }

    void fall(int n) {
        // Gaps below a single carried case are filled with the template case.
        for (size_t luecke = belegt_ + 1; luecke < static_cast<size_t>(n); ++luecke)
            vorlagefallschreiben(y_ + 1, ebene_, static_cast<int>(luecke));
        belegt_ = std::max(belegt_, static_cast<size_t>(n));
        if (std::binary_search(behalten_.begin(), behalten_.end(), n)) return;
        monatssatzdekodieren(dezemberblock_.satz<monatssatzlaenge>(dezember_, static_cast<size_t>(n)), monatssatz);
        einmalzahlungenloeschen();
        januar_.schreiben(static_cast<size_t>(n), monatssatzkodieren(monatssatz));
        stammsatzdekodieren(altjahrblock_.satz<stammsatzlaenge>(altjahr_, static_cast<size_t>(n)), stammsatz);
        if (monatssatz.fallkopf[3] == 27) {
            stammsatz.beschriftungen = {"Zulage lt. Eingabe",          "Zulage lt. Eingabe",    "Zulage lt. Eingabe",
                                        "Sonstiger Bezug lt. Eingabe", "Dienstbezeichnung lt. Eingabe",
                                        "Einbehalt lt. Eingabe",       "Einbehalt lt. Eingabe", "Einbehalt lt. Eingabe"};
            stammsatz.beschriftung24 = stammsatz.beschriftung47 = "Sachbezug lt. Eingabe";
        }
        jahr_.schreiben(static_cast<size_t>(n), stammsatzkodieren(stammsatz));
    }

    // Behind the carried cases: the spare, and when all cases are carried the old year file's
    // further records (as bytes) where the new year file has none. A record the new year holds
    // there is its own (a case imported or typed into that year, or its spare): the question
    // named only the cases carried, and the old year's blank spare is no case to put over it.
    void abschliessen() {
        if (reserve_) vorlagefallschreiben(y_ + 1, ebene_, bis_ + 1);
        if (!alle_ || bis_ < 1) return;
        const size_t erster = std::max(static_cast<size_t>(bis_) + (reserve_ ? 2 : 1), jahrvorher_ + 1);
        for (size_t k = erster; k <= altjahr_.satzanzahl(); ++k) jahr_.schreiben(k, altjahr_.lesen(k));
    }

private:
    // The old year's records of the following cases, read with the one asked for: its files are
    // only read, and the cases are carried in order.
    struct Vorauslese {
        size_t von = 0;
        std::vector<std::byte> roh;
        template <size_t laenge>
        std::span<const std::byte, laenge> satz(const Satzdatei& datei, size_t nummer) {
            if (roh.empty() || nummer < von || nummer - von >= roh.size() / laenge) {
                roh.resize(laenge * 64);
                datei.bereichlesen(nummer, roh);
                von = nummer;
            }
            return std::span<const std::byte, laenge>(roh.data() + (nummer - von) * laenge, laenge);
        }
    };
    int y_, ebene_, bis_;
    bool alle_;
    // Blank records of the old year where the new one holds a case: that case stays as it is.
    const std::vector<int>& behalten_;
    fs::path ordner_;
    Satzdatei dezember_, altjahr_, januar_, jahr_;
    Vorauslese dezemberblock_, altjahrblock_;
    size_t belegt_;  // records of the new January before the next case: gaps end below it
    bool reserve_;
    size_t jahrvorher_ = 0;  // records of the new year file before the roll-over
};

// Computes the carried case `n` as January of the new year with the following months, on the
// working files of its level.
void uebertragenerfallberechnen(int n) {
    // The case's thirteen month computations change its master record each time: it is written
    // once, after the last of them.
    Stammsatzhalt stammhalt;
    fallnummer = n;
    Fallkopf[20] = 0;
    monatsnummer = 1;
    fallmonatladen();
    for (size_t z = 0; z <= 55 && z < Eingabespalte.size(); ++z) Eingabespalte[z] = monatssatz.zeilen[z];
    eingabenauslesen(monatssatz, Eingabespalte, eingabeskaliert);
    const int16_t kuerzung = monatssatz.fallkopf[21];
    if (kuerzung == 0) Eingabespalte[2] = Eingabespalte[3] = 3100000;
    if (kuerzung == 1) Eingabespalte[2] = Eingabespalte[3] = 10000000;
    Fallkopf[20] = 0;
    dienstaufrufen(speicherdienste.kvcodeermitteln);
    dienstaufrufen(speicherdienste.monatberechnen);
    if (folgemonate) dienstaufrufen(speicherdienste.folgemonateberechnen);
    stammhalt.beenden();
}

}  // namespace

void neuberechnungsmonatrechnen() {
    const int monat = monatsnummer;
    // The loading replaces every field of the month and master buffers and resets what the case
    // before left: nothing needs blanking first.
    fallmonatladen();
    Fallkopf[20] = static_cast<int16_t>(monat - 1);
    const int kasse = Fallkopf[25];
    if (ostschalter == 1 && (kasse == 6 || kasse == 29 || kasse == 30 || (kasse >= 36 && kasse <= 38)))
        dienstaufrufen(speicherdienste.zusatzkassewaehlen);
    dienstaufrufen(speicherdienste.stufenaufstiegberechnen);
    neuberechnungkvcodesetzen(monat);
    dienstaufrufen(speicherdienste.monatberechnen);
}

void neuberechnungkvcodesetzen(int monat) {
    monatskvcodesetzen(monat - 1);
}

int fortzuschreibendefaelle(int jahr) {
    // The list ends with the blank spare behind the last case; a last record that holds anything
    // is a case, whatever its name, and is carried too.
    return faelleohnereserve(jahr, monatsdateisatzanzahl(jahr, ebeneinfo));
}

bool jahrfortschreiben(int y) {
    const Arbeitsort bisher = jetzigerarbeitsort();
    bool getauscht = false;
    bool gelungen = dateivorgang([y, &getauscht] {
        int ebene = arbeitsebene;
        if (arbeitsjahr != y) jahrwaehlen(y);
        Sanduhr sanduhr;
        alledateienschliessen();
        int von = fallnummer, bis = fallnummer;
        if (befehlscode != 0) {
            von = 1;
            // Every case but the spare, counted from the January file of the old year.
            bis = fortzuschreibendefaelle(y);
        }
        // The new year is written and calculated level by level: a crash in between must leave it
        // as it was, so it becomes visible only as a whole. Its files are written in order, a
        // block of cases at a time, never copied first.
        std::vector<Falldatei> neuesjahr;
        for (int e = 0; e <= 2; ++e)
            for (const Falldatei& d : ebenenfalldateien(y + 1, e)) neuesjahr.push_back(d);
        constexpr size_t blocksaetze = 64;
        Arbeitsvorgang arbeit(neuesjahr, blocksaetze);
        jahresdateienpruefen(y, bis);
        // A blank record of the old year (a case made and never filled) is no case: it is not
        // carried over one the new year holds at its number, whatever the question named.
        const std::vector<int> behalten = leereueberfaellen(y, y + 1, von, bis);
        falltexteuebertragen(y, von, bis, behalten);
        arbeitsjahr = y + 1;
        // Level by level, each case carried and then computed on its own level's files alone,
        // which are opened once for all its cases.
        for (int e = 0; e <= 2; ++e) {
            Ebenenuebertrag uebertrag(y, e, bis, befehlscode != 0, behalten);
            arbeitsebene = e;
            int getragen = von - 1;
            for (int n = von; n <= bis; ++n) {
                // A block's cases are carried together once all carried before are computed: a
                // carry between two computations would send January's and the year file's held
                // blocks to the disk early, and the computations would then write their records
                // into the file one by one and read them back from it.
                if (n > getragen)
                    for (; getragen < bis && getragen < n - 1 + static_cast<int>(blocksaetze); ++getragen) uebertrag.fall(getragen + 1);
                // Opened once the level's January holds the first case, as a level is checked.
                if (n == von) {
                    arbeitsdateienoeffnen();
                    if (e == 0) jahresvorgabenladen();
                }
                if (!std::binary_search(behalten.begin(), behalten.end(), n)) uebertragenerfallberechnen(n);
                fusszeile("Satz " + std::to_string(n) + " von " + std::to_string(bis) + " Sätzen.");
            }
            uebertrag.abschliessen();
            if (von > bis) {
                arbeitsdateienoeffnen();
                if (e == 0) jahresvorgabenladen();
            }
        }
        arbeit.vollziehen();
        getauscht = true;
        if (befehlscode != 0) fallnummer = 1;
        Fallkopf[20] = 0;
        monatsnummer = 1;
        arbeitsebene = ebene;
        zieljahr = y + 1;
        // The new year is in place: entering it only tidies up.
        nachdemtausch([] {
            einstellungensichern();
            ebenewechseln();
        });
        // Should that fail, the buffers hold the last case carried: the case and January the clerk
        // lands on are loaded from the new year's files, or nothing is taken until they open.
        arbeitsstandnachbereiten();
        jahresindex = y + 1 - 2008;
        jahresknoepfemarkieren();
    });
    // A roll-over that failed before its swap leaves the old year as it was, but its buffers hold
    // the carried case's new January and the new year's parameters: the program goes back to the
    // case and month the clerk had, loaded from disk, so that no later entry stores them there.
    if (!gelungen && !getauscht) zurueckkehren(bisher);
    if (gelungen) {
        // The roll-over is done whatever the recalculation it offers meets: a failure there must
        // not read as a failed roll-over, which the user would repeat.
        uebertragenesjahr = y + 1;
        allefaelleneuberechnen();
        uebertragenesjahr = 0;
    }
    return gelungen;
}

void jahr2009fortschreiben() { jahrfortschreiben(2008); }
void jahr2010fortschreiben() { jahrfortschreiben(2009); }
void jahr2011fortschreiben() { jahrfortschreiben(2010); }

namespace {

// Runs the recalculation like any storage operation; after a roll-over its failure says that the
// roll-over is complete and only the recalculation was not done.
bool neuberechnungsvorgang(const std::function<void()>& vorgang) {
    if (uebertragenesjahr == 0) return dateivorgang(vorgang);
    const int jahr = uebertragenesjahr;
    try {
        vorgang();
        return true;
    } catch (const std::exception& fehler) {
        meldungzeigen("Der Jahresübertrag in das Jahr " + std::to_string(jahr) + " ist abgeschlossen: alle Personalfälle "
                      "sind übertragen und gespeichert.\r\rNur das anschließende Neuberechnen aller Personalfälle ist "
                      "fehlgeschlagen:\r" + std::string(fehler.what()) +
                      "\r\rBitte wiederholen Sie nicht den Jahresübertrag, sondern nur das Neuberechnen, sobald die "
                      "Ursache behoben ist.",
                      "Jahresübertrag abgeschlossen", Knoepfe::ok, Symbol::ausruf);
    }
    return false;
}

// A case of the closing message, with what its months lack (bits of `Fehlbetrag`; 0: the row).
struct Fehlfall {
    int fall = 0;
    unsigned fehlend = 0;
};

void faellenennen(std::string& text, const std::vector<Fehlfall>& faelle, size_t hoechstens) {
    for (size_t i = 0; i < faelle.size() && i < hoechstens; ++i) {
        const int fall = faelle[i].fall;
        const size_t index = static_cast<size_t>(fall - 1);
        const std::string name = index < fallnamen.size() ? trimmen(fallnamen[index]) : std::string();
        text += "\rFall " + std::to_string(fall) + (name.empty() ? std::string() : ": " + name);
        std::string was;
        auto nennen = [&was](const char* teil) { was += (was.empty() ? "" : ", ") + std::string(teil); };
        if (faelle[i].fehlend & fehltstufenbetrag) nennen("Grundgehalt der Stufe");
        if (faelle[i].fehlend & fehltamtszulage) nennen("Amtszulage A 13");
        if (faelle[i].fehlend & fehltfamilienzuschlag) nennen("Familienzuschlag");
        if (!was.empty()) text += " (" + was + ")";
    }
    if (faelle.size() > hoechstens) text += "\rund " + std::to_string(faelle.size() - hoechstens) + " weitere";
}

constexpr size_t hoechstensfaelle = 20;  // more lines would not fit a message box
constexpr const char* ohnetabellentext =
    "Derzeit sind für die Dienstverhältnisse dieser Personalfälle noch keine Tariftabellen verfügbar:";

// One message after recalculating all cases: the cases computed without a pay-table row in some
// month (their basic pay is 0 there), and those whose row lacks an amount a month pays.
void tabellenlosefaellemelden(const std::vector<Fehlfall>& ohnezeile, const std::vector<Fehlfall>& ohnebetrag) {
    std::string text;
    if (!ohnezeile.empty()) {
        text = ohnetabellentext;
        faellenennen(text, ohnezeile, hoechstensfaelle);
    }
    if (!ohnebetrag.empty()) {
        if (!text.empty()) text += "\r\r";
        text += "Den Tariftabellen fehlen Beträge dieser Personalfälle; sie sind mit 0,00 gerechnet und "
                "lt. Eingabe einzutragen:";
        faellenennen(text, ohnebetrag, ohnezeile.empty() ? hoechstensfaelle : hoechstensfaelle / 2);
    }
    meldungzeigen(text, "Hinweis");
}

// After a recalculation: the case `fallnummereingabe` shown again, in the month its tabs stand on.
// The cases without pay tables are named together at the end, not month by month on screen.
void fallwiederzeigen() {
    tabellenmeldungruht = true;
    fallwechseln();
    befehlscode = 0;
    dienstaufrufen(speicherdienste.monatwaehlen);
    tabellenmeldungruht = false;
}

}  // namespace

std::string tabellenlosefaelletext(const std::vector<int>& faelle) {
    std::vector<Fehlfall> liste;
    for (int fall : faelle) liste.push_back({fall, 0});
    std::string text = ohnetabellentext;
    faellenennen(text, liste, hoechstensfaelle);
    return text;
}

void allefaelleneuberechnen() {
    std::string text = "Das Neuberechnen   a l l e r   Personalfälle bezieht sich\rnach den derzeitigen Einstellungen auf\r- " +
                       benutzerordner + "\r- das Jahr " + std::to_string(arbeitsjahr) + "\r- die Arbeitsebene " + ebenenname(arbeitsebene) +
                       ".\rDer Vorgang kann nicht rückgängig gemacht werden!\rDer Fortschritt wird in der Fußzeile angezeigt.";
    if (meldungzeigen(text, "Möchten Sie neu durchrechnen lassen?", Knoepfe::okabbrechen, Symbol::keins, Antwort::abbrechen) !=
        Antwort::ok)
        return;
    if (einstellungssatz.realsperre == 1 && arbeitsebene == ebenereal) {
        meldungzeigen("Da die Arbeitsebene REAL derzeit gesperrt ist, wirkt sich die Änderung der Vorgabewerte nicht auf die "
                      "bestehenden Fälle in REAL aus.",
                      "REAL gesperrt");
        return;
    }
    std::vector<Fehlfall> ohnetabellen, ohnebetraege;
    const int gezeigterfall = fallnummer, gezeigtermonat = monatsnummer;
    const int16_t gezeigterreiter = Fallkopf[20];
    const bool gelungen = neuberechnungsvorgang([&] {
        Sanduhr sanduhr;
        jahresvorgabenladen();
        // Every case but the spare; with the spare alone there is nothing to recalculate. A last
        // record that holds anything is a case, whatever its name.
        const int n = faelleohnereserve(arbeitsjahr, fallanzahl);
        // Cases are computed in order, so each working file is written once, front to back, a block
        // of cases at a time, never copied first. Blocks of whole pages, a fifth of a megabyte of
        // month records: the system caches them, and frees the old files, in large pieces.
        constexpr size_t blocksaetze = 256;
        Arbeitsvorgang arbeit(ebenenfalldateien(arbeitsjahr, arbeitsebene), blocksaetze);
        for (fallnummer = 1; fallnummer <= n; ++fallnummer) {
            for (monatsnummer = 1; monatsnummer <= 12; ++monatsnummer) {
                const int monat = monatsnummer;
                neuberechnungsmonatrechnen();
                if (tarifzeilefehlt && (ohnetabellen.empty() || ohnetabellen.back().fall != fallnummer))
                    ohnetabellen.push_back({fallnummer, 0});
                if (!tarifzeilefehlt && fehlendebetraege != 0) {
                    if (ohnebetraege.empty() || ohnebetraege.back().fall != fallnummer) ohnebetraege.push_back({fallnummer, 0});
                    ohnebetraege.back().fehlend |= fehlendebetraege;
                }
                monatsnummer = monat;
                if (speicherdienste.fusszeileanzeigen)
                    fusszeile("Personalfall " + std::to_string(fallnummer) + " " + std::to_string(monat) + ". Monat");
            }
        }
        arbeit.vollziehen();
        // Every case is recalculated on disk: the main window goes back to the case and month it
        // showed, whatever failed in the tidying after the swap (told as such), as after a
        // recalculation whose every step succeeded.
        fallnummer = gezeigterfall;
        monatsnummer = gezeigtermonat;
        Fallkopf[20] = gezeigterreiter;
        Fallkopf[0] = static_cast<int16_t>(fallnummer - 1);
        const auto wiederzeigen = [] {
            // Files that did not open again after the swap are opened once more.
            if (!arbeitsdateienbereit()) arbeitsdateienoeffnen();
            if (speicherdienste.fallnummerfeldwert) fallnummereingabe = speicherdienste.fallnummerfeldwert();
            // Back to the case on screen; the recalculation creates no case.
            fallnummereingabe = std::clamp(fallnummereingabe, 1, std::max(1, fallanzahl));
            fallwiederzeigen();
        };
        // Showing the case again only follows; after a tidying that failed (the files not opened
        // again) or a step of it that fails, the buffers hold what no file does: the case and month
        // are loaded afresh from the files, or nothing is taken until they open.
        if (!arbeitsstandverworfen()) nachdemtausch(wiederzeigen);
        arbeitsstandnachbereiten();
    });
    tabellenmeldungruht = false;
    if (!gelungen) {
        // The working state holds the case and month where the loop stopped, computed: the main
        // window goes back to the case and month it showed, as after a recalculation that
        // succeeded, so that the next display neither shows nor saves another case.
        fallnummer = gezeigterfall;
        monatsnummer = gezeigtermonat;
        Fallkopf[20] = gezeigterreiter;
        Fallkopf[0] = static_cast<int16_t>(fallnummer - 1);
        arbeitsstandnachbereiten();
        if (!arbeitsdateienbereit()) return;
        fallnummereingabe = gezeigterfall;
        dateivorgang(fallwiederzeigen);
        tabellenmeldungruht = false;
        return;
    }
    if (!ohnetabellen.empty() || !ohnebetraege.empty()) tabellenlosefaellemelden(ohnetabellen, ohnebetraege);
}

}  // namespace soldara

#include "storage/jahresabschluss.h"

#include <algorithm>
#include <filesystem>

#include "calc/kvcode.h"
#include "calc/rechenstand.h"
#include "calc/tarifwerte.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "common/textsatz.h"
#include "platform/fenster.h"
#include "storage/einstellungen.h"
#include "storage/fallbestand.h"
#include "storage/ersetzungsjournal.h"
#include "storage/falldateien.h"
#include "storage/fallverwaltung.h"
#include "storage/jahresvorgaben.h"
#include "storage/jahreswechsel.h"
#include "storage/meldung.h"
#include "storage/speicherdienste.h"

namespace soldara {

namespace {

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

// Records the January file of the new year holds on each level, before anything is carried.
int januaranzahl(int jahr, int ebene) { return monatsdateisatzanzahl(jahr, ebene); }

void uebertragen(int y, int von, int bis) {
    fs::path ordner = benutzerpfad();
    const int neu = y + 1;
    // Year files: all cases take the whole file; a single case only its own record.
    for (int ebene = 0; ebene <= 2; ++ebene) {
        fs::path alt = dateisuchen(ordner, falldateiname(y, ebene, 13));
        fs::path ziel = dateisuchen(ordner, falldateiname(neu, ebene, 13));
        if (!fs::exists(alt) || fs::file_size(alt) < static_cast<uintmax_t>(bis) * stammsatzlaenge)
            throw Dateifehler("Die Jahresdatei " + alt.filename().string() + " fehlt oder ist zu kurz; es wurde nichts übertragen.");
        if (von == 1 && bis > 0) {
            std::string inhalt;
            {
                Satzdatei quelle(alt, stammsatzlaenge);
                std::vector<std::byte> alles;
                for (size_t k = 1; k <= quelle.satzanzahl(); ++k) {
                    auto satz = quelle.lesen(k);
                    alles.insert(alles.end(), satz.begin(), satz.end());
                }
                // Records of the new year above the carried cases stay as they were.
                if (fs::exists(ziel)) {
                    Satzdatei bisher(ziel, stammsatzlaenge);
                    for (size_t k = quelle.satzanzahl() + 1; k <= bisher.satzanzahl(); ++k) {
                        auto satz = bisher.lesen(k);
                        alles.insert(alles.end(), satz.begin(), satz.end());
                    }
                }
                dateiersetzen(ziel, alles);
            }
        } else if (bis > 0) {
            Satzdatei quelle(alt, stammsatzlaenge);
            Satzdatei(ziel, stammsatzlaenge).schreiben(static_cast<size_t>(von), quelle.lesen(static_cast<size_t>(von)));
        }
    }
    fs::path texte = fs::path(datenpfad) / "Texte";
    fs::path altkatalog = dateisuchen(texte, katalogname(y));
    fs::path neukatalog = dateisuchen(texte, katalogname(neu));
    bool kataloge = fs::exists(altkatalog) && fs::exists(neukatalog);
    // Level by level, each level's files opened once for all its cases: a case's records on one
    // level depend on nothing of the other levels.
    for (int ebene = 0; ebene <= 2; ++ebene) {
        Satzdatei dezember(dateisuchen(ordner, falldateiname(y, ebene, 12)), monatssatzlaenge);
        Satzdatei januar(dateisuchen(ordner, falldateiname(neu, ebene, 1)), monatssatzlaenge);
        Satzdatei jahr(dateisuchen(ordner, falldateiname(neu, ebene, 13)), stammsatzlaenge);
        for (int n = von; n <= bis; ++n) {
            // Gaps below a single carried case are filled with the template case.
            for (int luecke = static_cast<int>(januar.satzanzahl()) + 1; luecke < n; ++luecke) vorlagefallschreiben(neu, ebene, luecke);
            auto roh = dezember.lesen(static_cast<size_t>(n));
            monatssatz = monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge>(roh.data(), roh.size()));
            einmalzahlungenloeschen();
            januar.schreiben(static_cast<size_t>(n), monatssatzkodieren(monatssatz));
            auto stroh = jahr.lesen(static_cast<size_t>(n));
            stammsatz = stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(stroh.data(), stroh.size()));
            if (monatssatz.fallkopf[3] == 27) {
                stammsatz.beschriftungen = {"Zulage lt. Eingabe",          "Zulage lt. Eingabe",    "Zulage lt. Eingabe",
                                            "Sonstiger Bezug lt. Eingabe", "Dienstbezeichnung lt. Eingabe",
                                            "Einbehalt lt. Eingabe",       "Einbehalt lt. Eingabe", "Einbehalt lt. Eingabe"};
                stammsatz.beschriftung24 = stammsatz.beschriftung47 = "Sachbezug lt. Eingabe";
            }
            jahr.schreiben(static_cast<size_t>(n), stammsatzkodieren(stammsatz));
        }
    }
    if (kataloge) {
        Satzdatei altk(altkatalog, textsatzlaenge);
        Satzdatei neuk(neukatalog, textsatzlaenge);
        for (int n = von; n <= bis && n <= falltexthoechstfall; ++n) {
            const auto satz = static_cast<size_t>(falltextbasis + n);
            if (altk.satzanzahl() >= satz) neuk.schreiben(satz, altk.lesen(satz));
        }
    }
    // The case list ends with a blank spare behind the last case.
    for (int ebene = 0; ebene <= 2; ++ebene)
        if (bis >= 1 && januaranzahl(neu, ebene) == bis) vorlagefallschreiben(neu, ebene, bis + 1);
}

}  // namespace

void neuberechnungkvcodesetzen(int monat) {
    monatskvcodesetzen(monat - 1);
}

bool jahrfortschreiben(int y) {
    bool gelungen = dateivorgang([y] {
        int ebene = arbeitsebene;
        if (arbeitsjahr != y) jahrwaehlen(y);
        Sanduhr sanduhr;
        alledateienschliessen();
        int von = fallnummer, bis = fallnummer;
        if (befehlscode != 0) {
            von = 1;
            // Every case but the spare, counted from the January file of the old year.
            bis = monatsdateisatzanzahl(y, ebeneinfo) - 1;
        }
        // The new year is written and calculated level by level: a crash in between must leave it
        // as it was, so it becomes visible only as a whole.
        std::vector<fs::path> neuesjahr;
        for (int e = 0; e <= 2; ++e)
            for (const fs::path& d : ebenendateien(y + 1, e)) neuesjahr.push_back(d);
        Arbeitsvorgang arbeit(neuesjahr);
        uebertragen(y, von, bis);
        arbeitsebene = 0;
        arbeitsjahr = y + 1;
        arbeitsdateienoeffnen();
        jahresvorgabenladen();
        // Level by level: each case is computed on its own level's files alone, and the files of a
        // level are opened once for all its cases rather than once a case.
        for (int e = 0; e <= 2; ++e) {
            arbeitsebene = e;
            arbeitsdateienoeffnen();
            for (int n = von; n <= bis; ++n) {
                fallnummer = n;
                Fallkopf[20] = 0;
                monatsnummer = 1;
                fallmonatladen();
                for (size_t z = 0; z <= 55 && z < Eingabespalte.size(); ++z) Eingabespalte[z] = monatssatz.zeilen[z];
                const int16_t kuerzung = monatssatz.fallkopf[21];
                if (kuerzung == 0) Eingabespalte[2] = Eingabespalte[3] = 3100000;
                if (kuerzung == 1) Eingabespalte[2] = Eingabespalte[3] = 10000000;
                Fallkopf[20] = 0;
                dienstaufrufen(speicherdienste.kvcodeermitteln);
                dienstaufrufen(speicherdienste.monatberechnen);
                if (folgemonate) dienstaufrufen(speicherdienste.folgemonateberechnen);
                fusszeile("Satz " + std::to_string(n) + " von " + std::to_string(bis) + " Sätzen.");
            }
        }
        arbeit.vollziehen();
        if (befehlscode != 0) fallnummer = 1;
        Fallkopf[20] = 0;
        monatsnummer = 1;
        arbeitsebene = ebene;
        zieljahr = y + 1;
        // The new year is in place: entering it only tidies up.
        nachdemtausch([] {
            einstellungenspeichern();
            ebenewechseln();
        });
        jahresindex = y + 1 - 2008;
        jahresknoepfemarkieren();
    });
    if (gelungen) allefaelleneuberechnen();
    return gelungen;
}

void jahr2009fortschreiben() { jahrfortschreiben(2008); }
void jahr2010fortschreiben() { jahrfortschreiben(2009); }
void jahr2011fortschreiben() { jahrfortschreiben(2010); }

namespace {

// One message after recalculating all cases: the cases computed without a pay-table row in some
// month (their basic pay is 0 there).
void tabellenlosefaellemelden(const std::vector<int>& faelle) {
    constexpr size_t hoechstens = 20;  // more lines would not fit a message box
    std::string text = "Derzeit sind für die Dienstverhältnisse dieser Personalfälle noch keine Tariftabellen verfügbar:";
    for (size_t i = 0; i < faelle.size() && i < hoechstens; ++i) {
        const int fall = faelle[i];
        const size_t index = static_cast<size_t>(fall - 1);
        const std::string name = index < fallnamen.size() ? trimmen(fallnamen[index]) : std::string();
        text += "\rFall " + std::to_string(fall) + (name.empty() ? std::string() : ": " + name);
    }
    if (faelle.size() > hoechstens) text += "\rund " + std::to_string(faelle.size() - hoechstens) + " weitere";
    meldungzeigen(text, "Hinweis");
}

}  // namespace

void allefaelleneuberechnen() {
    const char* ebenen[] = {"INFO", "PLAN", "REAL"};
    std::string ebenenname = (arbeitsebene >= 0 && arbeitsebene <= 2) ? ebenen[arbeitsebene] : "";
    std::string text = "Das Neuberechnen   a l l e r   Personalfälle bezieht sich\rnach den derzeitigen Einstellungen auf\r- " +
                       benutzerordner + "\r- das Jahr " + std::to_string(arbeitsjahr) + "\r- die Arbeitsebene " + ebenenname +
                       ".\rDer Vorgang kann nicht rückgängig gemacht werden!\rDer Fortschritt wird in der Fußzeile angezeigt.";
    if (meldungzeigen(text, "Möchten Sie neu durchrechnen lassen?", Knoepfe::okabbrechen) != Antwort::ok) return;
    if (einstellungssatz.realsperre == 1 && arbeitsebene == ebenereal) {
        meldungzeigen("Da die Arbeitsebene REAL derzeit gesperrt ist, wirkt sich die Änderung der Vorgabewerte nicht auf die "
                      "bestehenden Fälle in REAL aus.",
                      "REAL gesperrt");
        return;
    }
    std::vector<int> ohnetabellen;
    const bool gelungen = dateivorgang([&ohnetabellen] {
        Sanduhr sanduhr;
        jahresvorgabenladen();
        // Every case but the spare; with the spare alone there is nothing to recalculate.
        const int n = fallanzahl - 1;
        // Cases are computed in order, so each working file is written once, front to back, a block
        // of cases at a time (as many as a month's records are read at once), never copied first.
        constexpr size_t blocksaetze = 64;
        Arbeitsvorgang arbeit(ebenenfalldateien(arbeitsjahr, arbeitsebene), blocksaetze);
        for (fallnummer = 1; fallnummer <= n; ++fallnummer) {
            for (monatsnummer = 1; monatsnummer <= 12; ++monatsnummer) {
                const int monat = monatsnummer;
                // The loading replaces every field of the month and master buffers and resets what
                // the case before left: nothing needs blanking first.
                fallmonatladen();
                Fallkopf[20] = static_cast<int16_t>(monat - 1);
                const int kasse = Fallkopf[25];
                if (ostschalter == 1 && (kasse == 6 || kasse == 29 || kasse == 30 || (kasse >= 36 && kasse <= 38)))
                    dienstaufrufen(speicherdienste.zusatzkassewaehlen);
                dienstaufrufen(speicherdienste.stufenaufstiegberechnen);
                neuberechnungkvcodesetzen(monat);
                dienstaufrufen(speicherdienste.monatberechnen);
                if (tarifzeilefehlt && (ohnetabellen.empty() || ohnetabellen.back() != fallnummer))
                    ohnetabellen.push_back(fallnummer);
                monatsnummer = monat;
                if (speicherdienste.fusszeileanzeigen)
                    fusszeile("Personalfall " + std::to_string(fallnummer) + " " + std::to_string(monat) + ". Monat");
            }
        }
        arbeit.vollziehen();
        fallnummer = 1;
        monatsnummer = 1;
        // Every case is recalculated on disk, but its files did not open again (the user has been
        // told so): nothing can be shown.
        if (!arbeitsdateienbereit()) return;
        if (speicherdienste.fallnummerfeldwert) fallnummereingabe = speicherdienste.fallnummerfeldwert();
        // Back to the case on screen; the recalculation creates no case.
        fallnummereingabe = std::clamp(fallnummereingabe, 1, std::max(1, fallanzahl));
        // The cases without pay tables are named together below, not month by month on screen.
        tabellenmeldungruht = true;
        fallwechseln();
        befehlscode = 0;
        dienstaufrufen(speicherdienste.monatwaehlen);
        tabellenmeldungruht = false;
    });
    tabellenmeldungruht = false;
    if (gelungen && !ohnetabellen.empty()) tabellenlosefaellemelden(ohnetabellen);
}

}  // namespace soldara

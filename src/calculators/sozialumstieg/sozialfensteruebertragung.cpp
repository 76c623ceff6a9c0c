// The transfer window's saving and its transfer into the case: the inputs into "SundE.ttt", the
// marker and the individual step increase into the master record, the result into November and
// December, and the rest of the year recalculated from November.

#include <filesystem>
#include <string>
#include <vector>

#include "calc/monatsstand.h"
#include "calculators/sozialumstieg/sozialfensterstand.h"
#include "calculators/sozialumstieg/sozialumstieg.h"
#include "common/arbeitsstand.h"
#include "common/monatssatz.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/stammsatz.h"
#include "mainwindow/blattereignisse.h"
#include "mainwindow/blattstand.h"
#include "mainwindow/monatsanzeige.h"
#include "mainwindow/zeilen/regeln.h"
#include "platform/dialoge.h"
#include "platform/fenster.h"
#include "storage/fallbestand.h"
#include "calculators/begleitdateien.h"
#include "storage/falldateien.h"
#include "storage/meldung.h"
#include "storage/satzjournal.h"

namespace soldara::sozialfenster {

namespace {

constexpr int16_t transfermarke = 22;

std::filesystem::path sundepfad() { return dateisuchen(benutzerpfad(), "SundE.ttt"); }

void ueberleitungssatzschreiben(int nummer, const Ueberleitungssatz& satz) {
    Satzdatei datei(sundepfad(), ueberleitungssatzlaenge);
    datei.schreiben(size_t(nummer), ueberleitungssatzkodieren(satz));
}

// The window's inputs as a record; `kennung` as given, the spare field as read.
Ueberleitungssatz satzbilden(int16_t kennung) {
    const Fensterstand& s = fensterstand();
    Ueberleitungssatz r = s.satz;
    r.name = el("Überzuleiten").text();
    r.kennung = kennung;
    r.nacheinstellung = el("SSOption1", 0).wert() != 0 ? 0 : 1;
    r.altgruppenindex = int16_t(s.altgruppe);
    r.altstufe = int16_t(std::max(0, el("Stufenliste").listenindex()));
    r.stufenbeginn = s.stufebeginn;
    r.vgzcent = float(betragswert(s.vgzcent)) * 100.0f;
    r.endstufenerhoehungcent = float(betragswert(s.endstufecent)) * 100.0f;
    r.sgruppenindex = int16_t(std::max(0, s.gruppeS));
    r.fallgruppensatz = int16_t(s.fallgruppennummer);
    r.gp = int16_t(s.gpschalter);
    r.s8 = int16_t(s.s8schalter);
    r.sonstigesbetrag = float(betragswert(s.sonstigescent));
    return r;
}

// Changes fields of the case's master record on disk and in the working state alike, so that the
// main window's next save keeps them.
void stammsatzaendern(int16_t merker, std::optional<int32_t> stufenerhoehungcent) {
    const auto roh = jahresdatei.lesen(size_t(fallnummer));
    Stammsatz stamm = stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge>(roh.data(), stammsatzlaenge));
    stamm.stammsatzmerker = merker;
    stammsatz.stammsatzmerker = merker;
    stammwerte.stammsatzmerker = merker;
    if (stufenerhoehungcent) {
        stamm.stammzeilenbetraege[0] = *stufenerhoehungcent;
        stammsatz.stammzeilenbetraege[0] = *stufenerhoehungcent;
        stammwerte.stammzeilenbetraege[8] = *stufenerhoehungcent;
    }
    jahresdatei.schreiben(size_t(fallnummer), stammsatzkodieren(stamm));
}

}  // namespace

std::optional<Ueberleitungssatz> ueberleitungssatzlesen(int nummer) {
    const std::filesystem::path pfad = sundepfad();
    std::error_code ec;
    // Read without creating: opening the window writes nothing.
    if (nummer < 1 || !std::filesystem::exists(pfad, ec)) return std::nullopt;
    try {
        if (const auto befund = sundedateipruefen(pfad)) {
            meldung(begleitdateischaden(*befund), "Überleitung");
            return std::nullopt;
        }
        Satzdatei datei;
        datei.lesendoeffnen(pfad, ueberleitungssatzlaenge);
        std::array<std::byte, ueberleitungssatzlaenge> roh{};
        datei.lesen(size_t(nummer), roh);
        if (satzleer(roh)) return std::nullopt;
        return ueberleitungssatzdekodieren(roh);
    } catch (const Dateifehler& fehler) {
        meldung(fehler.what(), "Überleitung");
        return std::nullopt;
    }
}

namespace {

// Saving and transferring write into "SundE.ttt": never into a damaged one. True when it is sound.
bool sundeschreibbar(const char* vorgang) {
    std::optional<std::string> befund;
    if (!dateivorgang([&] { befund = sundedateipruefen(sundepfad()); })) return false;
    if (befund) meldung(begleitdateischaden(*befund) + "\n" + vorgang, "Überleitung");
    return !befund;
}

}  // namespace

void abspeichern() { ueberleitungssatzschreiben(fensterstand().satznummer, satzbilden(fensterstand().satz.kennung)); }

void speichernundschliessen() {
    if (arbeitsjahr != 2009) {
        meldung("Speichern ist nur möglich, wenn das Jahr 2009 eingestellt ist.", "Nur in 2009");
    } else if (bindunggilt(fensterstand().bindung, "Überleitung") && sundeschreibbar("Es wurde nichts gespeichert.")) {
        // The record and the marker in the master record belong together: both or neither; after
        // a failure the case is loaded again as stored, without the marker.
        fallvorgang([] {
            satzvorgang([] {
                ueberleitungssatzschreiben(fallnummer, satzbilden(transfermarke));
                stammsatzaendern(transfermarke, std::nullopt);
            });
        });
    }
    fenster().entladen();
}

void uebertragen() {
    Fensterstand& s = fensterstand();
    if (arbeitsjahr != 2009) {
        meldung("Ein Übertrag ist nur möglich, wenn das Jahr 2009 eingestellt ist.", "Nur in 2009");
        return;
    }
    if (!el("fertig").sichtbar() || !s.zuordnung || !s.zuordnung->gueltig) {
        meldung("Bitte stellen Sie die Berechnung fertig,\rbevor Sie sie übertragen.", "Unfertig ...");
        return;
    }
    if (!bindunggilt(s.bindung, "Überleitung") || !sundeschreibbar("Es wurde nichts übertragen.")) return;
    const Zuordnungsergebnis z = *s.zuordnung;
    const int gruppeS = s.gruppeS;
    // The inputs ("SundE.ttt", created by the journal when missing), November and December, the
    // master record and the recalculation of the rest of the year are written in place together at
    // the end through the record journal, or none is: a failure or a crash halfway must not leave
    // November transferred and the master record not. The settings record too, which stores
    // November as the month on screen: a start after a crash must not open the untransferred case
    // in November, which showing would compute and save.
    fallvorgang([&] { satzvorgang([&] {
        abspeichern();
        int32_t erhoehung = 0;
        for (int m : {10, 11}) {
            Satzdatei& datei = monatsdateien[size_t(m)];
            const auto roh = datei.lesen(size_t(fallnummer));
            Monatssatz satz = monatssatzdekodieren(std::span<const std::byte, monatssatzlaenge>(roh.data(), monatssatzlaenge));
            const Uebertragungswerte u = uebertragungswerteberechnen(z, gruppeS, satz.fallkopf[4]);
            satz.fallkopf[0] = u.datumsart;
            satz.fallkopf[3] = 14;
            satz.fallkopf[4] = u.entgeltgruppe;
            satz.fallkopf[6] = u.stufe;
            satz.fallkopf[8] = 0;
            // Carried-over allowances end with the transfer: table S takes their place.
            for (int zeile = 12; zeile <= 14; ++zeile)
                if (satz.fallkopf[size_t(zeile - 1)] == 16 || satz.fallkopf[size_t(zeile - 1)] == 17) {
                    satz.fallkopf[size_t(zeile - 1)] = 0;
                    satz.zeilen[size_t(zeile)] = 0;
                }
            satz.datumsfeld = u.datum;
            // The individual step increase is paid in line 9 ("Individuelle Erhöh. d. Entgeltstufe",
            // the option set above) until the next step rise; it replaces whatever individual amount
            // the old group paid there, which the comparison pay already contains.
            satz.zeilen[9] = stufenerhoehungimmonat(u, m);
            datei.schreiben(size_t(fallnummer), monatssatzkodieren(satz));
            erhoehung = u.stufenerhoehungcent;
        }
        stammsatzaendern(transfermarke, erhoehung);
        // November and December from the transferred November on, and November shown: showing a
        // month computes and saves it, so it belongs to the same swap.
        Fallkopf[20] = 10;
        monatsnummer = 11;
        restjahrberechnen();
        monatsreiterwahl = 10;
        monatwaehlen();
    }); });
    // Transferred, the window moved the main window to November itself; failed, the main window
    // shows the case as stored again, in the month it showed. Either way the window stays bound to
    // the case on screen.
    s.bindung = jetzigebindung();
}

}  // namespace soldara::sozialfenster

#include "web/webdienste.h"

#include <filesystem>
#include <string>

#include "common/arbeitsstand.h"
#include "mainwindow/befehle/befehlsstand.h"
#include "mainwindow/hauptdienste.h"
#include "panel/tablettdienste.h"
#include "web/internetseite.h"
#include "web/seitentabelle.h"
#include "web/tabellenseiten.h"
#include "web/tarifarchiv.h"
#include "web/updatepruefung.h"
#include "web/vorschriften.h"
#include "web/zeilenhilfe.h"

namespace soldara {

void webregistrieren() {
    seitentabelleladen();
    hauptdienste.internetseiteoeffnen = internetseiteoeffnen;
    // The panel's pages open the same pages, by path or by a record of the link table.
    tablettdienste.internetseiteoeffnen = internetseiteoeffnen;
    // The regulation buttons of the allowance assistant's rate panel open their page even with
    // web pages switched off: the user asked for exactly that page.
    hauptdienste.regelungsseiteoeffnen = [](const std::string& pfad) {
        linknummer = 0;
        seiteoeffnen("000", pfad, false);
    };
    tablettdienste.linknummeroeffnen = [](const std::string& linkcode, int nummer) {
        linknummer = nummer;
        internetseiteoeffnen(linkcode, {});
    };
    // The help and the regulation button of every sheet row, and the regulation button of the
    // panel's pages, which put their row in `befehlscode`.
    hauptdienste.zeilenhilfeoeffnen = zeilenhilfeoeffnen;
    hauptdienste.vorschriftoeffnen = [](int zeile, int eintrag) { vorschriftoeffnen(zeile, eintrag); };
    tablettdienste.vorschriftoeffnen = [] { vorschriftoeffnen(befehlscode); };
    tablettdienste.internetupdatepruefen = internetupdatepruefen;
    // The program's own site is the office's server: the start page where one is entered.
    hauptdienste.programmseitehinweis = []() -> std::string {
        if (const auto adresse = internetadresse("010", ""))
            return " auf der Website des Programms:\r" + *adresse;
        return " auf der Website des Programms, für die noch keine Adresse eingerichtet ist.\r" + hosteintragen("produkt");
    };
    tablettdienste.adresshinweis = [](const std::string& name) { return dateihinweis(name); };
    hauptdienste.updatepruefen = updatebefehlausfuehren;
    hauptdienste.startupdatepruefen = startupdatepruefen;
    tablettdienste.dateiadresse = [](const std::string& name, int jahr) { return dateiadresse(name, jahr); };
    // The panel's download installs through the same checks and swap as every archive.
    tablettdienste.tarifarchiveinspielen = [](const std::filesystem::path& archiv, const std::filesystem::path& tarife,
                                              int jahr) {
        const Tarifarchivergebnis e = tarifarchiveinspielen(archiv, tarife, jahr);
        Tablettdienste::Tarifeinspielung ergebnis{e.ursache, 0};
        for (const std::string& name : e.eingespielt)
            if (name.ends_with(".ttt")) ++ergebnis.tabellen;
        return ergebnis;
    };
    // Row icon 7: the online pay table of the case's month.
    hauptdienste.tabellenseitewaehlen = tabellenseitesetzen;
}

}  // namespace soldara

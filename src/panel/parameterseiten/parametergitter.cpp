#include "panel/parameterseiten/parametergitter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "panel/tablett.h"
#include "panel/tablettdienste.h"
#include "platform/dialoge.h"
#include "platform/eingaberegeln.h"

namespace soldara {

Steuerelement& tablettfeld(std::string_view name, int index) { return tablett().steuer(name, index); }
Steuerelement& tablettgitterfeld() { return tablett().steuer("MSFlexGrid1"); }
Gitter& tablettgitter() { return tablettgitterfeld().gitter(); }

Gitter& gitteranlegen(int zeilen, int spalten, int festzeilen, int festspalten) {
    Gitter& g = tablettgitter();
    zelleunberuehrt();
    g.zeilensetzen(zeilen);
    g.spaltensetzen(spalten);
    g.festzeilensetzen(festzeilen);
    g.festspaltensetzen(festspalten);
    return g;
}

void knopfsetzen(const char* name, std::string_view beschriftung, int32_t links, int32_t oben, int32_t breite,
                 int32_t hoehe) {
    Steuerelement& k = tablettfeld(name);
    k.beschriftungsetzen(beschriftung);
    k.lagesetzen(links, oben, breite, hoehe);
    k.sichtbarsetzen(true);
}

Steuerelement& zeilesetzen(int index, std::string_view text, int32_t links, int32_t oben, int32_t breite, int32_t hoehe) {
    Steuerelement& z = tablettfeld("zeile", index);
    z.beschriftungsetzen(text);
    z.lagesetzen(links, oben, breite, hoehe);
    z.sichtbarsetzen(true);
    return z;
}

double zahlwert(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
    double wert = 0, stelle = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            if (stelle == 0) {
                wert = wert * 10 + (c - '0');
            } else {
                wert += (c - '0') * stelle;
                stelle /= 10;
            }
        } else if (c == '.' && stelle == 0) {
            stelle = 0.1;
        } else {
            break;
        }
    }
    return negativ ? -wert : wert;
}

std::string kommazupunkt(std::string_view text) {
    std::string t(text);
    if (size_t k = t.find(','); k != std::string::npos) t[k] = '.';
    return t;
}

std::optional<int64_t> zellzahlannehmen(std::string text, int64_t skala, int64_t hoechst, bool negativ,
                                        std::string_view format) {
    std::replace(text.begin(), text.end(), '.', ',');
    return zahlannehmbar(text, skala, hoechst, negativ, format);
}

std::optional<Festkomma> anteilzellenehmen(std::string_view text) {
    std::string t = trimmen(text);
    if (zeichenanzahl(t) > 7) {
        if (kommazupunkt(t).rfind("100.", 0) != 0) {
            meldung("Bitte geben Sie höchstens sieben Zeichen ein, zum Beispiel 82,1400. Der bisherige Wert bleibt erhalten.",
                    "Eingabefehler", Knoepfe::ok, Symbol::ausruf);
            return std::nullopt;
        }
        t = "100";
    }
    const auto wert = zellzahlannehmen(t, Festkomma::skala, 101 * Festkomma::skala, false, "##0.0000");
    if (!wert) return std::nullopt;
    return Festkomma::ausroh(*wert);
}

int64_t ganzgerade(double wert) { return static_cast<int64_t>(std::nearbyint(wert)); }

std::string ganztext(int64_t wert) { return std::to_string(wert); }

std::string landname(int land) { return trimmen(auswahleintrag(2, land)); }

void verweisoeffnen(const std::string& linkcode, const std::string& pfad) {
    tablettdienstausfuehren(tablettdienste.internetseiteoeffnen, linkcode, pfad);
}

void linksatzoeffnen(const std::string& linkcode, int linknummer) {
    tablettdienstausfuehren(tablettdienste.linknummeroeffnen, linkcode, linknummer);
}

void sonderzahlungsgesetzoeffnen() {
    // The federal administration East follows the law of the postal successor companies.
    if (Fallkopf[2] == 17) verweisoeffnen("310", "P/Postnachfolgeunternehmen");
    // The Länder's pages lie on an information site the program has no address for: an empty path
    // gets the opener's no-page message instead of an address that leads nowhere.
    else verweisoeffnen("000", "");
}

void seiteschliessen() { tablettschliessen(); }

void seiteschliessenblattzeigen() {
    tablettschliessen();
    if (formulargeladen("form1"))
        if (Steuerelement* blatt = formular("form1").suchen("SSPanel1")) blatt->sichtbarsetzen(true);
}

void klickzweig(int seite, const char* feld, std::function<void()> zweig) {
    seitenzweigregistrieren(seite, feld, Poolereignis::klick,
                            [zweig = std::move(zweig)](Steuerelement&, int&, int) { zweig(); });
}

namespace {
bool zellegetippt = false;
}  // namespace

void zellegeaendert() { zellegetippt = true; }
void zelleunberuehrt() { zellegetippt = false; }

void zelleverlassenzweig(int seite, std::function<void(Gitter& g, bool getippt)> zweig) {
    feldzweig(seite, "MSFlexGrid1", Poolereignis::zellverlassen, [zweig = std::move(zweig)](Steuerelement& feld) {
        const bool getippt = zellegetippt;
        zellegetippt = false;
        zweig(feld.gitter(), getippt);
    });
}

void gittertastenzweig(int seite, std::function<void(Gitter& g, int& taste)> zweig) {
    seitenzweigregistrieren(seite, "MSFlexGrid1", Poolereignis::tastendruck, [zweig = std::move(zweig)](Steuerelement& feld, int& gedrueckt, int) {
        // Enter takes the cell (and may move on); any other key that changed the text types into it.
        const int code = gedrueckt;
        const std::string vorher = feld.gitter().text();
        zweig(feld.gitter(), gedrueckt);
        if (code != taste::eingabe && feld.gitter().text() != vorher) zellegeaendert();
    });
}

void feldzweig(int seite, const char* feld, Poolereignis art, std::function<void(Steuerelement& feld)> zweig) {
    seitenzweigregistrieren(seite, feld, art, [zweig = std::move(zweig)](Steuerelement& f, int&, int) { zweig(f); });
}

bool gittergrundtaste(Gitter& g, int code) {
    if (code == taste::rueck) {
        std::string t = g.text();
        if (!t.empty()) {
            // One character, also when it is a multi-byte one.
            size_t n = t.size() - 1;
            while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
            t.erase(n);
            g.textsetzen(t);
        }
        return true;
    }
    if (code >= '0' && code <= '9') {
        g.textsetzen(g.text() + static_cast<char>(code));
        return true;
    }
    return false;
}

}  // namespace soldara

#include "tables/tarifeditor.h"

#include <algorithm>

#include "common/arbeitsdateien.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/dateisperren.h"
#include "common/satzdatei.h"
#include "common/satzkodierung.h"
#include "common/tarifsatz.h"
#include "common/textsatz.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/form1.h"
#include "mainwindow/hauptdienste.h"
#include "mainwindow/zeilen/listenladen.h"
#include "platform/dialoge.h"
#include "platform/eingaberegeln.h"
#include "platform/fenster.h"
#include "tables/fensterbau.h"
#include "storage/falldateien.h"
#include "storage/meldung.h"
#include "storage/tarifstand.h"
#include "tables/abschnittstexte.h"
#include "tables/tariftabellen.h"

namespace soldara {

std::function<void()> tarifdruckhook;

namespace {

// A pay amount is never negative; the largest of the shipped tables is below 13.000,00.
constexpr int64_t hoechsttarifcent = 9999999;
constexpr int32_t hellgrau = 0x00E0E0E0;
constexpr int32_t gelb = 0x0000FFFF;
constexpr int fase_flach = 0, fase_innen = 1, fase_erhaben = 2;
// The client area the controls and the copy strip need, twips.
constexpr int32_t innenbreite = 12000, innenhoehe = 8770;

Tarifeditorstand stand;
// Set while the copy strip fills its lists, so that the lists do not mirror each other then.
bool kopierlistenfuellen = false;

Formular& fenster() { return formular("Tarife"); }
Steuerelement& el(std::string_view name, int index = -1) { return fenster().steuer(name, index); }

const Tarifabschnitt& abschnitt() { return tarifabschnitte()[static_cast<size_t>(stand.abschnitt)]; }
int aktuellersatz() { return tarifsatzadresse(stand.gebiet, abschnitt().start, stand.zeile); }

std::string katalogtext(int satz, bool getrimmt) {
    if (!textkatalog.offen() || satz < 1) return {};
    if (getrimmt) return textsatzlesen(textkatalog, static_cast<size_t>(satz));
    std::array<std::byte, textsatzlaenge> roh{};
    textkatalog.lesen(static_cast<size_t>(satz), roh);
    std::string text = auswindows1252(std::string_view(reinterpret_cast<const char*>(roh.data()), roh.size()));
    std::replace(text.begin(), text.end(), '\0', ' ');
    return text;
}

Abschnittslage lage() {
    return {stand.abschnitt, stand.gebiet, Fallkopf[2], arbeitsjahr, stand.monatsindex};
}

std::string monatsname() {
    const size_t i = static_cast<size_t>(stand.monatsindex);
    return i < monatsnamen.size() ? monatsnamen[i] : std::string();
}

void titelsetzen() {
    fenster().beschriftungsetzen(kommentartitel(monatsname(), arbeitsjahr,
                                                tarifkommentarlesen(tarifkommentarpfad(), arbeitsjahr, stand.monatsindex + 1)));
}

void zeilennameanzeigen() {
    const std::string name = trimmen(stand.zeilennamen[static_cast<size_t>(std::clamp(stand.zeile, 1, 31) - 1)]);
    el("SSPanel1").beschriftungsetzen(std::to_string(aktuellersatz() - stand.gebiet * tarifgebietsaetze) + "  (" + name + ")");
    el("Namedoppelt").beschriftungsetzen(name);
}

void zeileanzeigen() {
    stand.zeile = static_cast<int>(el("ssScroll1").wert());
    const Tarifsatz s = tarifsatzlesen(stand.monatsindex, aktuellersatz());
    for (int k = 0; k < tarifspalten; ++k) el("fieldboxes", k).textsetzen(tarifbetragtext(s.betraege[static_cast<size_t>(k)]));
    zeilennameanzeigen();
}

void zulagenbeschriften() {
    const auto texte = zulagentexte(lage(), stand.zeile, [](int n) { return katalogtext(n, false); });
    for (size_t k = 0; k < texte.size(); ++k) el("label", static_cast<int>(k)).beschriftungsetzen(texte[k]);
}

void abschnittwaehlen(int i) {
    stand.abschnitt = i;
    for (int k = 0; k < tarifabschnittanzahl; ++k) {
        for (const char* name : {"Schalter", "von"}) {
            el(name, k).hintergrundfarbesetzen(k == i ? gelb : hellgrau);
            el(name, k).aussenfasesetzen(fase_flach);
        }
    }
    const bool zulagen = zulagenabschnitt(i);
    for (int k = 0; k < tarifspalten; ++k) {
        const bool sichtbar = !zulagen || k <= 18;
        el("label", k).sichtbarsetzen(sichtbar);
        el("fieldboxes", k).sichtbarsetzen(sichtbar);
    }
    const Abschnittstexte t = abschnittstexte(
        lage(), [](int n) { return katalogtext(n, true); }, [](int n) { return katalogtext(n, false); },
        [](int e) { return trimmen(auswahleintrag(5, e)); });
    stand.zeilennamen = t.zeilennamen;
    for (int k = 0; k < tarifspalten; ++k) el("label", k).beschriftungsetzen(t.beschriftungen[static_cast<size_t>(k)]);
    Steuerelement& regler = el("ssScroll1");
    regler.grenzensetzen(1, abschnitt().zeilen);
    stand.zeile = 1;
    if (regler.wert() != 1)
        regler.wertsetzen(1);  // shows the row through Change
    else
        zeileanzeigen();
    el("Schalter", i).aussenfasesetzen(fase_innen);
}

// A save refused or failed: nothing was stored. The tables are read afresh when another program
// changed them, and the row shows what they hold. A failed file call is told as the file error it is.
void speichernabgelehnt(const Dateifehler& fehler) {
    if (dynamic_cast<const Tarifspeicherungabgelehnt*>(&fehler) || dynamic_cast<const Riegelbelegt*>(&fehler))
        meldung(fehler.what(), "Tariftabellen", Knoepfe::ok, Symbol::ausruf);
    else
        dateifehlerzeigen(fehler.what());
    tarifaenderungaufnehmen();
    zeileanzeigen();
}

// Enter in amount field k: the amount, taken by the sheet's rules, into this month and every later
// month. A refused text stores nothing and the field shows the amount the table holds.
void betragspeichern(int k) {
    Steuerelement& feld = el("fieldboxes", k);
    try {
        int64_t cent = tarifsatzlesen(stand.monatsindex, aktuellersatz()).betraege[static_cast<size_t>(k)];
        const bool genommen = fensterbetragannehmen(feld, cent, hoechsttarifcent);
        feld.textsetzen(tarifbetragtext(static_cast<int32_t>(cent)));
        if (!genommen) {
            feld.fokussetzen();
            return;
        }
        tarifbetragfortschreiben(stand.monatsindex, aktuellersatz(), k, static_cast<int32_t>(cent));
    } catch (const Dateifehler& fehler) {
        speichernabgelehnt(fehler);
    }
}

void nullstellen() {
    try {
        tarifsatznullen(stand.monatsindex, aktuellersatz());
    } catch (const Dateifehler& fehler) {
        speichernabgelehnt(fehler);
        return;
    }
    for (int k = 0; k < tarifspalten; ++k) el("fieldboxes", k).textsetzen("0");
}

// Carries the field texts von..bis to the next row (shown only; Enter stores each).
void weitertragen(int von, int bis, bool amendeauchzuruecklegen) {
    Steuerelement& regler = el("ssScroll1");
    const bool letzte = static_cast<int>(regler.wert()) >= abschnitt().zeilen;
    if (letzte && !amendeauchzuruecklegen) return;
    std::vector<std::string> texte;
    for (int k = von; k <= bis; ++k) texte.push_back(el("fieldboxes", k).text());
    if (!letzte) regler.wertsetzen(regler.wert() + 1);
    for (int k = von; k <= bis; ++k) el("fieldboxes", k).textsetzen(texte[static_cast<size_t>(k - von)]);
}

void schliessen() { fenster().entladen(); }

// --- comment strip

void kommentarezeigen() {
    const Tarifkommentar k = tarifkommentarlesen(tarifkommentarpfad(), arbeitsjahr, stand.monatsindex + 1);
    for (int i = 0; i < 4; ++i) el("Zeile", i).textsetzen(trimmen(k.zeilen[static_cast<size_t>(i)]));
    titelsetzen();
    el("Titeleingabe").sichtbarsetzen(true);
}

// --- copy strip

void quellmonatefuellen() {
    Steuerelement& liste = el("Quelltabelle");
    liste.listeleeren();
    const std::string jahr = el("Quelljahr").eintrag(std::max(0, el("Quelljahr").listenindex()));
    for (int n = 1; n <= 12; ++n) liste.eintraghinzufuegen(jahr + "_" + std::to_string(n) + "er Tarife");
    liste.listenindexsetzen(0);
}

void monatsknoepfebeschriften(bool zweiterstrich) {
    const std::string jahr = el("Zieljahr").eintrag(std::max(0, el("Zieljahr").listenindex()));
    for (int n = 1; n <= 12; ++n)
        el("Zieltabelle", n).beschriftungsetzen("nach " + jahr + "_" + std::to_string(n) + (zweiterstrich ? "_" : "") +
                                                "er Tarife kopieren");
}

void kopierstreifenzeigen() {
    kopierlistenfuellen = true;
    el("Kopieauswahl").sichtbarsetzen(false);
    for (const char* name : {"Quellgebiet", "Zielgebiet"}) {
        Steuerelement& l = el(name);
        l.listeleeren();
        for (int g = 0; g < 18; ++g) l.eintraghinzufuegen(trimmen(auswahleintrag(2, g)));
        l.listenindexsetzen(0);
    }
    for (const char* name : {"Quelljahr", "Zieljahr"}) {
        Steuerelement& l = el(name);
        l.listeleeren();
        for (int j = 2008; j <= 2012; ++j) l.eintraghinzufuegen(std::to_string(j));
        l.listenindexsetzen(0);
    }
    quellmonatefuellen();
    for (const char* name : {"Quelldienst", "Zieldienst"}) {
        Steuerelement& l = el(name);
        l.listeleeren();
        for (const auto& a : tarifabschnitte()) l.eintraghinzufuegen(trimmen(a.beschriftung));
        l.eintraghinzufuegen(std::string(name) == "Quelldienst" ? "A-B-C-W-R-Beamte + Anwärter" : "A-B-C-R-W-Beamte + Anwärter");
        l.eintraghinzufuegen("ABCW-West-Ost");
        l.listenindexsetzen(0);
    }
    monatsknoepfebeschriften(true);
    kopierlistenfuellen = false;
    el("Kopieauswahl").sichtbarsetzen(true);
}

void kopieren(int zielknopf) {
    Tarifkopie k{};
    k.quelljahr = 2008 + el("Quelljahr").listenindex();
    k.quellmonat = el("Quelltabelle").listenindex() + 1;
    k.quellgebiet = el("Quellgebiet").listenindex();
    k.quelleintrag = el("Quelldienst").listenindex();
    k.zieljahr = 2008 + el("Zieljahr").listenindex();
    k.zielmonat = zielknopf;
    k.zielgebiet = el("Zielgebiet").listenindex();
    k.zieleintrag = el("Zieldienst").listenindex();
    try {
        if (auto grund = tarifekopieren(k)) meldung(*grund, "Selektives Kopieren");
    } catch (const Dateifehler& fehler) {
        speichernabgelehnt(fehler);
    }
}

// --- design

Steuerelement& anlegen(Formular& f, Steuerart art, std::string_view name, int index, int32_t l, int32_t o, int32_t b,
                       int32_t h, std::string_view text = {}) {
    return steuerelementanlegen(f, art, name, index, l, o, b, h, text);
}

void kommentarstreifenentwerfen(Formular& f) {
    Steuerelement& tafel = anlegen(f, Steuerart::tafel, "Titeleingabe", -1, 0, 0, 12000, 2100);
    tafel.hintergrundfarbesetzen(rgbfarbe(255, 255, 192));
    anlegen(f, Steuerart::beschriftung, "Label2", -1, 240, 120, 6000, 255, "Texte für die Titelzeile").behaeltersetzen(&tafel);
    for (int i = 0; i < 4; ++i) {
        Steuerelement& z = anlegen(f, Steuerart::textfeld, "Zeile", i, 240, 420 + i * 360, 9000, 315);
        z.maxlaengesetzen(tarifkommentarbreite);
        z.behaeltersetzen(&tafel);
    }
    anlegen(f, Steuerart::knopf, "SSCommand5", -1, 9600, 420, 1800, 400, "Schließen").behaeltersetzen(&tafel);
    f.feld("Zeile").beiTastendruck([](Steuerelement& e, int& zeichen) {
        if (zeichen != taste::eingabe) return;
        zeichen = 0;
        kommentarzeileschreiben(arbeitsjahr, stand.monatsindex + 1, e.index(), e.text());
        titelsetzen();
    });
    f.steuer("SSCommand5").beiKlick([](Steuerelement&) { el("Titeleingabe").sichtbarsetzen(false); });
    tafel.sichtbarsetzen(false);
}

void kopierstreifenentwerfen(Formular& f) {
    Steuerelement& tafel = anlegen(f, Steuerart::tafel, "Kopieauswahl", -1, 0, 0, 12000, 8700);
    auto drin = [&](Steuerelement& e) -> Steuerelement& {
        e.behaeltersetzen(&tafel);
        return e;
    };
    drin(anlegen(f, Steuerart::beschriftung, "Label3", -1, 240, 120, 8000, 300, "Selektives Kopieren der Tarifdateien "))
        .schriftsetzen(Schrift{"Arial", 12, true, false, false});
    drin(anlegen(f, Steuerart::beschriftung, "Label4", -1, 240, 600, 3000, 255, "Quelle"));
    drin(anlegen(f, Steuerart::beschriftung, "Label5", -1, 6000, 600, 3000, 255, "Ziel"));
    drin(anlegen(f, Steuerart::liste, "Quelljahr", -1, 240, 900, 1200, 1300));
    drin(anlegen(f, Steuerart::liste, "Quelltabelle", -1, 1560, 900, 2200, 2800));
    drin(anlegen(f, Steuerart::liste, "Quellgebiet", -1, 240, 3800, 2600, 2600));
    drin(anlegen(f, Steuerart::liste, "Quelldienst", -1, 3000, 3800, 2700, 4200));
    drin(anlegen(f, Steuerart::liste, "Zieljahr", -1, 6000, 900, 1200, 1300));
    drin(anlegen(f, Steuerart::liste, "Zielgebiet", -1, 6000, 3800, 2600, 2600));
    drin(anlegen(f, Steuerart::liste, "Zieldienst", -1, 8760, 3800, 2700, 4200));
    for (int t = 1; t <= 13; ++t)
        drin(anlegen(f, Steuerart::knopf, "Zieltabelle", t, 7320 + (t - 1) % 2 * 2300, 900 + (t - 1) / 2 * 400, 2250, 360));
    f.steuer("Zieltabelle", 13).beschriftungsetzen("Alle 12 Monate kopieren");
    drin(anlegen(f, Steuerart::knopf, "Schließen", -1, 240, 8100, 1800, 400, "Schließen"));

    f.steuer("Quelljahr").beiKlick([](Steuerelement& e) {
        if (kopierlistenfuellen) return;
        quellmonatefuellen();
        el("Zieljahr").listenindexsetzen(e.listenindex());
    });
    f.steuer("Quellgebiet").beiKlick([](Steuerelement& e) {
        if (!kopierlistenfuellen) el("Zielgebiet").listenindexsetzen(e.listenindex());
    });
    f.steuer("Quelldienst").beiKlick([](Steuerelement& e) {
        if (!kopierlistenfuellen) el("Zieldienst").listenindexsetzen(e.listenindex());
    });
    f.steuer("Zieljahr").beiKlick([](Steuerelement&) {
        if (!kopierlistenfuellen) monatsknoepfebeschriften(false);
    });
    f.feld("Zieltabelle").beiKlick([](Steuerelement& e) { kopieren(e.index()); });
    f.steuer("Schließen").beiKlick([](Steuerelement&) { el("Kopieauswahl").sichtbarsetzen(false); });
    tafel.sichtbarsetzen(false);
}

void entwerfen(Formular& f) {
    f.lagesetzen(0, 0, 12000, 8700);
    f.tastenvorschausetzen(true);
    f.schriftsetzen(Schrift{"MS Sans Serif", 8.25, true, false, false});

    anlegen(f, Steuerart::beschriftung, "Label6", -1, 120, 120, 3400, 255, "1. Wählen Sie das Tarifgebiet:");
    anlegen(f, Steuerart::auswahlliste, "Tarifgebiet", -1, 120, 400, 3400, 315);
    anlegen(f, Steuerart::beschriftung, "Label7", -1, 120, 800, 3400, 255, "2. Dienstverhältnis:");
    const auto& abschnitte = tarifabschnitte();
    for (int i = 0; i < tarifabschnittanzahl; ++i) {
        const bool links = i <= 21;
        const int32_t x = links ? 120 : 3720;
        const int32_t y = 1080 + (links ? i : i - 22) * 285;
        anlegen(f, Steuerart::knopf, "Schalter", i, x, y, 2700, 270, abschnitte[static_cast<size_t>(i)].beschriftung)
            .ausrichtungsetzen(0);
        anlegen(f, Steuerart::beschriftung, "von", i, x + 2720, y, 760, 270,
                " ab " + std::to_string(abschnitte[static_cast<size_t>(i)].start));
    }
    anlegen(f, Steuerart::beschriftung, "Label8", -1, 7320, 120, 4500, 255, "3. Wählen Sie mit dem Schieberegler die Gehaltsgruppe");
    anlegen(f, Steuerart::bildlauf, "ssScroll1", -1, 7320, 400, 4500, 255);
    anlegen(f, Steuerart::tafel, "SSPanel1", -1, 7320, 700, 4500, 300);
    anlegen(f, Steuerart::beschriftung, "Label9", -1, 7320, 1060, 2400, 255, "4. Geben Sie die Werte ein für");
    anlegen(f, Steuerart::beschriftung, "Namedoppelt", -1, 9720, 1060, 2100, 255);
    anlegen(f, Steuerart::beschriftung, "Label10", -1, 9720, 1300, 2100, 255, "(Entertaste speichert)");
    for (int k = 0; k < tarifspalten; ++k) {
        anlegen(f, Steuerart::tafel, "label", k, 7320, 1600 + k * 230, 2900, 225);
        anlegen(f, Steuerart::textfeld, "fieldboxes", k, 10240, 1600 + k * 230, 1580, 225).ausrichtungsetzen(1);
    }
    struct Knopf {
        const char* name;
        const char* bild;
        const char* tip;
    };
    const Knopf knoepfe[] = {
        {"SSCommand1", "schliessen", "Schließen"},
        {"SSCommand2", "drucker", "Drucken"},
        {"SSCommand3", "seiten", "Selektives Kopieren"},
        {"SSCommand4", "stift", "Texte für die Titelzeile"},
        {"Nullstellung", "liste", "Setzt alle Werte dieses Datensatzes auf Null - auch in allen Folgemonaten!!!"},
        {"Grundgehaltkopieren", "folgemonate", "Kopiert Grundgehalter in nächsten Satz"},
        {"SSCommand7", "pfeilegruen", "Kopiert die Beträge des Familienzuschlags in den folgenden Datensatz"},
    };
    for (int i = 0; i < 7; ++i) {
        Steuerelement& k = anlegen(f, Steuerart::knopf, knoepfe[i].name, -1, 7320 + i * 620, 7900 + 330, 560, 420);
        k.bildnamesetzen(knoepfe[i].bild);
        k.hinweistextsetzen(knoepfe[i].tip);
    }
    kommentarstreifenentwerfen(f);
    kopierstreifenentwerfen(f);

    f.feld("Schalter").beiKlick([](Steuerelement& e) { abschnittwaehlen(e.index()); });
    f.feld("Schalter").beiMauseintritt([](Steuerelement& e) {
        if (e.index() == stand.abschnitt) return;
        e.aussenfasesetzen(fase_erhaben);
        el("von", e.index()).aussenfasesetzen(fase_erhaben);
    });
    f.feld("Schalter").beiMausaustritt([](Steuerelement& e) {
        if (e.index() == stand.abschnitt) return;
        e.aussenfasesetzen(fase_flach);
        el("von", e.index()).aussenfasesetzen(fase_flach);
    });
    f.steuer("Tarifgebiet").beiKlick([](Steuerelement& e) {
        stand.gebiet = std::max(0, e.listenindex());
        abschnittwaehlen(stand.abschnitt);
    });
    f.steuer("ssScroll1").beiAenderung([](Steuerelement& e) {
        stand.zeile = static_cast<int>(e.wert());
        if (zulagenabschnitt(stand.abschnitt)) zulagenbeschriften();
        zeileanzeigen();
    });
    f.steuer("ssScroll1").beiBildlauf([](Steuerelement&) { zeileanzeigen(); });
    f.steuer("ssScroll1").beiTasteauf([](Steuerelement&, int&, int) { zeileanzeigen(); });
    f.feld("fieldboxes").beiTastendruck([](Steuerelement& e, int& zeichen) {
        if (zeichen != taste::eingabe) return;
        zeichen = 0;
        betragspeichern(e.index());
    });
    // A double click clears the field (nothing is stored until Enter).
    f.feld("fieldboxes").beiDoppelklick([](Steuerelement& e) { e.textsetzen("0"); });
    f.steuer("Nullstellung").beiKlick([](Steuerelement&) { nullstellen(); });
    f.steuer("Grundgehaltkopieren").beiKlick([](Steuerelement&) { weitertragen(0, 15, true); });
    f.steuer("SSCommand7").beiKlick([](Steuerelement&) { weitertragen(15, 26, false); });
    f.steuer("SSCommand1").beiKlick([](Steuerelement&) { schliessen(); });
    f.steuer("SSCommand2").beiKlick([](Steuerelement&) { befehlausfuehren(tarifdruckhook, "Der Druck der Tariftabelle"); });
    f.steuer("SSCommand3").beiKlick([](Steuerelement&) { kopierstreifenzeigen(); });
    f.steuer("SSCommand4").beiKlick([](Steuerelement&) { kommentarezeigen(); });

    f.beiLaden([](Formular& fo) {
        monatsnamensetzen();
        // The month the window opened with stays its month; the page code may change meanwhile.
        stand = Tarifeditorstand{};
        stand.monatsindex = (seitencode >= 151 && seitencode <= 162) ? seitencode - 151 : std::clamp<int>(Fallkopf[20], 0, 11);
        // Over the main window, but whole even where the main window is smaller than the columns.
        ueberhauptfensterlegen(fo, innenbreite, innenhoehe);
        titelsetzen();
        Steuerelement& gebiete = fo.steuer("Tarifgebiet");
        gebiete.listeleeren();
        for (int g = 0; g < 18; ++g) gebiete.eintraghinzufuegen(trimmen(auswahleintrag(2, g)));
        stand.gebiet = std::clamp<int>(Fallkopf[2], 0, 17);
        gebiete.listenindexsetzen(stand.gebiet);
        fo.steuer("ssScroll1").grenzensetzen(1, 21);
        fo.steuer("ssScroll1").wertsetzen(1);
        abschnittwaehlen(tarifabschnittzuschema(Fallkopf[4]));
    });
    escapeschliesst(f);
    // Closing reopens the working files, so that the calculation reads what was copied.
    f.beiEntladen([](Formular&, int&) { arbeitsdateienoeffnen(); });
}

}  // namespace

const Tarifeditorstand& tarifeditorstand() { return stand; }

void tarifeditorerneuern() {
    if (formulargeladen("Tarife")) zeileanzeigen();
}

void tarifeditoranmelden() { formularanmelden("Tarife", entwerfen); }

}  // namespace soldara

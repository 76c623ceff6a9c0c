/*
 * Fills the option lists of the sheet rows for the working year and derives the button captions
 * from them. auswahllistenladen runs the year's builders, which copy ranges of catalogue records
 * into a row and then write fixed or computed texts over single entries, so within a row the order
 * of the calls decides which text stands. An entry's position is the code that Fallkopf stores and
 * the rules test, so a text may be reworded but not moved. auswahlknoepfebeschriften first brings
 * the case-dependent texts up to date and then sends each caption from auswahlknopftext to the
 * display callback.
 */
#include "mainwindow/zeilen/listenladen.h"

#include <cmath>

#include "calc/dienste.h"
#include "calc/jahreswerte.h"
#include "common/arbeitsstand.h"
#include "common/auswahllisten.h"
#include "common/satzkodierung.h"
#include "common/zeilenverweise.h"
#include "mainwindow/zeilen/auswahlstand.h"
#include "mainwindow/zeilen/listenhilfe.h"
#include "platform/zahlformat.h"
#include "storage/falldateien.h"

namespace soldara {

using namespace auswahl;

namespace {

// A rate as plain decimal text with the decimal comma and no trailing zeros ("16,1", "11").
std::string satztext(double prozent) { return zahlformatieren(prozent, ""); }
std::string satztext(Festkomma prozent) { return satztext(prozent.alsdouble()); }

// The rate of the KV rate codes: entry m of row 53, codes 2m and 2m + 1 of row 37.
double kvrate(int m) { return m < 10 ? 16.1 + m / 10.0 : 10.0 + m / 10.0; }

// The 41 texts are entries 0 to 40 of row 48, the bounds of the loop in auswahllistenladen. The
// padding in "100 " is trimmed there before the percent sign is added.
constexpr const char* tarifprozente[] = {
    "100 ",  "99,00", "98,75", "98,00", "97,50", "97,00", "96,25", "96,00", "95,00", "94,00", "93,75",
    "93,00", "92,50", "92,00", "91,25", "91,00", "90,00", "89,00", "88,75", "88,00", "87,50", "87,00",
    "86,25", "86,00", "85,00", "84,00", "83,75", "83,00", "82,50", "82,00", "81,25", "81,00", "80,00",
    "79,00", "78,75", "78,00", "77,50", "77,00", "76,25", "76,00", "75,00"};

// Year entries of the supplementary-pension funds of row 25: entry, 2008 and 2009, from 2010.
struct Kassentext { int eintrag; const char* bis2009; const char* ab2010; };
// These texts replace the catalogue records at the same positions: entry 6, for example, covers
// record 5466, since row 25 starts at record 5460.
constexpr Kassentext kassentexte[] = {
    {6, "VBL-OST bis EGr. 9 Bund", "VBL-Abr.-Verband OST"},
    {9, "ZVK f. Gemeinden in Brandenburg", "ZVK f. Gemeinden in Brandenburg"},
    {14, "ZVK f. Gdn. in Mecklenb.-Vorp.", "ZVK f. Gdn. in Mecklenb.-Vorp."},
    {25, "ZVK f.Gemeinden in Sachsen", "ZVK f.Gemeinden in Sachsen"},
    {26, "ZVK f.Gdn. in Sachsen-Anhalt", "ZVK f.Gdn. in Sachsen-Anhalt"},
    {28, "ZVK für Gemeinden in Thüringen", "ZVK für Gemeinden in Thüringen"},
    {29, "VBL-OST bis EGr. 9 Länder", "VBL-OST Länder"},
    {30, "VBL-OST bis EGr. 9 VKA", "VBL-OST VKA"},
    {36, "VBL-OST ab EGr. 10 Bund", "VBL-OST Bund"},
    {37, "VBL-OST ab EGr. 10 Länder", "VBL-OST Länder"},
    {38, "VBL-OST ab EGr. 10 VKA", "VBL-OST VKA"},
};

constexpr const char* einbehalte[] = {
    "- Einbehalt lt. Eingabe", "- Vermögenswirksame Anlage", "- Sparrate mit Riesterförderung",
    "- ESt § 3 Gehaltsumw. lfd.Gehalt", "- ESt § 3 Gehaltsumw. Einmalzahlung", "- ESt §40b Gehaltsumw. lfd.Gehalt",
    "- ESt §40b Gehaltsumw. Einmalzahlung", "- Freiw. Altersvorsorge", "- Freiw. Beihilfebeitrag", "- Bausparrate"};
constexpr const char* erstattungen[] = {
    "+ Beihilfe", "+ Reisekostenerstattung", "+ Fahrkostenzuschuss", "+ Essenszuschuss", "+ Trennungsgeld",
    "+ Sitzungsgeld", "+ Kleidergeld", "+ Zuschuß z. Mutterschaftsgeld", "+ Kindererziehungszuschlag",
    "+ Zuschlag zum Ruhegehalt", "+ Umzugskostenvergütung"};

// N is deduced from the array or the braced list, so adding a text lengthens the written range by
// itself and can run into entries that another call fills.
template <size_t N>
void liste(int zeile, int ab, const char* const (&texte)[N]) {
    for (size_t i = 0; i < N; ++i) eintrag(zeile, ab + static_cast<int>(i), texte[i]);
}

// Reads the source row as it stands at the moment of the call, so that row must be complete first;
// later changes to it do not reach the copy.
void kopieren(int nach, int von, int erste, int letzte) {
    for (int i = erste; i <= letzte; ++i) eintrag(nach, i, auswahleintrag(von, i));
}

// The prefix counts towards the 35 characters of an entry. With the catalogue closed satz is empty
// and the prefix alone is written.
void vorgesetzt(int zeile, int ab, const char* vor, int von, int bis) {
    for (int n = von; n <= bis; ++n) eintrag(zeile, ab + n - von, vor + satz(n));
}

// Each rate m takes two codes of row 37, the even one for the contribution and the odd one for the
// subsidy; regeln.cpp relies on this when it splits a code into parity (row 52) and half (row 53).
// The rates are not in rising order: m = 0 is 16.1, m = 9 is 17.0, m = 10 starts again at 11.0 and
// m = 60 is 16.0, with codes 120 and 121.
void kvlisten() {
    for (int m = 0; m <= 60; ++m) {
        const std::string rate = satztext(kvrate(m)) + " % / 2";
        if (2 * m + 1 <= 121) {
            eintrag(37, 2 * m, "KV-Beitrag           " + rate);
            eintrag(37, 2 * m + 1, "KV-AG-Zuschuß " + rate);
        }
        eintrag(53, m, rate);
    }
    // The fixed kinds follow directly after the last rate code, 121. kvartableiten tests these
    // positions 122 to 129 one by one.
    liste(37, 122, {"KV. AN=0%, AG=10%", "Befreit von der KV-Pflicht", "KV-Beitrag laut Eingabe",
                    "KV-AG-Zuschuß laut Eingabe", "KV. AN=0%, AG=13%", "KV. AN=0%, AG=0%",
                    "KV-Gleitzone - einzige Beschäftigung", "KV-Gleitzone lt. bes. Berechnung"});
    // The cut to 35 characters is the width of the catalogue's records; this name is the
    // program's own and one character longer: it stands whole, not as "... Beschäftigun".
    auswahleintragsetzen(37, 128, "KV-Gleitzone - einzige Beschäftigung");
    // The positions are the kinds that kvartableiten stores in row 52: code 123 gives kind 3, code
    // 126 kind 5, code 129 kind 9. Kinds 0 and 1 follow the parity of a rate code, and 10 and 11
    // are the same pair at the reduced rate.
    liste(52, 0, {"KV-Beitrag", "KV-AG-Zuschuss", "KV-Gleitzonenbeitrag", "Befreit von der KV-Pflicht",
                  "KV. AN=0%, AG=10%", "KV. AN=0%, AG=13%", "KV. AN=0%, AG=0%", "KV-Beitrag laut Eingabe",
                  "KV-AG-Zuschuß laut Eingabe", "KV-Gleitzonenbeitrag lt. Eing.", "Ermäß.KV-Beitrag",
                  "Ermäß.KV-AG-Zusch."});
}

// The 40 records fill entries 0 to 39 first; the fixed texts must come afterwards or the catalogue
// would replace them. The words " in %" matter beyond display: versorgungsbeschriftung searches
// for them to put the actual rate in their place.
void zusatzversorgungsliste() {
    saetze(25, 0, 5460, 5499);
    eintrag(25, 0, "Versorgungsrücklage in %");
    eintrag(25, 2, "Versorgungsaufwand in % lt. Eingabe");
    eintrag(25, 3, "Versorgungsaufwand in Euro lt.Eing.");
    for (const auto& k : kassentexte) eintrag(25, k.eintrag, arbeitsjahr >= 2010 ? k.ab2010 : k.bis2009);
}

// Entries 1 to 3 name the health extra, the care extra and both together, with the rates held at
// the time of the call. The rules choose among them by position, for instance 1 for a member who
// does not yet owe the care surcharge.
void krankenzusatzliste() {
    saetze(26, 0, 4047, 4053);
    const double kv = kvzusatzsatz;
    const double pv = pvzusatzsatz;
    eintrag(26, 1, satz(4048) + " " + zahlformatieren(kv, "0.00") + "%");
    eintrag(26, 2, satz(4049) + " " + zahlformatieren(pv, "0.00") + "%");
    eintrag(26, 3, "Zusatzbetr.KV=" + zahlformatieren(kv, "0.0") + "%, PV=" + zahlformatieren(pv, "0.00") + "%");
}

// Rows 33 and 50 describe the same tax choice and must agree: steuerklassenteile turns option 53
// of row 33 into category 8 of row 50, and both carry the text "Pauschalsteuer AG=2%, AN=0%". The
// 51 records fill entries 0 to 50 of row 33, so the fixed texts start at 51.
void steuerlisten() {
    saetze(33, 0, 3564, 3614);
    liste(33, 51, {"Lohnsteuersteuer lt. Eingabe", "Nichtveranlagungsbescheinigung", "Pauschalsteuer AG=2%, AN=0%",
                   "Pauschalsteuer AG=0%, AN=2%"});
    saetze(50, 0, 6700, 6711);
    eintrag(50, 8, "Pauschalsteuer AG=2%, AN=0%");
    eintrag(50, 12, "Lohnsteuerklassenrechner (Internet)");
    // Entry i stands for i / 2 allowances, so entry 3 is 1.5. The list ends at 12, which is why
    // auswahllistenabgleichen resets a higher index.
    for (int i = 0; i <= 12; ++i) eintrag(51, i, zahlformatieren(i / 2.0, "0.0") + " KFB");
    saetze(34, 0, 3615, 3621);
    // Positions 8 and 9 start the phases of part-time retirement in regelzeile34, and regelzeile08
    // selects 11 for family status 16.
    liste(34, 7, {"Kindergeld lt. Eingabe", "ATZ-Aufstock. Arbeitsphase", "ATZ-Aufstock. Freizeitphase",
                  "ATZ-Aufstockung lt. Eingabe", "Kindergeld f. Zählkinder Zeile 10"});
    saetze(35, 0, 3622, 3624);
    eintrag(35, 3, "Soli.Z. in Pauschalstr. enth.");
    saetze(36, 0, 3625, 3632);
    eintrag(36, 8, "Ki.Str. in Pauschalstr. enth.");
}

// Row 42 is laid out without gaps: 0 to 9 fixed deductions, 10 to 24 records 3711 to 3725, 25 to
// 35 fixed reimbursements, 36 to 45 records 3726 to 3735. A text added to either array would shift
// or overwrite the next block.
void einbehaltslisten() {
    liste(42, 0, einbehalte);
    vorgesetzt(42, 10, "- ", 3711, 3725);
    liste(42, 25, erstattungen);
    vorgesetzt(42, 36, "+ ", 3726, 3735);
    kopieren(43, 42, 0, 45);
    kopieren(44, 42, 0, 45);
    // Comes after the copying, so that only row 44 gets the two texts from 2009 on while rows 42
    // and 43 keep the catalogue's.
    if (arbeitsjahr >= 2009) {
        eintrag(44, 44, "Versorgungsabfindung f.mehrere J.");
        eintrag(44, 45, "Vergütung für mehrjährige Tätigk.");
    }
}

}  // namespace

// Needs the working year, its contribution rates and the open catalogue beforehand, because texts
// are built from their values at this moment.
void auswahllistenladen() {
    for (int i = 0; i < 3; ++i) ebenenbeschriftungen[static_cast<size_t>(i)] = satz(4791 + i);

    saetze(4, 0, 5271, 5308);
    eintrag(4, 11, "TV-Länder / TV-Hessen");
    datumsartenladen();
    saetze(10, 0, 5701, 5708);
    liste(15, 0, {"Mehrarbeitsverg. lt. Berechnung", "Mehrarbeitsverg. pauschal", "Betrag nach § 11 MuSchG",
                  "Gehalt nach Stundensatz lt. Anl."});
    liste(16, 0, {"Steuerfr. Zuschläge lt. Berechnung", "Steuerfr. Zuschläge pauschal"});
    saetze(19, 0, 4456, 4465);
    eintrag(19, 1, "Leistungsprämie");
    // Years without a matching condition keep the catalogue's text in entries 3 and 5; 2010, for
    // example, matches none of the three.
    if (arbeitsjahr == 2008) eintrag(19, 3, "Hessen: Einmalzahlung im Sept.");
    if (arbeitsjahr == 2009) eintrag(19, 3, "Hessen: Einmalzahlung im Juni");
    if (arbeitsjahr >= 2011) eintrag(19, 5, "Entschädigung § 24 Abs. 1 EStG");
    liste(21, 0, {"WoStd. v. normal", "Teile von normal", "Prozent v. normal", "% Ruhegehalt von %"});
    liste(22, 0, {"Tage von normal", "% Kürzung", "% ATZ Arbeitsph.", "% ATZ Freizeitph.", "% ATZ TV-FlexAZ Blockmodell",
                  "% ATZ TV-FlexAZ Teilzeitmodell", "% ATZ AltTZG Blockmodell", "% ATZ mit 20 % Zuschlag"});
    liste(23, 0, {"Monatl. Steuerfreibetrag ", "Monatl. Hinzurechnungsbetrag", "davon Versorgungsbezüge"});
    vorgesetzt(47, 0, "+ ", 4111, 4123);
    // Takes the place between records 4123 and 4125; record 4124 is not read. Row 24 is copied
    // only once all 16 entries stand.
    eintrag(47, 13, "- Abzugsfrei n. § 3 Nr. 26 EStG");
    vorgesetzt(47, 14, "- ", 4125, 4126);
    kopieren(24, 47, 0, 15);
    zusatzversorgungsliste();
    krankenzusatzliste();
    geburtsjahrgaengeladen();
    saetze(28, 0, 3538, 3544);
    for (int n = 4921; n <= 4955; ++n) eintrag(46, n - 4921, zeichenanfang(satz(n), 30));
    // Entry 34 is the mini-job office whatever its text (the statement Y51 goes to it); a folder's
    // catalogue from before it was named there still holds the numbered placeholder.
    if (trimmen(satz(4955)) == "Krankenkasse 35") eintrag(46, 34, "Minijob-Zentrale");
    eintrag(46, 35, "KV-Beitragssatz lt.Eing. in Z. " + zeilenverweis(Verweis::kvart));
    if (arbeitsjahr < 2010) {
        liste(29, 0, {"SV-pflichtig", "Nicht SV-pflichtig (z.B. Beamte)"});
    } else {
        eintrag(29, 0, "SV-Beiträge lt. Zeilen " + zeilenverweis(Verweis::kvbeitrag) + " bis " + zeilenverweis(Verweis::avbeitrag));
        eintrag(29, 1, "AG trägt alle SV-Beiträge");
    }
    liste(30, 0, {"Mit LSt.J.Ausgl.d.AG i.Dez.", "Ohne LSt.J.Ausgl.d.AG i.Dez."});
    saetze(32, 0, 4120, 4123);
    steuerlisten();
    kvlisten();
    svtexteaufbauen();
    liste(41, 0, {"Kein Beitrag zur ATV-Betriebsrente"});
    // Entry 1 is not written here. The button of row 41 does not read this list: auswahlknopftext
    // forms its caption from the code itself.
    liste(41, 2, {"Umlage ATV-Betriebsrente lt. Eing.", "Beitrag ATV-Betriebsrente lt. Eing.",
                  "RG-Beitrag lt. HmbZVG 1,25 %"});
    atvvorsatz = "ATV-Betriebsrente ";
    einbehaltslisten();
    liste(45, 0, {"A U S Z A H L U N G", "N E T T O G E H A L T "});
    for (int i = 0; i <= 40; ++i) eintrag(48, i, trimmen(tarifprozente[i]) + "%    des normalen Tarifgehalts");
}

// For 2010 entry 0 reads "nach 1945", the loop writes 1945 down to 1940 into entries 1 to 6, and
// the last line replaces entry 6 with "vor 1941". The closing year works out as 1941 whatever the
// working year, so the list grows by one entry a year. Before 2005 only entry 0 is written.
void geburtsjahrgaengeladen() {
    const int y = arbeitsjahr;
    eintrag(31, 0, "Geburtsjahrgang nach " + std::to_string(y - 65));
    for (int i = 0; i <= y - 2005; ++i) eintrag(31, i + 1, "Geburtsjahrgang " + std::to_string(y - 65 - i));
    if (y - 2004 >= 1) eintrag(31, y - 2004, "Geburtsjahrgang vor " + std::to_string(y - 63 - (y - 2004)));
}

// The rates are held as halves, so they are doubled for the texts that show the full rate followed
// by "/ 2".
void svtexteaufbauen() {
    const Festkomma p = pvhalbsatz * 2;
    const Festkomma r = rvhalbsatz * 2;
    const std::string pt = satztext(p);
    eintrag(38, 0, satz(3696) + " " + pt + " % / 2");
    eintrag(38, 1, satz(3697) + " " + pt + " % / 2");
    eintrag(38, 2, satz(3698) + " 1,35 % von " + pt);
    // The share left after the fixed one named in entry 2. ausroh takes its number in raw units,
    // whereas ausganzzahl below takes whole percent.
    eintrag(38, 3, satz(3699) + " " + satztext(p - Festkomma::ausroh(13500)) + " % von " + pt);
    saetze(38, 4, 3700, 3702);
    liste(38, 7, {"PV-Gleitzonenbeitrag", "PV-Gleitzonenbeitrag lt.Eing."});

    const std::string rt = satztext(r);
    eintrag(39, 0, satz(3703) + " " + rt + " % / 2");
    eintrag(39, 1, satz(3704));
    eintrag(39, 2, "RV. AN=0%, AG=15%");
    // What remains for the employee above the employer's 15 %: with a half rate of 9.95 the full
    // rate is 19.9 and the text shows 4,9 %.
    eintrag(39, 3, satz(3706) + satztext(r - Festkomma::ausganzzahl(15)) + " %, AG = 15 %");
    eintrag(39, 4, satz(3707));
    eintrag(39, 5, "Rentenvers. AG-Zuschuß " + rt + " % / 2");
    eintrag(39, 6, "Rentenvers. AN=0 / AG=" + rt + " % / 2");
    liste(39, 7, {"RV-Gleitzonenbeitrag", "RV-Gleitzonenbeitrag aufgestockt", "RV-Gleitzonenbeitrag lt. Eing.",
                  "RV-Gleitz.-Beitrag aufgestockt lt.E.", "Haushaltsscheckverfahren"});
    if (arbeitsjahr >= 2011)
        liste(39, 12, {"freiw.versichert gesetzl. Rentenv.", "freiw.vers. berufsständ.Vers.Einr."});

    eintrag(40, 1, satz(3709));
    eintrag(40, 2, satz(3710));
    liste(40, 3, {"AV-Gleitzonenbeitrag", "AV-Gleitzonenbeitrag lt. Eingabe"});
    eintrag(40, 6, "AV, AN = 0 %, AG = " + satztext(avhalbsatz) + " %");
    avtexteaufbauen();
}

// Kept apart from svtexteaufbauen because auswahllistenabgleichen repeats it for 2010, so that the
// texts follow the half rate held at that time.
void avtexteaufbauen() {
    const std::string a = satztext(avhalbsatz * 2);
    eintrag(40, 0, "Arbeitslosenvers. " + a + " % / 2");
    eintrag(40, 5, "AV, AN = 0 %, AG = " + a + " %");
}

// Pads to 40 characters, not bytes, because the umlaut in "MÄRZ" may take more than one byte. The
// loop runs over monatsnamen, which must therefore not hold more than the 13 names given here.
void monatsnamensetzen() {
    static constexpr const char* namen[] = {"JANUAR", "FEBRUAR", "MÄRZ",     "APRIL",   "MAI",      "JUNI",        "JULI",
                                            "AUGUST", "SEPTEMBER", "OKTOBER", "NOVEMBER", "DEZEMBER", "JAHRESGEHALT"};
    for (size_t i = 0; i < monatsnamen.size(); ++i) {
        std::string name = namen[i];
        while (zeichenanzahl(name) < 40) name += ' ';
        monatsnamen[i] = name;
    }
}

// Special rows are settled first, and only the rest read their list by the stored code. Rows 0 and
// 27 check the code against the size of storage's name lists and give an empty text outside them.
std::string auswahlknopftext(int zeile) {
    if (zeile < 0 || zeile > 53) return {};
    const int wert = fk(zeile);
    if (zeile == 0) return wert >= 0 && static_cast<size_t>(wert) < fallnamen.size() ? fallnamen[static_cast<size_t>(wert)] : std::string();
    // Row 27's list is storage's list of cost centres.
    if (zeile == 27)
        return wert >= 0 && static_cast<size_t>(wert) < kostenstellennamen.size() ? trimmen(kostenstellennamen[static_cast<size_t>(wert)])
                                                                                  : std::string();
    if (zeile == 25 && wert == 4)
        return fk(4) <= 7 ? "Vers.Aufw.=Juli(Endst.+FZ1+StZ)*%" : "Anderweitig mit Versorgungszusage";
    if (zeile == 41) {
        if (wert == 0) return "Kein Beitrag zur ATV-Betriebsrente";
        // Codes 1 to 400 are hundredths of a percent, so 141 stands for 1.41 %; 401 to 403 are the
        // typed and fixed kinds.
        if (wert >= 1 && wert <= 400) return "ATV-Betriebsrente " + zahlformatieren(wert / 100.0, "0.00") + " %";
        if (wert == 401) return "Umlage ATV-Betriebsrente lt. Eing.";
        if (wert == 402) return "Beitrag ATV-Betriebsrente lt. Eing.";
        if (wert == 403) return "RG-Beitrag lt. HmbZVG 1,25 %";
        return {};
    }
    // At most one of the two captions applies, since the first needs pay scheme 0 to 7 and the
    // second 8 to 37. If both are empty, the birth-year class from the list is shown.
    if (zeile == 31) {
        std::string zuschlag = versorgungsbeschriftung();
        if (zuschlag.empty()) zuschlag = zusatzumlagebeschriftung();
        if (!zuschlag.empty()) return zuschlag;
    }
    if (zeile == 32 || zeile == 33 || zeile == 37 || zeile == 48 || zeile == 49) return {};
    return auswahleintrag(zeile, wert);
}

// The rate is stored in hundredths: 3500 gives "35 %". Kind 2, "Versorgungsaufwand in % lt.
// Eingabe", thus becomes "Versorgungsaufwand 35 %", with everything from " in %" on dropped; kind
// 3 lacks those words and stays whole. The local satz hides the catalogue function of that name
// here.
std::string versorgungsbeschriftung() {
    if (fk(4) < 0 || fk(4) > 7 || fk(25) < 0 || fk(25) > 4) return {};
    // The allocation as line 27 names its kind: a rate kind with the rate line 27 holds, the
    // amount typed by hand as it stands.
    const std::string satz = satztext(Rechenspalte[25] / 100.0) + " %";
    if (fk(25) == 4) return "Versorgungsaufwand Juli " + satz;
    const std::string art = trimmen(auswahleintrag(25, fk(25)));
    const size_t stelle = art.find(" in %");
    return stelle == std::string::npos ? art : art.substr(0, stelle) + " " + satz;
}

std::string zusatzumlagebeschriftung() {
    // An employee's line 32 holds the employer's levy to the supplementary pension, from a fund of
    // row 25 or the case's own levy rate (option 0); the button beside it still chooses the age
    // relief of the wage tax, which its hover text names.
    const int o = fk(25);
    // Options 1 to 4 and 39 of row 25 name no fund levy, so they are left out.
    if (fk(4) < 8 || fk(4) > 37 || !(o == 0 || (o >= 5 && o <= 38))) return {};
    return "AG-Umlage zur Zusatzversorgung";
}

void auswahllistenabgleichen() {
    if (arbeitsjahr == 2010) avtexteaufbauen();
    if (fk(51) > 12) fksetzen(51, 0);
    // An employee's option 4 of row 25 names another pension promise; the list says so too.
    if (fk(25) == 4 && fk(4) > 7) eintrag(25, 4, "Anderweitig mit Versorgungszusage");
}

// The lists and row 51 are brought up to date even when no display callback is set, because
// captions read them and the index is also case data.
void auswahlknoepfebeschriften() {
    auswahllistenabgleichen();
    if (!auswahlanzeige.knopfbeschriften) return;
    for (int k = 0; k <= 53; ++k) {
        // auswahlknopftext returns an empty text for these rows; passing it on would wipe the
        // captions they are meant to keep.
        if (k == 32 || k == 33 || k == 37 || k == 48 || k == 49) continue;
        if (k == 41 && (fk(41) < 0 || fk(41) > 403)) continue;  // an unknown code keeps its caption
        auswahlanzeige.knopfbeschriften(k, auswahlknopftext(k));
    }
}

}  // namespace soldara

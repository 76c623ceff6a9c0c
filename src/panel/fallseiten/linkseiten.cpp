// Pages 82 and 72: the board of useful web links and the support contact. Every link goes
// through the link opener, which honours the folder's switch against web pages.

#include <string>

#include "panel/fallseiten/fallseiten.h"
#include "panel/fallseitenhilfe.h"
#include "panel/seitenzweige.h"

namespace soldara {

namespace {

using namespace fallseite;

// Lays out two pages from constant tables and turns clicks into calls of the link opener. On the
// link board the boxes are numbered straight through, first the laws and then the other links, and
// linkklick finds the table entry again from that number alone. Drawing and click handling must
// therefore use the same numbering. The contact page is plain text with two link buttons, and both
// pages share the same closing action.
constexpr int linkseite = 82;
constexpr int hotlineseite = 72;

// One entry of the right column. A positive linknummer opens the link record of that number; with
// 0 the text in pfad is used as the key instead.
struct Link {
    const char* beschriftung;
    int linknummer;  // 0: the path is the key of the link data
    const char* pfad;
};

// Laws on the left: each opens the law's own site, whose address the link data hold under the
// caption without blanks.
constexpr const char* gesetze[] = {"Altersvorsorge-Durchführungsverordnung",
                                   "Aufwendungsausgleichsgesetz",
                                   "Bundeskindergeldgesetz",
                                   "Einkommensteuergesetz",
                                   "Einkommensteuer-Durchführungsverordnung",
                                   "Einkommensteuer-Richtlinien",
                                   "Entgeltfortzahlungsgesetz",
                                   "Lohnsteuer-Durchführungsverordnung",
                                   "Lohnsteuer-Richtlinien",
                                   "Mutterschutzgesetz",
                                   "Mutterschutzverordnung",
                                   "Sozialgesetzbücher",
                                   "Wohnungsbau-Prämiengesetz"};
// Also the border between the two groups of boxes: 1 to 13 are laws, 14 to 21 the entries of
// `weitere`. A new law shifts the second group by itself, since drawing and clicking both reckon
// with this constant.
constexpr int gesetzanzahl = static_cast<int>(std::size(gesetze));

// The order here sets both the place on the page and the box number. Entries can be moved freely,
// as nothing else refers to their position.
constexpr Link weitere[] = {{"Steuerrechner des BMF", 831, ""}, {"Personalbeurteilung", 833, ""},
                            {"Kirchensteuergesetze", 834, ""},  {"Web-Gesetze", 0, "Web-Gesetze"},
                            {"BMI", 836, ""},                   {"DBB-Tarifunion", 840, ""},
                            {"Ver.di", 841, ""},                {"KOMBA", 842, ""}};

// Our own support contact, seventeen lines under the heading.
constexpr const char* hotlinetext[] = {"Fragen zu Soldara beantworten wir gern.",
                                       "",
                                       "Schreiben Sie uns, wenn eine Berechnung",
                                       "nicht Ihren Erwartungen entspricht,",
                                       "eine Meldung unklar ist oder eine",
                                       "Tariftabelle fehlt.",
                                       "",
                                       "Bitte nennen Sie uns dabei:",
                                       "- das Abrechnungsjahr und die Ebene,",
                                       "- die Nummer des Personalfalles,",
                                       "- die Zeile des Rechenblattes,",
                                       "- den Wortlaut einer Meldung.",
                                       "",
                                       "Wir antworten in der Regel innerhalb",
                                       "von zwei Arbeitstagen.",
                                       "",
                                       "Ihr Soldara-Team"};

// Takes out blanks only. Hyphens and umlauts stay, so changing the wording of a law's caption also
// changes the key under which its address is looked up.
std::string ohneleerzeichen(std::string_view text) {
    std::string aus;
    for (char c : text)
        if (c != ' ') aus += c;
    return aus;
}

// Rows count from 1, which leaves the space above 1000 for the closing button and the headings.
// Boxes are 450 high at a distance of 500. Each starts with an inner bevel of 2, so the boxes look
// alike until the first click.
void linkkastenlegen(int index, int32_t links, int zeile, const std::string& beschriftung) {
    Steuerelement& k = legen("Kasten", index, links, 500 + 500 * zeile, 5000, 450);
    k.hintergrundfarbesetzen(rgbfarbe(192, 192, 192));
    k.vordergrundfarbesetzen(rgbfarbe(0, 0, 192));
    k.fettsetzen(true);
    k.ausrichtungsetzen(0);
    k.aussenfasesetzen(2);
    k.innenfasesetzen(2);
    k.beschriftungsetzen(beschriftung);
}

void linkklick(Steuerelement& kasten) {
    const int i = kasten.index();
    // The index goes straight into the arrays below; 0 or a number above 21 would reach outside
    // them.
    if (i < 1 || i > gesetzanzahl + static_cast<int>(std::size(weitere))) return;
    // Only the entry last clicked stays marked.
    for (int k = 1; k <= gesetzanzahl + static_cast<int>(std::size(weitere)); ++k)
        tablett().steuer("Kasten", k).innenfasesetzen(k == i ? 2 : 0);
    // The key is made from the table's text and not from the box's caption, which has blanks in
    // front.
    if (i <= gesetzanzahl) {
        linkoeffnen("000", ohneleerzeichen(gesetze[i - 1]));
        return;
    }
    // Box 14 is entry 0 and box 21 entry 7. Box 17 leads to entry 3, whose number is 0, so it is
    // opened by its path "Web-Gesetze".
    const Link& l = weitere[i - gesetzanzahl - 1];
    if (l.linknummer > 0) linksatzoeffnen("000", l.linknummer);
    else linkoeffnen("000", l.pfad);
}

}  // namespace

void linkseitezeigen() {
    // The left column ends at 500 + 5000 = 5500, so the two columns stay clear of each other from
    // a page width of 11000 on.
    const int32_t mitte = breite() / 2;
    beschriften(legen("zeile", 0, 500, 600, 5000, 300), "    Gesetze im Internet:", 12, true);
    beschriften(legen("zeile", 1, mitte, 600, 5500, 300), "Nützliche Links ins Internet", 12, true);
    for (int r = 1; r <= gesetzanzahl; ++r) linkkastenlegen(r, 500, r, "    " + std::string(gesetze[r - 1]));
    // The rows begin at 1 again beside the laws while the box numbers go on, so r = 1 is drawn as
    // box 14.
    for (int r = 1; r <= static_cast<int>(std::size(weitere)); ++r)
        linkkastenlegen(gesetzanzahl + r, mitte, r, "   " + std::string(weitere[r - 1].beschriftung));
    knopf(2, "Schließen", 200, 100, breite() - 400, 400);
}

void hotlineseitezeigen() {
    beschriften(legen("zeile", 0, 200, 0, 5000, 270), "H  O  T  L  I  N  E", 10, true);
    for (int k = 1; k <= 17; ++k) beschriften(legen("zeile", k, 200, 270 * k, 5000, 270), hotlinetext[k - 1], 10);
    knopf(3, "E-Mail an die Hotline", 200, 5000, 3000, 400);
    knopf(4, "Hotline im Internet", 200, 5500, 3000, 400);
    knopf(2, "Schließen", 200, 6000, 3000, 400);
}

void linkseitenregistrieren() {
    seitenbauerregistrieren("linkseitezeigen", linkseitezeigen);
    seitenbauerregistrieren("hotlineseitezeigen", hotlineseitezeigen);
    // One handler serves all the boxes; linkklick tells them apart by their index.
    seitenzweigregistrieren(linkseite, "Kasten", Poolereignis::klick, [](Steuerelement& s, int&, int) { linkklick(s); });
    // Button 2 closes both pages, so it has to keep that number on each of them.
    for (int seite : {linkseite, hotlineseite})
        seitenzweigregistrieren(seite, "SSCommand2", Poolereignis::klick, [](Steuerelement&, int&, int) { schliessenundblattzeigen(); });
    seitenzweigregistrieren(hotlineseite, "SSCommand3", Poolereignis::klick, [](Steuerelement&, int&, int) { linksatzoeffnen("110", 757); });
    seitenzweigregistrieren(hotlineseite, "SSCommand4", Poolereignis::klick, [](Steuerelement&, int&, int) { linksatzoeffnen("000", 769); });
}

}  // namespace soldara

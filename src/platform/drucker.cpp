// The printer model and the recording output.

#include "platform/drucker.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "common/satzkodierung.h"
#include "platform/dialoge.h"

namespace soldara {

namespace {

struct Benannte {
    const char* name;  // lower case
    Schriftmetrik metrik;
};

// xAvgCharWidth and win ascent/descent of each face divided by its 2048 units per em.
constexpr Benannte bekannte[] = {
    {"courier new", {1229.0 / 2048, 1705.0 / 2048, 615.0 / 2048, true}},
    {"courier", {1229.0 / 2048, 1705.0 / 2048, 615.0 / 2048, true}},
    {"arial", {904.0 / 2048, 1854.0 / 2048, 434.0 / 2048, false}},
    {"arial narrow", {741.0 / 2048, 1854.0 / 2048, 434.0 / 2048, false}},
    {"times new roman", {821.0 / 2048, 1825.0 / 2048, 443.0 / 2048, false}},
};

double punktinTwips(double punkte) { return punkte * 20.0; }

// Width of a character in em for the recording: a coarse table of the proportional faces that
// keeps narrow and wide letters apart, so that a proportional line is shorter than its
// monospaced twin as it is on paper.
double zeichenem(char32_t c) {
    static constexpr std::string_view schmal = "il.,;:'|!`Iijtf()[]{} ";
    static constexpr std::string_view breit = "mwMW@%";
    if (c < 0x80 && schmal.find(static_cast<char>(c)) != std::string_view::npos) return 0.278;
    if (c < 0x80 && breit.find(static_cast<char>(c)) != std::string_view::npos) return 0.833;
    if (c >= '0' && c <= '9') return 0.556;
    if ((c >= 'A' && c <= 'Z') || c == U'Ä' || c == U'Ö' || c == U'Ü') return 0.667;
    return 0.5;
}

}  // namespace

const Schriftmetrik& schriftmetrik(std::string_view name) {
    // Asked for every text a print places: compared in place, blanks and case aside, without
    // building a lower-case copy of the name each time.
    auto leer = [](char c) { return c == ' ' || c == '\0'; };
    while (!name.empty() && leer(name.front())) name.remove_prefix(1);
    while (!name.empty() && leer(name.back())) name.remove_suffix(1);
    auto gleich = [name](std::string_view bekannt) {
        return name.size() == bekannt.size() && std::equal(name.begin(), name.end(), bekannt.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    // A print asks for the same face many times in a row.
    static std::string letzter;
    static const Schriftmetrik* letzte = nullptr;
    if (letzte && name == letzter) return *letzte;
    letzte = &bekannte[2].metrik;
    for (const auto& b : bekannte)
        if (gleich(b.name)) {
            letzte = &b.metrik;
            break;
        }
    letzter = name;
    return *letzte;
}

int32_t durchschnittsbreite(const Schrift& schrift) {
    return static_cast<int32_t>(std::lround(punktinTwips(schrift.groesse) * schriftmetrik(schrift.name).zeichenbreite));
}

int32_t zeilenhoehe(const Schrift& schrift) {
    const Schriftmetrik& m = schriftmetrik(schrift.name);
    return static_cast<int32_t>(std::lround(punktinTwips(schrift.groesse) * (m.oberlaenge + m.unterlaenge)));
}

// ---------------------------------------------------------------- recording

std::string Druckseite::klartext() const {
    std::vector<const Drucktext*> sortiert;
    for (const auto& t : texte) sortiert.push_back(&t);
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](auto* a, auto* b) { return a->y != b->y ? a->y < b->y : a->x < b->x; });
    std::string aus;
    for (size_t i = 0; i < sortiert.size(); ++i) {
        if (i > 0) aus += sortiert[i]->y != sortiert[i - 1]->y ? "\n" : " ";
        aus += sortiert[i]->text;
    }
    return aus;
}

void Druckaufzeichnung::leeren() {
    wahl_.clear();
    auftraege_.clear();
    laufend_ = {};
    laeuft_ = false;
}

std::optional<std::string> Druckaufzeichnung::beginnen(Ausrichtung ausrichtung) {
    if (fehlerbeimbeginn) return fehlerbeimbeginn;
    laufend_ = {};
    laufend_.ausrichtung = ausrichtung;
    laufend_.seiten.emplace_back().ausrichtung = ausrichtung;
    laeuft_ = true;
    return std::nullopt;
}

int32_t Druckaufzeichnung::seitenbreite(Ausrichtung a) const { return a == Ausrichtung::querformat ? a4hoehe : a4breite; }
int32_t Druckaufzeichnung::seitenhoehe(Ausrichtung a) const { return a == Ausrichtung::querformat ? a4breite : a4hoehe; }

int32_t Druckaufzeichnung::textbreite(const Schrift& schrift, std::string_view text) {
    const Schriftmetrik& m = schriftmetrik(schrift.name);
    if (m.festbreite) return durchschnittsbreite(schrift) * static_cast<int32_t>(zeichenanzahl(text));
    double em = 0;
    for (size_t i = 0; i < text.size();) em += zeichenem(utf8lesen(text, i));
    // The table is Arial's; the other faces scale by their average width against it.
    em *= m.zeichenbreite / (904.0 / 2048);
    if (schrift.fett) em *= 1.05;
    return static_cast<int32_t>(std::lround(em * punktinTwips(schrift.groesse)));
}

void Druckaufzeichnung::text(int32_t x, int32_t y, const Schrift& schrift, std::string_view text) {
    if (laeuft_) laufend_.seiten.back().texte.push_back({x, y, schrift, std::string(text)});
}

void Druckaufzeichnung::linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int breite) {
    if (laeuft_) laufend_.seiten.back().linien.push_back({x1, y1, x2, y2, breite});
}

void Druckaufzeichnung::bild(const Bild& b, int32_t x, int32_t y, int32_t breite, int32_t hoehe) {
    if (laeuft_) laufend_.seiten.back().bilder.push_back({x, y, breite, hoehe, b.breite, b.hoehe});
}

void Druckaufzeichnung::neueseite() {
    if (laeuft_) {
        Ausrichtung a = laufend_.seiten.back().ausrichtung;
        laufend_.seiten.emplace_back().ausrichtung = a;
    }
}

std::optional<std::string> Druckaufzeichnung::neuesdokument(Ausrichtung ausrichtung) {
    if (!laeuft_) return std::nullopt;
    if (hoechstedokumente > 0 && laufend_.dokumentanfaenge.size() >= hoechstedokumente)
        return std::string("Der Drucker hat das nächste Dokument nicht angenommen.");
    laufend_.dokumentanfaenge.push_back(laufend_.seiten.size());
    laufend_.seiten.emplace_back().ausrichtung = ausrichtung;
    return std::nullopt;
}

std::optional<std::string> Druckaufzeichnung::beenden() {
    if (!laeuft_) return std::nullopt;
    laeuft_ = false;
    if (fehlerbeimende) return fehlerbeimende;
    auftraege_.push_back(std::move(laufend_));
    laufend_ = {};
    return std::nullopt;
}

void Druckaufzeichnung::abbrechen() {
    laeuft_ = false;
    laufend_ = {};
}

// ---------------------------------------------------------------- printer

Drucker& drucker() {
    static Drucker d;
    return d;
}

bool druckereinrichten() {
    Dialogaufruf a;
    a.art = Dialogart::druckereinrichtung;
    a.titel = anwendungstitel;
    a.druckerwahlsetzen = [](std::string_view wahl) { drucker().ausgabe().druckerwahlsetzen(wahl); };
    return dialogdienst().druckereinrichten(a);
}

void formulardrucken(Formular& formular) {
    Bild bild = formularabbilden(formular);
    Drucker& d = drucker();
    double breite = twipsauspixel(bild.breite), hoehe = twipsauspixel(bild.hoehe);
    double faktor = std::min({1.0, d.seitenbreite() / breite, d.seitenhoehe() / hoehe});
    d.bilddrucken(bild, 0, 0, static_cast<int32_t>(breite * faktor), static_cast<int32_t>(hoehe * faktor));
}

void Drucker::ausgabesetzen(Druckausgabe* ausgabe) {
    if (imauftrag_) abbrechen();
    ausgabe_ = ausgabe;
}

Druckausgabe& Drucker::ausgabe() { return ausgabe_ ? *ausgabe_ : aufzeichnung_; }

bool Drucker::bereit() {
    if (fehler_) return false;
    if (imauftrag_) {
        if (dokumentfaellig_) {
            // The next document of a series: its own first page, in its own orientation.
            dokumentfaellig_ = false;
            seitefaellig_ = false;
            seite_ = 1;
            if (auto f = ausgabe().neuesdokument(ausrichtung_)) {
                fehler_ = *f;
                return false;
            }
        }
        return true;
    }
    dokumentfaellig_ = false;
    // The position set before the first output stays: reports place their first line by it.
    seite_ = 1;
    imauftrag_ = true;
    if (auto f = ausgabe().beginnen(ausrichtung_)) {
        fehler_ = *f;
        return false;
    }
    return true;
}

void Drucker::tab(int spalte) {
    if (!bereit()) return;
    int32_t ziel = static_cast<int32_t>(std::max(0, spalte - 1)) * spaltenbreite();
    if (x_ > ziel) zeilenende();
    x_ = ziel;
}

void Drucker::seiteauswerfen() {
    if (!seitefaellig_) return;
    seitefaellig_ = false;
    ausgabe().neueseite();
    ++seite_;
}

void Drucker::drucken(std::string_view text) {
    if (!bereit()) return;
    if (!text.empty()) seiteauswerfen();
    // A line that would pass the bottom of the printable area goes to the top of a new page, at
    // the same column. A report that ejects its pages itself never gets this far down.
    if (!text.empty() && y_ > 0 && y_ + zeilenhoehe(schrift_) > seitenhoehe()) {
        ausgabe().neueseite();
        ++seite_;
        y_ = 0;
    }
    if (!text.empty()) ausgabe().text(x_, y_, schrift_, text);
    x_ += ausgabe().textbreite(schrift_, text);
}

void Drucker::zeilenende() {
    if (!bereit()) return;
    x_ = 0;
    y_ += zeilenhoehe(schrift_);
}

void Drucker::drucken(std::initializer_list<Druckteil> teile, bool zeilehalten) {
    for (const auto& t : teile) {
        if (const Tab* tb = std::get_if<Tab>(&t)) tab(tb->spalte);
        else drucken(std::get<std::string_view>(t));
    }
    if (!zeilehalten) zeilenende();
}

void Drucker::linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int breite) {
    if (!bereit()) return;
    seiteauswerfen();
    ausgabe().linie(x1, y1, x2, y2, breite);
    x_ = x2;
    y_ = y2;
}

void Drucker::bilddrucken(const Bild& bild, int32_t x, int32_t y, int32_t breite, int32_t hoehe) {
    if (!bereit()) return;
    seiteauswerfen();
    ausgabe().bild(bild, x, y, breite, hoehe);
}

int32_t Drucker::textbreite(std::string_view text) { return ausgabe().textbreite(schrift_, text); }
int32_t Drucker::seitenbreite() { return ausgabe().seitenbreite(ausrichtung_); }
int32_t Drucker::seitenhoehe() { return ausgabe().seitenhoehe(ausrichtung_); }

void Drucker::neueseite() {
    if (!bereit()) return;
    seitefaellig_ = true;
    x_ = 0;
    y_ = 0;
}

Druckergebnis Drucker::dokumentbeenden() {
    Druckergebnis ergebnis;
    // An eject with nothing after it would only add an empty sheet.
    seitefaellig_ = false;
    if (!imauftrag_) return ergebnis;
    if (serie_) {
        // The job stays open for the next document; a failure stays until the series ends, so
        // that nothing more is drawn.
        if (fehler_) ergebnis = {false, *fehler_};
        else dokumentfaellig_ = true;
        positionzuruecksetzen();
        return ergebnis;
    }
    if (fehler_) {
        ausgabe().abbrechen();
        ergebnis = {false, *fehler_};
    } else if (auto f = ausgabe().beenden()) {
        ergebnis = {false, *f};
    } else if (auto nachher = ausgabe().nachdemende()) {
        meldung(*nachher, "Drucken", Knoepfe::ok, Symbol::ausruf);
    }
    imauftrag_ = false;
    fehler_.reset();
    positionzuruecksetzen();
    return ergebnis;
}

void Drucker::abbrechen() {
    if (imauftrag_) ausgabe().abbrechen();
    seitefaellig_ = false;
    imauftrag_ = false;
    dokumentfaellig_ = false;
    fehler_.reset();
    positionzuruecksetzen();
}

void Drucker::positionzuruecksetzen() {
    x_ = 0;
    y_ = 0;
    seite_ = 0;
}

// ---------------------------------------------------------------- series

Druckserie::Druckserie(Drucker& drucker) : drucker_(drucker) {
    // A document left open by an earlier report is its own job, not the series' first.
    if (drucker_.imauftrag_) drucker_.dokumentbeenden();
    drucker_.serie_ = true;
}

Druckserie::~Druckserie() {
    if (offen_) beenden();
}

Druckergebnis Druckserie::beenden() {
    Druckergebnis ergebnis;
    if (!offen_) return ergebnis;
    offen_ = false;
    drucker_.serie_ = false;
    drucker_.dokumentfaellig_ = false;
    if (drucker_.imauftrag_) ergebnis = drucker_.dokumentbeenden();
    return ergebnis;
}

}  // namespace soldara

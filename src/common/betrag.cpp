#include "common/betrag.h"

namespace soldara {

int32_t formatwert = 0;
std::string formattext;
std::string formatvorzeichen = " ";
std::string formatergebnis;
std::string pruefdatum;

Betragtext betragtextbilden(int64_t cent) {
    // Work on the magnitude as unsigned so that the most negative value cannot overflow.
    uint64_t betrag = cent < 0 ? uint64_t(0) - static_cast<uint64_t>(cent) : static_cast<uint64_t>(cent);
    std::string ziffern = std::to_string(betrag / 100);
    std::string euro;
    // Thousands points for every group, also above a million: totals of all cases get that large.
    for (size_t i = 0; i < ziffern.size(); ++i) {
        if (i > 0 && (ziffern.size() - i) % 3 == 0) euro += '.';
        euro += ziffern[i];
    }
    unsigned rest = static_cast<unsigned>(betrag % 100);
    Betragtext t;
    t.text = euro + ',' + char('0' + rest / 10) + char('0' + rest % 10);
    t.vorzeichen = cent < 0 ? "-" : " ";
    t.ergebnis = t.text + t.vorzeichen;
    return t;
}

std::string betragvorzeichentext(int64_t cent) {
    const Betragtext t = betragtextbilden(cent);
    return cent < 0 ? "-" + t.text : t.text;
}

void betragformatieren() {
    Betragtext t = betragtextbilden(formatwert);
    formattext = t.text;
    formatvorzeichen = t.vorzeichen;
    formatergebnis = t.ergebnis;
}

namespace {

int zahllesen(std::string_view s, size_t von, size_t laenge) {
    int wert = 0;
    for (size_t i = von; i < von + laenge; ++i) {
        if (i >= s.size() || s[i] < '0' || s[i] > '9') return 0;
        wert = wert * 10 + (s[i] - '0');
    }
    return wert;
}

}  // namespace

bool datumgueltig(std::string_view datum, Jahresbereich bereich) {
    if (datum.size() != 10) return false;
    int tag = zahllesen(datum, 0, 2);
    int monat = zahllesen(datum, 3, 2);
    int jahr = zahllesen(datum, 6, 4);
    if (tag < 1 || monat < 1 || monat > 12 || jahr < bereich.von || jahr > bereich.bis) return false;
    static constexpr int monatslaenge[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int laenge = monatslaenge[monat - 1];
    if (monat == 2 && schaltjahr(jahr)) laenge = 29;
    return tag <= laenge;
}

void datumpruefen(Jahresbereich bereich) {
    if (!datumgueltig(pruefdatum, bereich)) pruefdatum.clear();
}

}  // namespace soldara

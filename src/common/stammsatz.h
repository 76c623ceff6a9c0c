#pragma once
// The master record of one case for one working year and level, 1920 bytes, record n of the year
// file "G<year><I|P|R>.13" belongs to case n: personal and bank data, remarks, the user's own line
// captions, special-rule codes, the per-month and per-level bookkeeping of contribution ceilings
// and the settings of several calculator windows. Fields named "frei" are unused but kept.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "common/festkomma.h"

namespace soldara {

inline constexpr size_t stammsatzlaenge = 1920;

struct Stammsatz {
    std::string geburtsdatum;            //    0, 10
    std::string eintrittsdatum;          //   10, 10
    std::string stufenbeginn;            //   20, 10: step-start date remembered for the case
    std::string viertesdatum;            //   30, 10
    std::string personalnummer;          //   40, 7
    std::string fallnummertext;          //   47, 3
    std::string namenszeile1;            //   50, 30
    std::string namenszeile2;            //   80, 30
    std::string kontonummer;             //  110, 12
    std::string bankleitzahl;            //  122, 8
    std::string zusatzzeile;             //  130, 40: extra line of the salary calculation
    std::string frei170;                 //  170, 1
    std::string eintrag171;              //  171, 15
    std::string anrede;                  //  186, 1: "a" none, "b" Herrn, "c" Frau, "d" Fräulein
    std::string novembermarke;           //  187, 1: "|" in a new case
    std::array<std::string, 3> bemerkungen{};  // 188, 3 x 48
    std::string bemerkung4;              //  332, 47
    std::string frei379;                 //  379, 1
    // (level, month) at offset + 4 (level + 3 month): element [level + 3 * month].
    std::array<int32_t, 36> kvgrenzrest{};    //  380: remaining health ceiling carried into the month
    std::array<int32_t, 36> rvgrenzrest{};    //  524: the same for the pension ceiling
    std::array<int32_t, 3> vorarbeitsentgelt{};  // 668: per level, taxable pay of an earlier job
    std::array<int32_t, 3> vorkvgrenzrest{};     // 680
    std::array<int32_t, 3> vorrvgrenzrest{};     // 692
    int16_t atzaltvereinbarung = 0;      //  704
    int16_t zusatzumlagegezahlt = 0;     //  706
    std::string eintrag708;              //  708, 50
    int16_t frei758 = 0;                 //  758 (a blank case holds 123)
    std::array<int32_t, 12> atzbetraege{};   // 760: per month, kept by part-time retirement
    std::string bemerkungabrechnung;     //  808, 100
    std::string bemerkungjahr;           //  908, 95
    std::string rechtsmerker;            // 1003, 12 x 1: per month "j" federal, "n" the Land's rules
    // 1015..1260: own captions of lines 12, 13, 14, 19, 6 (job title), 42, 43, 44.
    std::array<std::string, 8> beschriftungen{};
    std::array<std::string, 5> sonderregelcodes{};  // 1295, 5 x 6: indices 40 to 44
    std::array<std::string, 2> frei1325{};   // 1325, 2 x 35
    std::string beschriftung24;          // 1395, 35
    std::string beschriftung47;          // 1430, 35
    std::array<int32_t, 7> stammzeilenbetraege{};  // 1465: own amounts of lines 8 to 14, cents
    std::string altstufendatum;          // 1493, 10
    std::array<int16_t, 3> frei1503{};   // 1503
    int32_t ausgangsbetrag8 = 0;         // 1509: line 8 before the rise of May 2008, cents
    int32_t ausgangsbetrag9 = 0;         // 1513: line 9 likewise
    int16_t altstufe = 0;                // 1517: step under the old step scheme
    int32_t frei1519 = 0;                // 1519
    std::string frei1523;                // 1523, 12
    std::string fallname;                // 1535, 35: the case's entry in the case list
    std::string strukturschluessel;      // 1570, 35
    std::string frei1605;                // 1605, 35
    std::string beschriftung3;           // 1640, 35: own caption of line 3
    int16_t umlage1pflicht = 0;          // 1675: -1 liable to levy U1
    int16_t umlage2pflicht = 0;          // 1677
    int16_t umlage3pflicht = 0;          // 1679: insolvency-money levy
    std::array<int16_t, 2> gruppestufe2008{};  // 1681: rows 5 and 7 for pay scheme 11 in January 2008
    int16_t frei1685 = 0;                // 1685
    std::string frei1687;                // 1687, 17
    Festkomma atznettodurchschnitt;      // 1704
    std::array<Festkomma, 6> septemberbasis{};  // 1712
    int16_t rentenbeginnjahr = 0;        // 1760: 2005 stands for 2005 or earlier
    int16_t rentenmonate = 0;            // 1762
    std::array<int32_t, 2> rentenbetraege{};  // 1764
    std::string strukturauswahl;         // 1772, 6
    // The allowance assistant's hourly-rate choices; frames in the order overtime, extra work,
    // time allowances, except the further components: time allowances, overtime, extra work.
    int16_t satzgruppe = 0;              // 1778: index of the pay group chosen
    std::array<int16_t, 3> satzstufen{};  // 1780: step 0 to 14 per frame
    std::array<int32_t, 3> satzzusaetze{};  // 1786: further salary components, cents
    std::array<int16_t, 3> satzarten{};  // 1798: 0 computed, 1 the table's rate, 2 individual
    std::array<int32_t, 3> satzindividuell{};  // 1804: individual rates, cents
    int32_t satzwochenstunden = 0;       // 1816: weekly hours x 100000
    int32_t satzwochen = 0;              // 1820: weeks a month x 1000
    int16_t satzgespeichert = 0;         // 1824: 1 = taken over with "Auswahl übernehmen"
    int16_t stammsatzmerker = 0;         // 1826: 22 = transferred into the social services table
    std::string frei1828;                // 1828, 17
    std::string frei1845;                // 1845, 75

    // Element 3 of the own amounts: protected holdings of line 11, at most 200000 cents.
    int32_t& besitzstandsbetrag() { return stammzeilenbetraege[3]; }
    int32_t& kvgrenzrestvon(int ebene, int monat) { return kvgrenzrest[ebene + 3 * monat]; }
    int32_t& rvgrenzrestvon(int ebene, int monat) { return rvgrenzrest[ebene + 3 * monat]; }

    Stammsatz() = default;
    Stammsatz(const Stammsatz&) = default;
    Stammsatz(Stammsatz&&) = default;
    Stammsatz& operator=(Stammsatz&&) = default;
    // Every month's load copies the record kept from the disk, and a save of a record with texts
    // beyond ASCII compares it with that one: both go field by field through the list below, texts
    // a word at a time, a text of unchanged length copied into its own storage.
    Stammsatz& operator=(const Stammsatz& quelle);
    bool operator==(const Stammsatz& b) const;

    template <class V>
    void felder(V& v) {
        jedesfeld(Einzeln<V>{v}, *this);
    }

    // Every field in record order, of one record or of several side by side: `v` gets the same
    // field of each (a text with its width first). Coding, comparing and copying all walk this one
    // list, so none of them can miss a field.
    template <class V, class... S>
    static void jedesfeld(V&& v, S&... s) {
        v.text(10, s.geburtsdatum...);
        v.text(10, s.eintrittsdatum...);
        v.text(10, s.stufenbeginn...);
        v.text(10, s.viertesdatum...);
        v.text(7, s.personalnummer...);
        v.text(3, s.fallnummertext...);
        v.text(30, s.namenszeile1...);
        v.text(30, s.namenszeile2...);
        v.text(12, s.kontonummer...);
        v.text(8, s.bankleitzahl...);
        v.text(40, s.zusatzzeile...);
        v.text(1, s.frei170...);
        v.text(15, s.eintrag171...);
        v.text(1, s.anrede...);
        v.text(1, s.novembermarke...);
        v.text(48, s.bemerkungen...);
        v.text(47, s.bemerkung4...);
        v.text(1, s.frei379...);
        v.i32(s.kvgrenzrest...);
        v.i32(s.rvgrenzrest...);
        v.i32(s.vorarbeitsentgelt...);
        v.i32(s.vorkvgrenzrest...);
        v.i32(s.vorrvgrenzrest...);
        v.i16(s.atzaltvereinbarung...);
        v.i16(s.zusatzumlagegezahlt...);
        v.text(50, s.eintrag708...);
        v.i16(s.frei758...);
        v.i32(s.atzbetraege...);
        v.text(100, s.bemerkungabrechnung...);
        v.text(95, s.bemerkungjahr...);
        v.text(12, s.rechtsmerker...);
        v.text(35, s.beschriftungen...);
        v.text(6, s.sonderregelcodes...);
        v.text(35, s.frei1325...);
        v.text(35, s.beschriftung24...);
        v.text(35, s.beschriftung47...);
        v.i32(s.stammzeilenbetraege...);
        v.text(10, s.altstufendatum...);
        v.i16(s.frei1503...);
        v.i32(s.ausgangsbetrag8...);
        v.i32(s.ausgangsbetrag9...);
        v.i16(s.altstufe...);
        v.i32(s.frei1519...);
        v.text(12, s.frei1523...);
        v.text(35, s.fallname...);
        v.text(35, s.strukturschluessel...);
        v.text(35, s.frei1605...);
        v.text(35, s.beschriftung3...);
        v.i16(s.umlage1pflicht...);
        v.i16(s.umlage2pflicht...);
        v.i16(s.umlage3pflicht...);
        v.i16(s.gruppestufe2008...);
        v.i16(s.frei1685...);
        v.text(17, s.frei1687...);
        v.festkomma(s.atznettodurchschnitt...);
        v.festkomma(s.septemberbasis...);
        v.i16(s.rentenbeginnjahr...);
        v.i16(s.rentenmonate...);
        v.i32(s.rentenbetraege...);
        v.text(6, s.strukturauswahl...);
        v.i16(s.satzgruppe...);
        v.i16(s.satzstufen...);
        v.i32(s.satzzusaetze...);
        v.i16(s.satzarten...);
        v.i32(s.satzindividuell...);
        v.i32(s.satzwochenstunden...);
        v.i32(s.satzwochen...);
        v.i16(s.satzgespeichert...);
        v.i16(s.stammsatzmerker...);
        v.text(17, s.frei1828...);
        v.text(75, s.frei1845...);
    }

private:
    // The codec's visitors take a field before its width.
    template <class V>
    struct Einzeln {
        V& v;
        template <class T> void text(size_t breite, T& feld) { v.text(feld, breite); }
        template <class T> void i16(T& feld) { v.i16(feld); }
        template <class T> void i32(T& feld) { v.i32(feld); }
        template <class T> void festkomma(T& feld) { v.festkomma(feld); }
    };
};

// Index into `beschriftungen` of the own caption of a sheet line, -1 for a line without one there.
int beschriftungsindex(int zeile);

std::array<std::byte, stammsatzlaenge> stammsatzkodieren(const Stammsatz& satz);
// The same into `ziel`; true when every text was plain ASCII at its field's full width, so that
// decoding `ziel` gives `satz` back exactly.
bool stammsatzkodieren(const Stammsatz& satz, std::span<std::byte, stammsatzlaenge> ziel);
// True when every text of `satz` has its field's full width and every field holds its bytes in
// `roh`: where the texts of `roh` are plain ASCII, `satz` then encodes to `roh` and is what
// decoding `roh` gives.
bool stammsatzwiekodiert(const Stammsatz& satz, std::span<const std::byte, stammsatzlaenge> roh);
Stammsatz stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge> puffer);
// The same into `ziel`, every field of which it sets.
void stammsatzdekodieren(std::span<const std::byte, stammsatzlaenge> puffer, Stammsatz& ziel);
// True when the record decoded from `puffer` encodes to `puffer` again: numbers always come back bit
// for bit, texts do when every byte of them is ASCII.
bool stammsatzverlustfrei(std::span<const std::byte, stammsatzlaenge> puffer);
// `ziel` becomes stammsatzdekodieren(puffer), where `puffer` is stammsatzkodieren(satz).
void stammsatzalsgelesen(Stammsatz& ziel, const Stammsatz& satz, std::span<const std::byte, stammsatzlaenge> puffer);

// The one master-record buffer every routine shares: the current case's master record.
extern Stammsatz stammsatz;
void stammsatzzuruecksetzen();

// Held by a month computation: the steps that change the master record then only update it in
// memory and note it, and the month's save writes it once, before the month record. A write noted
// but not made by the end (no save followed) is the holder's to make; nested holders leave it to
// the outermost.
class Stammsatzaufschub {
public:
    Stammsatzaufschub();
    ~Stammsatzaufschub();
    Stammsatzaufschub(const Stammsatzaufschub&) = delete;
    Stammsatzaufschub& operator=(const Stammsatzaufschub&) = delete;
    // Ends the hold; true when a noted write is still to be made by the caller.
    bool beenden();

    static bool aktiv();
    static void vormerken();     // a step changed the record while the hold lasts
    static void geschrieben();   // the record was written: nothing left to make

private:
    bool vorher_;
    bool beendet_ = false;
};

}  // namespace soldara

#pragma once
// The structural compensation of employees transferred from BAT into TVöD (1 October 2005) or
// TV-L (1 November 2006): the stored choice in the master record, the look-up key, the table
// "Tarife/Strukturausgleich.txt", the sixteen result rows, the captions of the old pay groups,
// promotion paths and age steps per area, and which options can lead to a table row. Plain
// values only: the window `Struktur` shows them.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace soldara {

// The window's choice: area 4 Bund, 5 Länder, 6 VKA, 7 KR; indexes of the options.
struct Strukturwahl {
    int dienst = 6, gebiet = 0, entgeltgruppe = 3, verguetungsgruppe = 6, zuschlag = 1, halbierung = 1, aufstieg = 0,
        stufe = 0, kennziffer = 0;
    bool operator==(const Strukturwahl&) const = default;
};

struct Strukturgelesen {
    Strukturwahl wahl;
    bool gespeichert = false;         // the field held a choice ("st")
    bool ortszuschlagzurueck = false; // a stored local-allowance code was no step and became step 1
};

// The choice stored in the master record's 35- and 6-character fields. A case without a choice
// gets the defaults with halving 1 and kennziffer 0.
Strukturgelesen strukturwahllesen(const std::string& feld35, const std::string& feld6);
// Writes the choice into the two fields; characters the window does not own are kept.
void strukturwahlschreiben(const Strukturwahl& w, std::string& feld35, std::string& feld6);

// The 14-character choice text and the 10-character table key built from it.
std::string strukturauswahltext(const Strukturwahl& w);
std::string strukturschluesselbilden(const Strukturwahl& w);

// One record of the table, 35 characters.
struct Strukturausgleichssatz {
    std::string schluessel;  // characters 1-10
    int beginnjahre = 0, dauerjahre = 0;
    float betrag = 0, folgejahre = 0, folgebetrag = 0, ostbetrag = 0, ostfolgebetrag = 0;
};
Strukturausgleichssatz strukturausgleichssatzlesen(const std::string& roh);

// First and last record of an area.
struct Satzbereich {
    int anfang, ende;
};
Satzbereich strukturbereich(int dienst);

// The table as read from its file (read only, never created). Records the file lacks read as
// blank and match nothing.
class Strukturtabelle {
public:
    // False when the file is missing or cannot be read.
    bool laden(const std::filesystem::path& pfad);
    void saetzesetzen(std::vector<std::string> saetze) { saetze_ = std::move(saetze); }
    bool geladen() const { return !saetze_.empty(); }
    // Record n (from 1) as 35 characters; blank past the end.
    std::string satz(int nummer) const;
    // Whether the area's range holds any key at all.
    bool bereichbelegt(int dienst) const;
    // The matching record of the area (the last one when a key occurs twice), 0 for none.
    int suchen(int dienst, const std::string& schluessel) const;

private:
    std::vector<std::string> saetze_;
};

// What the result frame shows.
struct Strukturergebnis {
    int fundsatz = 0;
    int beginnjahre = 0, dauerjahre = 0;
    float folgejahre = 0;
    std::array<std::string, 17> jahr{}, monat{}, gesamt{};  // rows 1 to 16
    bool dauerhaftgelb = false;       // row 16's year cell reads "dauerhaft"
    bool ab2009 = false;
    bool dauernd = false;             // the duration text is " dauernd"
    std::string ergebnis;             // "nach 2 Jahren für 4 Jahre"
    std::array<bool, 17> jahrsichtbar{}, monatsichtbar{}, gesamtsichtbar{};
    bool zahlungsende = false, hoehergruppierung = false;
};
Strukturergebnis strukturberechnen(const Strukturwahl& w, const Strukturtabelle& tabelle);

// German amount "#,###.00" followed by two blanks: 1320 -> "1.320,00  ", 0 -> ",00  ".
std::string strukturbetragtext(float betrag);

// Captions and visibility of the old pay groups, promotion paths and age steps. Kept between
// calls: an option the area does not caption keeps what it had.
struct Strukturoptionen {
    std::array<std::string, 20> vgruppe{};
    std::array<bool, 20> vgruppesichtbar{};
    std::array<std::string, 13> aufstieg{};
    std::array<bool, 13> aufstiegsichtbar{};
    std::array<bool, 13> aufstieghoch{};  // the two long captions of the hospitals
    std::array<std::string, 15> stufe{};
    std::array<bool, 15> stufesichtbar{};
};
void strukturoptionenbilden(Strukturoptionen& o, const Strukturwahl& w);

// Caption of the new pay group panel `index` in the area; empty when hidden.
std::string entgeltgruppentext(int dienst, int index);

// Colours of the admissible choices: per option, what the area's method leaves on it.
enum class Optionsfarbe : uint8_t { unberuehrt, fenster, grau, weiss };
struct Strukturfarben {
    std::array<Optionsfarbe, 2> gebiet{};
    std::array<Optionsfarbe, 3> zuschlag{};  // 1 and 2
    std::array<Optionsfarbe, 17> egruppe{};
    std::array<Optionsfarbe, 20> vgruppe{};
    std::array<Optionsfarbe, 13> aufstieg{};
    std::array<Optionsfarbe, 15> stufe{};
};
Strukturfarben strukturfarbenbilden(const Strukturwahl& w);

}  // namespace soldara

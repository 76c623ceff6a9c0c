/*
 * Stands in for case storage while a calculation runs in a test. Constructing a Monatsspeicher
 * hooks it into the global `rechendienste`; from then on saving copies the global working state
 * into a map keyed by month, and loading copies an entry back over those globals. `monatsnummer`
 * links the two: a save sets it, a load reads it. Extracts are read from the map and leave the
 * working state alone.
 */
#pragma once
// The storage hooks of the calculation faked in memory: every saved month of the current case is
// kept as case storage keeps it (one column, the taxes of lines 54 to 56 added into 33, 35, 36),
// and loading puts it back the way the month loader does.

#include <array>
#include <map>

#include "calc/dienste.h"
#include "calc/monatsstand.h"
#include "calc/rechenstand.h"
#include "common/arbeitsstand.h"

namespace soldara::test {

struct Gespeichertermonat {
    std::array<int16_t, 56> fallkopf{};
    Spalte spalte{};
    std::array<int32_t, 13> teilzeitbetraege{};
    std::array<int32_t, 13> monatsbetraege{};
    std::array<Zeilenmerker, 7> merker{};
    std::string datumsfeld;
    int32_t zaehlkinderkennung = 10000000;
};

class Monatsspeicher {
public:
    Monatsspeicher() {
        rechendienste.fallmonatpacken = [this] { packen(); };
        rechendienste.fallmonatladen = [this] { laden(); };
        rechendienste.monatsauszuglesen = [this](int monat) { return auszug(monat); };
        rechendienste.stammsatzspeichern = [this] { ++stammsatzschreibungen; };
    }
    // Resets the whole of `rechendienste`, hooks set elsewhere included, because the lambdas hold
    // `this` and must not outlive the object.
    ~Monatsspeicher() { rechendienste = Rechendienste{}; }
    Monatsspeicher(const Monatsspeicher&) = delete;
    Monatsspeicher& operator=(const Monatsspeicher&) = delete;

    std::map<int, Gespeichertermonat> monate;  // month 1 to 12
    // Counts only saves that pass the month check in packen().
    int schreibungen = 0;
    int stammsatzschreibungen = 0;

    // The order fixes the index in Gespeichertermonat::merker; auszug() picks 0 and 3 by position.
    static std::array<Zeilenmerker*, 7> merkerfelder() {
        return {&steuermerker, &svmerker, &zvkmerker, &sonderzahlungsmerker, &teilzeitmerker, &atzmerker, &leistungsmerker};
    }

    void packen() {
        // Fallkopf[20] is the month index from 0, so 11 is saved as month 12 and anything above is
        // dropped uncounted.
        if (Fallkopf[20] > 11) return;
        Gespeichertermonat m;
        m.fallkopf = Fallkopf;
        m.spalte = Rechenspalte;
        for (int n = 54; n <= 56; ++n) m.spalte[static_cast<size_t>(n)] = 0;
        m.spalte[33] += Rechenspalte[54] * 100;
        m.spalte[35] += Rechenspalte[55] * 100;
        m.spalte[36] += Rechenspalte[56] * 100;
        for (size_t i = 0; i < 13; ++i) {
            // Fractions are lost here; a load brings back whole amounts.
            m.teilzeitbetraege[i] = static_cast<int32_t>(rundengerade(teilzeitbetraege[i]));
            m.monatsbetraege[i] = static_cast<int32_t>(rundengerade(monatsbetraege[i]));
        }
        auto felder = merkerfelder();
        for (size_t k = 0; k < 7; ++k) m.merker[k] = *felder[k];
        m.datumsfeld = datumsfeld;
        m.zaehlkinderkennung = zaehlkinderkennung;
        monatsnummer = Fallkopf[20] + 1;
        monate[monatsnummer] = m;
        ++schreibungen;
    }

    void laden() {
        const int monat = monatsnummer < 1 ? 1 : monatsnummer;
        // operator[] creates a blank entry for a month never saved, so loading it zeroes the
        // columns and auszug() finds it afterwards.
        const Gespeichertermonat m = monate[monat];
        Fallkopf = m.fallkopf;
        Fallkopf[20] = static_cast<int16_t>(monat - 1);
        for (int n = 0; n <= 60; ++n) {
            const int32_t wert = m.spalte[static_cast<size_t>(n)];
            if (n <= 53 || n == 58 || n == 59) Eingabespalte[static_cast<size_t>(n)] = wert;
            Rechenspalte[static_cast<size_t>(n)] = wert;
        }
        for (size_t i = 0; i < 13; ++i) {
            teilzeitbetraege[i] = Festkomma::ausganzzahl(m.teilzeitbetraege[i]);
            monatsbetraege[i] = Festkomma::ausganzzahl(m.monatsbetraege[i]);
        }
        auto felder = merkerfelder();
        for (size_t k = 0; k < 7; ++k) *felder[k] = m.merker[k];
        datumsfeld = m.datumsfeld;
        zaehlkinderkennung = m.zaehlkinderkennung;
    }

    Monatsauszug auszug(int monat) const {
        Monatsauszug a;
        auto it = monate.find(monat);
        // A month without an entry gives a default extract and, unlike laden(), adds none.
        if (it == monate.end()) return a;
        a.fallkopf = it->second.fallkopf;
        a.rechenspalte = it->second.spalte;
        a.teilzeitbetraege = it->second.teilzeitbetraege;
        a.monatsbetraege = it->second.monatsbetraege;
        a.sonderzahlungsmerker = it->second.merker[3];
        a.steuermerker = it->second.merker[0];
        return a;
    }
};

}  // namespace soldara::test

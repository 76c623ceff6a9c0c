#pragma once
// The pay seniority date under the pay law before July 2009: the first of the month in which the
// 21st year of life was completed, postponed by a quarter of the time an appointment came after
// the age of 31 up to the 35th birthday and by half of the time after that, less creditable periods.

#include "calculators/zeitraum.h"

#include <array>
#include <string>

namespace soldara {

// The entry grades of the window's options; each names the age from which a later appointment
// postpones the date.
enum class Eingangsamt : int {
  keins = -1,
  a1bisa12 = 0,    // from the 31st birthday, a quarter up to the 35th, a half after
  a13odera14 = 1,  // from the 35th birthday, a half
  c1oderc2 = 2,    // from the 35th birthday, a half
  professor = 3,   // from the 40th birthday, a half
  richter = 4,     // from the 35th birthday, a half
};

// A creditable period, start and end "TT.MM.JJJJ"; a row with either date empty counts nothing.
struct Anrechnungszeit {
  std::string von;
  std::string bis;
};

struct Bdaeingabe {
  std::string geburtstag;  // Datum(0)
  std::string ernennung;   // Datum(2), day of appointment
  Eingangsamt eingangsamt = Eingangsamt::keins;
  std::array<Anrechnungszeit, 4> rahmen1;  // rows 1 to 4 of the quarter frame
  std::array<Anrechnungszeit, 4> rahmen2;  // rows 1 to 4 of the half frame
};

// One frame: row 0 the share of the exceeding time, rows 1 to 4 the creditable periods, 5 their
// sum, 6 what remains, 7 the postponement from this frame.
struct Bdarahmen {
  std::array<Zeitraum, 8> zeilen{};
  bool sichtbar = false;
};

struct Bdaergebnis {
  std::string regulaer;         // Datum(1), first of the month of the completed 21st year
  std::string vollendung21;     // Datum(24), day before the 21st birthday
  std::string beginn;           // Datum(19), start of the seniority date; empty without a result
  std::string rahmen1von, rahmen1bis, rahmen2von, rahmen2bis;  // Datum(20) to Datum(23)
  Zeitraum ueberschreitung;     // Tag0/Monat0/Jahr0
  Bdarahmen rahmen1, rahmen2;
  Zeitraum verschiebung;        // Tag3/Monat3/Jahr3
};

// Computes every derived field from the window's entries. An empty or invalid birthday leaves all
// derived fields empty; without an appointment only the birthday's dates are set.
Bdaergebnis dienstalterberechnen(const Bdaeingabe& eingabe);

}  // namespace soldara

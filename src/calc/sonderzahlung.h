#pragma once
// The annual special payments: the civil servants' (pay schemes 0 to 7, lines 17 and 18, with a
// parameter record per year and Land) and the employees' (pay schemes 8 to 37, line 18 in
// November). Each exists on three amount columns: full time (`Rechenspalte`), part time
// (`teilzeitbetraege`) and paid (`monatsbetraege`); the full-time variant runs first.

#include <array>
#include <cstdint>

#include "common/festkomma.h"

namespace soldara {

// --- Civil servants ------------------------------------------------------------------------------
void sonderzahlungssatzladen();
void beamtensonderzahlungberechnen();
void sonderzahlungsmonatesummieren();
void teilzeitsonderzahlungberechnen();
void sonderzahlungberechnen();
void februarzahlungsetzen();

// True when this calculation took lines 17 and 18 from the civil servants' special payment; the
// part-time and paid variants then follow it. Otherwise the lines came from the entries (or were
// cleared) and are prorated like any other line, never recomputed from a parameter record that
// may belong to another Land or case.
extern bool beamtensonderzahlunggerechnet;

// The monthly part, the July part and the December accumulator (single precision).
extern std::array<float, 3> sonderzahlungszwischenwerte;
extern int16_t kindermonate;
extern float jahresbezugsumme;

// --- Employees -----------------------------------------------------------------------------------
void jahressonderzahlungberechnen();
void teilzeitjahressonderzahlungberechnen();
void jahressonderzahlungtatsaechlichberechnen();
void atzsonderzahlungberechnen();

// Per month 1 to 12 (element 0 unused), cents in fixed point.
using Monatsreihe = std::array<Festkomma, 13>;
using Monatsmarken = std::array<int16_t, 13>;
extern Monatsreihe vollzeitbasen;
extern Monatsreihe teilzeitbasen;
extern Monatsreihe auszahlungsbasen;
extern Monatsmarken basismonate;               // -1 the month is part of the base
extern Monatsmarken auszahlungsbasismonate;
extern Festkomma vollzeitbasis, teilzeitbasis, auszahlungsbasis;
extern Festkomma vollzeitanteil, teilzeitanteil, auszahlungsanteil;
extern Festkomma vollzeitsonderzahlung, teilzeitsonderzahlung, auszahlungssonderzahlung;
extern int16_t massgeblichermonat;             // 9, 10 or 11
extern int16_t auszahlungsmonate;
extern int16_t sonderzahlungsgebiet;           // 0 West, 1 Ost column of the percentages
extern int16_t sonderzahlungskinder;
// Per-child amount of the employees' special payment, cents (25.56 euros).
extern Festkomma kinderbetrag;

}  // namespace soldara

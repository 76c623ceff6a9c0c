#include "calc/sonderzahlung.h"

namespace soldara {

std::array<float, 3> sonderzahlungszwischenwerte{};
int16_t kindermonate = 0;
float jahresbezugsumme = 0;

Monatsreihe vollzeitbasen{};
Monatsreihe teilzeitbasen{};
Monatsreihe auszahlungsbasen{};
Monatsmarken basismonate{};
Monatsmarken auszahlungsbasismonate{};
Festkomma vollzeitbasis, teilzeitbasis, auszahlungsbasis;
Festkomma vollzeitanteil, teilzeitanteil, auszahlungsanteil;
Festkomma vollzeitsonderzahlung, teilzeitsonderzahlung, auszahlungssonderzahlung;
int16_t massgeblichermonat = 11;
int16_t auszahlungsmonate = 0;
int16_t sonderzahlungsgebiet = 0;
int16_t sonderzahlungskinder = 0;
Festkomma kinderbetrag = Festkomma::ausganzzahl(2556);

void sonderzahlungssatzladen() {}
void beamtensonderzahlungberechnen() {}
void sonderzahlungsmonatesummieren() {}
void teilzeitsonderzahlungberechnen() {}
void sonderzahlungberechnen() {}
void februarzahlungsetzen() {}
void jahressonderzahlungberechnen() {}
void teilzeitjahressonderzahlungberechnen() {}
void jahressonderzahlungtatsaechlichberechnen() {}
void atzsonderzahlungberechnen() {}

}  // namespace soldara

#include "calc/dienste.h"

#include <utility>

namespace soldara {

Rechendienste rechendienste;

Monatsauszug monatsauszuglesen(int monat) {
    if (rechendienste.monatsauszuglesen) return rechendienste.monatsauszuglesen(monat);
    return {};
}

Rechenschreibsperre::Rechenschreibsperre()
    : fallmonatpacken_(std::exchange(rechendienste.fallmonatpacken, nullptr)),
      stammsatzspeichern_(std::exchange(rechendienste.stammsatzspeichern, nullptr)),
      jahresvorgabenspeichern_(std::exchange(rechendienste.jahresvorgabenspeichern, nullptr)) {}

Rechenschreibsperre::~Rechenschreibsperre() {
    rechendienste.fallmonatpacken = std::move(fallmonatpacken_);
    rechendienste.stammsatzspeichern = std::move(stammsatzspeichern_);
    rechendienste.jahresvorgabenspeichern = std::move(jahresvorgabenspeichern_);
}

}  // namespace soldara

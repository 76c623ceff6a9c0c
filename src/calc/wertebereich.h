#pragma once
// The range the sheet can compute: a payout beyond 1,000,000.00 euros is no month the program can
// show, store or print. The change that leads to one is refused whole, the months stay as stored.

#include <cstdint>
#include <stdexcept>

namespace soldara {

// The payout above which (cents) a month is beyond the range; exactly this much is shown.
inline constexpr int32_t hoechstauszahlung = 100000000;

// The refusal's text, shown with the title "Eingabefehler".
extern const char* const wertebereichtext;

// The loaded month as just computed lies beyond the range: its payout (line 45) above the limit
// while the payout line is the full one (`Fallkopf` element 45 at 0).
bool wertebereichueberschritten();

// Thrown where a change would store such a month: the change's operation puts back what it
// wrote, and the clerk is told `wertebereichtext`.
class Wertebereichfehler : public std::runtime_error {
public:
    Wertebereichfehler();
};

}  // namespace soldara

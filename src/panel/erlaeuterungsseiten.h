#pragma once
// Pages 6 and 29: the tax and the social-insurance derivation of the month, laid out by the
// annexes; here what their buttons do.

namespace soldara {

void erlaeuterungsseitenregistrieren();

}  // namespace soldara

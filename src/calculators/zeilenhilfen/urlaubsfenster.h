#pragma once
// The leave calculator `Urlaubsber`, opened from tool icon 14: the entitlement of the case for
// the working year, its remaining leave and compensation, kept per case in "Urlaub.<yyy>" and
// never written into the case's months.

namespace soldara {

// The sheet as the window shows it, landscape, with the letterhead.
void urlaubsberechnungdrucken();

void urlaubsberregistrieren();

}  // namespace soldara

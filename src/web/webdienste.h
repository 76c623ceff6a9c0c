#pragma once
// The web library's services for the libraries below it: the page opener, the row buttons' help
// and regulation pages, the update check and the pay-table archives, set into their hooks.

namespace soldara {

void webregistrieren();

}  // namespace soldara

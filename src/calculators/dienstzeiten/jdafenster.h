#pragma once
// The jubilee and service-time window `JDA`: birthday, pay start, creditable periods and a
// reference date give the jubilee dates, the retirement date, the service time and the notice
// dates of the current case. The main window's tool icon opens it by name; it writes nothing into
// the case, only its own record in "jda.<yyy>".

namespace soldara {

void jdaregistrieren();

}  // namespace soldara

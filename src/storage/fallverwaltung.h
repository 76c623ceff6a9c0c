#pragma once
// Moving one case month between the case files and the working state: loading (with the repair of
// option indices outside their lists), saving, switching case, the list of case names, new cases
// from the folder's template case, the blank-case values and the per-month law marks.

#include <functional>
#include <string>
#include <vector>

namespace soldara {

// The case number asked for by the main window's case-number field and its step buttons.
extern int fallnummereingabe;
// Case numbers of the cost-centre views, dimensioned together with `fallnamen`.
extern std::vector<int> kostenstellenfaelle;
void fallverwaltungzuruecksetzen();

void fallmonatladen();
void fallmonatpacken();
// Saves the month shown as the clerk's Enter does, forced through the record journal; false after
// a failure, which is told and after which the month is loaded again from the files.
bool fallmonatsichern();
void fallwechseln();
// Switches to case `fallnummereingabe` as `fallwechseln` does, with `monatrechnen` in place of
// showing its month: a batch print computes the cases it does not show.
void fallungezeigtwechseln(const std::function<void()>& monatrechnen);
void vorlagefallladen();
void leerfallvorbelegen();
// A new case from the template as record `fallanzahl` of every level; the working state is then
// that case's, to be loaded again.
void fallanlegen();
// The blank spare behind the last case, from the template as a new case (`fallanzahl` counts it
// then): taking the last record into use leaves the list of cases ending with a spare again. The
// case and month on screen stay, loaded again from the files.
void reserveanhaengen();
void fallnamenladen();
void monatsmerkersetzen();
void nichtstun();

// Reads record `fall` of the open year file without touching the shared master buffer.
std::string fallnamelesen(int fall);
// "Personalfall " followed by the number: the name of a blank case.
std::string leerfallname(int nummer);

// Held while the months of one case are computed in a row (the year roll-over): each month's save
// leaves the master record in memory, and beenden() writes it once. Any read of a master record
// from the disk writes it first. The holder changes the master buffer only through the saves, so
// what is written is what the last save had; without beenden() nothing is written.
class Stammsatzhalt {
public:
    Stammsatzhalt();
    ~Stammsatzhalt();
    Stammsatzhalt(const Stammsatzhalt&) = delete;
    Stammsatzhalt& operator=(const Stammsatzhalt&) = delete;
    void beenden();
};

// Connects the calculation's hooks for loading and saving the case month to this module.
void speicherregistrieren();

}  // namespace soldara

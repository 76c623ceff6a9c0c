#pragma once
// The user registry "soldara11.sr" in the program folder: user areas 1 to 100 with their label,
// root folder and password, the group names (101 to 110), the table protection (101) and the
// office servers that receive a copy of the registry (111 to 120).
//
// Passwords are stored as a salted one-way hash (PBKDF2 with SHA-256, 600,000 rounds, a 16-byte
// salt) that fits the 35-character field; an area whose field is blank has no password. A hash of
// the older, cheaper format still lets its user in and is replaced at that entry. The administrator's password is kept the
// same way in record 102 and is set by the administrator on first use.

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "common/benutzersatz.h"

namespace soldara {

namespace fs = std::filesystem;

inline constexpr int registersaetze = 120;
inline constexpr int schutzsatz = 101;
inline constexpr int adminsatz = 102;
inline constexpr int ersterserversatz = 111;

// -1 while the pay tables and text files are protected, else 0.
extern int tabellenschutz;

fs::path registerpfad();
bool registervorhanden();
// Creates the 120 records, every area pointing at `datenpfad`.
void registeranlegen();
// Creates the registry when it is missing or empty. When user folders lie in the program folder
// the registry was lost, not never made: the user is asked first, and a "Nein" stops with a
// `Dateifehler`.
void registerbereitstellen();
// Stops with a `Dateifehler` when the registry holds a record this program never wrote (a file
// of zeros, another file under its name): its passwords and storage places cannot be trusted.
void registerpruefen();
Benutzersatz registersatzlesen(int nummer);
void registersatzschreiben(int nummer, const Benutzersatz& satz);

// The root folder of user area `nummer`: its stored path, with the program-folder fix-ups for an
// installation moved between a 32-bit and a 64-bit Windows; blank means the program folder.
std::string datenpfadlesen(int nummer);
// The same for the areas 1 to 100 at once (index 0 is area 1).
std::array<std::string, 100> alledatenpfadelesen();
// Whether a path fits the registry's field; a longer one is refused with a message, never cut.
bool pfadpasst(const std::string& pfad);
// Stores a new root for an area; a path longer than the field is refused with a message (false).
bool datenpfadspeichern(int nummer, const std::string& pfad);

// Reads the protection switch of record 101 into `tabellenschutz`.
void tabellenschutzlesen();
void tabellenschutzsetzen(bool an);
// Asked instead of opening the pay-table or text editor while the tables are protected: Yes leads
// to the user page, where the protection is lifted. Returns the answer (Nein when unprotected).
bool schutzaufhebenfragen();

// --- Passwords ---------------------------------------------------------------------------------
// Nothing when the password can be stored, else the German reason (too long, characters the
// field's code page lacks, empty).
std::optional<std::string> passwortfehler(const std::string& passwort);
std::string passworthashbilden(const std::string& passwort);
bool passwortpasst(const std::string& gespeichert, const std::string& eingabe);
// Whether a stored hash is of the older format that the next successful entry replaces.
bool passwortveraltet(const std::string& gespeichert);
// The rounds of a present-format hash: passwortrundenvorgabe. Only tests lower it, to keep their
// run short; a hash made so is checked with the same rounds in the same run.
inline constexpr int passwortrundenvorgabe = 600000;
extern int passwortrunden;

bool bereichgeschuetzt(int nummer);
// Checks the typed password of an area (blanks around it do not count).
bool bereichspasswortpruefen(int nummer, const std::string& eingabe);
// Sets a new password; false (after a message) when it cannot be stored.
bool bereichspasswortsetzen(int nummer, const std::string& passwort);
// Clears an area's password (the administrator's reset): the area is open until a new one is set.
void bereichspasswortzuruecksetzen(int nummer);

bool adminpasswortvorhanden();
bool adminpasswortsetzen(const std::string& passwort);
// True when the typed text is the administrator's password.
bool adminzugangpruefen(const std::string& eingabe);

// --- Caption and distribution ------------------------------------------------------------------
// Sets the main window's caption, which names the user area the program works in.
void fenstertitelsetzen();
std::string fenstertitel();
// Copies the registry into every server folder whose switch is "1", each through a new file
// renamed into place. Stops with a message at a server folder that holds no registry.
void registerverteilen();

}  // namespace soldara

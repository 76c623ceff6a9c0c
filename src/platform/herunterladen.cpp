// Downloads through libcurl into a file that appears complete or not at all.

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "common/satzdatei.h"
#include "platform/systemdienste.h"

namespace soldara {

namespace {

// Fetches a web address over http or https and hands the body to a Dateiersetzung, which is told
// to take over the target only once the transfer has succeeded. The short overload supplies
// default limits; the full one lets an installed hook in systemhaken answer instead, otherwise
// sets up curl and runs the transfer. During it curl passes each block to schreiben, which shares
// one Schreibziel with the caller: byte count, limit and the reason for a stop. Failures come back
// as a German message for the user.
struct Schreibziel {
    Dateiersetzung* datei;
    uint64_t geschrieben = 0;
    uint64_t grenze = 0;
    bool zugross = false;
    std::string fehler;
};

size_t schreiben(char* daten, size_t groesse, size_t anzahl, void* ziel) {
    auto* z = static_cast<Schreibziel*>(ziel);
    size_t n = groesse * anzahl;
    // A server that sends no length, or a false one, is stopped at the limit all the same.
    if (z->geschrieben + n > z->grenze) {
        // The limit itself is still allowed: with 4096 as limit and 4000 written, a block of 96
        // passes and one of 97 stops here. The flag is needed because curl reports the short
        // return merely as a write error.
        z->zugross = true;
        return 0;
    }
    // No exception may pass through curl's C frames, so its text is kept for the caller to report.
    try {
        z->datei->anhaengen(std::as_bytes(std::span(daten, n)));
    } catch (const std::exception& e) {
        z->fehler = e.what();
        return 0;  // curl stops the transfer
    }
    z->geschrieben += n;
    return n;
}

struct Curlglobal {
    Curlglobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Curlglobal() { curl_global_cleanup(); }
};

bool webadresse(std::string_view url) {
    std::string anfang;
    for (char c : url.substr(0, 8)) anfang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return anfang.starts_with("http://") || anfang.starts_with("https://");
}

// A limit as a clerk reads it: whole megabytes from one up, kilobytes below ("4 KB", not "1 MB").
std::string groessentext(uint64_t bytes) {
    // Both branches round up: 1572864 bytes give "2 MB", 4097 bytes give "5 KB".
    if (bytes >= (1u << 20)) return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
    return std::to_string((bytes + 1023) >> 10) + " KB";
}

}  // namespace

Dienstergebnis herunterladen(std::string_view url, const std::filesystem::path& ziel) {
    return herunterladen(url, ziel, Ladegrenzen{});
}

Dienstergebnis herunterladen(std::string_view url, const std::filesystem::path& ziel, const Ladegrenzen& grenzen) {
    if (systemhaken.herunterladen) return systemhaken.herunterladen(url, ziel);
    // Initialised once, on the first call that gets past the hook, and kept until the program
    // ends.
    static Curlglobal global;
    // curl needs a zero-terminated string, which a string_view does not promise.
    std::string adresse(url);
    if (!webadresse(adresse))
        return {false, "Die Adresse " + adresse + " ist keine Internetadresse (http oder https). Es wurde nichts heruntergeladen."};
    try {
        Dateiersetzung datei(ziel);
        Schreibziel schreibziel{&datei, 0, grenzen.hoechstbytes, false, {}};
        CURL* curl = curl_easy_init();
        if (!curl) return {false, "Das Herunterladen konnte nicht vorbereitet werden."};
        char fehlertext[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_URL, adresse.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect to another scheme, such as file, ends as CURLE_UNSUPPORTED_PROTOCOL below.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
        // Without this, the body of a 404 answer would be stored as if it were the file.
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        // At least 1, since curl reads 0 as its default here and as no limit for the whole
        // transfer. With 60 seconds, connecting gets 20; with 5, it gets 5.
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, std::min(20L, std::max(1L, grenzen.sekunden)));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, std::max(1L, grenzen.sekunden));
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(grenzen.hoechstbytes));
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, fehlertext);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, schreiben);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &schreibziel);
        CURLcode rc = curl_easy_perform(curl);
        long antwortcode = 0;
        // Must be read before the cleanup, which frees the handle.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &antwortcode);
        curl_easy_cleanup(curl);
        if (schreibziel.zugross || rc == CURLE_FILESIZE_EXCEEDED)
            return {false, "Die Datei " + adresse + " ist größer als " + groessentext(grenzen.hoechstbytes) +
                               " und wurde nicht übernommen."};
        if (rc == CURLE_OPERATION_TIMEDOUT)
            return {false, "Das Herunterladen von " + adresse + " hat zu lange gedauert und wurde abgebrochen."};
        if (rc == CURLE_UNSUPPORTED_PROTOCOL)
            return {false, "Die Adresse " + adresse + " leitet auf eine Adresse um, die keine Internetadresse ist. "
                                                      "Es wurde nichts heruntergeladen."};
        // Whether the server was reached decides what the clerk can do: check the connection,
        // or ask the server's keeper.
        if (rc == CURLE_COULDNT_RESOLVE_HOST || rc == CURLE_COULDNT_RESOLVE_PROXY || rc == CURLE_COULDNT_CONNECT)
            return {false, "Der Server von " + adresse + " ist nicht erreichbar. Bitte prüfen Sie den Internetzugang "
                                                         "und die Adresse des Servers."};
        if (rc == CURLE_HTTP_RETURNED_ERROR)
            return {false, "Der Server hat die Datei " + adresse + " nicht geliefert (Antwort " + std::to_string(antwortcode) +
                               ")."};
        if (rc != CURLE_OK) {
            // The most precise reason wins: the exception caught in schreiben, then curl's
            // detailed text, then the general text for the code.
            std::string grund = !schreibziel.fehler.empty() ? schreibziel.fehler
                                : fehlertext[0] ? std::string(fehlertext)
                                                : std::string(curl_easy_strerror(rc));
            return {false, "Die Datei " + adresse + " konnte nicht heruntergeladen werden (" + grund + ")."};
        }
        datei.uebernehmen();
    } catch (const std::exception& e) {
        return {false, "Die Datei " + adresse + " konnte nicht gespeichert werden: " + e.what()};
    }
    return {};
}

}  // namespace soldara

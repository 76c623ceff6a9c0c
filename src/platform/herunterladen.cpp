// Downloads through libcurl into a file that appears complete or not at all.

#include <curl/curl.h>

#include "common/satzdatei.h"
#include "platform/systemdienste.h"

namespace soldara {

namespace {

struct Schreibziel {
    Dateiersetzung* datei;
    std::string fehler;
};

size_t schreiben(char* daten, size_t groesse, size_t anzahl, void* ziel) {
    auto* z = static_cast<Schreibziel*>(ziel);
    try {
        z->datei->anhaengen(std::as_bytes(std::span(daten, groesse * anzahl)));
    } catch (const std::exception& e) {
        z->fehler = e.what();
        return 0;  // curl stops the transfer
    }
    return groesse * anzahl;
}

struct Curlglobal {
    Curlglobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Curlglobal() { curl_global_cleanup(); }
};

}  // namespace

Dienstergebnis herunterladen(std::string_view url, const std::filesystem::path& ziel) {
    if (systemhaken.herunterladen) return systemhaken.herunterladen(url, ziel);
    static Curlglobal global;
    std::string adresse(url);
    try {
        Dateiersetzung datei(ziel);
        Schreibziel schreibziel{&datei, {}};
        CURL* curl = curl_easy_init();
        if (!curl) return {false, "Das Herunterladen konnte nicht vorbereitet werden."};
        char fehlertext[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_URL, adresse.c_str());
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, fehlertext);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, schreiben);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &schreibziel);
        CURLcode rc = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
        if (rc != CURLE_OK) {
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

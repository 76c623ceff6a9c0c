#pragma once
// What a message about a site without address says, done as it says it: in the file it names,
// the line it shows, with the host in place of "<Adresse>" (the file is created when missing).

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace soldara::test {

inline void adresshinweisbefolgen(const std::string& text, const std::string& host) {
    const size_t datei = text.find("in der Datei ");
    const size_t zeile = text.find(" in der Zeile", datei);
    ASSERT_TRUE(datei != std::string::npos && zeile != std::string::npos) << text;
    const std::string pfad = text.substr(datei + 13, zeile - datei - 13);
    const size_t anfang = text.find("\rseite ");
    ASSERT_NE(anfang, std::string::npos) << text;
    std::string vorlage = text.substr(anfang + 1, text.find('\r', anfang + 1) - anfang - 1);
    const size_t platz = vorlage.find("<Adresse>");
    ASSERT_NE(platz, std::string::npos) << vorlage;
    vorlage.replace(platz, 9, host);
    std::ofstream(pfad, std::ios::app) << vorlage << "\n";
}

}  // namespace soldara::test

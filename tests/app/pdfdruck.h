#pragma once
// Runs a print of the assembled program into a real PDF file, as a print to file writes it, and
// gives back the file's text as pdftotext lays it out.

#include <QString>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/drucker.h"
#include "platform/qt/qtdrucker.h"
#include "testhilfe/pdftext.h"

namespace soldara::test {

inline std::string indiepdf(const std::filesystem::path& pdf, const std::function<void()>& drucken) {
    {
        qt::Pdfausgabe ausgabe(QString::fromStdString(pdf.string()));
        drucker().ausgabesetzen(&ausgabe);
        drucken();
        drucker().ausgabesetzen(nullptr);
    }
    return pdftext(pdf);
}

}  // namespace soldara::test

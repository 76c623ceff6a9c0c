// The personnel-case export killed while it writes: the temporary file it leaves in the user's
// chosen folder is gone after the next export, while one another program is still writing stays.
#include <sys/wait.h>
#include <unistd.h>

#include "exchange/personalfallexport.h"
#include "programmfixture.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

class Personalfallexportreste : public test::Programmtest {};

std::vector<std::string> reste(const fs::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner))
        if (e.path().filename().string().find(".neu.") != std::string::npos) namen.push_back(e.path().filename().string());
    return namen;
}

TEST_F(Personalfallexportreste, AbgebrochenerExportHinterlaesstNachDemNaechstenNichts) {
    fallerfassen(1, [](int monat) { Rechenspalte[7] = Eingabespalte[7] = 250000 + monat; });
    const fs::path ziel = ordner.pfad() / "Export";
    fs::create_directories(ziel);
    const std::string erster = personalfalldateiname(1, 2, 11, 10, 0, 0);
    // The export killed once its file is written, before it takes its name.
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) {
        dateiaufrufpruefung = [](Dateiaufruf art, const fs::path& pfad) {
            if (art == Dateiaufruf::umbenennen && pfad.filename().string().starts_with("PKO_")) ::_exit(0);
            return true;
        };
        personalfaelleschreiben(ziel, erster, 1);
        ::_exit(1);
    }
    int status = -1;
    ::waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(reste(ziel).size(), 1u) << "the kill leaves the temporary file";
    EXPECT_FALSE(fs::exists(ziel / erster));

    // Another program writing its export there meanwhile keeps its file.
    Dateiersetzung anderes(ziel / personalfalldateiname(1, 2, 11, 10, 5, 0));
    const std::string zweiter = personalfalldateiname(1, 2, 11, 10, 10, 0);
    personalfaelleschreiben(ziel, zweiter, 1);
    EXPECT_TRUE(fs::exists(ziel / zweiter));
    EXPECT_EQ(reste(ziel), std::vector<std::string>{anderes.neuerpfad().filename().string()});
}

}  // namespace
}  // namespace soldara

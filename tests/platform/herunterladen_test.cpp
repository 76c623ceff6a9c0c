// Downloads against a small HTTP server on 127.0.0.1: only http and https, also on redirects,
// a size cap, an overall time limit, and a target that is replaced only by a whole download.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "platform/systemdienste.h"
#include "testhilfe/tempordner.h"

namespace soldara {
namespace {

namespace fs = std::filesystem;

// Answers each request by its path from a table; "langsam" trickles its body for seconds.
// Listens on the loopback address only, and stops with the test.
class Probeserver {
public:
    // The server thread reads this table without a lock, so entries go in before starten() is
    // called. A path that is not in it gets the 404 answer.
    std::map<std::string, std::string> antworten;  // path -> whole HTTP answer

    // Port 0 lets the kernel pick a free port, which getsockname then reads back. The number is
    // thus known before the thread runs, and redirect answers can name this server's own address.
    // If bind or listen fails, port_ stays 0, which SetUp checks for.
    Probeserver() {
        lauscher_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        int ja = 1;
        ::setsockopt(lauscher_, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
        if (::bind(lauscher_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(lauscher_, 8) == 0) {
            socklen_t l = sizeof a;
            ::getsockname(lauscher_, reinterpret_cast<sockaddr*>(&a), &l);
            port_ = ntohs(a.sin_port);
        }
    }
    // The flag comes first so that the loop ends, then the join, and the listening socket is
    // closed last because the thread polls it until then. A server that was never started has no
    // thread to join.
    ~Probeserver() {
        ende_ = true;
        if (faden_.joinable()) faden_.join();
        ::close(lauscher_);
    }
    void starten() {
        faden_ = std::thread([this] { laufen(); });
    }
    std::string adresse(const std::string& pfad) const { return "http://127.0.0.1:" + std::to_string(port_) + pfad; }
    int port() const { return port_; }

private:
    // Serves one connection at a time and closes it after one answer, so a followed redirect
    // arrives as a new connection. The 50 ms poll lets the loop notice ende_ even when nobody
    // connects.
    void laufen() {
        while (!ende_) {
            pollfd p{lauscher_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            int k = ::accept(lauscher_, nullptr, nullptr);
            if (k < 0) continue;
            std::string anfrage;
            char puffer[2048];
            auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            // The request head may arrive in pieces, so they are gathered up to the blank line,
            // for five seconds at most.
            while (anfrage.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < bis) {
                pollfd q{k, POLLIN, 0};
                if (::poll(&q, 1, 50) <= 0) continue;
                ssize_t n = ::recv(k, puffer, sizeof puffer, 0);
                if (n <= 0) break;
                anfrage.append(puffer, static_cast<size_t>(n));
            }
            // In "GET /gut HTTP/1.1" the path starts at 4 and the next space is at 8, which gives
            // the 4 characters "/gut".
            std::string pfad = anfrage.substr(4, anfrage.find(' ', 4) - 4);
            if (pfad == "/langsam") {
                senden(k, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n");
                // The head promises 100 bytes, but at most 60 follow, one every 100 ms, about 6
                // seconds in all. Data keeps flowing, so a limit on silence alone would not end
                // this download.
                for (int i = 0; i < 60 && !ende_; ++i) {
                    // MSG_NOSIGNAL turns a client that has hung up into an error return; without
                    // it SIGPIPE would end the whole test process.
                    if (::send(k, "x", 1, MSG_NOSIGNAL) <= 0) break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            } else {
                auto it = antworten.find(pfad);
                senden(k, it != antworten.end() ? it->second
                                                 : "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nfehlt hier");
            }
            ::close(k);
        }
    }
    // send may take only part of the text, so the rest is offered again until all is out or the
    // client has gone.
    static void senden(int k, const std::string& text) {
        size_t gesendet = 0;
        while (gesendet < text.size()) {
            ssize_t n = ::send(k, text.data() + gesendet, text.size() - gesendet, MSG_NOSIGNAL);
            if (n <= 0) return;
            gesendet += static_cast<size_t>(n);
        }
    }

    int lauscher_ = -1;
    int port_ = 0;
    // Set by the thread that destroys the server and read by the server thread, hence atomic.
    std::atomic<bool> ende_{false};
    std::thread faden_;
};

// Without a length only the closing of the connection marks the end of the body, so the client
// cannot know the size beforehand.
std::string antwort(const std::string& koerper, bool laenge = true) {
    return "HTTP/1.1 200 OK\r\n" + (laenge ? "Content-Length: " + std::to_string(koerper.size()) + "\r\n" : "") +
           "Connection: close\r\n\r\n" + koerper;
}

std::string umleitung(const std::string& ziel) {
    return "HTTP/1.1 302 Found\r\nLocation: " + ziel + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

class Herunterladen : public ::testing::Test {
protected:
    test::Tempordner tmp;
    Probeserver server;
    // Built from tmp, which therefore has to be declared before it.
    fs::path ziel = tmp / "tarife.zip";
    void SetUp() override {
        // A fatal failure here makes the test framework skip the test body.
        ASSERT_NE(server.port(), 0);
        test::dateischreiben(tmp / "geheim.txt", "geheim");
        server.antworten["/gut"] = antwort("Tabellen");
        server.antworten["/weiter"] = umleitung(server.adresse("/gut"));
        server.antworten["/zudatei"] = umleitung("file://" + (tmp / "geheim.txt").string());
        server.antworten["/zuftp"] = umleitung("ftp://127.0.0.1/x");
        server.antworten["/gross"] = antwort(std::string(5000, 'g'));
        server.antworten["/grossohnelaenge"] = antwort(std::string(5000, 'g'), false);
        server.starten();
        // The old content that a failed download must leave in place; altbleibt() looks for it.
        test::dateischreiben(ziel, "alt");
    }
    void altbleibt(const std::string& fall) {
        EXPECT_EQ(test::dateiinhalt(ziel), "alt") << fall;
        for (const auto& e : fs::directory_iterator(tmp.pfad()))  // no half-written file lies about
            EXPECT_TRUE(e.path() == ziel || e.path().filename() == "geheim.txt") << fall << ": " << e.path();
    }
};

TEST_F(Herunterladen, GanzeDateiAuchUeberUmleitung) {
    auto e = herunterladen(server.adresse("/weiter"), ziel);
    ASSERT_TRUE(e.ok) << e.meldung;
    EXPECT_EQ(test::dateiinhalt(ziel), "Tabellen");
}

TEST_F(Herunterladen, NurHttpUndHttpsAuchBeiUmleitungen) {
    // The first three addresses are refused as given, one of them with its scheme in capitals. The
    // last two begin as http and are refused only at the redirect, with the same message.
    for (std::string url : {"file://" + (tmp / "geheim.txt").string(), std::string("ftp://127.0.0.1/x"),
                            std::string("FILE:///etc/hostname"), server.adresse("/zudatei"), server.adresse("/zuftp")}) {
        auto e = herunterladen(url, ziel);
        EXPECT_FALSE(e.ok) << url;
        EXPECT_NE(e.meldung.find("keine Internetadresse"), std::string::npos) << e.meldung;
        altbleibt(url);
    }
}

TEST_F(Herunterladen, GroessenGrenzeZeitGrenzeUndFehlerseite) {
    Ladegrenzen grenzen;
    grenzen.hoechstbytes = 4096;
    grenzen.sekunden = 2;
    // The first answer announces its 5000 bytes in the head; the second exceeds the 4096 only as
    // the bytes are counted on arrival.
    for (std::string pfad : {"/gross", "/grossohnelaenge"}) {
        auto e = herunterladen(server.adresse(pfad), ziel, grenzen);
        EXPECT_FALSE(e.ok) << pfad;
        // The limit as it is: 4 KB, not "1 MB".
        EXPECT_NE(e.meldung.find("ist größer als 4 KB"), std::string::npos) << e.meldung;
        altbleibt(pfad);
    }
    auto anfang = std::chrono::steady_clock::now();
    auto langsam = herunterladen(server.adresse("/langsam"), ziel, grenzen);
    EXPECT_FALSE(langsam.ok);
    EXPECT_NE(langsam.meldung.find("zu lange"), std::string::npos) << langsam.meldung;
    // Five seconds lie between the limit of 2 and the roughly 6 the full trickle takes, so passing
    // shows that the client broke off by itself.
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(5));
    altbleibt("langsam");
    // The error page has a body too, but it must not end up in the target.
    const auto fehlt = herunterladen(server.adresse("/fehlt"), ziel);
    EXPECT_FALSE(fehlt.ok);
    EXPECT_NE(fehlt.meldung.find("nicht geliefert (Antwort 404)"), std::string::npos) << fehlt.meldung;
    altbleibt("fehlt");
}

// A server that is not there is said to be unreachable; one that answered is never.
TEST_F(Herunterladen, NichtErreichbarIstEtwasAnderesAlsEineAntwort) {
    // A port on this machine that nobody listens on: taken and given back.
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof a;
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::getsockname(s, reinterpret_cast<sockaddr*>(&a), &laenge), 0);
    ::close(s);
    // getsockname delivers the port in network byte order, so ntohs is needed before it is written
    // into the address.
    const auto e = herunterladen("http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/Update.txt", ziel);
    EXPECT_FALSE(e.ok);
    EXPECT_NE(e.meldung.find("ist nicht erreichbar"), std::string::npos) << e.meldung;
    altbleibt("erreichbar");
}

}  // namespace
}  // namespace soldara

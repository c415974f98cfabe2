// The driver's preference and connectivity commands.
#include <httplib.h>

#include <thread>

#include "app/DriverFixture.h"
#include "platform/net/HttpProbe.h"

namespace dressup {
namespace {

// Sets each value through the command line and reads it back, so parsing, storing and answering
// are checked together. The cases share one store and run in order, which lets the second COINS
// case meet the integer left by the first.
TEST_F(DriverScene, PrefsAnswerTypeAndValueOrAbsent) {
    struct Case {
        const char* set;
        const char* get;
        const char* answer;
    };
    const Case cases[] = {
        {"prefs set COINS int 15", "prefs get COINS", R"({"ok":true,"key":"COINS","type":"int","value":15})"},
        {"prefs set LOW int -2147483648", "prefs get LOW",
         R"({"ok":true,"key":"LOW","type":"int","value":-2147483648})"},
        {"prefs set VOL float 0.1", "prefs get VOL", R"({"ok":true,"key":"VOL","type":"float","value":0.1})"},
        {"prefs set NAME string  Ann  Lee", "prefs get NAME",
         R"({"ok":true,"key":"NAME","type":"string","value":"Ann  Lee"})"},
        {"prefs set EMPTY string", "prefs get EMPTY", R"({"ok":true,"key":"EMPTY","type":"string","value":""})"},
        // Another type under the same key replaces the value.
        {"prefs set COINS string many", "prefs get COINS",
         R"({"ok":true,"key":"COINS","type":"string","value":"many"})"},
        {nullptr, "prefs get NEVER_SET", R"({"ok":true,"key":"NEVER_SET","type":"absent"})"},
    };
    // A case without a set command only reads, which is how the absent key is covered.
    for (const Case& c : cases) {
        if (c.set) {
            const DriverJson set = RunOk(c.set);
            EXPECT_EQ(set["stored"], true) << c.set;
        }
        // Compared as text, so the number format counts too: the float 0.1 has to print as 0.1,
        // not as the longer decimal its single precision value expands to.
        EXPECT_EQ(Run(c.get).dump(), DriverJson::parse(c.answer).dump()) << c.get;
    }

    const DriverJson dump = RunOk("prefs dump");
    EXPECT_EQ(dump["store"], "memory");
    // Six set commands leave five keys, because COINS was written twice.
    EXPECT_EQ(dump["prefs"].size(), 5u);
    EXPECT_EQ(dump["prefs"]["VOL"], DriverJson::parse(R"({"type":"float","value":0.1,"stored":true})"));
    EXPECT_FALSE(dump["prefs"].contains("NEVER_SET"));
}

TEST_F(DriverScene, PrefsRefuseBadValuesAndWriteNothing) {
    // The numeric cases sit just past a limit: 2147483648 is one more than the largest 32-bit
    // integer, and 1e39 exceeds the largest single precision float, about 3.4e38.
    for (const char* line :
         {"prefs", "prefs get", "prefs get A B", "prefs set K", "prefs set K int", "prefs set K int 2147483648",
          "prefs set K int 1.5", "prefs set K float abc", "prefs set K float 1e39", "prefs set K float inf",
          "prefs set K bool 1", "prefs set K int 1 2", "prefs clear"}) {
        const DriverJson a = Run(line);
        EXPECT_EQ(a["ok"], false) << line;
    }
    // A refused command must not leave even a default value behind under K.
    EXPECT_EQ(engine::PlayerPrefs::Dump().size(), 0u);
}

TEST_F(DriverScene, PrefsSetTellsWhenTheValueWasNotStored) {
    prefs.SetFailWrites(true);  // as a full disk would
    const DriverJson a = RunOk("prefs set COINS int 3");
    EXPECT_EQ(a["stored"], false);
    EXPECT_EQ(a["value"], 3);  // the run goes on with the value in memory
    EXPECT_EQ(RunOk("prefs dump")["prefs"]["COINS"]["stored"], false);
}

TEST_F(DriverScene, ProbeAnswersOnlineAndTheSecondsItTook) {
    httplib::Server server;
    server.Get("/", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    // The system picks a free port, so the test cannot collide with a server already running.
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { server.listen_after_bind(); });
    // The socket is bound: a request made before the loop runs waits in the backlog.

    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/";
    RunOk("load DriverTest");
    // From here to the join only non-fatal checks may run. An ASSERT would return from the test
    // with the thread still joinable, and its destructor would then terminate the process.
    const DriverJson online = RunOk("probe " + url);
    engine::SetEchoUrl(url);  // what the game itself would probe
    const DriverJson echo = RunOk("probe");
    // The address is set outside the fixture, so it is cleared here to keep it from reaching later
    // tests.
    engine::SetEchoUrl("");
    // Makes listen_after_bind return; without it the join below would wait forever.
    server.stop();
    thread.join();
    EXPECT_EQ(online["online"], true) << online.dump();
    EXPECT_GE(online["seconds"].get<double>(), 0.0);
    EXPECT_EQ(echo["online"], true) << echo.dump();

    // Nothing listens any more: refused at once, offline.
    const DriverJson refused = RunOk("probe http://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_EQ(refused["online"], false);
    EXPECT_EQ(RunOk("scene")["scene"], "DriverTest");  // the probe's helper object is gone
    EXPECT_TRUE(RunOk("tree")["persistent"].empty());
}

TEST_F(DriverScene, ProbeRefusesAddressesThatAreNotWebAddresses) {
    for (const char* line : {"probe file:///etc/passwd", "probe ftp://127.0.0.1/", "probe a b"})
        EXPECT_EQ(Run(line)["ok"], false) << line;
}

}  // namespace
}  // namespace dressup

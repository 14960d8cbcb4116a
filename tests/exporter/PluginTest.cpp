// The entry points, and the two roads to a file: the translator and the MEL commands.

#include "exporter/ExportFixture.h"

#include "scene/AnimationTake.h"
#include "scene/ExportOptions.h"
#include "support/Messages.h"

#include <maya/MGlobal.h>
#include <maya/MStringArray.h>

#include <random>

namespace ZVK
{
namespace
{

using namespace host;
using namespace testing;

using Registration = ExportFixture;

// `registered` refers to the plug-in's own record, so the same reference shows the lists emptied
// after `Uninitialize`.
TEST_F(Registration, OffersSixCommandsAndTheTranslatorUntilUninitialised)
{
    const Registrations& registered = m_plugin.Registered();
    EXPECT_THAT(Infos(), ElementsAre(StartsWith("ZVK Maya Exporter - build 4.1.4.0 - [")));
    EXPECT_EQ(registered.vendor, "Veltrane");
    EXPECT_EQ(registered.version, "4.1.4.0");
    EXPECT_THAT(registered.commands,
                ElementsAre("vokOptionHack", "zvkInit", "zvkTerminate", "zvkExport", "zvkAnimation", "zvkAttribute"));
    ASSERT_EQ(registered.translators.size(), 1U);
    const Translator& translator = registered.translators[0];
    EXPECT_EQ(translator.name, "ZVK Export");
    EXPECT_EQ(translator.optionsScript, "MayaFileExportScript");
    EXPECT_EQ(translator.defaultOptions.size(), 582U);
    EXPECT_EQ(translator.Create()->filter(), "*.zvk");
    EXPECT_EQ(translator.Create()->defaultExtension(), "zvk");

    EXPECT_TRUE(m_plugin.Uninitialize());
    EXPECT_THAT(registered.commands, IsEmpty());
    EXPECT_THAT(registered.translators, IsEmpty());
    EXPECT_FALSE(TryMel("zvkInit"));
}

TEST_F(Registration, StopsAtTheFirstFailure)
{
    // The fixture has already initialised the module, so its registrations are taken back before
    // the second attempt.
    m_plugin.Uninitialize();
    // Three calls succeed and the fourth, for zvkExport, fails. The three commands stay
    // registered, and the translator is not reached.
    FailCall("MFnPlugin::registerCommand", {.after = 3});
    EXPECT_FALSE(m_plugin.Initialize());
    EXPECT_THAT(Errors(), ElementsAre(StartsWith("zvkExport:")));
    EXPECT_THAT(m_plugin.Registered().commands, ElementsAre("vokOptionHack", "zvkInit", "zvkTerminate"));
    EXPECT_THAT(m_plugin.Registered().translators, IsEmpty());
}

TEST_F(Registration, DeregistrationStopsAtTheFirstFailure)
{
    // Four of the six commands are removed and the fifth call, for zvkAttribute, fails. That one
    // stays, along with vokOptionHack, whose turn had not come.
    FailCall("MFnPlugin::deregisterCommand", {.after = 4});
    EXPECT_FALSE(m_plugin.Uninitialize());
    EXPECT_THAT(Errors(), ElementsAre(StartsWith("zvkAttribute - deregister:")));
    EXPECT_THAT(m_plugin.Registered().commands, ElementsAre("vokOptionHack", "zvkAttribute"));
}

TEST_F(Registration, AModuleThatCannotBeLoadedIsAnError)
{
    EXPECT_THAT([] { Plugin(PluginBesideProgram("Missing")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Missing")));
}

/// Three locators.
class Roads : public ExportFixture
{
protected:
    Roads()
    {
        for (const char* name : {"a", "b", "c"})
            AddShape("locator", name);
    }

    // One letter for each locator chunk, in file order: "LOCATOR aShape" and "LOCATOR cShape" give
    // "ac". This works because the fixture's names are one letter long.
    std::string Locators() const
    {
        std::string names;
        for (const std::string& head : Heads())
        {
            if (head.starts_with("LOCATOR "))
                names += head.at(head.find(' ') + 1);
        }
        return names;
    }
};

TEST_F(Roads, TheTranslatorExportsAllOrTheSelectionWithItsShapes)
{
    Export();
    EXPECT_EQ(Locators(), "abc");

    // One locator is picked by its transform and one by its shape. The file keeps scene order, not
    // the order of selection.
    Select({GetNode("c"), GetNode("aShape")});
    ExportSelection();
    EXPECT_EQ(Locators(), "ac");
    EXPECT_EQ(Chunk("LOCATOR", "cShape"), "LOCATOR cShape\n{\n\tid 2\n}\n");

    Select({GetNode("c")});
    ExportSelection("-locator=0");
    EXPECT_EQ(Locators(), "");
}

TEST_F(Roads, AMelSessionGathersNodesUntilItIsTerminated)
{
    // The nodes are named as arguments here; further down, zvkExport without arguments takes the
    // selection.
    Mel("zvkInit; zvkExport aShape c; zvkAttribute;");
    EXPECT_TRUE(SaveFromMel());
    EXPECT_EQ(Locators(), "a") << "a transform does not bring its shape";

    Mel("select -r bShape; zvkExport;");
    // A node named beside -save is not gathered, so cShape is missing below, while aShape is still
    // there from before the first save.
    EXPECT_EQ(Mel("zvkExport -save \"" + m_output + "\" cShape"), "1");
    EXPECT_EQ(Locators(), "ab");
    // The ids outlast the save, so a script can look up what the file contains.
    EXPECT_EQ(Mel("getDataID bShape"), Field(Chunk("LOCATOR", "bShape"), "id"));

    // The options are read by zvkInit, so the variable must be set before it. The new session
    // starts with no nodes.
    Mel(R"(zvkTerminate; optionVar -sv "ZVK ExportOptions" "-zvk_version=3"; zvkInit;)");
    EXPECT_TRUE(SaveFromMel());
    EXPECT_EQ(Locators(), "");
    EXPECT_THAT(Text(), StartsWith("|ZVK_003A"));

    m_output = PathOf("missing/scene.zvk");
    // The command itself succeeds, as `Mel` expects, and reports the unwritable file through an
    // answer other than "1".
    EXPECT_FALSE(SaveFromMel());
}

TEST_F(Roads, MisuseFailsWithAMessage)
{
    // The order matters, since the cases share one session state. The first six run with no
    // session open, the seventh opens one before its bad flag fails, and the last is refused
    // because that session is still open.
    const std::pair<const char*, const char*> cases[] = {
        {"zvkExport", "zvkExport - exporter core has not been initialised. You need to call zvkInit first"},
        {"zvkAttribute", "zvkAttribute - exporter core has not been initialised. You need to call zvkInit first"},
        {"zvkTerminate", "zvkTerminate - zvk has not been initialised."},
        {"zvkAnimation -s soon", "Missing or invalid argument for flag -s"},
        {R"(vokOptionHack "-luaext\"open")", "Unable to parse argument string\n"},
        {R"(optionVar -sv "ZVK ExportOptions" "-luaext\"open"; zvkInit)", "Unmatched \""},
        {R"(optionVar -sv "ZVK ExportOptions" ""; zvkInit; zvkExport -bogus)", "Invalid flag: -bogus"},
        {"zvkInit", "zvkInit - zvk has already been initialised. You may have been missing a call to zvkTerminate"},
    };
    for (const auto& [script, message] : cases)
    {
        ClearMessages();
        EXPECT_FALSE(TryMel(script)) << script;
        EXPECT_THAT(Errors(), Contains(message)) << script;
    }
    EXPECT_FALSE(TryExport("-luaext\"open"));
    // The options are parsed before the output is opened, so a bad string leaves no file behind.
    EXPECT_EQ(Text(), "");
}

TEST_F(Roads, NothingElseDisturbsAnOpenMelSession)
{
    // Switched on so that the session has something to change: it turns this off at zvkInit and
    // back on at zvkTerminate.
    CurrentScene().settings.autoKeyframe = true;
    WriteOptionFile(R"(ExtendedNode { _type = "locator", visibility = "bool" })");
    Mel("zvkInit; zvkExport cShape; zvkAnimation;");
    // Each call also sets the option variable to leave out locators. That cShape is written all
    // the same shows that the session keeps the options it read at zvkInit.
    const auto chunksOfTheSession = [&] {
        Mel(R"(optionVar -sv "ZVK ExportOptions" "-locator=0")");
        EXPECT_TRUE(SaveFromMel());
        return Chunk("LOCATOR", "cShape");
    };
    const std::string before = chunksOfTheSession();
    EXPECT_THAT(before, HasSubstr("visibility bool 1"));

    // Names and values alternate in the answer, and the third entry is -ascii although the
    // argument goes on with -locator, so it is not a plain echo.
    EXPECT_EQ(Mel(R"($echo = `vokOptionHack "-anim=0;-locator=0"`; $echo[0] + $echo[1] + $echo[2])"), "-anim0-ascii");
    WriteOptionFile("[mel]$seen = getDataID(\"cShape\");");
    // Uses another version, another option file and the whole scene, so anything that leaked into
    // the session would show in the checks below.
    Export("-zvk_version=3");
    EXPECT_EQ(Locators(), "abc");
    EXPECT_EQ(Mel("$seen"), "0") << "the translator's scripts see its own ids";

    EXPECT_FALSE(CurrentScene().settings.autoKeyframe);
    // The session's ids are back: cShape has 1 again, where the translator's script saw 0, and
    // aShape, which was not gathered, has 0.
    EXPECT_EQ(Mel(R"($ids = getDataID("cShape") + " " + getDataID("aShape"))"), "1 0");
    EXPECT_EQ(chunksOfTheSession(), before);
    EXPECT_EQ(Locators(), "c");
    EXPECT_THAT(Text(), StartsWith("|ZVK_004A"));
    Mel("zvkTerminate");
    EXPECT_TRUE(CurrentScene().settings.autoKeyframe);
}

TEST_F(Roads, AnExceptionBecomesAFailure)
{
    // The unknown option raises a warning, which throws from within the export. Errors must pass
    // through, or the final message could not be recorded.
    SetMessageListener([](Severity severity, const std::string& /*text*/) {
        if (severity == Severity::Warning)
            throw std::runtime_error("out of luck");
    });
    EXPECT_FALSE(TryExport("-unknown=1"));
    SetMessageListener({});
    EXPECT_THAT(Errors(), ElementsAre("ZVK Export: out of luck"));
}

TEST(DefaultTake, SpansTheTimeSliderOrTheOrderedRangeOfTheOptions)
{
    // This test has no fixture, so it resets the scene itself and clears the take list, which
    // outlives a single test.
    ResetScene();
    MTime::setUIUnit(MTime::kPALFrame);
    SetTimeRange(5, 50);
    CurrentScene().settings.currentFile = "walk.mb";
    GetTakeList().clear();
    // Without -timeline=0 the range 2 to 3 is ignored in favour of the slider's 5 to 50; -anim=0
    // adds no take; 30 to -10 is put in order as -10 to 30. Three strings thus give two takes.
    for (const char* text : {"-start=2;-end=3", "-anim=0", "-timeline=0;-start=30;-end=-10"})
    {
        const ExportOptions options(text);
        const CurrentOptions current(options);
        AddDefaultTake();
    }
    const auto take = [](double start, double end) {
        return FieldsAre("walk.mb", MTime(start, MTime::kPALFrame), MTime(end, MTime::kPALFrame), _, true);
    };
    EXPECT_THAT(GetTakeList(), ElementsAre(take(5, 50), take(-10, 30)));
}

/// Every string that the plug-in quotes for a script reads back as itself, however long its plain stretches and
/// wherever its quotes, backslashes and line ends fall.
TEST_F(Registration, AQuotedStringReadsBackAsItself)
{
    const std::string alphabet = "ab|:_ \t\"\\\n\r";
    // The fixed seed gives the same 200 strings on each run, so a failing trial number can be
    // repeated.
    std::mt19937 random(7);
    for (int trial = 0; trial < 200; ++trial)
    {
        std::string text;
        const std::size_t length = random() % 40;
        // About a third of the characters come from the alphabet, which leaves plain stretches of
        // varying length between the special ones.
        for (std::size_t i = 0; i < length; ++i)
            text += random() % 3 == 0 ? alphabet[random() % alphabet.size()] : 'x';
        EXPECT_EQ(Mel("string $text = " + QuoteForMel(text) + "; $text;"), text) << trial;
    }
}

} // namespace
} // namespace ZVK

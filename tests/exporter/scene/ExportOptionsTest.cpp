/*
 * Checks how an option string becomes settings, from splitting it into pairs to reading values and
 * echoing them back, and which options are current. ParseOptionString only splits the text, while
 * the constructor also applies the pairs. A bad quote makes the whole object unusable, an unknown
 * key only resets it with a warning, and a malformed value becomes zero.
 */
#include "exporter/ContextFixture.h"

#include <maya/MStringArray.h>

using namespace ZVK;
using namespace testing;
using namespace std::string_literals;

using Options = ContextFixture;

namespace
{

// Joins the list with a space after each entry, so keys and values alternate as in "-anim 1 ".
std::string Echo(const ExportOptions& options)
{
    MStringArray strings;
    options.ToStringArray(strings);
    std::string echo;
    for (unsigned i = 0; i < strings.length(); ++i)
        echo += strings[i].asChar() + " "s;
    return echo;
}

} // namespace

TEST_F(Options, StringsSplitIntoPairs)
{
    // A semicolon or white space ends a value, and an equals sign inside it is dropped, so x=y
    // gives xy. Without an equals sign after the key, a semicolon starts the value: -a;-b=0 gives
    // ;-b0. A quote opens a quoted value only directly after the key, where escapes are resolved
    // and the unknown \q vanishes; after an equals sign it is an ordinary character, and the space
    // ends the value.
    const std::pair<std::string, decltype(ExportOptions::pairs)> cases[] = {
        {"", {}},
        {"junk -a=1; -b_2=x=y\t-c", {{"-a", "1"}, {"-b_2", "xy"}, {"-c", ""}}},
        {"-a=0;;-b=1;;-c=2", {{"-b", "1"}, {"-c", "2"}}},
        {"-a;-b=0;-", {{"-a", ";-b0"}, {"-", ""}}},
        {R"(-a"x y\"\\\n\0\q"-b=-1)", {{"-a", "x y\"\\\n\0"s}, {"-b", "-1"}}},
        {R"(-a="x y")", {{"-a", "\"x"}}},
    };
    for (const auto& [text, pairs] : cases)
    {
        ExportOptions parsed;
        EXPECT_TRUE(parsed.ParseOptionString(text)) << text;
        EXPECT_EQ(parsed.pairs, pairs) << text;
    }
}

TEST_F(Options, AnUnmatchedQuoteMakesThemUnusable)
{
    // The second text ends in a backslash, which must not make the parser read past the end. The
    // -anim=0 before the quote is not applied either.
    for (const char* text : {R"(-anim=0;-luaext"a)", R"(-anim=0;-luaext"a\)"})
    {
        const ExportOptions parsed(text);
        EXPECT_FALSE(parsed.IsUsable());
        EXPECT_TRUE(parsed.anim);
    }
    EXPECT_THAT(host::Errors(), ElementsAre("Unmatched \"", "Unmatched \""));
}

TEST_F(Options, AnUnknownKeyResetsTheSettingsWithAWarning)
{
    // Keys are case-sensitive, so -Mesh is unknown. It undoes the earlier -anim=0 but keeps
    // luaext, and nothing after it is read, so ascii stays on and flagfile stays empty.
    const ExportOptions parsed("-anim=0;-luaext=a.lua;-Mesh=0;-ascii=0;-flagfile=b");
    EXPECT_TRUE(parsed.IsUsable());
    EXPECT_TRUE(parsed.anim && parsed.ascii);
    EXPECT_EQ(parsed.luaExt, "a.lua");
    EXPECT_EQ(parsed.flagFile, "");
    EXPECT_THAT(host::Warnings(), ElementsAre(HasSubstr("-Mesh")));
}

TEST_F(Options, MalformedValuesAreZeroAndOnlyFramesTakeASign)
{
    for (const char* text : {"", "+1", "-1", "1e2", "1.2.3", ".", "TRUE", "99999999999999999999999999999999999999999"})
        EXPECT_FALSE(ParseBool(text) || ParseInt(text) != 0 || ParseFloat(text) != 0) << text;

    // The single minus is accepted for a frame, but a double one gives 0, as does any sign on the
    // scaling factor. Of two -anim entries the later wins, and yes counts as true.
    const ExportOptions parsed("-start=-10.5;-end=--2;-scaling_factor=-2;-zvk_version=3;-anim=0;-anim=yes");
    EXPECT_THAT(Echo(parsed), AllOf(HasSubstr("-start -10.500000 -end 0.000000 "), HasSubstr("-zvk_version 3 "),
                                    HasSubstr("-scaling_factor 0.000000 "), StartsWith("-anim 1 ")));
    EXPECT_EQ(ExportOptions("-end=-.5").end, -0.5f);
}

TEST_F(Options, TheTranslatorsDefaultsAreEchoedInOrder)
{
    EXPECT_EQ(std::string_view(kDefaultOptionString).size(), 582u);
    // The extra key is appended last yet echoed before -remove_scale, so the echo follows an order
    // of its own and not that of the input.
    host::CurrentScene().settings.optionVars["ZVK ExportOptions"] = kDefaultOptionString + "-luaext=x.lua"s;
    EXPECT_EQ(Echo(ExportOptions::FromOptionVar()),
              "-anim 1 -ascii 1 -blendshape 1 -camera 1 -field 1 -ik 1 -jointcluster 1 -lattice 1 -layers 1 -light 1 "
              "-locator 1 -material 1 -mesh 1 -nurbscurve 1 -nurbssurface 1 -particles 1 -sets 1 -selective 0 "
              "-rlayers 1 -shaders 1 -skinning 1 -sounds 1 -textures 1 -vtxcolours 0 -vtxnormals 0 -vtxuvs 0 "
              "-volumes 1 -compact 0 -nonlinear 1 -clusters 1 -constraints 1 -jiggle 1 -wire 1 -wrap 1 -sculpt 1 "
              "-fbxskinfix 0 -dynamic_attrs 0 -animTakeOptions 1 -timeline 1 -start 1.000000 -end 25.000000 "
              "-texture_filtering 1 -zvk_version 4 -luaext x.lua -remove_scale 1 -scaling_factor 1.000000 "
              "-stripNamespaces 0 ");
}

TEST_F(Options, TheNewestAreCurrentInWhateverOrderTheOthersEnd)
{
    const ExportOptions first;
    const ExportOptions second;
    // Optionals let the test end the two in the order they were made, which plain locals could not
    // do.
    std::optional<CurrentOptions> older(first);
    std::optional<CurrentOptions> newer(second);
    older.reset();
    EXPECT_EQ(&GetExportOptions(), &second);
    newer.reset();
    // With the newer gone, the older one that ended before it must not come back; the fixture's
    // options are current again. Addresses are compared, since the same object is expected and not
    // an equal copy.
    EXPECT_EQ(&GetExportOptions(), &options);
}

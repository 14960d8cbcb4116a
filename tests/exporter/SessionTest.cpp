// The session, its option file, the driver and the stages.

#include "exporter/ExportFixture.h"

#include "session/OutputFiles.h"

#include <ZVK/ZVK.h>

#include <maya/MAnimControl.h>

namespace ZVK
{
namespace
{

using namespace host;
using namespace testing;

using Driver = ExportFixture;

TEST_F(Driver, BeginsWithTheHeaderLineAndTheInfoChunk)
{
    CurrentScene().settings.currentFile = "/art/hero.mb";
    const std::string text = Export("-anim=0");
    // Compares everything up to the date, the first value that depends on the clock.
    EXPECT_THAT(
        text,
        StartsWith("|ZVK_004A#MAYA#0004.1.4|\nINFO info\n{\n\tuser \"" + GetLoginName() + "\"\n\thost \"" +
                   GetMachineName() + "\"\n\ttexture_file \"none\"\n\tformat_version ZVK_004A\n\tsend_bug_reports_to " +
                   GetSupportAddress() + "\n\tapplication \"maya2008\"\n\toriginal_file \"/art/hero.mb\"\n\tdate "));
    EXPECT_THAT(text, EndsWith("\n}\n\n"));

    const std::string info = Chunk("INFO", "info");
    const std::string time = Field(info, "time");
    // Day and month carry no leading zero, and the year is written in full.
    EXPECT_THAT(Field(info, "date"), AllOf(Not(StartsWith("0")), Not(HasSubstr("/0")), HasSubstr("/20")));
    // Positions are counted from the end, so the part before the point may have any length: in
    // "9.05:07" the point is at 1 and the colon at 4, of 7 characters.
    EXPECT_EQ(time.rfind('.'), time.size() - 6) << time;
    EXPECT_EQ(time.rfind(':'), time.size() - 3) << time;

    // With -textures=0 and a file texture in the export, the header names a side file next to the
    // output instead of "none".
    Select({AddNode("file", "skin")});
    ExportSelection("-textures=0");
    EXPECT_EQ(Field(Chunk("INFO", "info"), "texture_file"), '"' + PathOf("scene.ztd") + '"');
    // Selected again because an export does not put the selection back.
    Select({GetNode("skin")});
    EXPECT_TRUE(TryExport("-textures=0;-ascii=0", true)) << "the conversion does without the side file";
}

TEST(SidePath, ReplacesOnlyTheExtensionOfTheFileName)
{
    // The last dot of the file name counts, and dots in folder names do not, whichever separator
    // is used.
    EXPECT_EQ(SidePath("/data/hero.v2.zvk"), "/data/hero.v2.ztd");
    EXPECT_EQ(SidePath("/data/a.b/scene"), "/data/a.b/scene.ztd");
    EXPECT_EQ(SidePath("C:\\a.b\\scene"), "C:\\a.b\\scene.ztd");
    EXPECT_EQ(SidePath("scene"), "scene.ztd");
    // A name that already ends in .ztd, in either case, gets a second extension. Replacing it
    // would give the side file the path of the output itself.
    EXPECT_EQ(SidePath("scene.ztd"), "scene.ztd.ztd");
    EXPECT_EQ(SidePath("C:\\out\\scene.ZTD"), "C:\\out\\scene.ZTD.ztd");
}

TEST_F(Driver, FailsWhenTheFileCannotBeOpened)
{
    // The folder does not exist, and the exporter does not create it.
    m_output = PathOf("missing/scene.zvk");
    EXPECT_FALSE(TryExport());
    EXPECT_THAT(Errors(), ElementsAre("Could not open output file " + m_output));
}

#ifndef _WIN32
TEST_F(Driver, FailsWhenTheDiskIsFull)
{
    // This device can be opened but refuses written data as if the disk were full, so the failure
    // comes after a successful open.
    m_output = "/dev/full";
    EXPECT_FALSE(TryExport("-textures=0"));
    EXPECT_THAT(Errors(), ElementsAre("Could not write output file /dev/full"));
}
#endif

using OptionFile = ExportFixture;

TEST_F(OptionFile, RunsItsMelSectionsInOrderAndThenTheRestAsOneLuaChunk)
{
    using namespace std::string_literals;
    AddShape("locator", "mark");
    const std::string definition = "InheritedNode { _type = 'locator', _header = 'MARK' }";
    // In the first case `substr(14)` drops "InheritedNode ", whose two halves stand around the
    // first section, so the Lua is valid only if the pieces are joined without a gap. The others
    // show that an unclosed section runs to the end, a failing script does not stop the Lua, a Lua
    // long string is no section, and a zero or 0xFF byte ends the file.
    const struct
    {
        std::string contents;
        std::vector<std::string> printed;
    } cases[] = {
        {"Inherited[mel]print 1;[/mel]Node [mel]$a = {2}; print $a[0];[/mel]" + definition.substr(14), {"1", "2"}},
        {definition + "[mel]print 3;", {"3"}},
        {"[mel]missing;[/mel]" + definition, {}},
        {"text = [[mel]] " + definition, {}},
        {definition + "\0[mel]print 4;"s, {}},
        {definition + "\xFF[mel]print 5;", {}},
    };
    for (const auto& [contents, printed] : cases)
    {
        SCOPED_TRACE(contents);
        // The messages from initialisation and from the previous case would otherwise count among
        // the printed lines.
        ClearMessages();
        WriteOptionFile(contents);
        Export();
        EXPECT_EQ(Infos(), printed);
        EXPECT_THAT(Warnings(), IsEmpty());
        EXPECT_THAT(Heads(), Contains("MARK markShape"));
    }
}

TEST_F(OptionFile, AnErrorIsAWarningAndKeepsTheEarlierDefinitions)
{
    AddShape("locator", "mark");
    // The standard file would print if it were run; the file named by -luaext takes its place.
    WriteOptionFile("[mel]print unread;");
    const std::string path = WriteFile("my studio.lua", "InheritedNode { _type = 'locator', _header = 'MARK' }\n"
                                                        "NewNode { _base = 'map' }");
    // The path is quoted because it contains a blank.
    Export("-luaext\"" + path + '"');
    EXPECT_THAT(Heads(), Contains("MARK markShape"));
    EXPECT_THAT(Warnings(),
                ElementsAre(AllOf(HasSubstr(path), HasSubstr("Incorrect argument for NewNode, base param"))));
    EXPECT_THAT(Infos(), Not(Contains("unread")));
}

TEST_F(OptionFile, IsNotReadWithoutAFrameRate)
{
    WriteOptionFile("[mel]print unread;");
    // Minutes are a time unit but no frame rate. The export still succeeds and shows an error, and
    // the option file's script does not run.
    MTime::setUIUnit(MTime::kMinutes);
    Export("-anim=0");
    EXPECT_THAT(Errors(), ElementsAre("Unable to export - using an un-supported framerate"));
    EXPECT_THAT(Infos(), Not(Contains("unread")));
}

/// A studio's own types of every category that the stages write, declared with all three Lua functions.
class Studio : public ExportFixture
{
protected:
    Studio()
    {
        DefineNodeType("blob", "pluginShape");
        DefineNodeType("melt", "pluginDeformer", {attr::Generic("shapeOut"), attr::Float("heat")});
        // The default of 9.5 is left unset on the node below, so reading 9.5 back shows that
        // defaults are exported too.
        DefineNodeType("rules", "pluginNode", {attr::Float("gravity", "", 9.5)});
        WriteOptionFile(R"(
            NewNode { _type = "blob", _header = "BLOB", _base = "shape" }
            NewNode { _type = "melt", _header = "MELT", _base = "deformer", _data_func = "meltData" }
            NewNode { _type = "rules", _header = "RULES", gravity = "float" }
            InheritedNode { _type = "locator", _header = "SOCKET", slot = "int" }
            ExtendedNode { _type = "kLocator", visibility = "bool" }
            [mel]
            global proc string meltData(string $header, string $node)
            {
                return "\tdata " + $header + " " + getDataID($node) + " " + `getAttr ($node + ".heat")` + "\n";
            }
            [/mel])");

        // It has no "slot", so it stays a LOCATOR, while the hand, which has one, matches the
        // inherited type and becomes a SOCKET.
        AddShape("locator", "mark");
        AddShape("locator", "hand").Add(attr::Int("slot")).Set("slot", 7);
        Node& blob = AddShape("blob", "blob").Add(attr::Generic("shapeIn"));
        blob.Edit<Points>() = {{1, 2, 3}, {4, 5, 6.5}};
        Node& melt = AddNode("melt", "melt1").Set("envelope", 0.5).Set("heat", 80);
        // Through this connection the deformer comes along when just the blob is exported.
        Connect(melt["shapeOut"], blob["shapeIn"]);
        AddNode("rules", "rules1");
    }
};

TEST_F(Studio, EachStageWritesTheCustomNodesOfItsCategory)
{
    DefineNodeType("glow", "pluginHwShader");
    Node& material = AddNode("lambert", "paint");
    Connect(AddNode("glow", "glow1")["message"], material["hardwareShader"]);
    // Writing replaces the file, so the fixture's definitions are read back and put in front of
    // the new one.
    WriteOptionFile(ReadFile(PathOf("zvkOptions.lua")) +
                    "NewNode { _type = 'glow', _header = 'GLOW', _base = 'shader' }");
    // Neither glow1 nor melt1 is selected; they follow from the material and the blob that they
    // are connected to.
    Select({material, GetNode("blobShape"), GetNode("handShape"), GetNode("markShape"), GetNode("rules1")});
    ExportSelection();

    std::vector<std::string> heads = Heads();
    const std::vector<std::string> order = {"INFO info",         "GLOW glow1", "BLOB blobShape", "SOCKET handShape",
                                            "LOCATOR markShape", "MELT melt1", "RULES rules1"};
    // Drops heads that the test does not name, so the comparison checks the order of these seven
    // and is not upset by others.
    std::erase_if(heads, [&](const std::string& head) { return std::ranges::count(order, head) == 0; });
    EXPECT_EQ(heads, order);
    for (const char* header : {"GLOW", "BLOB", "MELT", "RULES"})
        EXPECT_THAT(Text(), HasSubstr("\theader " + std::string(header) + '\n'));
    EXPECT_THAT(Chunk("BLOB", "blobShape"),
                EndsWith("\tpoints 2\n\t\t1 2 3\n\t\t4 5 6.5\n\tdeformer_queue 0\n\tintermediate_object 0\n}\n"));

    // Without the iterator the shape is written with no points and the export goes on. Version 3
    // also leaves out the two lines that follow the points above.
    FailCall("MItGeometry");
    Select({material, GetNode("blobShape")});
    ExportSelection("-shaders=0;-zvk_version=3");
    EXPECT_EQ(Chunk("GLOW", "glow1"), "");
    EXPECT_THAT(Chunk("BLOB", "blobShape"), EndsWith("\tpoints 0\n}\n"));
}

TEST_F(Studio, FailsWhenTheSceneCannotBeWalked)
{
    Mel("zvkInit");
    // Set after zvkInit, so that the failure falls into the save.
    FailCall("MItDependencyNodes");
    EXPECT_FALSE(SaveFromMel());
    EXPECT_THAT(Errors(), ElementsAre("Could not iterate through scene\n"));
}

TEST_F(Studio, ACustomDeformerBeginsAsEveryDeformerDoesAndListsItsShapesPlugByPlug)
{
    Node& melt = GetNode("melt1");
    Node& curve = AddShape("nurbsCurve", "rope").Add(attr::Generic("shapeIn"));
    Connect(melt["shapeOut"], curve["shapeIn"]);
    // Connected like the rope but not selected, so it appears in none of the lists, and neither
    // does the blob.
    Connect(melt["shapeOut"], AddShape("nurbsCurve", "unexported").Add(attr::Generic("shapeIn"))["shapeIn"]);
    // A second connection to the same curve, from another plug. It makes the second "affects" list
    // "1 1", while "affected" names the curve once.
    Connect(melt["message"], curve.Add(attr::Message("melter"))["melter"]);
    Select({curve});

    // The curve is collected first and so has the id 1, the deformer 2.
    ExportSelection("-nurbscurve=0");
    EXPECT_EQ(Chunk("MELT", "melt1"), "MELT melt1\n{\n\tid 2\n\taffected 1  1\n\tenvelope_weight 0.5\n"
                                      "\taffects 1\n1 \n\taffects 2\n1 1 \n\tdata MELT 2 80\n}\n");
    // The export changed the selection, so it is made again before each further one.
    Select({curve});
    // Version 3 has no envelope weight between the two lists.
    ExportSelection("-nurbscurve=0;-zvk_version=3");
    EXPECT_THAT(Chunk("MELT", "melt1"), HasSubstr("\taffected 1  1\n\taffects 1\n"));

    // The chunk still closes, and loads, after a procedure whose lines lack their last line end.
    WriteOptionFile(ReadFile(PathOf("zvkOptions.lua")) + R"(
        [mel]
        global proc string meltData(string $header, string $node) { return "\tdata " + $header; }
        [/mel])");
    Select({curve});
    ExportSelection("-nurbscurve=0");
    EXPECT_THAT(Chunk("MELT", "melt1"), EndsWith("\taffects 2\n1 1 \n\tdata MELT\n}\n"));
    EXPECT_NE(NodeCast<ZDeformer>(Load().FindNode("melt1")), nullptr);
}

template <class T>
std::optional<T> ExtraValue(const ZModel& model, const std::string& nodeName, const std::string& name)
{
    // A missing node, a missing attribute or a value of another type gives an empty result, which
    // fails the comparison instead of reading through a null pointer.
    const ZBase* node = model.FindNode(nodeName);
    ZAttributeValue* attribute = node ? node->FindExtraAttribute(name) : nullptr;
    const T* value = attribute ? attribute->Get<T>() : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

TEST_F(Studio, TheLibraryReadsWhatEitherRoadWritesInEitherForm)
{
    // The session is closed at the end because a second zvkInit would be refused, and the next
    // form needs its options read afresh.
    const auto throughMel = [&](const std::string& options) {
        Mel("optionVar -sv \"ZVK ExportOptions\" \"" + options + "\"; zvkInit;");
        // The deformer is not named here; it comes with the blob, as it does on the other roads.
        Mel("zvkExport `ls -type locator` blobShape rules1; zvkAnimation -tn idle -s 10 -e 5 -n hand;");
        EXPECT_TRUE(SaveFromMel());
        Mel("zvkTerminate");
    };
    const auto selection = [&](const std::string& options) {
        Select({GetNode("mark"), GetNode("hand"), GetNode("blob"), GetNode("rules1")});
        ExportSelection(options);
    };
    const std::pair<const char*, std::function<void(const std::string&)>> roads[] = {
        {"all", [&](const std::string& options) { Export(options); }}, {"selection", selection}, {"MEL", throughMel}};

    for (const auto& [name, road] : roads)
    {
        for (const bool ascii : {true, false})
        {
            SCOPED_TRACE(name + std::string(ascii ? ", text" : ", binary"));
            // Each of the six runs gets its own file, such as "selection0.zvk", so that none can
            // pass on the output of another.
            m_output = PathOf(name + std::to_string(ascii) + ".zvk");
            road(ascii ? "-ascii=1" : "-ascii=0");
            EXPECT_THAT(ReadFile(m_output), StartsWith(ascii ? "|ZVK_004A" : "|ZVK_004B"));

            // The reference stays valid until the next turn calls `Load`.
            const ZModel& model = Load();
            EXPECT_THAT(Log(), IsEmpty());
            EXPECT_EQ(ExtraValue<bool>(model, "markShape", "visibility"), true);
            EXPECT_EQ(ExtraValue<i32>(model, "handShape", "slot"), 7);
            EXPECT_EQ(ExtraValue<float>(model, "rules1", "gravity"), 9.5F);
            const auto* melt = NodeCast<ZDeformer>(model.FindNode("melt1"));
            ASSERT_NE(melt, nullptr);
            EXPECT_EQ(melt->GetEnvelopeWeight(), 0.5F);
            EXPECT_NE(NodeCast<ZShape>(model.FindNode("blobShape")), nullptr);
        }
    }
}

TEST_F(Studio, AFailedConversionIsShownAndKeepsTheTextFile)
{
    // The text file is written first and then converted. A version that cannot be converted
    // therefore fails after the text is complete, down to its last chunk.
    EXPECT_FALSE(TryExport("-ascii=0;-zvk_version=9"));
    EXPECT_THAT(Errors(), ElementsAre(StartsWith("Could not convert " + m_output + " to the binary form")));
    EXPECT_THAT(Text(), AllOf(StartsWith("|ZVK_009A"), EndsWith("\n}\n\n")));
    EXPECT_THAT(Heads(), Contains("RULES rules1"));
}

TEST_F(Studio, ScriptsThatRunDuringAnExportCannotPullTheSessionFromUnderIt)
{
    // The top-level zvkInit runs while the option file is being read, and the procedure runs while
    // the deformer is being written. `catch` gives 1 for a refused command, so four refusals add
    // up to 4.
    WriteOptionFile(R"(
        NewNode { _type = "melt", _header = "MELT", _base = "deformer", _data_func = "meltData" }
        [mel]
        $opened = catch(`zvkInit`);
        global proc string meltData(string $header, string $node)
        {
            $refused = catch(`zvkTerminate`) + catch(`zvkInit`) + catch(`zvkExport -s "elsewhere.zvk" $node`) +
                       catch(`zvkAnimation -tn "late"`);
            return "\trefused " + $refused + "\n";
        }
        [/mel])");
    Mel("zvkInit; zvkExport blobShape;");
    EXPECT_EQ(Mel("$opened"), "1");
    EXPECT_TRUE(SaveFromMel());
    EXPECT_THAT(Chunk("MELT", "melt1"), HasSubstr("\trefused 4\n"));
    const std::string refusal = " - not available while an export is running";
    // One refusal comes from the option file at zvkInit, and the other four from the single
    // deformer during the save.
    EXPECT_THAT(Errors(), ElementsAre("zvkInit" + refusal, "zvkTerminate" + refusal, "zvkInit" + refusal,
                                      "zvkExport" + refusal, "zvkAnimation" + refusal));
    EXPECT_TRUE(TryMel("zvkTerminate"));

    ClearMessages();
    Select({GetNode("blobShape")});
    ExportSelection("-anim=1");
    EXPECT_THAT(Chunk("MELT", "melt1"), HasSubstr("\trefused 4\n"));
    // The refused zvkAnimation must not have added its take to the export that was running.
    EXPECT_THAT(Heads(), Not(Contains("ANIM_CYCLE \"late\"")));
    EXPECT_FALSE(TryMel("zvkTerminate")) << "the translator's scripts opened no session";
}

/// The file without its clock.
std::string Timeless(const std::string& text)
{
    std::string kept;
    for (std::size_t at = 0; at < text.size();)
    {
        // A last line without a line feed ends at the end of the text: in "ab\ncd", from 3, the
        // minimum is 4 and `end` is 5. The loop does not run on empty text, so `size() - 1` cannot
        // wrap.
        const std::size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
        const std::string_view line(text.data() + at, end - at);
        if (!line.starts_with("\tdate ") && !line.starts_with("\ttime "))
            kept += line;
        at = end;
    }
    return kept;
}

TEST_F(Driver, AnExportAsksForEachPathNameOnce)
{
    Node& knee = AddJoint("knee", &AddJoint("hip").Set("translate", {0, 9, 0}));
    AddShape("locator", "kneePad", &AddJoint("ankle", &knee));
    // The pad now hangs below both the ankle and the knee and so has two paths, which is why it is
    // allowed two calls below and the knee one.
    AddInstance(ParentOf(GetNode("kneePadShape")), knee);
    Animate(knee["rotateZ"], {{1, 0}, {4, 1}});
    const std::string whole = Timeless(Export());

    for (const char* call : {"MDagPath::fullPathName", "MDagPath::partialPathName"})
    {
        // The first asks for the knee's names and its instance's succeed, any later fails.
        FailCall(call, {.node = "knee", .after = 1});
        // A name asked for once too often would fail and change the file. The clock lines are left
        // out because they differ between runs.
        EXPECT_EQ(Timeless(Export()), whole) << call;
        FailCall(call, {.node = "kneePad", .after = 2});
        EXPECT_EQ(Timeless(Export()), whole) << call;
    }
}

/// What a session changes, on a scene in which all of it differs from the state during an export.
class HostState : public Studio
{
protected:
    HostState()
    {
        // The envelope differs from both 0 and the deformer's 0.5, so the description tells the
        // two apart and shows whether either was switched off.
        AddNode("skinCluster", "skin1").Set("envelope", 0.75);
        AddJoint("hip").Set("translateY", 9);
        // The pose is recorded at 9 and the joint then moved to 2, so its height tells whether an
        // export went to the bind pose.
        RecordBindPose();
        GetNode("hip").Set("translateY", 2);
        CurrentScene().settings.autoKeyframe = true;
        SetTimeRange(3, 4);
        // Lies outside the range of 3 to 4, so a time that was not put back shows.
        SetFrame(17);
    }
    // A listener left behind by a test that broke off would write to a string that is gone.
    ~HostState() override { SetMessageListener({}); }

    static std::string Describe()
    {
        const Settings& settings = CurrentScene().settings;
        const auto off =
            std::ranges::count(settings.evaluationStates, false, &std::pair<const std::string, bool>::second);
        return (Message() << "autokey " << settings.autoKeyframe << ", ik " << settings.ikSolving << ", states off "
                          << off << ", melt " << GetNode("melt1").Number("envelope") << ", skin "
                          << GetNode("skin1").Number("envelope") << ", frame " << MAnimControl::currentTime().value())
            .GetString();
    }

    /// Makes the geometry stage fail, and describes the state at the moment of its message.
    std::string DescribeDuringFailure(const std::string& options)
    {
        std::string during;
        // Each message overwrites the description, so the one from the last message is returned.
        SetMessageListener([&](Severity /*severity*/, const std::string& /*text*/) { during = Describe(); });
        // Collection asks for the path too, and passes over a node that has none.
        constexpr unsigned kMostCalls = 10;
        FailureScope scope{.node = "markShape"};
        // While the export succeeds, the failing call hit collection, so one more call is let
        // through: if collection asks once, the try with `after` 0 succeeds and the one with 1
        // fails in the geometry stage. The limit ends the loop if no try fails.
        do
            FailCall("MFnDagNode::getPath", scope);
        while (TryExport(options) && ++scope.after < kMostCalls);
        SetMessageListener({});
        return during;
    }

    const std::string m_before = "autokey true, ik true, states off 0, melt 0.5, skin 0.75, frame 17";
};

TEST_F(HostState, IsPutBackAfterSuccessButForThePoseAndTheSelection)
{
    Export();
    EXPECT_EQ(Describe(), m_before);
    // The two arrays that scripts see are emptied after the export.
    EXPECT_EQ(Mel("$left = size($g_NNs) + size($g_NIDS)"), "0");
    // The joint stays in the bind pose at 9, and does not return to 2.
    EXPECT_EQ(GetNode("hip").Number("translateY"), 9);
    EXPECT_EQ(CurrentScene().selection.length(), 1U);

    Mel("zvkInit; zvkExport blobShape;");
    // While the session is open, the envelopes are already back after the save, but automatic keys
    // stay off until zvkTerminate.
    EXPECT_TRUE(SaveFromMel());
    // A cycle leaves the time at its last frame.
    EXPECT_EQ(Describe(), "autokey false, ik true, states off 0, melt 0.5, skin 0.75, frame 4");
    Mel("zvkTerminate");
    EXPECT_EQ(Describe(), m_before);
}

TEST_F(HostState, IsAtRestForTheShapesAndIsPutBackAfterAFailure)
{
    // With -fbxskinfix=1 the skin keeps its envelope and the time goes to the first frame, 3.
    // Without it, below, the skin is switched off as well and the time stays at 17.
    EXPECT_EQ(DescribeDuringFailure("-fbxskinfix=1"),
              "autokey false, ik false, states off 7, melt 0, skin 0.75, frame 3");
    EXPECT_EQ(GetNode("hip").Number("translateY"), 2);
    EXPECT_EQ(Describe(), m_before);

    EXPECT_EQ(DescribeDuringFailure("-ascii=0"), "autokey false, ik false, states off 7, melt 0, skin 0, frame 17");
    EXPECT_EQ(Describe(), m_before);
    // The geometry stage fails after the header is written and before the stage that writes the
    // rules node. The conversion is not reached, so the file is still text despite -ascii=0.
    EXPECT_THAT(Heads(), AllOf(Contains("INFO info"), Not(Contains("RULES rules1")))) << "the partial file stays";
}

} // namespace
} // namespace ZVK

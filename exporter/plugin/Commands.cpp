/*
 * Implements the MEL commands as free functions around one shared session. A table pairs the
 * command names with creators of Command instances, whose doIt forwards to the function inside
 * Guarded. zvkInit opens the session, zvkExport adds nodes to it or, with -save, writes it, and
 * zvkTerminate closes it and empties the take list; zvkAnimation and vokOptionHack work without a
 * session. A count of running exports lets the functions that use or change the session or the
 * takes refuse calls from scripts that run meanwhile.
 */
#include "plugin/Commands.h"

#include "plugin/Boundary.h"
#include "scene/AnimationTake.h"
#include "session/ExportSession.h"
#include "support/Messages.h"

#include <maya/MArgDatabase.h>
#include <maya/MArgList.h>
#include <maya/MPxCommand.h>
#include <maya/MStringArray.h>
#include <maya/MSyntax.h>

namespace ZVK
{
namespace
{

/// The session from `zvkInit` to `zvkTerminate`.
struct MelSession
{
    // Runs at static destruction and matters when no script called zvkTerminate: Abandon then
    // comes before the unique_ptr deletes the session. Terminate resets the pointer without it.
    ~MelSession()
    {
        if (open)
            open->Abandon();
    }

    std::unique_ptr<ExportSession> open;
};

MelSession g_melSession;
// A count and not a flag, because the file translator raises it without checking it. An export
// started by a script within another makes it 2, and the end of the inner one leaves 1, so the
// commands stay refused.
unsigned g_exportsInProgress = 0;

MStatus Refuse(const std::string& message)
{
    ShowError(message);
    return MS::kFailure;
}

/// A script that runs during an export must not pull the session from under it.
MStatus RequireNoExport(const std::string& command)
{
    if (g_exportsInProgress == 0)
        return MS::kSuccess;
    return Refuse(command + " - not available while an export is running");
}

MStatus RequireSession(const std::string& command)
{
    if (IsMelSessionOpen())
        return MS::kSuccess;
    return Refuse(command + " - exporter core has not been initialised. You need to call zvkInit first");
}

MSyntax EmptySyntax()
{
    return {};
}

/// Any number of objects; the selection when none is named.
MSyntax ObjectSyntax()
{
    MSyntax syntax;
    // The 0 is the minimum number of objects, so a call that names none still parses.
    syntax.setObjectType(MSyntax::kSelectionList, 0);
    syntax.useSelectionAsDefault(true);
    return syntax;
}

/// Answers an option string as keys and values by turns, for the options script.
MStatus OptionHack(const MSyntax& /*syntax*/, const MArgList& arguments)
{
    // The command is registered without a syntax, so the raw first argument is read instead of an
    // MArgDatabase.
    const ExportOptions options(ToString(arguments.asString(0)));
    if (!options.IsUsable())
    {
        MPxCommand::displayError("Unable to parse argument string\n");
        return MS::kFailure;
    }
    MStringArray strings;
    options.ToStringArray(strings);
    MPxCommand::setResult(strings);
    return MS::kSuccess;
}

MStatus Init(const MSyntax& /*syntax*/, const MArgList& /*arguments*/)
{
    // This check also catches a second zvkInit from a script that runs while the session is being
    // built. The pointer is still null then, so the test below would let it through.
    if (MStatus status = RequireNoExport("zvkInit"); !status)
        return status;
    if (IsMelSessionOpen())
        return Refuse("zvkInit - zvk has already been initialised. You may have been missing a call to zvkTerminate");
    ExportOptions options = ExportOptions::FromOptionVar();
    if (!options.IsUsable())
        return MS::kFailure;
    // Lives until the return and so covers the whole construction of the session.
    const ExportInProgress opening;
    g_melSession.open = std::make_unique<ExportSession>(std::move(options));
    return MS::kSuccess;
}

MStatus Terminate(const MSyntax& /*syntax*/, const MArgList& /*arguments*/)
{
    if (!IsMelSessionOpen())
        return Refuse("zvkTerminate - zvk has not been initialised.");
    if (MStatus status = RequireNoExport("zvkTerminate"); !status)
        return status;
    // The takes are kept outside the session, so resetting it does not remove them. Without the
    // clear they would still be listed at the next zvkInit, which does not empty the list.
    g_melSession.open.reset();
    GetTakeList().clear();
    return MS::kSuccess;
}

MSyntax ExportSyntax()
{
    MSyntax syntax = ObjectSyntax();
    syntax.addFlag("-s", "-save", MSyntax::kString);
    return syntax;
}

/// Adds the objects to the session; or, with "-save", writes the file and answers whether that succeeded.
MStatus Export(const MSyntax& syntax, const MArgList& arguments)
{
    MStatus status = RequireSession("zvkExport");
    if (status)
        status = RequireNoExport("zvkExport");
    if (!status)
        return status;
    const MArgDatabase database(syntax, arguments, &status);
    if (!status)
        return status;

    // Must come after RequireNoExport, which would otherwise refuse the command because of its own
    // mark.
    const ExportInProgress exporting;
    // A save returns before the objects are read, so objects named or selected along with -save
    // are not added.
    if (database.isFlagSet("-save"))
    {
        MString path;
        database.getFlagArgument("-save", 0, path);
        // The command succeeds even if the write does not; a script has to look at the result.
        MPxCommand::setResult(g_melSession.open->ExportAdded(ToString(path)));
        return MS::kSuccess;
    }
    MSelectionList objects;
    database.getObjects(objects);
    for (unsigned i = 0; i < objects.length(); ++i)
    {
        // Entries without a dependency node are skipped. No shape is looked up for a transform
        // here, unlike in the file translator's AddSelection.
        if (MObject node; objects.getDependNode(i, node))
            g_melSession.open->AddNode(node);
    }
    return MS::kSuccess;
}

// Here -s is short for -startTime, in zvkExport for -save.
MSyntax AnimationSyntax()
{
    MSyntax syntax = ObjectSyntax();
    syntax.addFlag("-tn", "-takeName", MSyntax::kString);
    syntax.addFlag("-s", "-startTime", MSyntax::kTime);
    syntax.addFlag("-e", "-endTime", MSyntax::kTime);
    syntax.addFlag("-n", "-nodes");
    return syntax;
}

/// Appends a take, with or without a session, but not while an export walks the takes. A start or an end alone is
/// ignored.
MStatus Animation(const MSyntax& syntax, const MArgList& arguments)
{
    MStatus status = RequireNoExport("zvkAnimation");
    if (!status)
        return status;
    const MArgDatabase database(syntax, arguments, &status);
    if (!status)
        return status;

    // Appended after the arguments have parsed, so a bad call leaves the list as it was. The
    // constructor has already set the playback range, which stays unless both times are given.
    AnimationTake& take = GetTakeList().emplace_back();
    if (database.isFlagSet("-startTime") && database.isFlagSet("-endTime"))
    {
        MTime start;
        MTime end;
        database.getFlagArgument("-startTime", 0, start);
        database.getFlagArgument("-endTime", 0, end);
        take.SetRange(start, end);
    }
    if (database.isFlagSet("-takeName"))
        database.getFlagArgument("-takeName", 0, take.name);
    // With -nodes and no object named, the syntax supplies the selection. Without the flag, named
    // or selected objects are not stored in the take.
    if (database.isFlagSet("-nodes"))
        database.getObjects(take.nodes);
    return MS::kSuccess;
}

/// Accepted in a session, for the scripts that call it, and without effect.
MStatus Attribute(const MSyntax& /*syntax*/, const MArgList& /*arguments*/)
{
    return RequireSession("zvkAttribute");
}

// The function is a template argument, so each command gets a class of its own that can be created
// without arguments, as a creator callback requires.
template <MStatus (*Run)(const MSyntax&, const MArgList&)>
class Command : public MPxCommand
{
public:
    MStatus doIt(const MArgList& arguments) override
    {
        return Guarded([&] { return Run(syntax(), arguments); });
    }
};

// The order counts: Deregister removes the first entry last. That entry leaves createSyntax null.
constexpr MelCommand kCommands[] = {
    {"vokOptionHack", Create<MPxCommand, Command<OptionHack>>},
    {"zvkInit", Create<MPxCommand, Command<Init>>, EmptySyntax},
    {"zvkTerminate", Create<MPxCommand, Command<Terminate>>, EmptySyntax},
    {"zvkExport", Create<MPxCommand, Command<Export>>, ExportSyntax},
    {"zvkAnimation", Create<MPxCommand, Command<Animation>>, AnimationSyntax},
    {"zvkAttribute", Create<MPxCommand, Command<Attribute>>, EmptySyntax},
};

} // namespace

std::span<const MelCommand> GetMelCommands()
{
    return kCommands;
}

bool IsMelSessionOpen()
{
    return g_melSession.open != nullptr;
}

ExportInProgress::ExportInProgress()
{
    ++g_exportsInProgress;
}

ExportInProgress::~ExportInProgress()
{
    --g_exportsInProgress;
}

} // namespace ZVK

#include "mel/Commands.h"

#include <host/Builder.h>
#include <host/Call.h>
#include <maya/MArgDatabase.h>
#include <maya/MGlobal.h>

namespace host::mel
{
namespace
{

constexpr char kApplicationVersion[] = "2008";

struct Flag
{
    const char* shortName = "";
    const char* longName = "";
    MSyntax::MArgType first = MSyntax::kNoArg;
    MSyntax::MArgType second = MSyntax::kNoArg;
};

MArgDatabase ParseArguments(const Arguments& arguments, std::initializer_list<Flag> flags,
                            MSyntax::MObjectFormat objects = MSyntax::kNone, unsigned minimumObjects = 0)
{
    MSyntax syntax;
    for (const Flag& flag : flags)
        syntax.addFlag(flag.shortName, flag.longName, flag.first, flag.second);
    syntax.enableEdit();
    // A command that lists "-q" itself keeps the arguments of its flags.
    syntax.enableQuery(syntax.addFlag("-q", "-query"));
    syntax.setObjectType(objects, minimumObjects);

    MStatus status;
    MArgDatabase database(syntax, ToArgList(arguments), &status);
    if (!status)
        throw Error("Invalid arguments.");
    return database;
}

/// Throws when the flag is not set.
template <class T>
T FlagArgument(const MArgDatabase& database, const char* flag, unsigned index = 0)
{
    T value{};
    if (!database.getFlagArgument(flag, index, value))
        throw Error(std::string("The flag ") + flag + " is required.");
    return value;
}

std::string FlagText(const MArgDatabase& database, const char* flag, unsigned index = 0)
{
    return FlagArgument<MString>(database, flag, index).asChar();
}

std::vector<Value> Objects(const MArgDatabase& database)
{
    MStringArray names;
    database.getObjects(names);
    return ToValue(names).Elements();
}

std::string Joined(const Arguments& arguments)
{
    std::string text;
    for (const Value& value : Flatten(arguments))
        text += (text.empty() ? "" : "\n") + value.ToString();
    return text;
}

Value Print(const Arguments& arguments)
{
    MGlobal::displayInfo(ToMString(Joined(arguments)));
    return {};
}

Value Warning(const Arguments& arguments)
{
    MGlobal::displayWarning(ToMString(Joined(arguments)));
    return {};
}

Value RaiseError(const Arguments& arguments)
{
    throw Error(Joined(arguments));
}

/// A command with one flag, whose answer is a fixed text.
Value Answer(const Arguments& arguments, const Flag& flag, const std::string& answer)
{
    if (!ParseArguments(arguments, {flag}).isFlagSet(flag.shortName))
        throw Error(std::string("The flag ") + flag.longName + " is required.");
    return answer;
}

Value About(const Arguments& arguments)
{
    return Answer(arguments, {"-v", "-version"}, kApplicationVersion);
}

Value InternalVar(const Arguments& arguments)
{
    return Answer(arguments, {"-upd", "-userPrefDir"}, CurrentScene().settings.preferencesFolder);
}

/// A command with one flag, which queries or sets a switch.
Value Switch(const Arguments& arguments, const char* shortName, const char* longName, bool& state)
{
    const MArgDatabase database = ParseArguments(arguments, {{shortName, longName, MSyntax::kBoolean}});
    if (!database.isQuery())
        state = FlagArgument<bool>(database, longName);
    return int{state};
}

Value AutoKeyframe(const Arguments& arguments)
{
    return Switch(arguments, "-st", "-state", CurrentScene().settings.autoKeyframe);
}

Value IkSystem(const Arguments& arguments)
{
    return Switch(arguments, "-sol", "-solve", CurrentScene().settings.ikSolving);
}

Value SetState(const Arguments& arguments)
{
    const std::vector<Value> objects = Objects(ParseArguments(arguments, {}, MSyntax::kStringObjects, 2));
    CurrentScene().settings.evaluationStates[objects[0].ToString()] = objects[1].IsTrue();
    return {};
}

Value OptionVar(const Arguments& arguments)
{
    const MArgDatabase database = ParseArguments(
        arguments, {{"-q", "-query", MSyntax::kString}, {"-sv", "-stringValue", MSyntax::kString, MSyntax::kString}});
    if (database.isQuery())
    {
        MString value;
        MGlobal::getOptionVarValue(FlagArgument<MString>(database, "-q"), value);
        return std::string(value.asChar());
    }
    const std::string value = FlagText(database, "-sv", 1);
    CurrentScene().settings.optionVars[FlagText(database, "-sv")] = value;
    return {};
}

Value List(const Arguments& arguments)
{
    const MArgDatabase database = ParseArguments(arguments, {{"-typ", "-type", MSyntax::kString}});
    const std::string type = database.isFlagSet("-type") ? FlagText(database, "-type") : "";
    std::vector<Value> names;
    for (const auto& node : CurrentScene().Nodes())
    {
        if (node->Is(MFn::kWorld) || (!type.empty() && !node->Type().DerivesFrom(type)))
            continue;
        const bool isNamedAlone = !node->Is(MFn::kDagNode) || CurrentScene().IsNamedAlone(*node);
        names.emplace_back(isNamedAlone ? node->Name() : node->Path().partialPathName().asChar());
    }
    return Value::Array(Scalar::kString, std::move(names));
}

Value ReplaceSelection(const Arguments& arguments)
{
    ParseArguments(arguments, {{"-r", "-replace"}, {"-cl", "-clear"}}, MSyntax::kSelectionList)
        .getObjects(CurrentScene().selection);
    return {};
}

Value GotoBindPose(const Arguments& arguments)
{
    ParseArguments(arguments, {});
    GoToBindPose();
    return {};
}

/// By a name such as "hip.translateX".
Plug& FindPlug(const std::string& name)
{
    const std::size_t dot = name.find('.');
    Node* node = dot == std::string::npos ? nullptr : CurrentScene().Find(name.substr(0, dot));
    Plug* plug = node ? node->FindPlug(name.substr(dot + 1)) : nullptr;
    if (!plug)
        throw Error("No object matches name: " + name);
    return *plug;
}

/// Scripts count angles in degrees.
double ScriptUnit(const Plug& plug)
{
    const MFn::Type kind = plug.GetAttribute().Kind();
    return kind == MFn::kDoubleAngleAttribute || kind == MFn::kFloatAngleAttribute ? Degrees(1) : 1;
}

Value ReadPlug(Plug& plug)
{
    if (plug.GetAttribute().IsNumber())
        return plug.Number() / ScriptUnit(plug);
    if (plug.ChildCount() == 0)
        return plug.String();
    std::vector<Value> children;
    for (std::size_t i = 0; i < plug.ChildCount(); ++i)
        children.push_back(ReadPlug(plug.Child(i)));
    return Value::Array(Scalar::kFloat, std::move(children));
}

Value GetAttr(const Arguments& arguments)
{
    return ReadPlug(FindPlug(Objects(ParseArguments(arguments, {}, MSyntax::kStringObjects, 1))[0].ToString()));
}

Value SetAttr(const Arguments& arguments)
{
    const std::vector<Value> objects =
        Objects(ParseArguments(arguments, {{"-typ", "-type", MSyntax::kString}}, MSyntax::kStringObjects, 2));
    Plug& plug = FindPlug(objects[0].ToString());
    if (objects.size() - 1 != std::max<std::size_t>(plug.ChildCount(), 1))
        throw Error("Wrong number of values for " + objects[0].ToString());
    for (std::size_t i = 1; i < objects.size(); ++i)
    {
        Plug& target = plug.ChildCount() == 0 ? plug : plug.Child(i - 1);
        if (target.GetAttribute().IsNumber())
            target.Set(objects[i].ToFloat() * ScriptUnit(target));
        else
            target.Set(objects[i].ToString());
    }
    return {};
}

} // namespace

CommandTable& Commands()
{
    static CommandTable commands = {
        {"about", About},
        {"autoKeyframe", AutoKeyframe},
        {"error", RaiseError},
        {"getAttr", GetAttr},
        {"gotoBindPose", GotoBindPose},
        {"ikSystem", IkSystem},
        {"internalVar", InternalVar},
        {"ls", List},
        {"optionVar", OptionVar},
        {"print", Print},
        {"select", ReplaceSelection},
        {"setAttr", SetAttr},
        {"setState", SetState},
        {"warning", Warning},
    };
    return commands;
}

MArgList ToArgList(const Arguments& arguments)
{
    MArgList list;
    for (const Value& argument : Flatten(arguments))
        list.addArg(ToMString(argument.ToString()));
    return list;
}

Value ToValue(const MStringArray& strings)
{
    std::vector<Value> elements;
    for (unsigned i = 0; i < strings.length(); ++i)
        elements.emplace_back(strings[i].asChar());
    return Value::Array(Scalar::kString, std::move(elements));
}

} // namespace host::mel

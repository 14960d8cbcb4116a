// Prints how the library and the exporter compare with the bare work, and how they scale, as one Markdown table.

#include "Baselines.h"
#include "Measure.h"

#include <ZVK/model/Model.h>
#include <ZVK/model/TypeRegistry.h>
#include <ZVK/nodes/geometry/Locator.h>
#include <ZVK/nodes/transform/Bone.h>
#include <host/Geometry.h>
#include <host/Plugin.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace bench
{
namespace
{

namespace fs = std::filesystem;

constexpr int kMeshPoints = 500'000;
constexpr int kManyBones = 100'000;
constexpr int kManyTransforms = 20'000;
constexpr int kFrames = 25;
constexpr int kFewer = 10; ///< the smaller scene of a scaling row has this many times fewer nodes
constexpr int kRigJoints = 200;
constexpr int kRigFrames = 100;
// Each depth divides the 200 joints evenly, into 8, 4, 2 and 1 chains, so no chain is cut short.
// RigRows pairs them by position, so their order matters.
constexpr int kDepths[] = {25, 50, 100, 200};

// Turns a failed step into an exception, which ends the benchmark with a message and exit code 1.
void Require(bool succeeded, const std::string& what)
{
    if (!succeeded)
        throw std::runtime_error(what + " failed");
}

struct ErrorLogger : ZVK::ZConsoleLogger
{
    using ZConsoleLogger::Log;
    void Log(ZVK::u32 level, const std::string& text) override
    {
        if (level != ZVK::kLogInfo)
            ZConsoleLogger::Log(level, text);
    }
};

/// A rolling landscape of quads, so that its numbers have all their digits and its normals differ.
void BuildLandscape(int numPoints)
{
    // Rounding up makes the grid square: 500,000 points give a side of 708, so 501,264 points and
    // 707 * 707 quads.
    const int side = static_cast<int>(std::ceil(std::sqrt(numPoints)));
    host::Points points;
    host::Polygons quads;
    std::vector<host::Uv> uvs;
    for (int i = 0; i < side * side; ++i)
    {
        const int column = i % side;
        const int row = i / side;
        // The largest shrink, 1000, still leaves 500 points and a side of 23, so the divisor never
        // reaches zero.
        const double u = column / (side - 1.0);
        const double v = row / (side - 1.0);
        points.emplace_back(97 * u, 3 * std::sin(40 * u) * std::cos(33 * v), 89 * v);
        uvs.push_back({static_cast<float>(u), static_cast<float>(v)});
        // Each point outside the first row and column closes the quad that lies before it. With a
        // side of 708, point 709 gives the corners 0, 708, 709 and 1.
        if (column > 0 && row > 0)
            quads.push_back({i - side - 1, i - 1, i, i - side});
    }
    host::ResetScene();
    host::SetUvs(host::AddMesh("landscape", points, quads), "map1", uvs);
}

void BuildCrowd(int numTransforms)
{
    host::ResetScene();
    host::SetTimeRange(1, kFrames);
    for (int i = 0; i < numTransforms; ++i)
    {
        host::Node& transform = host::ParentOf(host::AddGrid("tile" + std::to_string(i), 2, 2));
        // The end position depends on the index, so the tiles move differently: tile 10 goes from
        // 0 to 3.7 over the frames, and tile 0 stays where it is.
        host::Animate(transform["translateX"], {{1, 0}, {kFrames, i * 0.37}});
    }
}

/// Joints in chains of the given depth, each a unit along its parent and turning and rising alike, as a spine, a tail
/// or a rope does. A depth of 1 puts them all at the root.
void BuildChains(int numJoints, int depth, int numFrames)
{
    host::ResetScene();
    host::SetTimeRange(1, numFrames);
    host::Node* parent = nullptr;
    for (int i = 0; i < numJoints; ++i)
    {
        // A multiple of the depth starts a new chain at the root. At depth 25, joints 0, 25, 50
        // and so on have no parent, and joint 26 hangs under joint 25.
        host::Node& joint = host::AddJoint("joint" + std::to_string(i), i % depth == 0 ? nullptr : parent);
        joint.Set("translate", {1, 0, 0});
        host::Animate(joint["rotateZ"], {{1, 0}, {static_cast<double>(numFrames), host::Degrees(30)}});
        host::Animate(joint["translateY"], {{1, 0}, {static_cast<double>(numFrames), 0.5}});
        parent = &joint;
    }
}

/// A tree in which each bone has four children and a locator.
void BuildSkeleton(ZVK::ZModel& model, int numBones)
{
    std::vector<ZVK::ZBone*> bones;
    for (int i = 0; i < numBones; ++i)
    {
        bones.push_back(model.CreateNode<ZVK::ZBone>());
        model.CreateInstance(bones.back(), model.CreateNode<ZVK::ZLocator>());
    }
    // The parent's index follows from the child's, as in a heap with four branches: bones 1 to 4
    // go under bone 0, and 5 to 8 under bone 1. Bone 0 is the only root.
    for (std::size_t i = 1; i < bones.size(); ++i)
        bones[(i - 1) / 4]->AddChild(bones[i]);
}

// Runs the measurements and prints a row for each comparison. The rows share one model, one
// plug-in and two files, and many steps rely on what the step before left in them, so their order
// matters.
class Benchmark
{
public:
    Benchmark(const fs::path& folder, int divisor, int numRuns)
        : m_input((folder / "input.zvk").string()), m_output((folder / "output.zvk").string()), m_divisor(divisor),
          m_numRuns(numRuns), m_plugin(host::PluginBesideProgram("ZVKExport"))
    {
        fs::create_directories(folder);
        Require(m_plugin.Initialize(), "Initialising the plug-in");
        ZVK::RegisterTypes(&m_logger);
    }

    // Removing a file that does not exist is no error, so this also works after a run that stopped
    // early. The folder itself stays.
    ~Benchmark()
    {
        fs::remove(m_input);
        fs::remove(m_output);
    }

    void Run()
    {
        std::puts("| work | against | measured | ratio | aim |\n|---|---|---|---|---|");
        MeshRows();
        for (const bool text : {true, false})
            ScalingRow(text ? "text load and save, bones with shapes" : "binary load and save, bones with shapes",
                       kManyBones, [&](int count) { return TimeSkeleton(count, text); });
        ScalingRow("export of 25 frames, transforms with meshes", kManyTransforms, [this](int count) {
            BuildCrowd(count);
            return Time(Export(""));
        });
        RigRows();
    }

private:
    // The tangent export is timed first, while the scene still holds the mesh, but its row is
    // printed last. The text rows need the text file as input, and the binary rows need the file
    // that replaces it halfway through.
    void MeshRows()
    {
        const std::string options = "-anim=0;-vtxnormals=1;-vtxuvs=1;";
        BuildLandscape(kMeshPoints / m_divisor);
        // The output is removed before each run, not after, so the last run's file is still there
        // for LoadOutput to take.
        const double exported = Time(Export(options + "-tangents=1"));
        BareNumbers withTangents = LoadOutput();
        const double bareExported = Time({[&] { withTangents.Format(); }});

        Export(options + "-tangents=0").run();
        host::ResetScene();
        BareNumbers numbers = LoadOutput();
        Row("text load", "bare `from_chars`", Time(Load()), Time({[&] { numbers.Parse(); }}), 1.5);
        // This saves the mesh that the loads above left in the model: a load clears the model
        // before it runs, not afterwards.
        Row("text save", "bare `to_chars`", Time(Save(true)), Time({[&] { numbers.Format(); }}), 1.3);
        MemoryRow("peak memory of a text load");

        Save(false).run();
        // The rename replaces the text input, so every load from here on reads the binary form.
        fs::rename(m_output, m_input);
        // The plain write gets the very bytes that the library saved, so both sides write a file
        // of the same size.
        const std::string bytes = ReadBytes(m_input);
        Row("binary load", "reading the bytes", Time(Load()), Time({[&] { ReadIntoFreshMemory(m_input); }}), 4);
        Row("binary save", "writing the bytes", Time(Save(false)), Time(Writing([&] { WriteBytes(m_output, bytes); })),
            4);
        MemoryRow("peak memory of a binary load");
        Row("text export, with tangents", "bare `to_chars`", exported, bareExported, 3);
    }

    double TimeChains(int depth)
    {
        BuildChains(kRigJoints, depth, kRigFrames);
        return Time(Export(""));
    }

    /// A chain costs what as many joints at the root do, whatever its depth.
    void RigRows()
    {
        const std::string work =
            "text export of " + std::to_string(kRigFrames) + " frames, " + std::to_string(kRigJoints) + " joints";
        // A depth equal to the number of joints makes a single chain. At depth 1 every index is a
        // multiple of the depth, so no joint gets a parent.
        Row(work + " in one chain", "at the root", TimeChains(kRigJoints), TimeChains(1), 1.5);

        std::vector<double> times;
        std::string depths;
        std::string measured;
        for (const int depth : kDepths)
        {
            times.push_back(TimeChains(depth));
            depths += (depths.empty() ? "" : ", ") + std::to_string(depth);
            // Only the printed times are rounded to whole milliseconds; the ratio below uses the
            // exact ones.
            measured += (measured.empty() ? "" : ", ") + std::to_string(std::lround(times.back()));
        }
        // Four times the depth: 100 against 25 and 200 against 50.
        const double ratio = std::max(times[2] / times[0], times[3] / times[1]);
        std::printf("| %s in chains of %s | four times the depth | %s ms | **%.2f** | 1.2 |\n", work.c_str(),
                    depths.c_str(), measured.c_str(), ratio);
        std::fflush(stdout);
    }

    void MemoryRow(const char* work)
    {
        Row(work, "the file's size", PeakMemory(Load()), static_cast<double>(fs::file_size(m_input)) / 1e6, 2.5, "MB");
    }

    // The time function builds its own input for the count it is given. Without shrinking, 100,000
    // bones are set against 10,000: cost in proportion to size gives a ratio of 10, and the aim of
    // 14 leaves some margin.
    void ScalingRow(const std::string& work, int count, const std::function<double(int)>& time)
    {
        const int many = count / m_divisor;
        const double few = time(many / kFewer);
        Row(work + ": " + std::to_string(many), std::to_string(many / kFewer), time(many), few, 14);
    }

    static void Row(const std::string& work, const std::string& against, double measured, double base, double aim,
                    const char* unit = "ms")
    {
        std::printf("| %s | %s | %.0f against %.0f %s | **%.2f** | %g |\n", work.c_str(), against.c_str(), measured,
                    base, unit, measured / base, aim);
        std::fflush(stdout);
    }

    double TimeSkeleton(int numBones, bool text)
    {
        // The model still holds the nodes of the previous call, so it is emptied before the new
        // skeleton is built.
        m_model.Clear();
        BuildSkeleton(m_model, numBones);
        Save(text).run();
        fs::rename(m_output, m_input);
        // The two timings may be evaluated in either order, since the model holds the skeleton
        // both before the load and after it.
        return Time(Load()) + Time(Save(text));
    }

    /// Makes what was last written the input, and gives the numbers of its mesh.
    BareNumbers LoadOutput()
    {
        fs::rename(m_output, m_input);
        Load().run();
        const auto meshes = m_model.ListNodes<ZVK::ZPolygonMesh>();
        Require(meshes.Size() == 1, "Exporting the mesh");
        return BareNumbers(*meshes[0]);
    }

    Work Load()
    {
        // Clearing is the preparation, so the time to destroy the old nodes is not counted as
        // loading.
        return {[this] { Require(m_model.Load(m_input) == ZVK::kSuccess, "Loading"); }, [this] { m_model.Clear(); }};
    }

    Work Save(bool text)
    {
        // The form is set when the work is made, not when it runs. Of two saves made before either
        // runs, both would use the form of the second, so make each one just before its use.
        text ? m_model.GetSaveFlags().Set(ZVK::kSaveText) : m_model.GetSaveFlags().Clear(ZVK::kSaveText);
        return Writing([this] { Require(m_model.Save(m_output) == ZVK::kSuccess, "Saving"); });
    }

    Work Export(const std::string& options)
    {
        // The options are captured by value, because callers pass temporary strings that are gone
        // by the time the work runs. The first translator that the plug-in registered does the
        // export.
        return Writing(
            [this, options] { Require(m_plugin.Registered().translators[0].Export(m_output, options), "Exporting"); });
    }

    /// Replacing a file makes some file systems wait for the disk, so each run writes a new one.
    Work Writing(std::function<void()> write) const
    {
        return {std::move(write), [this] { fs::remove(m_output); }};
    }

    // This member hides the free function of the same name, so the call has to name the namespace.
    double Time(const Work& work) const { return bench::Time(work, m_numRuns); }

    // Loads read the input, while saves and exports write the output. Renaming the output to the
    // input passes a result on to the next step.
    std::string m_input;
    std::string m_output;
    int m_divisor = 1;
    int m_numRuns = 1;
    host::Plugin m_plugin;
    ErrorLogger m_logger;
    ZVK::ZModel m_model;
};

} // namespace
} // namespace bench

int main(int argc, char** argv)
{
    std::string folder;
    int divisor = 1;
    int numRuns = 5;
    CLI::App arguments("Measures the ZVK library and exporter.");
    arguments.add_option("folder", folder, "Where to keep the files meanwhile")->required();
    // The upper limit keeps even the smaller scenes from being empty: 20,000 transforms shrunk by
    // 1000 leave 20, and a tenth of that is 2.
    arguments.add_option("--shrink", divisor, "Divides every size by this")->check(CLI::Range(1, 1000));
    arguments.add_option("--runs", numRuns, "The fastest of this many runs counts")->check(CLI::PositiveNumber);
    CLI11_PARSE(arguments, argc, argv);

    // Rows already printed stay when a later step throws. The benchmark's destructor has removed
    // its files before the message appears.
    try
    {
        bench::Benchmark(folder, divisor, numRuns).Run();
        return 0;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "zvk-bench: %s\n", error.what());
        return 1;
    }
}

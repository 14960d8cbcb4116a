/*
 * Replays the stored fuzzing inputs through their targets, where the name of each subfolder
 * selects the target that gets its files.
 */
#include "Targets.h"
#include "library/LibraryTest.h"

#include <filesystem>

namespace ZVK
{
namespace
{

/// A target ends the process on a fault, as the sanitizers do.
TEST(Fuzzing, SeedsAndEarlierFindingsPass)
{
    std::size_t numInputs = 0;
    for (const char* folder : {ZVK_FUZZ_FOLDER "/seeds", ZVK_FUZZ_FOLDER "/regressions"})
        for (const auto& inputs : std::filesystem::directory_iterator(folder))
        {
            const auto* target = std::ranges::find(Fuzz::kTargets, inputs.path().filename(), &Fuzz::Target::name);
            // A folder that matches no target fails the test rather than being skipped.
            ASSERT_NE(target, std::end(Fuzz::kTargets)) << inputs.path();
            for (const auto& input : std::filesystem::directory_iterator(inputs))
            {
                // Printed before the run, so that the last path shown names the input that ended
                // the process.
                std::puts(input.path().string().c_str());
                target->run(ReadFile(input.path().string()));
                ++numInputs;
            }
        }
    // Empty folders would otherwise pass without testing anything.
    EXPECT_GT(numInputs, 0u);
}

} // namespace
} // namespace ZVK

// Part of the Windows build, where two tests before it export the sample in binary: there, and on this machine.

#include "library/LibraryTest.h"

#include <ZVK/model/Image.h>

#include <cmath>
#include <sstream>

namespace ZVK
{
namespace
{

class Platforms : public LibraryTest
{
protected:
    struct Contents
    {
        // Words of the saved text in order, so that differences in spacing do not count.
        std::vector<std::string> tokens;
        std::vector<ZArray<u8>> pixels;
    };

    /// All that a file holds but INFO and the paths of its images.
    Contents Read(const std::string& path)
    {
        EXPECT_EQ(Load(ReadFile(path)), kSuccess) << path;
        Contents contents;
        // Pixels are copied out because the next Read loads into the same model.
        for (const auto& image : model.GetImages())
            contents.pixels.push_back(image->pixels);

        // Saving the loaded model as text puts both files through the same writer. The cut falls
        // at the first closing brace on a line of its own, which ends INFO.
        const std::string text = SaveText();
        std::istringstream lines(text.substr(text.find("\n}\n")));
        for (std::string line; std::getline(lines, line);)
        {
            // A line naming an image is replaced by an empty one and adds no tokens.
            std::istringstream words(line.find(".png") == std::string::npos ? line : "");
            for (std::string word; words >> word;)
                contents.tokens.push_back(word);
        }
        return contents;
    }

    static bool DifferInTheLastDigitAtMost(const std::string& a, const std::string& b)
    {
        const auto parse = [](const std::string& text, double& number) {
            return ParseNumber(text.data(), text.data() + text.size(), number) == text.data() + text.size();
        };
        double x = 0;
        double y = 0;
        // Tokens that are not numbers must match exactly. For 1.23456 and 1.23457 the difference
        // is 0.00001 and the limit about 0.0000133, so they pass; the fixed 1e-6 covers values
        // near zero.
        return a == b || (parse(a, x) && parse(b, y) && std::fabs(x - y) <= 1e-6 + 1e-5 * std::fabs(x));
    }
};

TEST_F(Platforms, ExportTheSameSample)
{
    const Contents native = Read("native-sample.zvk");
    const Contents windows = Read("sample.zvk");
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(native.pixels.empty());
    EXPECT_TRUE(native.pixels == windows.pixels);
    // Equal counts are required first, as the loop indexes both lists by the native one's size.
    ASSERT_EQ(native.tokens.size(), windows.tokens.size());
    for (std::size_t i = 0; i < native.tokens.size(); ++i)
        ASSERT_PRED2(DifferInTheLastDigitAtMost, native.tokens[i], windows.tokens[i]) << "token " << i;
}

} // namespace
} // namespace ZVK

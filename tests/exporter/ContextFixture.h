#pragma once

#include "output/ExportStream.h"
#include "scene/CustomNodeTypes.h"
#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"

#include <host/Builder.h>

#include <gmock/gmock.h>

#include <cstdio>
#include <string>

/// An empty scene with options, custom node types and a context, for tests of the layers below the session.
class ContextFixture : public testing::Test
{
protected:
    ContextFixture()
    {
        host::ResetScene();
        ZVK::DefineMelIdArrays();
        ZVK::ClearMelIdArrays();
    }

    void Lua(const std::string& chunk) { ASSERT_EQ(types.RunLua(chunk), std::nullopt); }

    /// The text that `write` puts into a stream.
    template <class Write>
    static std::string Written(Write write)
    {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const std::string path = std::string(test.test_suite_name()) + '.' + test.name() + ".txt";
        ZVK::ExportStream out(path);
        write(out);
        EXPECT_TRUE(out.Close());

        std::string text;
        if (const ZVK::ZFileHandle file{std::fopen(path.c_str(), "r")})
        {
            for (int c = std::fgetc(file.get()); c != EOF; c = std::fgetc(file.get()))
                text += static_cast<char>(c);
        }
        std::remove(path.c_str());
        return text;
    }

    ZVK::ExportOptions options;
    ZVK::CurrentOptions currentOptions{options};
    ZVK::CustomNodeTypes types;
    ZVK::ExportContext context;
};

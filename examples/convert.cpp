// Converts a ZVK file of either form to the binary form.

#include <ZVK/ZVK.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fputs("usage: zvk-convert INPUT.zvk OUTPUT.zvk\n", stderr);
        return 1;
    }

    ZVK::RegisterTypes();
    ZVK::ZModel model;
    if (const ZVK::LoadResult result = model.Load(argv[1]); result != ZVK::kSuccess)
        return static_cast<int>(result);

    model.GetSaveFlags().Clear(ZVK::kSaveText);
    return static_cast<int>(model.Save(argv[2]));
}

#pragma once

// What the fuzzers run on each input, and the tests on each input that once found a fault.

#include <string>
#include <string_view>

namespace ZVK::Fuzz
{

/// Loads the file, evaluates its takes and saves it in both forms. Aborts if what is saved of a sound file is unsound.
void Scene(std::string_view file);
/// The same for a small scene that has this for its texture side file.
void SideFile(std::string_view file);
void Options(std::string_view text);

struct Target
{
    std::string_view name;
    void (*run)(std::string_view input) = nullptr;
};

/// The file's header decides which reader `Scene` reaches, so its two targets differ in their seeds.
inline constexpr Target kTargets[] = {
    {"text", Scene}, {"binary", Scene}, {"side-file", SideFile}, {"options", Options}};

} // namespace ZVK::Fuzz

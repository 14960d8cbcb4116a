/*
 * Feeds scripts to one Interpreter per test and compares the value of the last statement, or the
 * text of the Error thrown. `echo` makes argument boundaries visible and `run` calls back into the
 * interpreter in the middle of a script. Variables and procedures made at the top level outlive a
 * Run, so the order of the rows matters.
 */
#include "mel/Interpreter.h"

#include <gmock/gmock.h>

namespace host::mel
{
namespace
{

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Adds `echo`, which answers its arguments between angle brackets, and `run`, which runs a script.
class MelInterpreter : public testing::Test
{
protected:
    MelInterpreter()
    {
        // Flatten spreads an array into its elements, so `{1, 2}` shows as <1><2>.
        m_commands["echo"] = [](const Arguments& arguments) {
            std::string text;
            for (const Value& argument : Flatten(arguments))
                text += '<' + argument.ToString() + '>';
            return text;
        };
        m_commands["run"] = [this](const Arguments& arguments) { return m_mel.Run(arguments.at(0).ToString()); };
    }

    // Stays ahead of m_mel, which is initialised from it. The constructor body adds the commands
    // only after that, so the interpreter has to see later additions to the table.
    CommandTable m_commands;
    Interpreter m_mel{m_commands};
};

TEST_F(MelInterpreter, GivesTheValueOfTheLastStatement)
{
    // Some rows traced: `$j = "12"` becomes the int 12 and doubles to 24, while `$i = 2.9` is cut
    // to 2, so `$i++` gives 2 and `++$i` then gives 4. The for loop skips 1 and breaks at 4,
    // leaving 0 + 2 + 3 = 5. `fill` writes into the caller's array but increments its own copy of
    // `$m`, which stays 1. `run` inside `inner` sees the top-level `$top`, 8, not the local 9.
    const std::pair<const char*, const char*> cases[] = {
        {"1 + 2 * 3 - -4 - 1", "10"},
        {"echo(7 / 2, 7 / 2.0, 7 % 4, 1e3, (int)2.9, 2147483647 + 1)", "<3><3.5><3><1000><2><-2147483648>"},
        {R"("n" + 1 + 0.5 + "\t\"\\")", "n10.5\t\"\\"},
        {R"(echo(1 < 2 == true, "a" != "a", !2, 0 && missing(), 1 || missing(), 0 ? 1 : 2))", "<1><0><0><0><1><2>"},
        {R"(int $i = 2.9, $j = "12"; string $s = $i; $j *= 2; echo ($s + 1) $j ($i++) (++$i);)", "<21><24><2><4>"},
        {"float $a[]; $a[2] = 1.5; $copy = $a; clear $a; echo(size($a), $copy, $copy[9])", "<0><0><0><1.5><0>"},
        {"$sum = 0; for ($k = 0; $k < 9; $k++) { if ($k == 1) continue; else if ($k > 3) break; $sum += $k; } $sum",
         "5"},
        {R"($all = ""; for ($w in {"a", "b"}) $all += $w; do $all += "c"; while (0); while (size($all) < 5) $all += "d";)",
         "abcdd"},
        {"proc int factorial(int $n) { return $n < 2 ? 1 : $n * factorial($n - 1); } factorial 5", "120"},
        {"proc fill(int $out[], int $n) { $out[$n++] = 7; } int $b[], $m = 1; fill $b $m; echo $b $m", "<0><7><1>"},
        {"int $x = 1; { int $x = 2; } proc hide() { $x = 3; } hide; $x", "1"},
        {"global int $g = 4; global int $g; proc bump() { global int $g; ++$g; } bump(); $g", "5"},
        {R"(echo -flag -2 ns:a|b.c[0] "x y" off `echo 1` /* gone */ {1, 2} // too)",
         "<-flag><-2><ns:a|b.c[0]><x y><0><<1>><1><2>"},
        {R"($top = 8; proc int inner() { $top = 9; return run("$top"); } inner)", "8"},
        {"echo(catch(missing()), catch(1))", "<1><0>"},
    };
    for (const auto& [script, expected] : cases)
        EXPECT_EQ(m_mel.Run(script).ToString(), expected) << script;
}

TEST_F(MelInterpreter, SaysWhatIsWrongWithAScript)
{
    const std::pair<std::string, const char*> cases[] = {
        {"$ran = 1;\n$b = (2;", "Line 2: Syntax error"},
        {"$ran", "undeclared"},
        {"echo \"open", "unterminated"},
        {"{ 1;", "Syntax error"},
        {"1 = 2", "only a variable"},
        {"missing 1", "Cannot find procedure \"missing\""},
        {"int $g = 1; proc int peek() { return $g; } peek", "undeclared"},
        {"string $g;", "different type"},
        {"peek 1", "Wrong number of arguments"},
        {"1 / 0", "Division by zero"},
        {"\"a\" * 2", "Illegal operation"},
        {"$list = {1}; $list[-1]", "Invalid index"},
        {"$list + 1", "array"},
        {"proc again() { again; } again", "nested too deeply"},
        {std::string(100000, '('), "nested too deeply"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { m_mel.Run(row.first); }, ThrowsMessage<Error>(HasSubstr(row.second))) << row.second;
}

} // namespace
} // namespace host::mel

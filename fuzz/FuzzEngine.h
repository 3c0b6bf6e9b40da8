#pragma once
// What every loader's fuzz target shares: a private copy of the build's resources tree to work in,
// the engine brought up once per process, and the rule of the outcome. Bad data must end in the
// program's clean errors (Exception, or a JSON error in the data author's words); anything else (a
// crash, a sanitizer report, another exception, a hang, unbounded memory) is a finding.
//
// Each target defines LLVMFuzzerTestOneInput. Built with -DTOVI_FUZZ=ON it links libFuzzer; in every
// build it also links ReplayMain.cpp as <target>_replay, which the test suite runs over the target's
// regression inputs (fuzz/regressions/<target>).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace fuzz {
// A fresh temporary folder holding a copy of the build's resources tree becomes the working folder
// (removed at exit); the engine's warnings are silenced (a fuzzer would print millions). Idempotent.
void EnterWorkspace();
// EnterWorkspace, then the whole session up: window, graphics, audio (silent), resource scan.
void StartEngine();
// EnterWorkspace, then the resource scan alone (no window).
void StartResources();
// Runs the read; the program's own errors are the expected outcome for bad data and are swallowed.
void ExpectCleanErrors(const std::function<void()>& read);
// Unloads whatever the input created, as the session does between levels, and forgets its ids.
void EndLevel();
std::string Text(const std::uint8_t* data, std::size_t size);
// Writes the bytes to a file below the working folder, creating its folders.
void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size);
}  // namespace fuzz

#pragma once

#include "ProtectedFiles.h"

#include <QString>

#include <cstdio>

// The files a run of the tool must never write, and the check of every output file against them
// before anything is opened for writing.
namespace tav::cli {

// What no program writes (the product database in use, the program folder) and, for a batch,
// its input file ("-": whatever standard input reads).
ProtectedFiles protectedFiles(const QString& database, const QString& batchInput = {});

// Throws UsageError with the refusal's message, for instance
// "--pdf: /opt/tav/TAV1.db is the product database in use; it is never written".
void refuseProtected(const ProtectedFiles& files, const QString& option, const QString& file);

// Flushes standard output (out) and checks every write to it so far. On the first failure it says
// so on err, once, with the system's reason ("No space left on device"). Call it right after
// writing, while the reason of a failed write is still the last one. False once a write failed.
bool flushStandardOutput(std::FILE* out, std::FILE* err);

}  // namespace tav::cli

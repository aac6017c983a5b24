// The command-line tool's option parsing and runs, on random command lines: the words of the
// input (separated by NUL bytes) follow "evaporator" or "condenser", and the build's sample
// catalogue is the database. Whatever the words, the tool answers with one of its exit statuses
// and never crashes. Its texts go nowhere: run with -close_fd_mask=3 (scripts/fuzz.sh does).

#include "FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QList>

#include <string>
#include <vector>

// The tool's own main(), compiled under this name for the fuzzer (see fuzz/CMakeLists.txt).
int tavCliMain(int argc, char* argv[]);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<std::string> words = {"tav-cli", input.ConsumeBool() ? "evaporator" : "condenser"};
    const std::string rest = input.ConsumeRemainingBytesAsString();
    std::string::size_type start = 0;
    while (start <= rest.size()) {
        const std::string::size_type end = std::min(rest.find('\0', start), rest.size());
        if (end > start || !rest.empty())
            words.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    words.push_back("--database");
    words.push_back(TAV_SAMPLE_CATALOGUE);

    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    const int status = tavCliMain(argc, argv.data());
    tav::fuzz::require(status >= 0 && status <= 3, "the tool exits with one of its statuses",
                       QString::number(status));
    return 0;
}

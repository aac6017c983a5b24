// The command-line tool's option parsing and runs, on random command lines: the words of the
// input (separated by NUL bytes) follow "evaporator" or "condenser", and the build's sample
// catalogue is the database. Whatever the words, the tool answers with one of its exit statuses
// and never crashes. Its texts go nowhere: run with -close_fd_mask=3 (scripts/fuzz.sh does).
// A PDF the words ask for is written into a scratch folder and removed after each input: its name
// (a "/" in it made "_") is placed in that folder, so that it cannot land anywhere else.

#include "FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

// The tool's own main(), compiled under this name for the fuzzer (see fuzz/CMakeLists.txt).
int tavCliMain(int argc, char* argv[]);

namespace {

QTemporaryDir* scratchFolder() {
    static QTemporaryDir folder;  // removed when the run ends
    return &folder;
}

// The PDF file names of the words (after "--pdf" or in "--pdf=NAME") placed in the scratch
// folder; an empty name stays empty.
void keepPdfInScratchFolder(std::vector<std::string>& words) {
    const std::string joinedOption = "--pdf=";
    const std::string folder = scratchFolder()->path().toStdString() + '/';
    for (size_t i = 0; i < words.size(); ++i) {
        const bool afterOption = i > 0 && words[i - 1] == "--pdf";
        const bool joined = words[i].rfind(joinedOption, 0) == 0;
        if (!afterOption && !joined)
            continue;
        std::string name = words[i].substr(joined ? joinedOption.size() : 0);
        if (name.empty())
            continue;
        std::replace(name.begin(), name.end(), '/', '_');
        words[i] = (joined ? joinedOption : std::string()) + folder + name;
    }
}

void emptyScratchFolder() {
    QDir folder(scratchFolder()->path());
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (!QFile::remove(folder.filePath(name)))
            QDir(folder.filePath(name)).removeRecursively();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!scratchFolder()->isValid())
        tav::fuzz::fail("a scratch folder for the PDF files", scratchFolder()->errorString());
    return 0;
}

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
    keepPdfInScratchFolder(words);
    words.push_back("--database");
    words.push_back(TAV_SAMPLE_CATALOGUE);

    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    const int status = tavCliMain(argc, argv.data());
    emptyScratchFolder();
    tav::fuzz::require(status >= 0 && status <= 4, "the tool exits with one of its statuses",
                       QString::number(status));
    return 0;
}

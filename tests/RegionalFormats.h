#pragma once

#include <gtest/gtest.h>

#include <string>

// The regional formats that the number tests run under: "." and "," decimals, the grouping marks
// of de_CH (U+2019) and fr_FR (U+202F), the Arabic decimal separator U+066B with the formats' own
// digits and signs (ar_EG, fa_IR, ps_AF), and hi_IN.
namespace tav::test {

inline const char* const kRegionalFormats[] = {"en_US", "de_DE", "de_CH", "fr_FR",
                                               "ar_EG", "fa_IR", "ps_AF", "hi_IN"};

// Names each case of a suite over kRegionalFormats after its format.
struct FormatName {
    std::string operator()(const ::testing::TestParamInfo<const char*>& info) const {
        return info.param;
    }
};

}  // namespace tav::test

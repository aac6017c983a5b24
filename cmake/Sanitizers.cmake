# Checking builds. TAV_SANITIZE: AddressSanitizer (with leak detection) and
# UndefinedBehaviorSanitizer on every target, stopping at the first report. TAV_FUZZ: the libFuzzer
# targets under fuzz/, which need clang; every other target then carries the coverage
# instrumentation the fuzzer steers by, so one build serves both the suite and the fuzzers.
option(TAV_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TAV_FUZZ "Build the libFuzzer targets under fuzz/ (clang only)" OFF)

if(TAV_SANITIZE)
  set(tav_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(${tav_sanitizers} -fno-omit-frame-pointer)
  add_link_options(${tav_sanitizers})
endif()

if(TAV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang: configure with CXX=clang++.")
  endif()
  if(NOT TAV_SANITIZE)
    message(FATAL_ERROR "The fuzz targets run with the sanitizers: add -DTAV_SANITIZE=ON.")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

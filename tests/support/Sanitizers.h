#pragma once

// ORCHARD_TEST_UNDER_ASAN is 1 in a build with AddressSanitizer (g++ says so with a macro,
// clang through __has_feature), for tests whose memory limits its shadow memory cannot meet.
#if defined(__SANITIZE_ADDRESS__)
#define ORCHARD_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORCHARD_TEST_UNDER_ASAN 1
#endif
#endif
#ifndef ORCHARD_TEST_UNDER_ASAN
#define ORCHARD_TEST_UNDER_ASAN 0
#endif

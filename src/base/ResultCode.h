// Result codes at every boundary: a signed 32-bit value, negative for failure,
// with the platform's standard values (the same numbers as S_OK, E_FAIL, ...).
#pragma once
#include <cstdint>

using ResultCode = std::int32_t;

constexpr ResultCode kResultOk = 0;                                       // S_OK
constexpr ResultCode kResultFalse = 1;                                    // S_FALSE
constexpr ResultCode kResultFail = static_cast<ResultCode>(0x80004005u);        // E_FAIL
constexpr ResultCode kResultOutOfMemory = static_cast<ResultCode>(0x8007000Eu); // E_OUTOFMEMORY
constexpr ResultCode kResultInvalidArg = static_cast<ResultCode>(0x80070057u);  // E_INVALIDARG
constexpr ResultCode kResultPointer = static_cast<ResultCode>(0x80004003u);     // E_POINTER
constexpr ResultCode kResultNotImpl = static_cast<ResultCode>(0x80004001u);     // E_NOTIMPL

constexpr bool succeeded(ResultCode r) { return r >= 0; }
constexpr bool failed(ResultCode r) { return r < 0; }

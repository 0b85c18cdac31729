#pragma once
// <coroutine>, also where the standard library still has it under
// std::experimental only (the libc++ of the web build's Emscripten 3.1.6):
// there the names are brought into std, which is where the compiler looks
// for them (the web build silences clang 14's note that this lookup goes
// away in LLVM 15).

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

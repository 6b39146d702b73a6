// The C++20 coroutine library under one name, engine::coro, for toolchains that ship it as <coroutine> or only as <experimental/coroutine>.
#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
// LLVM 13's libc++ (the web toolchain) has the coroutine types only in std::experimental.
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif

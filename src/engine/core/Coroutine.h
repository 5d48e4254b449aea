// The coroutine support of the standard library under one name, Engine::coro. The web
// build's library (libc++ 13) still keeps it in <experimental/coroutine>, in
// std::experimental; every other build has C++20's <coroutine>.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace Engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace Engine::coro
#else
#include <experimental/coroutine>
namespace Engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace Engine::coro
#endif

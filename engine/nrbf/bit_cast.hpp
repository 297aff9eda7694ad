#pragma once

#include <cstring>
#include <type_traits>

namespace engine::nrbf {

// The bits of a value as another type of the same size (std::bit_cast, which
// the browser build's standard library lacks).
template<typename To, typename From>
To bitCast(const From& from)
{
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}

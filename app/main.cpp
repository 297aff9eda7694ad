#include "engine/services/log.hpp"

int main()
{
    engine::Log::line("Guichet starting.");
    return 0;
}

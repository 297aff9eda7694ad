/*
 * Opens the game in a desktop window and runs it, returning 1 when opening fails.
 */
#include "app/desktop_game.hpp"
#include "engine/services/log.hpp"

int main()
{
    engine::Log::line("Guichet starting.");
    auto game = desktop::Game::open("guichet", desktop::Game::window("Guichet"));
    if (!game)
        return 1;
    game->app().run();
    return 0;
}

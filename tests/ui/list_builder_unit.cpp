// The game-list builder of the game list tests, compiled into this program
// too: the window tests build their lists with it.
#include "gamelist/list_builder.cpp"

# The areas of the game. They call each other freely, so they are compiled apart and linked as one library, `game`.

set(LEDGER_AREAS foundation life economy family heirlooms honours port online ranked seasons shop)

# What game code may use: the engine, and no Qt.
add_library(game_options INTERFACE)
target_link_libraries(game_options INTERFACE engine nlohmann_json::nlohmann_json ZLIB::ZLIB Threads::Threads)
target_compile_definitions(game_options INTERFACE LEDGER_SCRAMBLE_KEY="${LEDGER_SCRAMBLE_KEY}")

# Makes the area of the calling folder from every source below it. The first area precompiles the headers for all.
function(add_game_area name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE game_options)
    if(name STREQUAL "foundation")
        target_precompile_headers(${name} PRIVATE ${LEDGER_STANDARD_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM foundation)
    endif()
endfunction()

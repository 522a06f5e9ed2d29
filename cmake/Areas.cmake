# The areas of the game. They call each other freely, so they are compiled apart and linked as one library, `game`.

set(LEDGER_AREAS foundation life economy family heirlooms honours port online ranked seasons shop)

# What game code may use: the engine, the cleaning of names (src/online/CMakeLists.txt), and no Qt.
add_library(game_options INTERFACE)
target_link_libraries(game_options INTERFACE engine names nlohmann_json::nlohmann_json ZLIB::ZLIB Threads::Threads)
target_compile_definitions(game_options INTERFACE LEDGER_SCRAMBLE_KEY="${LEDGER_SCRAMBLE_KEY}")

# Makes the area of the calling folder from every source below it but those after EXCEPT, which a library of the area's
# own is made of. The first area precompiles the headers for all.
function(add_game_area name)
    cmake_parse_arguments(PARSE_ARGV 1 area "" "" EXCEPT)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    foreach(own IN LISTS area_EXCEPT)
        list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${own}")
    endforeach()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE game_options)
    if(name STREQUAL "foundation")
        target_precompile_headers(${name} PRIVATE ${LEDGER_STANDARD_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM foundation)
    endif()
endfunction()

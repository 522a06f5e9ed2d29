#pragma once

#include <zlib.h>

#include <string>

// The bytes as a zlib stream, which the game itself only ever reads.
inline std::string Deflate(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    packed.resize(size);
    return packed;
}

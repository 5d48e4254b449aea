/*
 * Reads a resource's file whole, in binary mode so that no byte is translated, and turns stream
 * failures into ResourceError.
 */
#include "engine/resources/ResourceFile.h"

#include <fstream>
#include <sstream>

#include "engine/resources/ResourceError.h"

namespace Engine {

std::string ResourceFile::ReadBytes() const {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ResourceError("Cannot open " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) throw ResourceError("Cannot read " + file.string());
  return std::move(bytes).str();
}

}  // namespace Engine

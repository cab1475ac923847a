/*
 * Maps a pack and entry to a path under the content root and writes pictures and slice sidecars
 * there.
 */
#include "art/Output.h"

#include <fstream>
#include <stdexcept>

namespace art {

std::string Output::PackPath(const std::string& pack, const std::string& entry) const {
  return root_ + "/packs/" + pack + "/" + entry;
}

void Output::Png(const Surface& s, const std::string& pack, const std::string& entry) const {
  s.WritePng(PackPath(pack, entry));
}

// The suffix follows the full entry name, so a.png gets a.png.meta.json, the name DrawSliced looks
// for.
void Output::Meta(const std::string& pack, const std::string& entry, std::array<int, 4> border) const {
  const std::string path = PackPath(pack, entry) + ".meta.json";
  MakeParents(path);
  std::ofstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("cannot write " + path);
  f << "{\"border\":[" << border[0] << "," << border[1] << "," << border[2] << "," << border[3]
    << "],\"pivot\":[0.5,0.5]}\n";
}

}  // namespace art

#pragma once
#include <array>
#include <string>

#include "art/Surface.h"

namespace art {

// Writes pictures below the content root (content/packs/<pack>/<entry path>).
class Output {
 public:
  explicit Output(std::string content_root) : root_(std::move(content_root)) {}

  std::string PackPath(const std::string& pack, const std::string& entry) const;
  void Png(const Surface& s, const std::string& pack, const std::string& entry) const;
  // A nine-slice sidecar "<entry>.meta.json": border is left, bottom, right, top.
  void Meta(const std::string& pack, const std::string& entry, std::array<int, 4> border) const;
  const std::string& Root() const { return root_; }

 private:
  std::string root_;
};

}  // namespace art

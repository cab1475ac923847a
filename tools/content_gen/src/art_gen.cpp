// Draws every picture of the content set into content/packs/ and the
// desktop icons into content/desktop/.
// Usage: art_gen <content folder>
#include <cstdio>
#include <exception>

#include "art/AppIcon.h"
#include "art/CardArt.h"
#include "art/Output.h"
#include "art/TableArt.h"
#include "art/ThemeArt.h"
#include "art/UiKit.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <content folder>\n", argv[0]);
    return 2;
  }
  try {
    const art::Output out(argv[1]);
    art::WriteCommonCardPictures(out);
    art::WriteCardBacks(out);
    for (const auto& style : art::CardStyles()) art::WriteCardStyle(out, style);
    art::WriteThemeConfig(out);
    art::WriteTableArt(out);
    art::WriteUiKit(out);
    art::WriteThemeArt(out);
    art::WriteAppIcons(out);
    art::WriteLoadingLogo(out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "art_gen: %s\n", e.what());
    return 1;
  }
  return 0;
}

/*
 * Names the shared interface colours so that drawing code does not repeat hex values. Being
 * inline, each constant is one object for the whole program, however many sources include the
 * header.
 */
#pragma once
#include "art/Color.h"

// The interface kit's colours (content/STYLE.md lists them).
namespace art::palette {

inline const Rgba kPanel = Rgba::Hex(0xFFF8EC);
inline const Rgba kPanelEdge = Rgba::Hex(0xE8D4B0);
inline const Rgba kPanelWell = Rgba::Hex(0xF2E4CA);
inline const Rgba kInk = Rgba::Hex(0x4A3B36);
// The Top, Bottom and Lip colours of a group go from light to dark, here and in the three groups
// that follow.
inline const Rgba kPrimaryTop = Rgba::Hex(0xFFC44F);
inline const Rgba kPrimaryBottom = Rgba::Hex(0xF28A1B);
inline const Rgba kPrimaryLip = Rgba::Hex(0xC0650E);
inline const Rgba kSecondaryTop = Rgba::Hex(0x62CDF2);
inline const Rgba kSecondaryBottom = Rgba::Hex(0x2B8ED6);
inline const Rgba kSecondaryLip = Rgba::Hex(0x1D68A4);
inline const Rgba kDangerTop = Rgba::Hex(0xF4665F);
inline const Rgba kDangerBottom = Rgba::Hex(0xD3352F);
inline const Rgba kDangerLip = Rgba::Hex(0xA02320);
inline const Rgba kDisabledTop = Rgba::Hex(0xD3D7DC);
inline const Rgba kDisabledBottom = Rgba::Hex(0xAEB4BC);
inline const Rgba kDisabledLip = Rgba::Hex(0x8A9099);
inline const Rgba kGold = Rgba::Hex(0xF7C23A);
inline const Rgba kGoldDeep = Rgba::Hex(0xD9951C);
inline const Rgba kSuccess = Rgba::Hex(0x3DB86A);
inline const Rgba kBadge = Rgba::Hex(0xF0403A);
// The one translucent colour here; drawn over a picture, it lets 16 percent of what lies below
// show through.
inline const Rgba kToast = Rgba::Hex(0x1E1E24, 0.84);
inline const Rgba kMagic = Rgba::Hex(0x8E5BE8);

}  // namespace art::palette

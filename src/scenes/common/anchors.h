// A rating, shown as three anchors.
#pragma once

#include <array>
#include <string_view>

namespace common {

inline constexpr std::string_view earnedAnchor = "pic_anchor_o.png";
inline constexpr std::string_view unearnedAnchor = "pic_anchor.png";

// From left to right. A win with the first shot is rated 5, one with the fifth 1.
constexpr std::array<std::string_view, 3> anchorImagesForRating(int rating) {
  switch (rating) {
    case 5:
      return {earnedAnchor, earnedAnchor, earnedAnchor};
    case 4:
      return {earnedAnchor, earnedAnchor, unearnedAnchor};
    case 3:
      return {earnedAnchor, unearnedAnchor, unearnedAnchor};
    default:
      return {unearnedAnchor, unearnedAnchor, unearnedAnchor};
  }
}

}  // namespace common

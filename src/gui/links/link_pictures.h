#pragma once
// The pictures of the link settings window, one per kind of link, 72×72 on a transparent
// ground, in the order the window's picture list keeps them.

#include <QPixmap>
#include <vector>

namespace orteva {

enum LinkPicture {
    kModemPicture = 0,
    kRs232Picture = 1,
    kOptoPicture = 2,
    kGsmPicture = 3,
    kEthernetPicture = 4,
    kLinkPictureCount = 5
};

std::vector<QPixmap> MakeLinkPictures();

}  // namespace orteva

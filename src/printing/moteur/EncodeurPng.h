#pragma once
// The PNG encoding of the page pictures (the mails' pages, the published web pages): a small
// writer over zlib of the plainest form of the format, which every reader shows. Against Qt's
// writer (libpng's adaptive filters at zlib's default level on 32-bit pixels) on the school-size
// base's pages: about nine times as fast for half the bytes with a palette, four to five times
// as fast for about the same bytes in RGB (docs/measured.md, printing/cibleemail).
//
//   const TStatutOu<QByteArray> png = EncoderImagePng(image);
//   if (!png) ... png.Message() ...        // French: an empty picture, a zlib failure
//
// A picture of at most 256 colours (a printed page: its grids' and courses' colours and the grey
// edges of its text) is written with a palette, one byte a pixel; any other as 8-bit RGB. The
// rows are filtered with Up (each byte less the one above it: the page's long vertical runs of
// colour become zeros) and deflated at zlib's fastest: run-length matching for the palette rows,
// the general matching for the RGB rows (a photo in the page). The picture's resolution is kept
// (pHYs); alpha is dropped: the pages are opaque. A reader decodes exactly the picture's pixels.
//
// Threads: any thread; nothing is shared between calls.

#include "platform/rtl/StatutOu.h"

#include <QByteArray>

class QImage;

namespace orv {

TStatutOu<QByteArray> EncoderImagePng(const QImage& AImage);

} // namespace orv

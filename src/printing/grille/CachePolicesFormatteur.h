#pragma once
// The measures the content formatter takes of one face at one resolution, kept per pixel size
// and style for a whole print job: fitting a course's text tries many sizes in every cell, and
// the same few sizes come back from cell to cell. The cache holds copies of the canvas's own
// measures, so a text measures here exactly as the canvas measures it.
//
//   TCachePolicesFormatteur cache;
//   const QSize t = cache.Mesurer(canevas.Police, 600, "Mathématiques");

#include "platform/rtl/Possede.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>

class QFontMetricsF;

namespace orv {

struct TPoliceCanevas;

class TCachePolicesFormatteur
{
public:
    TCachePolicesFormatteur();
    ~TCachePolicesFormatteur();
    TCachePolicesFormatteur(const TCachePolicesFormatteur&) = delete;
    TCachePolicesFormatteur& operator=(const TCachePolicesFormatteur&) = delete;

    // The text's cell in the font (face, character height, styles) at the resolution, as
    // TCanevasImp::TextExtent gives it. A face or resolution other than the last one empties the
    // cache first.
    QSize Mesurer(const TPoliceCanevas& APolice, int32_t APixelsParPouce, const QString& ATexte);
    void Vider();

    int64_t Trouvees() const { return FTrouvees; }
    int64_t Creees() const { return FCreees; }

private:
    const QFontMetricsF& Metriques(const TPoliceCanevas& APolice, int32_t APixelsParPouce);

    QString FNom;
    int32_t FPixelsParPouce = 0;
    std::unordered_map<uint32_t, Possede<QFontMetricsF>> FMetriques;
    int64_t FTrouvees = 0;
    int64_t FCreees = 0;
};

} // namespace orv

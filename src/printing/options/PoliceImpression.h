#pragma once
// A print font as the print settings keep it: a face name, a desired size and a minimum size in
// points. Its pixel sizes come from the converter of the pages being generated.
//
//   TPoliceImpression p;                         // "Arial", 8 points, at least 5
//   p.LireProps(props, "PolicePied");            // the keys of the sub-tree "PolicePied"

#include "printing/dessin/DessinImp.h"

#include <QString>

#include <cstdint>

namespace orv {

class TProprietes;

class TPoliceImpression
{
public:
    TPoliceImpression() = default;
    TPoliceImpression(const QString& ANom, TypePica ATailleSouhaitee, TypePica ATailleMin)
        : TailleSouhaitee(ATailleSouhaitee), TailleMin(ATailleMin), Nom(ANom)
    {
    }

    TypePica TailleSouhaitee = 8;
    TypePica TailleMin = 5;
    QString Nom = QStringLiteral("Arial");

    bool operator==(const TPoliceImpression&) const = default;

    // The desired size plus ADelta points, in pixels of the pages being generated.
    int32_t TailleSouhaiteeEnPixels(int32_t ADelta = 0) const;
    int32_t TailleMinEnPixels() const;

    void Assign(const TPoliceImpression& ASource) { *this = ASource; }
    // The keys "TailleSouhaitee", "TailleMin" and "Nom" under the sub-tree APrefixe ("" for the
    // top of the tree).
    void LireProps(const TProprietes& AProps, const QString& APrefixe);
    void EcrireProps(TProprietes& AProps, const QString& APrefixe) const;
};

} // namespace orv

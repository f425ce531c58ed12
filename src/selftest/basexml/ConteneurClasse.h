#pragma once
// A class in an XML test base, element "Classe": its name, calendar, head-count, code and hour
// maxima, and its comparison with its counterpart (name and calendar).

#include "selftest/basexml/Conteneur.h"

namespace orv {

class TConteneurClasse : public TConteneur
{
public:
    using TConteneur::TConteneur;

    uint32_t LectureEcritureXML(bool AMode, QDomElement& ANode) override;
    bool CompareInfo(const TConteneur& AConteneur) override;
    static QString NomNoeudXML();

    QString FNom;
    // Never read from a base (it stays 0 there); a document may carry it.
    uint32_t FNumeroCalendrier = 0;
    uint32_t FEffectif = 0;
    QString FCode;
    uint32_t FMaxHeuresJour = 0;
    uint32_t FMaxHeuresHebdo = 0;
};

} // namespace orv

#pragma once
// A partition of a class in an XML test base, element "Partition": its name and its class, and
// its comparison with its counterpart (name, and class through the comparison's numbering).

#include "selftest/basexml/Conteneur.h"

namespace orv {

class TConteneurPartition : public TConteneur
{
public:
    using TConteneur::TConteneur;

    uint32_t LectureEcritureXML(bool AMode, QDomElement& ANode) override;
    bool CompareInfo(const TConteneur& AConteneur) override;
    static QString NomNoeudXML();

    QString FNom;
    // Abstract number of kind "Classe".
    uint32_t FNumeroClasse = 0;
};

} // namespace orv

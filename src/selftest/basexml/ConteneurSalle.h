#pragma once
// A room in an XML test base, element "Salle": name, code, group of rooms, head-count,
// occurrence flag and site, and its comparison with its counterpart (name, group, occurrence,
// site). A room without group writes no "gref"; site -1 (none) writes no "site".

#include "selftest/basexml/Conteneur.h"

namespace orv {

class TConteneurSalle : public TConteneur
{
public:
    using TConteneur::TConteneur;

    uint32_t LectureEcritureXML(bool AMode, QDomElement& ANode) override;
    bool CompareInfo(const TConteneur& AConteneur) override;
    static QString NomNoeudXML();

    QString FNom;
    // Abstract number of kind "GroupeSalle", 0 without group.
    uint32_t FGroupe = 0;
    bool FOccurence = false;
    int32_t FSite = -1;
    uint32_t FEffectif = 0;
    QString FCode;
};

} // namespace orv

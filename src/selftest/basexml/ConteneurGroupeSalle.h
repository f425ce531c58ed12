#pragma once
// A group of rooms in an XML test base, element "GroupeSalle": name, code, head-count, the
// group it belongs to, number of rooms and site. Its comparison records the name, group, number
// of rooms and site that differ, and holds only when the number of rooms and the site agree.

#include "selftest/basexml/Conteneur.h"

namespace orv {

class TConteneurGroupeSalle : public TConteneur
{
public:
    using TConteneur::TConteneur;

    uint32_t LectureEcritureXML(bool AMode, QDomElement& ANode) override;
    bool CompareInfo(const TConteneur& AConteneur) override;
    static QString NomNoeudXML();

    QString FNom;
    // Abstract number of kind "GroupeSalle", 0 without group.
    uint32_t FGroupe = 0;
    uint32_t FNbOcc = 0;
    int32_t FSite = -1;
    uint32_t FEffectif = 0;
    QString FCode;
};

} // namespace orv

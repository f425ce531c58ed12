#pragma once
// A group of an XML test base (element "Groupe") on the base side: no partition, and its
// components (classes and parts) as children named by their kind with "ref", their abstract
// number. Read from the base, created through the group service with each component added once
// written.
//
// Only components of kinds "Classe", "TD" and "Groupe" are read back from a document; a group of
// the base never contains a group, whose child of that name would otherwise be taken for a son
// container of the same kind.

#include "selftest/basexml/ConteneurGroupeOptionTD.h"

#include <vector>

namespace orv {

class TConteneurGroupeOV : public TConteneurGroupeOptionTD
{
public:
    using TConteneurGroupeOptionTD::TConteneurGroupeOptionTD;

    void LectureBase(uint32_t AIBase, uint32_t ANumero) override;
    uint32_t EcritureBase(uint32_t AIBase, uint32_t AResult, const QString& APrefix) override;
    uint32_t LectureEcritureXML(bool AMode, QDomElement& ANode) override;
    bool HasPartition() const override { return false; }
    static QString NomNoeudXML();

    // The components' abstract numbers and, at the same positions, their kinds.
    std::vector<uint32_t> FComposantes;
    std::vector<QString> FTypesComp;
};

} // namespace orv

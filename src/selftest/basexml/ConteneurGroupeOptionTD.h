#pragma once
// A group, an option or a tutorial group in an XML test base (elements "Groupe", "Option",
// "TD", named by the edition's classes): code, name, head-count, partition, the linked options
// and tutorial groups, and the hour maxima. Every reference read from a document (the
// partition, the linked options and tutorial groups) is translated from its XML id to its
// abstract number, so a reduced or shuffled failure document links the same resources.
// The base side common to the three kinds reads the resource, its partition and its part links,
// and, once every resource is written, sets the maxima and links the parts.

#include "selftest/basexml/Conteneur.h"

namespace orv {

class TConteneurGroupeOptionTD : public TConteneur
{
public:
    using TConteneur::TConteneur;

    void LectureBase(uint32_t AIBase, uint32_t ANumero) override;
    void EcritureRelationsBase(uint32_t AIBase, const QString& APrefix) override;
    uint32_t LectureEcritureXML(bool AMode, QDomElement& ANode) override;
    // Whether the resource belongs to a partition (groups do not).
    virtual bool HasPartition() const { return true; }

    QString FCode;
    QString FNom;
    // The base number once written.
    uint32_t FRes = 0;
    uint32_t FEffectif = 0;
    // Abstract number of kind "Partition".
    uint32_t FPartition = 0;
    // Abstract numbers of kinds "Option" and "TD".
    EnsembleCardinal FRelOpt;
    EnsembleCardinal FRelTd;
    uint32_t FMaxHeuresJour = 0;
    uint32_t FMaxHeuresHebdo = 0;
};

} // namespace orv

#pragma once
// A subject in an XML test base, element "Matiere": code (its name in the document), label,
// hour maxima, discipline, incompatible subjects and colour, and its comparison with its
// counterpart (label and name).

#include "selftest/basexml/Conteneur.h"

namespace orv {

class TConteneurMatiere : public TConteneur
{
public:
    using TConteneur::TConteneur;

    uint32_t LectureEcritureXML(bool AMode, QDomElement& ANode) override;
    bool CompareInfo(const TConteneur& AConteneur) override;
    static QString NomNoeudXML();

    QString FNom;
    QString FLibelle;
    // The base number once written.
    uint32_t FRes = 0;
    uint32_t FMaxHeures = 0;
    uint32_t FMaxHeuresJour = 0;
    // No container serves the disciplines: read back as 0.
    uint32_t FNumeroDiscipline = 0;
    // Abstract numbers of kind "Matiere"; the subject's own number when it is incompatible with
    // itself.
    EnsembleCardinal FMatiereIncomp;
    int32_t FCouleurMatiere = 0;
};

} // namespace orv

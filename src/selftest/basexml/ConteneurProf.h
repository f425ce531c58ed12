#pragma once
// A teacher in an XML test base, element "Professeur": names, discipline, code and hour maxima,
// and its comparison with its counterpart (name and first name). With the parameter "ROT13"
// the names are anonymised as the element is written: the container keeps the ROT13 names, so
// writing it a second time gives the clear names back.

#include "selftest/basexml/Conteneur.h"

namespace orv {

class TConteneurProf : public TConteneur
{
public:
    using TConteneur::TConteneur;

    uint32_t LectureEcritureXML(bool AMode, QDomElement& ANode) override;
    bool CompareInfo(const TConteneur& AConteneur) override;
    void SetParametre(const QString& AParam, const QString& AVal) override;
    static QString NomNoeudXML();

    QString FNom;
    QString FPrenom;
    // No container serves the disciplines: read back as 0.
    uint32_t FNumeroDiscipline = 0;
    QString FCode;
    uint32_t FMaxHeuresJour = 0;
    uint32_t FMaxHeuresHebdo = 0;
    bool FRot13 = false;
};

} // namespace orv

#pragma once
// A course type of an XML test base, element "Typologie": name, duration and colour. The base's
// "Aucun" type is never taken; a type of that name writes as 0, any other as the base's type of
// the same name or one created through the course-type service (duration and colour are not
// written). Compared on the class only.

#include "selftest/basexml/Conteneur.h"

namespace orv {

class TConteneurTypologieOV : public TConteneur
{
public:
    using TConteneur::TConteneur;

    void LectureBase(uint32_t AIBase, uint32_t ANumero) override;
    uint32_t EcritureBase(uint32_t AIBase, uint32_t AResult, const QString& APrefix) override;
    uint32_t LectureEcritureXML(bool AMode, QDomElement& ANode) override;
    // Every type but the base's "Aucun".
    static bool EstRessourceCorrecte(uint32_t AIBase, uint32_t ANumero, uint32_t APere);
    static QString NomNoeudXML();

    QString FNom;
    uint32_t FDuree = 0;
    int32_t FCouleur = 0;
};

} // namespace orv

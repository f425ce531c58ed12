#pragma once
// A weighting of an XML test base, element "Ponderation" with its value: read from the weighting
// table; written as the base's weighting of the same value when there is one, else created
// through the weighting service. Compared on the class only.

#include "selftest/basexml/Conteneur.h"

namespace orv {

class TConteneurPonderationOV : public TConteneur
{
public:
    using TConteneur::TConteneur;

    void LectureBase(uint32_t AIBase, uint32_t ANumero) override;
    uint32_t EcritureBase(uint32_t AIBase, uint32_t AResult, const QString& APrefix) override;
    uint32_t LectureEcritureXML(bool AMode, QDomElement& ANode) override;
    static QString NomNoeudXML();

    uint32_t FValeur = 0;
};

} // namespace orv

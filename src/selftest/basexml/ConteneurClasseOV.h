#pragma once
// A class of an XML test base on the base side: read from the resource table (its calendar is not
// read and stays 0) and created through the class service, with its daily and weekly maxima
// through the resource service.

#include "selftest/basexml/ConteneurClasse.h"

namespace orv {

class TConteneurClasseOV : public TConteneurClasse
{
public:
    using TConteneurClasse::TConteneurClasse;

    void LectureBase(uint32_t AIBase, uint32_t ANumero) override;
    uint32_t EcritureBase(uint32_t AIBase, uint32_t AResult, const QString& APrefix) override;
};

} // namespace orv

#pragma once
// A teacher of an XML test base on the base side: read from the resource table and created
// through the teacher service, with its daily and weekly maxima through the resource service.

#include "selftest/basexml/ConteneurProf.h"

namespace orv {

class TConteneurProfOV : public TConteneurProf
{
public:
    using TConteneurProf::TConteneurProf;

    void LectureBase(uint32_t AIBase, uint32_t ANumero) override;
    uint32_t EcritureBase(uint32_t AIBase, uint32_t AResult, const QString& APrefix) override;
};

} // namespace orv

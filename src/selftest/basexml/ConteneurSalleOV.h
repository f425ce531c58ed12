#pragma once
// A room of an XML test base on the base side: read from the resource table (its group of rooms
// through the correspondence) and created through the room service, joined to its group once
// that group is written.

#include "selftest/basexml/ConteneurSalle.h"

namespace orv {

class TConteneurSalleOV : public TConteneurSalle
{
public:
    using TConteneurSalle::TConteneurSalle;

    void LectureBase(uint32_t AIBase, uint32_t ANumero) override;
    uint32_t EcritureBase(uint32_t AIBase, uint32_t AResult, const QString& APrefix) override;
};

} // namespace orv

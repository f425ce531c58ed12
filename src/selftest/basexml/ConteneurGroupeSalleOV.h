#pragma once
// A group of rooms of an XML test base on the base side: read from the resource table and
// created through the room service with its number of rooms.

#include "selftest/basexml/ConteneurGroupeSalle.h"

namespace orv {

class TConteneurGroupeSalleOV : public TConteneurGroupeSalle
{
public:
    using TConteneurGroupeSalle::TConteneurGroupeSalle;

    void LectureBase(uint32_t AIBase, uint32_t ANumero) override;
    uint32_t EcritureBase(uint32_t AIBase, uint32_t AResult, const QString& APrefix) override;
};

} // namespace orv

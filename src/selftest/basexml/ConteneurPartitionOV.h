#pragma once
// A partition of an XML test base on the base side: read from the partition table (its class
// through the correspondence) and created through the partition service; a partition without a
// name is its class's own unnamed partition, which the class brought with it.

#include "selftest/basexml/ConteneurPartition.h"

namespace orv {

class TConteneurPartitionOV : public TConteneurPartition
{
public:
    using TConteneurPartition::TConteneurPartition;

    void LectureBase(uint32_t AIBase, uint32_t ANumero) override;
    uint32_t EcritureBase(uint32_t AIBase, uint32_t AResult, const QString& APrefix) override;
    // The partition exists.
    static bool EstRessourceCorrecte(uint32_t AIBase, uint32_t ANumero, uint32_t APere);
};

} // namespace orv

#pragma once
// A subject of an XML test base on the base side: read from the subject table with its
// incompatible subjects, created through the subject service (the colour is not written; a
// subject of the same label and code the base already holds is reused instead), and,
// once every subject is written, given the incompatibilities of the document through the
// subject-incompatibility service. The service makes every new subject incompatible with
// itself; that relation goes when the document's subject is not.

#include "selftest/basexml/ConteneurMatiere.h"

namespace orv {

class TConteneurMatiereOV : public TConteneurMatiere
{
public:
    using TConteneurMatiere::TConteneurMatiere;

    void LectureBase(uint32_t AIBase, uint32_t ANumero) override;
    uint32_t EcritureBase(uint32_t AIBase, uint32_t AResult, const QString& APrefix) override;
    void EcritureRelationsBase(uint32_t AIBase, const QString& APrefix) override;
};

} // namespace orv

#pragma once
// The wishes and unavailabilities of a course or a resource of an XML test base on the base side:
// read from the availability articles of the owner (a resource's on the whole school year, a
// course's unless it is a child course, whose availabilities are its parent's), grouped into
// day patterns; written back as one availability per maximal run of places through the course
// service or the resource service.

#include "selftest/basexml/ConteneurDispo.h"

namespace orv {

class TConteneurDispoOV : public TConteneurDispo
{
public:
    using TConteneurDispo::TConteneurDispo;

    // The owner's kind: the owner is a course when it is "Cours".
    void SetGenre(const QString& AGenre) override;
    // ANumero: the owner's base number.
    void LectureBase(uint32_t AIBase, uint32_t ANumero) override;
    // AResult: the owner's base number. Writes the wishes, then the unavailabilities; 0.
    uint32_t EcritureBase(uint32_t AIBase, uint32_t AResult, const QString& APrefix) override;

    bool FEstCours = false;

protected:
    // Availability article ANumero of the owner (a course's or a resource's): its kind position,
    // first and last place and weeks; false when it cannot be read.
    virtual bool LireDisponibilite(uint32_t AIBase, uint32_t ANumero, size_t& AGenre, TypePlageDispo& APlage);
    // Creates one availability of the owner of base number AProprietaire.
    virtual void CreerDisponibilite(uint32_t AIBase, uint32_t AProprietaire, const TypeDomaine& ASemaines,
                                    uint32_t APlaceFin, uint32_t APlaceDebut, size_t AGenre);
};

} // namespace orv

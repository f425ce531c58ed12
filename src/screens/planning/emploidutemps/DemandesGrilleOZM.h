#pragma once
// What the booking-request grid shows for the requests selected in the request lists: the
// resource of one request (the teacher of its course when a teacher asked, the room assigned or
// first asked when a user asked, nothing once the request is no longer waiting) and the message
// that explains an empty grid, by the number of requests selected and the request's state.
// The requests are read through ILectureDemandesGrille (the open base's, TLectureDemandesBase).
//
// Threads: the user-interface thread only.

#include "values/conteneurs/RessourceEx.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
enum class TypeGenreListe : uint8_t;
struct TypeDemandeReservation;

struct ILectureDemandesGrille
{
    virtual ~ILectureDemandesGrille() = default;
    // False when the request does not exist.
    virtual bool LireDemande(uint32_t ANumero, TypeDemandeReservation& ADemande) const = 0;
    // The teachers of the course over all its weeks, ascending.
    virtual std::vector<uint32_t> ProfesseursDuCours(uint32_t ACours) const = 0;
    virtual std::vector<uint32_t> SallesAffectees(uint32_t ADemande) const = 0;
    virtual std::vector<TypeRessourceEx> SallesInitiales(uint32_t ADemande) const = 0;
};

class TLectureDemandesBase final : public ILectureDemandesGrille
{
public:
    explicit TLectureDemandesBase(TBaseXiOV& ABase) : FBase(ABase) {}
    bool LireDemande(uint32_t ANumero, TypeDemandeReservation& ADemande) const override;
    std::vector<uint32_t> ProfesseursDuCours(uint32_t ACours) const override;
    std::vector<uint32_t> SallesAffectees(uint32_t ADemande) const override;
    std::vector<TypeRessourceEx> SallesInitiales(uint32_t ADemande) const override;

private:
    TBaseXiOV& FBase;
};

// The empty resource unless the request exists, is waiting and has a course.
TypeRessourceEx RessourceDeDemande(const ILectureDemandesGrille& ADemandes, uint32_t ANumeroDemande);
// Empty unless the list kind is one of the request lists; ACourante: that list's current request.
QString MessageAucuneSelectionDemande(const ILectureDemandesGrille& ADemandes, TypeGenreListe AGenreListe,
                                      int32_t ANombreSelectionnees, uint32_t ACourante);
bool EstListeDemandes(TypeGenreListe AGenreListe);

} // namespace orv

#pragma once
// TInfoGrilleCours: the model of one course grid over the open base: which courses of its
// resources it shows and in which weeks, their blocks, the break and half-day lines of the base's
// half-board settings, the public-holiday cells, and whether a course under diagnosis concerns it.
// Where a course stands is the derived model's (a resource's timetable, a planning, a dated grid).

#include "grid/cours/ContexteGrilleCours.h"
#include "grid/standard/InfoGrilleStd.h"

#include "platform/rtl/Possede.h"
#include "values/conteneurs/EnsembleInteger.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orv {

class TInfoCommuneGrilleCours;
struct TypeCours;

class TInfoGrilleCours : public TInfoGrilleStd, public virtual IContexteGrilleCours
{
public:
    ORV_INTERFACES(TInfoGrilleStd, IContexteGrilleRessourceStd, IContexteGrilleCours)

    explicit TInfoGrilleCours(TInfoCommuneGrilleCours* AInfoCommune);

    bool ConcerneeParDiagnostic(const TInfoCours* AInfoCours) const override;
    Possede<TInfoCours> CreerInfoCours(uint32_t ANumeroRef, const TypePosition& APosition) override;
    // A tab group of a course grid expands into a course grid of its own (TInfoGrilleVueOngletsCours).
    TFabriqueInfoGrille GetClasseInfoGrilleVueOnglets() const override;
    std::vector<TypeHoraire> GetRecreations(TypePlage APlage) const override;
    void GetLignesDJ(std::vector<int32_t>& ATranchesDP, std::vector<TypeHoraire>& AHorairesDP,
                     std::vector<TypeHoraire>& AHorairesDJ) const override;
    // The holiday flag (bit 31) when every week of the slice falls on a public holiday for its day.
    TypeCouloirs CouloirsFeries(TypePlage APlage, int32_t ATranche) const override;
    void DeterminerCours(const TypeDomaine& ADomaine, const TInfoCours* AConcernantCours,
                         TypeNumerosEtDomaines& ANumerosEtDomaines) const override;

    // The course's potential weeks without the locked weeks.
    TypeDomaine DomainePotentielLibre(const TypeCours& ACours) const;
    // The weeks the course diagnosis evaluates, out of the given weeks (the grid's): without the
    // course's weeks outside the selectable weeks, without the locked weeks. A grid that shows
    // each week on its own evaluates every one of them.
    virtual TypeDomaine GetDomaineEvaluation(const TypeDomaine& ADomaine, const TInfoCours* AInfoCours) const;
    // The user's choice; a booking-request grid adds the courses of its rooms' requests.
    virtual TypeEnsembleCoursAAfficherRessourceLiee GetCoursAAfficherRessourceLiee() const;
    // The slices in which a booking request shows the course (none).
    EnsembleInteger TranchesDemandeReservation(uint32_t ANumeroCours) const;

    // ---- IContexteGrilleCours
    TypePreferencesGrilleCours ParametresUtilisateur() const override;
    TBaseXiOV* XiB() const override;
    TypeDomaine GetDomaineSelection() const override;
    bool SetPlaceEtDomaineDansPosition(uint32_t APlace, const TypeDomaine& ADomaine, TypePosition& APosition) const override;
    void PositionEnPlaceEtDomaine(const TypePosition& APosition, uint32_t& APlace, TypeDomaine& ADomaine) const override;
    bool EstMonoSemaine(const TypePosition& APosition) const override;
    TypeJourOV GetJourOV(TypePlage APlage, int32_t ATranche) const override;
    bool EstAffichageAbsences() const override;
    // The grid's resources with the linked ones the preferences name.
    std::vector<TypeRessourceEx> GetRessourcesConcernees() const override;

    TInfoCommuneGrilleCours* InfoCommuneCours() const;

private:
    // Course -> the slices of the weeks in which a booking request for the grid's room shows it.
    mutable std::map<uint32_t, EnsembleInteger> FCacheCoursDuAUneDemande;
};

} // namespace orv

#pragma once
// For the tests and benches of the course grids: a world of the grid controller over the test base, the host
// answered by THoteEcranEssai. Its rights and the room-occupied creation are as told; a course it
// creates is an unplaced course of the base (or refused with the reason set); the removals, the
// subjects asked by name and the requests extracted are noted. The booking requests answer
// through Acces, which a test fills with its own service.
//
//   test::TMondeActionneurGrilleEssai monde{base};
//   monde.Droit = false;                 // neither creation nor change of courses
//   monde.RefusCreationCours = raison;   // the course service refuses with this reason

#include "business/testing/BaseEssaiRelations.h"
#include "screens/planning/grille/MondeActionneurGrilleCours.h"
#include "screens/planning/traitements/AppelsDemandeReservation.h"
#include "screens/testing/HoteEcranEssai.h"

#include "domain/cours/Cours.h"
#include "timetable/base/BaseXiOV.h"
#include "platform/rtl/StatutOu.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv::test {

class TMondeActionneurGrilleEssai : public THoteEcranEssai<IMondeActionneurGrilleCours>
{
public:
    explicit TMondeActionneurGrilleEssai(TRemplissageBaseEssai& ABase) : FBase(ABase) { BaseOuverte = ABase.Base; }

    bool DroitCreationCours() const override { return Droit; }
    bool DroitModificationCours() const override { return Droit; }
    bool DroitCreationDemandeSiSalleOccupee() const override { return SalleOccupeePermise; }
    uint32_t CopieUtilisateurConnecte() const override { return 3; }
    bool VerrouillageImposeActif() const override { return false; }
    void AjouterMesDemandesExtraites(uint32_t ADemande) override { MesDemandes.push_back(ADemande); }
    const TAccesDemandesReservation& AccesDemandes() override { return Acces; }
    TStatutOu<uint32_t> CreerCours(uint32_t, uint32_t ADuree, const std::vector<uint32_t>&,
                                   const TypeDomaine& ASemaines) override
    {
        ++NbCreations;
        if (!RefusCreationCours.isEmpty())
            return TStatutOu<uint32_t>::Echec(RefusCreationCours);
        return FBase.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, ADuree, ASemaines);
    }
    bool SupprimerCours(uint32_t ACours) override
    {
        Supprimes.push_back(ACours);
        return true;
    }
    void MarquerExtraitFamille(uint32_t) override {}
    uint32_t PremiereMatiereProfesseur(uint32_t) const override { return 7; }
    uint32_t MatiereDeNom(const QString& ANom) override
    {
        Matieres << ANom;
        return 8;
    }
    uint32_t MatiereParDefaut() const override { return 1; }
    std::vector<uint32_t> MembresDuGroupe(uint32_t) const override { return {}; }
    TypeDiagnostics DiagnosticsRessource(uint32_t, const TypeDomaine&, uint32_t, uint32_t) override { return {}; }
    TypeDiagnostics DiagnosticsCumulRessources(uint32_t, const TypeDomaine&) override { return {}; }
    uint32_t PicOccupation(uint32_t, uint32_t, uint32_t, const TypeDomaine&) const override { return 0; }
    void ChercherPermutablesCours(const std::vector<uint32_t>&, uint32_t, const TypeDomaine&, std::vector<uint32_t>&,
                                  std::vector<uint32_t>&) override
    {
    }
    void ChercherPermutablesPlace(const std::vector<uint32_t>&, uint32_t, const TypeDomaine&, std::vector<uint32_t>&,
                                  std::vector<uint32_t>&) override
    {
    }

    bool Droit = true;
    bool SalleOccupeePermise = false;
    int NbCreations = 0;
    QString RefusCreationCours; // not empty: the course service refuses with this reason
    std::vector<uint32_t> MesDemandes, Supprimes;
    QStringList Matieres;
    TAccesDemandesReservation Acces;

private:
    TRemplissageBaseEssai& FBase;
};

// The local courses left in the course table (a zone drawn on a grid makes them).
inline int NombreCoursLocaux(TBaseXiOV& ABase)
{
    int n = 0;
    for (auto it = ABase.XiCours()->Numeros(); it.Suivant();)
        if (ABase.XiCours()->Get(it.Courant()).Persistance == TypePersistance::epLocale)
            ++n;
    return n;
}

} // namespace orv::test

#pragma once
// IMondeActionneurGrilleCours: what the course grid controller needs beyond the placement
// operations' world (IMondeTraitementGrille): the connected user's rights and connection mode,
// his booking-request rights and copy in the base, the course creation and deletion of the
// course services, the subjects of a drawn course, the members of a group, the diagnoses of a
// resource at a place and the peak occupation of a room group; the base, the session's access and
// the boxes are the host's (IHoteEcran, a virtual base: the program's grid world answers it once
// beside the placement operations' world). The program answers it over the open base; tests
// with a fake.
//
// Threads: the user-interface thread only.

#include "platform/rtl/StatutOu.h"
#include "screens/hote/HoteEcran.h"
#include "solver/diagnostic/Symptomes.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TAccesDemandesReservation;

// The host's base is the open base: courses, relations, requests; local courses are made in its
// tables. Consultation(): the connection allows only consultation.
class IMondeActionneurGrilleCours : public virtual IHoteEcran
{
public:
    // ---- the connected user
    virtual bool DroitCreationCours() const = 0;
    virtual bool DroitModificationCours() const = 0;
    virtual bool DroitCreationDemandeSiSalleOccupee() const = 0;
    virtual uint32_t CopieUtilisateurConnecte() const = 0;
    // The user's locked-course states (single selection) contain Impose.
    virtual bool VerrouillageImposeActif() const = 0;
    // A request made here joins the user's extracted requests.
    virtual void AjouterMesDemandesExtraites(uint32_t ADemande) = 0;

    // ---- services
    virtual const TAccesDemandesReservation& AccesDemandes() = 0;
    // A real course (course creation of the course operations): its number, else why the
    // service refused, for the grid to tell.
    virtual TStatutOu<uint32_t> CreerCours(uint32_t AMatiere, uint32_t ADuree, const std::vector<uint32_t>& ARessources,
                                           const TypeDomaine& ASemaines) = 0;
    // Deletes the course over all its weeks; false on failure.
    virtual bool SupprimerCours(uint32_t ACours) = 0;
    // The course and its family marked extracted.
    virtual void MarquerExtraitFamille(uint32_t ACours) = 0;

    // ---- subjects
    virtual uint32_t PremiereMatiereProfesseur(uint32_t AProfesseur) const = 0;
    // Found by name, else created through the subject service; 0 on failure.
    virtual uint32_t MatiereDeNom(const QString& ANom) = 0;
    virtual uint32_t MatiereParDefaut() const = 0;

    // ---- resources
    virtual std::vector<uint32_t> MembresDuGroupe(uint32_t AGroupe) const = 0;
    // The diagnoses of the course sheet at the place: for one relation of one resource, or the
    // resources together.
    virtual TypeDiagnostics DiagnosticsRessource(uint32_t APlace, const TypeDomaine& ASemaines, uint32_t ARelation,
                                                 uint32_t ARessource) = 0;
    virtual TypeDiagnostics DiagnosticsCumulRessources(uint32_t APlace, const TypeDomaine& ASemaines) = 0;
    // The highest number of the rooms of a room group in use at one of the places; 0 for a
    // resource that is not a room group.
    virtual uint32_t PicOccupation(uint32_t ARessource, uint32_t APlace, uint32_t ADuree,
                                   const TypeDomaine& ASemaines) const = 0;
    // The permutation search over the grid's courses: the courses that can swap with the course
    // (or move to the place), without and with a problem.
    virtual void ChercherPermutablesCours(const std::vector<uint32_t>& ACours, uint32_t ACours0,
                                          const TypeDomaine& ASemaines, std::vector<uint32_t>& ASansPb,
                                          std::vector<uint32_t>& AAvecPb) = 0;
    virtual void ChercherPermutablesPlace(const std::vector<uint32_t>& ACours, uint32_t APlace,
                                          const TypeDomaine& ASemaines, std::vector<uint32_t>& ASansPb,
                                          std::vector<uint32_t>& AAvecPb) = 0;
};

} // namespace orv

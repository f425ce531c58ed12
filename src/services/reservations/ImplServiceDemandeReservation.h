#pragma once
// TServiceDemandeReservation: booking requests. A teacher (a resource) or a user (through his
// copy in the base) asks for a room on some weeks for a course; the request goes to recipients
// (user groups and users, through their copies) who validate or refuse it, unless the requester
// cancels it first. While it waits, the rooms it asks for can be copied into its course.
//
//   IPtr<IServiceDemandeReservation> s = DonnerServiceDemandeReservation(base->ListeProxies());
//   s->CreerSansCourExistant(TypeDemandeurDemandeReservation::ddrProfesseur, prof, 2, semaines, matiere, 0, 0,
//                            TypeGenreCalendrier::P1, 0, 0, place, TypeEtatLorsDemande::eld_Libre, {salle}, {}, {},
//                            commentaire, cours, demande);
//
// Every change of a course goes through the course service of the base's list (creation,
// protections, type, site, head-count, place, rooms, unlocking, deletion): this service writes
// the request tables only. A request made here holds one room; a teacher asking for two rooms
// makes two requests sharing one new course. A request's recipients are given access to its
// course. Refusals raise a result (see Messages and ResultatsBaseOV); an operation that records
// no request at all is cancelled with an error (TResultatBaseAnnulationTraitementAvecErreur).
//
// A few steps are not worth failing the request for: a recipient that cannot be added, a
// protection that cannot be made, the placement of a teacher's new course, the deletion of a
// cancelled request's course. The request goes on without them; each such failure is written
// to the event journal and joins the answer of the array operations as an information result
// (TResultatEtapeAbandonnee), so that the caller learns what was left undone.
//
// Who is connected and what he may do comes from the IContexteDemandeReservation handed in.
// Threads: the user-interface thread, one call at a time.

#include "core/serialisation/Resultat.h"
#include "data/acces/ServicesOV.h"
#include "services/base/ServiceOV.h"
#include "services/reservations/ContexteDemandeReservation.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class Exception;
struct IServiceCours;
struct TypeDemandeReservation;

class TServiceDemandeReservation : public TServiceOV, public virtual IServiceDemandeReservation
{
public:
    // AContexte: none for the open base's (TContexteDemandeReservationBase).
    TServiceDemandeReservation(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi,
                               IPtr<ISourceDroitsUtilisateur> ADroits = {},
                               IPtr<IContexteDemandeReservation> AContexte = {});
    ORV_INTERFACES(TServiceOV, IServiceDemandeReservation)

    void CreerSansCourExistant(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur,
                               uint32_t ADureeDemande, const TypeDomaine& ADomaineDemande, uint32_t ANumeroMatiere,
                               uint32_t ANumeroSite, uint32_t ANumeroCalendrier, TypeGenreCalendrier APeriodeCalendrier,
                               uint32_t ANumeroTypologie, uint32_t AEffectif, uint32_t APlace,
                               TypeEtatLorsDemande AEtatLorsDemande, const std::vector<uint32_t>& ATableauRessource,
                               const std::vector<uint32_t>& ATableauRessourceProbleme,
                               const std::vector<uint32_t>& ATableauSousFamille, const QString& ACommentaireDemandeur,
                               uint32_t& ANumeroCoursCree, uint32_t& ANumeroCree) override;
    void CreerAvecCoursExistant(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur,
                                uint32_t ANumeroCours, const TypeDomaine& ADomaineDemande, uint32_t ANumeroSite,
                                uint32_t ANumeroCalendrier, TypeGenreCalendrier APeriodeCalendrier, uint32_t AEffectif,
                                TypeEtatLorsDemande AEtatLorsDemande, const std::vector<uint32_t>& ATableauSalle,
                                const std::vector<uint32_t>& ATableauSousFamille, const QString& ACommentaireDemandeur,
                                uint32_t& ANumeroCree) override;
    uint32_t CreerHistoriqueCours(uint32_t ADureeDemande, uint32_t ANumeroMatiere, uint32_t ANumeroTypologie,
                                  uint32_t APlace) override;
    void CreerRelationReservationHistoriqueCoursRessource(uint32_t ANumeroHistoriqueCours, uint32_t ANumeroRessource,
                                                          const TypeDomaine& ADomaine) override;
    IPtr<IResultat> AjouterDestinatairesTableau(const std::vector<uint32_t>& ATableauDemandeReservation,
                                                const std::vector<uint32_t>& ATableauCopieUtilisateur,
                                                const std::vector<uint32_t>& ATableauCopieGroupeUtilisateur,
                                                uint32_t ANumeroCopieUtilisateurConnecte,
                                                TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> SupprimerDestinatairesTableau(const std::vector<uint32_t>& ATableauDemandeReservation,
                                                  const std::vector<uint32_t>& ATableauCopieUtilisateur,
                                                  const std::vector<uint32_t>& ATableauCopieGroupeUtilisateur,
                                                  uint32_t ANumeroCopieUtilisateurConnecte,
                                                  TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> ModifierEtatDemandeTableau(const std::vector<uint32_t>& ATableauDemandeReservation,
                                               TypeEtatDemandeReservation AEtatDemande,
                                               uint32_t ANumeroDemandeurProfesseur,
                                               bool AAvecSupprDuCoursPourAnnulation, int32_t& ANombreCoursProbleme,
                                               bool AOnForce, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> CopierSallesDansCoursAssociePourTableau(const std::vector<uint32_t>& ATableauDemandeReservation,
                                                            TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDemandeReservation, bool AOnforce,
                                     TypeOptionOperationTableau AOption) override;
    void SupprimerDemandeReservationDestinataire(uint32_t ANumeroRelationDemandeReservationDestinataire) override;
    IPtr<IResultat> ModifierMotifTransfertTableau(const std::vector<uint32_t>& ATableauDemandeReservation,
                                                  const QString& AMotifTransfert,
                                                  TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> AjouterSalleDansCoursAssocie(uint32_t ANumeroDemandeReservation, uint32_t ANumeroSalle,
                                                 const TypeDomaine& ADomaine, bool AAffectationPartielle) override;

protected:
    void DefinirProxies() override;

private:
    // ---- shared (ImplServiceDemandeReservation.cpp)
    IPtr<IServiceCours> Cours() const;
    // The request, read; EExceptionArticleInexistant when it does not exist.
    TypeDemandeReservation Demande(uint32_t ANumero) const;
    void EcrireDemande(uint32_t ANumero, TypeDemandeReservation ADemande);
    bool CoursExiste(uint32_t ANumeroCours) const;
    // A step the request goes on without: journalled and kept for the operation's answer.
    void SignalerEtapeAbandonnee(const QString& AEtape, Exception& AErreur);
    // Runs an array operation; the steps given up on the way join its answer (one made when
    // there is none). AElement answers whether the element counts as a success.
    IPtr<IResultat> ExecuterTableau(const std::vector<uint32_t>& ANumeros, bool ASuppression,
                                    TypeOptionOperationTableau AOption, const std::function<bool(uint32_t)>& AElement);

    // ---- requests and recipients (CreationDemandeReservation.cpp)
    uint32_t CreerDemandeReservation(TypeDemandeurDemandeReservation AGenre, uint32_t ADemandeur,
                                     const TypeDomaine& ADomaine, uint32_t ASite, uint32_t ACalendrier,
                                     TypeGenreCalendrier APeriode, uint32_t AEffectif, TypeEtatLorsDemande AEtatLors,
                                     const QString& ACommentaire, const std::vector<uint32_t>& ASalles,
                                     const std::vector<uint32_t>& ASallesProbleme,
                                     const std::vector<uint32_t>& ASousFamilles);
    void DestinatairesParDefaut(const std::vector<uint32_t>& ASalles, std::vector<uint32_t>& AGroupes,
                                std::vector<uint32_t>& AUtilisateurs);
    uint32_t AjouterDestinataire(uint32_t ADemande, const TypeAdministre& AAdministre);
    void AjouterDestinataires(uint32_t ADemande, const std::vector<uint32_t>& AUtilisateurs,
                              const std::vector<uint32_t>& AGroupes, uint32_t AUtilisateurConnecte, bool ACreation);
    void RetirerDestinataire(uint32_t ADemande, const TypeAdministre& AAdministre);
    void DonnerAccesAuxDestinataires(uint32_t ADemande);
    uint32_t CreerCoursPourDemande(uint32_t ADemande, uint32_t APlace, const std::vector<uint32_t>& ARessources,
                                   uint32_t AMatiere, uint32_t ATypologie, uint32_t ADuree);
    void AssocierCoursADemande(uint32_t ADemande, uint32_t ACours);
    uint32_t MatiereReservation();

    // ---- decisions and deletion (DecisionDemandeReservation.cpp)
    // Answers whether the course of a cancelled request could not be deleted.
    bool ModifierEtatDemande(uint32_t ADemande, TypeEtatDemandeReservation AEtat, bool AOnForce,
                             bool AAvecSupprDuCours, uint32_t AProfesseur);
    uint32_t CreerHistoriqueDemande(uint32_t ADemande, TypeEtatDemandeReservation AEtat);
    void SupprimerDemandeReservation(uint32_t ADemande, bool AOnforce);

    // ---- rooms into the course (SallesDemandeReservation.cpp)
    uint32_t CopierSallesDansCours(uint32_t ADemande, const std::vector<uint32_t>& ASalles, const TypeDomaine& ADomaine,
                                   bool APartielle);

    // For the time of one operation, the steps given up start empty; those of an operation that
    // called this one come back when it ends.
    class TEtapesDeLOperation
    {
    public:
        explicit TEtapesDeLOperation(std::vector<IPtr<IResultat>>& AEtapes) : FEtapes(AEtapes) { FExterieures.swap(FEtapes); }
        ~TEtapesDeLOperation() { FEtapes.swap(FExterieures); }
        TEtapesDeLOperation(const TEtapesDeLOperation&) = delete;
        TEtapesDeLOperation& operator=(const TEtapesDeLOperation&) = delete;

    private:
        std::vector<IPtr<IResultat>>& FEtapes;
        std::vector<IPtr<IResultat>> FExterieures;
    };

    IPtr<IContexteDemandeReservation> FContexte;
    // The steps given up during the operation running.
    std::vector<IPtr<IResultat>> FEtapesAbandonnees;
};

} // namespace orv

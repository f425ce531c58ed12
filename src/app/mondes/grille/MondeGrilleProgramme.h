#pragma once
// TMondeGrilleProgramme: the worlds of the course grids over the open base, for the placement
// operations (IMondeTraitementGrille) and the course grid controller (IMondeActionneurGrilleCours)
// at once: the course sheet of the main window and its evaluation, the connected user's rights,
// protections and settings, the course services through their client wrappers, place-and-arrange
// behind its progress window, and the confirmations through the course operations' dialogues
// (the program's message box).
//
//   TContexteOperationsCours ctx = operations.Contexte();      // the program's course operations
//   TMondeGrilleProgramme monde(*base, ctx, *ParametresUtilisateurDeLaBase(base));
//   InstallerActionneur<TActionneurGrilleCours>(modele, TypeModeSelection::cSelecCours, monde, monde);
//
// A world is made over one sheet: the context makes a new one when the sheet changes (each base
// read makes new sheets).
//
// Threads: the user-interface thread only.
//
// `app/mondes/grille` holds the program's world of the course grids (`TMondeGrilleProgramme`): one
// object answers both the placement operations and the course grid controller over the open base,
// reading the main window's course sheet, the connected user's rights and settings (writing back
// the two the operations change) and asking through the course operations' dialogues.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "screens/planning/grille/MondeActionneurGrilleCoursBase.h"
#include "screens/planning/grille/MondeTraitementGrilleBase.h"

#include "operations/cours/ContexteOperationsCours.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TDiagnostics;
class TParametresUtilisateur;
class TSourceDomainePlacementCache;
struct ISessionDeTravail;

// The evaluation source of the sheet, made before the worlds that read it.
class TSupportMondeGrille
{
protected:
    TSupportMondeGrille(TBaseXiOV& ABase, TypeFicheCours& AFiche);
    ~TSupportMondeGrille();
    TDiagnostics& Diagnostics() const { return *FDiagnostics; }

    // The process-wide diagnostics the sheet's evaluations fill, else one of the world's own.
    Possede<TDiagnostics> FDiagnosticsPropres;
    TDiagnostics* FDiagnostics = nullptr;
    Possede<TSourceDomainePlacementCache> FSource;
};

class TMondeGrilleProgramme final : private TSupportMondeGrille,
                                    public TMondeTraitementGrilleBase,
                                    public TMondeActionneurGrilleCoursBase,
                                    public THoteEcranProgramme<IHoteEcran, true>
{
public:
    // The sheet of the context must be set; the base, the context's collaborators, the settings
    // and the working session (told when place-and-arrange changed the base; none) outlive the
    // world.
    TMondeGrilleProgramme(TBaseXiOV& ABase, const TContexteOperationsCours& AContexte,
                          TParametresUtilisateur& AParametres, ISessionDeTravail* ASession = nullptr);
    ~TMondeGrilleProgramme() override;

    TypeFicheCours& Fiche() const { return *FContexte.Fiche; }

    // ---- both worlds
    bool DroitModificationCours() const override;

    // ---- placement operations
    TypeDomaine DomaineFerieDuJour(uint32_t APlace) const override;
    TypeDomaine DomaineSeance() const override;
    TypeDomaine DomainePeriodeActive() const override;
    TypeReglagesTraitementGrille& Reglages() override;
    bool DroitCreationDemandeReservation() const override;
    bool GestionDemandeReservation() const override;
    bool CoursProtegePourUtilisateur(uint32_t ANumeroCours) const override;
    bool RessourceProtegeePourUtilisateur(const TypeRessourceEx& ARessource) const override;
    uint32_t NbCoursFiche() const override;
    uint32_t NbCoursProteges() const override;
    uint32_t NbCoursAvecRessourcesProtegees() const override;
    bool FicheContientCours(uint32_t ANumeroCours) const override;
    void AjouterCoursFiche(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool ASelectionner) override;
    void SelectionnerCoursFiche() override;
    TypeDiagnosticPlace DiagnosticPlace(uint32_t APlace) const override;
    bool PresenceCoursVerrouillesOuProteges(uint32_t APlace, uint32_t ADuree) const override;
    void InvaliderListesFiche() override;
    void RafraichirListeCourante() override;
    void RemplacerDansSelection(uint32_t AAncien, uint32_t ANouveau) override;
    bool LesCoursSontPermutables(uint32_t ACours1, uint32_t ACours2, const TypeDomaine& ADomaine,
                                 bool& AAvecPbMatiere) override;
    TStatut ChangerDuree(uint32_t ANumeroCours, bool ADebutDeplace, uint32_t ADuree,
                         const TypeDomaine& ADomaine) override;
    bool PlacerEtAmenager(uint32_t ANumeroCours, uint32_t APlace, bool& AInterrompu) override;
    TStatut RemplacerRessource(uint32_t ANumeroCours, const TypeRessourceEx& AAncienne, const TypeDomaine& ADomaine,
                               const TypeRessourceEx& ANouvelle) override;
    bool ConfirmerOuiNon(const QString& AQuestion, bool AMemoriser) override;
    bool ConfirmerCreation(const TypeChoixCreation& AChoix, uint32_t& AModele, bool& AAvecResidus) override;

    // ---- course grid controller
    bool DroitCreationCours() const override;
    bool DroitCreationDemandeSiSalleOccupee() const override;
    uint32_t CopieUtilisateurConnecte() const override;
    bool VerrouillageImposeActif() const override;
    void AjouterMesDemandesExtraites(uint32_t ADemande) override;
    TStatutOu<uint32_t> CreerCours(uint32_t AMatiere, uint32_t ADuree, const std::vector<uint32_t>& ARessources,
                                   const TypeDomaine& ASemaines) override;
    void MarquerExtraitFamille(uint32_t ACours) override;
    uint32_t PremiereMatiereProfesseur(uint32_t AProfesseur) const override;
    uint32_t MatiereDeNom(const QString& ANom) override;
    uint32_t MatiereParDefaut() const override { return 0; }
    TypeDiagnostics DiagnosticsRessource(uint32_t APlace, const TypeDomaine& ASemaines, uint32_t ARelation,
                                         uint32_t ARessource) override;
    TypeDiagnostics DiagnosticsCumulRessources(uint32_t APlace, const TypeDomaine& ASemaines) override;
    uint32_t PicOccupation(uint32_t ARessource, uint32_t APlace, uint32_t ADuree,
                           const TypeDomaine& ASemaines) const override;

private:
    TBaseXiOV& FBase;
    TContexteOperationsCours FContexte;
    TParametresUtilisateur& FParametres;
    ISessionDeTravail* FSession;
    TypeReglagesTraitementGrille FReglages;
    // What the settings held when Reglages was last answered: the operations' changes since are
    // written back before reading the settings again.
    TypeReglagesTraitementGrille FReglagesLus;
    bool FReglagesCharges = false;
};

} // namespace orv

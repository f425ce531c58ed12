#pragma once
// The program's answers to the menu commands' collaborators, one class each; made and bound by
// TProgrammeCommandesMenus.

#include "app/commandesmenus/ProgrammeCommandesMenus.h"
#include "business/parcours/GardeCurseur.h"
#include "display/menus/commandes/IContexteCommandesMenus.h"
#include "display/menus/commandes/IDialoguesCommandesMenus.h"
#include "display/menus/commandes/IExtractionMenus.h"
#include "display/menus/commandes/IFichiersBaseMenus.h"
#include "display/menus/commandes/IImpressionPublicationMenus.h"
#include "display/menus/commandes/IOperationsCoursMenus.h"
#include "display/menus/commandes/IOperationsListesMenus.h"
#include "screens/planning/parametres/ApportProfesseurs.h"

class QRect;

namespace orv {

class TFicheSelection;
class TNetBase;

// Tells the user the command's work is not in this version.
void SignalerCommandeIndisponible(const QString& ACommande);

// The contribution dialog's kind for the kind the command asks (none: the kind it is made with).
TypeGenreSaisie GenreSaisieApport(std::optional<TypeSaisieApport> AGenre);

class TContexteCommandesMenusProgramme : public IContexteCommandesMenus
{
public:
    TContexteCommandesMenusProgramme(TFicheMenus& AMenus, const TContexteProgrammeCommandesMenus& AContexte)
        : FMenus(AMenus), FContexte(AContexte)
    {
    }
    bool TerminerSaisieDynamique() override;
    void SuspendreInactivite() override;
    void ReprendreInactivite() override;
    QString IdentifiantAffichage(int32_t ANiveau) override;
    QString IdentifiantOngletCourant() override { return IdentifiantAffichage(1); }
    bool AffichagePlanning() override;
    bool AffichageServices() override;
    bool AffichageSuiviHebdoApprentissage() override;
    bool AffichageAvecListe() override;
    TypeGenreListe GenreListeCourante() override;
    bool ContexteCours() override;
    bool ContexteEleve() override;
    TListeNumeros Selection(TypeGenreListe AGenre) override;
    void DefinirSelection(TypeGenreListe AGenre, const TListeNumeros& ANumeros) override;
    TListeRessourcesMenus RessourcesSelectionnees(TypeGenreListe AGenre) override;
    bool RessourceProtegeePourUtilisateur(const TRessourceMenus& ARessource) override;
    bool ModeConsultation() override;
    bool ModeCentreApprentissage() override;
    bool DroitModificationCours() override;
    bool TriCoursParMatiere() override;
    void MettreAJourLignes(TypeGenreListe AGenre) override;
    void ActualiserListe() override;
    void FocusSurListeCourante() override;
    void ActualiserAffichageCourant() override;
    void MettreAJourObjetDomaine() override {}
    void FermerFenetrePrincipale() override;
    void ActiverPourImpression(bool AActif) override;

    // The base of the open session (null between bases).
    TBaseXiOV* Base() const { return FContexte.Base ? FContexte.Base() : nullptr; }

private:
    TFicheMenus& FMenus;
    const TContexteProgrammeCommandesMenus& FContexte;
};

class TDialoguesCommandesMenusProgramme : public IDialoguesCommandesMenus
{
public:
    // ABase answers the base of the open session (null between bases).
    explicit TDialoguesCommandesMenusProgramme(std::function<TBaseXiOV*()> ABase) : FBase(std::move(ABase)) {}
    int32_t Message(const QString& ACle, const QString& ACleTitre, TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons,
                    bool AToujours, const QString& ASuite) override;
    void AvecPatience(const QString& ACle, const std::function<void()>& ATravail) override;
    void AvecProgression(const QString& ACle, int32_t ANombre, const std::function<void(int32_t)>& APas) override;
    std::optional<int32_t> ChoisirValeur(TypeChoixSelection AChoix, const QString& ACleTitre) override;
    std::optional<TChoixSalles> ChoisirSalles() override;
    std::optional<int32_t> ChoisirMatiere() override;
    std::optional<int32_t> SaisirEffectif() override;
    std::optional<int32_t> SaisirNombre(const QString& ACleTitre, const QString& ACleLibelle,
                                        std::optional<int32_t> APropose, int32_t AMaximum) override;
    std::optional<QColor> ChoisirCouleur(const QColor& ADepart) override;
    void AfficherAPropos() override;
    void AfficherPagesHTML() override;
    void AfficherApport(std::optional<TypeSaisieApport> AGenre) override;
    void AfficherCursusParPeriode(const TListeRessourcesMenus& AClasses, int32_t ACalendrier) override;

    // The program's selection dialog the choices open (not owned; null: they answer none).
    TFicheSelection* Selection = nullptr;

private:
    TBaseXiOV* Base() const { return FBase ? FBase() : nullptr; }

    std::function<TBaseXiOV*()> FBase;
};

class TFichiersBaseMenusProgramme : public IFichiersBaseMenus
{
public:
    // ABase: the base of the open session, whose file the save commands write (empty or null:
    // they do nothing).
    explicit TFichiersBaseMenusProgramme(std::function<TBaseXiOV*()> ABase) : FBase(std::move(ABase)) {}
    QString BaseRecente() override;
    QString DossierExemples() override;
    QString Traduire(const QString& ACle) override;
    bool ChoisirFichier(const TDemandeOuvertureBase& ADemande, QString& AFichier) override;
    void OuvrirBaseDansInterface(const QString& AFichier) override;
    void DemanderEtCreerBase() override;
    void EnregistrerBaseCourante() override;
    void EnregistrerBaseSous() override;
    void DemanderEtCopierBase() override;

private:
    // The loaded file of the session's base; none between bases.
    TNetBase* FichierCharge() const;

    std::function<TBaseXiOV*()> FBase;
};

class TOperationsCoursMenusProgramme : public IOperationsCoursMenus
{
public:
    // ABase: the base of the open session; AOperations: the program's context of the course
    // operations; AFiche: the course sheet's collaborators of the open base (null between bases).
    TOperationsCoursMenusProgramme(std::function<TBaseXiOV*()> ABase,
                                   std::function<TContexteOperationsCoursProgramme*()> AOperations,
                                   std::function<TContexteFicheProgramme*()> AFiche)
        : FBase(std::move(ABase)), FOperations(std::move(AOperations)), FFiche(std::move(AFiche))
    {
    }

    // Runs a work over the open base's extraction context (the resources made present over the
    // active period); none: that command does nothing.
    using TSurExtraction = std::function<void(const std::function<void(const TContexteExtraction&)>&)>;
    void DefinirSurExtraction(TSurExtraction ASurExtraction) { FSurExtraction = std::move(ASurExtraction); }

    TListeNumeros CoursFiche(bool AAvecFils) override;
    QString TexteDomaineFiche() override;
    std::optional<int32_t> NombreSeancesCommun(const TListeNumeros& ACours) override;
    int32_t GenreCours(int32_t ACours) override;
    void Executer(TypeOperationCours AOperation) override;
    void Modifier(TypeProprieteCours APropriete, const TListeNumeros& ACours, int32_t AValeur) override;
    void ModifierProprietesPlacement(const TListeNumeros& ACours, bool AVariable, int32_t AModeSeances) override;
    void AjouterSeance(int32_t ACours) override;
    void RemplacerRessources(const TListeRessourcesMenus& ASalles, bool ARemplacer) override;
    void CreerCoursParRessource(const TListeRessourcesMenus& ARessources) override;
    void RechargerFiche(const TListeNumeros& ACours) override;
    void TrierCours() override;
    std::optional<TRegroupementSousPere> RegrouperSousPere(const TListeNumeros& ACours) override;
    bool FicheAvecCoursNonPlace() override;
    bool AfficherDetailService(const TListeNumeros& ACours) override;

    // The components world of the open base, for the deletion of the selection on the groups
    // list (empty or null: a link between a group and a component is left).
    std::function<IMondeComposantes*()> MondeComposantes;
    // The program's selection dialog the status and the detail's course type are chosen in (not
    // owned; null: those commands do nothing).
    TFicheSelection* Selection = nullptr;

private:
    // Runs an operation on the open base's context; nothing between bases.
    template <typename TOperation>
    void SurContexteCours(TOperation&& AOperation);
    TContexteFicheProgramme* Fiche() const { return FFiche ? FFiche() : nullptr; }
    TBaseXiOV* Base() const { return FBase ? FBase() : nullptr; }

    std::function<TBaseXiOV*()> FBase;
    std::function<TContexteOperationsCoursProgramme*()> FOperations;
    std::function<TContexteFicheProgramme*()> FFiche;
    TSurExtraction FSurExtraction;
};

// The print commands go to the print catalogue handed in (IDefinitionImpression): the current
// display's dialog, or the dialog of a path; a print that has no dialog in this version, or no
// catalogue, is told so.
class TImpressionMenusProgramme : public IImpressionMenus
{
public:
    // ACatalogue null: none.
    explicit TImpressionMenusProgramme(IPtr<IDefinitionImpression> ACatalogue) : FCatalogue(std::move(ACatalogue)) {}
    void ImprimerAffichageCourant() override;
    void OuvrirEntree(const QStringList& AChemin) override;

private:
    IPtr<IDefinitionImpression> FCatalogue;
};

// The HTML publishing over the open base's root file: the destination folder made sure of (as
// the supervision asks it) and a publication without version set aside or told; the SMS order
// is not in this version yet.
class TCommandesIndisponiblesProgramme : public IPublicationMenus
{
public:
    // ABase answers the base of the open session (null between bases).
    explicit TCommandesIndisponiblesProgramme(std::function<TBaseXiOV*()> ABase) : FBase(std::move(ABase)) {}
    bool RepertoireDisponible() override;
    void PreparerRepertoire(bool AGarderAnciennes) override;
    void OuvrirCommandeSMS() override;

private:
    std::function<TBaseXiOV*()> FBase;
};

// The resource-list operations over the open base: the rooms' accessibility through the rooms
// service, the boolean properties (publication, SMS reception, sex, counted hours) through the
// students', subjects' and resources' services with their refusal told once, the visibility
// under data filtering in the user's visibility tables (then the courses' flags are recomputed
// and the display redrawn), the subjects' maxima and colour, the duplication of classes, modules
// and cursus, the rooms of the selected booking requests and the search of a room for one
// request, the family chooser, the owner change and the selection commands over the current
// list's selection.
class TOperationsListesMenusProgramme : public IOperationsListesMenus
{
public:
    // ABase answers the base of the open session (null between bases: the operations do nothing).
    TOperationsListesMenusProgramme(IContexteCommandesMenus& AContexte, std::function<TBaseXiOV*()> ABase)
        : FContexte(AContexte), FBase(std::move(ABase))
    {
    }
    QString ModifierBooleen(TypeProprieteRessource, TypeGenreListe, const TListeNumeros&, const TListeRessourcesMenus&,
                            bool) override;
    void RendreTousVisibles(TypeGenreListe) override;
    void ActualiserApresChangementVisibilite() override;
    void Trier(TypeGenreListe AGenre) override;
    void Executer(TypeOperationListe) override;
    // The colour of the subject the subject list stands on (its first selected one otherwise).
    QColor CouleurMatiereCourante() override;
    void AffecterCouleurMatieres(const TListeNumeros& AMatieres, const QColor& ACouleur) override;
    // The resource's calendar in the open base (0 for none).
    std::optional<int32_t> Calendrier(const TRessourceMenus& ARessource) override;
    int32_t DupliquerClasse(const TRessourceMenus& AClasse) override;
    void AffecterApportHebdomadaire() override;
    void ModifierAccessibleALaReservation(const TListeNumeros& ASalles, bool AAccessible) override;
    void MemoriserCourants() override;
    void RestaurerCourants() override;

    // The head-count command over resources chosen elsewhere than in the current list (the
    // parts of promotions).
    void AffecterEffectifRessources(const std::vector<uint32_t>& ARessources);

    // The recipient chooser over the selected booking requests; empty: not available.
    std::function<void(const std::vector<uint32_t>& ADemandes)> TransfererDemandes;
    // The course operations of the open base, whose course sheet the calendar command refreshes
    // (empty or null: no sheet).
    std::function<TContexteOperationsCoursProgramme*()> OperationsCours;
    // The course sheet's collaborators of the open base, whose room choice answers a booking
    // request (empty or null: no search).
    std::function<TContexteFicheProgramme*()> ContexteFiche;
    // Runs a work over the open base's extraction context (a class's copy is extracted; empty:
    // it is not).
    std::function<void(const std::function<void(const TContexteExtraction&)>&)> SurExtraction;
    // The program's selection dialog the civilities, maxima and selection commands choose in (not
    // owned; null: those commands do nothing).
    TFicheSelection* Selection = nullptr;

private:
    // A command that changes one field on every selected resource of the current list.
    void ExecuterCommandeSelection(TypeOperationListe AOperation);
    // The tick-and-expand dialog of the selected teachers' preferred diplomas.
    void AffecterDiplomePreferentiel();
    // The promotions, TD and options of the selected students at a date.
    void ModifierPromotionsEleves();
    void AffecterCiviliteEleves();
    void AffecterCiviliteParents();
    void AffecterMaxHeuresMatieres(bool AJournalier);
    void DupliquerModulesSelectionnes();
    void DupliquerCursusSelectionnes();
    void AffecterSalleSelonCriteres();
    void AffecterSallesDesDemandes();
    // The screen rectangle of the list of that kind (empty when none shows).
    static QRect RectangleListe(TypeGenreListe AGenre);
    TBaseXiOV* Base() const { return FBase ? FBase() : nullptr; }

    IContexteCommandesMenus& FContexte;
    std::function<TBaseXiOV*()> FBase;
    // The sort the user chose last in the preferred-diploma dialog, kept for the next one.
    int32_t FTriDiplomes = 0;
    // The sort the user chose last in the teachers' subject dialog, kept for the next one (by
    // name at first: TriSelectionParNom).
    int32_t FTriMatieres = -1;
    // The current subject, student and resource kept around each bulk change, innermost last.
    std::vector<Possede<TGardeCurseur>> FCourants;
};

} // namespace orv

/*
 * Connects the course sheets, the processing weeks and the solver's environment to the base the
 * program opens. The constructor wraps three hooks of the client environment: once the user's
 * settings are loaded the processing opens, before closing it is shut, and the selection choices
 * are reset between bases. It also registers the factory that builds the sheets over the current
 * base. The destructor undoes all this, so the object must outlive neither the environment nor the
 * selection state it refers to.
 */
#include "app/demarrage/FichesCoursDemarrage.h"

#include "app/base/EnvironnementBaseClient.h"
#include "business/effectifs/CoursSemaines.h"
#include "business/parcours/BaseCourante.h"
#include "business/relations/Protections.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/ServicesClient.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "platform/rtl/Possede.h"
#include "rules/traitement/TraitementBaseOuverte.h"
#include "operations/demandes/ContexteDemandes.h"
#include "operations/demandes/TextesDemandes.h"
#include "operations/fiche/CacheSeancesPlacables.h"
#include "operations/fiche/ContexteFicheCours.h"
#include "operations/fiche/CreationCoursFiche.h"
#include "operations/fiche/FichesBaseChargee.h"
#include "rules/noms/NomsRessources.h"
#include "business/rubriques/Rubrique.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/selection/EtatSelection.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"

namespace orv {

// The sheets' answers for the connected user of the open base.
class TFichesCoursDemarrage::TContexteProgramme : public IContexteFicheCours
{
public:
    // Keeps a reference, so the processing object must be made before this context and destroyed
    // after it.
    explicit TContexteProgramme(const TTraitementBaseOuverte& ATraitement) : FTraitement(ATraitement) {}

    // Like the other answers here, it looks up the current base at each call instead of keeping
    // it, because the context outlives each base. With no base open the answer is no.
    bool PeutConsulterEnseignants() const override
    {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        return base && DroitUtilisateurEnseignantsConsult(*base);
    }
    // With no base open, no course is reported as protected.
    bool CoursProtege(uint32_t ANumeroCours) const override
    {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        return base && CoursProtegePourUtilisateurConnecte(*base, ANumeroCours);
    }
    bool RessourceProtegee(uint32_t ANumeroRessource) const override
    {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        return base && RessourceProtegeePourUtilisateurConnecte(*base, ANumeroRessource);
    }
    TypeDomaine DomaineAffichage() const override
    {
        const TParametresUtilisateur* p = DonnerParametresUtilisateur();
        return p ? p->DomaineAffichage() : DomainePlein;
    }
    TParametresTraitement* Traitement() const override { return FTraitement.Parametres(); }
    // Fills a rubric's caption and its two sort values. Between bases, when the base or the
    // settings client is missing, the rubric is left as it was.
    void RenseignerLibelles(TRubrique& ARubrique) const override
    {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        if (!base || !FClient)
            return;
        const TNomsRessources noms(*base, *FClient);
        TContexteDemandes demandes;
        demandes.Demandes = base->XiDemandeReservation();
        demandes.Requetes = base->RequetesDemandeReservation();
        // The helper functions below hold noms and demandes by reference, so both must stay alive
        // until the end of this method.
        demandes.NomSalle = [&noms](uint32_t ASalle) { return noms.NomSalle(ASalle, TypeGenreAffichage::GA_FicheCours); };
        ARubrique.LibelleRubrique = LibelleRessourceRubrique(
            *base, noms, &ARubrique, false, [&demandes](uint32_t ADemande) { return TexteSalleDemande(demandes, ADemande); });
        const auto trier = [&noms, &ARubrique](uint32_t ARessource) {
            const auto [tri1, tri2] = noms.LibellesRessourceSelonChampsTri(ARessource, TypeGenreAffichage::GA_FicheCours);
            ARubrique.ValeurTri1 = tri1;
            ARubrique.ValeurTri2 = tri2;
        };
        switch (ARubrique.GenreRubrique()) {
        // A subject gets its caption but keeps the sort values it came with.
        case TypeGenreRubrique::RubMatiere:
            break;
        case TypeGenreRubrique::RubSalleDemande: {
            // A request sorts by its room when it names exactly one, after all others otherwise.
            const std::vector<uint32_t> salles = demandes.Requetes
                                                     ? demandes.Requetes->ListeSalleInitiale(ARubrique.NumeroRessource())
                                                     : std::vector<uint32_t>{};
            // A request naming only room 12 sorts like room 12. One naming none, or rooms 12 and
            // 15, gets "ZZZ" in both values.
            if (salles.size() == 1)
                trier(salles.front());
            else
                ARubrique.ValeurTri1 = ARubrique.ValeurTri2 = QStringLiteral("ZZZ");
            break;
        }
        default:
            trier(ARubrique.NumeroRessource());
            break;
        }
    }
    // Returns the weeks the capacity check writes into its output argument. The places per week
    // are a required output too, but are not used here.
    TypeDomaine SemainesCapaciteInsuffisante(uint32_t ANumeroCours) const override
    {
        TypeDomaine semaines;
        TypeIntegerParSemaine places{};
        (void)TCours::DepassementCapaciteCours(BaseOVCourante(), ANumeroCours, DomainePlein, 0, semaines, places);
        return semaines;
    }
    // The owner a course created through a sheet is given when its protection is set: without
    // it the course went to nobody and the creation form's protection was refused.
    uint32_t NumeroCopieUtilisateurConnecte() const override
    {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        return base ? base->XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte() : 0;
    }
    // Resources are visible unless a visibility object says otherwise. A missing base, or one of
    // another type, gives a null pointer and therefore also "visible".
    bool RessourceVisible(uint32_t ANumeroRessource) const override
    {
        const auto* net = dynamic_cast<const TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(0, nullptr));
        const TVisibilites* visibilites = net ? net->Visibilites() : nullptr;
        return !visibilites || visibilites->RessourceEstVisibleSelonFiltrageAvecClasse(ANumeroRessource);
    }

    // The settings of the open base, as the names and captions read them; none between bases.
    Possede<IParametresUtilisateurClient> FClient;

private:
    const TTraitementBaseOuverte& FTraitement;
};

// The solver's environment while a base is open: the one installed before, but for the
// processing weeks, which are the open base's.
class TFichesCoursDemarrage::TEnvironnementSolveurAvecTraitement : public IEnvironnementSolveur
{
public:
    TEnvironnementSolveurAvecTraitement(IEnvironnementSolveur& ASuivant, const TFichesCoursDemarrage& AFiches)
        : FSuivant(ASuivant), FFiches(AFiches)
    {
    }
    IEnvironnementSolveur& Suivant() const { return FSuivant; }

    [[nodiscard]] bool ChangeModeExclusif(bool AOn) override { return FSuivant.ChangeModeExclusif(AOn); }
    // The only answer not passed on to the previous environment. It is read again at each call, so
    // a change in the processing weeks shows at once.
    TypeDomaine DomaineTraitement() override { return FFiches.DomaineTraitement(); }
    bool FractionnerCoursFixes() override { return FSuivant.FractionnerCoursFixes(); }
    bool PlacementSurJourFerie() override { return FSuivant.PlacementSurJourFerie(); }
    TypeEnsembleEtatCours EtatsOuLeVerrouillageEstActif() override { return FSuivant.EtatsOuLeVerrouillageEstActif(); }
    TypePonderationsCalculateur PonderationsCalculateur() override { return FSuivant.PonderationsCalculateur(); }
    void SetOperation(TypeOperationUtilisateur AOperation) override { FSuivant.SetOperation(AOperation); }
    void TraiterMessagesEnAttente() override { FSuivant.TraiterMessagesEnAttente(); }
    void DeselectionnerListeCours() override { FSuivant.DeselectionnerListeCours(); }

private:
    IEnvironnementSolveur& FSuivant;
    const TFichesCoursDemarrage& FFiches;
};

// The three hooks are copied in the initialisers, before the body replaces them; copied later,
// each would end up calling itself. The installed functions capture this object, so it must stay
// at the same address until its destructor puts the old hooks back.
TFichesCoursDemarrage::TFichesCoursDemarrage(TEnvironnementBaseClient& AEnvironnement, TEtatSelection& AEtatSelection)
    : FEnvironnement(AEnvironnement), FEtatSelection(AEtatSelection), FApresPrecedent(AEnvironnement.ApresParametresUtilisateur),
      FAvantPrecedent(AEnvironnement.AvantFermeture),
      FReinitialiserSelectionPrecedent(AEnvironnement.ReinitialiserChoixSelection), FTraitement(FairePossede<TTraitementBaseOuverte>()),
      FContexte(FairePossede<TContexteProgramme>(*FTraitement))
{
    // On opening, the earlier hook runs first and the processing afterwards, on settings that hook
    // has already handled.
    AEnvironnement.ApresParametresUtilisateur = [this](TParametresUtilisateur& AParametres) {
        if (FApresPrecedent)
            FApresPrecedent(AParametres);
        OuvrirTraitement(AParametres);
    };
    // On closing the order is reversed: the processing goes first, while whatever the earlier hook
    // takes down is still there.
    AEnvironnement.AvantFermeture = [this] {
        FermerTraitement();
        if (FAvantPrecedent)
            FAvantPrecedent();
    };
    // The selection dialog's per-kind choices belong to one base: back to their defaults before
    // the next one loads.
    AEnvironnement.ReinitialiserChoixSelection = [this] {
        if (FReinitialiserSelectionPrecedent)
            FReinitialiserSelectionPrecedent();
        ReinitialiserOptionsSelection(FEtatSelection);
    };
    // The sheets are rebuilt over the base the start-up has just made the open one.
    FFabrique = Partager(Creer<TFabriqueGestionObjetGraphiqueBaseCharge>(*FContexte, [] { return DonnerBaseXiOVCourante(); }));
    TSingletonDictionnaireExtensions::AjouterExtension(IFabriqueGestionObjetGraphiqueBaseCharge::IID,
                                                       IPtr<IInterface>(FFabrique.get()));
}

// The factory leaves the registry and is released before the processing closes, because it was
// given a reference to the context whose settings client is about to go.
TFichesCoursDemarrage::~TFichesCoursDemarrage()
{
    TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueGestionObjetGraphiqueBaseCharge::IID);
    FFabrique = nullptr;
    FermerTraitement();
    // A later start-up in the same process chains onto the hooks as they were before this one.
    FEnvironnement.ApresParametresUtilisateur = std::move(FApresPrecedent);
    FEnvironnement.AvantFermeture = std::move(FAvantPrecedent);
    FEnvironnement.ReinitialiserChoixSelection = std::move(FReinitialiserSelectionPrecedent);
    // The cache follows the bases through a process-wide event: it lets the last one go now.
    TCacheSeancesPlacables::Reinitialiser();
}

TParametresTraitement* TFichesCoursDemarrage::ParametresTraitement() const { return FTraitement->Parametres(); }

// The session weeks of the open processing, or the full domain when there are no parameters. The
// solver gets its weeks from here.
TypeDomaine TFichesCoursDemarrage::DomaineTraitement() const
{
    const TParametresTraitement* p = FTraitement->Parametres();
    return p ? p->GetDomaine(TypeSelectionDomaineTraitement::dt_Seance) : DomainePlein;
}

// Opens the processing for the base of these settings. A base without time parameters gets none,
// since the weeks' sources are built on them.
void TFichesCoursDemarrage::OuvrirTraitement(TParametresUtilisateur& AParametres)
{
    TBaseXiOV& base = AParametres.Base();
    if (!base.ParametresTemps())
        return;
    // Closing first allows opening twice in a row. Otherwise the current solver environment
    // fetched below would be this object's own wrapper, which would then wrap itself and be
    // destroyed when replaced.
    FermerTraitement();
    // The client must exist before the sources below are made, since they are handed a reference
    // to it.
    FContexte->FClient = ClientParametresUtilisateur(AParametres);
    FEnvironnementSolveur = FairePossede<TEnvironnementSolveurAvecTraitement>(DonnerEnvironnementSolveur(), *this);
    DefinirEnvironnementSolveur(FEnvironnementSolveur.get());
    FTraitement->Ouvrir(FairePossede<TSourcesDomaineTraitementBase>(
        *FContexte->FClient, *base.ParametresTemps(), [] {
            // The display engine is looked up each time the identifier is wanted, not once at
            // opening. Without an engine the identifier is an empty string.
            IPtr<IMoteurAffichage> moteur = DonnerExtension<IMoteurAffichage>();
            return moteur ? moteur->DonnerIDAffichageCourant(2) : QString();
        }));
}

// Also called before each opening and from the destructor, so it must work when nothing is open:
// the solver part is then skipped.
void TFichesCoursDemarrage::FermerTraitement()
{
    // The processing weeks read the settings client: they go first.
    FTraitement->Fermer();
    FContexte->FClient.reset();
    if (FEnvironnementSolveur) {
        // Put back what was installed before, unless someone else took over meanwhile.
        if (&DonnerEnvironnementSolveur() == FEnvironnementSolveur.get())
            DefinirEnvironnementSolveur(&FEnvironnementSolveur->Suivant());
        // Destroyed only after the check above, so the solver is not left pointing at a deleted
        // environment when this one was still installed.
        FEnvironnementSolveur.reset();
    }
}

} // namespace orv

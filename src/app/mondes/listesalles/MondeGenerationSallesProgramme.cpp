/*
 * Carries out the editing of one room group at a time and answers the group screen's questions
 * from the open base. EntrerGestion creates the composition, AjouterSalle and RetirerSalle change
 * it, Enregistrer or Repartir applies it, and SortirGestion ends it. A null FComposition means
 * that no group is being edited, and the editing methods then give an empty, false or failed
 * result. The base's current resource is shared state: entering a group moves it, and leaving or
 * spreading sets it again afterwards. The room list's world and the processing settings are asked
 * for at each call, since either can be absent.
 */
#include "app/mondes/listesalles/MondeGenerationSallesProgramme.h"

#include "app/mondes/listesalles/MondeListeSalleProgramme.h"
#include "platform/rtl/Possede.h"
#include "rules/extraction/Messages.h"
#include "business/parcours/Parcours.h"
#include "business/relations/Protections.h"
#include "business/services/EnveloppesRessources.h"
#include "business/textes/TextesRessource.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/xi/IndexXi.h"
#include "display/moteur/RafraichirAffichage.h"
#include "display/principal/FicheGlobales.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "rules/extraction/ArticlesCourantsGlobaux.h"
#include "rules/extraction/CompositionGroupeSalles.h"
#include "rules/extraction/ContexteExtraction.h"
#include "rules/extraction/EcransExtraction.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/traitement/ParametresTraitement.h"
#include "runtime/patience/PatienceSkinnee.h"
#include "screens/listes/ressources/TextesListesRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessources.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "values/temps/MethodesDomaine.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

// What the room-group logic asks of the screens: the waiting box and the boxes; it opens no
// list nor course sheet.
class TEcransExtractionGeneration final : public IEcransExtraction
{
public:
    // Empty lists and empty bodies stand for the course sheet and selections that take no part
    // here; the boxes, the waiting display and the refresh do real work.
    std::vector<uint32_t> CoursFiche() override { return {}; }
    void SelectionnerCoursDansFiche(const std::vector<uint32_t>&, bool) override {}
    void AfficherFicheCours() override {}
    std::vector<uint32_t> RessourcesSelectionneesFiche() override { return {}; }
    void ActualiserDomainesFiche() override {}
    void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& ATravail) override
    {
        ExecuterAvecPatienceImpSkinnee(ATexte, ATravail, false, {}, false);
    }
    void Informer(const QString& ATexte) override
    {
        (void)OzmMessage(true, ATexte, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
    }
    bool Confirmer(const QString& ATexte) override
    {
        // Any result other than mrYes counts as a refusal.
        return OzmMessage(true, ATexte, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) == mrYes;
    }
    void AfficherListeCours() override {}
    void ActualiserAffichageCourant() override { orv::RafraichirAffichageCourant(false, true); }
    void SupprimerSelectionListe(bool) override {}
    TypeGenreListe GenreListeCourant() override { return TypeGenreListe::GL_Salle; }
    std::vector<uint32_t> SelectionListeCourante() override { return {}; }
    void ViderSelectionListe() override {}
    void ViderSelectionsDesListes(const std::vector<TypeGenreListe>&) override {}
    bool AffichageOccupation() override { return false; }
    void AjouterASelectionListe(const std::vector<uint32_t>&) override {}
    std::vector<uint32_t> CoursDesServicesSelectionnes(bool) override { return {}; }
    void RestaurerExtractionGeneration() override {}
};

// The composition adds no week to the display.
class TSemainesGenerationSalles final : public IEditionSemainesAffichees
{
public:
    // Each week is reported as displayed, so code that tests before adding finds nothing to add.
    bool SemaineAffichee(uint32_t) override { return true; }
    void AjouterSemaineAffichee(uint32_t) override {}
};

} // namespace

// FComposition stays null until EntrerGestion. The client, screens, weeks and state it works with
// are declared before it in the class, so they are also destroyed after it.
TMondeGenerationSallesProgramme::TMondeGenerationSallesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                                 TSourcesGenerationSalles ASources)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres), FSources(std::move(ASources)),
      FClient(ClientParametresUtilisateur(AParametres)), FEcrans(FairePossede<TEcransExtractionGeneration>()),
      FSemaines(FairePossede<TSemainesGenerationSalles>()),
      FArticlesCourants(FairePossede<TArticlesCourantsGlobaux>(ABase))
{
}

TMondeGenerationSallesProgramme::~TMondeGenerationSallesProgramme()
{
    // Ends an editing still in progress while the base and the members its context was made from
    // are alive. Called from a destructor, this runs this class's own version even if a derived
    // class overrides it.
    SortirGestion();
}

std::vector<uint32_t> TMondeGenerationSallesProgramme::SallesSelectionnees()
{
    // The list's selection holds relation numbers, which are turned into room numbers in selection
    // order. For instance relations 12, 13 and 14 leading to rooms 5, 0 and 5 give {5}: the 0 is
    // dropped, and so is the second 5. A room no longer in the base is left out too.
    std::vector<uint32_t> salles;
    TXiRelationRessources* relations = FBase.XiRelationRessources();
    for (const uint32_t relation : InfosListes()[size_t(TypeGenreListe::GL_Salle)].Selection.CopierVersTableau()) {
        const uint32_t n = relations->NumeroRessourceDeRelation(relation);
        if (n != 0 && FBase.XiRessource()->Existe(n) && std::find(salles.begin(), salles.end(), n) == salles.end())
            salles.push_back(n);
    }
    return salles;
}

TSalleGeneration TMondeGenerationSallesProgramme::Salle(uint32_t ASalle)
{
    TSalleGeneration s;
    TypeRessource r;
    // An unknown room gives a default TSalleGeneration rather than an error.
    if (!FBase.XiRessource()->TryGet(ASalle, r))
        return s;
    // Without the room list's world, names fall back to the plain name stored in the base and the
    // occupancy keeps its default value.
    TMondeListeSalleProgramme* liste = FSources.Liste ? FSources.Liste() : nullptr;
    s.Nom = liste ? liste->NomSalleSelonLibelles(ASalle) : r.Nom;
    // A room reported as its own group gets no group name, so the name is not shown twice.
    if (const uint32_t groupe = FBase.RequetesSalles()->NumeroGroupeDeSalles(ASalle); groupe != 0 && groupe != ASalle)
        s.NomGroupe = liste ? liste->NomSalleSelonLibelles(groupe) : FBase.XiRessource()->Get(groupe).Nom;
    s.NombreSalles = r.NombreSalles;
    s.Capacite = r.EffectifSaisi;
    if (liste) {
        const TContexteListesRessources contexte = liste->ContexteTable();
        s.Occupation = TexteOccupationListe(contexte, ASalle, r.TauxOccupation2, contexte.DomaineAffichage);
    }
    s.AccesProtege = r.Protection == TypeProtectionAcces::AccesProtege;
    s.Protegee = RessourceProtegeePourUtilisateurConnecte(FBase, ASalle);
    s.Proprietaire = NomProprietaireRessource(FBase, ASalle);
    return s;
}

bool TMondeGenerationSallesProgramme::Consultation()
{
    return ModeAcces() == ModeAccesConsultation;
}

bool TMondeGenerationSallesProgramme::DroitModificationSalle()
{
    return DroitUtilisateurModificationDeSalle(FBase);
}

bool TMondeGenerationSallesProgramme::DroitRepartirSalles()
{
    // Either condition is enough: an administrator may spread rooms even without the specific
    // right.
    return DroitUtilisateurRepartirSalles(FBase) || DonnerAutorisationsUtilisateurConnecte(FBase) == TypeGenreAutorisation::GA_Admin;
}

void TMondeGenerationSallesProgramme::EntrerGestion(uint32_t AGroupe)
{
    // The former editing is closed before anything is checked, so two compositions never coexist.
    // If the new group then cannot be opened, no editing is in progress.
    SortirGestion();
    TParametresTraitement* traitement = FSources.Traitement ? FSources.Traitement() : nullptr;
    // The composition is never handed AGroupe: placing the base's current resource on the group is
    // the only use made of that number. Missing settings stop the test first and leave the current
    // resource where it was.
    if (!traitement || !FBase.XiRessource()->_Courant()->Acceder(AGroupe))
        return;
    // Extracting the group's courses is no change of the base: a session not modified before
    // stays so.
    TFicheGlobales* globales = FicheGlobales();
    // Must be read before the extraction runs. A session already modified keeps its mark, because
    // the reset below is then skipped.
    const bool modifiee = globales && globales->LaSessionDeTravailEstModifiee();
    FComposition = FairePossede<TCompositionGroupeSalles>(
        TContexteExtraction{FBase, *FClient, *FEcrans, *FSemaines, FEtat}, *traitement);
    // The group is prepared first, then its courses are extracted; Etat and the other methods can
    // use the composition from then on.
    FComposition->PreparerCompositionGroupe();
    FComposition->ExtraireCoursDuGroupe();
    if (globales && !modifiee)
        globales->InitSessionDeTravail();
}

void TMondeGenerationSallesProgramme::SortirGestion()
{
    // Makes a repeated call harmless: EntrerGestion and the destructor both call this without
    // checking whether a group is open.
    if (!FComposition)
        return;
    // Remembered so that the current resource ends where it was, whatever ending the composition
    // does to it. The ending must come before the reset, which destroys the object.
    const uint32_t courante = FBase.XiRessource()->_Courant()->Numero();
    FComposition->TerminerCompositionGroupe();
    FComposition.reset();
    (void)FBase.XiRessource()->_Courant()->Acceder(courante);
}

void TMondeGenerationSallesProgramme::RestaurerExtractionGeneration()
{
    if (FComposition)
        FComposition->RestaurerExtractionGeneration();
}

TEtatGroupeSalles TMondeGenerationSallesProgramme::Etat()
{
    TEtatGroupeSalles e;
    if (!FComposition)
        return e;
    e.NombreSallesDuGroupe = FComposition->NombreSallesMaxGroupe();
    e.NbSallesMembres = FComposition->NombreSallesInitiales();
    e.NbSallesAjoutees = FComposition->NombreSallesAjoutees();
    e.NbSallesManquantes = FComposition->NombreLignesLibres();
    const int32_t lignes = e.NbSallesManquantes + e.NbSallesMembres + e.NbSallesAjoutees;
    for (int32_t i = 1; i <= lignes; ++i)
        e.Emplacements.push_back(FComposition->SalleDeLigne(i));
    e.AucunCoursARepartir = FComposition->AucunCoursDuGroupe();
    return e;
}

void TMondeGenerationSallesProgramme::SallesDisponibles(bool AExtraites, std::vector<uint32_t>& ATotales,
                                                        std::vector<uint32_t>& APartielles)
{
    // Cleared before the test below, so a caller never keeps the rooms of an earlier call when no
    // group is open.
    ATotales.clear();
    APartielles.clear();
    if (!FComposition)
        return;
    // These sets receive ranks, not room numbers. Ranks 2, 5 and 9 standing for rooms 40, 0 and 17
    // give {40, 17}: rank order is kept even where the numbers decrease, and a rank without a room
    // is skipped.
    std::set<uint32_t> totales, partielles;
    FComposition->ListerSallesCandidates(AExtraites, totales, partielles);
    // The ranks are those of the room order: the sets walk them in that order.
    for (auto [rangs, salles] : {std::pair{&totales, &ATotales}, std::pair{&partielles, &APartielles}})
        for (const uint32_t rang : *rangs)
            if (const uint32_t n = FBase.XiRessource()->FIndexParGenreNomEtCode->NumeroDuRang(rang))
                salles->push_back(n);
}

uint32_t TMondeGenerationSallesProgramme::NombreSallesVisibles(bool AExtraites)
{
    return NombreRessourcesDeGenre(FBase, TypeGenreRessource::Salle, AExtraites ? 2 : 1);
}

bool TMondeGenerationSallesProgramme::AjouterSalle(uint32_t ASalle)
{
    // False means either that no group is being edited or that the composition refused the room.
    return FComposition && FComposition->AjouterSalle(ASalle);
}

bool TMondeGenerationSallesProgramme::RetirerSalle(int32_t AEmplacement)
{
    return FComposition && FComposition->RetirerSalle(AEmplacement);
}

TStatut TMondeGenerationSallesProgramme::Enregistrer()
{
    return FComposition ? FComposition->AppliquerCompositionGroupe()
                        : TStatut::Echec(extraction::MsgAucunGroupeEnEdition());
}

QString TMondeGenerationSallesProgramme::PeriodeTraitement()
{
    TParametresTraitement* traitement = FSources.Traitement ? FSources.Traitement() : nullptr;
    const TParametresTemps* temps = FBase.ParametresTemps();
    if (!traitement || !temps)
        return {};
    const TypeDomaine domaine = traitement->GetDomaine(TypeSelectionDomaineTraitement::dt_Seance);
    // Both day numbers are passed on one lower than they are returned: open days 1 to 5 become 0
    // to 4.
    const int32_t premier = int32_t(temps->JoursOuvres().RecupererLePremierJourOuvre()) - 1;
    const int32_t dernier = int32_t(temps->JoursOuvres().RecupererLeDernierJourOuvre()) - 1;
    return TMethodesDomaineOV::ToStrDateOV(domaine, premier, dernier, temps->PremiereDate(),
                                           QStringLiteral("duau dd mmmm yyyy"));
}

TStatut TMondeGenerationSallesProgramme::Repartir()
{
    TParametresTraitement* traitement = FSources.Traitement ? FSources.Traitement() : nullptr;
    if (!FComposition)
        return TStatut::Echec(extraction::MsgAucunGroupeEnEdition());
    // The spreading covers the processing period: without its settings nothing is spread.
    if (!traitement)
        return TStatut::Echec(QStringLiteral("Les paramètres de traitement ne sont pas disponibles : "
                                             "les salles ne peuvent pas être réparties."));
    // The spreading runs after a refused composition too; the first refusal is the one told.
    const TStatut composition = FComposition->AppliquerCompositionGroupe();
    // Read after the composition has been applied, and without the empty slots: {7, 0, 9} gives
    // {7, 9}.
    TTableauNumeros salles;
    const TEtatGroupeSalles etat = Etat();
    for (const uint32_t s : etat.Emplacements)
        if (s != 0)
            salles.push_back(s);
    // The current resource is placed on the edited group once the spreading is over, whether or
    // not it succeeded.
    const TStatut repartition = GenererSallesDuGroupeViaService(FBase, 
        FComposition->GroupeDeSallesEdite(), salles, traitement->GetDomaine(TypeSelectionDomaineTraitement::dt_Seance));
    (void)FBase.XiRessource()->_Courant()->Acceder(FComposition->GroupeDeSallesEdite());
    // If the composition is refused and the spreading succeeds, the refusal is still returned; the
    // spreading's own status counts only after an accepted composition.
    return composition ? repartition : composition;
}

// The room list sorts its rows when it is rebuilt: its refresh alone sorts it again.
void TMondeGenerationSallesProgramme::TrierSalles()
{
    orv::RafraichirAffichageCourant(true, true);
}

void TMondeGenerationSallesProgramme::ReactualiserFicheCours()
{
    // The callback is optional, and calling an empty std::function would throw.
    if (FSources.ApresRepartition)
        FSources.ApresRepartition();
}

// Saving and restoring go through the same FArticlesCourants object, so the pair must be called on
// the same world.
void TMondeGenerationSallesProgramme::SauverArticlesCourants() { FArticlesCourants->SauverArticlesCourantsGlobaux(); }

void TMondeGenerationSallesProgramme::RestaurerArticlesCourants() { FArticlesCourants->RestaurerArticlesCourantsGlobaux(); }

void TMondeGenerationSallesProgramme::Alerte(const QString& AMessage)
{
    (void)OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

void TMondeGenerationSallesProgramme::ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& ATravail)
{
    // Same call as the one the composition makes through its screens object, so both kinds of work
    // wait behind the same box.
    ExecuterAvecPatienceImpSkinnee(ATexte, ATravail, false, {}, false);
}

} // namespace orv

/*
 * Answers what the free-room search screen asks of an open base: its weeks, sites, room families
 * and course templates, the user's rights and settings, and the rooms found. The search works on a
 * second course sheet made beside the main one, so preparing a search leaves the main sheet's
 * courses and weeks as they are. PreparerFiche fills that second sheet from the main one or from a
 * reservation's weeks, Salle turns a result line into a displayed row, and MontrerCoursPlace
 * brings up the matching planning.
 */
#include "app/mondes/salleslibres/MondeRechercheSallesLibresProgramme.h"

#include "app/mondes/salleslibres/MondeSallesLibresProgramme.h"

#include "business/feries/JoursFeries.h"
#include "business/relations/Protections.h"
#include "data/basexi/ListeNetBases.h"
#include "display/parametres/OuvertureFenetresParametres.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/matieres/Famille.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/libres/RechercheSallesLibres.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "rules/extraction/EcransExtraction.h"
#include "screens/planning/jourshoraires/TempsJoursHoraires.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/requetes/RequetesModelesCours.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/ecrans/Login.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"

namespace orv {

namespace {

// Weeks present in both domains: {1, 2, 3} and {2, 3, 4} give {2, 3}.
TypeDomaine Inter(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & B.Masquee());
}

// Weeks of A that are not in B, so the order of the arguments matters: {1, 2, 3} without {2, 4}
// gives {1, 3}, and the reverse gives {4}.
TypeDomaine Sauf(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

// The user's data filter of ABase; every article passes when ABase has no settings open.
bool VisibleSelonFiltrage(const TBaseXiOV& ABase, TypeArticleVisible AGenre, uint32_t ANumero)
{
    const auto* net = NetBaseDeLaBaseEn<const TSupNetBaseUtilisateur>(ABase);
    const TVisibilites* visibilites = net ? net->Visibilites() : nullptr;
    return !visibilites || visibilites->EstVisibleSelonFiltrage(AGenre, ANumero);
}

} // namespace

// Ranks in the name index start at 1. The user's filter applies to families alone: a kept family
// lists all its subfamilies, and one without any is still returned with an empty list. Either
// table missing gives an empty result.
std::vector<TFamilleSalles> FamillesSallesDeBase(TBaseXiOV& ABase)
{
    std::vector<TFamilleSalles> familles;
    TXiFamille* table = ABase.XiFamille();
    TXiSousFamille* sousFamilles = ABase.XiSousFamille();
    if (!table || !sousFamilles)
        return familles;
    for (uint32_t rang = 1; rang <= table->FIndexParNom->NombreArticles(); ++rang) {
        const uint32_t numero = table->FIndexParNom->NumeroDuRang(rang);
        const TypeFamille f = table->Get(numero);
        if (!f.Genres.Contient(TypeGenreFamilles::GF_Salles) || !VisibleSelonFiltrage(ABase, TypeArticleVisible::Famille, numero))
            continue;
        TFamilleSalles famille{f.Nom, {}};
        for (const uint32_t sf : sousFamilles->NumerosArticlesDeFamilleNumero(numero))
            famille.SousFamilles.push_back({sf, sousFamilles->Get(sf).Nom});
        familles.push_back(std::move(famille));
    }
    return familles;
}

// The sheet is made first, because both the context copy and the environment refer to it. Without
// a main sheet, FicheRecherche and Environnement stay null, while the context is still made with a
// null Fiche.
TSupportRechercheSallesLibres::TSupportRechercheSallesLibres(const TSourcesMondeSallesLibres& ASources)
{
    TypeFicheCours* principale = ASources.Operations.FicheCours();
    // The search sheet answers the connected user's rights and weeks as the main sheet does.
    FicheRecherche = principale ? FairePossede<TypeFicheCours>(ASources.Base, principale->Contexte()) : nullptr;
    OperationsRecherche = FairePossede<TContexteOperationsCours>(ASources.Operations.Contexte());
    // Only the copy is redirected to the search sheet; the main context keeps its own Fiche, so
    // operations run through it still act on the main sheet.
    OperationsRecherche->Fiche = FicheRecherche.get();
    if (FicheRecherche)
        Environnement = FairePossede<TMondeSallesLibresProgramme>(ASources.Base, *FicheRecherche);
}

TSupportRechercheSallesLibres::~TSupportRechercheSallesLibres() = default;

// The support base has to be built first, so that its context and environment exist when they are
// dereferenced for the second base. Environnement is null without a main course sheet, so this
// constructor may be called only when Operations.FicheCours() is not null; CreerEcransSallesLibres
// checks this before it makes the world.
TMondeRechercheSallesLibresProgramme::TMondeRechercheSallesLibresProgramme(const TSourcesMondeSallesLibres& ASources)
    : TSupportRechercheSallesLibres(ASources),
      TMondeRechercheSallesLibresSurRecherche(*OperationsRecherche, *Environnement), FSources(ASources)
{
}

TMondeRechercheSallesLibresProgramme::~TMondeRechercheSallesLibresProgramme() = default;

TypeFicheCours* TMondeRechercheSallesLibresProgramme::FicheCoursPrincipale() const
{
    return FSources.Operations.FicheCours();
}

// Copies the selection of one list kind. A kind outside the table of NombreGenresListe entries
// gives an empty selection instead of an access past its end.
std::vector<uint32_t> TMondeRechercheSallesLibresProgramme::SelectionListe(TypeGenreListe AGenre) const
{
    std::vector<uint32_t> selection;
    if (size_t(AGenre) >= NombreGenresListe)
        return selection;
    for (const uint32_t n : InfosListes()[size_t(AGenre)].Selection)
        selection.push_back(n);
    return selection;
}

// ---- the week of the base

uint32_t TMondeRechercheSallesLibresProgramme::PlacesParJour() const
{
    return FSources.Base.ParametresTemps()->PlacesParJour();
}

uint32_t TMondeRechercheSallesLibresProgramme::PlacesParHeure() const
{
    return FSources.Base.ParametresTemps()->PlacesParHeure();
}

QString TMondeRechercheSallesLibresProgramme::DureeEnChaine(uint32_t APlaces) const
{
    QString texte;
    // The durations are written in half-places.
    if (const TRequetesVisuParametresTemps* visu = FSources.Base.RequetesVisuParametresTemps())
        visu->DureeEnChaine(2 * APlaces, texte, QString());
    return texte;
}

TypeDomaine TMondeRechercheSallesLibresProgramme::SemainesVerrouillees() const
{
    return FSources.Base.ParametresTemps()->DomaineVerrouillage();
}

TypeDomaine TMondeRechercheSallesLibresProgramme::SemainesTraitement() const
{
    return FSources.Operations.Contexte().Parametres.DomaineTraitement();
}

TTempsJoursHoraires TMondeRechercheSallesLibresProgramme::TempsJoursHoraires() const
{
    return TempsJoursHorairesDeBase(FSources.Base);
}

TypeDomaine TMondeRechercheSallesLibresProgramme::SemainesFeriees() const
{
    return SemainesFerieesDuDomaine(FSources.Base, DomainePlein);
}

// ---- the current list and the connected user

// The lists' kind and selections as the list screens keep them in the user's state.
TypeGenreListe TMondeRechercheSallesLibresProgramme::GenreListeCourant() const
{
    // The orv:: prefix reaches the free function; without it the name would resolve to this
    // member, which would call itself without end.
    return orv::GenreListeCourant();
}

uint32_t TMondeRechercheSallesLibresProgramme::NombreSelectionnes() const
{
    return uint32_t(SelectionListe(GenreListeCourant()).size());
}

// Answers only when exactly one request is selected and can be read; none, several, or a number
// that is not in the table give nullopt.
std::optional<TDemandeSelectionnee> TMondeRechercheSallesLibresProgramme::DemandeSelectionnee() const
{
    const std::vector<uint32_t> selection = SelectionListe(TypeGenreListe::GL_DemandeReservation);
    TXiDemandeReservation* demandes = FSources.Base.XiDemandeReservation();
    TypeDemandeReservation d;
    if (selection.size() != 1 || !demandes || !demandes->TryGet(selection.front(), d))
        return std::nullopt;
    TDemandeSelectionnee s;
    s.Etat = d.EtatDemande;
    s.NumeroCours = d.NumeroCours;
    const uint32_t copie = FSources.Base.XiCopieUtilisateur()
                               ? FSources.Base.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte()
                               : 0;
    // The request is modifiable if it survives the filter applied to a list holding it alone;
    // without the request queries the answer is false.
    s.ModifiableParUtilisateur =
        FSources.Base.RequetesDemandeReservation() &&
        !FSources.Base.RequetesDemandeReservation()->FiltreEstModifiablePar({selection.front()}, copie).empty();
    return s;
}

TEtatFicheCoursSalles TMondeRechercheSallesLibresProgramme::EtatFicheCours() const
{
    TEtatFicheCoursSalles e;
    const TypeFicheCours* fiche = FicheCoursPrincipale();
    if (!fiche)
        return e;
    e.NombreCours = uint32_t(fiche->Cours.size());
    // Negative counters are raised to 0 before the conversion, because -1 would become 4294967295
    // as a 32-bit unsigned number.
    e.NbCoursPeres = uint32_t(std::max(fiche->NbCoursPeres, 0));
    e.NbCoursSuperposablesNonFils = uint32_t(std::max(fiche->NbCoursSuperposablesNonFils, 0));
    e.PremierCoursProtege = !fiche->Cours.empty() && CoursProtegePourUtilisateurConnecte(fiche->Base(),
                                                                                         *fiche->Cours.begin());
    return e;
}

bool TMondeRechercheSallesLibresProgramme::DroitSallesCoursProteges() const
{
    return DroitUtilisateurAccesSallesDesCoursProteges(FSources.Base);
}

bool TMondeRechercheSallesLibresProgramme::ModeModification() const
{
    return ModificationAutorisee();
}

bool TMondeRechercheSallesLibresProgramme::DroitVisualisationReservationSalle() const
{
    return DroitUtilisateurVisualisationReservationSalle(FSources.Base);
}

// ---- the criteria's sources

std::vector<TFamilleSalles> TMondeRechercheSallesLibresProgramme::FamillesSalles() const
{
    return FamillesSallesDeBase(FSources.Base);
}

bool TMondeRechercheSallesLibresProgramme::SitesActifs() const
{
    return FSources.Base.ParametresSite() && FSources.Base.ParametresSite()->SitesActifs();
}

std::vector<TSiteSalles> TMondeRechercheSallesLibresProgramme::Sites() const
{
    std::vector<TSiteSalles> sites;
    TXiSite* table = FSources.Base.XiSite();
    if (!table)
        return sites;
    TIndexComparaison<TypeSite>* index = table->FIndexParSITParNom;
    for (uint32_t rang = 1; rang <= index->NombreArticles(); ++rang) {
        const uint32_t numero = index->NumeroDuRang(rang);
        sites.push_back({numero, QString(table->Get(numero).Nom)});
    }
    return sites;
}

// Rank of the first course's site, in the order given by Sites(). Since ranks start at 1, 0 means
// there is no site: no sheet, an empty sheet, an unreadable course or a course without a site.
uint32_t TMondeRechercheSallesLibresProgramme::RangSiteCoursCourant() const
{
    const TypeFicheCours* fiche = FicheCoursPrincipale();
    TXiSite* sites = FSources.Base.XiSite();
    TypeCours c;
    if (!fiche || fiche->Cours.empty() || !sites || !FSources.Base.XiCours()->TryGet(*fiche->Cours.begin(), c) ||
        c.NumeroSite == 0)
        return 0;
    return sites->FIndexParSITParNom->RangDuNumero(c.NumeroSite);
}

// Lists the templates the connected user may apply, less those the data filter hides or that
// cannot be read. The duration is 0 when no typology with a positive duration is found.
std::vector<TModeleCoursSalles> TMondeRechercheSallesLibresProgramme::ModelesCours() const
{
    std::vector<TModeleCoursSalles> modeles;
    TBaseXiOV& base = FSources.Base;
    if (!base.RequetesModelesCours() || !base.XiModeleCours() || !base.XiCopieUtilisateur())
        return modeles;
    const uint32_t copie = base.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
    for (const uint32_t numero : base.RequetesModelesCours()->ListeModelesApplicablesParLUtilisateur(copie)) {
        TypeModeleCours m;
        if (!VisibleSelonFiltrage(base, TypeArticleVisible::ModeleCours, numero) || !base.XiModeleCours()->TryGet(numero, m))
            continue;
        TypeTypologieCours t;
        const bool avecTypologie = m.NumeroTypologie != 0 && base.XiTypologieCours() &&
                                   base.XiTypologieCours()->TryGet(m.NumeroTypologie, t) && t.Duree > 0;
        modeles.push_back({numero, m.Nom, avecTypologie ? uint32_t(t.Duree) : 0});
    }
    return modeles;
}

// Takes the typology table's duration for the no-typology case when it is positive, otherwise one
// hour's worth of places. With 4 places per hour and a stored value of 0, the answer is 4.
uint32_t TMondeRechercheSallesLibresProgramme::DureeSansTypologie() const
{
    const int32_t duree = FSources.Base.XiTypologieCours() ? FSources.Base.XiTypologieCours()->DureeTypologieAucun() : 0;
    return duree > 0 ? uint32_t(duree) : PlacesParHeure();
}

void TMondeRechercheSallesLibresProgramme::OuvrirParametresModelesCours()
{
    // The screen reads the template's duration again once the window is closed.
    OuvrirFenetreParametres(QStringLiteral("AUT"), QStringLiteral("MODELECOURS"));
}

uint32_t TMondeRechercheSallesLibresProgramme::NombreSallesSelection() const
{
    return uint32_t(SelectionListe(TypeGenreListe::GL_Salle).size());
}

// A room's extracted and displayable flags are read on the relation that links the room to itself,
// which is why the inner loop skips its relations with other resources. A room counts when both
// flags are set there; one without such a relation is not counted.
uint32_t TMondeRechercheSallesLibresProgramme::NombreSallesExtraites() const
{
    TXiRelationRessources* relations = FSources.Base.XiRelationRessources();
    TXiRessource* ressources = FSources.Base.XiRessource();
    if (!relations || !ressources)
        return 0;
    uint32_t nombre = 0;
    for (auto it = ressources->Numeros(); it.Suivant();) {
        const uint32_t salle = it.Courant();
        if (ressources->Get(salle).Genre != TypeGenreRessource::Salle)
            continue;
        TypeRelationRessources propre;
        propre.NumeroRessource1 = salle;
        for (const uint32_t n : relations->FIndexParRessource1->TrouverNumeros(propre)) {
            const TypeRelationRessources l = relations->Get(n);
            if (l.NumeroRessource2 == salle) {
                nombre += l.EstExtrait && l.EstVisualisable ? 1 : 0;
                break;
            }
        }
    }
    return nombre;
}

uint32_t TMondeRechercheSallesLibresProgramme::NombreSalles() const
{
    TXiRessource* ressources = FSources.Base.XiRessource();
    if (!ressources)
        return 0;
    uint32_t nombre = 0;
    for (auto it = ressources->Numeros(); it.Suivant();)
        nombre += ressources->Get(it.Courant()).Genre == TypeGenreRessource::Salle ? 1 : 0;
    return nombre;
}

// ---- the user's settings and the state kept between showings

TypeChampsDuTriSallesLibres TMondeRechercheSallesLibresProgramme::ChampTri() const
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&FSources.Base);
    return ChampTriSallesLibresDeReglage(p ? p->TriAffichage.ChampsListeSallesLibres : 0);
}

bool TMondeRechercheSallesLibresProgramme::SemainesCalendaires() const
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&FSources.Base);
    return p && p->AfficherSemainesCalendaires();
}

bool TMondeRechercheSallesLibresProgramme::PlacementSurJourFerie() const
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&FSources.Base);
    return p && p->PlacementSurJourFerie();
}

bool TMondeRechercheSallesLibresProgramme::LibresAuMoinsUneSemaine() const
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&FSources.Base);
    return p && p->RechercheSalleLibreAuMoinsUneSemaine();
}

void TMondeRechercheSallesLibresProgramme::DefinirLibresAuMoinsUneSemaine(bool AValeur)
{
    if (TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&FSources.Base))
        p->SetRechercheSalleLibreAuMoinsUneSemaine(AValeur);
}

// The user's setting keeps the model's ident, which stays the same when the base is read again.
uint32_t TMondeRechercheSallesLibresProgramme::ModeleCoursCourant() const
{
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&FSources.Base);
    TXiModeleCours* modeles = FSources.Base.XiModeleCours();
    return p && modeles && p->IdentModeleCoursCourant() != 0 ? modeles->IdentEnNumero(p->IdentModeleCoursCourant()) : 0;
}

// Turns the article number into its ident before storing it, the reverse of ModeleCoursCourant. A
// zero or unreadable number stores 0, which clears the choice.
void TMondeRechercheSallesLibresProgramme::DefinirModeleCoursCourant(uint32_t AModele)
{
    TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&FSources.Base);
    TXiModeleCours* modeles = FSources.Base.XiModeleCours();
    TypeModeleCours m;
    if (p)
        p->SetIdentModeleCoursCourant(modeles && AModele != 0 && modeles->TryGet(AModele, m) ? m.Ident : 0);
}

// Held in this object and not in the user's settings, so the value is lost when the world is freed
// with its base.
uint32_t TMondeRechercheSallesLibresProgramme::DureeRecherche() const
{
    return FDureeRecherche;
}

void TMondeRechercheSallesLibresProgramme::DefinirDureeRecherche(uint32_t ADuree)
{
    FDureeRecherche = ADuree;
}

// ---- the search sheet and the search

TFicheRechercheSalles TMondeRechercheSallesLibresProgramme::PreparerFiche(TypeRechercheSalle AMode,
                                                                         const TypeDomaine& ASemaines, uint32_t ADuree)
{
    // Refills the search sheet for one of two modes. A reservation takes its weeks and duration
    // from the arguments; any other mode works from the main sheet's courses and ignores ASemaines
    // and ADuree. The returned structure gives the screen the resulting weeks and duration.
    TypeFicheCours& fiche = FicheRecherche();
    const TypeDomaine traitement = SemainesTraitement();
    const TypeDomaine verrouillees = SemainesVerrouillees();
    fiche.Reinitialiser(traitement);
    TFicheRechercheSalles f;
    if (AMode == TypeRechercheSalle::tr_ReservationSalle) {
        // The sheet, its potential and its processing all cover exactly the weeks asked for; the
        // displayed weeks play no part in this mode.
        fiche.DomaineFiche = fiche.DomainePotentielFiche = fiche.DomaineDeTraitement = ASemaines;
        fiche.DureeDesCours = int32_t(ADuree);
        f.DomaineFiche = ASemaines;
        f.MasqueEditable = Sauf(DomainePlein, verrouillees);
        f.Duree = ADuree;
        return f;
    }

    const TypeFicheCours* principale = FicheCoursPrincipale();
    if (principale)
        fiche.AjouterLesCours(std::vector<uint32_t>(principale->Cours.begin(), principale->Cours.end()));
    TypeCours c;
    const bool avecCours = !fiche.Cours.empty() && FSources.Base.XiCours()->TryGet(*fiche.Cours.begin(), c);
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&FSources.Base);
    const TypeDomaine affichage = p ? p->DomaineAffichage() : DomainePlein;
    // Taken before the cut to the displayed weeks: the editable mask has to tell weeks held by
    // imposed children from weeks that are just not displayed.
    TypeDomaine potentielSansFilsVerrouilles = fiche.DomainePotentielFiche;
    if (avecCours && c.ParenteCours == TypeParenteCours::CoursPere && p) {
        // The imposed child courses keep their weeks: the search looks for the others only.
        const TypeEnsembleEtatCours verrouillage = p->EtatsOuLeVerrouillageEstActif(true);
        if (verrouillage.Contient(TypeEtatCours::Impose) && FSources.Base.RequetesCours())
            for (const uint32_t fils : FSources.Base.RequetesCours()->ListeFils(*fiche.Cours.begin())) {
                const TypeCours cf = FSources.Base.XiCours()->Get(fils);
                if (cf.Etat != TypeEtatCours::Impose)
                    continue;
                // The sheet's weeks, its potential weeks and its session count shrink together. A
                // father on weeks 1 to 10 with 10 sessions and an imposed child on weeks 3 to 5 is
                // left with weeks 1, 2 and 6 to 10 and 7 sessions.
                fiche.DomaineFiche = Sauf(fiche.DomaineFiche, cf.DomaineCours);
                fiche.DomainePotentielFiche = Sauf(fiche.DomainePotentielFiche, cf.DomaineCours);
                fiche.NombreDeSessionsFiche -= int32_t(cf.NombreSemaines);
            }
        potentielSansFilsVerrouilles = fiche.DomainePotentielFiche;
    }
    // With weeks 1 to 10 on the sheet and 1 to 6 displayed, the search keeps 1 to 6. The
    // processing domain is assigned last so that it takes the potential already cut.
    fiche.DomaineFiche = Inter(fiche.DomaineFiche, affichage);
    fiche.DomainePotentielFiche = Inter(fiche.DomainePotentielFiche, affichage);
    fiche.DomaineDeTraitement = fiche.DomainePotentielFiche;
    Recherche().InitialiserCumulSallesDuCours(false);
    f.DomaineFiche = fiche.DomaineFiche;
    // The duration is at least one place: 0 becomes 1, and a negative value is raised to 1 before
    // the conversion could turn it into a huge unsigned number.
    f.Duree = uint32_t(std::max(fiche.DureeDesCours, 1));
    if (avecCours) {
        f.PlaceActuelle = c.Place;
        // The course's own headcount wins; a 0 there falls back on the sheet's.
        f.Effectif = c.EffectifCours != 0 ? c.EffectifCours : fiche.EffectifDesCours;
        // The editable weeks are all weeks less the locked ones, those of the course's potential
        // that the sheet has lost, and those the course occupies outside the display. With week 1
        // locked, potential weeks 1 to 10, an imposed child on week 3, weeks 1 to 8 displayed and
        // the course on 4 and 9, weeks 1, 3 and 9 are excluded. A child course leaves the mask at
        // its initial value.
        if (c.ParenteCours != TypeParenteCours::CoursFils)
            f.MasqueEditable = Sauf(Sauf(Sauf(DomainePlein, verrouillees),
                                         Sauf(c.DomainePotentiel, potentielSansFilsVerrouilles)),
                                    Sauf(c.DomaineCours, affichage));
    }
    return f;
}

void TMondeRechercheSallesLibresProgramme::LibererRechercheSalles()
{
    // The base class name is needed: an unqualified call would come back to this method and
    // recurse.
    TMondeRechercheSallesLibresSurRecherche::LibererRechercheSalles();
}

// Builds the displayed row of one result line. If the line yields no room, or the room cannot be
// read, the row comes back with its number alone and default values elsewhere.
TSalleAffichee TMondeRechercheSallesLibresProgramme::Salle(const TypeSalleLibre& ALigne) const
{
    TSalleAffichee a;
    a.Numero = const_cast<TMondeRechercheSallesLibresProgramme*>(this)->Recherche().SalleDeLaLigne(ALigne);
    TypeRessource r;
    if (a.Numero == 0 || !FSources.Base.XiRessource() || !FSources.Base.XiRessource()->TryGet(a.Numero, r))
        return a;
    a.Nom = r.Nom;
    a.Capacite = r.EffectifSaisi;
    a.Protegee = r.Protection == TypeProtectionAcces::AccesProtege;
    a.ProtegeePourUtilisateur = RessourceProtegeePourUtilisateurConnecte(FSources.Base, a.Numero);
    a.Groupe = FSources.Base.RequetesSalles() ? FSources.Base.RequetesSalles()->NumeroGroupeDeSalles(a.Numero) : 0;
    // The access sort groups rooms by owner, in the owners' name order.
    TXiCopieUtilisateur* copies = FSources.Base.XiCopieUtilisateur();
    // The owner's rank is multiplied by 10: the third owner by name gives 30, while a room without
    // an owner, or a base without the copies table, gives 0.
    a.RangProprietaire = r.Proprietaire != 0 && copies ? int32_t(10 * copies->FIndexParNom->RangDuNumero(r.Proprietaire)) : 0;
    return a;
}

// ---- placing

void TMondeRechercheSallesLibresProgramme::MontrerCoursPlace(TypeGenreListe AGenre, uint32_t)
{
    const std::vector<uint32_t> cours(FicheRecherche().Cours.begin(), FicheRecherche().Cours.end());
    IEcransOperationsCours& ecrans = FSources.Operations.Contexte().Ecrans;
    // Courses are selected before their planning is made current, except from the request list,
    // where nothing is selected and the course sheet is shown after the planning. Kinds without a
    // case of their own end on the rooms' planning.
    switch (AGenre) {
    case TypeGenreListe::GL_Cours:
        FSources.Listes.SelectionnerCoursDansFiche(cours, true);
        ecrans.RendreAffichageCourant(QStringLiteral("PLANNINGS"), QStringLiteral("COURS"), QStringLiteral("GRILLEOZMNG"));
        break;
    case TypeGenreListe::GL_DemandeReservation:
        ecrans.RendreAffichageCourant(QStringLiteral("PLANNINGS"), QStringLiteral("DEMANDE"), QStringLiteral("GRILLEOZMNG"));
        FSources.Listes.AfficherFicheCours();
        break;
    default:
        FSources.Listes.SelectionnerCoursDansFiche(cours, true);
        ecrans.RendreAffichageCourant(QStringLiteral("PLANNINGS"), QStringLiteral("SALLES"), QStringLiteral("GRILLEOZMNG"));
        break;
    }
}

void TMondeRechercheSallesLibresProgramme::AfficherFicheCoursFlottante(bool AVisible)
{
    if (AVisible)
        FSources.Listes.AfficherFicheCours();
    else
        FSources.Operations.Contexte().Ecrans.MasquerFicheCours();
}

} // namespace orv

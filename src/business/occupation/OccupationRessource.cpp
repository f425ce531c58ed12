/*
 * Computes what occupies a resource over the week, as a yearly grid or as one array of words, and
 * writes the availabilities of resources and courses back to the base. The grid and rubric
 * computations start from the current resource, and their callbacks read the cursors placed by the
 * walk. A room group goes through the yearly grid and its summary, while another resource is
 * computed straight into the array. Writing uses a replaceable writer inside one transaction, and
 * translates a course's places while the shared conversion record holds a former grid.
 */
#include "business/occupation/OccupationRessource.h"

#include "timetable/grille/ConversionGrille.h"
#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/parcours/Parcours.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/relations/RessourcesApparentees.h"
#include "business/services/EnveloppesCours.h"
#include "business/services/EnveloppesRessources.h"
#include "data/stockagexi/TransactionBase.h"
#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/RequetesSalles.h"

#include <algorithm>

namespace orv {

namespace {

// Replacement writer, not owned: whoever sets it keeps it alive, and sets null to return to the
// service wrappers.
IEcritureDisponibilites* GEcritureDisponibilites = nullptr;

// The writer through the client wrappers of the resource and course services of the base written.
class TEcritureDisponibilitesViaServices : public IEcritureDisponibilites
{
public:
    explicit TEcritureDisponibilitesViaServices(TBaseXiOV& ABase) : FBase(ABase) {}

    TStatut SupprimerDisponibilitesRessource(uint32_t ANumeroRessource) override
    {
        return SupprimerDisponibilitesRessourceViaService(FBase, ANumeroRessource);
    }
    TStatut AjouterDisponibiliteRessource(uint32_t ANumeroRessource, uint32_t APlaceDebut, uint32_t APlaceFin,
                                          const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) override
    {
        return AjouterDisponibiliteRessourceViaService(FBase, ANumeroRessource, APlaceDebut, APlaceFin, ADomaine, AGenre);
    }
    TStatut SupprimerDisponibilitesCoursDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre) override
    {
        return SupprimerDisponibilitesDuGenreViaService(FBase, ANumeroCours, AGenre);
    }
    TStatut EnleverDisponibiliteCours(uint32_t ANumeroCours, uint32_t APlaceDebut, uint32_t APlaceFin,
                                      const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) override
    {
        return EnleverDisponibiliteViaService(FBase, ANumeroCours, APlaceDebut, APlaceFin, ADomaine, AGenre);
    }
    TStatut AjouterDisponibiliteCours(uint32_t ANumeroCours, uint32_t APlaceDebut, uint32_t APlaceFin,
                                      const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) override
    {
        return AjouterDisponibiliteViaService(FBase, ANumeroCours, APlaceDebut, APlaceFin, ADomaine, AGenre);
    }

private:
    TBaseXiOV& FBase;
};

// The rubric's course walk relies on these two states; the yearly grid compares the place with
// NONPLACE instead.
bool EstPlace(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// Calls AAction(p) for the places ADebut..AFin that lie within the week.
template <class F>
void PourChaquePlace(uint32_t ADebut, uint32_t AFin, uint32_t APlacesParSemaine, F AAction)
{
    // For an empty week, APlacesParSemaine - 1 would wrap to the largest uint32_t and the loop
    // would run outside the array.
    if (APlacesParSemaine == 0)
        return;
    // With 60 places, a record from 55 to 70 stops at 59, and one starting at 60 calls nothing.
    const uint32_t fin = std::min(AFin, APlacesParSemaine - 1);
    for (uint32_t p = ADebut; p <= fin; ++p)
        AAction(p);
}

// The places of a course from its place over its duration, within the week.
template <class F>
void PourChaquePlaceDuCours(const TypeCours& ACours, uint32_t APlacesParSemaine, F AAction)
{
    // A zero duration would put the end at Place - 1, which wraps for place 0. With 60 places, a
    // course at 58 lasting 4 covers 58 and 59.
    if (ACours.Duree == 0 || ACours.Place >= APlacesParSemaine)
        return;
    PourChaquePlace(ACours.Place, ACours.Place + ACours.Duree - 1, APlacesParSemaine, AAction);
}

// Marks a place with a course: 0 takes the course, another course gives several courses.
void MarquerCours(uint32_t& AMot, uint32_t ACours)
{
    const uint32_t numero = NumeroOccupation(AMot);
    // From 0, course 12 gives 12; course 12 again keeps 12; course 15 then gives 0x03FFFFFF, which
    // stays whatever course follows. The incoming number is masked before the comparison because
    // the stored one was masked too.
    const uint32_t nouveau = numero == 0 ? ACours : (numero == (ACours & MasqueNumeroOccupation) ? numero : MasqueNumeroOccupation);
    AMot = (AMot & ~MasqueNumeroOccupation) | (nouveau & MasqueNumeroOccupation);
}

bool RessourceCouranteEstGroupeDeSalles(TBaseXiOV& ABase)
{
    return ABase.RequetesSalles()->EstUnGroupeDeSalles(ABase.XiRessource()->_Courant()->Numero());
}

// The routine of the records in RemplirGrilleAnnuelleRessourceCourante.
void MarquerDisponibiliteDansGrille(TBaseXiOV& ABase, ttTypeGrilleOzMSurLAnnee& AGrille, bool AMulti)
{
    const TypeDisponibiliteRessource& d = ABase.XiDisponibiliteRessource()->_Courant()->Contenu;
    const TypeDomaine w = AGrille.DomaineDeRemplissage & d.DomaineDisponibilite;
    // True when this single record covers all the weeks of the grid; two records that share those
    // weeks between them do not set it.
    const bool toutes = w == AGrille.DomaineDeRemplissage;
    const uint32_t places = uint32_t(AGrille.OzM[0].size());
    const uint32_t motSemaine = EncoderOccupation({true, toutes, false, false}, 0);
    PourChaquePlace(d.PlaceDebut, d.PlaceFin, places, [&](uint32_t p) {
        // The word is assigned whole, which clears any course number, so the records have to be
        // marked before the courses.
        PourChaqueSemaineDe(w, [&](uint32_t s) { AGrille.OzM[s][p] = motSemaine; });
        // Only a room group gets flags in entry 0; for another resource this routine leaves the
        // summary untouched.
        if (!AMulti)
            return;
        uint32_t& resume = AGrille.OzM[0][p];
        TypeDrapeauxOccupation f = DrapeauxOccupation(resume);
        if (d.Genre == TypeGenreDisponibilite::GRDisponibilite) {
            f.IndisponibleToutesSemaines = f.IndisponibleToutesSemaines || toutes;
            f.Indisponible = true;
        } else {
            f.VoeuToutesSemaines = f.VoeuToutesSemaines || toutes;
            f.Voeu = true;
        }
        resume = EncoderOccupation(f, NumeroOccupation(resume));
    });
}

} // namespace

// Returns a copy, or a default record when the number has no article, so the caller gets no
// separate sign that the record is missing.
TypeDisponibiliteRessource TDisponibiliteRessource::Get(TBaseXiOV& ABase, uint32_t ANumero)
{
    const TArticle<TypeDisponibiliteRessource>* a = ABase.XiDisponibiliteRessource()->GetArticle(ANumero);
    return a ? a->Contenu : TypeDisponibiliteRessource();
}

// Gathers the record numbers of the wanted genre first, then walks them, so a callback that
// changes the table does not disturb the list. Each kept record is made current before the call. A
// callback answering true ends the walk and becomes the result; false comes back when none does or
// no record matches.
bool ParcourirDisponibilitesRessourceCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre,
                                              TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine,
                                              bool AbSansFiltre)
{
    TGestionCourant_* curseurRessource = ABase.XiRessource()->_Courant();
    TXiDisponibiliteRessource* table = ABase.XiDisponibiliteRessource();
    TGestionCourant_* curseur = table->_Courant();
    TGardeCurseur garde{curseurRessource, curseur};
    const uint32_t ressource = curseurRessource->Numero();
    TypeDisponibiliteRessource masque;
    masque.NumeroRessource = ressource;
    masque.Genre = AGenre;
    const std::vector<uint32_t> numeros = table->FIndexParNumeroRessourceEtGenre->TrouverNumeros(masque, 2);
    bool resultat = false;
    for (uint32_t n : numeros) {
        const TArticle<TypeDisponibiliteRessource>* a = table->GetArticle(n);
        // A number gathered earlier may no longer have an article, for instance after a callback
        // deleted it.
        if (!a || (!AbSansFiltre && !DomainesSeRencontrent(a->Contenu.DomaineDisponibilite, ADomaine)))
            continue;
        curseur->Acceder(n);
        resultat = AppelerParcours(AMethode, AParametre);
        // The callback may have moved the resource cursor; the next one must see the resource
        // whose records are walked.
        curseurRessource->Acceder(ressource);
        if (resultat)
            break;
    }
    return resultat;
}

// Fills the shared grid in order: availability records, then courses, then the summary numbers of
// a room group. The resource must be current beforehand. ARoutine, when given, takes the place of
// the course walk and can reach the grid through GrilleAnnuelleCourante.
void RemplirGrilleAnnuelleRessourceCourante(TBaseXiOV& ABase, bool AAvecDisponibilites, const TypeDomaine& ADomaine,
                                            const std::function<void()>& ARoutine)
{
    TypePtrGrilleOzMSurLAnnee& ptr = GrilleAnnuelleCourante();
    PreparerGrilleAnnuelle(ABase, ptr);
    ttTypeGrilleOzMSurLAnnee& grille = *ptr;
    // Preparation keeps the weeks of an existing grid, so they are set after it and before
    // MarquerDisponibiliteDansGrille reads them.
    grille.DomaineDeRemplissage = ADomaine;
    // These weeks serve as indexes into OzM, which has no entry past 52.
    const TypeDomaine domaine = grille.DomaineDeRemplissage & DomainePlein;
    const bool multi = RessourceCouranteEstGroupeDeSalles(ABase);
    const uint32_t places = uint32_t(grille.OzM[0].size());

    if (AAvecDisponibilites) {
        const TMethodeParcours marquer = [&](void*) {
            MarquerDisponibiliteDansGrille(ABase, grille, multi);
            return false;
        };
        ParcourirDisponibilitesRessourceCourante(ABase, marquer, nullptr, TypeGenreDisponibilite::GRDisponibilite,
                                                 domaine, false);
        ParcourirDisponibilitesRessourceCourante(ABase, marquer, nullptr, TypeGenreDisponibilite::GRVoeu, domaine,
                                                 false);
    }

    if (ARoutine) {
        ARoutine();
    } else {
        const uint32_t nonPlace = ABase.ParametresTemps()->NONPLACE();
        const TMethodeParcours marquerCours = [&](void*) {
            const TArticle<TypeCours>* a = ABase.XiCours()->GetArticle(ABase.XiCours()->_Courant()->Numero());
            const TArticle<TypeRelationCours>* r =
                ABase.XiRelationCours()->GetArticle(ABase.XiRelationCours()->_Courant()->Numero());
            if (!a || !r)
                return false;
            const TypeCours& c = a->Contenu;
            if (c.ParenteCours == TypeParenteCours::CoursPere || c.Place == nonPlace || c.Duree == 0 ||
                c.Persistance == TypePersistance::epLocale)
                return false;
            // A week counts only when it is asked for and lies in both the relation and the
            // course: 1-20 asked, relation 10-30 and course 1-15 leave 10-15.
            const TypeDomaine w = domaine & r->Contenu.DomaineRelation & c.DomaineCours;
            const uint32_t numeroCours = a->FNumero;
            PourChaqueSemaineDe(w, [&](uint32_t s) {
                TypeTableauParPlace& semaine = grille.OzM[s];
                PourChaquePlaceDuCours(c, places, [&](uint32_t p) {
                    uint32_t& mot = semaine[p];
                    // For a room group the number is a count: three bookings of a place in week 5
                    // give 3 there. Otherwise it is the course number, and a later course at the
                    // same place and week replaces the earlier one.
                    const uint32_t numero = multi ? NumeroOccupation(mot) + 1 : numeroCours;
                    mot = (mot & ~MasqueNumeroOccupation) | (numero & MasqueNumeroOccupation);
                });
            });
            return false;
        };
        // Every booking counts: a course that books a room group three times uses three rooms.
        if (multi)
            ParcourirCoursDesSallesDuGroupeCourant(ABase, marquerCours, nullptr, true, false, domaine);
        else
            ParcourirCoursDeRessourceCourante(ABase, marquerCours, nullptr, false, false, domaine);
    }

    if (multi) {
        // The summary takes the greatest weekly count, not the sum: 3 in week 5 and 2 in week 6
        // give 3. plus is already masked, so or-ing it in leaves the flags alone.
        for (uint32_t p = 0; p < places; ++p) {
            uint32_t plus = 0;
            PourChaqueSemaineDe(domaine, [&](uint32_t s) { plus = std::max(plus, NumeroOccupation(grille.OzM[s][p])); });
            uint32_t& resume = grille.OzM[0][p];
            resume = (resume & ~MasqueNumeroOccupation) | plus;
        }
    }
}

namespace {

// CalculerRubriqueSurDomaine for the current resource, into the shared array.
void CalculerRubriqueRessourceCourante(TBaseXiOV& ABase, const TypeDomaine& ADomaine, TypeTableauParPlace& ATableau)
{
    const uint32_t places = uint32_t(ATableau.size());
    const uint32_t ressource = ABase.XiRessource()->_Courant()->Numero();
    if (ABase.RequetesSalles()->EstUnGroupeDeSalles(ressource)) {
        // The process-wide grid is set aside for the time of the fill.
        TypePtrGrilleOzMSurLAnnee gardee = std::move(GrilleAnnuelleCourante());
        // If the fill raises, the grid set aside goes back first, so the caller finds its own grid
        // again.
        try {
            RemplirGrilleAnnuelleRessourceCourante(ABase, true, ADomaine);
        } catch (...) {
            GrilleAnnuelleCourante() = std::move(gardee);
            throw;
        }
        TypePtrGrilleOzMSurLAnnee remplie = std::move(GrilleAnnuelleCourante());
        GrilleAnnuelleCourante() = std::move(gardee);
        const TypeTableauParPlace& resume = remplie->OzM[0];
        std::copy_n(resume.begin(), std::min(resume.size(), ATableau.size()), ATableau.begin());
        return;
    }

    // The weeks of unavailability and of wish of each place.
    std::vector<TypeDomaine> indispo(places), voeux(places);
    TXiDisponibiliteRessource* dispos = ABase.XiDisponibiliteRessource();
    for (uint32_t n : dispos->ListeDisponibilitesDeRessource(ressource, ADomaine)) {
        const TypeDisponibiliteRessource& d = dispos->GetArticle(n)->Contenu;
        const TypeDomaine w = d.DomaineDisponibilite & ADomaine;
        std::vector<TypeDomaine>& cible = d.Genre == TypeGenreDisponibilite::GRDisponibilite ? indispo : voeux;
        // Weeks add up across records: unavailable in 1-20 by one record and in 21-52 by another
        // makes 1-52, which counts as every week of a full year below, though neither record
        // covers it alone.
        PourChaquePlace(d.PlaceDebut, d.PlaceFin, places, [&](uint32_t p) { cible[p] = UnionDomaines(cible[p], w); });
    }
    const TypeDomaine traitement = ADomaine & DomainePlein;
    for (uint32_t p = 0; p < places; ++p) {
        TypeDrapeauxOccupation f = DrapeauxOccupation(ATableau[p]);
        // Unavailability wins over a wish in the same week: a wish for 1-10 with an unavailability
        // for 5-52 leaves 1-4.
        const TypeDomaine voeuSeul = DifferenceDomaines(voeux[p], indispo[p]);
        f.Indisponible = f.Indisponible || !indispo[p].EstVide();
        // One resource unavailable in every week is enough to set this when several share the
        // array. For an empty domain the equality holds too, but the encoder drops the flag unless
        // f.Indisponible is set.
        f.IndisponibleToutesSemaines = f.IndisponibleToutesSemaines || indispo[p] == traitement;
        f.Voeu = f.Voeu || !voeuSeul.EstVide();
        f.VoeuToutesSemaines = f.VoeuToutesSemaines || voeuSeul == traitement;
        // The numbers of the resources computed before this one into the same array stay.
        ATableau[p] = EncoderOccupation(f, NumeroOccupation(ATableau[p]));
    }

    const TMethodeParcours marquer = [&](void*) {
        const TArticle<TypeCours>* a = ABase.XiCours()->GetArticle(ABase.XiCours()->_Courant()->Numero());
        const TArticle<TypeRelationCours>* r =
            ABase.XiRelationCours()->GetArticle(ABase.XiRelationCours()->_Courant()->Numero());
        if (!a || !r)
            return false;
        const TypeCours& c = a->Contenu;
        if (c.ParenteCours == TypeParenteCours::CoursPere || !EstPlace(c.Etat))
            return false;
        // The array does not separate weeks, so one common week is enough to mark the place, and
        // two courses at the same place in different weeks give the several-courses number.
        if ((r->Contenu.DomaineRelation & c.DomaineCours & ADomaine).EstVide())
            return false;
        PourChaquePlaceDuCours(c, places, [&](uint32_t p) { MarquerCours(ATableau[p], a->FNumero); });
        return false;
    };
    ParcourirCoursDeRessourceCourante(ABase, marquer, nullptr, false, false, ADomaine);
}

} // namespace

// The array is cleared once here and not in the per-resource routine, so that related resources
// can add to what earlier ones wrote.
void CalculerRubriqueSurDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaineDeTraitement,
                                TypeTableauParPlace& ATableau, bool AAvecRessourcesApparentees)
{
    ViderTableauParPlace(&ATableau);
    if (!AAvecRessourcesApparentees) {
        CalculerRubriqueRessourceCourante(ABase, ADomaineDeTraitement, ATableau);
        return;
    }
    ParcourirRessourceEtRessourcesApparentees(ABase,
        true, false,
        [&](void*) {
            CalculerRubriqueRessourceCourante(ABase, ADomaineDeTraitement, ATableau);
            return false;
        },
        nullptr);
}

// Works on the current resource or, for a TD or Option, on its mother. With AAvecCoursDesParties
// the rubric's flags are kept and its numbers are rebuilt from the courses of the related
// resources; a Professeur or Salle stops at the rubric.
void CalculerOccupationRessourceCourante(TBaseXiOV& ABase, bool AAvecCoursDesParties, const TypeDomaine& ADomaine1,
                                         const TypeDomaine& ADomaine2, TypeTableauParPlace& ATableau)
{
    TGestionCourant_* curseur = ABase.XiRessource()->_Courant();
    TGardeCurseur garde(curseur);
    const TypeGenreRessource genreInitial = ABase.XiRessource()->GenreRessourceNumero(curseur->Numero());
    if (genreInitial == TypeGenreRessource::TD || genreInitial == TypeGenreRessource::Option)
        TRelationRessources::AccederRessourceMere(ABase);
    const uint32_t ressource = curseur->Numero();
    // Read again because the cursor may now stand on the mother, whose genre decides what follows.
    const TypeGenreRessource genre = ABase.XiRessource()->GenreRessourceNumero(ressource);
    // The rubric covers the weeks common to both domains, while the courses added further down are
    // taken over ADomaine2 alone.
    CalculerRubriqueSurDomaine(ABase, ADomaine1 & ADomaine2, ATableau, genre != TypeGenreRessource::Classe);
    if (!AAvecCoursDesParties || genre == TypeGenreRessource::Professeur || genre == TypeGenreRessource::Salle)
        return;
    // Courses left by the rubric would otherwise mix with those added below and could turn a place
    // into several courses.
    EffacerNumerosOccupation(ATableau);
    for (uint32_t r : RessourcesApparentees(ABase, ressource, 0))
        for (uint32_t c : ListerCoursDeRessourceSurDomaine(ABase, r, false, false, false, 0, false, ADomaine2))
            AjouterCoursAuTableauParPlace(ABase, c, r, ATableau, ADomaine2);
}

// An unknown number leaves the array untouched. The record's flag is set even if its weeks do not
// meet ADomaine, so the caller has to pick the records.
void AjouterDisponibiliteAuTableauParPlace(TBaseXiOV& ABase, uint32_t ANumeroDisponibilite,
                                           TypeTableauParPlace& ATableau, const TypeDomaine& ADomaine)
{
    const TArticle<TypeDisponibiliteRessource>* a = ABase.XiDisponibiliteRessource()->GetArticle(ANumeroDisponibilite);
    if (!a)
        return;
    const TypeDisponibiliteRessource& d = a->Contenu;
    // True when this record misses no week of ADomaine: for 1-20, a record of 1-52 gives true and
    // one of 1-10 gives false.
    const bool toutes = DifferenceDomaines(ADomaine, d.DomaineDisponibilite).EstVide();
    PourChaquePlace(d.PlaceDebut, d.PlaceFin, uint32_t(ATableau.size()), [&](uint32_t p) {
        TypeDrapeauxOccupation f = DrapeauxOccupation(ATableau[p]);
        if (d.Genre == TypeGenreDisponibilite::GRDisponibilite) {
            f.Indisponible = true;
            f.IndisponibleToutesSemaines = toutes;
        } else {
            f.Voeu = true;
            f.VoeuToutesSemaines = toutes;
        }
        ATableau[p] = EncoderOccupation(f, NumeroOccupation(ATableau[p]));
    });
}

// An existing TD or Option takes the records of its mother; its own are not read.
void AjouterDisponibilitesRessourceAuTableauParPlace(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                     TypeTableauParPlace& ATableau, const TypeDomaine& ADomaine)
{
    uint32_t ressource = ANumeroRessource;
    const TypeGenreRessource genre = ABase.XiRessource()->GenreRessourceNumero(ressource);
    if (ABase.XiRessource()->Existe(ressource)
        && (genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option))
        ressource = ABase.RequetesRessources()->NumeroMere(ressource);
    for (uint32_t n : ABase.XiDisponibiliteRessource()->ListeDisponibilitesDeRessource(ressource, ADomaine))
        AjouterDisponibiliteAuTableauParPlace(ABase, n, ATableau, ADomaine);
}

// Nothing is marked for an unknown course, one without a place, or one with no week in common. The
// course's state and parentage are not tested here, unlike in the rubric's walk, so they depend on
// the list the number came from.
void AjouterCoursAuTableauParPlace(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                   TypeTableauParPlace& ATableau, const TypeDomaine& ADomaine)
{
    const TArticle<TypeCours>* a = ABase.XiCours()->GetArticle(ANumeroCours);
    if (!a)
        return;
    const TypeCours& c = a->Contenu;
    if (c.Place == ABase.ParametresTemps()->NONPLACE())
        return;
    // The resource takes the course's place in the weeks of every relation it has with it: the
    // walk that listed the course may have kept it for a relation other than the first.
    const TypeDomaine semaines = ABase.XiRelationCours()->GetDomaineDeCoursEtRessource(ANumeroCours, ANumeroRessource);
    if ((semaines & c.DomaineCours & ADomaine).EstVide())
        return;
    PourChaquePlaceDuCours(c, uint32_t(ATableau.size()), [&](uint32_t p) { MarquerCours(ATableau[p], ANumeroCours); });
}

// The set has one bit per place and no weeks, so a record counts here whatever weeks it covers.
void PlacesDisponibiliteCoursDeGenre(TBaseXiOV& ABase, uint32_t ANumeroCours, TypeOccupation& APlaces,
                                     TypeGenreDisponibilite AGenre)
{
    if (APlaces.size() != size_t(ABase.ParametresTemps()->BitsetsParSemaine()))
        InitialiserOccupation(ABase, APlaces);
    ViderOccupation(APlaces);
    const uint32_t places = ABase.ParametresTemps()->PlacesParSemaine();
    TXiDisponibiliteCours* table = ABase.XiDisponibiliteCours();
    for (uint32_t n : table->NumerosArticlesDeCoursNumeroEtDeGenre(ANumeroCours, AGenre)) {
        const TypeDisponibiliteCours& d = table->GetArticle(n)->Contenu;
        PourChaquePlace(d.PlaceDebut, d.PlaceFin, places,
                        [&](uint32_t p) { TMethodesBitSet::IncludeBit(APlaces, uint16_t(p)); });
    }
}

void DefinirEcritureDisponibilites(IEcritureDisponibilites* AEcriture)
{
    GEcritureDisponibilites = AEcriture;
}

IEcritureDisponibilites* DonnerEcritureDisponibilites()
{
    return GEcritureDisponibilites;
}

namespace {

// Runs AEcrire in one transaction of the base: committed when it answers a success, rolled back
// otherwise (and when it raises, the exception going on).
template <class F>
TStatut EcrireEnTransaction(TBaseXiOV& ABase, F AEcrire)
{
    // Lives on the stack for this call and serves when no replacement is set, so AEcrire must not
    // keep the reference it receives.
    TEcritureDisponibilitesViaServices viaServices(ABase);
    IEcritureDisponibilites* ecriture = DonnerEcritureDisponibilites();
    if (!ecriture)
        ecriture = &viaServices;
    IPtr<ITransactionBase> transaction = ABase.CreerTransaction(false);
    TStatut reussi;
    try {
        reussi = AEcrire(*ecriture);
    } catch (...) {
        transaction->Rollback();
        throw;
    }
    if (reussi)
        transaction->Commit();
    else
        transaction->Rollback();
    return reussi;
}

} // namespace

// Writes one-place records over the whole year: places 4 and 5 unavailable give 4-4 and 5-5. The
// every-week flags are not used, and a place with both an unavailability and a wish gives two
// records. The first refusal is returned at once, which also rolls the deletion back.
TStatut EcrireDisponibilitesRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, const TypeTableauParPlace& ATableau)
{
    return EcrireEnTransaction(ABase, [&](IEcritureDisponibilites& AEcriture) {
        if (TStatut s = AEcriture.SupprimerDisponibilitesRessource(ANumeroRessource); !s)
            return s;
        for (uint32_t p = 0; p < uint32_t(ATableau.size()); ++p) {
            const TypeDrapeauxOccupation f = DrapeauxOccupation(ATableau[p]);
            if (f.Indisponible)
                if (TStatut s = AEcriture.AjouterDisponibiliteRessource(ANumeroRessource, p, p, DomainePlein,
                                                                        TypeGenreDisponibilite::GRDisponibilite);
                    !s)
                    return s;
            if (f.Voeu)
                if (TStatut s = AEcriture.AjouterDisponibiliteRessource(ANumeroRessource, p, p, DomainePlein,
                                                                        TypeGenreDisponibilite::GRVoeu);
                    !s)
                    return s;
        }
        return TStatut::Succes();
    });
}

TStatut EcrireDisponibilitesCoursDeGenre(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeOccupation& APlaces,
                                         TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine)
{
    const TParametresTemps& temps = *ABase.ParametresTemps();
    return EcrireEnTransaction(ABase, [&](IEcritureDisponibilites& AEcriture) {
        const bool annee = (ADomaine & DomainePlein) == DomainePlein;
        // For the whole year the genre is deleted outright; for part of it the removal is asked
        // over the week's places for ADomaine alone. It comes first, so an empty APlaces only
        // removes.
        TStatut enleve = annee ? AEcriture.SupprimerDisponibilitesCoursDuGenre(ANumeroCours, AGenre)
                               : AEcriture.EnleverDisponibiliteCours(ANumeroCours, 0, temps.PlacesParSemaine() - 1,
                                                                      ADomaine, AGenre);
        if (!enleve)
            return enleve;
        const TConversionGrilleHoraire& conversion = ConversionGrilleHoraire();
        const bool enConversion = conversion.AnciennesPlacesParJour != 0;
        // Signed arithmetic lets an empty set give -1 after the clipping below, so the loop does
        // not run; an unsigned value would wrap.
        int64_t derniere = int64_t(temps.PlacesParSemaine()) - 1;
        // APlaces is then read in the former grid's numbering: 10 places a day over 5 open days
        // end at 49.
        if (enConversion)
            derniere = int64_t(conversion.AnciennesPlacesParJour) * conversion.AnciensJoursOuvres.Count() - 1;
        // The set holds the places it was sized for; places past it are not in it.
        derniere = std::min<int64_t>(derniere, int64_t(APlaces.size()) * 32 - 1);
        int64_t p = 0;
        while (p <= derniere) {
            if (!TMethodesBitSet::BitIsIncluded(APlaces, uint16_t(p))) {
                ++p;
                continue;
            }
            // Extends the run while the next place is in the set: 3, 4, 5 and 9 give 3-5, then
            // 9-9, each added by one call.
            int64_t q = p;
            while (q + 1 <= derniere && TMethodesBitSet::BitIsIncluded(APlaces, uint16_t(q + 1)))
                ++q;
            uint32_t debut = uint32_t(p), fin = uint32_t(q);
            // Advances before the conversion, since the continue below would otherwise meet the
            // same run for ever. A run whose conversion answers false is left out without failing
            // the writing.
            p = q + 1;
            if (enConversion && !ConvertirIntervallePlaces(debut, fin, temps))
                continue;
            if (TStatut s = AEcriture.AjouterDisponibiliteCours(ANumeroCours, debut, fin, ADomaine, AGenre); !s)
                return s;
        }
        return TStatut::Succes();
    });
}

bool ConvertirIntervallePlaces(uint32_t& APlaceDebut, uint32_t& APlaceFin, const TParametresTemps& AParametresTemps)
{
    return ConvertirIntervalleGrille(APlaceDebut, APlaceFin, AParametresTemps);
}

// Any value other than 0 makes EcrireDisponibilitesCoursDeGenre read its places in the former
// grid, for the whole process, until 0 is set again.
void DefinirPlacesParJourAncienneGrille(uint32_t APlacesParJour)
{
    ConversionGrilleHoraire().AnciennesPlacesParJour = APlacesParJour;
}

// Setting this alone does not start a conversion; the test looks at the places per day.
void DefinirPlacesParHeureAncienneGrille(uint32_t APlacesParHeure)
{
    ConversionGrilleHoraire().AnciennesPlacesParHeure = APlacesParHeure;
}

} // namespace orv

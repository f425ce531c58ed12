/*
 * Keeps the stored occupation figures of resources up to date by marking first and recomputing
 * later. Marking adds resource numbers to a set held by the base; the set is then processed in
 * bulk, or one resource is brought up to date just before its text is built. The recomputation
 * works on the current resource: it withdraws the mark, walks the courses (or measures peak use
 * for a room group), writes the row and signals the sorted lists. Table cursors are shared, so
 * walks that move them take a TGardeCurseur first.
 */
#include "business/cumuls/MiseAJourOccupation.h"

#include "business/cumuls/CumulsFamilles.h"
#include "business/cumuls/EtatOccupationBase.h"
#include "business/cumuls/ParametresOccupation.h"
#include "business/cumuls/Ponderer.h"
#include "business/cumuls/TauxOccupation.h"
#include "business/parcours/GardeCurseur.h"
#include "business/parcours/Parcours.h"
#include "business/ressources/Salle.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Famille.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationFamille.h"

namespace orv {

namespace {

// The totals of one recomputation.
struct TTotauxOccupation
{
    // Read once per resource: the base's settings and whether it cumulates families are found
    // from the base at each ask, too dear for every course relation.
    const TParametresOccupation& Parametres;
    // True only when the family table exists and at least one family is listed; without it the
    // weekly and monthly distribution is skipped.
    bool AvecCumuls = false;
    // Summed in 64 bits over the whole walk and narrowed to 32 bits when stored in the row.
    int64_t TotalAnnuel = 0, TotalAffiche = 0, TotalAnnuelPondere = 0, TotalAffichePondere = 0;
};

TypeTableauIndices& Marquees(TBaseXiOV& ABase)
{
    return MiseAJourOccupations(ABase).Ressources;
}

bool EstGroupeDeSallesOccupation(const TypeRessource& ARessource)
{
    // A room that stands for itself alone (NombreSalles of 1) is not a group: its minutes are
    // summed like those of a class.
    return ARessource.Genre == TypeGenreRessource::Salle && ARessource.NombreSalles > 1;
}

bool EstMarquee(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return EstDansTableauIndices(Marquees(ABase), ANumeroRessource);
}

// The contribution of the current course relation to the current resource's totals; a teacher's
// courses are also weighted and cumulated by family.
bool CumulerRelationCourante(TBaseXiOV& ABase, TTotauxOccupation& ATotaux, bool AProfesseur)
{
    const TypeCours& c = ABase.XiCours()->_Courant()->Contenu;
    // Nothing is added for these courses. The return value is false for skipped and counted
    // relations alike, so it does not tell whether the relation contributed.
    if (c.ParenteCours == TypeParenteCours::CoursPere || c.Persistance == TypePersistance::epLocale)
        return false;
    const TypeRelationCours& rel = ABase.XiRelationCours()->_Courant()->Contenu;
    const TParametresOccupation& p = ATotaux.Parametres;
    // Only weeks common to the relation and the course count. With a relation on weeks 1 to 10 and
    // a course on weeks 5 to 20, weeks 5 to 10 remain; if weeks 8 to 30 are displayed, the
    // displayed figure covers weeks 8 to 10.
    const TypeDomaine semaines = rel.DomaineRelation & c.DomainePotentiel;
    const int32_t affiche =
        DureePlaceeCoursCourantSurDomaine(ABase, p, semaines & p.FDomaineAffichage, p.FOccupationCompterCoursNonPlaces);
    const int32_t annuel = DureePlaceeCoursCourantSurDomaine(ABase, p, semaines, p.FOccupationCompterCoursNonPlaces);
    ATotaux.TotalAffiche += affiche;
    ATotaux.TotalAnnuel += annuel;
    if (!AProfesseur)
        return false;
    // Weighted course by course, since each course carries its own weighting number; the plain
    // totals could not be weighted afterwards.
    const int32_t affichePondere = DureePonderee(ABase, affiche, c.NumeroPonderation);
    const int32_t annuelPondere = DureePonderee(ABase, annuel, c.NumeroPonderation);
    ATotaux.TotalAffichePondere += affichePondere;
    ATotaux.TotalAnnuelPondere += annuelPondere;
    // Tested after the weighted totals are added, because those are stored for a teacher even when
    // no family is cumulated.
    if (!ATotaux.AvecCumuls)
        return false;
    TypeFixedArrayOfValeurHebdomadaire hebdo1, hebdo2;
    TFixedArrayOfValeurMensuelle mensuel1, mensuel2;
    RepartirServiceCoursCourant(ABase, semaines, hebdo1, hebdo2, mensuel1, mensuel2);
    CumulerCoursCourant(ABase, ABase.XiRessource()->_Courant()->Numero(), c.NumeroMatiere, uint32_t(affiche),
                        uint32_t(affichePondere), uint32_t(annuel), uint32_t(annuelPondere), hebdo1, hebdo2, mensuel1,
                        mensuel2);
    return false;
}

QString TexteMinutes(int32_t AMinutes, bool AEnCentiemes, bool AFormat, const QString& AUniteHeure)
{
    // The unit and the two flags are passed in another order than they are received. Both flags
    // are bool, so swapping them would still compile.
    return TexteDureeOccupation(AMinutes, AUniteHeure, AFormat, AEnCentiemes);
}

} // namespace

TypeEnregistrementMiseAJour& MiseAJourOccupations(TBaseXiOV& ABase)
{
    return TEtatOccupationBase::De(ABase).Enregistrement();
}

void DefinirSignalementTriRessources(TBaseXiOV& ABase, std::function<void(TypeGenreRessource)> ASignalement)
{
    // Replaces the previous callback; an empty function turns the signal off.
    TEtatOccupationBase::De(ABase).SignalementTri = std::move(ASignalement);
}

// ---- marking

void MarquerRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    AjouterDansTableauIndices(ANumeroRessource, Marquees(ABase));
}

void MarquerRessourceEtMere(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    MarquerRessource(ABase, ANumeroRessource);
    const uint32_t mere = ABase.RequetesRessources()->NumeroMere(ANumeroRessource);
    // A resource without a mother gives 0, and one that is its own mother is already marked.
    if (mere != 0 && mere != ANumeroRessource)
        MarquerRessource(ABase, mere);
}

void MarquerRessources(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources)
{
    for (uint32_t r : ARessources)
        MarquerRessourceEtMere(ABase, r);
}

bool MarquerRessourceCourante(TBaseXiOV& ABase, void*)
{
    // The unused pointer parameter gives this function the form of a visitor, so that the course
    // walk can call it once the base is bound.
    const uint32_t n = ABase.XiRessource()->_Courant()->Numero();
    if (n == 0)
        return false;
    MarquerRessource(ABase, n);
    // Here the mother is marked for rooms only, while MarquerRessourceEtMere marks it whatever the
    // genre.
    if (ABase.XiRessource()->_Courant()->Contenu.Genre == TypeGenreRessource::Salle) {
        const uint32_t mere = ABase.RequetesRessources()->NumeroMere(n);
        if (mere != 0 && mere != n)
            MarquerRessource(ABase, mere);
    }
    return false;
}

void MarquerToutesLesRessources(TBaseXiOV& ABase)
{
    TXiRessource* t = ABase.XiRessource();
    // Each turn of the loop moves the resource cursor, so the guard has to span the whole loop.
    TGardeCurseur garde{t->_Courant()};
    for (uint32_t n : t->IndexCreation()->NumerosArticles())
        if (t->_Courant()->Acceder(n))
            MarquerRessourceCourante(ABase);
}

void MarquerRessourcesDesCoursDeLaFamille(TBaseXiOV& ABase, uint32_t ANumeroRelationFamille)
{
    // The family must be one of subjects, because the element number of the relation is used below
    // as a subject number. A missing relation or a family of another genre marks nothing.
    TypeRelationFamille r;
    if (!ABase.XiRelationFamille()->TryGet(ANumeroRelationFamille, r)
        || !ABase.XiFamille()->EstUneFamilleDuGenre(r.NumeroFamille, TypeGenreFamilles::GF_Matieres))
        return;
    TXiCours* cours = ABase.XiCours();
    TypeCours masque;
    masque.NumeroMatiere = r.NumeroElement;
    TGardeCurseur garde{cours->_Courant()};
    // Each course of the subject is made current in turn, because the resource walk starts from
    // the current course.
    for (uint32_t n : cours->FIndexParMatiere->TrouverNumeros(masque))
        if (cours->_Courant()->Acceder(n))
            ParcourirRessourcesDuCoursCourant(ABase, std::bind_front(&MarquerRessourceCourante, std::ref(ABase)),
                                              nullptr, false, DomainePlein, true);
}

void ViderRessourcesAMettreAJour(TBaseXiOV& ABase)
{
    ViderTableauIndices(Marquees(ABase));
}

void ReinitialiserRessourcesAMettreAJour(TBaseXiOV& ABase)
{
    ReinitialiserTableauIndices(Marquees(ABase));
}

// ---- processing

bool RetirerRessourceCourante(TBaseXiOV& ABase)
{
    return RetirerDeTableauIndices(ABase.XiRessource()->_Courant()->Numero(), Marquees(ABase));
}

void MettreAJourRessourceCouranteSiMarquee(TBaseXiOV& ABase)
{
    TypeEnregistrementMiseAJour& e = MiseAJourOccupations(ABase);
    TGestionCourant_* c = ABase.XiRessource()->_Courant();
    // The mark is not withdrawn here but by the processing function, which for the base's own
    // record is MettreAJourTauxOccupationRessourceCourante.
    if (e.Traitement && c->Numero() != 0 && ABase.XiRessource()->Existe(c->Numero()) && EstMarquee(ABase, c->Numero()))
        e.Traitement(ABase);
}

void MettreAJourRessourceSiMarquee(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    // Tested before the cursor is touched, so asking for an unmarked resource, as the text
    // functions do at every call, stays cheap.
    if (!EstMarquee(ABase, ANumeroRessource))
        return;
    TGestionCourant_* c = ABase.XiRessource()->_Courant();
    TGardeCurseur garde{c};
    // A marked number that can no longer be made current has nothing to recompute. Its mark is
    // dropped so that it is not tried again.
    if (c->Acceder(ANumeroRessource))
        MettreAJourRessourceCouranteSiMarquee(ABase);
    else
        RetirerDeTableauIndices(ANumeroRessource, Marquees(ABase));
}

void MettreAJourDerniereRessourceMarquee(TBaseXiOV& ABase)
{
    TEtatOccupationBase& etat = TEtatOccupationBase::De(ABase);
    // Inside MettreAJourRessourcesMarquees the record is the one being processed, which may differ
    // from the base's own; outside it, the base's own is used.
    TypeEnregistrementMiseAJour& e = etat.EnCours ? *etat.EnCours : etat.Enregistrement();
    if (e.Ressources.NombreElements == 0)
        return;
    // The set is numbered from 1: with 12, 5 and 31 marked, the count is 3 and element 3 is 31.
    // The number is copied first because the processing may change the set.
    const uint32_t n = e.Ressources[e.Ressources.NombreElements];
    TGestionCourant_* c = ABase.XiRessource()->_Courant();
    if (c->Acceder(n) && e.Traitement)
        e.Traitement(ABase);
    // Done even when the resource could not be reached or there is no processing function. Without
    // it the count would not go down and the loop of MettreAJourRessourcesMarquees would never
    // end. The standard processing has already withdrawn the mark from the base's own record, but
    // not from a different one.
    RetirerDeTableauIndices(n, e.Ressources);
}

void MettreAJourRessourcesMarquees(TBaseXiOV& ABase, TypeEnregistrementMiseAJour& AEnregistrement,
                                   const TAvecPatience& APatience)
{
    // Leaves before the waiting box opens when there is nothing to do.
    if (AEnregistrement.Ressources.NombreElements == 0)
        return;
    TEtatOccupationBase& etat = TEtatOccupationBase::De(ABase);
    // Kept so that a nested call, started by a processing function, gives the outer record back
    // when it ends.
    TypeEnregistrementMiseAJour* precedent = etat.EnCours;
    etat.EnCours = &AEnregistrement;
    TGardeCurseur garde{ABase.XiRessource()->_Courant()};
    try {
        ExecuterSousPatience(APatience, Txt_(u"SupMAJRessourceA") + QLatin1Char(' ') + AEnregistrement.Libelle, [&] {
            // The count is read again at each turn, so resources marked during the processing are
            // handled in the same run.
            while (AEnregistrement.Ressources.NombreElements > 0)
                MettreAJourDerniereRessourceMarquee(ABase);
        });
    } catch (...) {
        // The record belongs to the caller; a pointer left here after an exception could outlive
        // it.
        etat.EnCours = precedent;
        throw;
    }
    etat.EnCours = precedent;
}

// ---- recomputation

int32_t DureePlaceeCoursCourantSurDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine, bool ACompterNonPlaces)
{
    // Suits a single question. A walk over many relations reads the parameters once and calls the
    // other overload.
    return VolumeCoursCourantSurDomaine(ABase, ADomaine, ACompterNonPlaces, false);
}

int32_t DureePlaceeCoursCourantSurDomaine(TBaseXiOV& ABase, const TParametresOccupation& AParametres,
                                          const TypeDomaine& ADomaine, bool ACompterNonPlaces)
{
    return VolumeCoursCourantSurDomaine(ABase, AParametres, ADomaine, ACompterNonPlaces, false);
}

namespace {

// What the recomputation of a resource finds from the base. Each is found through the base's
// attached objects (a look-up of a few hundred instructions): a walk over every resource finds
// them once, not five times a resource.
struct TOccupationDeLaBase
{
    // Both members are references into objects attached to the base, so this structure is meant
    // for the length of one call or one walk.
    TEtatOccupationBase& Etat;
    const TParametresOccupation& Parametres;
};

TOccupationDeLaBase OccupationDeLaBase(TBaseXiOV& ABase)
{
    return {TEtatOccupationBase::De(ABase), ParametresOccupation(ABase)};
}

void MettreAJourTauxRessourceCourante(TBaseXiOV& ABase, const TOccupationDeLaBase& AOccupation)
{
    TXiRessource* table = ABase.XiRessource();
    TGestionCourant<TypeRessource>* c = table->_Courant();
    const uint32_t n = c->Numero();
    // Comes before the existence check, so that a resource since deleted does not stay marked.
    RetirerDeTableauIndices(n, AOccupation.Etat.Enregistrement().Ressources);
    TypeRessource r;
    if (n == 0 || !table->TryGet(n, r))
        return;
    if (EstGroupeDeSallesOccupation(r)) {
        // The most rooms of the group in use at once over the whole week, over the year and over
        // the weeks shown (the cursor stands on the group).
        const uint32_t places = ABase.ParametresTemps()->PlacesParSemaine();
        // Places are numbered from 0: a week of 240 places ends at 239. The test for 0 avoids the
        // unsigned wrap to 4294967295.
        const uint32_t derniere = places == 0 ? 0 : places - 1;
        r.TauxOccupation1 = int32_t(OccupationMaxSurPlaces(ABase, DomainePlein, 0, derniere));
        r.TauxOccupation2 =
            int32_t(OccupationMaxSurPlaces(ABase, AOccupation.Parametres.FDomaineAffichage, 0, derniere));
    } else {
        TTotauxOccupation e{AOccupation.Parametres};
        e.AvecCumuls = AOccupation.Etat.Cumuls() != nullptr && !AOccupation.Etat.Familles().empty();
        const bool professeur = r.Genre == TypeGenreRessource::Professeur;
        // The walk adds to the teacher's cumulations, so they are emptied first; otherwise a
        // second recomputation would count every course twice.
        if (professeur)
            ViderCumulsRessourceCourante(ABase);
        {
            // The block ends the guard on the course and relation cursors before the resource row
            // is written.
            TGardeCurseur garde{ABase.XiCours()->_Courant(), ABase.XiRelationCours()->_Courant()};
            ParcourirCoursDeRessourceCourante(
                ABase, [&](void*) { return CumulerRelationCourante(ABase, e, professeur); }, nullptr, false, true,
                DomainePlein);
        }
        // Figure 1 covers the whole year and figure 2 the weeks displayed, the same split as for
        // the room groups above.
        r.TauxOccupation1 = int32_t(e.TotalAnnuel);
        r.TauxOccupation2 = int32_t(e.TotalAffiche);
        // For other genres the weighted fields keep the values read from the row, since nothing
        // was weighted.
        if (professeur) {
            r.OccupationPondere1 = int32_t(e.TotalAnnuelPondere);
            r.OccupationPondere2 = int32_t(e.TotalAffichePondere);
        }
    }
    table->ModifierArticle(n, r);
    c->Acceder(n);
    // Signalled after the row is written, so that a list sorting again can read the new figures.
    // When all resources are recomputed, this happens once per resource of these genres.
    const std::function<void(TypeGenreRessource)>& signalement = AOccupation.Etat.SignalementTri;
    if (signalement
        && (r.Genre == TypeGenreRessource::Professeur || r.Genre == TypeGenreRessource::Classe
            || r.Genre == TypeGenreRessource::Salle))
        signalement(r.Genre);
}

} // namespace

void MettreAJourTauxOccupationRessourceCourante(TBaseXiOV& ABase)
{
    // Looks up the state and parameters for this one resource; the loop over all resources shares
    // a single look-up.
    MettreAJourTauxRessourceCourante(ABase, OccupationDeLaBase(ABase));
}

void MettreAJourTauxOccupationRessources(TBaseXiOV& ABase)
{
    // Comes before the loop because each recomputation reads the family table and list to decide
    // whether to cumulate.
    PreparerFamillesCumulees(ABase);
    const TOccupationDeLaBase occupation = OccupationDeLaBase(ABase);
    TXiRessource* t = ABase.XiRessource();
    TGardeCurseur garde{t->_Courant()};
    for (uint32_t n : t->IndexCreation()->NumerosArticles())
        if (t->_Courant()->Acceder(n))
            MettreAJourTauxRessourceCourante(ABase, occupation);
}

// ---- texts

QString TexteOccupationPonderee(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AEnCentiemes, bool AFormat,
                                const QString& AUniteHeure)
{
    // The stored figure may be stale while the resource is marked, so it is brought up to date
    // before the row is read.
    MettreAJourRessourceSiMarquee(ABase, ANumeroRessource);
    TypeRessource r;
    if (!ABase.XiRessource()->TryGet(ANumeroRessource, r) || r.OccupationPondere1 == 0)
        return QString();
    return TexteMinutes(r.OccupationPondere1, AEnCentiemes, AFormat, AUniteHeure);
}

int32_t DureeRessourceSurSemaine(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ASemaine)
{
    // Weeks are numbered from 1, so 0 is refused like a week past the end of the year.
    if (ASemaine < 1 || ASemaine > TypeDomaine::NombreSemainesAnnee || !ABase.XiRessource()->Existe(ANumeroRessource))
        return 0;
    TypeDomaine semaine;
    semaine.Ajouter(ASemaine);
    const TParametresOccupation& parametres = ParametresOccupation(ABase);
    const bool nonPlaces = parametres.FOccupationCompterCoursNonPlaces;
    int32_t total = 0;
    TGardeCurseur garde{ABase.XiRessource()->_Courant(), ABase.XiCours()->_Courant(),
                        ABase.XiRelationCours()->_Courant()};
    if (!ABase.XiRessource()->_Courant()->Acceder(ANumeroRessource))
        return 0;
    // A room group's bookings by one course are visited once, on the last of them: the course
    // holds the group in the weeks of all of them.
    const bool groupeDeSalles = EstGroupeDeSallesOccupation(ABase.XiRessource()->_Courant()->Contenu);
    (void)ParcourirCoursDeRessourceCourante(
        ABase,
        [&](void*) {
            const TypeCours& c = ABase.XiCours()->_Courant()->Contenu;
            if (c.ParenteCours == TypeParenteCours::CoursPere || c.Persistance == TypePersistance::epLocale)
                return false;
            const TypeRelationCours& rel = ABase.XiRelationCours()->_Courant()->Contenu;
            // Suppose one course books a group on weeks 1 to 5 and again on weeks 6 to 10, and
            // week 3 is asked. The single visit falls on the second booking, whose own weeks miss
            // week 3; the weeks of both bookings together contain it.
            const TypeDomaine semainesRelation =
                groupeDeSalles ? ABase.XiRelationCours()->GetDomaineDeCoursEtRessource(rel.NumeroCours, ANumeroRessource)
                               : rel.DomaineRelation;
            // The last intersection leaves one week at most, so a course absent that week has an
            // empty domain here.
            total += DureePlaceeCoursCourantSurDomaine(ABase, parametres, semainesRelation & c.DomainePotentiel & semaine,
                                                       nonPlaces);
            return false;
        },
        nullptr, false, true, semaine);
    return total;
}

QString TexteChargeRessourceSemaine(TBaseXiOV& ABase, uint32_t ASemaine, uint32_t ANumeroRessource)
{
    const int32_t minutes = DureeRessourceSurSemaine(ABase, ANumeroRessource, ASemaine);
    if (minutes == 0)
        return QString();
    TypeDomaine semaine;
    semaine.Ajouter(ASemaine);
    TypeRessource r;
    // A room group counts rooms, not time: its minutes alone.
    if (ABase.XiRessource()->TryGet(ANumeroRessource, r) && EstGroupeDeSallesOccupation(r))
        return TexteDureeOccupation(minutes, QStringLiteral("h"), false, false);
    return FormaterValeurPonderee(ABase, ANumeroRessource, minutes, semaine, QStringLiteral("h"), false, false,
                                  ModeValeurSurDisponible);
}

QString TexteEcartOccupationPonderee(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AEnCentiemes, bool AFormat,
                                     const QString& AUniteHeure)
{
    MettreAJourRessourceSiMarquee(ABase, ANumeroRessource);
    TypeRessource r;
    // Equal figures mean that the weighting changes nothing, and the text is then empty rather
    // than a zero duration.
    if (!ABase.XiRessource()->TryGet(ANumeroRessource, r) || r.OccupationPondere1 == r.TauxOccupation1)
        return QString();
    // The difference keeps its sign: 1080 weighted minutes against 1020 give 60, and 960 against
    // 1020 give -60.
    return TexteMinutes(r.OccupationPondere1 - r.TauxOccupation1, AEnCentiemes, AFormat, AUniteHeure);
}

} // namespace orv

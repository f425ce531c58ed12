/*
 * Lets the user change which rooms make up a room group, then writes the result to the base.
 * PreparerCompositionGroupe takes the group under the resource cursor and builds the state.
 * AjouterSalle and RetirerSalle write nothing to the base; their changes go through
 * CalculerBesoinsGroupe, which recounts the grids and lays the rows out again.
 * ListerSallesCandidates grades the rooms that could join against the same grids.
 * AppliquerCompositionGroupe does the writing, and TerminerCompositionGroupe drops the state and
 * gives the courses their saved extraction back.
 */
#include "rules/extraction/CompositionGroupeSalles.h"
#include "rules/extraction/Messages.h"

#include "business/occupation/Occupation.h"
#include "business/occupation/OccupationRessource.h"
#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/ressources/TableauCardinaux.h"
#include "business/services/EnveloppesRessources.h"
#include "business/sites/UsedSites.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/RefusCumules.h"
#include "rules/traitement/ParametresTraitement.h"
#include "rules/extraction/EcransExtraction.h"
#include "rules/extraction/ExtractionCours.h"
#include "rules/extraction/ExtractionRessources.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/visu/RequetesVisuRessources.h"

#include <algorithm>
#include <functional>

namespace orv {

namespace {

using GR = TypeGenreRessource;

// Member of the courses' families that keeps the user's extraction while the group's courses
// are shown in its place.
constexpr uint32_t cMembreExtractionSauvegardee = 6;

QString MsgGroupeDepasseLignes(int32_t ALignes)
{
    return QStringLiteral("Le groupe de salles dépasse %1 lignes : la composition reste inchangée.").arg(ALignes);
}

// An occupation word holds a count in its low bits and flags such as BitIndispo beside it. The
// count is masked out before it is compared; adding or taking 1 on the whole word changes just the
// count while it stays within its bits.
uint32_t CompteOccupation(uint32_t AMot) { return AMot & MasqueNumeroOccupation; }
bool Indisponible(uint32_t AMot) { return (AMot & BitIndispo) != 0; }

void PourChaqueSemaine(const TypeDomaine& ADomaine, const std::function<void(uint32_t)>& AAction)
{
    for (uint32_t s = 1; s <= TypeDomaine::NombreSemainesAnnee; ++s)
        if (SemaineDansDomaine(s, ADomaine.Masquee()))
            AAction(s);
}

bool CoursPlaceNonPere(const TypeCours& ACours)
{
    return ACours.ParenteCours != TypeParenteCours::CoursPere &&
           (ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose);
}

} // namespace

// What one editing of a group works on; FEtat is null while none is open.
struct TCompositionGroupeSalles::TEtat
{
    // The group's own yearly grid as the editing found it; the two grids below are made again
    // from it whenever the rooms of the slots change.
    TypePtrGrilleOzMSurLAnnee Annuelle;
    // The group's occupation without the rooms taken out, plus the own courses of the rooms added.
    // The maxima and the grading of candidate rooms come from it.
    TypePtrGrilleOzMSurLAnnee Besoins;
    // Starts like Besoins, without the removed rooms' courses, and loses 1 where an added room can
    // take a course that week. Its index 0 is used apart: per place, the number of added rooms
    // free there in every week.
    TypePtrGrilleOzMSurLAnnee Disponibles;
    // Rows count from 1 and 0 marks an empty one; CalculerBesoinsGroupe puts the free rows first,
    // then the rooms without a gap.
    TTableauCardinaux Salles;
    TypeDomaine Traitement;
    uint32_t Places = 0;
};

TCompositionGroupeSalles::TCompositionGroupeSalles(const TContexteExtraction& AContexte,
                                                   const TParametresTraitement& ATraitement,
                                                   TLimitesCompositionGroupe ALimites)
    : C(AContexte), FTraitement(ATraitement), FLimites(ALimites)
{
}

// Defined here because FEtat owns a TEtat, whose full definition is needed to destroy it.
TCompositionGroupeSalles::~TCompositionGroupeSalles() = default;

uint32_t TCompositionGroupeSalles::SalleDeLigne(int32_t ALigne) const
{
    return FEtat ? FEtat->Salles.GetElement(ALigne) : 0;
}

void TCompositionGroupeSalles::PreparerCompositionGroupe()
{
    TGardeCurseur garde{C.Base.XiRessource()->_Courant()};
    auto etat = FairePossede<TEtat>();
    etat->Traitement = FTraitement.GetDomaine(TypeSelectionDomaineTraitement::dt_Seance);
    etat->Places = C.Base.ParametresTemps()->PlacesParSemaine();
    etat->Annuelle = CreerGrilleAnnuelle(etat->Traitement, etat->Places);
    etat->Besoins = CreerGrilleAnnuelle(etat->Traitement, etat->Places);
    etat->Disponibles = CreerGrilleAnnuelle(etat->Traitement, etat->Places);

    // The group edited is the one the resource cursor stands on at the call, so the caller places
    // the cursor first; the annual grid below is filled for that same current resource.
    FGroupe = C.Base.XiRessource()->_Courant()->Numero();
    TypeRessource groupe;
    // A group that cannot be read gets a maximum of 0, and AjouterSalle then refuses each room.
    FNombreSallesMax = C.Base.XiRessource()->TryGet(FGroupe, groupe) ? groupe.NombreSalles : 0;

    RemplirGrilleAnnuelleRessourceCourante(C.Base, true, DomainePlein);
    if (const TypePtrGrilleOzMSurLAnnee& annuelle = GrilleAnnuelleCourante()) {
        // The copies keep the processing weeks as their own week set.
        for (size_t s = 0; s < annuelle->OzM.size() && s < etat->Annuelle->OzM.size(); ++s)
            CopierTableauParPlace(annuelle->OzM[s], etat->Annuelle->OzM[s]);
    }

    FSallesAjoutees = 0;
    FSallesInitiales = 0;
    FLignesLibres = 0;
    FMaxAnnee = 0;
    FMaxTraitement = 0;
    etat->Salles.SetCount(FLimites.NombreLignes);
    TXiRelationRessources* relations = C.Base.XiRelationRessources();
    // The group's rooms are the second resource of its room-to-room links. Its link to itself is
    // passed over, or the group would appear among its own rooms.
    for (uint32_t n : relations->NumerosArticlesDeRessource1Numero(FGroupe)) {
        TypeRelationRessources rel;
        if (!relations->TryGet(n, rel) || rel.GenreRessource1 != GR::Salle || rel.GenreRessource2 != GR::Salle ||
            rel.NumeroRessource2 == FGroupe)
            continue;
        // A group holding more rooms than the list has rows shows the first ones.
        if (FSallesInitiales >= FLimites.NombreLignes)
            break;
        etat->Salles.SetElement(++FSallesInitiales, rel.NumeroRessource2);
    }
    FSallesRetirees.clear();
    FEtat = std::move(etat);
    (void)CalculerBesoinsGroupe();
}

// Builds both working grids anew from Annuelle instead of correcting them, so that additions,
// removals and undone steps leave no remainder, whatever their order.
void TCompositionGroupeSalles::RecalculerGrillesGroupe()
{
    // The group's courses without those of the rooms taken out; week 0 of the needs counts, per
    // place, the rooms free there every week.
    const ttTypeGrilleOzMSurLAnnee& annuelle = *FEtat->Annuelle;
    ttTypeGrilleOzMSurLAnnee& occupation = *FEtat->Besoins;
    ttTypeGrilleOzMSurLAnnee& besoins = *FEtat->Disponibles;
    for (size_t s = 0; s < annuelle.OzM.size(); ++s)
        CopierTableauParPlace(annuelle.OzM[s], occupation.OzM[s]);
    // Done before the copy below, so that both grids lack these courses.
    RetirerOccupationSallesRetirees(occupation);
    for (size_t s = 0; s < occupation.OzM.size(); ++s)
        CopierTableauParPlace(occupation.OzM[s], besoins.OzM[s]);
    // Index 0 came with the copy and must be emptied, since CompterSalleAjoutee counts up from it.
    ViderTableauParPlace(&besoins.OzM[0]);
    // The rooms added to the slots are no room of the group in the base yet: what they can take
    // of the group's courses is counted from their own courses, place by place.
    for (int32_t i = 1; i <= FEtat->Salles.Count(); ++i)
        if (const uint32_t salle = FEtat->Salles.GetElement(i);
            salle != 0 && C.Base.RequetesSalles()->NumeroGroupeDeSalles(salle) == 0)
            CompterSalleAjoutee(salle);
}

// A place free all year adds 1 to index 0 and its weeks are left alone. Elsewhere each week is
// settled by itself: where the room is busy, Besoins rises by 1; where it is free, Disponibles
// falls by 1 if a count remains. A room whose one course holds places 10 and 11 in weeks 3 and 4
// raises Besoins there in those weeks, lowers Disponibles there in the other weeks, and adds 1 to
// index 0 at the remaining places.
void TCompositionGroupeSalles::CompterSalleAjoutee(uint32_t ASalle)
{
    ttTypeGrilleOzMSurLAnnee& occupation = *FEtat->Besoins;
    ttTypeGrilleOzMSurLAnnee& besoins = *FEtat->Disponibles;
    // Per place of the week, the year's weeks the room is busy there with its courses placed in
    // the processing weeks.
    std::vector<uint64_t> occupees(FEtat->Places, 0);
    TXiRelationCours* relations = C.Base.XiRelationCours();
    TXiCours* cours = C.Base.XiCours();
    for (uint32_t r : relations->ListeRelationsDeRessource(ASalle, FEtat->Traitement)) {
        TypeRelationCours rel;
        TypeCours c;
        if (!relations->TryGet(r, rel) || !cours->TryGet(rel.NumeroCours, c) || !CoursPlaceNonPere(c))
            continue;
        // The room is busy in the weeks common to the link and the course. As a bit mask, a week
        // taken by two courses is marked once.
        const uint64_t semaines = (rel.DomaineRelation & c.DomaineCours).Masquee();
        for (uint32_t p = c.Place; p < c.Place + c.Duree && p < FEtat->Places; ++p)
            occupees[p] |= semaines;
    }
    for (uint32_t p = 0; p < FEtat->Places; ++p) {
        if (occupees[p] == 0) {
            if (p < besoins.OzM[0].size())
                ++besoins.OzM[0][p];
            continue;
        }
        for (uint32_t s = 1; s <= TypeDomaine::NombreSemainesAnnee && s < occupation.OzM.size(); ++s) {
            if (p >= occupation.OzM[s].size())
                continue;
            if (SemaineDansDomaine(s, occupees[p]))
                ++occupation.OzM[s][p];
            else if (CompteOccupation(besoins.OzM[s][p]) > 0)
                --besoins.OzM[s][p];
        }
    }
}

// Returns false when no editing is open or the rows would not fit. In the second case the counters
// and rows are untouched but the grids are already rebuilt, so a caller that undoes its change
// must rebuild them.
bool TCompositionGroupeSalles::CalculerBesoinsGroupe()
{
    if (!FEtat)
        return false;
    RecalculerGrillesGroupe();
    const ttTypeGrilleOzMSurLAnnee& besoins = *FEtat->Besoins;
    const ttTypeGrilleOzMSurLAnnee& disponibles = *FEtat->Disponibles;
    const uint64_t traitement = FEtat->Traitement.Masquee();
    uint32_t maxAnnee = 0, maxTraitement = 0, maxLibres = 0;
    for (uint32_t p = 0; p < FEtat->Places; ++p) {
        uint32_t a = 0, b = 0, c = 0;
        for (uint32_t s = 1; s <= TypeDomaine::NombreSemainesAnnee; ++s) {
            const uint32_t besoin = CompteOccupation(besoins.OzM[s][p]);
            a = std::max(a, besoin);
            if (SemaineDansDomaine(s, traitement)) {
                b = std::max(b, besoin);
                c = std::max(c, CompteOccupation(disponibles.OzM[s][p]));
            }
        }
        const uint32_t dejaPris = CompteOccupation(disponibles.OzM[0][p]);
        // Added rooms free there every week were counted once at index 0 and not in each week, so
        // they come off here. The test keeps the unsigned difference from wrapping when such rooms
        // outnumber the courses.
        c = c > dejaPris ? c - dejaPris : 0;
        maxAnnee = std::max(maxAnnee, a);
        maxTraitement = std::max(maxTraitement, b);
        maxLibres = std::max(maxLibres, c);
    }
    // Each initial room covers one course. With maxLibres 5 and 3 initial rooms, 2 free rows
    // remain and the rooms fill rows 3 to 5. Adding a room free at every place lowers maxLibres to
    // 4, which leaves 1 free row and puts the four rooms in rows 2 to 5.
    const int64_t libres = std::max<int64_t>(0, int64_t(maxLibres) - FSallesInitiales);
    const int32_t salles = FSallesInitiales + FSallesAjoutees;

    // The rooms go just below the free rows; when both do not fit in the list, nothing
    // changes, so that the rows shown and the counters keep agreeing.
    if (salles > 0 && libres + salles > FLimites.NombreLignes) {
        C.Ecrans.Informer(MsgGroupeDepasseLignes(FLimites.NombreLignes));
        return false;
    }
    FMaxAnnee = maxAnnee;
    FMaxTraitement = maxTraitement;
    // With no room in the rows the test above lets a larger need through, and it is cut here: 12
    // needed in a list of 10 give 10 free rows.
    FLignesLibres = int32_t(std::min<int64_t>(libres, FLimites.NombreLignes));

    TTableauCardinaux& lignes = FEtat->Salles;
    std::vector<uint32_t> rangees;
    for (int32_t i = 1; i <= lignes.Count(); ++i)
        if (lignes.GetElement(i) != 0)
            rangees.push_back(lignes.GetElement(i));
    if (rangees.empty())
        return true;
    for (int32_t i = 1; i <= lignes.Count(); ++i)
        lignes.SetElement(i, 0);
    int32_t ligne = FLignesLibres;
    for (uint32_t salle : rangees)
        lignes.SetElement(++ligne, salle);
    return true;
}

// Takes 1 off AGrille per week and place for each placed course of a removed room, in the weeks
// that the course shares with its link.
void TCompositionGroupeSalles::RetirerOccupationSallesRetirees(ttTypeGrilleOzMSurLAnnee& AGrille)
{
    if (!FEtat)
        return;
    TGardeCurseur garde{C.Base.XiRessource()->_Courant()};
    TXiRelationCours* relations = C.Base.XiRelationCours();
    TXiCours* cours = C.Base.XiCours();
    for (uint32_t salle : FSallesRetirees) {
        if (!C.Base.XiRessource()->_Courant()->Acceder(salle))
            continue;
        for (uint32_t r : relations->ListeRelationsDeRessource(salle, FEtat->Traitement)) {
            TypeRelationCours rel;
            TypeCours c;
            if (!relations->TryGet(r, rel) || !cours->TryGet(rel.NumeroCours, c) || !CoursPlaceNonPere(c))
                continue;
            PourChaqueSemaine(rel.DomaineRelation & c.DomaineCours, [&](uint32_t s) {
                TypeTableauParPlace& semaine = AGrille.OzM[s];
                for (uint32_t p = c.Place; p < c.Place + c.Duree && p < semaine.size(); ++p)
                    // A count already at 0 is left alone: its flags are not a count.
                    if (CompteOccupation(semaine[p]) > 0)
                        --semaine[p];
            });
        }
    }
}

bool TCompositionGroupeSalles::AjouterSalle(uint32_t ANumeroSalle)
{
    // The maximum bounds initial and added rooms together: with a maximum of 3, 2 initial rooms
    // and 1 added, a fourth is refused without a message.
    if (!FEtat || ANumeroSalle == 0 ||
        uint32_t(FSallesInitiales + FSallesAjoutees) >= FNombreSallesMax)
        return false;
    const int32_t ligne = FLignesLibres + FSallesInitiales + FSallesAjoutees + 1;
    if (ligne > FLimites.NombreLignes) {
        C.Ecrans.Informer(MsgGroupeDepasseLignes(FLimites.NombreLignes));
        return false;
    }
    // A room of the group taken out during this composition comes back as one of its rooms:
    // its courses count in the group's needs again.
    const auto retiree = std::find(FSallesRetirees.begin(), FSallesRetirees.end(), ANumeroSalle);
    const bool membre = retiree != FSallesRetirees.end();
    int32_t& compte = membre ? FSallesInitiales : FSallesAjoutees;
    FEtat->Salles.SetElement(ligne, ANumeroSalle);
    ++compte;
    // The room is put in first because the calculation reads the rows and counters. A refusal has
    // not moved the rows, so ligne still points at the room and can be cleared.
    if (!CalculerBesoinsGroupe()) {
        FEtat->Salles.SetElement(ligne, 0);
        --compte;
        // The grids counted the room: they go back to the slots as they are.
        RecalculerGrillesGroupe();
        return false;
    }
    if (membre) {
        // Erased only after the calculation has accepted the row, so that a refusal leaves the
        // room listed as taken out.
        FSallesRetirees.erase(retiree);
        (void)CalculerBesoinsGroupe();
    }
    return true;
}

// ALigne counts from 1, and a free row gives false. The rows are laid out again at the end, so a
// row number read before a successful call may no longer name the same room.
bool TCompositionGroupeSalles::RetirerSalle(int32_t ALigne)
{
    if (!FEtat || ALigne < 1 || ALigne > FEtat->Salles.Count())
        return false;
    const uint32_t salle = FEtat->Salles.GetElement(ALigne);
    if (salle == 0)
        return false;
    // A room of the group in the base leaves it at "Répartir les cours"; one added during this
    // composition simply goes back.
    const bool initiale = C.Base.RequetesSalles()->NumeroGroupeDeSalles(salle) == FGroupe;
    FEtat->Salles.SetElement(ALigne, 0);
    if (initiale) {
        --FSallesInitiales;
        FSallesRetirees.push_back(salle);
    } else {
        --FSallesAjoutees;
    }
    (void)CalculerBesoinsGroupe();
    return true;
}

// Puts the group's placed courses of the processing weeks in place of the user's extraction.
// FAucunCours stays true when no course qualified.
void TCompositionGroupeSalles::ExtraireCoursDuGroupe()
{
    // Entering again before leaving keeps the user's extraction saved the first time: saving
    // the group's marks over it would lose it.
    const bool sauver = !FExtractionSauvegardee;
    FExtractionSauvegardee = true;
    FAucunCours = true;
    TXiCours* cours = C.Base.XiCours();
    TGardeCurseur garde{cours->_Courant()};
    TExtractionCours extraction(C);
    const auto membre = TypeBitsInterval(cMembreExtractionSauvegardee);
    for (auto it = cours->Numeros(); it.Suivant();) {
        const uint32_t n = it.Courant();
        TypeCours c;
        if (!cours->TryGet(n, c) || c.ParenteCours == TypeParenteCours::CoursFils)
            continue;
        if (sauver) {
            // Written both ways, so that a mark left from before does not bring back a course that
            // is not extracted now.
            if (c.EstExtrait)
                c.Familles.Inclure(membre);
            else
                c.Familles.Exclure(membre);
            // Stored before MarquerCours runs: storing this copy afterwards would put back the
            // extracted flag it was read with.
            cours->ModifierArticle(n, c);
        }
        extraction.MarquerCours(n, false, false);
    }
    const uint32_t nonPlace = C.Base.ParametresTemps()->NONPLACE();
    const TypeDomaine traitement = FTraitement.GetDomaine(TypeSelectionDomaineTraitement::dt_Seance);
    TXiRelationCours* relations = C.Base.XiRelationCours();
    for (auto it = cours->Numeros(); it.Suivant();) {
        const uint32_t n = it.Courant();
        TypeCours c;
        if (!cours->TryGet(n, c) || !c.EstVisualisable || c.EstExtrait || c.Place >= nonPlace)
            continue;
        for (uint32_t r : relations->NumerosArticlesDeCoursEtRessource(n, FGroupe)) {
            TypeRelationCours rel;
            if (!relations->TryGet(r, rel) || rel.Genre != GR::Salle)
                continue;
            if (!(rel.DomaineRelation & c.DomaineCours & traitement).EstVide()) {
                FAucunCours = false;
                extraction.MarquerCours(n, true, false);
            }
            // The first room link between the course and the group settles the question; further
            // links are not read.
            break;
        }
    }
}

// Sets each course's mark from the saved family member. Without a saved extraction it does
// nothing, which TerminerCompositionGroupe relies on, since it calls this whether or not the
// group's courses were shown.
void TCompositionGroupeSalles::RestaurerExtractionGeneration()
{
    if (!FExtractionSauvegardee)
        return;
    TXiCours* cours = C.Base.XiCours();
    TGardeCurseur garde{cours->_Courant()};
    TExtractionCours extraction(C);
    const auto membre = TypeBitsInterval(cMembreExtractionSauvegardee);
    for (auto it = cours->Numeros(); it.Suivant();) {
        TypeCours c;
        if (cours->TryGet(it.Courant(), c) && c.ParenteCours != TypeParenteCours::CoursFils)
            extraction.MarquerCours(it.Courant(), c.Familles.Contient(membre), false);
    }
    FExtractionSauvegardee = false;
}

void TCompositionGroupeSalles::TerminerCompositionGroupe()
{
    LibererGrilleAnnuelle();
    FEtat.reset();
    RestaurerExtractionGeneration();
    FSallesRetirees.clear();
    if (FGroupe != 0)
        (void)C.Base.XiRessource()->_Courant()->Acceder(FGroupe);
}

// True when the unavailability takes nothing from the group, because the group is unavailable
// there too. A record that cannot be read, or one starting beyond the grid, is no obstacle either.
// FEtat must be set, as ClasserSalleCandidate checks.
bool TCompositionGroupeSalles::TestDisponibilite(uint32_t ANumeroDisponibilite)
{
    const TypePtrGrilleOzMSurLAnnee& annuelle = GrilleAnnuelleCourante();
    const ttTypeGrilleOzMSurLAnnee* grille = annuelle ? annuelle.get() : FEtat->Besoins.get();
    TypeDisponibiliteRessource d;
    if (!C.Base.XiDisponibiliteRessource()->TryGet(ANumeroDisponibilite, d))
        return true;
    const uint32_t places = uint32_t(grille->OzM[0].size());
    if (places == 0 || d.PlaceDebut >= places)
        return true;
    const uint32_t fin = std::min(d.PlaceFin, places - 1);
    // Where the group is itself unavailable, the room's unavailability costs nothing.
    bool toutesSemaines = true;
    // Index 0 sums up the year: one place without BitIndispo is enough to refuse, and when each
    // place carries BitIndispoToutesSemaines no single week needs checking.
    for (uint32_t p = d.PlaceDebut; p <= fin; ++p) {
        const uint32_t mot = grille->OzM[0][p];
        if (!Indisponible(mot))
            return false;
        toutesSemaines = toutesSemaines && (mot & BitIndispoToutesSemaines) != 0;
    }
    if (toutesSemaines)
        return true;
    if ((FEtat->Traitement & d.DomaineDisponibilite) == FEtat->Traitement)
        return false;
    bool ok = true;
    PourChaqueSemaine(d.DomaineDisponibilite, [&](uint32_t s) {
        for (uint32_t p = d.PlaceDebut; p <= fin && ok; ++p)
            ok = Indisponible(grille->OzM[s][p]);
    });
    return ok;
}

// Grades one course of a candidate room on top of the grade so far: 0 refuses the room, 2 makes it
// partly free, otherwise AResultat is kept. In a processing week, with FNombreSallesMax 3 and
// FMaxTraitement 2, a count of 3 gives 0, a count of 2 gives 2 and a count of 1 changes nothing.
int32_t TCompositionGroupeSalles::TestCours(uint32_t ANumeroRelation, int32_t AResultat)
{
    TypeRelationCours rel;
    TypeCours c;
    if (!C.Base.XiRelationCours()->TryGet(ANumeroRelation, rel) || !C.Base.XiCours()->TryGet(rel.NumeroCours, c) ||
        !CoursPlaceNonPere(c))
        return AResultat;
    const ttTypeGrilleOzMSurLAnnee& besoins = *FEtat->Besoins;
    const uint64_t traitement = FEtat->Traitement.Masquee();
    int32_t resultat = AResultat;
    PourChaqueSemaine(rel.DomaineRelation & c.DomaineCours, [&](uint32_t s) {
        const TypeTableauParPlace& semaine = besoins.OzM[s];
        for (uint32_t p = c.Place; p < c.Place + c.Duree && p < semaine.size() && resultat != 0; ++p) {
            // Where the group is unavailable it needs no room, so the candidate's own course costs
            // nothing.
            if (Indisponible(semaine[p]))
                continue;
            const uint32_t compte = CompteOccupation(semaine[p]);
            if (compte >= FNombreSallesMax) {
                resultat = 0;
            } else {
                const bool enTraitement = SemaineDansDomaine(s, traitement);
                const bool libre = enTraitement ? compte < FMaxTraitement : compte < FMaxAnnee;
                if (!libre)
                    resultat = 2;
            }
        }
    });
    return resultat;
}

// Returns 0 for a room that cannot join, 1 for one with no conflict found and 2 for one partly
// free. The tests on the room itself come before the longer walks over its unavailabilities and
// courses.
int32_t TCompositionGroupeSalles::ClasserSalleCandidate(uint32_t ANumeroSalle, uint32_t ACapaciteGroupe,
                                                       uint32_t ASiteGroupe)
{
    TypeRessource salle;
    if (!FEtat || !C.Base.XiRessource()->TryGet(ANumeroSalle, salle))
        return 0;
    if (salle.NombreSalles >= 2)
        return 0;
    if (NumeroSiteDeSalle(C.Base, ANumeroSalle) != ASiteGroupe)
        return 0;
    // An EffectifSaisi of 0 does not refuse the room: for a group of 30, a room of 24 is refused,
    // while one of 30 or of 0 passes.
    if (salle.EffectifSaisi != 0 && salle.EffectifSaisi < ACapaciteGroupe)
        return 0;
    // A room taken out here still belongs to the group in the base until the change is applied,
    // hence the look in FSallesRetirees.
    if (C.Base.RequetesSalles()->NumeroGroupeDeSalles(ANumeroSalle) != 0 &&
        std::find(FSallesRetirees.begin(), FSallesRetirees.end(), ANumeroSalle) == FSallesRetirees.end())
        return 0;
    const int32_t lignes = std::min(FSallesInitiales + FSallesAjoutees + FLignesLibres, FEtat->Salles.Count());
    for (int32_t i = 1; i <= lignes; ++i)
        if (FEtat->Salles.GetElement(i) == ANumeroSalle)
            return 0;

    TXiDisponibiliteRessource* dispos = C.Base.XiDisponibiliteRessource();
    for (uint32_t d : dispos->NumerosArticlesDeRessourceNumero(ANumeroSalle)) {
        TypeDisponibiliteRessource r;
        if (dispos->TryGet(d, r) && r.Genre == TypeGenreDisponibilite::GRDisponibilite &&
            !(r.DomaineDisponibilite & FEtat->Traitement).EstVide() && !TestDisponibilite(d))
            return 0;
    }
    int32_t resultat = 1;
    for (uint32_t r : C.Base.XiRelationCours()->ListeRelationsDeRessource(ANumeroSalle, FEtat->Traitement)) {
        resultat = TestCours(r, resultat);
        if (resultat == 0)
            break;
    }
    return resultat;
}

// The sets receive ranks in the index by genre, name and code, not room numbers, so walking them
// gives the rooms in that index's order.
void TCompositionGroupeSalles::ListerSallesCandidates(bool AExtraitesSeulement, std::set<uint32_t>& ATotalementLibres,
                                                      std::set<uint32_t>& APartiellementLibres)
{
    ATotalementLibres.clear();
    APartiellementLibres.clear();
    if (!FEtat)
        return;
    TXiRessource* ressources = C.Base.XiRessource();
    TXiRelationRessources* relations = C.Base.XiRelationRessources();
    TGardeCurseur garde{ressources->_Courant(), relations->_Courant()};
    TypeRessource groupe;
    const uint32_t capacite = ressources->TryGet(FGroupe, groupe) ? groupe.EffectifSaisi : 0;
    const uint32_t site = NumeroSiteDeSalle(C.Base, FGroupe);
    for (auto it = relations->Numeros(); it.Suivant();) {
        TypeRelationRessources rel;
        // A candidate is found through the link of a room to itself, whose visible and extracted
        // flags are tested; links between two different rooms are passed over.
        if (!relations->TryGet(it.Courant(), rel) || rel.GenreRessource1 != GR::Salle ||
            rel.NumeroRessource1 != rel.NumeroRessource2 || !rel.EstVisualisable ||
            (AExtraitesSeulement && !rel.EstExtrait))
            continue;
        const int32_t classe = ClasserSalleCandidate(rel.NumeroRessource1, capacite, site);
        if (classe == 0)
            continue;
        const uint32_t rang = ressources->FIndexParGenreNomEtCode->RangDuNumero(rel.NumeroRessource1);
        (classe == 1 ? ATotalementLibres : APartiellementLibres).insert(rang);
    }
}

TStatut TCompositionGroupeSalles::SupprimerDisponibilitesSalles(const std::vector<uint32_t>& ASalles)
{
    if (ASalles.empty())
        return TStatut::Succes();
    return SuppressionDisponibiliteTableauViaService(C.Base, TTableauNumeros(ASalles.begin(), ASalles.end()));
}

// Sorts the rooms by what the base now says: one that a refused write left outside the group goes
// on counting as added.
void TCompositionGroupeSalles::RecompterSallesDuGroupe()
{
    // Once written, the rooms of the rows that joined the group are its rooms: taking one out
    // again must make it leave the group in the base.
    int32_t membres = 0, autres = 0;
    for (int32_t i = 1; i <= FEtat->Salles.Count(); ++i) {
        const uint32_t salle = FEtat->Salles.GetElement(i);
        if (salle == 0)
            continue;
        ++(C.Base.RequetesSalles()->NumeroGroupeDeSalles(salle) == FGroupe ? membres : autres);
    }
    FSallesInitiales = membres;
    FSallesAjoutees = autres;
    (void)CalculerBesoinsGroupe();
}

// Takes the removed rooms out of the group before the new ones join, then recounts. The editing
// stays open afterwards, with its state kept.
TStatut TCompositionGroupeSalles::AppliquerCompositionGroupe()
{
    if (!FEtat)
        return TStatut::Echec(extraction::MsgAucunGroupeEnEdition());
    TXiRessource* ressources = C.Base.XiRessource();
    TGardeCurseur garde{ressources->_Courant()};
    const QString attente = Txt_(u"SupConstDéploiement_en_cours4");
    // The first refusal is kept; the steps after it still run.
    TStatut ok;
    const auto garder = [&ok](const TStatut& AEtape) { GarderPremierRefus(ok, AEtape); };
    const TTableauNumeros retirees(FSallesRetirees.begin(), FSallesRetirees.end());
    C.Ecrans.ExecuterAvecPatience(attente, [&] { garder(ModifierGroupeDeSalleDuTableauViaService(C.Base, retirees, 0)); });

    TExtractionRessources marques(C);
    for (uint32_t salle : FSallesRetirees)
        if (ressources->_Courant()->Acceder(salle))
            marques.MarquerRessourceExtraite(salle, true);

    std::vector<uint32_t> entrantes;
    const int32_t nombre = FSallesInitiales + FSallesAjoutees;
    for (int32_t i = 1, vues = 0; i <= FEtat->Salles.Count() && vues < nombre; ++i) {
        const uint32_t salle = FEtat->Salles.GetElement(i);
        if (salle == 0)
            continue;
        ++vues;
        // A room that already belongs to a group is passed over, so the members that stayed keep
        // their unavailabilities and are not added a second time.
        if (!ressources->_Courant()->Acceder(salle) || C.Base.RequetesSalles()->NumeroGroupeDeSalles(salle) != 0)
            continue;
        marques.MarquerRessourceExtraite(salle, false);
        entrantes.push_back(salle);
    }
    garder(SupprimerDisponibilitesSalles(entrantes));
    const TTableauNumeros ajout(entrantes.begin(), entrantes.end());
    C.Ecrans.ExecuterAvecPatience(attente, [&] { garder(ModifierGroupeDeSalleDuTableauViaService(C.Base, ajout, FGroupe)); });

    RecompterSallesDuGroupe();
    garde.Conserver(ressources->_Courant());
    (void)ressources->_Courant()->Acceder(FGroupe);
    if (C.Base.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(FGroupe, false)) {
        marques.MarquerRessourceExtraite(FGroupe, true);
        TXiRelationRessources* relations = C.Base.XiRelationRessources();
        for (uint32_t salle : entrantes) {
            // When the group is unfolded, the rooms that just joined get the extracted mark on
            // their link to themselves, the flag ListerSallesCandidates filters on. A number of 0
            // means there is no such link.
            const uint32_t propre = relations->NumeroArticleDeRessource1EtRessource2(salle, salle);
            TypeRelationRessources rel;
            if (propre != 0 && relations->TryGet(propre, rel) && !rel.EstExtrait) {
                rel.EstExtrait = true;
                relations->ModifierArticle(propre, rel);
            }
        }
    }
    return ok;
}

} // namespace orv

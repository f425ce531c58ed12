/*
 * Works out in which weeks a resource is free for a course, and sorts courses or counts rooms from
 * that. SemainesLibresRessourcePourCours is the centre: it starts from the weeks asked and takes
 * away those lost to relations, availability entries and other courses at the same places.
 * ClasserCoursSelonDisponibilite and NombreSallesDisponibles call it with their own weeks and room
 * counts. FExclues, the set of relations to ignore, is shared state; the methods that widen it
 * during a search restore it before returning.
 */
#include "editing/semaines/SemainesRessourceCours.h"

#include "business/relations/RessourcesApparentees.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationParenteCours.h"

#include <algorithm>

namespace orv {

namespace {

TypeDomaine UnionSemainesRes(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() | B.Masquee());
}

TypeDomaine SaufSemainesRes(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

bool SeRencontrent(const TypeDomaine& A, const TypeDomaine& B)
{
    return !(A & B).EstVide();
}

bool SemaineDans(const TypeDomaine& A, uint32_t ASemaine)
{
    return !(A & TypeDomaine(TypeDomaine::BitsIntervalle(ASemaine, ASemaine))).EstVide();
}

bool EstPlace(const TypeCours& C, uint32_t ANonPlace)
{
    return (C.Etat == TypeEtatCours::Impose || C.Etat == TypeEtatCours::Pose) && C.Place < ANonPlace;
}

void AjouterUnique(std::vector<uint32_t>& AListe, uint32_t ANumero)
{
    if (std::find(AListe.begin(), AListe.end(), ANumero) == AListe.end())
        AListe.push_back(ANumero);
}

} // namespace

// Number 0 means no relation, so callers may pass it on without a test.
void TSemainesRessourceCours::Exclure(uint32_t ANumeroRelation)
{
    if (ANumeroRelation != 0)
        FExclues.insert(ANumeroRelation);
}

bool TSemainesRessourceCours::EstMultiSalle(uint32_t ARessource) const
{
    TypeRessource r;
    return FBase.XiRessource()->TryGet(ARessource, r) && r.Genre == TypeGenreRessource::Salle && r.NombreSalles >= 2;
}

// AFin is the last place occupied, not the one after: place 10 with duration 4 gives 10 to 13. A
// duration of 0 counts as 1, so the interval is never empty. The outputs stay unwritten when the
// course is missing or not placed.
bool TSemainesRessourceCours::Place(uint32_t ACours, uint32_t& ADebut, uint32_t& AFin) const
{
    TypeCours c;
    if (!FBase.XiCours()->TryGet(ACours, c) || !EstPlace(c, FBase.ParametresTemps()->NONPLACE()))
        return false;
    ADebut = c.Place;
    AFin = c.Place + std::max<uint32_t>(c.Duree, 1) - 1;
    return true;
}

// Lists the resources whose relations can stand in the way: for a room, its group and then itself;
// for another kind, the resource and then its related ones. An unknown resource gives an empty
// list.
std::vector<uint32_t> TSemainesRessourceCours::RessourcesVisitees(uint32_t ARessource) const
{
    TypeRessource r;
    if (!FBase.XiRessource()->TryGet(ARessource, r))
        return {};
    std::vector<uint32_t> visitees;
    if (r.Genre == TypeGenreRessource::Salle) {
        // The group of the room first, when the room belongs to one.
        const std::vector<uint32_t> groupe = RessourcesApparentees(FBase, ARessource, AvecGroupeDeLaSalle);
        if (!groupe.empty() && groupe.front() != ARessource)
            AjouterUnique(visitees, groupe.front());
        AjouterUnique(visitees, ARessource);
        return visitees;
    }
    AjouterUnique(visitees, ARessource);
    const uint8_t options = r.Genre == TypeGenreRessource::Groupe ? uint8_t(AvecParties) : uint8_t(0);
    for (uint32_t n : RessourcesApparentees(FBase, ARessource, options))
        AjouterUnique(visitees, n);
    return visitees;
}

// Unites the weeks of the relations that are not excluded. A multi-room and a group both give an
// empty set: the first leaves at once, the second adds no resource to look up. Class, TD and
// Option also count the relations of their related resources.
TypeDomaine TSemainesRessourceCours::SemainesDeLaRessourceDansLeCours(uint32_t ARessource, uint32_t ACours) const
{
    TypeRessource r;
    if (!FBase.XiRessource()->TryGet(ARessource, r) || EstMultiSalle(ARessource))
        return {};
    std::vector<uint32_t> ressources;
    if (r.Genre != TypeGenreRessource::Groupe)
        ressources.push_back(ARessource);
    if (r.Genre == TypeGenreRessource::Classe || r.Genre == TypeGenreRessource::TD
        || r.Genre == TypeGenreRessource::Option)
        for (uint32_t n : RessourcesApparentees(FBase, ARessource, 0))
            AjouterUnique(ressources, n);
    TypeDomaine semaines;
    for (uint32_t n : ressources)
        for (uint32_t rel : FBase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, n))
            if (!EstExclue(rel))
                semaines = UnionSemainesRes(semaines, FBase.XiRelationCours()->Get(rel).DomaineRelation);
    return semaines;
}

// Keeps the weeks in which ASallesDemandees more rooms can be had. ASalle must exist, which the
// caller has checked through EstMultiSalle. For a course without a place, only the rooms the
// course itself holds are counted.
TypeDomaine TSemainesRessourceCours::LibresMultiSalle(uint32_t ASalle, uint32_t ACours, bool AAvecDisponibilites,
                                                      const TypeDomaine& ASemaines, uint32_t ASallesDemandees) const
{
    const TypeRessource salle = FBase.XiRessource()->Get(ASalle);
    // The room and the rooms it stands for: a relation to any of them takes one room.
    std::vector<uint32_t> salles = RessourcesApparentees(FBase, ASalle, AvecSallesDuGroupe);
    AjouterUnique(salles, ASalle);
    uint32_t debut = 0, fin = 0;
    const bool place = Place(ACours, debut, fin);

    TypeDomaine libres = ASemaines;
    for (uint32_t w : ASemaines.EnTableau()) {
        uint32_t dansLeCours = 0;
        for (uint32_t s : salles)
            for (uint32_t rel : FBase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, s))
                if (!EstExclue(rel) && SemaineDans(FBase.XiRelationCours()->Get(rel).DomaineRelation, w))
                    ++dansLeCours;
        uint32_t n = salle.NombreSalles;
        // Compared before subtracting, as the unsigned n would wrap. With 3 rooms, 1 asked and 1
        // held by the course, n ends at 1: one other relation may share a place, two take the
        // week.
        if (n < ASallesDemandees + dansLeCours) {
            libres = SaufSemainesRes(libres, TypeDomaine(TypeDomaine::BitsIntervalle(w, w)));
            continue;
        }
        // The rooms the course already holds are taken too: only the rest is left for others.
        n -= ASallesDemandees + dansLeCours;
        if (!place)
            continue;
        bool prise = false;
        // Places are counted separately so that courses following one another do not add up: for a
        // course on 10 to 13, others on 10–11 and 12–13 occupy one room at each place, not two.
        for (uint32_t p = debut; p <= fin && !prise; ++p) {
            if (AAvecDisponibilites)
                for (uint32_t d : FBase.XiDisponibiliteRessource()->NumerosArticlesDeRessourceNumero(ASalle)) {
                    const TypeDisponibiliteRessource dispo = FBase.XiDisponibiliteRessource()->Get(d);
                    if (dispo.Genre == TypeGenreDisponibilite::GRDisponibilite && dispo.PlaceDebut <= p
                        && p <= dispo.PlaceFin && SemaineDans(dispo.DomaineDisponibilite, w))
                        prise = true;
                }
            uint32_t occupees = 0;
            for (uint32_t s : salles)
                for (uint32_t rel : FBase.XiRelationCours()->NumerosArticlesDeRessourceNumero(s)) {
                    const TypeRelationCours r = FBase.XiRelationCours()->Get(rel);
                    uint32_t d2 = 0, f2 = 0;
                    if (r.NumeroCours == ACours || EstExclue(rel) || !SemaineDans(r.DomaineRelation, w)
                        || !Place(r.NumeroCours, d2, f2) || p < d2 || p > f2)
                        continue;
                    ++occupees;
                }
            if (occupees > n)
                prise = true;
        }
        if (prise)
            libres = SaufSemainesRes(libres, TypeDomaine(TypeDomaine::BitsIntervalle(w, w)));
    }
    return libres;
}

// Returns the weeks that placed courses keep, joined with those that no placed course covers and
// that stay free in the examined courses. An unknown course or resource gives an empty set, in
// ALibres too.
TypeDomaine TSemainesRessourceCours::SemainesLibresRessourcePourCours(uint32_t ARessource, uint32_t ACours,
                                                                      bool AAvecDisponibilites,
                                                                      const TypeDomaine& ASemaines,
                                                                      uint32_t ASallesDemandees,
                                                                      uint32_t ARelationExclue, TypeDomaine* ALibres)
{
    TypeCours cours;
    TypeRessource ressource;
    if (!FBase.XiCours()->TryGet(ACours, cours) || !FBase.XiRessource()->TryGet(ARessource, ressource)) {
        if (ALibres)
            *ALibres = TypeDomaine();
        return {};
    }
    // The relation excluded for this call only.
    const std::set<uint32_t> exclues = FExclues;
    // Paths after this point have to reach the restoring assignment at the end, or the relation
    // stays ignored in later calls.
    Exclure(ARelationExclue);

    const TypeDomaine t = ASemaines & DomainePlein;
    // Asking for 0 rooms means that the resource's existing presence is being edited, so its own
    // relation must not make its weeks look taken. With 1 or more, that presence is an obstacle.
    const uint32_t edite = ASallesDemandees == 0 ? ARessource : 0;
    std::vector<uint32_t> membresEdites;
    if (edite != 0 && ressource.Genre == TypeGenreRessource::Groupe)
        for (uint32_t n : RessourcesApparentees(FBase, edite, AvecParties))
            if (n != edite)
                membresEdites.push_back(n);
    // Spares only the first relation between the course and the edited resource or a member of the
    // edited group; a second relation to the same resource still takes its weeks.
    const auto presenceEditee = [&](uint32_t AR, uint32_t ACoursExamine, uint32_t ARelation) {
        if (edite == 0)
            return false;
        const bool concernee = AR == edite
                               || std::find(membresEdites.begin(), membresEdites.end(), AR) != membresEdites.end();
        if (!concernee)
            return false;
        const std::vector<uint32_t> rels =
            FBase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACoursExamine, AR);
        return !rels.empty() && rels.front() == ARelation;
    };

    std::vector<uint32_t> examines;
    // A parent course is judged through its children. One without children leaves the list empty,
    // and the weeks asked come back whole.
    if (cours.ParenteCours == TypeParenteCours::CoursPere)
        examines = FBase.XiRelationParenteCours()->ListeFils(ACours);
    else
        examines.push_back(ACours);

    const std::vector<uint32_t> visitees = RessourcesVisitees(ARessource);
    // For weeks 1–10 and two placed children, one on 1–5 losing week 3 and one on 6–10 losing week
    // 7, gardees becomes 1, 2, 4, 5 and then gains 6, 8, 9, 10, while reste shrinks to 6–10 and
    // then to nothing.
    TypeDomaine reste = t;
    TypeDomaine gardees;
    TypeDomaine libresDernier = t;
    for (uint32_t k : examines) {
        TypeCours ck;
        if (!FBase.XiCours()->TryGet(k, ck))
            continue;
        uint32_t debut = 0, fin = 0;
        const bool place = Place(k, debut, fin);
        TypeDomaine libres = t;
        for (uint32_t r : visitees) {
            const TypeRessource rr = FBase.XiRessource()->Get(r);
            const bool multiSalle = EstMultiSalle(r);
            if (multiSalle) {
                libres = libres & LibresMultiSalle(r, k, AAvecDisponibilites, t, std::max<uint32_t>(ASallesDemandees, 1));
            } else {
                for (uint32_t rel : FBase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(k, r))
                    if (!EstExclue(rel) && !presenceEditee(r, k, rel))
                        libres = SaufSemainesRes(libres, FBase.XiRelationCours()->Get(rel).DomaineRelation);
            }
            if (!place)
                continue;
            // Clashes count only in the weeks the course takes place; outside them the same place
            // may be occupied without loss.
            const TypeDomaine dansLeCours = ck.DomaineCours & t;
            if (AAvecDisponibilites)
                for (uint32_t d : FBase.XiDisponibiliteRessource()->NumerosArticlesDeRessourceNumero(r)) {
                    const TypeDisponibiliteRessource dispo = FBase.XiDisponibiliteRessource()->Get(d);
                    // Both ends are included: an entry on 8 to 10 meets a course on 10 to 13.
                    if (dispo.Genre == TypeGenreDisponibilite::GRDisponibilite && dispo.PlaceDebut <= fin
                        && debut <= dispo.PlaceFin)
                        libres = SaufSemainesRes(libres, dispo.DomaineDisponibilite & dansLeCours);
                }
            // A multi-room's other courses were counted room by room above.
            if (rr.Genre == TypeGenreRessource::Groupe || multiSalle)
                continue;
            for (uint32_t rel : FBase.XiRelationCours()->NumerosArticlesDeRessourceNumero(r)) {
                const TypeRelationCours autre = FBase.XiRelationCours()->Get(rel);
                uint32_t d2 = 0, f2 = 0;
                if (autre.NumeroCours == k || EstExclue(rel) || !Place(autre.NumeroCours, d2, f2) || d2 > fin
                    || debut > f2)
                    continue;
                libres = SaufSemainesRes(libres, autre.DomaineRelation & dansLeCours);
            }
        }
        if (place) {
            // A week shared by two placed children is kept once one of them has it free, because
            // gardees only grows.
            gardees = UnionSemainesRes(gardees, ck.DomaineCours & libres);
            reste = SaufSemainesRes(reste, ck.DomaineCours);
        }
        // Removes what this course does not leave free; an unplaced course acts on the returned
        // weeks through this line alone.
        reste = SaufSemainesRes(reste, SaufSemainesRes(t, libres));
        libresDernier = libres;
    }
    FExclues = exclues;
    // These are the free weeks of the last examined course, not a combination over the family.
    if (ALibres)
        *ALibres = libresDernier;
    return UnionSemainesRes(gardees, reste);
}

// Puts the examined courses, children standing for their parent, into totally free, partly free or
// neither, and combines their free weeks by intersection or union. Exclusions made for a replaced
// resource pile up over the whole loop and are dropped at the end.
TypeClassementDisponibilite TSemainesRessourceCours::ClasserCoursSelonDisponibilite(
    uint32_t ARessource, const std::vector<uint32_t>& ACours, const TypeDomaine& ASemaines,
    const TypeOptionsClassementDisponibilite& AOptions)
{
    TypeClassementDisponibilite resultat;
    // Intersection starts from the weeks asked and union from nothing. When intersecting, the
    // weeks asked come back whole if no course is retained.
    resultat.SemainesLibres = AOptions.Intersecter ? ASemaines & DomainePlein : TypeDomaine();
    const std::set<uint32_t> exclues = FExclues;
    const uint32_t nonPlace = FBase.ParametresTemps()->NONPLACE();
    const bool multiSalle = EstMultiSalle(ARessource);
    TypeRessource remplacee;
    const bool avecRemplacee = AOptions.RessourceRemplacee != 0
                               && FBase.XiRessource()->TryGet(AOptions.RessourceRemplacee, remplacee);

    for (uint32_t numero : ACours) {
        TypeCours c;
        if (!FBase.XiCours()->TryGet(numero, c))
            continue;
        if (AOptions.SeulementModifiables && AOptions.PeutModifier && !AOptions.PeutModifier(ARessource, numero))
            continue;
        std::vector<uint32_t> examines;
        if (c.ParenteCours == TypeParenteCours::CoursPere)
            examines = FBase.XiRelationParenteCours()->ListeFils(numero);
        else
            examines.push_back(numero);
        for (uint32_t k : examines) {
            TypeCours ck;
            if (!FBase.XiCours()->TryGet(k, ck))
                continue;
            // A mobile child takes its parent's weeks.
            TypeCours donnees = ck;
            if (ck.ParenteCours == TypeParenteCours::CoursFils && ck.CoursMobile) {
                const uint32_t pere = FBase.XiRelationParenteCours()->NumeroDuPere(k);
                TypeCours cp;
                if (pere != 0 && FBase.XiCours()->TryGet(pere, cp))
                    donnees.DomainePotentiel = cp.DomainePotentiel;
            }
            TypeDomaine d = ASemaines & donnees.DomainePotentiel;
            if (avecRemplacee) {
                const std::vector<uint32_t> rels =
                    FBase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(k, AOptions.RessourceRemplacee);
                if (rels.empty())
                    break; // that course (and the rest of its family) does not hold the replaced resource
                d = d & FBase.XiRelationCours()->Get(rels.front()).DomaineRelation;
                // Replacing a group frees its members as well, so their relations are ignored in
                // the searches that follow.
                if (remplacee.Genre == TypeGenreRessource::Groupe) {
                    for (uint32_t m : RessourcesApparentees(FBase, AOptions.RessourceRemplacee, AvecParties))
                        for (uint32_t rel : FBase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(k, m))
                            Exclure(rel);
                } else {
                    Exclure(rels.front());
                }
            }
            resultat.CoursGardes.push_back(k);
            const bool place = EstPlace(ck, nonPlace);
            // The weeks on which the verdict rests: potential weeks for a mobile child or an
            // unplaced course, the course weeks once placed.
            const TypeDomaine cw = ck.ParenteCours == TypeParenteCours::CoursFils && ck.CoursMobile
                                       ? donnees.DomainePotentiel
                                       : (place ? ck.DomaineCours : ck.DomainePotentiel);
            const TypeDomaine u = SemainesDeLaRessourceDansLeCours(ARessource, k) & d;
            const bool uRencontreCw = SeRencontrent(u, cw);
            const TypeDomaine aPrendre = SaufSemainesRes(d, u);
            TypeDomaine f;
            // Skipped when the resource is already in the course and no week is left to take; f
            // then stays empty and the course enters neither list.
            if (!uRencontreCw || !aPrendre.EstVide() || multiSalle) {
                f = SemainesLibresRessourcePourCours(ARessource, k, AOptions.AvecDisponibilites, aPrendre, 1, 0);
                if (!uRencontreCw) {
                    if (aPrendre.EstVide() || SeRencontrent(f, cw)) {
                        // With weeks 1–10 both to take and in cw, f at 1–10 gives totally free,
                        // 1–6 partly free, and an empty f neither. Having nothing to take also
                        // counts as totally free.
                        if (SaufSemainesRes(aPrendre & cw, f).EstVide())
                            resultat.CoursTotalementLibres.push_back(k);
                        else
                            resultat.CoursPartiellementLibres.push_back(k);
                    }
                } else if (SeRencontrent(f, cw)) {
                    resultat.CoursPartiellementLibres.push_back(k);
                }
            }
            resultat.SemainesLibres = AOptions.Intersecter ? resultat.SemainesLibres & f
                                                           : UnionSemainesRes(resultat.SemainesLibres, f);
        }
    }
    FExclues = exclues;
    return resultat;
}

// Tells whether the course still has another resource once this one leaves. Only a group is judged
// by weeks; for another kind ASemaines plays no part, and one relation to a different resource is
// enough.
bool TSemainesRessourceCours::RessourceNonDerniereDuCours(uint32_t ARessource, uint32_t ACours,
                                                          const TypeDomaine& ASemaines) const
{
    TypeRessource r;
    if (!FBase.XiRessource()->TryGet(ARessource, r) || !FBase.XiCours()->Existe(ACours))
        return false;
    const std::vector<uint32_t> relations = FBase.XiRelationCours()->NumerosArticlesDeCoursNumero(ACours);
    if (r.Genre == TypeGenreRessource::Groupe) {
        TypeDomaine semainesGroupe;
        for (uint32_t rel : relations) {
            const TypeRelationCours rc = FBase.XiRelationCours()->Get(rel);
            if (rc.NumeroRessource == ARessource)
                semainesGroupe = UnionSemainesRes(semainesGroupe, rc.DomaineRelation);
        }
        semainesGroupe = semainesGroupe & ASemaines;
        if (semainesGroupe.EstVide())
            return false;
        std::vector<uint32_t> membres = RessourcesApparentees(FBase, ARessource, AvecParties);
        for (uint32_t rel : relations) {
            const TypeRelationCours rc = FBase.XiRelationCours()->Get(rel);
            if (rc.NumeroRessource == ARessource || !SeRencontrent(rc.DomaineRelation, semainesGroupe))
                continue;
            const bool membre = std::find(membres.begin(), membres.end(), rc.NumeroRessource) != membres.end();
            // A member whose weeks lie inside the group's goes with it. With the group on 1–10, a
            // member on 3–8 does not count, while one on 1–12 does, through weeks 11 and 12.
            if (!membre || !SaufSemainesRes(rc.DomaineRelation, semainesGroupe).EstVide())
                return true;
        }
        return false;
    }
    bool participe = false;
    bool autre = false;
    for (uint32_t rel : relations) {
        const TypeRelationCours rc = FBase.XiRelationCours()->Get(rel);
        if (rc.NumeroRessource == ARessource)
            participe = true;
        else
            autre = true;
    }
    return participe && autre;
}

// Returns the highest room count for which at least one of the courses has a free week: a best
// case over the courses, not a number that suits them all. A resource that is not a multi-room
// gives 0.
uint32_t TSemainesRessourceCours::NombreSallesDisponibles(uint32_t ASalle, const std::vector<uint32_t>& ACours,
                                                          const TypeDomaine& ASemainesSeances,
                                                          uint32_t ARelationExclue)
{
    if (!EstMultiSalle(ASalle))
        return 0;
    const uint32_t nombre = FBase.XiRessource()->Get(ASalle).NombreSalles;
    // With 3 rooms and one taken by another course at the same place, 3 fails (1 occupied, 0 left
    // over) and 2 succeeds (1 occupied, 1 left over). Stopping at 1 keeps the unsigned n from
    // wrapping.
    for (uint32_t n = nombre; n >= 1; --n)
        for (uint32_t k : ACours) {
            TypeCours c;
            if (!FBase.XiCours()->TryGet(k, c))
                continue;
            const TypeDomaine semaines = ASemainesSeances & c.DomainePotentiel;
            if (!SemainesLibresRessourcePourCours(ASalle, k, true, semaines, n, ARelationExclue).EstVide())
                return n;
        }
    return 0;
}

} // namespace orv

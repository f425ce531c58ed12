/*
 * Answers questions about courses for display: their typology and memo, the resources and audience
 * that take part, the placed courses of a subject, and the colour to draw them in. Courses are
 * designated by number and read from the base for each call. The two resource lists start from one
 * helper that settles which weeks count, and the two colour functions end in one helper that picks
 * the colour for the display mode. Lists built here from several sources are sorted and freed of
 * repeats before they are returned.
 */
#include "business/textes/RequetesCoursTextes.h"

#include "business/relations/RelationRessourceMatiereRegles.h"
#include "business/ressources/Groupe.h"
#include "business/sites/SiteRegles.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <algorithm>

namespace orv::TCours {

namespace {

TypeCours LireCours(TBaseXiOV& ABase, uint32_t ANumero)
{
    return ABase.XiCours()->Get(ANumero);
}

// The unsorted resources of step 3 of the display list.
std::vector<uint32_t> RessourcesSurSemaines(TBaseXiOV& ABase, uint32_t ANoCours,
                                            const TypeListeGenreRessource& AListeGenre,
                                            const TypeDomaine& ADomaineTraitement)
{
    const TypeCours c = LireCours(ABase, ANoCours);
    // A mobile course is looked up on all the weeks asked for; another only on those it also has.
    // With weeks 1-10 asked and a course on 5-20, the query covers 5-10, or 1-10 if the course is
    // mobile.
    const TypeDomaine semaines = c.CoursMobile ? ADomaineTraitement : ADomaineTraitement & c.DomaineCours;
    // No common week means no resource, and the query is not run.
    if (semaines.EstVide())
        return {};
    return ABase.RequetesCours()->ListeRessourcesDeCoursNumero(ANoCours, semaines, AListeGenre);
}

// A subject number that is not found, 0 for instance when no such record exists, gives the default
// subject colour.
TColor CouleurMatiere(TBaseXiOV& ABase, uint32_t AMatiere)
{
    TypeMatiere m;
    return ABase.XiMatiere()->TryGet(AMatiere, m) ? m.CouleurMatiere : CouleurMatiereParDefaut;
}

// The subject comes apart from the course because a caller may put a personal subject in place of
// the course's own.
TColor CouleurSelonMode(TBaseXiOV& ABase, const TypeCours& ACours, uint32_t ANumeroCours, uint32_t AMatiere,
                        TypeGenreAffichageCouleurCours AMode, const TypeDomaine& ADomaine)
{
    switch (AMode) {
    case TypeGenreAffichageCouleurCours::ACP_Matiere:
        return CouleurMatiere(ABase, AMatiere);
    case TypeGenreAffichageCouleurCours::ACP_Typologie: {
        TypeTypologieCours t;
        return ABase.XiTypologieCours()->TryGet(ACours.NumeroTypologie, t) ? t.Couleur : CouleurBlanche;
    }
    case TypeGenreAffichageCouleurCours::ACP_Site:
        // Here the weeks are cut to those of the course, whether it is mobile or not.
        return TSite::CouleurSiteDuCours(ABase, ANumeroCours, ADomaine & ACours.DomaineCours, false);
    }
    // Reached for a mode that has no case above.
    return CouleurBlanche;
}

} // namespace

uint32_t GetNumeroTypologie(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    return LireCours(ABase, ANumeroCours).NumeroTypologie;
}

uint32_t GetNumeroMemo(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    return LireCours(ABase, ANumeroCours).NumeroMemo;
}

std::vector<uint32_t> ListeRessourcesDeCoursNumeroPourAffichage(TBaseXiOV& ABase, uint32_t ANoCours,
                                                                const TypeListeGenreRessource& AListeGenre,
                                                                const TypeDomaine& ADomaineTraitement,
                                                                bool ATrierSelonIndexParGenreEtNomEtPrenomEtCode)
{
    std::vector<uint32_t> r = RessourcesSurSemaines(ABase, ANoCours, AListeGenre, ADomaineTraitement);
    // Without the flag the resources stay in the order the query gave; a list of 0 or 1 needs no
    // sort.
    if (ATrierSelonIndexParGenreEtNomEtPrenomEtCode && r.size() > 1)
        r = ABase.XiRessource()->FIndexParGenreEtNomEtPrenomEtCode->TrierNumeros(r);
    return r;
}

std::vector<uint32_t> ListeRangRessourcesDeCoursNumero(TBaseXiOV& ABase, uint32_t ANoCours,
                                                       const TypeListeGenreRessource& AListeGenre,
                                                       const TypeDomaine& ADomaineTraitement)
{
    // The ranks are positions in the index that the sorted display list uses, so both follow the
    // same order of resources.
    std::vector<uint32_t> rangs = ABase.XiRessource()->FIndexParGenreEtNomEtPrenomEtCode->RangDesNumeros(
        RessourcesSurSemaines(ABase, ANoCours, AListeGenre, ADomaineTraitement));
    std::sort(rangs.begin(), rangs.end());
    // unique drops only neighbours that are equal, so the sort must come first: {4, 2, 4} becomes
    // {2, 4, 4}, then {2, 4}. The ranks therefore do not match the resources position by position.
    rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
    return rangs;
}

std::vector<uint32_t> ListePublic(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine)
{
    std::vector<uint32_t> r;
    if (ADomaine.EstVide())
        return r;
    TXiRelationCours* relations = ABase.XiRelationCours();
    // Relations of all kinds are fetched, and the switch below keeps those that make up the
    // audience.
    for (uint32_t n : relations->ListeRelationsDuCours(ANumeroCours, TRequetesCours::TousLesGenres(), ADomaine)) {
        const TypeRelationCours rel = relations->Get(n);
        switch (rel.Genre) {
        case TypeGenreRessource::Classe:
        case TypeGenreRessource::TD:
        case TypeGenreRessource::Option:
            r.push_back(rel.NumeroRessource);
            break;
        // A group is replaced by its components and does not appear itself.
        case TypeGenreRessource::Groupe: {
            const std::vector<uint32_t> membres =
                TGroupe::ListeComposantesDeGroupeNumero(ABase, rel.NumeroRessource);
            r.insert(r.end(), membres.begin(), membres.end());
            break;
        }
        default:
            break;
        }
    }
    // A class may be attached directly and also come through a group: class 12 and a group made of
    // 12 and 15 give {12, 15}.
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

std::vector<uint32_t> GetTableauCoursDeMatiere(TBaseXiOV& ABase, uint32_t ANumeroMatiere)
{
    std::vector<uint32_t> r;
    TXiCours* cours = ABase.XiCours();
    // Only the subject is filled in, as the key for the search in the index by subject.
    TypeCours masque;
    masque.NumeroMatiere = ANumeroMatiere;
    for (TArticle<TypeCours>* a : cours->FIndexParMatiere->TrouverArticles(masque)) {
        const TypeCours& c = a->Contenu;
        // Parents are left out, and only courses in state Impose or Pose are kept.
        if (c.ParenteCours != TypeParenteCours::CoursPere
            && (c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose))
            r.push_back(a->FNumero);
    }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

TColor GetCouleur(TBaseXiOV& ABase, uint32_t ANumeroCours, TypeGenreAffichageCouleurCours AAffichageCouleurDansPlanning,
                  const TypeDomaine& ADomaine)
{
    const TypeCours c = LireCours(ABase, ANumeroCours);
    return CouleurSelonMode(ABase, c, ANumeroCours, c.NumeroMatiere, AAffichageCouleurDansPlanning, ADomaine);
}

// Differs from GetCouleur in subject mode only: there the personal subject found for this
// resource, course and weeks takes the place of the course's own. In the other modes both give the
// same colour.
TColor GetCouleurPersonnalisee(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeRessourceEx& ARessourceEx,
                               TypeGenreAffichageCouleurCours AAffichageCouleurDansPlanning, const TypeDomaine& ADomaine)
{
    const TypeCours c = LireCours(ABase, ANumeroCours);
    uint32_t matiere = c.NumeroMatiere;
    if (AAffichageCouleurDansPlanning == TypeGenreAffichageCouleurCours::ACP_Matiere) {
        const uint32_t perso = TRelationRessourceMatiere::NumeroMatiereOuMatierePerso(ABase,
            ARessourceEx.Genre == TypeGenreRessourceEx::EleveEx, ARessourceEx.Numero, ADomaine, ANumeroCours);
        // 0 means that no subject was found, and the course's own is kept.
        if (perso != 0)
            matiere = perso;
    }
    return CouleurSelonMode(ABase, c, ANumeroCours, matiere, AAffichageCouleurDansPlanning, ADomaine);
}

} // namespace orv::TCours

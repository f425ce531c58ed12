#include "business/relations/RelationParenteCoursRegles.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/relations/InterfacesUtilisateur.h"
#include "domain/cours/Cours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/tables/RelationParenteCours.h"

#include <algorithm>

namespace orv {

namespace {

using P = TypeParenteCours;

bool EstPlaceParente(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

TBaseXiOV& BaseParente()
{
    return BaseOVCourante();
}

TGestionCourant<TypeCours>* CurseurCours()
{
    return BaseParente().XiCours()->_Courant();
}

// The brothers of the current child course (itself excluded), as records.
std::vector<TypeCours> FreresDuCoursCourant()
{
    TBaseXiOV& base = BaseParente();
    std::vector<TypeCours> freres;
    const uint32_t cours = CurseurCours()->Numero();
    TypeCours c;
    if (!base.XiCours()->TryGet(cours, c) || c.ParenteCours != P::CoursFils)
        return freres;
    const uint32_t pere = base.XiRelationParenteCours()->NumeroDuPere(cours);
    for (uint32_t f : base.XiRelationParenteCours()->ListeFils(pere)) {
        TypeCours frere;
        if (f != cours && base.XiCours()->TryGet(f, frere))
            freres.push_back(frere);
    }
    return freres;
}

// The current course's parent record (itself for a parent); false for a simple course or a
// missing parent.
bool PereDuCoursCourant(TypeCours& APere)
{
    TBaseXiOV& base = BaseParente();
    TypeCours c;
    const uint32_t cours = CurseurCours()->Numero();
    if (!base.XiCours()->TryGet(cours, c))
        return false;
    if (c.ParenteCours == P::CoursPere) {
        APere = c;
        return true;
    }
    if (c.ParenteCours != P::CoursFils)
        return false;
    const uint32_t pere = base.XiRelationParenteCours()->NumeroDuPere(cours);
    return pere != 0 && base.XiCours()->TryGet(pere, APere);
}

void EcrireCours(uint32_t ANumero, const TypeCours& ACours)
{
    BaseParente().XiCours()->ModifierArticle(ANumero, ACours, autoriserModifReferencement);
}

} // namespace

std::vector<uint32_t> TRelationParenteCours::Liste(uint32_t ANumeroCours)
{
    TXiRelationParenteCours* relations = BaseParente().XiRelationParenteCours();
    std::vector<uint32_t> r = relations->NumerosArticlesDeCoursPereNumero(ANumeroCours);
    if (const uint32_t n = relations->NumeroArticleDeCoursFilsNumero(ANumeroCours))
        r.push_back(n);
    return r;
}

bool TRelationParenteCours::AccederCoursPereDuCoursCourant()
{
    TBaseXiOV& base = BaseParente();
    const TypeCours c = CurseurCours()->Contenu;
    if (c.ParenteCours == P::CoursPere)
        return true;
    if (c.ParenteCours != P::CoursFils)
        return false;
    const uint32_t relation = base.XiRelationParenteCours()->NumeroArticleDeCoursFilsNumero(CurseurCours()->Numero());
    if (relation == 0)
        return false;
    base.XiRelationParenteCours()->_Courant()->Acceder(relation);
    return CurseurCours()->Acceder(base.XiRelationParenteCours()->Get(relation).NumeroCoursPere);
}

bool TRelationParenteCours::AccederPremierFilsDuCoursCourant()
{
    const std::vector<uint32_t> fils = BaseParente().XiRelationParenteCours()->ListeFils(CurseurCours()->Numero());
    return !fils.empty() && CurseurCours()->Acceder(fils.front());
}

uint32_t TRelationParenteCours::NumeroCoursPereDuCoursCourant()
{
    const uint32_t cours = CurseurCours()->Numero();
    TypeCours c;
    if (!BaseParente().XiCours()->TryGet(cours, c) || c.ParenteCours != P::CoursFils)
        return cours;
    return BaseParente().XiRelationParenteCours()->NumeroDuPere(cours);
}

bool TRelationParenteCours::AUnFilsNonPlacable(uint32_t ANumeroPere)
{
    TBaseXiOV& base = BaseParente();
    for (uint32_t f : base.RequetesCours()->ListeFils(ANumeroPere)) {
        TypeCours c;
        if (base.XiCours()->TryGet(f, c) && c.Etat == TypeEtatCours::NonPlacable)
            return true;
    }
    return false;
}

bool TRelationParenteCours::ParcourirFilsDuCoursCourant(const TMethodeParcours& AMethode, void* AParametre,
                                                        bool AvecPere)
{
    TBaseXiOV& base = BaseParente();
    TGestionCourant_* curseurCours = CurseurCours();
    TGestionCourant_* curseurRelation = base.XiRelationParenteCours()->_Courant();
    TGardeCurseur garde{curseurCours, curseurRelation};
    const uint32_t pere = curseurCours->Numero();
    if (AvecPere && AppelerParcours(AMethode, AParametre))
        return true;
    for (uint32_t f : base.RequetesCours()->ListeFils(pere)) {
        TypeRelationParenteCours masque;
        masque.NumeroCoursPere = pere;
        masque.NumeroCoursFils = f;
        const uint32_t relation = base.XiRelationParenteCours()->IndexParCoursPereEtCoursFils()->TrouverNumero(masque, 2);
        if (relation == 0 || !curseurCours->Acceder(f) || !curseurRelation->Acceder(relation))
            continue;
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

bool TRelationParenteCours::ParcourirFreresDuCoursCourant(const TMethodeParcours& AMethode, void* AParametre,
                                                          bool AvecSoiMeme)
{
    TBaseXiOV& base = BaseParente();
    TGestionCourant_* curseurCours = CurseurCours();
    TGestionCourant_* curseurRelation = base.XiRelationParenteCours()->_Courant();
    TGardeCurseur garde{curseurCours, curseurRelation};
    const uint32_t fils = curseurCours->Numero();
    TypeCours c;
    if (!base.XiCours()->TryGet(fils, c) || c.ParenteCours != P::CoursFils)
        return false;
    const uint32_t pere = base.XiRelationParenteCours()->NumeroDuPere(fils);
    if (pere == 0)
        return false;
    // The brothers' records are noted first: the callback may move the relation cursor.
    for (uint32_t relation : base.XiRelationParenteCours()->NumerosArticlesDeCoursPereNumero(pere)) {
        TypeRelationParenteCours r;
        if (!base.XiRelationParenteCours()->TryGet(relation, r) || (r.NumeroCoursFils == fils && !AvecSoiMeme))
            continue;
        if (!curseurCours->Acceder(r.NumeroCoursFils))
            continue;
        curseurRelation->Acceder(relation);
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

bool TRelationParenteCours::ParcourirRelationsParenteDuCoursCourant(const TMethodeParcours& AMethode,
                                                                    void* AParametre)
{
    TBaseXiOV& base = BaseParente();
    TGestionCourant_* curseurRelation = base.XiRelationParenteCours()->_Courant();
    TGardeCurseur garde{curseurRelation};
    std::vector<uint32_t> relations = Liste(CurseurCours()->Numero());
    std::sort(relations.begin(), relations.end());
    for (uint32_t r : relations) {
        curseurRelation->Acceder(r);
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

uint32_t TRelationParenteCours::NombreFilsDuCoursCourant()
{
    return BaseParente().RequetesCours()->NombreFils(CurseurCours()->Numero());
}

namespace {

uint32_t CompterFilsSelonPlacement(bool APlaces)
{
    uint32_t n = 0;
    TRelationParenteCours::ParcourirFilsDuCoursCourant(
        [&](void*) {
            if (EstPlaceParente(CurseurCours()->Contenu.Etat) == APlaces)
                ++n;
            return false;
        },
        nullptr, false);
    return n;
}

TypeDomaine DomaineDesFilsPlaces()
{
    TypeDomaine d;
    TRelationParenteCours::ParcourirFilsDuCoursCourant(
        [&](void*) {
            const TypeCours& c = CurseurCours()->Contenu;
            if (EstPlaceParente(c.Etat))
                d = UnionDomaines(d, c.DomaineCours);
            return false;
        },
        nullptr, false);
    return d;
}

template <class F>
TypeDomaine SurCoursNumero(uint32_t ANumeroCours, F AFonction)
{
    TGestionCourant_* curseur = CurseurCours();
    TGardeCurseur garde{curseur};
    return curseur->Acceder(ANumeroCours) ? AFonction() : DomaineVide;
}

} // namespace

uint32_t TRelationParenteCours::NombreFilsPlacesDuCoursCourant()
{
    return CompterFilsSelonPlacement(true);
}

uint32_t TRelationParenteCours::NombreFilsNonPlacesDuCoursCourant()
{
    return CompterFilsSelonPlacement(false);
}

uint32_t TRelationParenteCours::NombreSemainesDuPere()
{
    TypeCours pere;
    return PereDuCoursCourant(pere) ? pere.NombreSemaines : 0;
}

uint32_t TRelationParenteCours::NombreSemainesDesFreres()
{
    uint32_t n = 0;
    for (const TypeCours& f : FreresDuCoursCourant())
        n += f.NombreSemaines;
    return n;
}

TypeDomaine TRelationParenteCours::DomaineFilsPlacesDuCoursCourant()
{
    return DomaineDesFilsPlaces();
}

TypeDomaine TRelationParenteCours::DomaineFilsPlacesDuCours(uint32_t ANumeroCours)
{
    return SurCoursNumero(ANumeroCours, [] { return DomaineDesFilsPlaces(); });
}

TypeDomaine TRelationParenteCours::DomaineFreresPlacesDuCoursCourant()
{
    TypeDomaine d;
    for (const TypeCours& f : FreresDuCoursCourant())
        if (EstPlaceParente(f.Etat))
            d = UnionDomaines(d, f.DomaineCours);
    return d;
}

TypeDomaine TRelationParenteCours::DomaineFreresPlacesDuCours(uint32_t ANumeroCours)
{
    return SurCoursNumero(ANumeroCours, [] { return DomaineFreresPlacesDuCoursCourant(); });
}

TypeDomaine TRelationParenteCours::DomaineFreresNonPlacesDuCoursCourant()
{
    TypeDomaine d;
    for (const TypeCours& f : FreresDuCoursCourant())
        if (!EstPlaceParente(f.Etat) && !f.CoursMobile)
            d = UnionDomaines(d, f.DomaineCours);
    return d;
}

TypeDomaine TRelationParenteCours::DomaineOccupeParLesFreresDuCoursCourant()
{
    TGestionCourant<TypeCours>* curseur = CurseurCours();
    TGardeCurseur garde{curseur};
    if (curseur->Contenu.Persistance == TypePersistance::epLocale && !curseur->Acceder(curseur->Contenu.NumeroCoursCopie))
        return DomaineVide;
    const TypeCours& c = curseur->Contenu;
    if (c.ParenteCours == P::CoursPere || c.Fractionnement == TypeGenreFractionnement::Superposable)
        return DomaineVide;
    return UnionDomaines(DomaineFreresPlacesDuCoursCourant(), DomaineFreresNonPlacesDuCoursCourant());
}

TypeDomaine TRelationParenteCours::DomaineOccupeParLesFreresDuCours(uint32_t ANumeroCours)
{
    return SurCoursNumero(ANumeroCours, [] { return DomaineOccupeParLesFreresDuCoursCourant(); });
}

TypeDomaine TRelationParenteCours::DomaineCoursDuPere()
{
    TypeCours pere;
    return PereDuCoursCourant(pere) ? pere.DomaineCours : DomaineVide;
}

TypeDomaine TRelationParenteCours::DomainePotentielDuPere()
{
    TypeCours pere;
    return PereDuCoursCourant(pere) ? pere.DomainePotentiel : DomaineVide;
}

bool TRelationParenteCours::CalculerDansDomaineCours(uint32_t ANumeroCours, const TypeCours& ACours)
{
    TBaseXiOV& base = BaseParente();
    if (ACours.DomainePotentiel.EstVide())
        return true;
    IPtr<IParametresUtilisateurCours> parametres = DonnerParametresUtilisateurCours();
    const TypeDomaine affichage = parametres ? parametres->DomaineAffichage() : DomainePlein;
    const bool tousLesFils = parametres && parametres->AfficherTousLesFils();
    if (ACours.ParenteCours == P::CoursFils && tousLesFils) {
        const uint32_t pere = base.XiRelationParenteCours()->NumeroDuPere(ANumeroCours);
        TypeCours p;
        if (pere != 0 && pere != ANumeroCours && base.XiCours()->TryGet(pere, p))
            return CalculerDansDomaineCours(pere, p);
        return ACours.DansDomaine;
    }
    if (!EstPlaceParente(ACours.Etat) || (ACours.ParenteCours == P::CoursPere && AUnFilsNonPlacable(ANumeroCours)))
        return DomainesSeRencontrent(ACours.DomainePotentiel, affichage);
    return ACours.DomaineCours.EstVide() || DomainesSeRencontrent(ACours.DomaineCours, affichage);
}

void TRelationParenteCours::MettreAJourDansDomaineCours(uint32_t ANumeroCours)
{
    TypeCours c;
    if (!BaseParente().XiCours()->TryGet(ANumeroCours, c))
        return;
    c.DansDomaine = CalculerDansDomaineCours(ANumeroCours, c);
    EcrireCours(ANumeroCours, c);
}

void TRelationParenteCours::ModifierEstExtraitDeCours(const std::vector<uint32_t>& ACours, bool AValeur)
{
    for (uint32_t n : ACours) {
        TypeCours c;
        if (!BaseParente().XiCours()->TryGet(n, c))
            continue;
        c.EstExtrait = AValeur;
        EcrireCours(n, c);
    }
}

void TRelationParenteCours::ModifierEstExtraitFamilleCours(uint32_t ANumeroCours, bool AValeur, bool AForcer)
{
    TBaseXiOV& base = BaseParente();
    TypeCours c;
    if (!base.XiCours()->TryGet(ANumeroCours, c) || (c.EstExtrait == AValeur && !AForcer))
        return;
    std::vector<uint32_t> famille;
    switch (c.ParenteCours) {
    case P::CoursFils: {
        const uint32_t pere = base.XiRelationParenteCours()->NumeroDuPere(ANumeroCours);
        if (pere == 0) {
            famille.push_back(ANumeroCours);
            break;
        }
        famille.push_back(pere);
        for (uint32_t f : base.XiRelationParenteCours()->ListeFils(pere))
            famille.push_back(f);
        break;
    }
    case P::CoursPere:
        famille.push_back(ANumeroCours);
        for (uint32_t f : base.XiRelationParenteCours()->ListeFils(ANumeroCours))
            famille.push_back(f);
        break;
    default:
        famille.push_back(ANumeroCours);
        break;
    }
    ModifierEstExtraitDeCours(famille, AValeur);
}

void TRelationParenteCours::RecalculerDomainesPotentielsDesFils(uint32_t ANumeroCours)
{
    TBaseXiOV& base = BaseParente();
    TGestionCourant<TypeCours>* curseur = CurseurCours();
    TGardeCurseur garde{curseur, base.XiRelationParenteCours()->_Courant()};
    if (!curseur->Acceder(ANumeroCours) || !curseur->Contenu.CoursMobile)
        return;
    if (curseur->Contenu.ParenteCours == P::CoursFils && !AccederCoursPereDuCoursCourant())
        return;
    const uint32_t pere = curseur->Numero();
    const TypeDomaine potentiel = curseur->Contenu.DomainePotentiel;
    const TypeDomaine occupes = DomaineFilsPlacesDuCoursCourant();
    for (uint32_t f : base.XiRelationParenteCours()->ListeFils(pere)) {
        TypeCours fils;
        if (!base.XiCours()->TryGet(f, fils))
            continue;
        const TypeDomaine n = UnionDomaines(DifferenceDomaines(potentiel, occupes), fils.DomaineCours);
        if (n != fils.DomainePotentiel) {
            fils.DomainePotentiel = n;
            base.XiCours()->ModifierCS(f, fils);
        }
    }
}

} // namespace orv

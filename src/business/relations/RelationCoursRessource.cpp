#include "business/relations/RelationCoursRessource.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/parcours/Parcours.h"
#include "business/relations/MemoCoursRegles.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Locale.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/RequetesSalles.h"
#include "values/conteneurs/TypeTableauIndices.h"

#include <algorithm>

namespace orv {

namespace {

using G = TypeGenreRessource;

bool EstPlaceRelation(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// The relations between the course and the resource, ascending by record number (their ranks).
std::vector<uint32_t> RelationsRangees(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource)
{
    std::vector<uint32_t> r = ABase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ANumeroCours, ANumeroRessource);
    std::sort(r.begin(), r.end());
    return r;
}

uint32_t RangDansRelations(TBaseXiOV& ABase, uint32_t ANumeroRelation)
{
    TypeRelationCours r;
    if (!ABase.XiRelationCours()->TryGet(ANumeroRelation, r))
        return 0;
    const std::vector<uint32_t> rangees = RelationsRangees(ABase, r.NumeroCours, r.NumeroRessource);
    const auto it = std::find(rangees.begin(), rangees.end(), ANumeroRelation);
    return it == rangees.end() ? 0 : uint32_t(it - rangees.begin()) + 1;
}

// Adds to AEnsemble each resource a walk visits, the resource cursor on it.
TMethodeParcours CollecterRessourceCourante(TBaseXiOV& ABase, TypeTableauIndices& AEnsemble)
{
    return [&ABase, &AEnsemble](void*) {
        AjouterDansTableauIndices(ABase.XiRessource()->_Courant()->Numero(), AEnsemble);
        return false;
    };
}

// The resources of a class related to it (its parts and rooms), no other class.
void AjouterRessourcesLieesDeClasse(TBaseXiOV& ABase, uint32_t AClasse, TypeTableauIndices& AEnsemble)
{
    TGestionCourant_* curseur = ABase.XiRessource()->_Courant();
    TGardeCurseur garde{curseur};
    if (curseur->Acceder(AClasse))
        TRelationRessources::ParcourirRessourcesLieesDeRessourceCourante(false, CollecterRessourceCourante(ABase, AEnsemble),
                                                                          nullptr);
}

void AjouterPartiesLieesDeMemeMere(TBaseXiOV& ABase, uint32_t APartie, TypeTableauIndices& AEnsemble)
{
    ParcourirRessourcesLieesParLiensPartieDeRessource(ABase, APartie, CollecterRessourceCourante(ABase, AEnsemble),
                                                      nullptr, true, false);
}

} // namespace

void AjouterRelationsCoursRessource(uint32_t ANumeroRessource, uint32_t ANumeroCours, TypeTableauIndices& AEnsemble)
{
    for (uint32_t n : BaseOVCourante().XiRelationCours()->NumerosArticlesDeCoursEtRessource(ANumeroCours, ANumeroRessource))
        AjouterDansTableauIndices(n, AEnsemble);
}

uint32_t NumeroRelationCoursEtRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource)
{
    TypeRelationCours masque;
    masque.NumeroRessource = ANumeroRessource;
    masque.NumeroCours = ANumeroCours;
    return BaseOVCourante().XiRelationCours()->FIndexParRessourceEtCours->TrouverNumero(masque, 2);
}

bool AccederRelationCoursDeRang(uint32_t ANumeroCours, uint32_t ANumeroRessource, uint32_t ARang)
{
    TBaseXiOV& base = BaseOVCourante();
    const std::vector<uint32_t> rangees = RelationsRangees(base, ANumeroCours, ANumeroRessource);
    if (ARang == 0 || ARang > rangees.size())
        return false;
    return base.XiRelationCours()->_Courant()->Acceder(rangees[ARang - 1]);
}

uint32_t RangRelationCoursCourante()
{
    TBaseXiOV& base = BaseOVCourante();
    return RangDansRelations(base, base.XiRelationCours()->_Courant()->Numero());
}

uint32_t RangRelationCours(uint32_t ANumeroRelation)
{
    return RangDansRelations(BaseOVCourante(), ANumeroRelation);
}

bool AccederRelationCorrespondanteDuCours(uint32_t ANumeroCours)
{
    TBaseXiOV& base = BaseOVCourante();
    TypeRelationCours r;
    const uint32_t courante = base.XiRelationCours()->_Courant()->Numero();
    if (!base.XiRelationCours()->TryGet(courante, r))
        return false;
    return AccederRelationCoursDeRang(ANumeroCours, r.NumeroRessource, RangDansRelations(base, courante));
}

bool AccederRelationCorrespondanteDuCoursCourant()
{
    return AccederRelationCorrespondanteDuCours(BaseOVCourante().XiCours()->_Courant()->Numero());
}

bool RessourceDansCoursSurDomaine(uint32_t ANumeroRessource, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                  bool AAvecDomaineCours)
{
    TBaseXiOV& base = BaseOVCourante();
    TXiRessource* ressources = base.XiRessource();
    TypeCours c;
    if (!ressources->Existe(ANumeroRessource) || ressources->GenreRessourceNumero(ANumeroRessource) == G::Groupe ||
        !base.XiCours()->TryGet(ANumeroCours, c))
        return false;
    const uint32_t premiere = NumeroRelationCoursEtRessource(ANumeroCours, ANumeroRessource);
    if (premiere == 0)
        return false;
    TypeDomaine w = base.XiRelationCours()->Get(premiere).DomaineRelation;
    if (!c.CoursMobile)
        w = w & c.DomaineCours;
    w = w & ADomaine;
    if (AAvecDomaineCours && EstPlaceRelation(c.Etat))
        w = w & c.DomaineCours;
    return !w.EstVide();
}

bool RessourceParticipeAuCoursSurDomaine(uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                         const TypeDomaine& ADomaine)
{
    TBaseXiOV& base = BaseOVCourante();
    TypeCours c;
    if (!base.XiCours()->TryGet(ANumeroCours, c))
        return false;
    const TypeDomaine x = (EstPlaceRelation(c.Etat) ? c.DomaineCours : c.DomainePotentiel) & ADomaine;
    if (x.EstVide())
        return false;
    for (uint32_t n : base.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ANumeroCours, ANumeroRessource))
        if (DomainesSeRencontrent(base.XiRelationCours()->Get(n).DomaineRelation, x))
            return true;
    return false;
}

TypeDomaine DomaineRessourceDansCours(uint32_t ANumeroRessource, uint32_t ANumeroCours, bool ASurDomaineCours,
                                      bool AAvecPartiesLiees, bool AAvecRessourcesApparentees)
{
    TBaseXiOV& base = BaseOVCourante();
    TXiRelationCours* relations = base.XiRelationCours();
    TypeCours c;
    if (!base.XiCours()->TryGet(ANumeroCours, c))
        return DomaineVide;
    TypeDomaine d = relations->GetDomaineDeCoursEtRessource(ANumeroCours, ANumeroRessource);
    if ((AAvecPartiesLiees || AAvecRessourcesApparentees) && base.XiRessource()->Existe(ANumeroRessource)) {
        TypeTableauIndices s;
        switch (base.XiRessource()->GenreRessourceNumero(ANumeroRessource)) {
        case G::Groupe:
            if (AAvecRessourcesApparentees) {
                std::vector<uint32_t> membres;
                TRelationRessources::ParcourirMembresDuGroupe(
                    ANumeroRessource,
                    [&](void*) {
                        membres.push_back(base.XiRessource()->_Courant()->Numero());
                        return false;
                    },
                    nullptr);
                for (uint32_t m : membres)
                    AjouterDansTableauIndices(m, s);
                for (uint32_t m : membres) {
                    if (base.XiRessource()->GenreRessourceNumero(m) == G::Classe)
                        AjouterRessourcesLieesDeClasse(base, m, s);
                    else if (const uint32_t mere = base.RequetesRessources()->NumeroMere(m))
                        AjouterDansTableauIndices(mere, s);
                }
                if (AAvecPartiesLiees)
                    for (uint32_t r : TableauIndicesVersCardinaux(s)) {
                        const G genre = base.XiRessource()->GenreRessourceNumero(r);
                        if (genre == G::TD || genre == G::Option)
                            AjouterPartiesLieesDeMemeMere(base, r, s);
                    }
            }
            break;
        case G::Classe:
            if (AAvecRessourcesApparentees)
                AjouterRessourcesLieesDeClasse(base, ANumeroRessource, s);
            break;
        case G::TD:
        case G::Option:
            if (AAvecRessourcesApparentees)
                if (const uint32_t mere = base.RequetesRessources()->NumeroMere(ANumeroRessource))
                    AjouterDansTableauIndices(mere, s);
            if (AAvecPartiesLiees)
                AjouterPartiesLieesDeMemeMere(base, ANumeroRessource, s);
            break;
        case G::Salle:
            if (AAvecRessourcesApparentees && base.RequetesSalles()->EstUnGroupeDeSalles(ANumeroRessource))
                for (uint32_t salle : base.RequetesSalles()->ListeSallesDuGroupeDeSalles(ANumeroRessource).CopierVersTableau())
                    AjouterDansTableauIndices(salle, s);
            break;
        case G::Professeur:
            break;
        }
        for (uint32_t r : TableauIndicesVersCardinaux(s))
            d = UnionDomaines(d, relations->GetDomaineDeCoursEtRessource(ANumeroCours, r));
    }
    return d & (ASurDomaineCours ? c.DomaineCours : c.DomainePotentiel);
}

TypeOccupationsHebdomadaires OccupationsHebdomadairesSalleDansCours(uint32_t ANumeroSalle, uint32_t ANumeroCours)
{
    TBaseXiOV& base = BaseOVCourante();
    TypeOccupationsHebdomadaires occupations{};
    TRequetesSalles* salles = base.RequetesSalles();
    for (uint32_t n : base.XiRelationCours()->NumerosArticlesDeCoursEtGenre(ANumeroCours, G::Salle)) {
        const TypeRelationCours r = base.XiRelationCours()->Get(n);
        if (r.NumeroRessource != ANumeroSalle && salles->NumeroGroupeDeSalles(r.NumeroRessource) != ANumeroSalle)
            continue;
        PourChaqueSemaineDe(r.DomaineRelation, [&](uint32_t ASemaine) { ++occupations[ASemaine - 1]; });
    }
    return occupations;
}

uint32_t NombrePublicsDuCours(uint32_t ANumeroCours)
{
    TBaseXiOV& base = BaseOVCourante();
    TGestionCourant_* curseur = base.XiCours()->_Courant();
    TGardeCurseur garde{curseur};
    if (!base.XiCours()->Existe(ANumeroCours) || !curseur->Acceder(ANumeroCours))
        return 0;
    uint32_t n = 0;
    ParcourirRessourcesDuCoursCourant(
        base,
        [&](void*) {
            switch (base.XiRelationCours()->_Courant()->Contenu.Genre) {
            case G::Classe:
            case G::TD:
            case G::Option:
                ++n;
                break;
            default:
                break;
            }
            return false;
        },
        nullptr, false, DomainePlein, true);
    return n;
}

uint32_t NombreRessourcesEffectivesDuCoursCourant()
{
    TBaseXiOV& base = BaseOVCourante();
    const TypeCours c = base.XiCours()->_Courant()->Contenu;
    uint32_t n = 0;
    ParcourirRessourcesDuCoursCourant(
        base,
        [&](void*) {
            const TypeRelationCours& r = base.XiRelationCours()->_Courant()->Contenu;
            if (r.Genre != G::Groupe && (c.CoursMobile || DomainesSeRencontrent(r.DomaineRelation, c.DomaineCours)))
                ++n;
            return false;
        },
        nullptr, true, DomainePlein, true);
    return n;
}

bool AjouterRessourcesDuCoursCourant(void* AParametre)
{
    TypeRessourcesEtDomaine* p = static_cast<TypeRessourcesEtDomaine*>(AParametre);
    TBaseXiOV& base = BaseOVCourante();
    ParcourirRessourcesDuCoursCourant(base,
                                      std::bind_front(&AjouterRessourceCouranteDansTableauIndices, std::ref(base)),
                                      p->Ensemble, false, p->Domaine, false);
    return false;
}

TypeDifferencesCours DifferencesEntreCours(uint32_t ANumeroCours1, uint32_t ANumeroCours2, uint16_t AAspects)
{
    TBaseXiOV& base = BaseOVCourante();
    TGardeCurseur garde{base.XiCours()->_Courant(), base.XiRelationCours()->_Courant()};
    TypeCours c1, c2;
    if (!base.XiCours()->TryGet(ANumeroCours1, c1) || !base.XiCours()->TryGet(ANumeroCours2, c2))
        return 0;
    constexpr TypeDifferencesCours placement = 1u << DiffPlacement;
    constexpr TypeDifferencesCours proprietes = 1u << DiffProprietes;
    constexpr TypeDifferencesCours structure = 1u << DiffStructure;
    TypeDifferencesCours r = 0;
    const auto tester = [&](uint16_t AAspect, bool ADiffere, TypeDifferencesCours AApport) {
        if (r == 0 && (AAspects & AAspect) && ADiffere)
            r = AApport;
    };
    tester(AspectDuree, c1.Duree != c2.Duree, proprietes | structure);
    tester(AspectMatiere, c1.NumeroMatiere != c2.NumeroMatiere, proprietes | structure);
    tester(AspectTypologie, c1.NumeroTypologie != c2.NumeroTypologie, proprietes);
    tester(AspectPonderation, c1.NumeroPonderation != c2.NumeroPonderation, proprietes);
    tester(AspectPonderationT2, c1.NumeroPonderationT2 != c2.NumeroPonderationT2, proprietes);
    tester(AspectProtection, c1.Protection != c2.Protection, proprietes);
    tester(AspectProprietaire, c1.Proprietaire != c2.Proprietaire, proprietes);
    if (r == 0 && (AAspects & AspectMemo)) {
        const QString m1 = DonnerMemoCours(ANumeroCours1, 1), m2 = DonnerMemoCours(ANumeroCours2, 1);
        tester(AspectMemo, CompareTextFr(m1, m2) != 0, proprietes);
    }
    tester(AspectSite, c1.NumeroSite != c2.NumeroSite, proprietes);
    tester(AspectMobile, c1.CoursMobile != c2.CoursMobile, proprietes);
    tester(AspectFractionnement, c1.Fractionnement != c2.Fractionnement, proprietes);
    const auto classeEtat = [](TypeEtatCours AEtat) {
        switch (AEtat) {
        case TypeEtatCours::EnEchec:
        case TypeEtatCours::APoser:
            return 0;
        case TypeEtatCours::Impose:
        case TypeEtatCours::Pose:
            return 1;
        default:
            return 2;
        }
    };
    tester(AspectEtat, classeEtat(c1.Etat) != classeEtat(c2.Etat), placement);
    if (EstPlaceRelation(c2.Etat)) {
        tester(AspectPlace, c1.Place != c2.Place, placement);
        tester(AspectSemainesCommunes, DomainesSeRencontrent(c1.DomaineCours, c2.DomaineCours), placement);
    }
    if (!(r & structure) && c2.CoursMobile && (AAspects & AspectRelations)) {
        TXiRelationCours* relations = base.XiRelationCours();
        if (relations->NombreRelationsDuCours(ANumeroCours1) != relations->NombreRelationsDuCours(ANumeroCours2)) {
            r |= proprietes | structure;
        } else {
            TGestionCourant<TypeRelationCours>* curseur = relations->_Courant();
            for (uint32_t n : relations->NumerosArticlesDeCoursNumero(ANumeroCours1)) {
                const TypeRelationCours rel1 = relations->Get(n);
                if (!curseur->Acceder(n) || !AccederRelationCorrespondanteDuCours(ANumeroCours2) ||
                    curseur->Contenu.DomaineRelation != rel1.DomaineRelation) {
                    r |= proprietes | structure;
                    break;
                }
            }
        }
    }
    return r;
}

} // namespace orv

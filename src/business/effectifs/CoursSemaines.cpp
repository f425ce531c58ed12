#include "business/effectifs/CoursSemaines.h"

#include "business/effectifs/EffectifCalcule.h"
#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/parcours/Parcours.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/relations/RessourcesApparentees.h"
#include "business/services/EnveloppesRessources.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

using G = TypeGenreRessource;

namespace {

IMarquageDomaineModifie* GMarquage = nullptr;

// The marking through the resource service's client wrapper.
class TMarquageViaService : public IMarquageDomaineModifie
{
public:
    bool MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine) override
    {
        return MettreAJourDomaineModifieViaService(BaseOVCourante(), ANumeroRessource, AAjout, ADomaine).EstSucces();
    }
};

IMarquageDomaineModifie& Marquage()
{
    static TMarquageViaService viaService;
    return GMarquage ? *GMarquage : viaService;
}

bool EstPlace(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

const TypeCours* CoursCourant(TBaseXiOV& ABase)
{
    const TArticle<TypeCours>* a = ABase.XiCours()->GetArticle(ABase.XiCours()->_Courant()->Numero());
    return a ? &a->Contenu : nullptr;
}

TypeDomaine UneSemaine(uint32_t ASemaine)
{
    TypeDomaine d;
    d.Ajouter(ASemaine);
    return d;
}

// Runs AAction with the course cursor on the course (false, without calling, when it does not
// exist); the cursor is put back.
template <class F>
auto SurCours(uint32_t ANumeroCours, F AAction) -> decltype(AAction())
{
    TBaseXiOV& base = BaseOVCourante();
    TGestionCourant_* curseur = base.XiCours()->_Courant();
    TGardeCurseur garde(curseur);
    if (!curseur->Acceder(ANumeroCours))
        return decltype(AAction())();
    return AAction();
}

// The public of the current course in week ASemaine, ARessourceExclue left out: AAction(genre,
// resource, counted) for each resource met, counted telling a class or part already held by a
// counted group.
template <class F>
void ParcourirPublicDeLaSemaine(TBaseXiOV& ABase, uint32_t ASemaine, uint32_t ARessourceExclue, F AAction)
{
    std::vector<uint32_t> groupes;
    ParcourirRessourcesDuCoursCourant(
        [&](void*) {
            const uint32_t r = ABase.XiRessource()->_Courant()->Numero();
            const TArticle<TypeRessource>* a = ABase.XiRessource()->GetArticle(r);
            if (!a || r == ARessourceExclue)
                return false;
            const G genre = a->Contenu.Genre;
            bool dansUnGroupe = false;
            if (genre == G::Groupe) {
                groupes.push_back(r);
            } else if (genre == G::Classe || genre == G::TD || genre == G::Option) {
                dansUnGroupe = std::any_of(groupes.begin(), groupes.end(),
                                           [&ABase](uint32_t g) { return TRelationRessources::RessourceCouranteDansGroupe(ABase, g); });
            }
            AAction(genre, r, dansUnGroupe);
            return false;
        },
        nullptr, false, UneSemaine(ASemaine), false);
}

} // namespace

void DefinirMarquageDomaineModifie(IMarquageDomaineModifie* AMarquage)
{
    GMarquage = AMarquage;
}

TypeDomaine TCours::DomaineDuCoursCourant()
{
    const TypeCours* c = CoursCourant(BaseOVCourante());
    if (!c)
        return TypeDomaine();
    return EstPlace(c->Etat) ? c->DomaineCours : c->DomainePotentiel;
}

TypeDomaine TCours::DomaineDuCours(uint32_t ANumeroCours)
{
    return SurCours(ANumeroCours, [] { return DomaineDuCoursCourant(); });
}

bool TCours::CoursCourantSurDomaine(const TypeDomaine& ADomaine)
{
    const TypeCours* c = CoursCourant(BaseOVCourante());
    if (!c)
        return false;
    const TypeDomaine semaines = c->ParenteCours == TypeParenteCours::CoursPere ? c->DomainePotentiel : DomaineDuCoursCourant();
    return DomainesSeRencontrent(semaines, ADomaine);
}

uint32_t TCours::EffectifCalculeCoursCourant(const TypeDomaine& ADomaine)
{
    TBaseXiOV& base = BaseOVCourante();
    uint32_t max = 0;
    PourChaqueSemaineDe(DomaineDuCoursCourant() & ADomaine, [&](uint32_t s) {
        const TypeDomaine semaine = UneSemaine(s);
        uint32_t total = 0;
        ParcourirPublicDeLaSemaine(base, s, 0, [&](G AGenre, uint32_t ARessource, bool ADansUnGroupe) {
            if (AGenre == G::Groupe || ((AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option) && !ADansUnGroupe))
                total += TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(ARessource, semaine);
        });
        max = std::max(max, total);
    });
    return max;
}

uint32_t TCours::EffectifCalculeCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine)
{
    return SurCours(ANumeroCours, [&] { return EffectifCalculeCoursCourant(ADomaine); });
}

QString TCours::TexteEffectifCalculeCoursCourant(const TypeDomaine& ADomaine)
{
    const uint32_t effectif = EffectifCalculeCoursCourant(ADomaine);
    return effectif == 0 ? QStringLiteral("-") : QString::number(effectif);
}

QString TCours::TexteEffectifCoursCourant(const TypeDomaine& ADomaine)
{
    const TypeCours* c = CoursCourant(BaseOVCourante());
    if (c && c->EffectifCours != 0)
        return QString::number(c->EffectifCours);
    return TexteEffectifCalculeCoursCourant(ADomaine);
}

bool TCours::DepassementCapaciteCoursCourant(const TypeDomaine& ADomaine, uint32_t ARessourceExclue,
                                             TypeDomaine& ASemaines, TypeIntegerParSemaine& AValeurs)
{
    ASemaines = TypeDomaine();
    AValeurs.fill(0);
    TBaseXiOV& base = BaseOVCourante();
    const TypeCours* c = CoursCourant(base);
    if (!c)
        return false;
    const uint32_t saisi = c->EffectifCours;
    bool depasse = false;
    PourChaqueSemaineDe(ADomaine & DomaineDuCoursCourant(), [&](uint32_t s) {
        const TypeDomaine semaine = UneSemaine(s);
        int64_t total = saisi;
        bool indetermine = false;
        ParcourirPublicDeLaSemaine(base, s, ARessourceExclue, [&](G AGenre, uint32_t ARessource, bool ADansUnGroupe) {
            const bool public_ = AGenre == G::Groupe ||
                                 ((AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option) && !ADansUnGroupe);
            if (public_ && saisi == 0) {
                total += TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(ARessource, semaine);
            } else if (AGenre == G::Salle && !indetermine) {
                const uint32_t capacite = TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(ARessource, semaine);
                if (capacite == 0)
                    indetermine = true;
                else
                    total -= capacite;
            }
        });
        if (!indetermine && total > 0) {
            depasse = true;
            ASemaines.Ajouter(s);
            AValeurs[s - 1] = int32_t(std::min<int64_t>(total, INT32_MAX));
        }
    });
    return depasse;
}

bool TCours::DepassementCapaciteCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t ARessourceExclue,
                                      TypeDomaine& ASemaines, TypeIntegerParSemaine& AValeurs)
{
    ASemaines = TypeDomaine();
    AValeurs.fill(0);
    return SurCours(ANumeroCours,
                    [&] { return DepassementCapaciteCoursCourant(ADomaine, ARessourceExclue, ASemaines, AValeurs); });
}

bool TCours::CoursDepasseCapacite(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t ARessourceExclue)
{
    TypeDomaine semaines;
    TypeIntegerParSemaine valeurs{};
    return DepassementCapaciteCours(ANumeroCours, ADomaine, ARessourceExclue, semaines, valeurs);
}

bool TCours::CapaciteSuffisante(uint32_t ACapacite, const TypeIntegerParSemaine& AValeurs, const TypeDomaine& ADomaine)
{
    bool suffisante = true;
    PourChaqueSemaineDe(ADomaine, [&](uint32_t s) {
        if (ACapacite < uint32_t(AValeurs[s - 1]))
            suffisante = false;
    });
    return suffisante;
}

namespace {

// The per-resource step of the marking, for the current course relation.
void MarquerRelationCourante(TBaseXiOV& ABase, const TypeDemandeMarquage& ADemande)
{
    const TArticle<TypeRelationCours>* r = ABase.XiRelationCours()->GetArticle(ABase.XiRelationCours()->_Courant()->Numero());
    if (!r)
        return;
    const TypeDomaine semaines =
        ADemande.Mode == 1 ? r->Contenu.DomaineRelation : (r->Contenu.DomaineRelation & ADemande.Domaine);
    for (uint32_t n : RessourcesApparentees(ABase, r->Contenu.NumeroRessource, AvecParties))
        (void)Marquage().MettreAJourDomaineModifie(n, true, semaines);
}

} // namespace

void TCours::MarquerRessourcesDuCoursCourant(const TypeDemandeMarquage& ADemande, bool AForcer)
{
    TBaseXiOV& base = BaseOVCourante();
    const TypeCours* c = CoursCourant(base);
    if (!c || !(AForcer || EstPlace(c->Etat)))
        return;
    const TypeDomaine semaines = c->DomaineCours;
    ParcourirRessourcesDuCoursCourant(
        [&](void*) {
            MarquerRelationCourante(base, ADemande);
            return false;
        },
        nullptr, true, semaines, false);
}

void TCours::MarquerRessourcesDuCours(uint32_t ANumeroCours, const TypeDemandeMarquage& ADemande, bool AForcer)
{
    SurCours(ANumeroCours, [&] { MarquerRessourcesDuCoursCourant(ADemande, AForcer); });
}

void TCours::MarquerRessourcesDesCours(const std::vector<uint32_t>& ACours)
{
    for (uint32_t c : ACours)
        MarquerRessourcesDuCours(c, TypeDemandeMarquage{1, TypeDomaine()}, false);
}

void TCours::MarquerRessourcesDeRelationCourante(const TypeDemandeMarquage& ADemande, bool AForcer)
{
    TBaseXiOV& base = BaseOVCourante();
    const TArticle<TypeRelationCours>* r = base.XiRelationCours()->GetArticle(base.XiRelationCours()->_Courant()->Numero());
    if (!r)
        return;
    TGestionCourant_* curseurCours = base.XiCours()->_Courant();
    TGestionCourant_* curseurRessource = base.XiRessource()->_Courant();
    TGardeCurseur garde{curseurCours, curseurRessource};
    if (!curseurCours->Acceder(r->Contenu.NumeroCours) || !curseurRessource->Acceder(r->Contenu.NumeroRessource))
        return;
    if (AForcer || EstPlace(CoursCourant(base)->Etat))
        MarquerRelationCourante(base, ADemande);
}

void TCours::MarquerRessourcesDeRelation(uint32_t ANumeroRelation, const TypeDemandeMarquage& ADemande, bool AForcer)
{
    TBaseXiOV& base = BaseOVCourante();
    TGestionCourant_* curseur = base.XiRelationCours()->_Courant();
    TGardeCurseur garde(curseur);
    if (curseur->Acceder(ANumeroRelation))
        MarquerRessourcesDeRelationCourante(ADemande, AForcer);
}

} // namespace orv

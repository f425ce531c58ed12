/*
 * Computes how many students a resource has, by date or by weeks, from the relations between
 * students and resources, and keeps the results in one table per base. The table holds, for each
 * resource with relations, consecutive date intervals with a constant head-count; a group has no
 * intervals of its own and is added up from its components when asked. An object attached to the
 * base owns the table and subscribes to changes of relations, resources and two parameters, so
 * that the intervals are recomputed as data changes. The static functions at the end find or
 * create that object, trigger the full computation if it is still due, and pass the question on.
 * When the base closes, the subscriptions must go before the object is released.
 */
#include "business/effectifs/EffectifCalcule.h"

#include "business/effectifs/Messages.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/trace/PublisherStd.h"
#include "data/basexi/PublisherBaseXi.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "values/types/DescripteurType.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace orv {

using G = TypeGenreRessource;

namespace {

// The genres whose intervals can be recomputed singly, and whose entered head-count stands when
// students are not managed.
bool EstClasseOuPartie(G AGenre)
{
    return AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option;
}

} // namespace

// What a head-count is asked for: a date or a week set.
struct TXiEffectifCalcule::TypeRequete
{
    // Chooses which of the two other fields is read. The callers fill this structure by position,
    // so the order of the fields matters.
    bool ParDate = true;
    double Date = 0;
    TypeDomaine Domaine;
};

const TTypeInfo* TypeEffectifCalculeDuJour::TypeInfo()
{
    // Built on the first call; later calls answer the same address.
    static const TTypeInfo ti =
        ORV_RECORD(TypeEffectifCalculeDuJour, 24, ORV_CHAMP(TypeEffectifCalculeDuJour, NumeroRessource, TypeInfoCardinal()),
                   ORV_CHAMP(TypeEffectifCalculeDuJour, DateEntree, TypeInfoTDateTime()),
                   ORV_CHAMP(TypeEffectifCalculeDuJour, DateSortie, TypeInfoTDateTime()),
                   ORV_CHAMP(TypeEffectifCalculeDuJour, EffectifCalcule, TypeInfoCardinal()));
    return &ti;
}

// The index places a resource's intervals side by side in order of entry date. The searches below
// fill in the resource number alone and rely on that grouping to stop at the first other resource.
TXiEffectifCalcule::TXiEffectifCalcule(TBaseXiOV* ABaseXi)
    : FIndexParNoRessource(CreerIndex(false, {QStringLiteral("NumeroRessource"), QStringLiteral("DateEntree")})),
      FXiB(ABaseXi)
{
}

// False without a base, so a caller that tests this first may then use FXiB. When false, no
// interval is computed and the computed head-count is 0.
bool TXiEffectifCalcule::GestionParEleves() const
{
    return FXiB && FXiB->ParametresConfiguration()->FGestionParEleves;
}

void TXiEffectifCalcule::Vider()
{
    TXiC<TypeEffectifCalculeDuJour>::Vider();
    // The number kept between a "before" and an "after" notification means nothing once the table
    // is empty.
    FNoRessSuppr = 0;
}

void TXiEffectifCalcule::Supprimer(uint32_t ANumeroRessource)
{
    TypeEffectifCalculeDuJour masque;
    masque.NumeroRessource = ANumeroRessource;
    for (uint32_t n : FIndexParNoRessource->TrouverNumeros(masque, 1))
        DetruireArticle(n);
}

void TXiEffectifCalcule::Initialiser(TBaseXiOV* ABaseXi, const std::vector<uint32_t>& ANumeroRelations,
                                     const TAvecPatience& APatience)
{
    FXiB = ABaseXi;
    // Emptied before the mode is tested, so that turning student management off leaves no old
    // interval behind.
    Vider();
    if (!GestionParEleves())
        return;
    ExecuterSousPatience(APatience, LoadResString(SupEffectifCalcule_RS_CalculEffectifEnCours),
                         [&] { CalculerIntervalles(ANumeroRelations); });
}

// Recomputes one resource, after a change or when a question by date finds no interval for the
// day.
void TXiEffectifCalcule::Actualiser(uint32_t ANumeroRessource)
{
    // The intervals go first whatever the mode, so that a recomputation never doubles them.
    Supprimer(ANumeroRessource);
    if (!GestionParEleves() || ANumeroRessource == 0)
        return;
    // A deleted resource ends here: its intervals are already gone and none are made again.
    const TArticle<TypeRessource>* r = FXiB->XiRessource()->GetArticle(ANumeroRessource);
    if (!r || !EstClasseOuPartie(r->Contenu.Genre))
        return;
    CalculerIntervalles(FXiB->XiRelationRessourceEleve()->NumerosArticlesDeRessourceNumero(ANumeroRessource));
}

// Walks the sorted relations once, gathering those of one resource and the dates at which its
// head-count may change, and hands them over when the resource number changes. A resource without
// relations gets no interval.
void TXiEffectifCalcule::CalculerIntervalles(const std::vector<uint32_t>& ANumeroRelations)
{
    TXiRelationRessourceEleve* relations = FXiB->XiRelationRessourceEleve();
    // In the order of genre, resource and student: one resource's relations follow one another;
    // the numbers that no longer exist are left out.
    const std::vector<uint32_t> triees = relations->IndexParGenreRessourceEtEleve()->TrierNumeros(ANumeroRelations);
    uint32_t ressource = 0;
    std::vector<double> coupures;
    std::vector<uint32_t> relationsRessource;
    for (uint32_t n : triees) {
        const TypeRelationRessourceEleve& r = relations->GetArticle(n)->Contenu;
        // The test for an empty list keeps the first relation from closing a resource that was
        // never begun.
        if (r.NumeroRessource != ressource && !relationsRessource.empty()) {
            CreerIntervalles(ressource, coupures, relationsRessource);
            coupures.clear();
            relationsRessource.clear();
        }
        ressource = r.NumeroRessource;
        // A cut is the first day of a new interval: the day of entry, or the day after the exit. A
        // student present from day 10 to day 20 gives the cuts 10 and 21. A date of 0 is an open
        // bound and gives none.
        if (r.DateEntree.Valeur() > 0)
            coupures.push_back(r.DateEntree.Valeur());
        if (r.DateSortie.Valeur() > 0)
            coupures.push_back(r.DateSortie.Valeur() + 1);
        relationsRessource.push_back(n);
    }
    // No change of number follows the last resource, so it is closed here.
    if (!relationsRessource.empty())
        CreerIntervalles(ressource, coupures, relationsRessource);
}

// Turns the cuts into intervals that follow one another. With a year from day 1 to 30, one student
// without dates and one present from 10 to 20, the cuts 10, 21 and 31 give 1 to 9 with 1 student,
// 10 to 20 with 2, and 21 to 30 with 1. ACoupures is completed and sorted in place.
void TXiEffectifCalcule::CreerIntervalles(uint32_t ANumeroRessource, std::vector<double>& ACoupures,
                                          const std::vector<uint32_t>& ARelations)
{
    const TParametresTemps& temps = *FXiB->ParametresTemps();
    // This closing cut makes the last interval end on the last date; without it the days after the
    // last change would have no interval.
    ACoupures.push_back(temps.DerniereDateCorrecte().Valeur() + 1);
    std::sort(ACoupures.begin(), ACoupures.end());
    // Two students entering on one day give the same cut twice; kept, it would produce an interval
    // ending the day before it begins. std::unique compares neighbours, hence the sort first.
    ACoupures.erase(std::unique(ACoupures.begin(), ACoupures.end()), ACoupures.end());
    TXiRelationRessourceEleve* relations = FXiB->XiRelationRessourceEleve();
    // A resource whose relations were given twice is computed once.
    Supprimer(ANumeroRessource);
    double debut = temps.PremiereDate().Valeur();
    for (double coupure : ACoupures) {
        TypeEffectifCalculeDuJour i;
        i.NumeroRessource = ANumeroRessource;
        i.DateEntree = debut;
        i.DateSortie = coupure - 1;
        for (uint32_t n : ARelations) {
            const TypeRelationRessourceEleve& r = relations->GetArticle(n)->Contenu;
            const double entree = r.DateEntree.Valeur(), sortie = r.DateSortie.Valeur();
            // Counts a relation that overlaps the interval. Since entries and exits are themselves
            // cuts, such a relation covers the interval from end to end, and the count holds for
            // each of its days.
            if ((entree == 0 || entree <= coupure - 1) && (sortie == 0 || sortie >= debut))
                ++i.EffectifCalcule;
        }
        CreerArticle(i);
        debut = coupure;
    }
}

// AVus carries the resources already met in one question and matters to groups alone. Without
// student management the answer is 0, for groups as well.
uint32_t TXiEffectifCalcule::Effectif(uint32_t ANumeroRessource, const TypeRequete& ARequete, std::vector<uint32_t>& AVus)
{
    if (!GestionParEleves())
        return 0;
    const TArticle<TypeRessource>* r = FXiB->XiRessource()->GetArticle(ANumeroRessource);
    if (r && r->Contenu.Genre == G::Groupe)
        return EffectifDeGroupe(ANumeroRessource, ARequete, AVus);
    if (!ARequete.ParDate) {
        uint32_t max = 0;
        for (const TypeEffectifCalculeDuJour& i : Intervalles(ANumeroRessource)) {
            const TypeDomaine semaines =
                FXiB->RequetesEleves()->ConvertirDatesEntreeEtSortieEnDomaine(i.DateEntree, i.DateSortie);
            // The intervals follow one another in time, so their head-counts are compared, not
            // added: two intervals with 20 and 22 students that both meet the weeks asked for give
            // 22.
            if (!(semaines & ARequete.Domaine).EstVide())
                max = std::max(max, i.EffectifCalcule);
        }
        return max;
    }
    // The intervals are in whole days; a time of day would push the last day of an interval past
    // its end.
    const double jour = std::floor(ARequete.Date);
    TypeEffectifCalculeDuJour masque;
    masque.NumeroRessource = ANumeroRessource;
    // When no interval covers the day, the resource is recomputed once and searched again; a
    // second failure gives 0. The recomputation replaces the intervals, so it runs after the
    // search loop has ended.
    for (int essai = 0; essai < 2; ++essai) {
        for (auto it = FIndexParNoRessource->InitSearch(masque, 1); it.Avancer() && it.FArticle;) {
            const TypeEffectifCalculeDuJour& i = it.FArticle->Contenu;
            if (i.NumeroRessource != ANumeroRessource)
                break;
            if ((i.DateEntree.Valeur() == 0 || i.DateEntree.Valeur() <= jour) &&
                (i.DateSortie.Valeur() == 0 || i.DateSortie.Valeur() >= jour))
                return i.EffectifCalcule;
        }
        if (essai == 0)
            Actualiser(ANumeroRessource);
    }
    return 0;
}

// Adds up the components, going down into the groups among them. AVus is shared by the whole
// descent, so a class reached through two expanded subgroups counts once.
uint32_t TXiEffectifCalcule::EffectifDeGroupe(uint32_t ANumeroGroupe, const TypeRequete& ARequete,
                                              std::vector<uint32_t>& AVus)
{
    // Each group is expanded once and each component counted once, so that a group reaching
    // itself through other groups ends.
    const auto dejaVu = [&AVus](uint32_t n) {
        if (std::find(AVus.begin(), AVus.end(), n) != AVus.end())
            return true;
        AVus.push_back(n);
        return false;
    };
    if (dejaVu(ANumeroGroupe) || !FXiB->XiRessource()->Existe(ANumeroGroupe))
        return 0;
    const bool gestionEffectif = FXiB->ParametresConfiguration()->FGestionEffectifSaisi;
    uint32_t somme = 0;
    for (uint32_t c : FXiB->RequetesRessources()->ListeComposantesDuGroupe(ANumeroGroupe)) {
        const TArticle<TypeRessource>* r = FXiB->XiRessource()->GetArticle(c);
        if (!r)
            continue;
        const bool groupe = r->Contenu.Genre == G::Groupe;
        // A group component marks itself when it is expanded.
        if (!groupe && dejaVu(c))
            continue;
        // Tested without marking: if the group were added to the list here, its own expansion
        // would take it for already seen and answer 0.
        if (groupe && std::find(AVus.begin(), AVus.end(), c) != AVus.end())
            continue;
        if (!gestionEffectif && r->Contenu.EffectifSaisi != 0) {
            // An entered head-count replaces the expansion, so the group does not mark itself;
            // unmarked, it would count again if met a second time.
            if (groupe)
                AVus.push_back(c);
            somme += r->Contenu.EffectifSaisi;
        } else {
            somme += Effectif(c, ARequete, AVus);
        }
    }
    return somme;
}

// Chooses between the entered and the computed head-count. For a group with 30 entered, the answer
// is 30 with FGestionEffectifSaisi off and the sum of its components with it on; with nothing
// entered it is the sum either way.
uint32_t TXiEffectifCalcule::SelonGestion(uint32_t ANumeroRessource, const TypeRequete& ARequete)
{
    // Tested here because the resource is read before the management mode, which is where Effectif
    // is protected from a null base.
    if (!FXiB)
        return 0;
    const TArticle<TypeRessource>* a = FXiB->XiRessource()->GetArticle(ANumeroRessource);
    if (!a)
        return 0;
    const TypeRessource& r = a->Contenu;
    if (r.Genre == G::Professeur || r.Genre == G::Salle)
        return r.EffectifSaisi;
    // Must come before the next test: without student management Effectif answers 0, which would
    // hide a class's entered 25 whenever FGestionEffectifSaisi is on.
    if (EstClasseOuPartie(r.Genre) && !GestionParEleves())
        return r.EffectifSaisi;
    if (FXiB->ParametresConfiguration()->FGestionEffectifSaisi || r.EffectifSaisi == 0) {
        std::vector<uint32_t> vus;
        return Effectif(ANumeroRessource, ARequete, vus);
    }
    return r.EffectifSaisi;
}

uint32_t TXiEffectifCalcule::GetEffectifCalcule(uint32_t ANumeroRessource, TDateTime ADate)
{
    // A fresh list for each question; marks left by an earlier one would drop those resources from
    // the sum.
    std::vector<uint32_t> vus;
    return Effectif(ANumeroRessource, {true, ADate.Valeur(), TypeDomaine()}, vus);
}

uint32_t TXiEffectifCalcule::GetEffectifCalcule(uint32_t ANumeroRessource, const TypeDomaine& ADomaine)
{
    std::vector<uint32_t> vus;
    return Effectif(ANumeroRessource, {false, 0, ADomaine}, vus);
}

uint32_t TXiEffectifCalcule::EffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource, TDateTime ADate)
{
    return SelonGestion(ANumeroRessource, {true, ADate.Valeur(), TypeDomaine()});
}

uint32_t TXiEffectifCalcule::EffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource, const TypeDomaine& ADomaine)
{
    return SelonGestion(ANumeroRessource, {false, 0, ADomaine});
}

// Copies one resource's intervals in order of entry date, so the caller's list does not follow
// later changes of the table.
std::vector<TypeEffectifCalculeDuJour> TXiEffectifCalcule::Intervalles(uint32_t ANumeroRessource)
{
    std::vector<TypeEffectifCalculeDuJour> intervalles;
    TypeEffectifCalculeDuJour masque;
    masque.NumeroRessource = ANumeroRessource;
    for (auto it = FIndexParNoRessource->InitSearch(masque, 1); it.Avancer() && it.FArticle;) {
        if (it.FArticle->Contenu.NumeroRessource != ANumeroRessource)
            break;
        intervalles.push_back(it.FArticle->Contenu);
    }
    return intervalles;
}

// ---- the table of each base and its subscriptions

namespace {

// The type under which the object is registered with the base and found again by DeLaBase.
struct IEffectifsCalculesDeLaBase : virtual IInterface
{
    ORV_INTERFACE("{FDD5701B-9FA3-43D8-A94F-5FA9199871A3}")
};

// The table of one base, attached to it (the base keeps it alive), and the subscriptions that
// keep it current. It lives no longer than its base: when the base is freed without being closed
// (a base read beside the open one, a test's), the publisher goes first, with the subscriptions.
class TEffectifsCalculesDeLaBase : public TObjetInterfacable, public virtual IEffectifsCalculesDeLaBase
{
public:
    ORV_INTERFACES(TObjetInterfacable, IEffectifsCalculesDeLaBase)

    explicit TEffectifsCalculesDeLaBase(TBaseXiOV& ABaseXi) : FTable(&ABaseXi), FBase(ABaseXi) { Abonner(true); }

    TXiEffectifCalcule& Table() { return FTable; }

    // Computes the table in full when it was not yet (made, or to be computed afresh).
    TXiEffectifCalcule& Calculee()
    {
        if (FACalculer)
            ToutCalculer();
        return FTable;
    }

    // Puts off the full computation to the next use and keeps the waiting box for it and for the
    // later ones.
    void APartirDe(TAvecPatience APatience)
    {
        FPatience = std::move(APatience);
        FACalculer = true;
    }

    void ToutCalculer()
    {
        // Cleared first: a question asked from inside the waiting box reads the table being made.
        FACalculer = false;
        FTable.Initialiser(&FBase, FBase.XiRelationRessourceEleve()->NumerosArticles(), FPatience);
    }

    // Before the base closes: the subscriptions go while its publisher is still there.
    void Oublier() { Abonner(false); }

private:
    // One function for both directions, so that what is subscribed and what is removed stay the
    // same. FAbonne makes a repeated call harmless, such as a second subscription that would
    // double every notification. Without a publisher nothing changes, FAbonne included.
    void Abonner(bool AAbonner)
    {
        TPublisherBaseXi* p = FBase.Publisher();
        if (!p || FAbonne == AAbonner)
            return;
        const auto relations = TypeCallbackNotification::De<&TEffectifsCalculesDeLaBase::SurRelationEleve>(this);
        const auto ressources = TypeCallbackNotification::De<&TEffectifsCalculesDeLaBase::SurRessource>(this);
        const auto parametre = TypeCallbackNotification::De<&TEffectifsCalculesDeLaBase::SurParametre>(this);
        if (AAbonner) {
            p->AbonnerXiCS(relations, FBase.XiRelationRessourceEleve(), TypeOperation::cNotifGenerique, 0);
            p->AbonnerXiCS(ressources, FBase.XiRessource(), TypeOperation::cNotifGenerique, 0);
        } else {
            p->DesabonnerXiCS(relations, FBase.XiRelationRessourceEleve(), TypeOperation::cNotifGenerique, 0);
            p->DesabonnerXiCS(ressources, FBase.XiRessource(), TypeOperation::cNotifGenerique, 0);
        }
        // Student management decides whether there are any intervals at all, and the first date is
        // where every resource's first interval begins; a change of either calls for a full
        // computation.
        p->GestionAbonnementParametreBase(AAbonner, parametre, FBase.ParametresConfiguration(),
                                          TParametresConfiguration::CleGestionParEleves(),
                                          TypeOperation::cNotifApresModification);
        p->GestionAbonnementParametreBase(AAbonner, parametre, FBase.ParametresTemps(), TParametresTemps::ClePremiereDate(),
                                          TypeOperation::cNotifApresModification);
        FAbonne = AAbonner;
    }

    // A change of a table: ARessourceDe gives the resource an article of it concerns.
    template <class F>
    void SurChangement(const QStringList& AEvenement, F ARessourceDe)
    {
        uint32_t article = 0;
        const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, article);
        switch (operation) {
        case TypeOperation::cNotifGenerique:
            // A rollback restored the table: everything again.
            if (article == 0)
                ToutCalculer();
            break;
        case TypeOperation::cNotifAvantModification:
        case TypeOperation::cNotifAvantSuppression:
            FTable.FNoRessSuppr = ARessourceDe(article);
            break;
        case TypeOperation::cNotifApresCreation:
        case TypeOperation::cNotifApresModification:
        case TypeOperation::cNotifApresSuppression: {
            const uint32_t actuelle = operation == TypeOperation::cNotifApresSuppression ? 0 : ARessourceDe(article);
            const uint32_t retenue = FTable.FNoRessSuppr;
            // Cleared before the recomputations, so that a later creation, which has no "before"
            // step here, does not pick up an old number.
            FTable.FNoRessSuppr = 0;
            if (actuelle != 0)
                FTable.Actualiser(actuelle);
            // A relation moved to another resource, or gone: the former resource too.
            if (retenue != 0 && retenue != actuelle)
                FTable.Actualiser(retenue);
            break;
        }
        default:
            break;
        }
    }

    void SurRelationEleve(TPublisher*, const QStringList& AEvenement, void*)
    {
        SurChangement(AEvenement, [this](uint32_t n) -> uint32_t {
            // 0 stands for a relation that cannot be found, and SurChangement recomputes nothing
            // for it.
            const TArticle<TypeRelationRessourceEleve>* r = FBase.XiRelationRessourceEleve()->GetArticle(n);
            return r ? r->Contenu.NumeroRessource : 0;
        });
    }

    void SurRessource(TPublisher*, const QStringList& AEvenement, void*)
    {
        // The article is the resource itself. After its deletion the number kept beforehand still
        // has its intervals removed; after a change of genre, Actualiser decides again whether it
        // keeps any.
        SurChangement(AEvenement, [this](uint32_t n) -> uint32_t { return FBase.XiRessource()->Existe(n) ? n : 0; });
    }

    void SurParametre(TPublisher*, const QStringList&, void*) { ToutCalculer(); }

    TXiEffectifCalcule FTable;
    TBaseXiOV& FBase;
    // The waiting box of the full computations, handed in by the base's holder.
    TAvecPatience FPatience;
    bool FACalculer = true;
    bool FAbonne = false;
};

TEffectifsCalculesDeLaBase* DeLaBase(const TBaseXiOV& ABase)
{
    // The base keeps the object alive; the pointer answered lives as long as it stays attached.
    return dynamic_cast<TEffectifsCalculesDeLaBase*>(ABase.GetObject<IEffectifsCalculesDeLaBase>().get());
}

// Looks before creating, so a base has one object and one set of subscriptions. The local pointer
// ends with the call; the registration is what keeps the returned reference valid.
TEffectifsCalculesDeLaBase& DeLaBaseOuNouveau(TBaseXiOV& ABase)
{
    if (TEffectifsCalculesDeLaBase* e = DeLaBase(ABase))
        return *e;
    const IPtr<IEffectifsCalculesDeLaBase> e(CreerPartage<TEffectifsCalculesDeLaBase>(ABase));
    ABase.RegisterObject<IEffectifsCalculesDeLaBase>(e);
    return dynamic_cast<TEffectifsCalculesDeLaBase&>(*e);
}

// 0 gives an empty text here, unlike the "-" of the TCours texts.
QString TexteEffectif(uint32_t AValeur)
{
    return AValeur == 0 ? QString() : QString::number(AValeur);
}

} // namespace

// Creates the object if need be and completes any pending computation before answering. The
// reference must not be kept past the closing of the base, which releases the object.
TXiEffectifCalcule& TCacheEffectifCalcule::Table(TBaseXiOV& ABase)
{
    return DeLaBaseOuNouveau(ABase).Calculee();
}

// Asks without creating, whereas Table would attach an object and subscribe it.
bool TCacheEffectifCalcule::TableTenue(const TBaseXiOV& ABase)
{
    return DeLaBase(ABase) != nullptr;
}

// Attaches the object if there is none, but leaves the computation to the first call of Table.
void TCacheEffectifCalcule::Initialiser(TBaseXiOV& ABase, TAvecPatience APatience)
{
    DeLaBaseOuNouveau(ABase).APartirDe(std::move(APatience));
}

// Acts on a table already held and never makes one: a base nobody has questioned costs nothing on
// opening.
void TCacheEffectifCalcule::SurOuvertureFermetureBase(TBaseXi* ABase, TypeOperationOuverture AOperation)
{
    // dynamic_cast gives null for a null pointer as for a base of another kind, and both end at
    // the test below.
    TBaseXiOV* base = dynamic_cast<TBaseXiOV*>(ABase);
    TEffectifsCalculesDeLaBase* e = base ? DeLaBase(*base) : nullptr;
    if (!e)
        return;
    if (AOperation == TypeOperationOuverture::cNotifApresOuverture) {
        e->ToutCalculer();
    } else if (AOperation == TypeOperationOuverture::cNotifAvantFermeture) {
        // Comes before the release, which may destroy the object; e must not be used after it.
        e->Oublier();
        // The base lets go of the object: freed here, the next use makes a new one.
        base->RegisterObject<IEffectifsCalculesDeLaBase>(IPtr<IEffectifsCalculesDeLaBase>());
    }
}

// Get answers the computed head-count even where one is entered for the resource itself; the
// SelonGestion functions below weigh the two.
uint32_t TCacheEffectifCalcule::Get(TBaseXiOV& ABase, uint32_t ANumeroRessource, TDateTime ADate)
{
    return Table(ABase).GetEffectifCalcule(ANumeroRessource, ADate);
}

uint32_t TCacheEffectifCalcule::Get(TBaseXiOV& ABase, uint32_t ANumeroRessource, const TypeDomaine& ADomaine)
{
    return Table(ABase).GetEffectifCalcule(ANumeroRessource, ADomaine);
}

uint32_t TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                                     TDateTime ADate)
{
    return Table(ABase).EffectifRessourceSelonGestionEffectif(ANumeroRessource, ADate);
}

uint32_t TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                                     const TypeDomaine& ADomaine)
{
    return Table(ABase).EffectifRessourceSelonGestionEffectif(ANumeroRessource, ADomaine);
}

// Since 0 gives an empty text, a resource without students and one that does not exist look the
// same here.
QString TCacheEffectifCalcule::StrEffectifCalcule(TBaseXiOV& ABase, uint32_t ANumeroRessource, TDateTime ADate)
{
    return TexteEffectif(Get(ABase, ANumeroRessource, ADate));
}

QString TCacheEffectifCalcule::StrEffectifCalcule(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                  const TypeDomaine& ADomaine)
{
    return TexteEffectif(Get(ABase, ANumeroRessource, ADomaine));
}

QString TCacheEffectifCalcule::StrEffectifRessourceSelonGestionEffectif(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                                        TDateTime ADate)
{
    return TexteEffectif(EffectifRessourceSelonGestionEffectif(ABase, ANumeroRessource, ADate));
}

QString TCacheEffectifCalcule::StrEffectifRessourceSelonGestionEffectif(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                                        const TypeDomaine& ADomaine)
{
    return TexteEffectif(EffectifRessourceSelonGestionEffectif(ABase, ANumeroRessource, ADomaine));
}

} // namespace orv

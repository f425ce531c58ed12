/*
 * Adds two kinds of weekly value to a start place, both generated only when the master context
 * asks for place values. The first feeds a resource-day evaluator with unavailabilities at
 * construction and with fixed cousins as they arrive, then asks it for a value per week. The
 * second fills a table while Appliquer runs, counting where courses of the same length from the
 * other parts of the partition are placed, and later reads that table back. Neither one refuses a
 * place, since their diagnosis methods do nothing.
 */
#include "solver/familles/ContraintesValeur.h"

#include "business/parcours/OperationsDomaine.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourcePartition.h"

#include <algorithm>

namespace orv {

namespace {

using G = TypeGenreRessource;

} // namespace

TContrainteValeurPlace::TContrainteValeurPlace(TContexteEval& AContexte, TRessourceEvaluee* ARessource)
    : TContrainteCousins(AContexte, ARessource), FEvalRess(FairePossede<TEvalRess>(Base()))
{
    const auto* r = static_cast<const TRessourceEvalueeOV*>(ARessource);
    FEvalRess->Initialiser(r->Genre());
    TXiDisponibiliteRessource* dispos = Base().XiDisponibiliteRessource();
    for (uint32_t n : dispos->ListeDisponibilitesDeRessource(r->FNumero, AContexte.FDomaineEvalue)) {
        TypeDisponibiliteRessource d;
        // Records that cannot be read, and those of another kind such as wishes, do not count as
        // unavailabilities.
        if (!dispos->TryGet(n, d) || d.Genre != TypeGenreDisponibilite::GRDisponibilite)
            continue;
        const TypeDomaine communes = d.DomaineDisponibilite & AContexte.FDomaineEvalue;
        if (!communes.EstVide())
            FEvalRess->AjouterIndisponibilite(d.PlaceDebut, d.PlaceFin, communes);
    }
}

TContrainteValeurPlace::~TContrainteValeurPlace() = default;

void TContrainteValeurPlace::ContribuerCousinageFixe(TCousinage& ACousinage)
{
    // The length is clamped before the cast because a negative one would turn into a huge unsigned
    // number: -1 would become 4294967295 places.
    FEvalRess->AjouterCousin(FContexte->ContexteMaster().CoordEnPlace(ACousinage.CoordCousin),
                             uint32_t(std::max(ACousinage.DureeCousin, 0)), ACousinage.DomaineCousinage);
}

void TContrainteValeurPlace::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur)
{
    // Course values can be added only to a TValeurPlaceCours; with another kind of target the
    // method leaves it untouched.
    auto* valeur = dynamic_cast<TValeurPlaceCours*>(&ACibleValeur);
    if (!valeur)
        return;
    const auto& master = static_cast<const TContexteMasterOV&>(FContexte->ContexteMaster());
    const uint32_t place = master.CoordEnPlace(ACoord);
    TypeIntegerParSemaine v{};
    PourChaqueSemaineDe(FContexte->FDomaineEvalue, [&](uint32_t w) {
        // Week w goes to slot w - 1. Weeks that are not evaluated keep 0, and the domain passed to
        // AjouterValeurs below names the weeks that were computed.
        v[size_t(w - 1)] = FEvalRess->ValeurDeLaPlace(place, w, master.PonderationsCalculateur,
                                                      uint32_t(std::max(FContexte->FDureeEvaluee, 0)));
    });
    valeur->AjouterValeurs(v, TypeGenreValPlace::GVP_AncienneValeurEvalRess, FContexte->FDomaineEvalue);
}

const TMetaContrainteValeurPlace& TMetaContrainteValeurPlace::Classe()
{
    static const TMetaContrainteValeurPlace classe;
    return classe;
}

TypeListeContraintes TMetaContrainteValeurPlace::GenererContraintes(TContexteEval& AContexte) const
{
    TypeListeContraintes l;
    if (!AContexte.ContexteMaster().FEvaluerValeursPlaces)
        return l;
    for (TRessourceEvaluee* r : AContexte.FRessourcesEvaluees) {
        const G g = static_cast<const TRessourceEvalueeOV*>(r)->Genre();
        if (g == G::Professeur || g == G::Classe || g == G::TD || g == G::Option)
            AjouterContrainteAListe(FairePossede<TContrainteValeurPlace>(AContexte, r), l);
    }
    return l;
}

// Keeps the resource's first relation, or 0 when it has none, so that Appliquer can skip it. The
// table covers the evaluation grid and is filled by Appliquer, which must run before
// CalculerValeur reads it.
TContrainteSuperposerTD::TContrainteSuperposerTD(TContexteEval& AContexte, TRessourceEvalueeOV* ARessource)
    : TContrainte(AContexte),
      FRessource(ARessource),
      FNumeroRelation(ARessource->RelationsAssociees.empty() ? 0 : ARessource->RelationsAssociees.front()),
      FCumulCousinsAttracteurs(FairePossede<TIntegerParSemaineParPlace>(AContexte.FGrilleEval))
{
}

TContrainteSuperposerTD::~TContrainteSuperposerTD() = default;

bool TContrainteSuperposerTD::Appliquer()
{
    TBaseXiOV& base = Base();
    TXiRelationRessourcePartition* partitions = base.XiRelationRessourcePartition();
    const uint32_t partition = partitions->NumeroPartitionDeRessourceNumero(FRessource->FNumero);
    // Partition number 0 means the resource belongs to no partition, so there are no sibling parts
    // to look at.
    if (partition == 0)
        return false;
    // The loops go on after a first success because AttirerRelation also records placements;
    // stopping early would leave the courses of the remaining parts out of the counts.
    bool attire = false;
    for (uint32_t autre : partitions->ListeRessourcesDePartitionNumero(partition)) {
        if (autre == FRessource->FNumero)
            continue;
        for (uint32_t relation : base.XiRelationCours()->ListeRelationsDeRessource(autre, FContexte->FDomaineEvalue))
            if (relation != FNumeroRelation && AttirerRelation(relation))
                attire = true;
    }
    return attire;
}

bool TContrainteSuperposerTD::AttirerRelation(uint32_t ANumeroRelation)
{
    TBaseXiOV& base = Base();
    TypeRelationCours a;
    // The evaluated course must not be drawn to its own place, which could happen when it is also
    // linked to another part.
    if (!base.XiRelationCours()->TryGet(ANumeroRelation, a) || a.NumeroCours == FContexte->FCoursEvalue)
        return false;
    TArticle<TypeCours>* cours = nullptr;
    if (!base.XiCours()->TryGetArticle(a.NumeroCours, cours) || !cours
        || cours->Contenu.ParenteCours == TypeParenteCours::CoursPere
        || int32_t(cours->Contenu.Duree) != FContexte->FDureeEvaluee)
        return false;
    // A placement counts only in weeks shared by the relation, the evaluated part's presence and
    // the evaluation.
    const TypeDomaine d = a.DomaineRelation & FRessource->DomainePresence & FContexte->FDomaineEvalue;
    TypeDomaine nonPlace;
    bool attire = false;
    // Each placement adds 1 at its place for its own weeks, so two sibling courses at one place in
    // week 5 contribute 2 there. With no placement the result stays false, and a relation to an
    // unplaced course does not keep the constraint.
    for (const TypeNumeroEtDomaine& p : FContexte->ContexteMaster().GetPlacements(a.NumeroCours, d, nonPlace)) {
        FCumulCousinsAttracteurs->Add(FContexte->ContexteMaster().PlaceEnCoord(p.Numero), p.Domaine, 1);
        attire = true;
    }
    return attire;
}

void TContrainteSuperposerTD::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur)
{
    if (auto* valeur = dynamic_cast<TValeurPlaceCours*>(&ACibleValeur))
        valeur->AjouterValeurs(FCumulCousinsAttracteurs->GetValeurs(ACoord), TypeGenreValPlace::GVP_NbTDMemeDuree,
                               FContexte->FDomaineEvalue);
}

const TMetaContrainteSuperposerTD& TMetaContrainteSuperposerTD::Classe()
{
    static const TMetaContrainteSuperposerTD classe;
    return classe;
}

TypeListeContraintes TMetaContrainteSuperposerTD::GenererContraintes(TContexteEval& AContexte) const
{
    TypeListeContraintes l;
    if (!AContexte.ContexteMaster().FEvaluerValeursPlaces)
        return l;
    for (TRessourceEvaluee* r : AContexte.FRessourcesEvaluees) {
        auto* ov = static_cast<TRessourceEvalueeOV*>(r);
        // Only TD parts get this constraint; teachers, classes and options are passed over.
        if (ov->Genre() == G::TD)
            AjouterContrainteAListe(FairePossede<TContrainteSuperposerTD>(AContexte, ov), l);
    }
    return l;
}

} // namespace orv

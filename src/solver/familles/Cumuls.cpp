/*
 * Adds up, week by week, what cousins contribute to numbered slots or to the places of a grid. An
 * update on a table finds or creates the slot's counter, puts a contribution record at the head of
 * its list when details are kept, then changes the counts. TCumulParPlace only translates
 * coordinates into slot numbers and hands over to TCumuls. A counter starts with the table's
 * resource in FRessource and loses it once the contributing cousins no longer fit that resource.
 */
#include "solver/familles/Cumuls.h"

#include "business/parcours/OperationsDomaine.h"
#include "platform/rtl/Possede.h"

#include <algorithm>
#include <limits>

namespace orv {

void TCumul::AjouterDetail(TDetailCumul* ADetail)
{
    if (!ADetail)
        return;
    // The record carries its own link, so it can belong to one list only.
    ADetail->DetailSuivant = RefPremierDetail;
    RefPremierDetail = ADetail;
}

TypeDomaine TCumul::DomaineDepassantSeuil(int32_t ASeuil, const TypeDomaine& ADomaine) const
{
    TypeDomaine r;
    // Restricting the walk to Domaine keeps out weeks that received nothing, which a negative
    // threshold would otherwise let through with their count of 0.
    PourChaqueSemaineDe(ADomaine & Domaine, [&](uint32_t w) {
        if (Semaine(w) > ASeuil)
            r.Ajouter(w);
    });
    return r;
}

void TCumul::NoterCousine(TRessourceCousine* ACousine)
{
    if (!FRessource || FRessource->CouvertePar(ACousine))
        return;
    // One cousin that does not cover the resource is tolerated, however often it returns; a
    // second, different one clears FRessource, and Homogene then turns false.
    if (!FRessourcePartielle)
        FRessourcePartielle = ACousine;
    else if (FRessourcePartielle != ACousine)
        FRessource = nullptr;
}

void TCumul::Incrementer(TRessourceCousine* ACousine, const TypeDomaine& ADomaine, int32_t AContribution)
{
    // An addition without effect must not touch NbElems, Domaine or the resource, since Homogene
    // depends on them.
    if (AContribution == 0 || ADomaine.EstVide())
        return;
    NoterCousine(ACousine);
    Domaine = UnionDomaines(Domaine, ADomaine);
    PourChaqueSemaineDe(ADomaine, [&](uint32_t w) {
        int32_t& v = CumulParSemaine[size_t(w - 1)];
        v += AContribution;
        // The peak is only ever raised here: a negative contribution lowers the week's count but
        // leaves CumulMax where it was.
        CumulMax = std::max(CumulMax, v);
    });
    ++NbElems;
}

void TCumul::Disjonction(TRessourceCousine* ACousine, const TypeDomaine& ADomaine, int32_t AMasque)
{
    if (AMasque == 0 || ADomaine.EstVide())
        return;
    // Stricter than Incrementer: the first cousin that does not cover the resource clears it, with
    // no tolerance for a single partial one.
    if (FRessource && !FRessource->CouvertePar(ACousine))
        FRessource = nullptr;
    Domaine = UnionDomaines(Domaine, ADomaine);
    // The weeks now hold bits rather than amounts, so no real peak exists. Later additions keep
    // this value, as std::max cannot exceed it.
    CumulMax = std::numeric_limits<int32_t>::max();
    PourChaqueSemaineDe(ADomaine, [&](uint32_t w) { CumulParSemaine[size_t(w - 1)] |= AMasque; });
    ++NbElems;
}

void TCumul::Cumuler(TRessourceCousine* ACousine, const TypeIntegerParSemaine& ACumul, const TypeDomaine& ADomaine)
{
    bool ajoute = false;
    PourChaqueSemaineDe(ADomaine, [&](uint32_t w) {
        const int32_t a = ACumul[size_t(w - 1)];
        if (a == 0)
            return;
        int32_t& v = CumulParSemaine[size_t(w - 1)];
        v += a;
        CumulMax = std::max(CumulMax, v);
        // Only weeks with a non-zero value join Domaine, even when ADomaine is wider.
        Domaine.Ajouter(w);
        ajoute = true;
    });
    if (!ajoute)
        return;
    // The whole call counts as one contribution, however many weeks it changed.
    ++NbElems;
    if (FRessource && !FRessource->CouvertePar(ACousine))
        FRessource = nullptr;
}

void TCumul::SetCumul(const TCumul& AModele)
{
    CumulMax = AModele.CumulMax;
    CumulParSemaine = AModele.CumulParSemaine;
    Domaine = AModele.Domaine;
    FRessource = AModele.FRessource;
    NbElems = AModele.NbElems;
    // The records belong to the pool of the model's table, so the copy starts without a list
    // instead of sharing nodes.
    RefPremierDetail = nullptr;
}

TCumuls::TCumuls(int32_t ATaille, TRessourceEvaluee* ARessource) : TCumuls(ATaille, ARessource, true) {}

// The pools get a size of at least 1 even when ATaille is 0 or negative. The slot table is then
// empty, so every number is out of range and lookups return null.
TCumuls::TCumuls(int32_t ATaille, TRessourceEvaluee* ARessource, bool AAvecDetails)
    : FAvecDetails(AAvecDetails),
      FAllocateurCumul(std::max(ATaille, 1)),
      FAllocateurDetails(std::max(ATaille, 1)),
      FCumuls(size_t(std::max(ATaille, 0)), nullptr),
      FRessource(ARessource)
{
}

Possede<TCumuls> TCumuls::CreateSansDetails(int32_t ATaille, TRessourceEvaluee* ARessource)
{
    // Uses new directly because this constructor is protected and out of reach for an outside
    // helper.
    return Possede<TCumuls>(new TCumuls(ATaille, ARessource, false));
}

TCumuls::~TCumuls() = default;

TCumul* TCumuls::GetCumul(int32_t ANumero) const
{
    if (ANumero < 0 || ANumero >= int32_t(FCumuls.size()))
        return nullptr;
    return FCumuls[size_t(ANumero)];
}

TCumul* TCumuls::GetOrCreateCumul(int32_t ANumero)
{
    if (ANumero < 0 || ANumero >= int32_t(FCumuls.size()))
        return nullptr;
    // A reference to the slot, so that the assignment below stores the new counter in the table.
    TCumul*& c = FCumuls[size_t(ANumero)];
    if (!c) {
        c = FAllocateurCumul.Nouveau();
        c->FRessource = FRessource;
    }
    // Asking for a counter is enough to end EstVide, whether or not something is added to it
    // afterwards.
    FEstVide = false;
    return c;
}

TDetailCumul* TCumuls::NouveauDetail(TCousinage& ACousinage, const TypeDomaine& ADomaine, int32_t AContrib)
{
    TDetailCumul* d = FAllocateurDetails.Nouveau();
    d->Cousinage = &ACousinage;
    d->Domaine = ADomaine;
    d->Contrib = AContrib;
    return d;
}

void TCumuls::IncrementerCumul(int32_t ANumero, TCousinage& ACousinage, const TypeDomaine& ADomaine,
                               int32_t AContribution)
{
    TCumul* c = GetOrCreateCumul(ANumero);
    if (!c)
        return;
    if (FAvecDetails)
        c->AjouterDetail(NouveauDetail(ACousinage, ADomaine, AContribution));
    c->Incrementer(ACousinage.RessourceCousine, ADomaine, AContribution);
}

void TCumuls::DisjonctionCumul(int32_t ANumero, TCousinage& ACousinage, const TypeDomaine& ADomaine, int32_t AMasque)
{
    TCumul* c = GetOrCreateCumul(ANumero);
    if (!c)
        return;
    if (FAvecDetails)
        c->AjouterDetail(NouveauDetail(ACousinage, ADomaine, AMasque));
    c->Disjonction(ACousinage.RessourceCousine, ADomaine, AMasque);
}

TCumulParPlace::TCumulParPlace(const TypeGrille& AGrille, TRessourceEvaluee* ARessource)
    : TCumulParPlace(AGrille, ARessource, true)
{
}

TCumulParPlace::TCumulParPlace(const TypeGrille& AGrille, TRessourceEvaluee* ARessource, bool AAvecDetails)
    : TCumuls(AGrille.NbPlaces(), ARessource, AAvecDetails)
{
    FGrille.Copier(AGrille);
}

Possede<TCumulParPlace> TCumulParPlace::CreateSansDetails(const TypeGrille& AGrille,
                                                          TRessourceEvaluee* ARessource)
{
    return Possede<TCumulParPlace>(new TCumulParPlace(AGrille, ARessource, false));
}

int32_t TCumulParPlace::Numero(const TypeCoordGrille& ACoord) const
{
    // The -1 given outside the grid falls in the range rejected by TCumuls, so lookups there
    // return null. In a grid from (1, 2) to (2, 5), the place (2, 5) gets 1 × 4 + 3 = 7, the last
    // of 8.
    return FGrille.Contient(ACoord) ? FGrille.Position(ACoord) : -1;
}

TCumul* TCumulParPlace::GetCumul(const TypeCoordGrille& ACoord) const
{
    return TCumuls::GetCumul(Numero(ACoord));
}

TCumul* TCumulParPlace::GetOrCreateCumul(const TypeCoordGrille& ACoord)
{
    return TCumuls::GetOrCreateCumul(Numero(ACoord));
}

void TCumulParPlace::IncrementerCumul(const TypeCoordGrille& ACoord, TCousinage& ACousinage,
                                      const TypeDomaine& ADomaine, int32_t AContribution)
{
    const int32_t n = Numero(ACoord);
    if (n >= 0)
        TCumuls::IncrementerCumul(n, ACousinage, ADomaine, AContribution);
}

void TCumulParPlace::DisjonctionCumul(const TypeCoordGrille& ACoord, TCousinage& ACousinage,
                                      const TypeDomaine& ADomaine, int32_t AMasque)
{
    const int32_t n = Numero(ACoord);
    if (n >= 0)
        TCumuls::DisjonctionCumul(n, ACousinage, ADomaine, AMasque);
}

} // namespace orv

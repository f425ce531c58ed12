/*
 * Two hard constraints on a resource's day are evaluated here, and their factories create them for
 * the kinds of resource that the parameters select. The half-board one works in stages: Applicable
 * reads the window and sets up a grid, Initialiser fills it as if the day held no other course,
 * accepted cousins are collected, Finaliser lowers the values, and CalculerDiagnostic compares
 * them with the service length. That order matters, as a stage reads what earlier ones stored. The
 * spacing one has no such table: a cousin marks the starts it blocks as it arrives, and the
 * diagnosis walks those marks.
 */
#include "solver/familles/ContraintesTempsLibre.h"

#include "business/parcours/OperationsDomaine.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"

#include <algorithm>

namespace orv {

namespace {

using GT = TypeGenreRessource;

// Weeks count from 1 and the arrays from 0, so week 1 goes to slot 0. Week 0 must not be passed:
// the unsigned subtraction would wrap to a huge index.
size_t IndiceSemaineDP(uint32_t ASemaine)
{
    return size_t(ASemaine - 1);
}

const TParametresDemiPension& ParametresDemiPension(TBaseXiOV& ABase)
{
    return *ABase.DemiPension();
}

} // namespace

// ---- TOccupationDP

TOccupationDP::TOccupationDP(const TypeGrille& AGrille) : FGrille(AGrille), FOccupDP(size_t(AGrille.NbPlaces())) {}

const TypeOccup* TOccupationDP::Occup(const TypeCoordGrille& ACoord) const
{
    return FGrille.Contient(ACoord) ? &FOccupDP[size_t(FGrille.Position(ACoord))] : nullptr;
}

void TOccupationDP::Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AValAvant,
                                int32_t AValApres)
{
    if (!FGrille.Contient(ACoord))
        return;
    TypeOccup& o = FOccupDP[size_t(FGrille.Position(ACoord))];
    o.DomaineDP = ADomaine;
    PourChaqueSemaineDe(ADomaine, [&](uint32_t w) {
        o.OccupAvant[IndiceSemaineDP(w)] = AValAvant;
        o.OccupApres[IndiceSemaineDP(w)] = AValApres;
    });
}

TypeIntegerParSemaine TOccupationDP::GetDureeAvant(const TypeCoordGrille& ACoord) const
{
    const TypeOccup* o = Occup(ACoord);
    return o ? o->OccupAvant : TypeIntegerParSemaine{};
}

TypeIntegerParSemaine TOccupationDP::GetDureeApres(const TypeCoordGrille& ACoord) const
{
    const TypeOccup* o = Occup(ACoord);
    return o ? o->OccupApres : TypeIntegerParSemaine{};
}

void TOccupationDP::SetCumulMax(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AValeurMax,
                                const TypeIntegerParSemaine& AValeursMax, bool AAvant)
{
    if (!FGrille.Contient(ACoord))
        return;
    TypeOccup& o = FOccupDP[size_t(FGrille.Position(ACoord))];
    TypeIntegerParSemaine& valeurs = AAvant ? o.OccupAvant : o.OccupApres;
    PourChaqueSemaineDe(ADomaine, [&](uint32_t w) {
        // The max makes AValeurMax a floor under the weekly limit, and the min lets a value go
        // down but not up: a stored 3, with AValeurMax 1 and a weekly limit of 2, becomes 2.
        const int32_t v = std::max(AValeursMax[IndiceSemaineDP(w)], AValeurMax);
        int32_t& e = valeurs[IndiceSemaineDP(w)];
        e = std::min(e, v);
    });
}

void TOccupationDP::GetDomainesDansSeuil(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                         int32_t ADureeService, bool ADebutBloque, bool AFinBloquee,
                                         TypeDomaine& ADomaineBloqueAvant, TypeDomaine& ADomaineBloqueApres) const
{
    ADomaineBloqueAvant = ADebutBloque ? ADomaine : DomaineVide;
    ADomaineBloqueApres = AFinBloquee ? ADomaine : DomaineVide;
    const TypeOccup* o = Occup(ACoord);
    if (!o)
        return;
    PourChaqueSemaineDe(ADomaine & o->DomaineDP, [&](uint32_t w) {
        // Stored values are one more than the free places, hence >= and not >. With a service of
        // 1, a stored 1 means no free place and blocks the week, while a stored 2 means one free
        // place and the service fits.
        if (!ADebutBloque && ADureeService >= o->OccupAvant[IndiceSemaineDP(w)])
            ADomaineBloqueAvant.Ajouter(w);
        if (!AFinBloquee && ADureeService >= o->OccupApres[IndiceSemaineDP(w)])
            ADomaineBloqueApres.Ajouter(w);
    });
}

// ---- TContrainteDemiPension

TContrainteDemiPension::~TContrainteDemiPension() = default;

// Applicable comes first because it sets the window and the grid that Initialiser and
// AccepterCousinage read; when it refuses, the base class step is skipped.
bool TContrainteDemiPension::Appliquer()
{
    return Applicable() && TContrainteCousins::Appliquer();
}

// A course of d places still touches the window when it starts d - 1 places before it: with a
// window opening at 11 and a length of 2, the first start is 10, unless the day begins later.
int32_t TContrainteDemiPension::PremierHoraireDP() const
{
    return std::max(FContexte->GrilleMaster().FCoordDebut.Horaire, FDebutDemiPension - FContexte->FDureeEvaluee + 1);
}

int32_t TContrainteDemiPension::DernierHoraireDP() const
{
    return std::min(FContexte->GrilleMaster().FCoordFin.Horaire, FFinDemiPension);
}

bool TContrainteDemiPension::Applicable()
{
    FGrilleDP = TypeGrille::Vide();
    const TParametresDemiPension& p = ParametresDemiPension(Base());
    FDebutDemiPension = TypeHoraire(p.Debut());
    FFinDemiPension = TypeHoraire(p.Fin());
    FDureeService = TypeHoraire(p.DureeService());
    const int32_t a = PremierHoraireDP();
    const int32_t c = DernierHoraireDP();
    if (c < a)
        return false;
    const TypeGrille& eval = FContexte->FGrilleEval;
    FGrilleDP.Init(TypeCoordGrille::Creer(eval.FCoordDebut.Jour, a), TypeCoordGrille::Creer(eval.FCoordFin.Jour, c));
    // The course and the service fit neither before the end of the window nor after its start.
    const int32_t t = FContexte->FDureeEvaluee + FDureeService;
    return !(t > FFinDemiPension && t > FContexte->GrilleMaster().FCoordFin.Horaire - FDebutDemiPension);
}

TypeDomaine TContrainteDemiPension::DomaineRessource() const
{
    return static_cast<const TContexteEvalCours&>(*FContexte).GetDomaineRessource(FRessource->DomainePresence);
}

void TContrainteDemiPension::Initialiser()
{
    TContrainteCousins::Initialiser();
    FOccupationDP = FairePossede<TOccupationDP>(FGrilleDP);
    const TypeDomaine w = DomaineRessource();
    const int32_t d = FContexte->FDureeEvaluee;
    TypeIterateurGrille it;
    it.Init(FGrilleDP);
    while (it.MoveNext()) {
        const int32_t h = it.Courant.Horaire;
        // Both values are the free places of an otherwise empty window, plus one. With places 11
        // to 13 (Fin is 14) and a one-place course at 12, before is 12 - 11 + 1 = 2 and after is
        // 14 + 1 - 12 - 1 = 2. The clamp to 0 covers a course that starts before the window or
        // runs past its end.
        FOccupationDP->Initialiser(it.Courant, w, std::max(0, h - FDebutDemiPension + 1),
                                   std::max(0, FFinDemiPension + 1 - h - d));
    }
}

bool TContrainteDemiPension::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance)
{
    const int32_t hc = ACousinage.CoordCousin.Horaire;
    // The two hour tests check that half-open ranges overlap: with a window opening at 11, a
    // two-place cousin at 9 ends at 11 and is refused, while one at 10 covers place 11 and passes
    // them.
    return TContrainteCousins::AccepterCousinage(ACousinage, ADependance) && CousinDansGrilleEval(ACousinage)
           && hc < FFinDemiPension && FDebutDemiPension < hc + ACousinage.DureeCousin
           && FGrilleDP.ContientJour(ACousinage.CoordCousin.Jour);
}

void TContrainteDemiPension::ContribuerCousinageFixe(TCousinage& ACousinage)
{
    // The address is kept, not a copy, so the cousinage must stay alive until Finaliser has read
    // it.
    FCousins.push_back(&ACousinage);
}

bool TContrainteDemiPension::Finaliser()
{
    const int32_t d = FContexte->FDureeEvaluee;
    const auto parDebut = [](const TCousinage* A, const TCousinage* B) {
        return TypeCoordGrille::Comparer(A->CoordCousin, B->CoordCousin) < 0;
    };
    // Both passes below read values already lowered by neighbouring cousins, so they need the
    // cousins in grid order, whatever order they arrived in.
    std::stable_sort(FCousins.begin(), FCousins.end(), parDebut);
    // After a course that ends before the cousin, the free time is at most the gap to the
    // cousin, unless the free time after a course ending with the cousin is larger.
    for (auto it = FCousins.rbegin(); it != FCousins.rend(); ++it) {
        // Take one-place courses, a window of 11 to 13 and cousins at 12 and 13. Cousin 13 first
        // lowers the value after 12 to 1; cousin 12 then reads that 1, and start 11 ends at 1,
        // with no room. In the other order cousin 12 would read 2 and start 11 would stay at 2, as
        // if a place were free.
        const TCousinage& c = **it;
        const int32_t j = c.CoordCousin.Jour;
        const int32_t hc = c.CoordCousin.Horaire;
        // A course ending with the cousin has the same places after it, so its value gives the
        // room beyond the cousin. If that start is outside the grid the values are zeros, and the
        // gap alone sets the limit.
        const TypeIntegerParSemaine apres =
            FOccupationDP->GetDureeApres(TypeCoordGrille::Creer(j, hc + c.DureeCousin - d));
        for (int32_t s = PremierHoraireDP(); s <= hc - d; ++s) {
            const TypeCoordGrille coord = TypeCoordGrille::Creer(j, s);
            if (FGrilleDP.Contient(coord))
                FOccupationDP->SetCumulMax(coord, c.DomaineCousinage, hc - s - d + 1, apres, false);
        }
    }
    // Before a course that starts after the cousin within the window, the free time is at most
    // the gap since the cousin, unless the free time before a course starting with the cousin
    // is larger.
    for (const TCousinage* c : FCousins) {
        const int32_t j = c->CoordCousin.Jour;
        const int32_t hc = c->CoordCousin.Horaire;
        const int32_t dc = c->DureeCousin;
        // This pass mirrors the first, so earlier cousins must come first: with cousins at 11 and
        // 12, the first lowers the value before 12 from 2 to 1, the second reads it, and start 13
        // goes from 3 to 2 and then to 1.
        const TypeIntegerParSemaine avant = FOccupationDP->GetDureeAvant(TypeCoordGrille::Creer(j, hc));
        for (int32_t s = hc + dc; s <= FFinDemiPension - 1; ++s)
            FOccupationDP->SetCumulMax(TypeCoordGrille::Creer(j, s), c->DomaineCousinage, s - hc - dc + 1, avant, true);
    }
    FCousins.clear();
    return true;
}

void TContrainteDemiPension::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible)
{
    if (!FOccupationDP || !FGrilleDP.Contient(ACoord))
        return;
    TypeDomaine avant, apres;
    // A start at or before the window's first place has nothing free in the window before it, and
    // one at the last place or later has nothing after it, so those sides are passed as blocked.
    FOccupationDP->GetDomainesDansSeuil(ACoord, ADiagCible.DomaineDiag(), FDureeService,
                                        FDebutDemiPension >= ACoord.Horaire, ACoord.Horaire >= FFinDemiPension - 1,
                                        avant, apres);
    // A week is refused when both sides lack room; one side with room is enough. The resource's
    // weeks are applied again because a side passed as blocked returns the whole diagnosis domain,
    // and in a one-place window both sides can be passed that way.
    const TypeDomaine e = avant & apres & DomaineRessource();
    if (e.EstVide())
        return;
    TypeElementDiagnostic elt;
    elt.Ressource = FRessource;
    elt.Symptome = TypeSymptome::DDemiPension;
    elt.Domaine = e;
    ADiagCible.Ajouter(elt);
}

const TMetaContrainteDemiPension& TMetaContrainteDemiPension::Classe()
{
    static const TMetaContrainteDemiPension classe;
    return classe;
}

TypeListeContraintes TMetaContrainteDemiPension::GenererContraintes(TContexteEval& AContexte) const
{
    TypeListeContraintes l;
    const TParametresDemiPension& p = ParametresDemiPension(BaseDuContexte(AContexte));
    if (!p.Activation() || p.Debut() >= p.Fin())
        return l;
    const TypeGenresRessourcesEx genres = p.GenresRessources();
    for (TRessourceEvaluee* r : AContexte.FRessourcesEvaluees)
        if (genres.Contient(GenreRessourceEnGenreRessourceEx(static_cast<const TRessourceEvalueeOV*>(r)->Genre())))
            AjouterContrainteAListe(FairePossede<TContrainteDemiPension>(AContexte, r), l);
    return l;
}

// ---- TContrainteEspacementCours

TypeDependancesCousinages TContrainteEspacementCours::DependancesGerees() const
{
    return {TypeDependanceCousinage::cFixe};
}

void TContrainteEspacementCours::Initialiser()
{
    TContrainteCousins::Initialiser();
    const TParametresDemiPension& p = ParametresDemiPension(Base());
    // A kind outside these cases gets a spacing of 0, with which ContribuerCousinageFixe marks
    // nothing.
    switch (RessourceOV()->Genre()) {
    case GT::Professeur: FEspacement = TypeHoraire(p.EspacementMinimumProfesseur()); break;
    case GT::Classe:
    case GT::TD:
    case GT::Option: FEspacement = TypeHoraire(p.EspacementMinimumClasse()); break;
    default: FEspacement = 0; break;
    }
}

bool TContrainteEspacementCours::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance)
{
    return TContrainteCousins::AccepterCousinage(ACousinage, ADependance) && CousinDansGrilleEval(ACousinage);
}

void TContrainteEspacementCours::ContribuerCousinageFixe(TCousinage& ACousinage)
{
    const TypeGrille& g = FContexte->FGrilleEval;
    const int32_t j = ACousinage.CoordCousin.Jour;
    const int32_t hc = ACousinage.CoordCousin.Horaire;
    const int32_t d = FContexte->FDureeEvaluee;
    // Here k is the number of free places left between the two courses. For a cousin at places 8
    // and 9, a one-place course and a spacing of 2, the blocked starts are 7 and 10, then 6 and
    // 11. Starts that overlap the cousin are not marked by this loop.
    for (int32_t k = 0; k < FEspacement; ++k) {
        TypeDomaine semaines;
        // The course would end k places before the cousin starts, or start k places after it ends.
        const int32_t avant = hc - k - d;
        if (avant >= g.FCoordDebut.Horaire)
            AjouterGenantCousinage(TypeCoordGrille::Creer(j, avant), ACousinage, semaines);
        const int32_t apres = hc + ACousinage.DureeCousin + k;
        if (apres <= g.FCoordFin.Horaire)
            AjouterGenantCousinage(TypeCoordGrille::Creer(j, apres), ACousinage, semaines);
    }
}

void TContrainteEspacementCours::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible)
{
    if (ADiagCible.DomaineDiag().EstVide() || !FGenantsParPlace)
        return;
    // Several cousins can block the same start, so the chain is followed to its end and each one
    // that concerns the diagnosed weeks is reported.
    for (const TInfoPlace* info = FGenantsParPlace->GetInfo(ACoord); info; info = info->FInfoSuivante)
        if (info->Concerne(ADiagCible.DomaineDiag()))
            ADiagCible.AjouterCousinage(TypeSymptome::DEspacementCours, *CousinageDeReference(info->Reference));
}

const TMetaContrainteEspacementCours& TMetaContrainteEspacementCours::Classe()
{
    static const TMetaContrainteEspacementCours classe;
    return classe;
}

TypeListeContraintes TMetaContrainteEspacementCours::GenererContraintes(TContexteEval& AContexte) const
{
    TypeListeContraintes l;
    const TParametresDemiPension& p = ParametresDemiPension(BaseDuContexte(AContexte));
    const bool pourProfesseurs = p.EspacementMinimumProfesseur() != 0;
    const bool pourClasses = p.EspacementMinimumClasse() != 0;
    if (!pourProfesseurs && !pourClasses)
        return l;
    for (TRessourceEvaluee* r : AContexte.FRessourcesEvaluees) {
        const GT genre = static_cast<const TRessourceEvalueeOV*>(r)->Genre();
        // The kinds match the cases in Initialiser, so a resource whose own spacing is 0 gets no
        // constraint even when the other spacing is set.
        if ((genre == GT::Professeur && pourProfesseurs)
            || ((genre == GT::Classe || genre == GT::TD || genre == GT::Option) && pourClasses))
            AjouterContrainteAListe(FairePossede<TContrainteEspacementCours>(AContexte, r), l);
    }
    return l;
}

} // namespace orv

#include "services/cours/CompactageCours.h"

#include "services/cours/ImplServiceCours.h"
#include "services/cours/EcritureMemoCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"

#include "business/relations/Compactage.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <algorithm>

namespace orv {

namespace {

// The rank of a state when courses are put together: the higher wins.
int RangEtat(TypeEtatCours AEtat)
{
    switch (AEtat) {
    case TypeEtatCours::EnEchec: return 5;
    case TypeEtatCours::APoser: return 4;
    case TypeEtatCours::Pose: return 3;
    case TypeEtatCours::Impose: return 2;
    case TypeEtatCours::NonPlacable: return 1;
    }
    return 0;
}

// Whether A comes before B in the index (numbers absent from it come last).
bool AvantDansIndex(TIndexXi* AIndex, uint32_t A, uint32_t B)
{
    if (A == B || A == 0)
        return false;
    if (B == 0)
        return true;
    return AIndex->RangDuNumero(A) < AIndex->RangDuNumero(B);
}

void FusionnerFilsDansPere(TServiceCours& AService, uint32_t APere, uint32_t AFils, bool APremier)
{
    TBaseXiOV& base = *AService.BaseXiOV();
    TXiCours* cours = base.XiCours();
    const TypeCours h = cours->Get(AFils);
    if (h.ParenteCours != TypeParenteCours::CoursFils)
        Refuser<TResultatBaseContexteIncorrect>();
    const QString memoFils = cours->GetTexteMemo(AFils);
    if (APremier) {
        ModifierMemoCours(AService, APere, memoFils);
    } else if (cours->GetTexteMemo(APere).compare(memoFils, Qt::CaseInsensitive) == 0) {
        ModifierMemoCours(AService, APere, memoFils);
    }
    TypeCours p = cours->Get(APere);
    if (APremier) {
        p.Duree = h.Duree;
        p.NumeroTypologie = h.NumeroTypologie;
        p.NumeroPonderation = h.NumeroPonderation;
        p.NumeroPonderationT2 = h.NumeroPonderationT2;
        p.Protection = h.Protection;
        p.Proprietaire = h.Proprietaire;
    } else {
        if (AvantDansIndex(base.XiTypologieCours()->FIndexParNom, h.NumeroTypologie, p.NumeroTypologie))
            p.NumeroTypologie = h.NumeroTypologie;
        if (AvantDansIndex(base.XiPonderation()->FIndexParPONParValeur, h.NumeroPonderation, p.NumeroPonderation))
            p.NumeroPonderation = h.NumeroPonderation;
        if (AvantDansIndex(base.XiPonderation()->FIndexParPONParValeur, h.NumeroPonderationT2, p.NumeroPonderationT2))
            p.NumeroPonderationT2 = h.NumeroPonderationT2;
    }
    p.EffectifCours = std::max(p.EffectifCours, h.EffectifCours);
    if (RangEtat(h.Etat) > RangEtat(p.Etat))
        p.Etat = h.Etat;
    p.Place = base.ParametresTemps()->NONPLACE();
    if (h.Etat == TypeEtatCours::EnEchec && p.RaisonEchec == TypeRaisonEchec::Indetermine)
        p.RaisonEchec = h.RaisonEchec;
    p.DomaineCours = Union(p.DomaineCours, h.DomaineCours);
    p.DomainePotentiel = Union(p.DomainePotentiel, h.DomainePotentiel);
    p.NombreSemaines += h.NombreSemaines;
    p.AppelOblig = p.AppelOblig || h.AppelOblig;
    cours->ModifierCS(APere, p);
}

} // namespace

void ReconstruirePere(TServiceCours& AService, uint32_t APere)
{
    TBaseXiOV& base = *AService.BaseXiOV();
    TypeCours p = base.XiCours()->Get(APere);
    if (p.ParenteCours != TypeParenteCours::CoursPere)
        Refuser<TResultatBaseContexteIncorrect>();
    p.Etat = TypeEtatCours::NonPlacable;
    p.DomaineCours = DomaineVide;
    p.DomainePotentiel = DomaineVide;
    p.NombreSemaines = 0;
    p.AppelOblig = false;
    base.XiCours()->ModifierCS(APere, p);
    bool premier = true;
    for (uint32_t fils : base.RequetesCours()->ListeFils(APere)) {
        FusionnerFilsDansPere(AService, APere, fils, premier);
        premier = false;
    }
}

uint32_t CompacterCours(TServiceCours& AService, uint32_t ACours, std::map<uint32_t, uint32_t>* ACorrespondance)
{
    if (ACorrespondance)
        ACorrespondance->clear();
    TBaseXiOV& base = *AService.BaseXiOV();
    if (!base.XiCours()->Existe(ACours) || CompactageVerrouille())
        return ACours;
    ExecuterDansTransaction(AService, true, [&] {
        const TypeCours c = base.XiCours()->Get(ACours);
        if (c.ParenteCours == TypeParenteCours::CoursSimple)
            return;
        const uint32_t racine = base.RequetesCours()->NumeroPere(ACours);
        if (racine == 0)
            return;
        VerrouillerCompactage();
        try {
            ReconstruirePere(AService, racine);
        } catch (...) {
            DeverrouillerCompactage();
            throw;
        }
        DeverrouillerCompactage();
        AService.MettreAJourCompactabiliteFamille(racine);
    });
    return ACours;
}

} // namespace orv

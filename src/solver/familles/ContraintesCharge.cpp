#include "solver/familles/ContraintesCharge.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/OperationsDomaine.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"

#include <array>
#include <algorithm>
#include <bit>

namespace orv {

namespace {

using G = TypeGenreRessource;

bool GenreAChargeHoraire(G AGenre)
{
    return AGenre == G::Professeur || AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option;
}

// A class counts only the courses of classes.
bool CousinDeClassePourClasse(const TRessourceEvaluee* ARessource, const TCousinage& ACousinage)
{
    const auto* r = static_cast<const TRessourceEvalueeOV*>(ARessource);
    if (r->Genre() != G::Classe)
        return true;
    const auto* q = dynamic_cast<const TRessourceOV*>(ACousinage.RessourceCousine);
    return q && q->FContenu.Genre == G::Classe;
}

template <class TContrainteHoraire>
TypeListeContraintes GenererHoraires(TContexteEval& AContexte, uint32_t TypeRessource::*AChamp)
{
    TypeListeContraintes l;
    for (TRessourceEvaluee* r : AContexte.FRessourcesEvaluees) {
        const auto* ov = static_cast<const TRessourceEvalueeOV*>(r);
        if (r->GetCategorie() == TypeCategorieCousinage::cParSuperposition && GenreAChargeHoraire(ov->Genre())
            && ov->FContenu.*AChamp != 0)
            TMetaContrainte::AjouterContrainteAListe(std::make_unique<TContrainteHoraire>(AContexte, r), l);
    }
    return l;
}

// Per day of the week, the weeks whose mask has the day's bit.
std::array<TypeDomaine, 32> SemainesParJour(const TCumul& ACumul, int32_t ANbJours)
{
    std::array<TypeDomaine, 32> d{};
    const uint32_t jours = ANbJours >= 32 ? 0xFFFFFFFFu : (1u << uint32_t(std::max(ANbJours, 0))) - 1u;
    PourChaqueSemaineDe(ACumul.Domaine, [&](uint32_t w) {
        for (uint32_t masque = uint32_t(ACumul.Semaine(w)) & jours; masque != 0; masque &= masque - 1)
            d[size_t(std::countr_zero(masque))].FValeur |= uint64_t(1) << w;
    });
    return d;
}

int32_t SommeJours(const std::array<TypeDomaine, 32>& AD, int32_t ANbJours)
{
    int32_t s = 0;
    for (int32_t n = 0; n < ANbJours && n < 32; ++n)
        s += int32_t(AD[size_t(n)].NombreSemaines());
    return s;
}

} // namespace

bool TContrainteMaxHoraireJourRessource::AccepterCousinage(const TCousinage& ACousinage,
                                                          TypeDependanceCousinage ADependance)
{
    return TContrainteSeuilStd::AccepterCousinage(ACousinage, ADependance) && CousinDeClassePourClasse(FRessource, ACousinage);
}

int32_t TContrainteMaxHoraireJourRessource::CalculerSeuil()
{
    return int32_t(RessourceOV()->FContenu.MaxHeuresJour) - FContexte->FDureeEvaluee;
}

bool TContrainteMaxHoraireSemaineRessource::AccepterCousinage(const TCousinage& ACousinage,
                                                             TypeDependanceCousinage ADependance)
{
    return TContrainteSeuilStd::AccepterCousinage(ACousinage, ADependance) && CousinDeClassePourClasse(FRessource, ACousinage);
}

int32_t TContrainteMaxHoraireSemaineRessource::CalculerSeuil()
{
    return int32_t(RessourceOV()->FContenu.MaxHeuresHebdo) - FContexte->FDureeEvaluee;
}

TypeGrille TContrainteMaxHoraireSemaineRessource::GrilleImpactee(const TCousinage&) const
{
    return FContexte->FGrilleEval;
}

const TMetaContrainteMaxHoraireJourRessource& TMetaContrainteMaxHoraireJourRessource::Classe()
{
    static const TMetaContrainteMaxHoraireJourRessource classe;
    return classe;
}

TypeListeContraintes TMetaContrainteMaxHoraireJourRessource::GenererContraintes(TContexteEval& AContexte) const
{
    return GenererHoraires<TContrainteMaxHoraireJourRessource>(AContexte, &TypeRessource::MaxHeuresJour);
}

const TMetaContrainteMaxHoraireSemaineRessource& TMetaContrainteMaxHoraireSemaineRessource::Classe()
{
    static const TMetaContrainteMaxHoraireSemaineRessource classe;
    return classe;
}

TypeListeContraintes TMetaContrainteMaxHoraireSemaineRessource::GenererContraintes(TContexteEval& AContexte) const
{
    return GenererHoraires<TContrainteMaxHoraireSemaineRessource>(AContexte, &TypeRessource::MaxHeuresHebdo);
}

TContrainteMaxPresenceAnnuelle::TContrainteMaxPresenceAnnuelle(TContexteEval& AContexte, TRessourceEvaluee* ARessource,
                                                               int32_t ASeuilJours)
    : TContrainteCousins(AContexte, ARessource),
      FSeuilJours(ASeuilJours),
      FPresenceJours(TCumuls::CreateSansDetails(1, ARessource)),
      FPresenceSeancesSoiMeme(TCumuls::CreateSansDetails(1, ARessource))
{
}

TContrainteMaxPresenceAnnuelle::~TContrainteMaxPresenceAnnuelle() = default;

TypeDependancesCousinages TContrainteMaxPresenceAnnuelle::DependancesGerees() const
{
    using D = TypeDependanceCousinage;
    return {D::cFixe, D::cSynchrone, D::cHorsDomaine, D::cHorsDomaineSelf};
}

void TContrainteMaxPresenceAnnuelle::Initialiser()
{
    TContrainteCousins::Initialiser();
    FDiagSpecial = TypeElementDiagnostic();
}

void TContrainteMaxPresenceAnnuelle::ContribuerCousinageFixe(TCousinage& ACousinage)
{
    const int32_t masque = int32_t(1u << uint32_t(ACousinage.CoordCousin.Jour & 31));
    TypeIterateurGrille it;
    it.Init(FContexte->FGrilleEval);
    while (it.MoveNext()) {
        TypeDomaine d;
        AjouterGenantCousinage(it.Courant, ACousinage, d);
    }
    if (!FContexte->FGrilleEval.EstVide())
        FPresenceJours->DisjonctionCumul(0, ACousinage, ACousinage.DomaineCousinage, masque);
    FPresenceParJourCalculee = false;
}

void TContrainteMaxPresenceAnnuelle::ContribuerCousinageHorsDomaine(TCousinage& ACousinage, bool AEstSelf)
{
    // The evaluated course outside the evaluated weeks stands at its current place, if any.
    if (ACousinage.CoordCousin.EstNulle())
        return;
    const int32_t masque = int32_t(1u << uint32_t(ACousinage.CoordCousin.Jour & 31));
    const TypeDomaine soiMeme =
        AEstSelf ? FContexte->FDomaineEvalue & static_cast<const TCousinageOV&>(ACousinage).FContenuCours.DomaineCours
                 : DomaineVide;
    TypeIterateurGrille it;
    it.Init(FContexte->FGrilleEval);
    while (it.MoveNext())
        AjouterGenantSurDomaine(it.Courant, ACousinage, FContexte->FDomaineEvalue);
    if (FContexte->FGrilleEval.EstVide())
        return;
    FPresenceJours->DisjonctionCumul(0, ACousinage, ACousinage.DomaineCousinage, masque);
    if (AEstSelf)
        FPresenceSeancesSoiMeme->DisjonctionCumul(0, ACousinage, soiMeme, masque);
    FPresenceParJourCalculee = false;
}

const TContrainteMaxPresenceAnnuelle::TypeSemainesParJour* TContrainteMaxPresenceAnnuelle::PresenceParJour() const
{
    const TCumul* cumul = FPresenceJours->GetCumul(0);
    if (!cumul)
        return nullptr;
    if (!FPresenceParJourCalculee) {
        FPresenceParJour = SemainesParJour(*cumul, FContexte->GrilleMaster().FNbJours);
        FPresenceParJourCalculee = true;
    }
    return &FPresenceParJour;
}

bool TContrainteMaxPresenceAnnuelle::EstFaisable(const TypeCoordGrille& ACoord, const TypeDomaine& ASemaines,
                                                 bool AAvecDomaineResidu) const
{
    const TypeDomaine x = ASemaines & FRessource->DomainePresence;
    const TypeSemainesParJour* presence = FContexte->FGrilleEval.Contient(ACoord) ? PresenceParJour() : nullptr;
    if (x.EstVide() || !presence)
        return true;
    const int32_t nbJours = FContexte->GrilleMaster().FNbJours;
    TypeSemainesParJour d = *presence;
    if (AAvecDomaineResidu)
        if (const TCumul* soi = FPresenceSeancesSoiMeme->GetCumul(0)) {
            TCumul hors;
            hors.SetCumul(*soi);
            hors.Domaine = DifferenceDomaines(soi->Domaine, x);
            const std::array<TypeDomaine, 32> e = SemainesParJour(hors, nbJours);
            for (int32_t n = 0; n < nbJours && n < 32; ++n)
                d[size_t(n)] = UnionDomaines(d[size_t(n)], e[size_t(n)]);
        }
    const int32_t avant = SommeJours(d, nbJours);
    const size_t jour = size_t(ACoord.Jour & 31);
    d[jour] = UnionDomaines(d[jour], x);
    const int32_t apres = SommeJours(d, nbJours);
    return !(apres > FSeuilJours && apres > avant);
}

void TContrainteMaxPresenceAnnuelle::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible)
{
    const TypeSemainesParJour* parJour = FContexte->FGrilleEval.Contient(ACoord) ? PresenceParJour() : nullptr;
    if (!parJour)
        return;
    const int32_t nbJours = FContexte->GrilleMaster().FNbJours;
    const TypeSemainesParJour& d = *parJour;
    const bool special = FDiagSpecial.Symptome == TypeSymptome::DMaxJoursAnnuelsRessource;
    if (SommeJours(d, nbJours) >= FSeuilJours) {
        const auto& contexte = static_cast<const TContexteEvalCours&>(*FContexte);
        const TypeDomaine presence = UnionDomaines(
            FRessource->DomainePresence,
            DifferenceDomaines(FContexte->FDomaineEvalue, contexte.FContenuCoursEvalue.DomainePotentiel));
        const TypeDomaine h = DifferenceDomaines(ADiagCible.DomaineDiag() & presence, d[size_t(ACoord.Jour & 31)]);
        if (h.EstVide())
            return;
        TypeElementDiagnostic e;
        e.Ressource = FRessource;
        e.Symptome = TypeSymptome::DMaxJoursAnnuelsRessource;
        e.Domaine = h;
        ADiagCible.Ajouter(e);
    }
    if (special)
        ADiagCible.Ajouter(FDiagSpecial);
}

std::unique_ptr<TEvaluateurDomaine> TContrainteMaxPresenceAnnuelle::GetEvaluateurDomaine()
{
    return std::make_unique<TEvaluateurDomaineMaxPresenceAnnuelle>(*this);
}

TypeCategoriesContraintes TContrainteMaxPresenceAnnuelle::GetCategories() const
{
    TypeCategoriesContraintes c;
    c.Inclure(TypeCategorieContrainte::cCategorieContrainteInterSemaine);
    return c;
}

void TEvaluateurDomaineMaxPresenceAnnuelle::Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine&)
{
    FCoord = ACoord;
    FSemainesRefusees = DomaineVide;
    FToutRefuse = true;
}

TypeAcceptationSemaine TEvaluateurDomaineMaxPresenceAnnuelle::AccepterSemaine(int32_t ASemaine, bool AAvecDomaineResidu,
                                                                             const TypeDomaine& ADomaineSupp)
{
    TypeDomaine x = ADomaineSupp;
    x.Ajouter(uint32_t(ASemaine));
    if (FContrainte->EstFaisable(FCoord, x, AAvecDomaineResidu)) {
        FToutRefuse = false;
        return TypeAcceptationSemaine::cSemaineAcceptee;
    }
    FSemainesRefusees.Ajouter(uint32_t(ASemaine));
    return TypeAcceptationSemaine::cSemaineRefusee;
}

void TEvaluateurDomaineMaxPresenceAnnuelle::CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine& ADomaineTeste)
{
    const TypeDomaine refusees = ADomaineTeste & FSemainesRefusees;
    if (!FToutRefuse || refusees.EstVide())
        return;
    FContrainte->FDiagSpecial.Ressource = FContrainte->Ressource();
    FContrainte->FDiagSpecial.Symptome = TypeSymptome::DMaxJoursAnnuelsRessource;
    FContrainte->FDiagSpecial.Domaine = refusees;
}

const TMetaContrainteMaxPresenceAnnuelle& TMetaContrainteMaxPresenceAnnuelle::Classe()
{
    static const TMetaContrainteMaxPresenceAnnuelle classe;
    return classe;
}

TypeListeContraintes TMetaContrainteMaxPresenceAnnuelle::GenererContraintes(TContexteEval& AContexte) const
{
    TypeListeContraintes l;
    for (TRessourceEvaluee* r : AContexte.FRessourcesEvaluees) {
        const auto* ov = static_cast<const TRessourceEvalueeOV*>(r);
        if (ov->Genre() != G::Professeur || ov->FContenu.JoursParAnMaximum <= 0)
            continue;
        r->AjouterDependanceCousinage(TypeDependanceCousinage::cHorsDomaine);
        r->AjouterDependanceCousinage(TypeDependanceCousinage::cHorsDomaineSelf);
        AjouterContrainteAListe(
            std::make_unique<TContrainteMaxPresenceAnnuelle>(AContexte, r, ov->FContenu.JoursParAnMaximum), l);
    }
    return l;
}

TContrainteDJT::TContrainteDJT(TContexteEval& AContexte, TRessourceEvaluee* ARessource, int32_t ASeuilJour,
                               int32_t ASeuilDemiJour)
    : TContrainteCousins(AContexte, ARessource),
      FSeuilJour(ASeuilJour),
      FSeuilDemiJour(ASeuilDemiJour),
      FPresenceParPlace(TCumulParPlace::CreateSansDetails(AContexte.FGrilleEval, ARessource))
{
    const TParametresDemiPension* dp = BaseOVCourante().DemiPension();
    if (dp->Activation() && dp->Debut() < dp->Fin()) {
        FDebutMidi = int32_t(dp->Debut());
        FApresFinMidi = int32_t(dp->Fin()) + 1;
    } else {
        FDebutMidi = int32_t(dp->PlaceDemiJournee());
        FApresFinMidi = FDebutMidi;
    }
}

TContrainteDJT::~TContrainteDJT() = default;

int32_t TContrainteDJT::MasqueDemiJournees(const TypeCoordGrille& ACoord, int32_t ADuree) const
{
    const int32_t h = ACoord.Horaire;
    const int32_t bits = 4 + (h <= FDebutMidi ? 2 : 0) + (h + ADuree > FApresFinMidi ? 1 : 0);
    return bits << (3 * (ACoord.Jour & 7));
}

void TContrainteDJT::CompterJoursEtDemiJours(int32_t AMasque, int32_t& AJours, int32_t& ADemiJours) const
{
    AJours = 0;
    ADemiJours = 0;
    const int32_t nbJours = FContexte->GrilleMaster().FNbJours;
    for (int32_t n = 0; n < nbJours && n < 10; ++n) {
        const int32_t m = (AMasque >> (3 * n)) & 7;
        if (m & 4)
            ++AJours;
        ADemiJours += (m & 1) + ((m >> 1) & 1);
        if (m == 4)
            ++ADemiJours;
    }
}

void TContrainteDJT::ContribuerCousinageFixe(TCousinage& ACousinage)
{
    const int32_t m = MasqueDemiJournees(ACousinage.CoordCousin, ACousinage.DureeCousin);
    TypeIterateurGrille it;
    it.Init(FContexte->FGrilleEval);
    while (it.MoveNext()) {
        TypeDomaine d;
        AjouterGenantCousinage(it.Courant, ACousinage, d);
        if (!d.EstVide())
            FPresenceParPlace->DisjonctionCumul(it.Courant, ACousinage, d, m);
    }
}

void TContrainteDJT::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible)
{
    const TCumul* cumul = FPresenceParPlace->GetCumul(ACoord);
    if (!cumul)
        return;
    const int32_t m = MasqueDemiJournees(ACoord, FContexte->FDureeEvaluee);
    TypeDomaine tropDeJours;
    TypeDomaine tropDeDemiJours;
    PourChaqueSemaineDe(ADiagCible.DomaineDiag(), [&](uint32_t w) {
        const int32_t masque = cumul->Semaine(w);
        int32_t d0 = 0, h0 = 0, d1 = 0, h1 = 0;
        CompterJoursEtDemiJours(masque, d0, h0);
        CompterJoursEtDemiJours(masque | m, d1, h1);
        if (FSeuilJour > 0 && d1 > FSeuilJour && d1 > d0)
            tropDeJours.Ajouter(w);
        if (FSeuilDemiJour > 0 && h1 > FSeuilDemiJour && h1 > h0)
            tropDeDemiJours.Ajouter(w);
    });
    const auto signaler = [&](TypeSymptome ASymptome, const TypeDomaine& ADomaine) {
        if (ADomaine.EstVide())
            return;
        TypeElementDiagnostic e;
        e.Ressource = FRessource;
        e.Symptome = ASymptome;
        e.Domaine = ADomaine;
        ADiagCible.Ajouter(e);
    };
    signaler(TypeSymptome::DMaxJoursTravailles, tropDeJours);
    signaler(TypeSymptome::DMaxDemiJoursTravailles, tropDeDemiJours);
}

const TMetaContrainteDJT& TMetaContrainteDJT::Classe()
{
    static const TMetaContrainteDJT classe;
    return classe;
}

TypeListeContraintes TMetaContrainteDJT::GenererContraintes(TContexteEval& AContexte) const
{
    TypeListeContraintes l;
    for (TRessourceEvaluee* r : AContexte.FRessourcesEvaluees) {
        const auto* ov = static_cast<const TRessourceEvalueeOV*>(r);
        if (ov->Genre() != G::Professeur
            || (ov->FContenu.JoursParSemaineMaximum == 0 && ov->FContenu.DemiJoursParSemaineMaximum == 0))
            continue;
        AjouterContrainteAListe(std::make_unique<TContrainteDJT>(AContexte, r, ov->FContenu.JoursParSemaineMaximum,
                                                                 ov->FContenu.DemiJoursParSemaineMaximum),
                                l);
    }
    return l;
}

} // namespace orv

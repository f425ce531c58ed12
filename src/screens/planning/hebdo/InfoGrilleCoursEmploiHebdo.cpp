/*
 * Models one resource's timetable with a slice for each displayed week, keeping two maps keyed by
 * week number: duration totals and wish or unavailability colourings. CreerRessourceGrille sets
 * the slices from a week set, and RecalculerCaches then refills whichever map the given reason
 * concerns, walking those slices. Headers and cell colours only read the maps, so they reflect the
 * last rebuild rather than the current data. Week texts and the user's settings come from the
 * shared TInfoCommuneGrilleCoursHebdo.
 */
#include "screens/planning/hebdo/InfoGrilleCoursEmploiHebdo.h"

#include "screens/planning/hebdo/SemainesGrilleHebdo.h"
#include "screens/planning/grille/VoeuxEtIndispoCouleur.h"

#include "grid/standard/RessourceGrilleStd.h"

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>

namespace orv {

TInfoGrilleCoursEmploiHebdo::TInfoGrilleCoursEmploiHebdo(TInfoCommuneGrilleCoursHebdo* AInfoCommune)
    : TInfoGrilleCoursEmploi(AInfoCommune)
{
    // At least one row is asked for, even when the shared object counts none.
    TypePlages plages;
    for (int32_t p = 0; p < AInfoCommune->FNbPlagesMaster; ++p)
        plages.push_back(p);
    (void)Dimensionner(plages, {0}, {}, std::max(AInfoCommune->FNbHorairesMaster, 1), 0);
}

TInfoGrilleCoursEmploiHebdo::~TInfoGrilleCoursEmploiHebdo() = default;

TInfoCommuneGrilleCoursHebdo* TInfoGrilleCoursEmploiHebdo::InfoCommuneHebdo() const
{
    // The cast is unchecked: it relies on the constructor accepting nothing but a
    // TInfoCommuneGrilleCoursHebdo.
    return static_cast<TInfoCommuneGrilleCoursHebdo*>(InfoCommuneCours());
}

bool TInfoGrilleCoursEmploiHebdo::DureeSemaine(int32_t ASemaine, uint32_t& ADuree) const
{
    // A negative week is turned away before the cast to the unsigned key. When the result is
    // false, ADuree is left as the caller set it.
    const auto it = ASemaine >= 0 ? FDurees.find(uint32_t(ASemaine)) : FDurees.end();
    if (it == FDurees.end())
        return false;
    ADuree = it->second;
    return true;
}

QString TInfoGrilleCoursEmploiHebdo::SuffixeDuree(int32_t ASemaine) const
{
    uint32_t total = 0;
    if (!DureeSemaine(ASemaine, total))
        return {};
    if (total == 0)
        return QString::fromLatin1(cSuffixeDureeNulle);
    QString d;
    // The query counts in half-places.
    XiB()->RequetesVisuParametresTemps()->DureeEnChaine(total * 2, d, QString());
    // The bracket text already brings its own space, so a leading one is dropped: " 4" is shown as
    // " [4]" and not " [ 4]".
    if (d.startsWith(QLatin1Char(' ')))
        d.remove(0, 1);
    return QStringLiteral(" [") + d + QLatin1Char(']');
}

TypeInfoTranche TInfoGrilleCoursEmploiHebdo::GetInfoTrancheGrille(int32_t AIndice) const
{
    if (AIndice < 0 || AIndice >= GetNbTranches())
        return {};
    // AIndice is a position among the slices, not a week: with slices 10, 11, 12, index 1 is week
    // 11.
    const int32_t semaine = Tranches()[size_t(AIndice)];
    TypeInfoTranche info = InfoCommuneHebdo()->GetInfoTranche(semaine);
    const TParametresUtilisateur* p = InfoCommuneHebdo()->Parametres();
    if (p != nullptr && p->AffichageDureePlanningHebdommadaire()) {
        const QString suffixe = SuffixeDuree(semaine);
        info.TexteCourt += suffixe;
        info.TexteLong += suffixe;
    }
    return info;
}

QString TInfoGrilleCoursEmploiHebdo::GetInfoPlageGrille(int32_t AIndice) const
{
    if (AIndice < 0 || AIndice >= GetNbPlages())
        return {};
    QString court, long_;
    // The grid's own weeks are passed here, where the shared object's GetInfoPlage passes the full
    // set.
    TInfoCommuneGrilleCours::RemplirLibellesJour(*XiB()->ParametresTemps(), GetJourOV(Plages()[size_t(AIndice)], -1),
                                                 GetDomaineGrille(), court, long_);
    return long_;
}

// The base refreshes its own state first. Totals depend on the blocks and colourings on the
// resources and slices, so one call rebuilds at most one of the two maps; other reasons leave both
// as they are.
void TInfoGrilleCoursEmploiHebdo::RecalculerCaches(int32_t ARaison)
{
    TInfoGrilleCoursEmploi::RecalculerCaches(ARaison);
    if (ARaison == cCachesBlocsRecalcules)
        CalculerDurees();
    else if (ARaison == cCachesRessourcesChangees || ARaison == cCachesLiberes || ARaison == cCachesDimensionnes)
        CalculerIndispos();
}

void TInfoGrilleCoursEmploiHebdo::CalculerDurees()
{
    FDurees.clear();
    const std::vector<TypeRessourceEx> ressources = GetRessources();
    TBaseXiOV& b = *XiB();
    // A room may be booked several times by one course: each booking counts. A student's number
    // is not a resource number, so a student's grid is never a room's.
    bool salle = false;
    uint32_t numeroSalle = 0;
    // Only the first resource decides whether the grid counts as a room's.
    if (!ressources.empty() && ressources.front().Genre != TypeGenreRessourceEx::EleveEx && !ressources.front().EstInvalide()) {
        numeroSalle = ressources.front().Numero;
        salle = b.XiRessource()->GenreRessourceNumero(numeroSalle) == TypeGenreRessource::Salle;
    }
    for (int32_t semaine : Tranches()) {
        if (semaine < 0)
            continue;
        // Summed in 64 bits so that the cap below applies to the true total.
        uint64_t total = 0;
        TypeDomaine uneSemaine;
        uneSemaine.Ajouter(uint32_t(semaine));
        for (const TInfoBloc* bloc : Blocs()) {
            if (bloc->Tranche != semaine || bloc->InfoCours == nullptr)
                continue;
            TypeCours c;
            // A block whose course cannot be read adds nothing to the week.
            if (!b.XiCours()->TryGet(bloc->InfoCours->NumeroRef, c))
                continue;
            uint64_t n = 1;
            if (salle) {
                const std::vector<uint32_t> salles = b.RequetesCours()->ListeRessourcesAvecDoublonDeCoursNumero(
                    bloc->InfoCours->NumeroRef, uneSemaine, TypeListeGenreRessource{TypeGenreRessource::Salle});
                // Counts how often this room appears in the course's list for the week: a course
                // of 4 places that books it twice adds 8, and one that does not list it adds 0.
                n = uint64_t(std::count(salles.begin(), salles.end(), numeroSalle));
            }
            total += n * c.Duree;
        }
        // The cap keeps the doubling in SuffixeDuree within 32 bits: 2147483647 times 2 is
        // 4294967294. A week without blocks still gets an entry of 0, so its header shows the nil
        // suffix rather than none.
        FDurees[uint32_t(semaine)] = uint32_t(std::min<uint64_t>(total, UINT32_MAX / 2));
    }
}

void TInfoGrilleCoursEmploiHebdo::CalculerIndispos()
{
    FIndispos.clear();
    const std::vector<TypeRessourceEx> ressources = GetRessources();
    // Without a resource the map stays empty, and GetIndispo then answers -1 for its cells.
    if (ressources.empty())
        return;
    for (int32_t semaine : Tranches()) {
        if (semaine < 0)
            continue;
        TypeDomaine uneSemaine;
        uneSemaine.Ajouter(uint32_t(semaine));
        auto v = FairePossede<TVoeuxEtIndispoCouleur>(*XiB());
        // The list is not empty at this point, so the index of its last resource is at least 0.
        v->RemplirVoeuxIndispoRessources(ressources, int32_t(ressources.size()) - 1, uneSemaine);
        FIndispos[uint32_t(semaine)] = std::move(v);
    }
}

// The colouring still belongs to FIndispos and is destroyed by the next CalculerIndispos, so the
// pointer must not be kept across a rebuild. Null means the week has no colouring.
const TVoeuxEtIndispoCouleur* TInfoGrilleCoursEmploiHebdo::IndisposSemaine(int32_t ASemaine) const
{
    const auto it = ASemaine >= 0 ? FIndispos.find(uint32_t(ASemaine)) : FIndispos.end();
    return it == FIndispos.end() ? nullptr : it->second.get();
}

int32_t TInfoGrilleCoursEmploiHebdo::GetIndispo(const TypeCelluleMaster& ACellule) const
{
    const TVoeuxEtIndispoCouleur* v = IndisposSemaine(ACellule.Tranche);
    if (v == nullptr)
        return -1;
    // Passing through a signed byte turns 255 into -1, the same answer as for a week without
    // colouring.
    return int32_t(int8_t(v->GetCouleurIndispo(GetJourOV(ACellule.Plage, ACellule.Tranche), ACellule.Horaire)));
}

TypeChangementTranche TInfoGrilleCoursEmploiHebdo::ValiderChangementTranche(const TypePosition&, int32_t,
                                                                           const TMarqueur* AMarqueur,
                                                                           int32_t ATrancheApres) const
{
    // Without a marker the change is refused. A MonoTranche other than -1 allows any new week,
    // even one outside the fixed weeks.
    if (AMarqueur != nullptr && (AMarqueur->PositionFixe.Tranches.Contient(ATrancheApres) || AMarqueur->MonoTranche != -1))
        return TypeChangementTranche::cTrancheAutoriser;
    return TypeChangementTranche::cTrancheBloquer;
}

bool TInfoGrilleCoursEmploiHebdo::AutoriserCreationManuelle(const TypePosition&) const
{
    return true;
}

TypeDomaine TInfoGrilleCoursEmploiHebdo::GetDomaineConcerne(const TypePosition& APosition) const
{
    return DomaineDesSemaines(APosition.Tranches.CopierVersTableau());
}

Possede<TRessourceGrilleStd> TInfoGrilleCoursEmploiHebdo::CreerRessourceGrille(
    const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine& ADomaine)
{
    Possede<TRessourceGrilleStd> r = TInfoGrilleCoursEmploi::CreerRessourceGrille(ARessources, ADomaine);
    // Replaces the slices with the weeks of ADomaine, so an empty set leaves the grid without
    // slices. Both cache loops run over these slices and must come after this call to see the new
    // weeks.
    SetTranches(SemainesDuDomaine(ADomaine));
    return r;
}

TypeDomaine TInfoGrilleCoursEmploiHebdo::GetDomaineTranche(int32_t ATranche) const
{
    return DomaineDesSemaines({ATranche});
}

std::vector<int32_t> TInfoGrilleCoursEmploiHebdo::GetTranchesDomaine(const TypeDomaine& ADomaine) const
{
    // Subtracts ADomaine from the grid's weeks. For a grid on 10, 11, 12, the set 10, 11 leaves 12
    // over, so 10 and 11 are returned; the set 9 to 12 leaves nothing and the base answers. Weeks
    // are not filtered by the grid: the set 10, 20 returns 20 as well.
    if (!SemainesSauf(GetDomaineGrille(), ADomaine).EstVide())
        return SemainesDuDomaine(ADomaine);
    return TInfoGrilleCoursEmploi::GetTranchesDomaine(ADomaine);
}

TypeDomaine TInfoGrilleCoursEmploiHebdo::GetDomaineEvaluation(const TypeDomaine& ADomaine, const TInfoCours*) const
{
    return ADomaine;
}

} // namespace orv

/*
 * Maps one grid's window (its day ranges, time slots, slices and lanes) onto the time grid of the
 * base, and keeps the list of blocks shown in that window. The blocks belong to courses held by
 * the common information, which other grids may share, so the grid holds references on courses and
 * raw pointers to blocks. Dimensions are set while no block is declared; courses are then added,
 * clipped against the window by ConcerneRect, and given back by Vider or RecalculerBlocs. Markers
 * and the diagnosis engine also live in the common information, and resizing is checked against
 * both the window and that engine. Derived classes supply the declaration of blocks and refine the
 * default rules.
 */
#include "controls/grillemodele/InfoGrille.h"

#include "controls/grillemodele/ActionneurGrille.h"
#include "controls/grillemodele/DiagnosticGrille.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "platform/rtl/Possede.h"

#include <QSet>

#include <algorithm>
#include <numeric>

namespace orv {

TInfoGrille::TInfoGrille(TInfoCommuneGrille* AInfoCommune) : FInfoCommune(AInfoCommune) {}

TInfoGrille::~TInfoGrille()
{
    // The controller goes first, while the grid and the common information are still usable, and
    // even when there is no common information.
    FActionneur.reset();
    if (!FInfoCommune)
        return;
    // An engine made for this grid holds it as its context: it goes with the grid.
    if (EstOrigineDiagnostic())
        FInfoCommune->GetDiagnostic(nullptr);
    FInfoCommune->NotifierDestruction();
}

// ---- overridable

TypeInfoTranche TInfoGrille::GetInfoTrancheGrille(int32_t AIndice) const
{
    // The index is a position in the grid's slice list; at() throws when it is out of range.
    return FInfoCommune->GetInfoTranche(FTranches.at(static_cast<size_t>(AIndice)));
}

TypeInfoHoraire TInfoGrille::GetInfoHoraireGrille(int32_t AIndice) const
{
    // The index counts from the grid's first slot: with FHoraireDebut 8, index 2 asks for slot 10.
    return FInfoCommune->GetInfoHoraire(AIndice + FHoraireDebut, FHoraireFin);
}

QString TInfoGrille::GetInfoPlageGrille(int32_t AIndice) const
{
    return FInfoCommune->GetInfoPlage(FPlages.at(static_cast<size_t>(AIndice)));
}

void TInfoGrille::RecalculerCaches(int32_t) {}

bool TInfoGrille::ConcerneeParDiagnostic(const TInfoCours* AInfoCours) const
{
    if (!AInfoCours)
        return false;
    // Courses are compared by number and not by address, so a separate object for the same course
    // also matches.
    for (const TInfoBloc* b : FBlocs)
        if (b->InfoCours && b->InfoCours->NumeroRef == AInfoCours->NumeroRef)
            return true;
    return false;
}

bool TInfoGrille::EstVide() const
{
    // Emptiness is about slices, not blocks: a grid with slices but no block still has its caches
    // recalculated.
    return FTranches.empty();
}

int32_t TInfoGrille::GetIndispo(const TypeCelluleMaster&) const
{
    return -1;
}

QString TInfoGrille::GetTexteOnglet(int32_t ANumero, const TypeInfosBlocs&) const
{
    return QString::number(ANumero + 1);
}

bool TInfoGrille::ValiderPosition(const TypePosition& APosition, const TInfoCours*) const
{
    // The end may touch the limit: with 96 slots, start 90 and duration 6 pass, duration 7 does
    // not.
    return APosition.HoraireDebut >= 0 && APosition.HoraireDebut + APosition.Duree <= GetNbHorairesMaster();
}

TypeChangementTranche TInfoGrille::ValiderChangementTranche(const TypePosition&, int32_t, const TMarqueur*, int32_t) const
{
    // By default no slice change is allowed, which also makes TrancheConcerneeDiagnostic answer
    // false until a derived class overrides this.
    return TypeChangementTranche::cTrancheBloquer;
}

bool TInfoGrille::AutoriserCreationManuelle(const TypePosition& APosition) const
{
    return APosition.Tranches.Count() == 1;
}

TInfosLignesHoraires TInfoGrille::GetLignesHoraires() const
{
    return {};
}

TFabriqueInfoGrille TInfoGrille::GetClasseInfoGrilleVueOnglets() const
{
    return {};
}

bool TInfoGrille::EstAffectable(TObject*) const
{
    return false;
}

void TInfoGrille::Affecter(TObject*) {}

TypePosition TInfoGrille::GetPositionParDefaut(uint32_t) const
{
    // The slices are left unset and the duration is 0, so the caller has to complete the position
    // before placing a course with it.
    TypePosition p;
    if (!FPlages.empty())
        p.Plage = FPlages.front();
    p.HoraireDebut = FHoraireDebut;
    p.Couloirs = Couloir(0);
    p.Duree = 0;
    return p;
}

// ---- controller

TActionneurGrille* TInfoGrille::SetActionneur(Possede<TActionneurGrille> AActionneur)
{
    // The old controller is destroyed before the new one is installed, so the field never
    // designates the new one while the old one is being torn down.
    FActionneur.reset();
    FActionneur = std::move(AActionneur);
    return FActionneur.get();
}

// ---- dimensions

bool TInfoGrille::Dimensionner(const TypePlages& APlages, const TypeListeCouloirs& ACouloirs,
                               const std::vector<int32_t>& ATranches, int32_t ANbHoraires, TypeHoraire AHoraireDebut)
{
    // Declared blocks were filtered against the current window, so the grid must be emptied with
    // Vider before it is given other dimensions.
    if (!FBlocs.empty())
        return false;
    FPlages = APlages;
    FHoraireDebut = AHoraireDebut;
    // The last slot is inclusive: start 8 with 10 slots ends at 17.
    FHoraireFin = AHoraireDebut + ANbHoraires - 1;
    SetTranches(ATranches);
    SetCouloirs(ACouloirs);
    ActualiserCaches(cCachesDimensionnes);
    return true;
}

void TInfoGrille::SetTranches(const std::vector<int32_t>& ATranches)
{
    // Sorting indices instead of values lets TrancheMasterEnGrille go from a sorted rank back to a
    // display column. For slices 7, 3, 5 the order becomes 1, 2, 0: slice 5 has sorted rank 1, and
    // FOrdreTranches[1] is 2, its column. The three members must therefore be refilled together
    // from the same list.
    FTranches = ATranches;
    FOrdreTranches.resize(ATranches.size());
    std::iota(FOrdreTranches.begin(), FOrdreTranches.end(), 0);
    std::stable_sort(FOrdreTranches.begin(), FOrdreTranches.end(),
                     [&](int32_t a, int32_t b) { return FTranches[size_t(a)] < FTranches[size_t(b)]; });
    FTranchesTriees.AffecterValeurs(ATranches);
}

void TInfoGrille::SetCouloirs(const TypeListeCouloirs& ACouloirs)
{
    FListeCouloirs = ACouloirs;
    FCouloirs = 0;
    for (TypeCouloir c : ACouloirs)
        if (c <= 31)
            FCouloirs |= Couloir(c);
}

int32_t TInfoGrille::GetNbPlagesMaster() const
{
    return FInfoCommune->FNbPlagesMaster;
}

int32_t TInfoGrille::GetNbHorairesMaster() const
{
    return FInfoCommune->FNbHorairesMaster;
}

void TInfoGrille::HorairesSontPartiels(bool& AHaut, bool& ABas) const
{
    AHaut = FHoraireDebut > 0;
    // FHoraireFin is inclusive, so a base of 96 slots is fully shown at the bottom when it reaches
    // 95.
    ABas = FHoraireFin < GetNbHorairesMaster() - 1;
}

// ---- coordinates

bool TInfoGrille::ConcerneCouloirs(TypeCouloirs ACouloirs) const
{
    return (ACouloirs & FCouloirs) != 0;
}

bool TInfoGrille::SontTousCouloirs(TypeCouloirs ACouloirs) const
{
    return ContientCouloir(ACouloirs, CouloirIndifferent) || (ACouloirs & FCouloirs) == FCouloirs;
}

// The interval follows the grid's lane order, not the lane numbers, and the two ends may be given
// either way round. With lanes shown as 2, 5, 1, 3, the ends 1 and 5 give lanes 5 and 1. If
// neither end is shown the result is 0; if one is missing, collection runs from the other to the
// last lane.
TypeCouloirs TInfoGrille::IntervalleCouloirs(TypeCouloir ACouloir1, TypeCouloir ACouloir2) const
{
    if (ACouloir1 == ACouloir2)
        return ContientCouloir(FCouloirs, ACouloir1) ? Couloir(ACouloir1) : 0;
    TypeCouloirs r = 0;
    bool collecte = false;
    TypeCouloir autre = 0;
    for (TypeCouloir c : FListeCouloirs) {
        if (!collecte) {
            if (c != ACouloir1 && c != ACouloir2)
                continue;
            collecte = true;
            // The first end met starts the collection, so the one still to be reached is the
            // other.
            autre = c == ACouloir1 ? ACouloir2 : ACouloir1;
            r |= Couloir(c);
            continue;
        }
        if (c <= 31)
            r |= Couloir(c);
        if (c == autre)
            break;
    }
    return r;
}

bool TInfoGrille::HoraireEnGrille(TypeHoraire AHoraire, int32_t& AHoraireGrille) const
{
    // The index is written even when the slot is outside the window, and is then negative or past
    // the last row; callers must look at the result.
    AHoraireGrille = AHoraire - FHoraireDebut;
    return AHoraire >= FHoraireDebut && AHoraire <= FHoraireFin;
}

bool TInfoGrille::PlageEnGrille(TypePlage APlage, int32_t& APlageGrille) const
{
    const auto it = std::find(FPlages.begin(), FPlages.end(), APlage);
    APlageGrille = it == FPlages.end() ? -1 : static_cast<int32_t>(it - FPlages.begin());
    return APlageGrille >= 0;
}

bool TInfoGrille::TrancheEnGrille(int32_t ATranche, int32_t& ATrancheGrille) const
{
    const auto it = std::find(FTranches.begin(), FTranches.end(), ATranche);
    ATrancheGrille = it == FTranches.end() ? -1 : static_cast<int32_t>(it - FTranches.begin());
    return ATrancheGrille >= 0;
}

int32_t TInfoGrille::TrancheMasterEnGrille(int32_t ATranche) const
{
    // The lookup goes through the sorted slices, then FOrdreTranches turns the rank into the
    // column.
    const int32_t i = FTranchesTriees.IndiceDe(ATranche);
    return i < 0 ? -1 : FOrdreTranches[size_t(i)];
}

int32_t TInfoGrille::CouloirMasterEnGrille(int32_t ACouloir) const
{
    const auto it = std::find(FListeCouloirs.begin(), FListeCouloirs.end(), ACouloir);
    return it == FListeCouloirs.end() ? -1 : static_cast<int32_t>(it - FListeCouloirs.begin());
}

void TInfoGrille::CelluleGrilleEnCelluleMaster(const TypeCelluleGrille& ACelluleGrille, TypeCelluleMaster& ACelluleMaster) const
{
    // Indices for the day range, slice and lane are checked by at(), and -1 throws because it
    // becomes a huge size_t. The slot is only shifted, without a check.
    ACelluleMaster.Plage = FPlages.at(size_t(ACelluleGrille.PlageGrille));
    ACelluleMaster.Horaire = ACelluleGrille.HoraireGrille + FHoraireDebut;
    ACelluleMaster.Tranche = FTranches.at(size_t(ACelluleGrille.TrancheGrille));
    ACelluleMaster.Couloir = FListeCouloirs.at(size_t(ACelluleGrille.CouloirGrille));
}

bool TInfoGrille::CelluleMasterEnCelluleGrille(const TypeCelluleMaster& ACelluleMaster, TypeCelluleGrille& ACelluleGrille) const
{
    // The lane is not converted; a caller that needs it uses CouloirMasterEnGrille.
    ACelluleGrille.CouloirGrille = CouloirIndifferent;
    bool ok = PlageEnGrille(ACelluleMaster.Plage, ACelluleGrille.PlageGrille);
    // The call stands before "&& ok" so that the slot index is filled even when the day range is
    // not in the grid.
    ok = HoraireEnGrille(ACelluleMaster.Horaire, ACelluleGrille.HoraireGrille) && ok;
    // A slice of -1 means no particular slice and does not make the conversion fail.
    if (ACelluleMaster.Tranche == -1)
        ACelluleGrille.TrancheGrille = -1;
    else {
        ACelluleGrille.TrancheGrille = TrancheMasterEnGrille(ACelluleMaster.Tranche);
        ok = ok && ACelluleGrille.TrancheGrille >= 0;
    }
    return ok;
}

void TInfoGrille::DeplacerRect(const TypeCelluleGrille& ACelluleGrille, int32_t ADuree, TypeCouloirs& ACouloirs,
                               int32_t& ATranche, TypeHoraire& AHoraireDebut, TypePlage& APlage) const
{
    APlage = FPlages.at(size_t(ACelluleGrille.PlageGrille));
    ATranche = FTranches.at(size_t(ACelluleGrille.TrancheGrille));
    AHoraireDebut = ACelluleGrille.HoraireGrille + FHoraireDebut;
    // The duration is kept and the start is pulled back. With a window of 8 to 17, a drop on slot
    // 16 with duration 4 would end at 19, so the start becomes 14.
    if (AHoraireDebut + ADuree - 1 > FHoraireFin)
        AHoraireDebut = FHoraireFin - ADuree + 1;
    // This comes second so that the top wins when the course is longer than the window: duration
    // 12 gives start 6, brought back to 8, and the end then overruns the bottom.
    if (AHoraireDebut < FHoraireDebut)
        AHoraireDebut = FHoraireDebut;
    if (ACelluleGrille.CouloirGrille >= 0 && size_t(ACelluleGrille.CouloirGrille) < FListeCouloirs.size()) {
        const TypeCouloir c = FListeCouloirs[size_t(ACelluleGrille.CouloirGrille)];
        // A course that already covers the target lane keeps all its lanes; otherwise it is
        // reduced to that single lane.
        if (!ContientCouloir(ACouloirs, c))
            ACouloirs = Couloir(c);
    }
}

// Computes where one slice of a position falls in the grid and which parts are cut off. R is
// filled even for several excluded cases, so callers must test cBlocExclu and cBlocInvalideCouloir
// before using it. With AReduireSelonPresence the rectangle is clipped to the window in time;
// without it, the start may be negative and the duration is the full one.
TypePresenceBlocGrille TInfoGrille::ConcerneRect(const TypePosition& APosition, int32_t ATranche, TypeRectGrille& R,
                                                 bool AReduireSelonPresence) const
{
    TypePresenceBlocGrille r;
    R = TypeRectGrille();
    R.TrancheGrille = TrancheMasterEnGrille(ATranche);
    // Without a column nothing else can be placed, so the rest of R keeps its default values.
    if (R.TrancheGrille == -1)
        return {TypePresence::cBlocExclu};
    if (!PlageEnGrille(APosition.Plage, R.PlageGrille))
        r.Inclure(TypePresence::cBlocExclu);
    R.HoraireDebutGrille = APosition.HoraireDebut - FHoraireDebut;
    if (R.HoraireDebutGrille < 0) {
        r.Inclure(TypePresence::cBlocPartielHoraireHaut);
        if (AReduireSelonPresence)
            R.HoraireDebutGrille = 0;
    }
    const TypeHoraire fin = HoraireFin(APosition);
    if (fin > FHoraireFin)
        r.Inclure(TypePresence::cBlocPartielHoraireBas);
    // With a window of 8 to 17, slots 6 to 10 start at row 0 and last 10 - 8 - 0 + 1 = 3 rows;
    // slots 15 to 19 start at row 7 and last 17 - 8 - 7 + 1 = 3.
    R.Duree = AReduireSelonPresence ? std::min(fin, FHoraireFin) - FHoraireDebut - R.HoraireDebutGrille + 1 : APosition.Duree;

    bool trouve = false;
    bool trouEntre = false; // a grid lane outside the position met after the first lane found
    // The rectangle has one first and one last lane, so the lanes must be adjacent in display
    // order. With lanes 0, 1, 2 shown, a position on 0 and 2 meets a gap at 1 and is marked
    // invalid.
    for (size_t j = 0; j < FListeCouloirs.size(); ++j) {
        if (ContientCouloir(APosition.Couloirs, FListeCouloirs[j])) {
            if (!trouve)
                R.PremierCouloirGrille = int32_t(j);
            else if (trouEntre)
                r.Inclure(TypePresence::cBlocInvalideCouloir);
            trouve = true;
            R.DernierCouloirGrille = int32_t(j);
        } else if (trouve)
            trouEntre = true;
    }
    // A position wholly above or below the window, or with no lane shown, is excluded whatever was
    // computed above.
    if (fin < FHoraireDebut || APosition.HoraireDebut > FHoraireFin || !trouve)
        r.Inclure(TypePresence::cBlocExclu);
    // The masks must be equal to avoid the partial mark: a position covering more lanes than the
    // grid shows is marked as well as one covering fewer.
    if (FCouloirs != APosition.Couloirs)
        r.Inclure(TypePresence::cBlocPartielCouloir);
    return r;
}

bool TInfoGrille::PeutAfficherPos(const TypePosition& APosition) const
{
    // One displayable slice is enough, and a position cut by the window's top or bottom still
    // counts.
    for (int32_t t : APosition.Tranches) {
        TypeRectGrille r;
        const TypePresenceBlocGrille p = ConcerneRect(APosition, t, r, false);
        if (!p.Contient(TypePresence::cBlocExclu) && !p.Contient(TypePresence::cBlocInvalideCouloir))
            return true;
    }
    return false;
}

// ---- blocks

TInfoCours* TInfoGrille::AjouterCours(Possede<TInfoCours> AInfoCours, TypeMarqueBloc AMarque)
{
    // The object kept may not be the one handed in, because a course already registered absorbs
    // it; from here on use only the returned pointer.
    TInfoCours* cours = FInfoCommune->EnregistrerInfoCours(std::move(AInfoCours));
    // A simulated copy is registered but gets no block in the grid.
    if (cours->OrigineSimule() != 0)
        return cours;
    for (int32_t t : cours->Position.Tranches) {
        // This cheap test skips slices of the course that the grid does not show.
        if (!FTranchesTriees.Contient(t))
            continue;
        TypeRectGrille r;
        const TypePresenceBlocGrille p = ConcerneRect(cours->Position, t, r, true);
        if (p.Contient(TypePresence::cBlocExclu) || p.Contient(TypePresence::cBlocInvalideCouloir))
            continue;
        // Another grid may already have made this block. It is then shared, and the mark set here
        // shows there too.
        TInfoBloc* b = cours->InstancierInfoBloc(t);
        b->Marquer(AMarque);
        FBlocs.push_back(b);
    }
    return cours;
}

// Lists each course once, in the order its first block appears. LibererCoursDesBlocs relies on
// this, since the grid gives back one reference per course however many blocks it shows.
std::vector<TInfoCours*> TInfoGrille::CoursDesBlocs() const
{
    // The blocks of one course are declared one after the other: a course already met is
    // usually the last one; a set catches the others without walking the list.
    std::vector<TInfoCours*> r;
    QSet<const TInfoCours*> vus;
    for (const TInfoBloc* b : FBlocs)
        if (r.empty() || r.back() != b->InfoCours)
            if (!vus.contains(b->InfoCours)) {
                vus.insert(b->InfoCours);
                r.push_back(b->InfoCours);
            }
    return r;
}

void TInfoGrille::LibererCoursDesBlocs(std::vector<TInfoCours*>* ACours)
{
    // LibererInfoCours clears the loop variable and not the vector entry, so the list must not be
    // read after this call. FBlocs must already be empty, because a freed course takes its blocks
    // with it.
    for (TInfoCours* c : *ACours)
        if (c->DecRef())
            FInfoCommune->LibererInfoCours(c);
}

// Rebuilds the block list from the data while keeping marks and markers when asked. The courses
// may be freed and made again in between, so marks are saved under a hash instead of by block
// pointer, and the courses followed by markers are held by an extra reference. The order is fixed:
// hold, save marks, release, declare, release the holds, restore marks.
void TInfoGrille::RecalculerBlocs(bool AConserverMarqueurs, bool ASelectionTranches)
{
    TypeDictionnaireMarques marques;
    TInfoCours* coursDeplacement = nullptr;
    TInfoCours* coursMeilleurePlace = nullptr;
    if (AConserverMarqueurs) {
        if (TMarqueur* m = FInfoCommune->MarqueurDeplacement(); m && m->InfoCours && m->InfoCours->EstRefValide()) {
            coursDeplacement = m->InfoCours;
            // Without this reference the release below could free the course, and the marker
            // following it would go too.
            coursDeplacement->AddRef();
        }
        if (TMarqueur* m = FInfoCommune->MarqueurMeilleurePlace(); m && m->InfoCours && m->InfoCours->EstRefValide()) {
            coursMeilleurePlace = m->InfoCours;
            coursMeilleurePlace->AddRef();
        }
    }

    std::vector<TInfoCours*> cours = CoursDesBlocs();
    FBlocs.clear();
    // This must precede the release, which may destroy the blocks read here. Normal blocks are not
    // saved, since newly declared ones need no restoring.
    if (AConserverMarqueurs)
        for (const TInfoCours* c : cours)
            for (const TInfoBloc* b : c->Blocs())
                if (b->Marque() != TypeMarqueBloc::cBlocNormal)
                    marques.insert(b->PseudoHash(ASelectionTranches), b->Marque());
    LibererCoursDesBlocs(&cours);

    // The derived class declares the courses again, normally through AjouterCours, which refills
    // FBlocs.
    DeclarerBlocs();
    ActualiserCaches(cCachesBlocsRecalcules);

    if (!AConserverMarqueurs)
        return;
    // Each marker's course got an extra reference above; a marker still present means its
    // course is alive (freeing a course frees the markers that follow it).
    const auto relacher = [&](bool ADeplacement, TInfoCours* ARetenu) {
        // The marker is read again, because declaring the blocks may have removed or replaced it.
        TMarqueur* m = ADeplacement ? FInfoCommune->MarqueurDeplacement() : FInfoCommune->MarqueurMeilleurePlace();
        if (!m || !m->InfoCours)
            return;
        // The course may have ceased to exist since the marker was checked at the top; its marker
        // is then dropped.
        if (!m->InfoCours->EstRefValide()) {
            if (ADeplacement)
                FInfoCommune->SetMarqueurDeplacement(nullptr);
            else
                FInfoCommune->SetMarqueurMeilleurePlace(nullptr);
        }
        if (ARetenu && ARetenu->DecRef())
            FInfoCommune->LibererInfoCours(ARetenu);
    };
    relacher(true, coursDeplacement);
    if (coursMeilleurePlace && !FInfoCommune->MarqueurMeilleurePlace())
        coursMeilleurePlace = nullptr; // freed with the moving marker's course
    relacher(false, coursMeilleurePlace);
    // Done once the new blocks exist, so that the marker can put its marks back on them.
    if (TMarqueur* m = FInfoCommune->MarqueurDeplacement())
        m->RestaurerMarquesBlocsSelectionnes();

    if (marques.isEmpty())
        return;
    for (TInfoBloc* b : FBlocs) {
        // The block's own key is tried first, then its parent course's, so that a course made from
        // a marked parent inherits the mark.
        auto it = marques.constFind(b->PseudoHash(ASelectionTranches));
        if (it == marques.constEnd())
            it = marques.constFind(b->PseudoHashPere(ASelectionTranches));
        if (it != marques.constEnd())
            b->Marquer(it.value());
    }
}

void TInfoGrille::Vider()
{
    // The courses are listed before FBlocs is emptied, as the blocks are the only record of which
    // courses the grid holds.
    std::vector<TInfoCours*> cours = CoursDesBlocs();
    FBlocs.clear();
    LibererCoursDesBlocs(&cours);
}

EnsembleCardinal TInfoGrille::GetNumerosRef() const
{
    EnsembleCardinal r;
    for (const TInfoBloc* b : FBlocs)
        r.Ajouter(b->InfoCours->NumeroRef);
    return r;
}

// ---- diagnosis

TInfoCours* TInfoGrille::InfoCoursEnDeplacement() const
{
    const TMarqueur* m = FInfoCommune->MarqueurDeplacement();
    return m && m->InfoCours && m->InfoCours->EstRefValide() ? m->InfoCours : nullptr;
}

bool TInfoGrille::EstOrigineDiagnostic() const
{
    // Diagnostic() is used because it does not make an engine, which matters in the destructor.
    // The cast compares addresses of the same base, the type under which the engine knows its
    // context.
    const TDiagnosticGrille* d = FInfoCommune->Diagnostic();
    return d && d->Contexte() == static_cast<const IContexteGrille*>(this);
}

bool TInfoGrille::TrancheConcerneeDiagnostic(int32_t ATranche) const
{
    const TMarqueur* m = FInfoCommune->MarqueurDeplacement();
    // With no moving marker no slice is concerned.
    return m && ValiderChangementTranche(m->PositionSelectionnee(), -1, m, ATranche) == TypeChangementTranche::cTrancheAutoriser;
}

// Without a controller no resizing is accepted. With no marker, the engine has nothing to refuse.
// The engine is made on the first call, so this const method can change the common information;
// the const_cast is there because the engine takes a modifiable context.
bool TInfoGrille::ValiderRetaillage(const TypePosition& APosition, const TMarqueur* AMarqueur) const
{
    if (!FActionneur)
        return false;
    TDiagnosticGrille* d = FInfoCommune->GetDiagnostic(const_cast<TInfoGrille*>(this));
    if (!d || !AMarqueur)
        return true;
    // The new size is tested only if the engine accepts the current one. When the present position
    // is already refused, a refusal would say nothing about the resizing, so it is allowed.
    if (d->ValiderRetaillage(AMarqueur->PositionSelectionnee(), AMarqueur->InfoCours))
        return d->ValiderRetaillage(APosition, AMarqueur->InfoCours);
    return true;
}

bool TInfoGrille::ValiderPositionEtRetaillage(const TypePosition& APosition, const TMarqueur* AMarqueur) const
{
    // The plain bounds test comes first and spares the engine when it fails. AMarqueur must not be
    // null here.
    return ValiderPosition(APosition, AMarqueur->InfoCours) && ValiderRetaillage(APosition, AMarqueur);
}

void TInfoGrille::DeterminerRetaillabiliteHoraires(const TMarqueur* AMarqueur, bool& ACommenceAvant, bool& ACommenceApres,
                                                   bool& AFinitAvant, bool& AFinitApres) const
{
    // The answers are cleared first so that the early return leaves them all false.
    ACommenceAvant = ACommenceApres = AFinitAvant = AFinitApres = false;
    if (!AMarqueur || !AMarqueur->InfoCours)
        return;
    const TypePosition p = AMarqueur->PositionSelectionnee();
    AMarqueur->InfoCours->DeterminerRetaillabiliteHoraires(FHoraireDebut, FHoraireFin, p, ACommenceAvant, ACommenceApres,
                                                           AFinitAvant, AFinitApres);
    // The course's own answer is confirmed by trying one slot more. Start 10 with duration 4
    // becomes start 9 with duration 5, so the end stays at 13. Shrinking is not tried against the
    // engine.
    if (ACommenceAvant) {
        TypePosition q = p;
        --q.HoraireDebut;
        ++q.Duree;
        ACommenceAvant = ValiderPositionEtRetaillage(q, AMarqueur);
    }
    // Here the start stays: 10 with duration 5 now ends at 14.
    if (AFinitApres) {
        TypePosition q = p;
        ++q.Duree;
        AFinitApres = ValiderPositionEtRetaillage(q, AMarqueur);
    }
}

void TInfoGrille::DeterminerRetaillabiliteCouloirs(const TMarqueur* AMarqueur, bool& APlusCouloirGauche,
                                                   bool& AMoinsCouloirGauche, bool& AMoinsCouloirDroite,
                                                   bool& APlusCouloirDroite) const
{
    APlusCouloirGauche = AMoinsCouloirGauche = AMoinsCouloirDroite = APlusCouloirDroite = false;
    // The empty test protects front() and back() below, which need at least one lane.
    if (!AMarqueur || !AMarqueur->InfoCours || FListeCouloirs.empty())
        return;
    AMarqueur->InfoCours->DeterminerRetaillabiliteCouloirs(AMarqueur->PositionSelectionnee(), FListeCouloirs.front(),
                                                           FListeCouloirs.back(), APlusCouloirGauche, AMoinsCouloirGauche,
                                                           AMoinsCouloirDroite, APlusCouloirDroite);
}

// ---- caches

void TInfoGrille::DesinhiberCaches()
{
    // Inhibitions nest; the caches are recalculated only once the last one is lifted, as
    // ActualiserCaches tests the count again. An extra call leaves the count at 0.
    if (FInhibitionsCaches > 0)
        --FInhibitionsCaches;
    ActualiserCaches(cCachesLiberes);
}

void TInfoGrille::ActualiserCaches(int32_t ARaison)
{
    // A request made while inhibited is dropped, not queued; DesinhiberCaches makes up for it with
    // its own reason.
    if (!EstVide() && FInhibitionsCaches == 0)
        RecalculerCaches(ARaison);
}

} // namespace orv

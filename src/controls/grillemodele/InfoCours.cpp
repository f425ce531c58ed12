/*
 * Keeps one course's blocks, its reference count and its temporary state. Blocks are made on
 * demand per slice and point back to the course that owns them. While a remover is set, NumeroRef
 * names a temporary course, and the remover must be called with that number before NumeroRef
 * changes or the object dies. Placabilite derives its answer from the blocks, the remover and the
 * simulated origin, so nothing has to keep a separate state up to date.
 */
#include "controls/grillemodele/InfoCours.h"
#include "platform/rtl/Possede.h"

#include <algorithm>
#include <utility>

namespace orv {

TInfoCours::TInfoCours(uint32_t ANumeroRef, const TypePosition& APosition) : NumeroRef(ANumeroRef), Position(APosition) {}

TInfoCours::~TInfoCours()
{
    // The blocks go first, while the members they may look at through their course are still
    // alive.
    FInfosBlocs.clear();
    if (FSuppresseurTmp)
        FSuppresseurTmp(NumeroRef);
}

Possede<TInfoCours> TInfoCours::Cloner() const
{
    return nullptr;
}

void TInfoCours::DeterminerRetaillabiliteHoraires(TypeHoraire AHoraireMin, TypeHoraire AHoraireMax,
                                                  const TypePosition& APosition, bool& ACommenceAvant,
                                                  bool& ACommenceApres, bool& AFinitAvant, bool& AFinitApres) const
{
    // Both bounds are inclusive slots: with bounds 8 to 17, a position on slots 8 to 11 cannot
    // start earlier but can end later. Shrinking from either end needs a duration of at least 2,
    // so one slot remains.
    ACommenceAvant = AHoraireMin < APosition.HoraireDebut;
    ACommenceApres = APosition.Duree > 1;
    AFinitAvant = APosition.Duree > 1;
    AFinitApres = HoraireFin(APosition) < AHoraireMax;
}

void TInfoCours::DeterminerRetaillabiliteCouloirs(const TypePosition& APosition, TypeCouloir APremierCouloir,
                                                  TypeCouloir ADernierCouloir, bool& APlusCouloirGauche,
                                                  bool& AMoinsCouloirGauche, bool& AMoinsCouloirDroite,
                                                  bool& APlusCouloirDroite) const
{
    APlusCouloirGauche = !ContientCouloir(APosition.Couloirs, APremierCouloir);
    APlusCouloirDroite = !ContientCouloir(APosition.Couloirs, ADernierCouloir);
    // Clearing the lowest set bit leaves something only when two or more lanes are set: 0110 &
    // 0101 gives 0100, but 0100 & 0011 gives 0. A single lane therefore cannot be given up.
    const bool plusieurs = (APosition.Couloirs & (APosition.Couloirs - 1)) != 0;
    AMoinsCouloirGauche = plusieurs;
    AMoinsCouloirDroite = plusieurs;
}

uint32_t TInfoCours::NumeroRefPere() const
{
    return 0;
}

void TInfoCours::MettreAJourDonnee(const TInfoCours&) {}

bool TInfoCours::EstRefValide() const
{
    return true;
}

void TInfoCours::DeclarerManuel(TypeMethodeSuppressionCoursTmp ASuppresseur)
{
    FSuppresseurTmp = std::move(ASuppresseur);
}

void TInfoCours::DeclarerSimule(uint32_t ACoursLocal, TypeMethodeSuppressionCoursTmp ASuppresseur)
{
    // The real number is saved before being overwritten; a non-zero FOrigineSimule is what marks
    // the information as simulated.
    FOrigineSimule = NumeroRef;
    NumeroRef = ACoursLocal;
    FSuppresseurTmp = std::move(ASuppresseur);
}

void TInfoCours::DeclarerNonSimule()
{
    if (FOrigineSimule == 0)
        return;
    // The remover needs the temporary number, so it runs before NumeroRef is restored. It is then
    // cleared, otherwise the destructor would call it with the real course's number.
    if (FSuppresseurTmp)
        FSuppresseurTmp(NumeroRef);
    NumeroRef = FOrigineSimule;
    FOrigineSimule = 0;
    FSuppresseurTmp = nullptr;
}

TypePlacabiliteInfoCours TInfoCours::Placabilite() const
{
    if (FInfosBlocs.empty())
        return FSuppresseurTmp ? TypePlacabiliteInfoCours::cInfoCoursManuel : TypePlacabiliteInfoCours::cInfoCoursNonPlace;
    return FOrigineSimule != 0 ? TypePlacabiliteInfoCours::cInfoCoursSimule : TypePlacabiliteInfoCours::cInfoCoursPlace;
}

void TInfoCours::CapturerBlocs(TInfoCours& ADoublon)
{
    for (auto& b : ADoublon.FInfosBlocs) {
        // Each block is pointed at its new owner before it is moved, since ADoublon may be freed
        // afterwards.
        b->InfoCours = this;
        FInfosBlocs.push_back(std::move(b));
    }
    ADoublon.FInfosBlocs.clear();
    FRefCount = std::max(FRefCount, ADoublon.FRefCount);
}

TypePosition TInfoCours::GetPositionMarquee(TypeMarqueBloc AMarque) const
{
    TypePosition r = Position;
    r.Tranches.Vider();
    for (const auto& b : FInfosBlocs)
        if (b->Marque() == AMarque)
            r.Tranches.Ajouter(b->Tranche);
    return r;
}

TInfoBloc* TInfoCours::InstancierInfoBloc(int32_t ATranche)
{
    // The search keeps one block per slice. The pointer returned survives later additions, because
    // the vector holds owners and not the blocks themselves.
    for (const auto& b : FInfosBlocs)
        if (b->Tranche == ATranche)
            return b.get();
    FInfosBlocs.push_back(FairePossede<TInfoBloc>(this, ATranche));
    return FInfosBlocs.back().get();
}

TypeInfosBlocs TInfoCours::Blocs() const
{
    TypeInfosBlocs r;
    r.reserve(FInfosBlocs.size());
    for (const auto& b : FInfosBlocs)
        r.push_back(b.get());
    return r;
}

bool TInfoCours::DecRef()
{
    // The answer is taken before the decrement: a count of 2 gives false and leaves 1, a count of
    // 1 gives true and leaves 0. The count never goes below 0.
    const bool dernier = FRefCount < 2;
    if (FRefCount > 0)
        --FRefCount;
    return dernier;
}

void PositionEnglobante(const TypeInfosBlocs& ABlocs, TypePosition& APosition)
{
    int32_t tranche = -1;
    for (size_t i = 0; i < ABlocs.size(); ++i) {
        // Slices 3, 3 give 3; slices 3, 5 give -1, as does an empty list. Blocks without a course
        // count here although they are skipped below.
        if (i == 0)
            tranche = ABlocs[i]->Tranche;
        else if (ABlocs[i]->Tranche != tranche) {
            tranche = -1;
            break;
        }
    }
    InitialiserPosition(APosition);
    for (const TInfoBloc* b : ABlocs)
        if (b->InfoCours)
            EtendrePosition(APosition, b->InfoCours->Position, tranche);
}

} // namespace orv

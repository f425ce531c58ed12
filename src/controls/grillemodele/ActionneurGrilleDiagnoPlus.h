#pragma once
// TActionneurGrilleDiagnoPlus: the diagnosis controller with zones. A drag with Ctrl selects the
// blocks of a zone; without Ctrl it draws a course by hand, which is diagnosed at once, and a
// further drag while it exists resizes it.

#include "controls/grillemodele/ActionneurGrilleDiagno.h"
#include "controls/grillemodele/CelluleGrille.h"
#include "controls/grillemodele/PositionGrille.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TInfoCours;

enum class TypeModeZone : uint8_t { cZonePourSelection, cZonePourCreation };

class TActionneurGrilleDiagnoPlus : public TActionneurGrilleDiagno
{
public:
    using TActionneurGrilleDiagno::TActionneurGrilleDiagno;
    // Leaves diagnosis while the hand-drawn course's remover (this controller) is still whole.
    ~TActionneurGrilleDiagnoPlus() override;

    TypeModeSelectionZone DemandeSelectionZone(TypeEtatShift AShift, const TypeCelluleMaster& ACelluleInitiale,
                                               TInfoBloc* ABlocDepart, TypeCurseur& ACursor, int32_t& ASeuil,
                                               QString& AHint) override;
    TypeMajGrille SelectionZone(bool AFinaliser, const TypeCelluleMaster& ACelluleInitiale,
                                const TypeCelluleMaster& ACelluleFinale, int32_t ASens) override;

    // The information of a course drawn by hand; none in the base.
    virtual Possede<TInfoCours> CreerCoursManuel(const TypePosition& APosition);
    // Whether a course may be drawn from that cell in those slices (AHint says why not).
    virtual bool CreationPossible(const TypeCelluleMaster& ACellule, const std::vector<int32_t>& ATranches, QString& AHint);
    // The remover handed to the hand-drawn course: the common information forgets it; a
    // derived controller also deletes the temporary course it made (and must leave diagnosis
    // in its own destructor, while its override is still there).
    virtual void SupprimerCoursManuel(uint32_t ANumero);

    // Selects the blocks inside the zone between two normalised master cells, unmarks the others.
    TypeMajGrille SelectionnerZone(const TypeCelluleMaster& ACelluleDebut, const TypeCelluleMaster& ACelluleFin);
    TypeMajGrille CreerOuRetaillerCoursManuel(const TypePosition& APosition);

    TypeModeZone ModeZone() const { return FModeZone; }
    const std::vector<int32_t>& TranchesCreationCours() const { return FTranchesCreationCours; }

private:
    TypeModeZone FModeZone = TypeModeZone::cZonePourSelection;
    std::vector<int32_t> FTranchesCreationCours;
    bool FCreationCoursEnAttente = false;
};

} // namespace orv

#pragma once
// TActionneurGrilleDiagno: the diagnosis mode. A selected course gets a moving marker; the
// diagnosis engine shows where it can go and its best place; dropping the moving template places
// the course (PlacerCours, done by the course grids through the services) and leaves diagnosis.

#include "controls/grillemodele/ActionneurGrilleSelec.h"
#include "controls/grillemodele/CelluleGrille.h"
#include "controls/grillemodele/MajGrille.h"
#include "controls/grillemodele/MarquesBloc.h"
#include "controls/grillemodele/PositionGrille.h"

#include <cstdint>

namespace orv {

class TInfoCours;
class TMarqueur;

enum class TypeRediagnostic : uint8_t { cRediagnosticInchange, cRediagnosticRetaillage, cRediagnosticForce };

// The course to select again after a placement; number 0 when nothing was placed.
struct TypeReselectionCours
{
    uint32_t NumeroCours = 0;
    bool EstNonPlace = false;
};

class TActionneurGrilleDiagno : public TActionneurGrilleSelec
{
public:
    using TActionneurGrilleSelec::TActionneurGrilleSelec;
    // Leaves diagnosis first.
    ~TActionneurGrilleDiagno() override;

    // As the selection controller's; a course being moved makes it leave diagnosis instead.
    TypeMajGrille _Deselectionner() override;

    // Places the course; fills ASelection with the course to select again (0: nothing placed).
    virtual void PlacerCours(uint32_t ANumeroRef, const TypePosition& APositionAvant, TypeReselectionCours& ASelection,
                             bool AConfirmationObligatoire, TypePlacabiliteInfoCours APlacabilite,
                             const TypePosition& APositionApres) = 0;
    // A further action of the course grids; nothing by default.
    virtual TypeMajGrille ActionComplementaire();
    // True when the course may not be diagnosed.
    virtual bool RefuserDiagnostic(const TInfoCours* AInfoCours);
    // Adapts the moving marker when one of its slices left the grid.
    virtual void AjusterTrancheDisparue(TMarqueur* AMarqueur, int32_t ATranche);
    virtual TypeMajGrille QuitterModeDiagnostic();
    // Mark the courses that could swap with a course or a place.
    virtual TypeMajGrille MarquerPermutablesCours(TInfoCours* AInfoCours);
    virtual TypeMajGrille MarquerPermutablesPlace(const TypeCelluleMaster& ACellule);

    // Enters diagnosis of the course. An unplaced course is taken over by the common information.
    TypeMajGrille Diagnostiquer(TInfoCours* AInfoCours);
    // Leaves the diagnosis under way, then diagnoses the course.
    TypeMajGrille DiagnostiquerPremier(TInfoCours* AInfoCours);
    TypeMajGrille RediagnostiquerMarqueur(TypeRediagnostic AMode, int32_t ATrancheDisparue);
    // The moving template was dropped (on the template of slice ATrancheGabarit, or -1).
    TypeMajGrille PlacerMarqueur(int32_t ATrancheGabarit, bool AConfirmationObligatoire, TypeReselectionCours& ASelection);
    // Asks the engine for the best place; false when there is no engine.
    bool ChercherMeilleurePlace(bool ADeplacerNonPlace);
    void NotifierEnDiagnostic(TypeEnDiagnostic AEnDiagnostic);

private:
    TypeMajGrille ChercherDeNouveau(bool APersonnalisation);
};

} // namespace orv

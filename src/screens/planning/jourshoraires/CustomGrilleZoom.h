#pragma once
// The day-by-time grid of the timetable screens: a skinned cell grid that knows the screen's
// working mode (timetable grid or one of the plannings), keeps its cells above the minimum
// sizes chosen for the places per hour, draws the lunch-break (lime), half-day (fuchsia) and
// pause (yellow) lines on the cells the screen's painter hands it, and lays out its rows,
// columns and titles for a set of days.
//
//   TCustomGrilleZoom grille(parent);
//   grille.SetTemps(TempsJoursHorairesDeBase(base));
//   grille.InitMinimaCellule(TypeMinimaGrille::mg_TailleAffichage);
//   grille.InitGrilleOZM(temps.PlacesParJour, jours);

#include "controls/grillesimple/SXCustomGrille.h"
#include "display/menus/gestion/FonctionnementGrille.h"
#include "screens/planning/jourshoraires/TempsJoursHoraires.h"

#include <cstdint>

class QPainter;
class QRect;

namespace orv {

struct TypeDomaine;

enum class TypeMinimaGrille : uint8_t { mg_TailleAffichage, mg_TailleBoiteDeDialogue };

class TCustomGrilleZoom : public TSXCustomGrille
{
public:
    explicit TCustomGrilleZoom(QWidget* AParent = nullptr);
    ~TCustomGrilleZoom() override;

    TypeFonctionnementGrille FonctionnementGrille() const { return FFonctionnementGrille; }
    void SetFonctionnementGrille(TypeFonctionnementGrille AMode) { FFonctionnementGrille = AMode; }
    const TTempsJoursHoraires& Temps() const { return FTemps; }
    void SetTemps(TTempsJoursHoraires ATemps) { FTemps = std::move(ATemps); }

    void InitMinimaCellule(TypeMinimaGrille AMinima);
    // Rows = the places per day, columns = the days of the set.
    void InitGrilleOZM(uint32_t APlacesParJour, TypeEnsembleJoursOV AJours);
    // Day titles ("ddd dd mmmm" for one week) over the columns, hour labels beside the rows.
    void InitialiserLibelle(const TypeDomaine& ASemaines, uint32_t APlacesParJour, TypeEnsembleJoursOV AJours);

    // APlace counts from the start of the grid; each draws its line on the cell when it applies.
    void DessinTraitDemiPension(QPainter& APeintre, uint32_t APlace, const QRect& ARect) const;
    void DessinTraitDemiJournee(QPainter& APeintre, uint32_t APlace, const QRect& ARect) const;
    void DessinTraitPauses(QPainter& APeintre, uint32_t APlace, const QRect& ARect) const;

    // The last cell a hint was shown for.
    TCoordonneeGrille& CoordonneeDernierHint() { return FCoordonneeDernierHint; }

private:
    void TraitDebut(QPainter& APeintre, const QRect& ARect) const;
    void TraitFin(QPainter& APeintre, const QRect& ARect) const;

    TypeFonctionnementGrille FFonctionnementGrille = TypeFonctionnementGrille::fg_Ozm;
    TCoordonneeGrille FCoordonneeDernierHint{-1, -1};
    TTempsJoursHoraires FTemps;
};

} // namespace orv

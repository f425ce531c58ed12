#pragma once
// TFicheParametreEtablissementPauseDejeuner: the settings page "Demi-journées de travail et
// pause déjeuner". On a grid of the day's places the user drags one bar, the place that splits
// the day into two half-days, or, with a kept lunch break, the start and end bars of the break's
// window (they never cross); he chooses the break's duration and the kinds it is kept for.
// Every change is written at once through the lunch-break service; a refused write puts the
// bar back at the stored place and says why.
//
// The page reads the block and writes through its environment (handed in, not owned), which
// outlives it.

#include "display/cadres/ImplFrameAffichageParametre.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QWidget;

namespace orv {

class IMondeParametresEtablissement;
class TRegistreClassesCadres;

// The page's dimensions, in pixels.
struct TDimensionsPauseDejeuner
{
    int HauteurLigne = 14;
    int MargeBarre = 26;
    int HauteurBarre = 5;
    int LargeurMarquePause = 25;
};

class TFicheParametreEtablissementPauseDejeuner : public TImplFrameAffichageParametre
{
public:
    static constexpr const char* NomClasse = "TFicheParametreEtablissementPauseDejeuner";

    TFicheParametreEtablissementPauseDejeuner(QWidget* AProprietaire, IMondeParametresEtablissement& AEnvironnement,
                                              const TDimensionsPauseDejeuner& ADimensions = {});
    ~TFicheParametreEtablissementPauseDejeuner() override;

    // Registers the class under its name, its pages made over AEnvironnement.
    static void Enregistrer(TRegistreClassesCadres& ARegistre, IMondeParametresEtablissement& AEnvironnement);

    // Reads the block again and shows it.
    void ChargerEtat();

    // The controls, for the tests and the built-in tests.
    QCheckBox* CaseEnseignants() const;
    QCheckBox* CaseDiplomes() const;
    QComboBox* ComboDuree() const;
    QWidget* Grille() const;
    QWidget* BarreDebut() const;
    QWidget* BarreFin() const;
    // The row (place boundary) a bar stands on, and where a row's top shows in the grid's view.
    uint32_t LigneDeBarre(const QWidget* ABarre) const;
    int YDeLigne(uint32_t ALigne) const;
    const TDimensionsPauseDejeuner& Dimensions() const;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    struct TPrive;
    Possede<TPrive> F;

    void CaseGenresCliquee();
    void DureeChoisie(int AIndex);
    void RemplirDurees();
    void PlacerBarres();
    void PlacerMarquesPauses();
    void CommencerGlisser(QWidget* ABarre, const QPoint& APointGrille);
    void Glisser(const QPoint& APointGrille);
    void TerminerGlisser();
};

} // namespace orv

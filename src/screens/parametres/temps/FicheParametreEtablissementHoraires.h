#pragma once
// TFicheParametreEtablissementHoraires: the settings page of the hour labels of the places of the
// day: for each place its start and end labels and whether each is shown on screen grids and
// printed, with a sample grid of what the screen shows. A label is typed in place (double-click)
// and, unless "Répartir" is checked, the change is passed on to the following places; the reset
// button writes a regular day. The page keeps its edits until it is left, then writes the labels
// and the flags that differ from the stored ones; a refused write is told, naming the labels not
// saved.
//
// The page reads and writes through its world (handed in, not owned), which outlives it.

#include "display/cadres/ImplFrameAffichageParametre.h"
#include "screens/parametres/temps/LibellesHoraires.h"

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace orv {

class IMondeParametresTemps;
class TRegistreClassesCadres;

class TFicheParametreEtablissementHoraires : public TImplFrameAffichageParametre
{
public:
    static constexpr const char* NomClasse = "TFicheParametreEtablissementHoraires";

    TFicheParametreEtablissementHoraires(QWidget* AProprietaire, IMondeParametresTemps& AMonde);
    // Leaving the page writes what changed.
    ~TFicheParametreEtablissementHoraires() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, std::function<IMondeParametresTemps*()> AMonde);

    // The controls of one place of the day (from 0).
    struct TPlage
    {
        QLabel* Debut = nullptr;
        QLabel* Fin = nullptr;
        QCheckBox* EcranDebut = nullptr;
        QCheckBox* EcranFin = nullptr;
        QCheckBox* ImpressionDebut = nullptr;
        QCheckBox* ImpressionFin = nullptr;
    };
    int NombrePlages() const { return int(FPlages.size()); }
    const TPlage& Plage(int APlace) const { return FPlages[size_t(APlace)]; }
    QCheckBox* CheckRepartir() const { return FCheckRepartir; }
    QPushButton* BtnReinitaliserLibellesHoraires() const { return FBtnReinitialiser; }
    QTableWidget* GrilleExemple() const { return FGrilleExemple; }
    // The labels as the panels show them.
    TLibellesHoraires Libelles() const;

    // A label typed over a panel (AFin: the end label): refused with "EcrEtatHoraireNonValide"
    // when it is no clock time; otherwise applied, passed on unless "Répartir" is checked.
    // False when refused.
    bool AppliquerSaisie(int APlace, bool AFin, const QString& ATexte);
    // The reset of every label to a regular day.
    void Reinitialiser();

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
    void mousePressEvent(QMouseEvent* AEvenement) override;

private:
    void Construire();
    void MontrerLibelles(const TLibellesHoraires& ALibelles);
    void InitialiserGrilleExemple();
    void Ecrire();
    void EcrireLibelles();
    void EcrireDrapeaux(bool AImpression);

    IMondeParametresTemps& FMonde;
    std::vector<TPlage> FPlages;
    QCheckBox* FCheckRepartir = nullptr;
    QPushButton* FBtnReinitialiser = nullptr;
    QTableWidget* FGrilleExemple = nullptr;
    bool FEnCoursDInitialisation = false;
};

} // namespace orv

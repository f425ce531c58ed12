#pragma once
// TFicheParametrePreferencesGeneralesJournal: the settings page of the base's event journals:
// whether they are kept and for how many days (1 to 30). Each change is written at once; leaving
// the page deletes the journals older than the days kept. A refused write is told and the stored
// values shown again.
//
// The page reads and writes through its world (handed in, not owned), which outlives it.

#include "display/cadres/ImplFrameAffichageParametre.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace orv {

class IMondeParametresSecurite;
class TRegistreClassesCadres;

class TFicheParametrePreferencesGeneralesJournal : public TImplFrameAffichageParametre
{
public:
    static constexpr const char* NomClasse = "TFicheParametrePreferencesGeneralesJournal";

    TFicheParametrePreferencesGeneralesJournal(QWidget* AProprietaire, IMondeParametresSecurite& AMonde);
    // Leaving the page deletes the journals no longer kept.
    ~TFicheParametrePreferencesGeneralesJournal() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, IMondeParametresSecurite& AMonde);

    QLabel* LabelRepertoire() const { return FLabelRepertoire; }
    QCheckBox* CheckBoxConserverTrace() const { return FCheckBoxConserverTrace; }
    QComboBox* ComboBoxNbJours() const { return FComboBoxNbJours; }

private:
    void MontrerStocke();

    IMondeParametresSecurite& FMonde;
    QLabel* FLabelRepertoire = nullptr;
    QCheckBox* FCheckBoxConserverTrace = nullptr;
    QComboBox* FComboBoxNbJours = nullptr;
};

} // namespace orv

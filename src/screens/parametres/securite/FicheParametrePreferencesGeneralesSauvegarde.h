#pragma once
// TFicheParametrePreferencesGeneralesSauvegarde: the settings page of the automatic backup of
// the base: on or off, the folder (the base's own when none was chosen) and the frequency, 1 to
// 24 hours (minutes with the developer option). Each change is written at once and the
// program's backup timer re-armed; a shorter frequency brings a later next backup to one period
// from now. A refused write is told and the stored settings shown again.
//
// The page reads and writes through its world (handed in, not owned), which outlives it.

#include "display/cadres/ImplFrameAffichageParametre.h"

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

namespace orv {

class IMondeParametresSecurite;
class TRegistreClassesCadres;

class TFicheParametrePreferencesGeneralesSauvegarde : public TImplFrameAffichageParametre
{
public:
    static constexpr const char* NomClasse = "TFicheParametrePreferencesGeneralesSauvegarde";

    TFicheParametrePreferencesGeneralesSauvegarde(QWidget* AProprietaire, IMondeParametresSecurite& AMonde);

    static void Enregistrer(TRegistreClassesCadres& ARegistre, IMondeParametresSecurite& AMonde);

    QCheckBox* CheckBoxActiverSauvegarde() const { return FCheckBoxActiver; }
    QLineEdit* EditRepertoire() const { return FEditRepertoire; }
    QToolButton* BoutonRepertoire() const { return FBoutonRepertoire; }
    QComboBox* ComboFrequence() const { return FComboFrequence; }
    // The folder button: the folder chooser, the chosen folder stored.
    void ChoisirRepertoire();

private:
    void Rafraichir();
    void ActivationCliquee();
    void FrequenceChoisie(int AIndex);
    // The folder of the base file.
    QString RepertoireBase() const;
    // The length of a period of that frequency, in days.
    double DureePeriode(uint32_t AFrequence) const;

    IMondeParametresSecurite& FMonde;
    QCheckBox* FCheckBoxActiver = nullptr;
    QLineEdit* FEditRepertoire = nullptr;
    QToolButton* FBoutonRepertoire = nullptr;
    QComboBox* FComboFrequence = nullptr;
    bool FEnConstruction = false;
};

} // namespace orv

#pragma once
// TFicheParametreEtablissementEtudiants: the settings page of the optional modules, students and
// curricula. Each click is written at once through the configuration service. Switching the
// students module off while students exist, or on, runs the students module's own procedures,
// and a refusal turns the box back. The curricula switch shows or hides the class list's cursus
// column; a refused switch says why and the box shows the stored state. Leaving the page
// refreshes the main window, whose lists show or hide what depends on these modules.
//
// The page reads and writes through its world (handed in, not owned), which outlives it.

#include "display/cadres/ImplFrameAffichageParametre.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace orv {

class IMondeEtablissement;
class TRegistreClassesCadres;

class TFicheParametreEtablissementEtudiants : public TImplFrameAffichageParametre
{
public:
    static constexpr const char* NomClasse = "TFicheParametreEtablissementEtudiants";

    TFicheParametreEtablissementEtudiants(QWidget* AProprietaire, IMondeEtablissement& AMonde);
    ~TFicheParametreEtablissementEtudiants() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, IMondeEtablissement& AMonde);

    QCheckBox* CheckBoxGererEleve() const { return FCheckBoxGererEleve; }
    QCheckBox* CheckBoxGererCursus() const { return FCheckBoxGererCursus; }
    QRadioButton* RBGestionEffectifEleve1() const { return FRB1; }
    QRadioButton* RBGestionEffectifEleve2() const { return FRB2; }
    QLabel* LabelGestionEffectif() const { return FLabelEffectif; }

    // The handlers of the boxes once clicked (their state already changed).
    void GererEleveClique();
    void GererCursusClique();

private:
    void EffectifClique();
    void ActiverChoixEffectif(bool AActif);

    IMondeEtablissement& FMonde;
    QCheckBox* FCheckBoxGererEleve = nullptr;
    QCheckBox* FCheckBoxGererCursus = nullptr;
    QLabel* FLabelEffectif = nullptr;
    QRadioButton* FRB1 = nullptr;
    QRadioButton* FRB2 = nullptr;
};

} // namespace orv

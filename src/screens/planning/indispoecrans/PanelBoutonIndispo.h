#pragma once
// TPanelBoutonIndispo: the brush panel above an unavailability grid. From left to right: the
// grid-kind choice (on the timetable grid or on the weekly planning; shown only where the display
// can switch), the red unavailability brush and its label, the green wish brush and its label.
// One brush is down at a time; choosing one sets the code the grid's controller paints, the
// cursor over the cells and the user's remembered brush. A grid without controller (a group's)
// keeps its brushes inert and its unavailability label disabled.
//
// Changing the grid kind is posted to the display (IChangementSaisieIndispo), never run inside
// the combo's handler: the display then frees the frame that owns this panel.
//
//   auto* panel = new TPanelBoutonIndispo(fond, &parametres.ParametreAffectationDispo, true, fiche, vue);
//   panel->SetChoixSaisieVoeuxIndispo(parametres.ChoixSaisieVoeuxIndispo());
//
// Threads: the user-interface thread only.

#include "users/parametres/EnumerationsParametresUtilisateur.h"

#include <QWidget>

class QLabel;

namespace orv {

class TParametreVoeuxEtIndispo;
class TSXbsSkinComboBox;
class TSXFlatBoutonImage;
class TSXGrilleCoursIndispo;

// The display that hosts the grids and rebuilds them in the chosen kind.
class IChangementSaisieIndispo
{
public:
    virtual ~IChangementSaisieIndispo() = default;
    virtual void ChangerSaisieIndispo(TypeChoixSaisieVoeuxIndispo AChoix) = 0;
};

class TPanelBoutonIndispo : public QWidget
{
public:
    // AParametre (may be null), AAffichage and AGrille are not owned; AAffichage is a QObject that
    // answers IChangementSaisieIndispo, or null.
    TPanelBoutonIndispo(QWidget* AOwner, TParametreVoeuxEtIndispo* AParametre, bool AChangementGrilleVisible,
                        QObject* AAffichage, TSXGrilleCoursIndispo* AGrille);
    ~TPanelBoutonIndispo() override;

    TypeChoixSaisieVoeuxIndispo ChoixSaisieVoeuxIndispo() const;
    // Selects the item without posting a change.
    void SetChoixSaisieVoeuxIndispo(TypeChoixSaisieVoeuxIndispo AChoix);

    // A brush chosen as a click on its button does.
    void BoutonIndisposClick();
    void BoutonVoeuxClick();
    // The panel and its controls repainted.
    void Repeindre();

    TSXbsSkinComboBox* ComboBoxChoixAffichage() const { return FComboBoxChoixAffichage; }
    TSXFlatBoutonImage* BtnIndispos() const { return FBtnIndispos; }
    TSXFlatBoutonImage* BtnVoeux() const { return FBtnVoeux; }
    QLabel* LabelIndispos() const { return FLabelIndispos; }
    QLabel* LabelVoeux() const { return FLabelVoeux; }

private:
    bool AvecActionneur() const;
    void ChoisirPinceau(bool AIndispo);
    void ComboChange();

    TSXGrilleCoursIndispo* FGrille;
    QObject* FAffichage;
    bool FChangementGrilleVisible;
    TParametreVoeuxEtIndispo* FParametreVoeuxEtIndispo;
    TSXbsSkinComboBox* FComboBoxChoixAffichage = nullptr;
    TSXFlatBoutonImage* FBtnIndispos = nullptr;
    TSXFlatBoutonImage* FBtnVoeux = nullptr;
    QLabel* FLabelIndispos = nullptr;
    QLabel* FLabelVoeux = nullptr;
};

} // namespace orv

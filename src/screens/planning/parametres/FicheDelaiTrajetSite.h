#pragma once
// TFicheDelaiTrajetSite: the small dialog "Délais à respecter" that sets the travel delay of one
// pair of sites: none, a time of the day, a number of days or of weeks, each chosen from its
// list. "Valider" is enabled only once the chosen delay differs from the stored one.
//
//   if (ModifierDelaiTrajetSite(environnement, trajet, rectangleListe)) reconstruire la liste;

#include "controls/formes/SXSkinFormArrondie.h"

#include <QRect>

#include <cstdint>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace orv {

class IMondeParametresEtablissement;

class TFicheDelaiTrajetSite : public TSXSkinFormArrondie
{
public:
    TFicheDelaiTrajetSite(QWidget* AParent, IMondeParametresEtablissement& AEnvironnement);

    // Keeps the travel, reads its stored delay and shows it.
    void SetNumeroArticleTrajetSite(uint32_t ANumero);
    uint32_t NumeroArticleTrajetSite() const { return FNumeroArticleTrajetSite; }
    int32_t DureeTrajetSite() const { return FDureeTrajetSite; }
    // Shows the dialog modally; true when it was closed by "Valider".
    bool Executer();

    QRadioButton* RBAucun = nullptr;
    QRadioButton* RBHeure = nullptr;
    QRadioButton* RBJour = nullptr;
    QRadioButton* RBSemaine = nullptr;
    QComboBox* ComboBoxHeure = nullptr;
    QComboBox* ComboBoxJour = nullptr;
    QComboBox* ComboBoxSemaine = nullptr;
    QPushButton* BtnValider = nullptr;
    QPushButton* BtnAnnule = nullptr;

private:
    void Actualiser();
    void RadioClique(QRadioButton* ARadio);
    void ComboChange(QComboBox* ACombo);
    int32_t DelaiStocke() const;

    IMondeParametresEtablissement& FEnvironnement;
    uint32_t FNumeroArticleTrajetSite = 0;
    int32_t FDureeTrajetSite = 0;
    bool FValide = false;
};

// Shows the dialog beside ARect (screen coordinates) and stores the chosen delay; true when a
// new value was stored. A refusal of the service is told once, with its reason.
bool ModifierDelaiTrajetSite(IMondeParametresEtablissement& AEnvironnement, uint32_t ANumeroTrajet,
                             const QRect& ARect, QWidget* AFenetre = nullptr);

} // namespace orv

#pragma once
// TTestUnitairesInfosForm: the dialog "Informations Choisies" in which the developer ticks what
// an XML test base holds; "Ajouter" gives the selection mask of the ticked boxes (a greyed box
// counts as it is ticked), "Annuler" or closing gives none.
//
//   if (const std::optional<uint16_t> m = ChoisirInformationsTest(QStringLiteral("Selectionnez…")))
//       TCorrespondanceBaseXMLOV c(*m);
//
// Threads: the user-interface thread only.

#include <QDialog>

#include <cstdint>
#include <optional>

class QCheckBox;
class QPushButton;

namespace orv {

class TTestUnitairesInfosForm : public QDialog
{
public:
    explicit TTestUnitairesInfosForm(QWidget* AParent = nullptr);

    // The mask of the boxes as they stand.
    uint16_t Masque() const;
    // Set by "Ajouter".
    const std::optional<uint16_t>& Choix() const { return FChoix; }

    QCheckBox* CheckInfoClasses;
    QCheckBox* CheckInfoGroupes;
    QCheckBox* CheckInfoSalles;
    QCheckBox* CheckInfoGroupeSalle;
    QCheckBox* CheckInfoProfesseurs;
    QCheckBox* CheckInfoInfoProf;
    QCheckBox* CheckInfoAnonymiser;
    QCheckBox* CheckInfoCMatieres;
    QCheckBox* CheckInfoPlacements;
    QCheckBox* CheckInfoDiagnostiques;
    QCheckBox* CheckInfoDisponibilite;
    QPushButton* CheckInfoAjouter;
    QPushButton* CheckInfoAnnuler;

private:
    std::optional<uint16_t> FChoix;
};

// The dialog under that title, modal; the mask chosen, nothing when cancelled.
std::optional<uint16_t> ChoisirInformationsTest(const QString& ATitre, QWidget* AParent = nullptr);

} // namespace orv

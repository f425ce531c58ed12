#pragma once
// TTestUnitairesInfosForm: the dialog "Informations Choisies" in which the developer ticks what
// an XML test base holds; "Ajouter" gives the selection mask of the ticked boxes (a greyed box
// counts as it is ticked), "Annuler" or closing gives none.
//
//   if (const std::optional<uint16_t> m = ChoisirInformationsTest(QStringLiteral("Selectionnez…")))
//       TCorrespondanceBaseXMLOV c(*m);
//
// Threads: the user-interface thread only.
//
// `selftest/duplicationxml` is the window "Duplication/XML" and the dialog "Informations Choisies";
// its file dialogs, warnings, suite runner and folders come in `TEnvironnementDuplicationXML`; the
// test bases' folder is the setting "DossierBasesTest" of the option file "Options Duplication
// XML.xml" (`TOptionsWrapperDuplicationXML`, shown in "Options dynamiques"; empty: "BasesTest"
// under the user's documents). "Creer Automatiquement XML sur Bases ..." offers the program's own
// base files (the generator's filter). A base file that "Creer Automatiquement XML sur Bases ..."
// cannot open is named in a warning and leaves no document.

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

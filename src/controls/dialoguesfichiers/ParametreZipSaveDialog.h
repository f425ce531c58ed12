#pragma once
// TParametreZipSaveDialog: the save dialog that compacts a base into a zip file. Above the
// dialog a row "Base à compacter" shows the base to compact in a field (double-click to type
// it) with a button "Parcourir" that picks it in an open dialog; under the file list the group
// "Options de compactage" holds four check boxes: photos, letter templates, archived letters
// and attached documents. Picking the base B.abc proposes B(abc).zip as the zip file's name.
//
//   TParametreZipSaveDialog d(fiche);
//   d.SetFilter(QStringLiteral("Archives (*.zip)|*.zip"));
//   d.ParcourirOpenDialog().SetFilter(QStringLiteral("Bases (*.orv)|*.orv"));
//   d.SetBaseACompacter(base);               // optional: the base proposed
//   if (d.Execute()) {
//       const QString zip = d.FileName(), base = d.BaseACompacter();
//       const bool photos = d.Parametre(1)->isChecked();
//   }
//
// Threads: the user-interface thread only.

#include "controls/dialoguesfichiers/CustomCheckBoxOpenDialog.h"
#include "platform/rtl/Possede.h"

class QLabel;
class QPushButton;

namespace orv {

class TOzMPanel;

class TParametreZipSaveDialog : public TCustomCheckBoxSaveDialog
{
public:
    explicit TParametreZipSaveDialog(QWidget* AOwner = nullptr);
    ~TParametreZipSaveDialog() override;

    // The field of the base: its caption is a blank followed by the base's path.
    TOzMPanel* EditBaseACompacter() const { return FEdit; }
    // The base's path as the field shows it, without the leading blank.
    QString BaseACompacter() const;
    void SetBaseACompacter(const QString& AChemin);
    bool PanelHautVisible() const { return ConteneurHautVisible(); }
    void SetPanelHautVisible(bool AValeur) { SetConteneurHautVisible(AValeur); }
    bool PanelMilieuVisible() const { return ConteneurMilVisible(); }
    void SetPanelMilieuVisible(bool AValeur) { SetConteneurMilVisible(AValeur); }
    // Check box 1 (photos), 2 (letter templates), 3 (archived letters), 4 (attached documents)…
    QCheckBox* Parametre(int ANumero) const { return CheckBox(ANumero); }
    TOpenDialog& ParcourirOpenDialog() const { return *FParcourirOpenDialog; }
    QPushButton* Bouton() const { return FBouton; }
    QLabel* Label() const { return FLabel; }

    // The browse button: picks the base and proposes the zip file's name.
    void ChoisirBase();
    // The double click on the field: types the base's path in place.
    void EditDblClick();
    // The zip file's name proposed for a base: "B.abc" gives "B(abc).zip".
    static QString NomZipPropose(const QString& ABase);

protected:
    virtual void CreerPanelLabel();
    virtual void CreerLabel();
    virtual void CreerEdit();
    virtual void CreerPanelBouton();
    virtual void CreerBouton();
    void DoShow() override;

private:
    class TSuiviEdit;

    void PlacerDialogueParcourir(TOpenDialog& ADialogue);

    QWidget* FPanelLabel = nullptr;
    QLabel* FLabel = nullptr;
    TOzMPanel* FEdit = nullptr;
    QWidget* FPanelBtn = nullptr;
    QPushButton* FBouton = nullptr;
    Possede<TOpenDialog> FParcourirOpenDialog;
    Possede<TSuiviEdit> FSuiviEdit;
};

} // namespace orv

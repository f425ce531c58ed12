#pragma once
// TCustomCheckBoxOpenDialog: the open dialog with a group box of up to ten check boxes in its
// middle container ("GroupBoxParametres", "Paramètres" in bold), and TCustomCheckBoxSaveDialog,
// its save form. The caller sets the captions and states of the boxes and NombreDeParametre
// (at most 10) before Execute and reads the boxes afterwards; the boxes 1 to NombreDeParametre
// show, 20 pixels apart, and the middle container is NombreDeParametre x 20 + 30 pixels high.
//
//   TCustomCheckBoxSaveDialog d;
//   d.SetNombreDeParametre(2);
//   d.CheckBox(1)->setText(QStringLiteral("Avec les photos"));
//   if (d.Execute() && d.CheckBox(1)->isChecked()) ...
//
// Threads: the user-interface thread only.

#include "controls/dialoguesfichiers/CustomConteneursOpenDialog.h"
#include "platform/rtl/Possede.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;

namespace orv {

// Ten check boxes, numbered 1 to 10.
using TypeTableauDeCheckBox = std::array<QCheckBox*, 10>;

class TCustomCheckBoxOpenDialog : public TCustomConteneursOpenDialog
{
public:
    static constexpr uint32_t NombreMaxParametres = 10;

    explicit TCustomCheckBoxOpenDialog(QWidget* AOwner = nullptr);
    ~TCustomCheckBoxOpenDialog() override;

    uint32_t NombreDeParametre() const { return FNombreParametre; }
    // Values above 10 become 10.
    void SetNombreDeParametre(uint32_t ANombre);
    QGroupBox* GroupBoxParametre() const { return FGroupBox; }
    // Box 1 to 10; null out of range.
    QCheckBox* CheckBox(int ANumero) const;

protected:
    virtual void CreerGroupBox();
    virtual void CreerCheckBox();
    void DoShow() override;

private:
    class TSuiviGroupe;

    void PlacerCases();

    uint32_t FNombreParametre = 4;
    QGroupBox* FGroupBox = nullptr;
    TypeTableauDeCheckBox FCheckBox{};
    Possede<TSuiviGroupe> FSuiviGroupe;
};

class TCustomCheckBoxSaveDialog : public TCustomCheckBoxOpenDialog
{
public:
    using TCustomCheckBoxOpenDialog::TCustomCheckBoxOpenDialog;

protected:
    bool EstEnregistrement() const override { return true; }
};

} // namespace orv

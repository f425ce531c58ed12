#pragma once
// The configuration dialog of a service-test run, on the skinned controls: the mode (standard:
// a new base for every test; "rapide": transactions, the default), the cache of the empty
// base's image (on), the write check after each test (off), and the two comparisons, which
// this edition does not make (off, disabled). The readers give the states shown, whatever
// closed the dialog.
//
//   TFicheConfigurationTestService fiche(parent);
//   fiche.exec();
//   ... fiche.GetModeTransaction() ...
//
// Threads: the user-interface thread only.

#include <QDialog>

namespace orv {

class TSXbsSkinButton;
class TSXSkinCheckBox;
class TSXSkinRadioButton;

class TFicheConfigurationTestService : public QDialog
{
public:
    explicit TFicheConfigurationTestService(QWidget* AParent = nullptr);
    ~TFicheConfigurationTestService() override;

    bool GetModeTransaction() const;
    bool GetVerifierEcritureBase() const;
    bool GetComparerBaseMemoire() const;
    bool GetComparerBaseMemoireEtFichier() const;
    bool GetGestionCacheFichierPhysique() const;

    TSXSkinRadioButton* RBModeStandard = nullptr;
    TSXSkinRadioButton* RBModeTransaction = nullptr;
    TSXSkinCheckBox* CBGestionCacheFichierPhysique = nullptr;
    TSXSkinCheckBox* CBVerifierEcritureBase = nullptr;
    TSXSkinCheckBox* CBComparerBaseMemoire = nullptr;
    TSXSkinCheckBox* CBComparerBaseMemoireEtFichier = nullptr;
    TSXbsSkinButton* BtnOK = nullptr;
};

} // namespace orv

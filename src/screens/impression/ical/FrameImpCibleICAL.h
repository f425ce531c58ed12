#pragma once
// TFrameImpCibleICAL: the options of the iCalendar files a dialog writes: the name of each file
// (the resource's identifier, its code and name, the date of the export), the time zone of the
// times and whether the folder opens once the files are written. Each box writes its option at
// once. At least one of the two name boxes stays checked: clearing the last one checks the code
// and name again.
//
//   frame->Init();
//   frame->LireOptions(reglages);
//   frame->Actualisation();
//   ...
//   frame->EcrireOptions(reglages);
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "platform/rtl/Possede.h"

#include <memory>

class QLabel;
class QWidget;

namespace orv {

class TOptionsCibleICAL;
class TProprietes;
class TSXSkinCheckBox;
class TSXSkinRadioButton;

class TFrameImpCibleICAL : public TSXSkinFrame
{
public:
    explicit TFrameImpCibleICAL(QWidget* AParent = nullptr);
    ~TFrameImpCibleICAL() override;

    // The captions and the panels' look.
    void Init();
    // The options from or into a settings tree (a missing or mistyped key keeps its default).
    void LireOptions(const TProprietes& AProps);
    void EcrireOptions(TProprietes& AProps) const;
    // The panels placed and the controls set from the options.
    void Actualisation();

    TOptionsCibleICAL& OptionsCibleICAL() const { return *FOptionsCibleICAL; }

    QWidget* PanelNom = nullptr;
    QWidget* PanelFormat = nullptr;
    TSXSkinCheckBox* CBDateNomFichier = nullptr;
    QLabel* LabelNomFichier = nullptr;
    TSXSkinCheckBox* CBNomFichierAvecUID = nullptr;
    TSXSkinCheckBox* CBNomFichierAvecCleUnique = nullptr;
    QLabel* LabelFormat = nullptr;
    TSXSkinRadioButton* RBFuseauHoraire = nullptr;
    TSXSkinRadioButton* RBSansFuseauHoraire = nullptr;
    TSXSkinCheckBox* CBOuvertureDossier = nullptr;

protected:
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    void Placer();
    void ClicNomFichier();

    Possede<TOptionsCibleICAL> FOptionsCibleICAL;
};

} // namespace orv

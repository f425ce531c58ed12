#pragma once
// TFramePreferenceLangue: the language page of the preferences window. Its combo box offers the
// three languages in their order and shows the one in use; choosing one switches the interface
// at once (TChangementDeLangueOV), the window staying open. A switch that fails is told by the
// switch itself; one that raises is told here.
//
// Threads: the user-interface thread only.

#include "screens/planning/preferences/ImplFrameAffichagePreference.h"
#include "screens/preferences/ChangementDeLangueOV.h"

class QLabel;

namespace orv {

class TSXbsSkinComboBox;

class TFramePreferenceLangue : public TImplFrameAffichagePreference
{
public:
    static constexpr const char* NomClasse = "TFramePreferenceLangue";

    TFramePreferenceLangue(QWidget* AProprietaire, const TContexteChangementDeLangue& AContexte);

    // The selected entry's text turned back into a language (the first one for a text that
    // names none) and applied. A choice in the combo box runs it on the next turn of the loop.
    void ComboBoxChoixLanguesChange();

    QLabel* PanelTitre = nullptr;
    QLabel* LabelChoisirlangue = nullptr;
    TSXbsSkinComboBox* ComboBoxChoixLangues = nullptr;

private:
    TContexteChangementDeLangue F;
};

} // namespace orv

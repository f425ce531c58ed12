#pragma once
// TFicheParametresListeMatieres: the preference page of the subjects: whether a subject's code is
// optional on input, and how subjects are named in the lists, the course sheet and the grids.
// Every change is stored at once.
//
// Threads: the user-interface thread only.

#include "screens/preferences/PageParametresListe.h"

namespace orv {

class TSXSkinCheckBox;

class TFicheParametresListeMatieres : public TPageParametresListe
{
public:
    static constexpr const char* NomClasse = "TFicheParametresListeMatieres";

    TFicheParametresListeMatieres(QWidget* AProprietaire, const TContextePreferencesListes& AContexte);
    void CheckBoxCodeMatFacultatifClick();

    TSXSkinCheckBox* CheckBoxCodeMatFacultatif = nullptr;
};

} // namespace orv

/*
 * Builds the preference page of the subjects: one input option, then the naming choosers. The
 * check box starts from the stored setting, and its click handler writes the setting back through
 * the shared parameters.
 */
#include "screens/preferences/FicheParametresListeMatieres.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/config/FicheChoixChampsAffichageMatieres.h"
#include "screens/preferences/ParametresPreferencesListes.h"

#include <memory>

namespace orv {

TFicheParametresListeMatieres::TFicheParametresListeMatieres(QWidget* AProprietaire, const TContextePreferencesListes& AContexte)
    : TPageParametresListe(AProprietaire, AContexte, QString())
{
    setObjectName(QString::fromLatin1(NomClasse));
    AjouterTitre("PanelTitre", u"EcrParametresListesPreferencesMatieres", QStringLiteral("Préférences des matières"));
    QVBoxLayout* saisie = AjouterGroupe("GB_Options", u"SupConstPreferencesDeSaisie", QStringLiteral("Préférences de saisie"));
    CheckBoxCodeMatFacultatif = AjouterCase(saisie, "CheckBoxCodeMatFacultatif", u"EcrParametrePreferenceDonneesApportCodeMatFacult",
                                            QStringLiteral("Saisie du code des matières facultative"));
    // The stored value is put in before the handler is attached, so filling the box cannot run the
    // handler.
    CheckBoxCodeMatFacultatif->InitialiserChecked(F.Parametres->SaisieCodeMatiereFacultative());
    CheckBoxCodeMatFacultatif->OnClick = [this](TSXCustomCBRB&) { CheckBoxCodeMatFacultatifClick(); };
    AjouterGroupeChoix<TFicheChoixChampsAffichageMatieres>(
        "grpChoixAffichage", u"EcrParametresChoixAffichageMatieres", QStringLiteral("Affichage des matières"), true);
    Terminer();
}

void TFicheParametresListeMatieres::CheckBoxCodeMatFacultatifClick()
{
    // Compares with the stored value first, so a call that finds the box and the setting already
    // equal writes nothing.
    if (CheckBoxCodeMatFacultatif->Checked() != F.Parametres->SaisieCodeMatiereFacultative())
        F.Parametres->SetSaisieCodeMatiereFacultative(CheckBoxCodeMatFacultatif->Checked());
}

} // namespace orv

/*
 * Builds the preference page of the rooms and handles the input of the default capacity. The page
 * also signals its own lifetime through an optional hook: true when construction starts, false on
 * destruction. A click on the capacity button opens the integer input, and ValiderEffectif checks
 * the answer, stores it and refreshes the caption.
 */
#include "screens/preferences/FicheParametresListeSalles.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/config/FicheChoixChampsAffichageSalles.h"
#include "screens/preferences/ParametresPreferencesListes.h"

#include <memory>

namespace orv {

TFicheParametresListeSalles::TFicheParametresListeSalles(QWidget* AProprietaire, const TContextePreferencesListes& AContexte)
    : TPageParametresListe(AProprietaire, AContexte, QStringLiteral("SALLES"))
{
    setObjectName(QString::fromLatin1(NomClasse));
    // The hook may be unset, and calling an empty std::function throws, hence the test.
    if (F.PreferenceSallesEnCours)
        F.PreferenceSallesEnCours(true);
    AjouterOccupation(u"EcrParametresListesPreferencesOccupation", QStringLiteral("Taux d'occupation"), true);
    AjouterTitre("panelTitrePreferencesSpecifiques", u"EcrParametresListesPreferencesSpecifiquesSalles",
                 QStringLiteral("Préférences des salles"));
    QVBoxLayout* options = AjouterGroupe("GB_Options", u"SupConstValeursParDefaut", QStringLiteral("Valeurs par défaut"));
    PanelSaisieEffectifSalle = AjouterSaisie(options, "LabelCapaciteSalle", u"EcrParametrePreferenceDonneesApportCapaciteSalle",
                                             QStringLiteral("Capacité d'une nouvelle salle"), "PanelSaisieEffectifSalle");
    PanelSaisieEffectifSalle->SetCaption(QString::number(F.Parametres->EffectifSallesParDefaut()));
    PanelSaisieEffectifSalle->OnClick = [this] { PanelSaisieEffectifSalleClick(); };
    AjouterGroupeChoix<TFicheChoixChampsAffichageSalles>(
        "grpChoixAffichage", u"EcrChoixAffichageCoursChampsAffichageTitreSalles",
        QStringLiteral("Affichage des salles"), true);
    Terminer();
}

TFicheParametresListeSalles::~TFicheParametresListeSalles()
{
    // Pairs with the call in the constructor; without it the listener would go on behaving as if
    // the page were open. F belongs to the base part of the object, so it is still valid here.
    if (F.PreferenceSallesEnCours)
        F.PreferenceSallesEnCours(false);
}

void TFicheParametresListeSalles::PanelSaisieEffectifSalleClick()
{
    // The input opens on the current setting, and the same variable brings back the answer; if the
    // input returns false, nothing is stored.
    int32_t valeur = F.Parametres->EffectifSallesParDefaut();
    if (SaisirEntier(PanelSaisieEffectifSalle, 0, EffectifParDefautMaximum, valeur))
        (void)ValiderEffectif(valeur);
}

bool TFicheParametresListeSalles::ValiderEffectif(int32_t AValeur)
{
    // Repeats the bounds given to the input, because the method can be called without it: 9999
    // passes, 10000 and -1 are refused and leave both setting and caption unchanged.
    if (AValeur < 0 || AValeur > EffectifParDefautMaximum)
        return false;
    F.Parametres->SetEffectifSallesParDefaut(AValeur);
    // The caption comes from the setting read back, not from the argument.
    PanelSaisieEffectifSalle->SetCaption(QString::number(F.Parametres->EffectifSallesParDefaut()));
    return true;
}

} // namespace orv

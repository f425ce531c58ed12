/*
 * Assembles the promotions page out of the building helpers of TPageParametresListe, with Terminer
 * called once the sections are added. The one value handled here is the default head-count: a
 * click on its panel opens the input, the number entered goes through ValiderEffectif to the
 * settings, and the caption is read back from them. The naming of promotions and of their parts is
 * left to the two frames given to AjouterGroupeChoix.
 */
#include "screens/preferences/FicheParametresListeClasses.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/config/FicheChoixChampsAffichageTDOption.h"
#include "screens/planning/config/FrameChoixChampsAffichagePromotion.h"
#include "screens/preferences/ParametresPreferencesListes.h"

#include <memory>

namespace orv {

TFicheParametresListeClasses::TFicheParametresListeClasses(QWidget* AProprietaire, const TContextePreferencesListes& AContexte)
    : TPageParametresListe(AProprietaire, AContexte, QStringLiteral("CLASSES"))
{
    setObjectName(QString::fromLatin1(NomClasse));
    AjouterOccupation(u"EcrParametresListesPreferencesOccupationDiplomes", QStringLiteral("Taux d'occupation des diplômes"),
                      true);
    AjouterTitre("panelTitrePreferencesSpecifiques", u"EcrParametresListesPreferencesDiplomes",
                 QStringLiteral("Préférences des diplômes"));
    QVBoxLayout* options = AjouterGroupe("GB_Options", u"SupConstValeursParDefaut", QStringLiteral("Valeurs par défaut"));
    PanelSaisieEffectifParDefaut = AjouterSaisie(options, "LabelEffectifClasses", u"EcrParametrePreferenceDonneesApportEffectifDefaut",
                                                 QStringLiteral("Effectif d'une nouvelle promotion"),
                                                 "PanelSaisieEffectifParDefaut");
    // The panel is a button whose caption shows the stored count; it has to be set again after
    // each change, as ValiderEffectif does.
    PanelSaisieEffectifParDefaut->SetCaption(QString::number(F.Parametres->EffectifClasseParDefaut()));
    PanelSaisieEffectifParDefaut->OnClick = [this] { PanelSaisieEffectifParDefautClick(); };
    AjouterGroupeChoix<TFrameChoixChampsAffichagePromotion>(
        "grpChoixAffichagePromotions", u"EcrParametresListeClassesTitreAffPromo",
        QStringLiteral("Affichage des promotions"), true);
    AjouterGroupeChoix<TFicheChoixChampsAffichageTDOption>(
        "GB_ParamAffTdOpt", u"EcrParametresListeClassesAffichageDuNomDesParties",
        QStringLiteral("Affichage du nom des parties"), true);
    Terminer();
}

void TFicheParametresListeClasses::PanelSaisieEffectifParDefautClick()
{
    // Starts from the stored count, so the input opens on the present value; the same variable
    // brings back the number entered.
    int32_t valeur = int32_t(F.Parametres->EffectifClasseParDefaut());
    // The input is given the bounds that ValiderEffectif checks, which is why its result can be
    // ignored. An input that is not validated stores nothing.
    if (SaisirEntier(PanelSaisieEffectifParDefaut, 0, EffectifParDefautMaximum, valeur))
        (void)ValiderEffectif(valeur);
}

bool TFicheParametresListeClasses::ValiderEffectif(int32_t AValeur)
{
    // Checked here as well because the method is public and can be called without the input. Both
    // ends are accepted, and a negative number must not reach the unsigned cast below, where -1
    // would become 4294967295.
    if (AValeur < 0 || AValeur > EffectifParDefautMaximum)
        return false;
    F.Parametres->SetEffectifClasseParDefaut(uint32_t(AValeur));
    // Read back from the settings and not taken from AValeur, so the panel shows what is really
    // stored.
    PanelSaisieEffectifParDefaut->SetCaption(QString::number(F.Parametres->EffectifClasseParDefaut()));
    return true;
}

} // namespace orv

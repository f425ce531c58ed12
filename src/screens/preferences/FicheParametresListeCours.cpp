/*
 * Builds the courses page and stores two settings: the format of the weightings, shown as two
 * radio buttons, and whether child courses placed outside the work filter appear. Each handler
 * first compares the choice with the stored value and stops when they agree, so the costly
 * callback runs only for a real change. The setting is stored before the callback, because what is
 * computed again has to find the new value. The callbacks may be empty, in which case the change
 * is stored without a refresh.
 */
#include "screens/preferences/FicheParametresListeCours.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "platform/rtl/Possede.h"
#include "presentation/ponderations/Ponderations.h"
#include "screens/planning/config/FicheChoixAffichageNumeroOrdreSeance.h"
#include "screens/preferences/ParametresPreferencesListes.h"

#include <QVBoxLayout>

#include <memory>

namespace orv {

namespace {

// The settings keep the format as a byte, so the two enumerators offered here are converted once
// and then compared and stored in that form.
constexpr uint8_t FormatFraction = uint8_t(TypeFormatPonderationStr::FPFractionSimplifiee);
constexpr uint8_t FormatDecimal = uint8_t(TypeFormatPonderationStr::FPReelAvecIndicateurApprox);

} // namespace

TFicheParametresListeCours::TFicheParametresListeCours(QWidget* AProprietaire, const TContextePreferencesListes& AContexte)
    : TPageParametresListe(AProprietaire, AContexte, QString())
{
    setObjectName(QString::fromLatin1(NomClasse));
    AjouterTitre("PanelTitre", u"EcrParametresListesPreferencesCours", QStringLiteral("Préférences des cours"));
    QVBoxLayout* ponderations = AjouterGroupe("GBPonderations", u"EcrParametreGenerauxParametresDonneesAffichagePonderations",
                                              QStringLiteral("Affichage des pondérations"));
    // The layout's parentWidget is the widget it is installed on, so the buttons become children
    // of the group and not of the page.
    RadioButtonAffichagePonderationFraction =
        AjouterRadio(ponderations->parentWidget(), ponderations, "RadioButtonAffichagePonderationFraction",
                     u"EcrParametreGenerauxParametresDonneesSousFormeFraction", QStringLiteral("Sous forme de fraction"));
    RadioButtonAffichagePonderationDecimal = AjouterRadio(ponderations->parentWidget(), ponderations,
                                                          "RadioButtonAffichagePonderationDecimal", u"SupConstEn_décimal3",
                                                          QStringLiteral("En décimal"));
    // Another stored format checks neither.
    RadioButtonAffichagePonderationFraction->InitialiserChecked(F.Parametres->FormatPonderations() == FormatFraction);
    RadioButtonAffichagePonderationDecimal->InitialiserChecked(F.Parametres->FormatPonderations() == FormatDecimal);
    RadioButtonAffichagePonderationFraction->OnClick = [this](TSXCustomCBRB&) { RadioButtonAffichagePonderationFractionClick(); };
    RadioButtonAffichagePonderationDecimal->OnClick = [this](TSXCustomCBRB&) { RadioButtonAffichagePonderationDecimalClick(); };
    QVBoxLayout* ordre = AjouterGroupe("GBOrdre", u"EcrParametresListeCoursTitreCommentAfficher",
                                       QStringLiteral("Comment afficher les cours"));
    // The function given here makes the frame when the helper calls it, so it captures the page
    // and ignores the display kind it receives. The frame has the page as Qt parent and works on
    // F.Affichage, which must be set.
    AjouterChoix(ordre, false, [this](TypeGenreAffichage) -> TSXSkinFrame* {
        return FairePossede<TFicheChoixAffichageNumeroOrdreSeance>(this, *F.Affichage).release();
    });
    CheckBoxAfficherTousLesFils = AjouterCase(ordre, "CheckBoxAfficherTousLesFils", u"EcrParametrePreferenceDonneesTousLesFils",
                                              QStringLiteral("Afficher les cours fils placés hors du filtre de travail"));
    CheckBoxAfficherTousLesFils->InitialiserChecked(F.Parametres->AfficherTousLesFils());
    CheckBoxAfficherTousLesFils->OnClick = [this](TSXCustomCBRB&) { CheckBoxAfficherTousLesFilsClick(); };
    Terminer();
}

// With decimal stored, a click stores the fraction format and refreshes the current display; a
// second click finds the format already stored and does nothing.
void TFicheParametresListeCours::RadioButtonAffichagePonderationFractionClick()
{
    if (F.Parametres->FormatPonderations() == FormatFraction)
        return;
    F.Parametres->SetFormatPonderations(FormatFraction);
    if (F.RafraichirAffichageCourant)
        F.RafraichirAffichageCourant();
}

// The counterpart of the fraction handler. When the stored format is neither of the two, both
// handlers pass their test, so the first click on either button replaces that format.
void TFicheParametresListeCours::RadioButtonAffichagePonderationDecimalClick()
{
    if (F.Parametres->FormatPonderations() == FormatDecimal)
        return;
    F.Parametres->SetFormatPonderations(FormatDecimal);
    if (F.RafraichirAffichageCourant)
        F.RafraichirAffichageCourant();
}

void TFicheParametresListeCours::CheckBoxAfficherTousLesFilsClick()
{
    // Checked() is taken as the state after the click. If it already equals the setting, the
    // extraction is not computed again.
    if (CheckBoxAfficherTousLesFils->Checked() == F.Parametres->AfficherTousLesFils())
        return;
    F.Parametres->SetAfficherTousLesFils(CheckBoxAfficherTousLesFils->Checked());
    // The setting changes which courses are extracted, not just how they are drawn, so the
    // extraction is asked for here instead of the display refresh the weighting buttons use.
    if (F.RecalculerExtractionCours)
        F.RecalculerExtractionCours();
}

} // namespace orv

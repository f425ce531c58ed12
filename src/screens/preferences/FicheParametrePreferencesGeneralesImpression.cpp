/*
 * Shows and edits two fields of the print options shared with the print dialogs: whether to warn
 * before a large print, and from how many pages. The constructor fills the controls from those
 * options, then connects the handlers, which write each change straight back through the same
 * pointer. The check box also governs whether the limit can be edited, without touching the limit
 * itself. The page does not own the options.
 */
#include "screens/preferences/FicheParametrePreferencesGeneralesImpression.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinSpinEdit.h"
#include "platform/rtl/Possede.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/preferences/TitrePagePreference.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace orv {

// F.OptionsImpression must not be null: it is dereferenced here and in both handlers without a
// test.
TFicheParametrePreferencesGeneralesImpression::TFicheParametrePreferencesGeneralesImpression(
    QWidget* AProprietaire, const TContextePreferencesGenerales& AContexte)
    : TImplFrameAffichagePreference(AProprietaire), F(AContexte)
{
    setObjectName(QString::fromLatin1(NomClasse));
    resize(760, 540);
    auto* disposition = FairePossede<QVBoxLayout>(this).release();

    PanelTitre = AjouterTitrePagePreference(
        *this, *disposition, TxtOuDefaut(u"SupConstPreferenceDImpression", QStringLiteral("Préférences d'impression")));

    GroupBoxAlerteImpression = FairePossede<QGroupBox>(
        QLatin1Char(' ') + TxtOuDefaut(u"EcrPreferencesImpressionAlerte", QStringLiteral("Alerte d'impression"))
            + QLatin1Char(' '),
        this)
        .release();
    GroupBoxAlerteImpression->setObjectName(QStringLiteral("GroupBoxAlerteImpression"));
    auto* ligne = FairePossede<QHBoxLayout>(GroupBoxAlerteImpression).release();
    CheckBoxAlerte = FairePossede<TSXSkinCheckBox>(GroupBoxAlerteImpression).release();
    CheckBoxAlerte->setObjectName(QStringLiteral("CheckBoxAlerte"));
    CheckBoxAlerte->SetCaption(TxtOuDefaut(u"EcrParametrePreferencesGeneralesImpressionAlerteImpression",
                                           QStringLiteral("M'avertir avant d'imprimer plus de")));
    CheckBoxAlerte->setMinimumHeight(19);
    EditLimite = FairePossede<TSXbsSkinSpinEdit>(GroupBoxAlerteImpression).release();
    EditLimite->setObjectName(QStringLiteral("EditLimite"));
    // A default-made value carries the bounds, 1 and 999; they are set before the stored limit is
    // put into the editor further down.
    const TBornesAlerteImpression bornes;
    EditLimite->SetValueType(TValueType::vtInteger);
    EditLimite->SetMinValue(bornes.Minimum);
    EditLimite->SetMaxValue(bornes.Maximum);
    EditLimite->SetIncrement(1);
    EditLimite->setFixedWidth(60);
    LabelPages = FairePossede<QLabel>(TxtOuDefaut(u"EcrPreferencesImpressionPages", QStringLiteral("pages")),
                                      GroupBoxAlerteImpression)
                     .release();
    LabelPages->setObjectName(QStringLiteral("LabelPages"));
    ligne->addWidget(CheckBoxAlerte);
    ligne->addWidget(EditLimite);
    ligne->addWidget(LabelPages);
    ligne->addStretch(1);
    disposition->addWidget(GroupBoxAlerteImpression);
    // Takes the height left over, so the group stays at the top of the page instead of being
    // spread over it.
    disposition->addStretch(1);

    const TOptionsImpressionCommunOV& options = *F.OptionsImpression;
    CheckBoxAlerte->InitialiserChecked(options.DeclencherAlerteImpression);
    EditLimite->SetValue(options.LimiteAlerteImpression);
    // The same rule as in CheckBoxAlerteClick, applied to the starting state: with the alert off,
    // the limit is shown but cannot be edited.
    EditLimite->setEnabled(options.DeclencherAlerteImpression);
    // Connected last, once both values are in place: loading the stored limit therefore cannot go
    // through EditLimiteChange and be written back as if the user had typed it.
    CheckBoxAlerte->OnClick = [this](TSXCustomCBRB&) { CheckBoxAlerteClick(); };
    EditLimite->OnChange = [this] { EditLimiteChange(); };
}

// Writes the flag alone. The limit keeps its number while the alert is off, so 50 pages is still
// 50 when the box is checked again.
void TFicheParametrePreferencesGeneralesImpression::CheckBoxAlerteClick()
{
    F.OptionsImpression->DeclencherAlerteImpression = CheckBoxAlerte->Checked();
    EditLimite->setEnabled(CheckBoxAlerte->Checked());
}

void TFicheParametrePreferencesGeneralesImpression::EditLimiteChange()
{
    // The editor gives its value as a real number even in integer mode, while the option is a
    // whole number; the fraction is dropped towards zero, 12.9 giving 12, and not rounded.
    F.OptionsImpression->LimiteAlerteImpression = int32_t(std::trunc(EditLimite->Value()));
}

} // namespace orv

/*
 * Builds the preference page of the teachers and handles the input of their default annual
 * contribution. The setting is kept in centi-hours while the input works in minutes, so each
 * passage between them is a rounded conversion. A click reads the setting, opens the input and
 * passes the answer to ValiderApport, which checks it, stores it and refreshes the button.
 */
#include "screens/preferences/FicheParametresListeProfesseurs.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/config/FrameChoixChampsAffichageEnseignants.h"
#include "screens/preferences/ParametresPreferencesListes.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include <memory>

namespace orv {

namespace {

// A duration in centi-hours as the page shows it: hours "h" minutes.
QString TexteDuree(int32_t ACentiemes)
{
    // Adding 50 before dividing by 100 rounds to the nearest minute: 1833 centi-hours give 110030
    // / 100 = 1100 minutes, shown as 18h20. The product is made in 64 bits because a large setting
    // times 60 can exceed 32 bits.
    const int32_t minutes = int32_t((int64_t(ACentiemes) * 60 + 50) / 100);
    return QStringLiteral("%1h%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

TFicheParametresListeProfesseurs::TFicheParametresListeProfesseurs(QWidget* AProprietaire,
                                                                   const TContextePreferencesListes& AContexte)
    : TPageParametresListe(AProprietaire, AContexte, QStringLiteral("PROFESSEURS"))
{
    setObjectName(QString::fromLatin1(NomClasse));
    AjouterOccupation(u"EcrParametresListesPreferencesOccupation", QStringLiteral("Taux d'occupation"), true);
    AjouterTitre("panelTitrePreferencesSpecifiques", u"EcrParametresListesPreferencesSpecifiquesEnseignants",
                 QStringLiteral("Préférences des enseignants"));
    QVBoxLayout* options = AjouterGroupe("GB_Options", u"SupConstValeursParDefaut", QStringLiteral("Valeurs par défaut"));
    // AjouterGroupe returns the layout; its parent widget is the group box, kept so that the whole
    // section can be hidden at once.
    GB_Options = options->parentWidget();
    PanelSaisieQuotiteProf = AjouterSaisie(options, "LabelApportParDefautProfesseur",
                                           u"EcrParametrePreferenceDonneesApportParDefautProf",
                                           QStringLiteral("Apport annuel d'un nouvel enseignant"), "PanelSaisieQuotiteProf");
    PanelSaisieQuotiteProf->SetCaption(TexteDuree(F.Parametres->ApportParDefautProfesseur()));
    PanelSaisieQuotiteProf->OnClick = [this] { PanelSaisieQuotiteProfClick(); };
    // An apprenticeship centre counts contributions from the teachers' statuses.
    GB_Options->setVisible(!F.ActivationCFA);
    AjouterGroupeChoix<TFrameChoixChampsAffichageEnseignants>(
        "grpChoixAffichage", u"EcrParametresListeCommentAfficherEnseignants",
        QStringLiteral("Comment afficher les enseignants"), true);
    Terminer();
}

void TFicheParametresListeProfesseurs::PanelSaisieQuotiteProfClick()
{
    // Same rounding as TexteDuree, so the input opens on the duration the button shows.
    int32_t minutes = int32_t((int64_t(F.Parametres->ApportParDefautProfesseur()) * 60 + 50) / 100);
    if (SaisirDuree(PanelSaisieQuotiteProf, minutes))
        (void)ValiderApport(minutes);
}

bool TFicheParametresListeProfesseurs::ValiderApport(int32_t AMinutes)
{
    // Checked here as well as by the input, since this method is public and can be called
    // directly. Zero and the maximum itself are accepted.
    if (AMinutes < 0 || AMinutes > DureeMaxApportMinutes)
        return false;
    // Adding 30 before dividing by 60 rounds to the nearest centi-hour: 1100 minutes give 110030 /
    // 60 = 1833, which reads back as 1100. At the maximum, 30000000 * 100 passes the 32-bit range,
    // hence the 64-bit product; the quotient, 50000000, fits again.
    F.Parametres->SetApportParDefautProfesseur(int32_t((int64_t(AMinutes) * 100 + 30) / 60));
    // Reads the setting back, so the button shows what is stored.
    PanelSaisieQuotiteProf->SetCaption(TexteDuree(F.Parametres->ApportParDefautProfesseur()));
    return true;
}

} // namespace orv

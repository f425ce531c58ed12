/*
 * Builds a fixed-layout dialog that keeps no setting of its own: each refresh reads the
 * destination and the tracking state back from FMonde. Preparer sets what the user may operate and
 * then refreshes, so it has to run before the dialog is shown. The handlers that change a setting
 * end the same way: call FMonde, hand the returned status to Signaler, then refresh through
 * MettreAJourAffichage. Because the refresh comes last, a refused change leaves the controls
 * showing the value still in force. Changing the root file also works on the disk, and does so
 * before the new root is recorded.
 */
#include "screens/pagesweb/FicheRepertoireDestination.h"

#include "screens/pagesweb/MondeEcransPagesWeb.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "printing/publication/RepertoirePublication.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace orv {

TFicheRepertoireDestination::TFicheRepertoireDestination(IMondeEcransPagesWeb& AMonde, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FicheRepertoireDestination"));
    SetCaption(TxtOuDefaut(u"EcrRepDestTitre", QStringLiteral("Répertoire de destination des pages Web")));
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { hide(); };
    QWidget* client = Client();
    // The client widget, as Qt parent, owns each label; the returned pointer matters just for the
    // two labels updated later.
    const auto libelle = [client](const char* ANom, const QString& ATexte, const QRect& AGeometrie, bool AGras) {
        auto* l = new QLabel(ATexte, client);
        l->setObjectName(QString::fromLatin1(ANom));
        l->setGeometry(AGeometrie);
        if (AGras)
            l->setStyleSheet(QStringLiteral("font-weight: bold"));
        return l;
    };
    libelle("LabelInfo1",
            TxtOuDefaut(u"EcrParametrePreferenceDossierHTMLInfoPath", QStringLiteral("Répertoire des pages Web :")),
            QRect(8, 8, 420, 18), true);
    EditPath = new QLineEdit(client);
    EditPath->setObjectName(QStringLiteral("EditPath"));
    // The path is changed through BtnModifier, never by typing, so no handler has to validate
    // edited text.
    EditPath->setReadOnly(true);
    EditPath->setGeometry(8, 28, 390, 22);
    BtnModifier = FairePossede<TSXbsSkinButton>(client).release();
    BtnModifier->setObjectName(QStringLiteral("BtnModifier"));
    BtnModifier->SetCaption(QStringLiteral("..."));
    BtnModifier->setGeometry(402, 27, 26, 24);
    BtnModifier->OnClick = [this] { BtnModifierClick(); };
    libelle("LabelInfo3", TxtOuDefaut(u"EcrParametrePreferenceHTMLFichierRacine", QStringLiteral("Fichier racine :")),
            QRect(8, 56, 120, 18), false);
    LabelRacine = libelle("LabelRacine", QString(), QRect(130, 56, 298, 18), true);
    LabelInfo2 = libelle("LabelInfo2",
                         TxtOuDefaut(u"EcrParametrePreferenceTitreHTMLActiveSuivi", QStringLiteral("Suivi des modifications")),
                         QRect(8, 84, 420, 18), true);
    CheckBoxSuiviModification = FairePossede<TSXSkinCheckBox>(client).release();
    CheckBoxSuiviModification->setObjectName(QStringLiteral("CheckBoxSuiviModification"));
    CheckBoxSuiviModification->SetCaption(TxtOuDefaut(
        u"EcrParametrePreferenceHTMLActiveSuivi", QStringLiteral("Signaler les emplois du temps modifiés depuis leur publication")));
    CheckBoxSuiviModification->setGeometry(8, 104, 420, 20);
    CheckBoxSuiviModification->OnClick = [this](TSXCustomCBRB&) { SuiviClique(); };
    BtnConfirmer = FairePossede<TSXbsSkinButton>(client).release();
    BtnConfirmer->setObjectName(QStringLiteral("BtnConfirmer"));
    BtnConfirmer->SetCaption(TxtOuDefaut(u"EcrRepDestConfirmer", QStringLiteral("Confirmer ce répertoire")));
    BtnConfirmer->setToolTip(TxtOuDefaut(u"EcrRepDestConfirmerAide",
                                         QStringLiteral("Ce répertoire vient des réglages de la base et n'a pas été "
                                                        "confirmé sur ce poste : les pages Web n'y sont pas publiées.")));
    BtnConfirmer->setGeometry(8, 134, 180, 26);
    // Hidden until MettreAJourAffichage has looked at the root file's state.
    BtnConfirmer->setVisible(false);
    BtnConfirmer->OnClick = [this] { BtnConfirmerClick(); };
    ButtonFermer = FairePossede<TSXbsSkinButton>(client).release();
    ButtonFermer->setObjectName(QStringLiteral("ButtonFermer"));
    ButtonFermer->SetCaption(TxtOuDefaut(u"SupConstFermer", QStringLiteral("Fermer")));
    ButtonFermer->setGeometry(338, 134, 90, 26);
    ButtonFermer->OnClick = [this] { hide(); };
    // An 8 pixel margin past the lowest, rightmost button: 338 + 90 + 8 = 436 wide, 134 + 26 + 8 =
    // 168 high.
    client->setMinimumSize(436, 168);
    AjusterALaTailleDuClient();
}

void TFicheRepertoireDestination::Preparer()
{
    const bool administrateur = FMonde.EstAdministrateur();
    BtnModifier->setEnabled(administrateur);
    CheckBoxSuiviModification->setEnabled(administrateur);
    EditPath->setEnabled(administrateur);
    // When tracking is imposed there is nothing to choose, so its heading and box disappear for
    // administrators too.
    LabelInfo2->setVisible(!FMonde.SuiviImpose());
    CheckBoxSuiviModification->setVisible(!FMonde.SuiviImpose());
    MettreAJourAffichage();
}

void TFicheRepertoireDestination::MettreAJourAffichage()
{
    const TRepertoirePublication& repertoire = FMonde.Repertoire();
    EditPath->setText(QDir::toNativeSeparators(repertoire.RepertoireHTML()));
    LabelRacine->setText(QFileInfo(repertoire.FichierRacine()).fileName());
    CheckBoxSuiviModification->InitialiserChecked(FMonde.SuiviModifications());
    // Both conditions are needed: with no root file set there is nothing to confirm. Administrator
    // rights play no part here.
    BtnConfirmer->setVisible(!repertoire.FichierRacine().isEmpty() && !repertoire.Confirme());
}

void TFicheRepertoireDestination::Signaler(const TStatut& AStatut)
{
    // A success stays silent, so callers can pass every status without testing it first.
    if (!AStatut)
        FMonde.Message(MessageOuSansRaison(AStatut),
                       TxtOuDefaut(u"EcrRepDestTitre", QStringLiteral("Répertoire de destination des pages Web")));
}

void TFicheRepertoireDestination::SuiviClique()
{
    if (!FMonde.EstAdministrateur())
        return;
    // The box has already toggled when this runs, so Checked() is the state being asked for; on a
    // refusal the refresh below puts the box back.
    Signaler(FMonde.ModifierSuiviModificationPageHTML(CheckBoxSuiviModification->Checked()));
    MettreAJourAffichage();
}

void TFicheRepertoireDestination::BtnConfirmerClick()
{
    Signaler(FMonde.ConfirmerFichierRacine());
    MettreAJourAffichage();
}

void TFicheRepertoireDestination::BtnModifierClick()
{
    // Repeats the check behind the disabled button, since this public method can also be called
    // directly from code.
    if (!FMonde.EstAdministrateur())
        return;
    // A copy of the destination: the world answers the new one once it is recorded.
    const TRepertoirePublication ancien = FMonde.Repertoire();
    const QString dossier = ancien.RepertoireHTML();
    // The save dialog opens in the folder: made for it, removed again unless kept.
    const bool cree = !QDir(dossier).exists() && QDir().mkpath(dossier);
    // An empty answer means the user gave up; the temporary folder is still dealt with before
    // returning.
    const QString choisi = FMonde.ChoisirFichierRacine(ancien.FichierRacine());
    const TRepertoirePublication nouveau(choisi);
    // A folder made just for the dialog goes if the choice lies elsewhere: with /a/site created
    // and /b/index.htm chosen, /a/site is removed. QDir::rmdir deletes only an empty directory, so
    // one that has received files stays.
    if (cree && (choisi.isEmpty() || !QDir::cleanPath(nouveau.RepertoireHTML()).startsWith(QDir::cleanPath(dossier))))
        (void)QDir().rmdir(dossier);
    if (choisi.isEmpty())
        return;
    // Without an existing root file there is no publication to rename or copy, and the choice is
    // simply recorded.
    if (QFileInfo::exists(ancien.FichierRacine())) {
        // Cleaned paths compared without case, so "C:/Site/" and "c:/site" count as one folder and
        // lead to a rename, not to a copy onto itself.
        const bool memeDossier = QDir::cleanPath(nouveau.RepertoireHTML()).compare(QDir::cleanPath(dossier), Qt::CaseInsensitive) == 0;
        if (memeDossier) {
            // A change of case alone, index.htm to Index.htm, skips this block: on a
            // case-insensitive file system both names are the same file, and the removal below
            // would delete the root itself. For a really different name the removal must come
            // first, because QFile::rename does not overwrite.
            if (QFileInfo(choisi).fileName().compare(QFileInfo(ancien.FichierRacine()).fileName(), Qt::CaseInsensitive) != 0) {
                // The save dialog asked before replacing a file of that name.
                if (QFileInfo::exists(choisi))
                    (void)QFile::remove(choisi);
                (void)QFile::rename(ancien.FichierRacine(), choisi);
            }
        } else if (!PublicationPresente(nouveau.RepertoireHTML()) &&
                   FMonde.Confirmer(TxtOuDefaut(u"EcrParametrePreferenceDossierHTMLVoulezVousCopier",
                                                QStringLiteral("Voulez-vous copier les pages Web existantes dans ce répertoire ?")))) {
            // Reached when the target holds no publication and the user accepts. Declining does
            // not cancel the change: the new root is still recorded below, without the copied
            // pages.
            CopierPublication(ancien, nouveau);
        }
    }
    // Disabled while the root is being recorded, so that a second click cannot start another
    // change meanwhile. Re-enabling without a condition is right because non-administrators
    // returned at the top.
    BtnModifier->setEnabled(false);
    const TStatut statut = FMonde.ModifierFichierRacineHTML(choisi);
    BtnModifier->setEnabled(true);
    Signaler(statut);
    MettreAJourAffichage();
}

} // namespace orv

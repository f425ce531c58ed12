/*
 * Replaces the users file by one from an older version and opens the two imports. BtnValiderClick
 * proposes a path built from the chosen version, lets RecupererProfil ask and replace, then makes
 * the administrator confirm his password and finds his number again. The main window is closed
 * when that confirmation fails or nobody is connected afterwards.
 */
#include "app/administration/FicheListeUtilisateurs.h"

#include "app/administration/ImportsUtilisateurs.h"
#include "app/administration/Messages.h"
#include "app/administration/UtilisateurConnecte.h"
#include "app/administration/internal/OutilsListeUtilisateurs.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/socle/MessageOzm.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "platform/rtl/FormatTraduit.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"

#include <QDir>
#include <QFileInfo>

// The users list's recovery of an older version's users file and its two imports.

namespace orv {

// With the programme name "Orvanel" and the label "5", the path is "Orvanel 5/Orvanel5" plus the
// extension, under the folder of older versions.
QString TFicheListeUtilisateurs::FichierParDefautVersion(const QString& ALibelle) const
{
    const QString dossier = FContexte.DossierAnciennesVersions ? FContexte.DossierAnciennesVersions() : QDir::homePath();
    const QString programme = FContexte.NomProgramme ? FContexte.NomProgramme() : QStringLiteral("Orvanel");
    return QDir(dossier).filePath(programme + QLatin1Char(' ') + ALibelle + QLatin1Char('/') + programme + ALibelle +
                                  administration::ExtensionAncienFichier());
}

bool TFicheListeUtilisateurs::RecupererProfil(const QString& AFichierParDefaut)
{
    // Goes into the dialog as the proposal and comes back as the file chosen.
    QString fichier = AFichierParDefaut;
    if (!FContexte.ChoisirFichier ||
        !FContexte.ChoisirFichier(fichier, administration::FiltreFichierUtilisateurs(),
                                  Txt_(u"ListeUtilisateursRestaurationDroitsUtilisateur")))
        return false;
    const QString question = FormatTraduit(Txt_(u"EcrListeUtilisateursFormatEcraserConfigActuelle"),
                                           {QFileInfo(fichier).fileName()}) +
                             QLatin1Char('\n') + Txt_(u"ListeUtilisateursConfirmez");
    if (OzmMessage(true, question, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) != mrYes)
        return false;
    IUtilisateurConnecte* fenetre = TrouverUtilisateurConnecte(this);
    // A user number has meaning only within one users file, so the window drops its own before the
    // file changes; BtnValiderClick sets the new one.
    if (fenetre)
        fenetre->SetNumeroUtilisateur(0);
    // A failure is told here, once; the list shows whatever users file is loaded.
    if (FContexte.RemplacerFichierUtilisateurs)
        if (const TStatut s = FContexte.RemplacerFichierUtilisateurs(fichier); !s)
            (void)OzmMessage(true, s.Message(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    Actualiser();
    return true;
}

void TFicheListeUtilisateurs::BtnValiderClick()
{
    const QString fichierParDefaut = FichierParDefautVersion(CBVersions->currentText());
    const IPtr<IGestionUtilisateurConnecte> connecte =
        FContexte.UtilisateurConnecte ? FContexte.UtilisateurConnecte() : IPtr<IGestionUtilisateurConnecte>();
    // Read before the replacement, so that the confirmation concerns the person who was
    // administering until now.
    const QString login = connecte ? connecte->GetLogin().EnChaine() : QString();
    if (!RecupererProfil(fichierParDefaut))
        return;
    // The administrator proves again who he is in the users file now loaded.
    TBaseXiUtilisateursOV* base = Base();
    if (base && base->FXiProfilServeur)
        DefinirNumeroProfilServeurCourant(base->FXiProfilServeur->FNumeroMonoProfil);
    // Without a confirmation function the answer counts as a refusal.
    const uint32_t accepte =
        FContexte.ConfirmerMotDePasse ? FContexte.ConfirmerMotDePasse(administration::TitreConfirmationMotDePasse(), login) : 0;
    if (IUtilisateurConnecte* fenetre = TrouverUtilisateurConnecte(this)) {
        // The identifier, unlike the number, can be looked up in the newly loaded file; 0 is set
        // when there is no base or no connected user.
        const uint32_t numero = base && connecte ? base->FXiUtilisateur->IdentEnNumero(connecte->GetIdent()) : 0;
        fenetre->SetNumeroUtilisateur(numero);
    }
    Actualiser();
    // Nobody known to the new users file may go on.
    if (accepte == 0 || !(FContexte.Connecte && FContexte.Connecte())) {
        if (FContexte.FermerFenetrePrincipale)
            FContexte.FermerFenetrePrincipale();
    }
}

void TFicheListeUtilisateurs::BtnImporterClick()
{
    // A click does nothing while no imports are registered.
    if (IPtr<IImportsUtilisateurs> imports = DonnerImportsUtilisateurs())
        imports->AfficherImportLDAP(this);
}

void TFicheListeUtilisateurs::BtnImportAsciiClick()
{
    if (IPtr<IImportsUtilisateurs> imports = DonnerImportsUtilisateurs())
        imports->AfficherImportTexte(this);
}

} // namespace orv

#pragma once
// TEcransMessagerie: the program's mail sending and its settings dialog. Made once by start-up,
// it opens the settings dialog "Paramètres de connexion" for the menu command "Messagerie"
// (the stored settings shown, what the user validates stored) and answers what the support mail
// asks of the mail sending (IMessagerieAssistance): the settings read, completed or tried, and
// the batch that sends its mails, the settings dialog opening when they are incomplete; and
// the dialog the print dialogs ask whom a printout's mails go to ("Imprimer/Mailer"); and how the
// e-mail window of the lists and the course sheet is opened (OuvreurFenetreEmail).
//
//   FEcransMessagerie = FairePossede<TEcransMessagerie>([this] { return FEcranPrincipal.get(); });
//   publipostage.EditerParametresMessagerie = [this] { FEcransMessagerie->EditerParametres(); };
//   contexte.Messagerie = FEcransMessagerie.get();
//
// Threads: the user-interface thread only.

#include "app/assistance/MessagerieAssistance.h"
#include "app/mondes/messagerie/EmailDeBase.h"

#include <functional>
#include <memory>
#include <utility>

class QWidget;

namespace orv {

class IDialogueEmailImp;
class IEnvoiCourrielsImp;
class TDialogueEmailImpression;
class TDemandeParametresInternet;
class TEnvoiCourrielsImpression;

class TEcransMessagerie : public IMessagerieAssistance
{
public:
    // AFenetre gives the window the dialog shows over (may answer null).
    explicit TEcransMessagerie(std::function<QWidget*()> AFenetre = {});
    ~TEcransMessagerie() override;

    // The sender of the printouts' mails: one batch per mailing, the settings dialog opening when
    // the stored settings are incomplete.
    IEnvoiCourrielsImp& EnvoiImpression();
    // "Imprimer/Mailer", asked by the print dialogs before they mail a printout.
    IDialogueEmailImp& DialogueImpression();

    // What opens the e-mail window over the lists' data or the course sheet's people; empty
    // until one is given (the commands are then told unavailable).
    const TOuvreurFenetreEmail& OuvreurFenetreEmail() const { return FOuvreurFenetreEmail; }
    void DefinirOuvreurFenetreEmail(TOuvreurFenetreEmail AOuvreur) { FOuvreurFenetreEmail = std::move(AOuvreur); }

    // The menu command "Messagerie": the dialog on the stored settings, stored again on Valider.
    // False when the user cancelled (nothing stored) or the store failed (said to him).
    bool EditerParametres();

    // ---- IMessagerieAssistance
    TypeParametresSmtp LireParametresSmtp() override;
    void EcrireParametresSmtp(const TypeParametresSmtp& AParametres) override;
    TypeParametresSmtp ParametresSmtpComplets() override;
    void TesterClientSmtp(const TypeParametresSmtp& AParametres) override;
    bool EditerParametres(TypeParametresSmtp& AParametres) override;
    QString DebutHTML(const QString& ATitre) override;
    QString FinHTML() override;
    // A file that cannot be read fails the send with its name before anything is sent.
    TStatutOu<QString> EnvoyerTout(const QString& ANomApplication, const QString& AProduitVersion,
                                   const std::vector<TCourrierHtmlEnvoye>& ACourriers) override;

private:
    QWidget* Fenetre() const { return FFenetre ? FFenetre() : nullptr; }

    std::function<QWidget*()> FFenetre;
    TOuvreurFenetreEmail FOuvreurFenetreEmail;
    std::unique_ptr<TDemandeParametresInternet> FDemandeImpression;
    std::unique_ptr<TEnvoiCourrielsImpression> FEnvoiImpression;
    std::unique_ptr<TDialogueEmailImpression> FDialogueImpression;
};

} // namespace orv

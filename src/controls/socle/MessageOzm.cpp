/*
 * Sends message boxes through replaceable procedures: the hook if one is set, else the registered
 * default, else a version without a screen that logs the message. The first call made with an
 * empty hook stores the chosen procedure in it, so a default registered afterwards is not used
 * until the hook is emptied again. Results are turned into text and shown through the same path.
 */
#include "controls/socle/MessageOzm.h"

#include "core/serialisation/Resultat.h"

#include <QLoggingCategory>

namespace orv {

namespace {

Q_LOGGING_CATEGORY(LogDialogues, "orv.dialogues")

const char* const KMsgDetail = "Détail :";

struct THooksOzm
{
    TOzmMessage Message;
    TOzmMessageAvecDelai AvecDelai;
    TOzmMessage MessageParDefaut;
    TOzmMessageAvecDelai AvecDelaiParDefaut;
};

// Built at the first call, so the hooks can be set from another file's static initialisation
// whatever the order.
THooksOzm& Hooks()
{
    static THooksOzm hooks;
    return hooks;
}

} // namespace

TOzmMessage& HookOzmMessage()
{
    return Hooks().Message;
}

TOzmMessageAvecDelai& HookOzmMessageAvecDelai()
{
    return Hooks().AvecDelai;
}

void DefinirOzmMessageParDefaut(TOzmMessage AMessage, TOzmMessageAvecDelai AAvecDelai)
{
    // Registering an empty function brings back the version without a screen.
    Hooks().MessageParDefaut = std::move(AMessage);
    Hooks().AvecDelaiParDefaut = std::move(AAvecDelai);
}

TOzmMessage OzmMessageParDefaut()
{
    if (Hooks().MessageParDefaut)
        return Hooks().MessageParDefaut;
    return &OzmMessageSansEcran;
}

TOzmMessageAvecDelai OzmMessageAvecDelaiParDefaut()
{
    if (Hooks().AvecDelaiParDefaut)
        return Hooks().AvecDelaiParDefaut;
    return &OzmMessageAvecDelaiSansEcran;
}

// The answer is returned directly; the end callback is ignored here and never called.
int32_t OzmMessageSansEcran(bool AConfirme, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                            TOzMMsgDlgButtons ABoutons, QWidget*, const TOzmFinMessage&, int32_t, bool, bool)
{
    // Without confirmation nothing is logged, and the answer depends on the type and buttons
    // alone.
    if (!AConfirme)
        return ReponseParDefautOzmMessage(AType, ABoutons);
    qCInfo(LogDialogues).noquote() << ATitre << AMessage;
    return ReponseSansEcran(ABoutons);
}

void OzmMessageAvecDelaiSansEcran(const QString& AMessage, const QString& ATitre, uint32_t, TOzMMsgDlgType,
                                  TOzMMsgDlgButtons, int32_t, bool)
{
    qCInfo(LogDialogues).noquote() << ATitre << AMessage;
}

// The order of the tests is the priority: Yes, No and Cancel together give mrYes, while No and
// Cancel give mrCancel. An information box gives mrOk even when its buttons are Yes and No.
int32_t ReponseParDefautOzmMessage(TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons)
{
    // Information and help boxes always carry their "&Fermer" button.
    if (AType == TOzMMsgDlgType::MDTInformation || AType == TOzMMsgDlgType::MDTAide)
        return mrOk;
    if (ABoutons & MDBYes)
        return mrYes;
    if (ABoutons & MDBYesToAll)
        return mrYesToAll;
    if (ABoutons & MDBOK)
        return mrOk;
    // No affirmative button: the answer a box gives without a choice, its Escape answer.
    if (ABoutons & MDBCancel)
        return mrCancel;
    if (ABoutons & MDBNoToAll)
        return mrNoToAll;
    if (ABoutons & MDBNo)
        return mrNo;
    return mrOk;
}

int32_t OzmMessage(bool AConfirme, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                   TOzMMsgDlgButtons ABoutons, QWidget* AConteneur, const TOzmFinMessage& AFin, int32_t AHelpCtx,
                   bool ATraiter)
{
    TOzmMessage& hook = HookOzmMessage();
    // The hook is held by reference, so this assignment fills the shared one for later calls too.
    if (!hook)
        hook = OzmMessageParDefaut();
    // A copy: the procedure may replace the hook while its box is open.
    const TOzmMessage proc = hook;
    return proc(AConfirme, AMessage, ATitre, AType, ABoutons, AConteneur, AFin, AHelpCtx, false, ATraiter);
}

void OzmMessageAvecDelai(const QString& AMessage, const QString& ATitre, uint32_t ADelaiMs, TOzMMsgDlgType AType,
                         TOzMMsgDlgButtons ABoutons, int32_t AHelpCtx, bool ATraiter)
{
    TOzmMessageAvecDelai& hook = HookOzmMessageAvecDelai();
    if (!hook)
        hook = OzmMessageAvecDelaiParDefaut();
    const TOzmMessageAvecDelai proc = hook;
    proc(AMessage, ATitre, ADelaiMs, AType, ABoutons, AHelpCtx, ATraiter);
}

int32_t DemanderConfirmation(const QString& AMessage)
{
    return OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo);
}

// A result "A" with children "B" and "C" gives A, a blank line, the detail heading, a blank line,
// then B and C on a line each. Only direct children are listed, and a null result gives an empty
// text.
QString TexteResultat(IResultat* AResultat)
{
    if (!AResultat)
        return QString();
    QString texte = AResultat->GetStrMessage();
    const IResultats fils = AResultat->Fils();
    if (!fils.isEmpty()) {
        // The heading's accent is stored as UTF-8 bytes, hence the explicit conversion.
        texte += QStringLiteral("\r\n\r\n") + QString::fromUtf8(KMsgDetail) + QStringLiteral("\r\n");
        for (const IPtr<IResultat>& f : fils)
            texte += QStringLiteral("\r\n") + f->GetStrMessage();
    }
    return texte;
}

int32_t AfficherResultat(IResultat* AResultat, const QString& ATitre, bool AIgnorerAnnulation)
{
    // An ignored cancellation returns mrOk without opening a box, the same value as an accepted
    // message. A null result passes this test and is shown as an information box with an empty
    // text.
    if (AResultat && AIgnorerAnnulation && AResultat->GetEstAnnulation())
        return mrOk;
    const bool erreur = AResultat && AResultat->GetEstUneErreur();
    return OzmMessage(true, TexteResultat(AResultat), ATitre,
                      erreur ? TOzMMsgDlgType::MDTAlerte : TOzMMsgDlgType::MDTInformation, MDBOK);
}

} // namespace orv

/*
 * Passes the absence list's messaging requests to the functions held in FDialogues and covers for
 * those left empty. A missing template choice is told at once; a missing mail-merge dialog is
 * replaced by this object itself, which tells the user only when Ouvrir is called. Messages go
 * through Informer, so they share one kind of box.
 */
#include "app/mondes/absences/DialoguesMessagesProgramme.h"

#include "controls/socle/MessageOzm.h"
#include "mail/publipostage/InfosPublipostage.h"

#include <QPrinterInfo>

#include <utility>

namespace orv {

namespace {

QString MsgChoixModelesIndisponible()
{
    return QStringLiteral("Le choix des modèles de messages n'est pas disponible dans cette version.");
}

// Any medium other than MM_Lettre gets the SMS text.
QString MsgPublipostageIndisponible(TypeMediaMessage AMedia)
{
    return AMedia == TypeMediaMessage::MM_Lettre
               ? QStringLiteral("Le publipostage des lettres d'absence n'est pas disponible dans cette version.")
               : QStringLiteral("L'envoi des SMS d'absence n'est pas disponible dans cette version.");
}

QString TitreImpressionImpossible() { return QStringLiteral("Impression impossible !"); }
QString MsgAucuneImprimante() { return QStringLiteral("Aucune imprimante n'est disponible"); }

} // namespace

TDialoguesMessagesAbsencesProgramme::TDialoguesMessagesAbsencesProgramme(TDialoguesMessagesProgramme ADialogues)
    : FDialogues(std::move(ADialogues))
{
}

std::optional<bool> TDialoguesMessagesAbsencesProgramme::EnvoiSMSDisponible() const
{
    // Calling an empty std::function would throw; nullopt also keeps "nobody answers" apart from
    // an answer of false.
    if (!FDialogues.EnvoiSMSDisponible)
        return std::nullopt;
    return FDialogues.EnvoiSMSDisponible();
}

bool TDialoguesMessagesAbsencesProgramme::ChoisirModelesMessage(TypeMediaMessage AMedia,
                                                                const TModelesPreselectionnes& AModeles,
                                                                std::vector<int32_t>& ASelection)
{
    // Emptied before either path, so a caller never finds an old selection after a refusal.
    ASelection.clear();
    if (FDialogues.ChoisirModelesMessage)
        return FDialogues.ChoisirModelesMessage(AMedia, AModeles, ASelection);
    Informer(QString(), MsgChoixModelesIndisponible());
    return false;
}

void TDialoguesMessagesAbsencesProgramme::Informer(const QString& ATitre, const QString& ATexte)
{
    (void)OzmMessage(true, ATexte, ATitre, TOzMMsgDlgType::MDTInformation, MDBOK);
}

bool TDialoguesMessagesAbsencesProgramme::ImprimanteDisponible()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        return true;
    Informer(TitreImpressionImpossible(), MsgAucuneImprimante());
    return false;
}

IDialoguePublipostage* TDialoguesMessagesAbsencesProgramme::DialoguePublipostage(TypeMediaMessage AMedia)
{
    // Two cases fall through to this object: no function handed in, or a function that answers
    // null for this medium.
    if (FDialogues.DialoguePublipostage)
        if (IDialoguePublipostage* d = FDialogues.DialoguePublipostage(AMedia))
            return d;
    return this;
}

bool TDialoguesMessagesAbsencesProgramme::Ouvrir(TInfosPublipostage& AInfos)
{
    // The medium is read from the run, not from the earlier DialoguePublipostage call, so the run
    // must have it set.
    Informer(QString(), MsgPublipostageIndisponible(AInfos.MediaMessage()));
    return false;
}

} // namespace orv

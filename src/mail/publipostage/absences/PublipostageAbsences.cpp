/*
 * Turns a set of absences into a mail-merge run and hands it to the dialog of the chosen medium.
 * Each path ends in the function that takes a dictionary: it sets up the run, asks for the dialog
 * and lets a letter or SMS action process both. The selection functions first build that
 * dictionary, with a single FA_Selection entry made for the same medium that they pass on. The
 * result is the action's own answer, except that a letter without a printer stops before any
 * template is looked up.
 */
#include "mail/publipostage/absences/PublipostageAbsences.h"

#include "mail/publipostage/ActionPublipostage.h"
#include "mail/publipostage/absences/DialoguesMessagesAbsences.h"
#include "mail/publipostage/absences/InfosPublipostageOVAbsences.h"

#include <utility>

namespace orv {

namespace {

// The command of a run of absences: always available, no option.
template <class TBase>
class TActionAbsences final : public TBase
{
public:
    explicit TActionAbsences(IDialoguePublipostage* ADialogue) : TBase({}, {}, ADialogue) {}
    bool EstAccessible() const override { return true; }
    bool OptionsAutorisees() const override { return true; }
};

} // namespace

bool PubliposterDictionnaireAbsences(TBaseXiOV& ABase, IDialoguesMessagesAbsences& ADialogues, TypeMediaMessage AMedia,
                                     TDictionnaireAbsences ADictionnaire, const TOrigineAbsences& AOrigine)
{
    // The run is a local of this call, so its address is valid only until Traitement returns; the
    // dialog must be done with it by then.
    TInfosPublipostageOVAbsences infos(&ABase, AOrigine.Source);
    infos.SetGenreListeAbsences(AOrigine.GenreListe);
    // With the default origin Source is null, so no recipient filter is offered.
    infos.SetChoixFiltresDestinatairesAbsences(AOrigine.Source != nullptr);
    infos.Init(std::move(ADictionnaire));
    // The action sets the medium, fills the run and opens the dialog when the run has a source.
    IDialoguePublipostage* dialogue = ADialogues.DialoguePublipostage(AMedia);
    if (AMedia == TypeMediaMessage::MM_Lettre)
        return TActionAbsences<TSXActionPublipostageCourrier>(dialogue).Traitement(&infos);
    // Any medium other than MM_Lettre takes the SMS path.
    return TActionAbsences<TSXActionPublipostageSMS>(dialogue).Traitement(&infos);
}

bool PubliposterAbsencesCourrier(TBaseXiOV& ABase, IDialoguesMessagesAbsences& ADialogues,
                                 const std::vector<uint32_t>& AAbsences, const TOrigineAbsences& AOrigine)
{
    const TypeMediaMessage m = TypeMediaMessage::MM_Lettre;
    return PubliposterDictionnaireAbsences(ABase, ADialogues, m,
                                           {{TypeFiltrageAffichage::FA_Selection, ModelesMessagesAbsences(ABase, AAbsences, m)}},
                                           AOrigine);
}

bool PubliposterAbsencesSMS(TBaseXiOV& ABase, IDialoguesMessagesAbsences& ADialogues,
                            const std::vector<uint32_t>& AAbsences, const TOrigineAbsences& AOrigine)
{
    const TypeMediaMessage m = TypeMediaMessage::MM_SMS;
    return PubliposterDictionnaireAbsences(ABase, ADialogues, m,
                                           {{TypeFiltrageAffichage::FA_Selection, ModelesMessagesAbsences(ABase, AAbsences, m)}},
                                           AOrigine);
}

bool PubliposterAbsences(TBaseXiOV& ABase, IDialoguesMessagesAbsences& ADialogues, const std::vector<uint32_t>& AAbsences,
                         TypeMediaMessage AMedia, const TOrigineAbsences& AOrigine)
{
    if (AMedia == TypeMediaMessage::MM_Lettre) {
        // A false here looks the same to the caller as a dialog that did not carry out the run.
        if (!ADialogues.ImprimanteDisponible())
            return false;
        return PubliposterAbsencesCourrier(ABase, ADialogues, AAbsences, AOrigine);
    }
    return PubliposterAbsencesSMS(ABase, ADialogues, AAbsences, AOrigine);
}

} // namespace orv

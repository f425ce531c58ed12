/*
 * Decides when the mail-merge actions are offered and where a label run goes. The letter and SMS
 * actions apply the same two tests: no consultation mode, and every recipient group among their
 * options available in the base. Labels inherit both tests from the letter action and replace only
 * the dialog step. The answers are asked of the world at each call, so they follow its current
 * state.
 */
#include "screens/messagerie/publipostage/ActionsPublipostageOV.h"

#include "screens/messagerie/publipostage/MondeActionsPublipostage.h"

#include <algorithm>
#include <utility>

namespace orv {

// Each requested option can only veto: one unavailable group refuses the whole action. With {0,
// 2}, a base with students but no room with an e-mail address gives false. Numbers other than 0, 1
// and 2 are ignored.
bool OptionsPublipostageAutorisees(IMondeActionsPublipostage& AMonde, const std::vector<uint32_t>& AOptions)
{
    const auto contient = [&AOptions](uint32_t AOption) {
        return std::find(AOptions.begin(), AOptions.end(), AOption) != AOptions.end();
    };
    // Students need both the management by students and at least one student.
    if (contient(0) && (!AMonde.GestionParEleves() || AMonde.NombreEleves() == 0))
        return false;
    if (contient(1)) {
        const TypeGenreListe genre = AMonde.GenreListeCourante();
        const bool classesOuSalles = genre == TypeGenreListe::GL_Classe || genre == TypeGenreListe::GL_Salle;
        // Three conditions together: a list of classes or rooms, the teaching-team display at
        // level 2, and resources that have teachers. The cheap test on the list kind comes first
        // and spares the other calls.
        if (!(classesOuSalles && AMonde.IdentifiantNiveau(2) == u"INTERVENANT" && AMonde.RessourcesAvecIntervenants()))
            return false;
    }
    if (contient(2) && !AMonde.SalleAvecEmail())
        return false;
    return true;
}

TSXActionPublipostageCourrierOV::TSXActionPublipostageCourrierOV(IMondeActionsPublipostage& AMonde,
                                                                 TFabriqueInfos AFabriqueInfos,
                                                                 std::vector<uint32_t> AOptions,
                                                                 IDialoguePublipostage* ADialogue)
    : TSXActionPublipostageCourrier(std::move(AFabriqueInfos), std::move(AOptions), ADialogue), FMonde(AMonde)
{
}

bool TSXActionPublipostageCourrierOV::EstAccessible() const { return !FMonde.ModeConsultation(); }

bool TSXActionPublipostageCourrierOV::OptionsAutorisees() const
{
    return OptionsPublipostageAutorisees(FMonde, OptionsPublipostage());
}

TSXActionPublipostageSMSOV::TSXActionPublipostageSMSOV(IMondeActionsPublipostage& AMonde, TFabriqueInfos AFabriqueInfos,
                                                       std::vector<uint32_t> AOptions, IDialoguePublipostage* ADialogue)
    : TSXActionPublipostageSMS(std::move(AFabriqueInfos), std::move(AOptions), ADialogue), FMonde(AMonde)
{
}

bool TSXActionPublipostageSMSOV::EstAccessible() const { return !FMonde.ModeConsultation(); }

bool TSXActionPublipostageSMSOV::OptionsAutorisees() const
{
    return OptionsPublipostageAutorisees(FMonde, OptionsPublipostage());
}

// No dialog is handed to the base because ShowDialog is overridden below and does not use one.
TSXActionPublipostageEtiquette::TSXActionPublipostageEtiquette(IMondeActionsPublipostage& AMonde,
                                                               TFabriqueInfos AFabriqueInfos,
                                                               std::vector<uint32_t> AOptions)
    : TSXActionPublipostageCourrierOV(AMonde, std::move(AFabriqueInfos), std::move(AOptions), nullptr)
{
}

bool TSXActionPublipostageEtiquette::ShowDialog(TInfosPublipostage& AInfos)
{
    // The print dialog's answer is returned unchanged as the result of the dialog step.
    return Monde().OuvrirImpressionEtiquettes(AInfos);
}

} // namespace orv

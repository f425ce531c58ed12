/*
 * Traitement obtains a run description, prepares it and hands it to the dialog, answering false at
 * the first step that gives nothing. GetInfosPublipostage prepares the caller's description and
 * one made by the factory in the same way; the subclass supplies the medium through
 * GetMediaMessage.
 */
#include "mail/publipostage/ActionPublipostage.h"

#include "mail/publipostage/InfosPublipostage.h"

#include <utility>

namespace orv {

TSXActionPublipostage::TSXActionPublipostage(TFabriqueInfos AFabriqueInfos, std::vector<uint32_t> AOptionsPublipostage,
                                             IDialoguePublipostage* ADialogue)
    : FFabriqueInfos(std::move(AFabriqueInfos)), FOptionsPublipostage(std::move(AOptionsPublipostage)),
      FDialogue(ADialogue)
{
}

bool TSXActionPublipostage::ShowDialog(TInfosPublipostage& AInfos)
{
    return FDialogue && FDialogue->Ouvrir(AInfos);
}

TInfosPublipostage* TSXActionPublipostage::GetInfosPublipostage(TInfosPublipostage* AInfos,
                                                                Possede<TInfosPublipostage>& ACree)
{
    TInfosPublipostage* infos = AInfos;
    if (!infos) {
        // Calling an empty std::function throws, so it is tested first.
        if (!FFabriqueInfos) {
            return nullptr;
        }
        ACree = FFabriqueInfos();
        infos = ACree.get();
        if (!infos) {
            return nullptr;
        }
    }
    // The medium is set first, so that it is already known when the description fills itself.
    infos->SetMediaMessage(GetMediaMessage());
    infos->RemplirDonnees();
    return infos;
}

bool TSXActionPublipostage::Traitement(TInfosPublipostage* AInfos)
{
    // A description made here is held by `cree` and freed on every way out.
    Possede<TInfosPublipostage> cree;
    TInfosPublipostage* infos = GetInfosPublipostage(AInfos, cree);
    // The source count is read after the filling, and the dialog comes last so that an empty run
    // does not open it.
    return infos && infos->NombreAffichagesSource() > 0 && ShowDialog(*infos);
}

} // namespace orv

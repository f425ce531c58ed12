/*
 * Builds the pieces the framework needs to open the users base: the list of file formats, and for
 * the single-workstation case a memory base paired with its database object. The memory base is
 * made first because the database object and the interventions both receive its pointer.
 */
#include "users/fichier/InstanciateurBaseUTI.h"

#include "platform/rtl/Possede.h"
#include "users/base/InterventionsBaseUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/fichier/FormattersUtilisateurs.h"
#include "users/fichier/NetBaseUtilisateursOV.h"

namespace orv {

IPtr<IListeNetFormatterClass> TInstanciateurBaseUTI::DonnerListeNetFormatterClass()
{
    return IPtr<IListeNetFormatterClass>(CreerPartage<TListeNetFormatterClassBaseUtilisateurs>().get());
}

void TInstanciateurBaseUTIMono::Instancier(uint32_t ARang, Possede<TBaseXi>& ABaseXi,
                                           Possede<INetBase>& ANetBase)
{
    Possede<TBaseXiUtilisateursOV> base = TBaseXi::CreerBase<TBaseXiUtilisateursOV>(ARang, Mode());
    Possede<TNetBaseUtilisateursOV> net =
        Creer<TNetBaseUtilisateursOV>(ARang, base.get(), 0u, nullptr, nullptr, nullptr);
    net->AffecterListeNetFormatterClass(DonnerListeNetFormatterClass());
    // The fourth version number completes the 3.0.0 set by the constructor, giving 3.0.0.1.
    base->FXiProfilServeur->FMonoProfil = true;
    net->InitVersion(QStringLiteral("ORVANEL"), 1);
    net->DefinirInterventions(IPtr<IInterventionsBaseUtilisateurs>(CreerPartage<TInterventionsBaseUtilisateursOV>(base.get()).get()));
    net->FAutoriseVerrouillageLectureSeule = true;
    // Ownership passes to the caller only once both objects are configured, so an exception raised
    // earlier leaves the two outputs untouched.
    ABaseXi = std::move(base);
    ANetBase = std::move(net);
}

} // namespace orv

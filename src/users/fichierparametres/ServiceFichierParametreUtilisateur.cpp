/*
 * Deletes one of two per-user files, settings or print settings, whose names come from the net
 * base. Both public operations only choose the name and hand over to Supprimer, which fills the
 * two flags, refuses for the connected user and otherwise removes the file. An empty result
 * therefore does not prove a deletion: the caller must read the flags too.
 */
#include "users/fichierparametres/ServiceFichierParametreUtilisateur.h"

#include "core/serialisation/Erreur.h"
#include "data/base/NetBase.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/Messages.h"

#include <QFile>
#include <QFileInfo>

namespace orv {

void TServiceFichierParametreUtilisateur::DefinirProxies()
{
    // The proxy is registered under the interface's IID, with the visibility constant declared
    // beside the interface.
    EnregistrerProxy(IServiceFichierParametreUtilisateur::IID, CreerPartage<TProxyServiceLocal>(),
                     VisibiliteFichierParametreUtilisateur);
}

IPtr<IResultat> TServiceFichierParametreUtilisateur::SupprimerFichierParametreUtilisateur(uint32_t AIdentUtilisateur,
                                                                                         bool& AUtilisateurConnecte,
                                                                                         bool& AFichierInexistant)
{
    return Supprimer(FNetBase->GetNomFichierInfosUtilisateur(0, AIdentUtilisateur), AIdentUtilisateur,
                     AUtilisateurConnecte, AFichierInexistant);
}

IPtr<IResultat> TServiceFichierParametreUtilisateur::SupprimerFichierParametreImpression(uint32_t AIdentUtilisateur,
                                                                                        bool& AUtilisateurConnecte,
                                                                                        bool& AFichierInexistant)
{
    return Supprimer(FNetBase->GetNomFichierImpressionUtilisateur(0, AIdentUtilisateur), AIdentUtilisateur,
                     AUtilisateurConnecte, AFichierInexistant);
}

IPtr<IResultat> TServiceFichierParametreUtilisateur::Supprimer(const QString& ANomFichier, uint32_t AIdentUtilisateur,
                                                               bool& AUtilisateurConnecte, bool& AFichierInexistant)
{
    // Both flags are computed before any return, so they are set whatever the outcome, and both
    // can be true together. exists() follows links and is false for a dangling one, hence the
    // second test.
    const QFileInfo info(ANomFichier);
    // A link counts as the file, even when what it points to is gone.
    AFichierInexistant = !info.exists() && !info.isSymLink();
    // The connected user of the base served.
    const auto* base = dynamic_cast<const TBaseXiOV*>(BaseXi());
    // Stays null when the base is absent or of another type, and nobody then counts as connected.
    IGestionUtilisateurConnecte* connecte = base ? base->InfosUtilisateurConnecte() : nullptr;
    // Ident 0 never matches, even if the connected user's own ident is 0.
    AUtilisateurConnecte = connecte && AIdentUtilisateur != 0 && connecte->GetIdent() == AIdentUtilisateur;
    if (AUtilisateurConnecte || AFichierInexistant)
        return {};
    // QFile::remove unlinks a symbolic link itself and never follows it.
    if (!QFile::remove(ANomFichier))
        return IPtr<IResultat>(CreerPartage<TErreur>(fichierparametres::MsgSuppressionImpossible().arg(ANomFichier)));
    // Reached only after a successful removal, with both flags false: that is how a caller tells a
    // deletion from the early return above.
    return {};
}

} // namespace orv

#pragma once
// The service that deletes a user's settings file, or his print-settings file, of the base it
// serves, so that he starts again from the defaults. The files of the connected user are never
// deleted: the program rewrites them when he leaves. Without a registry of connections (this
// edition has none) "connected" means the user the base served is opened for (its
// InfosUtilisateurConnecte); over a base that is no timetable base, nobody.
//
// A failed deletion is an error result naming the file; a file that is a symbolic link is
// removed as a link, never what it points to. Both operations are allowed while the base is in
// temporary consultation and in exclusive mode (special authorisations 12) and the service is
// offered to every kind of client (visibility -1).
//
//   (void)CreerPartage<TServiceFichierParametreUtilisateur>(liste, netBase, baseXi);
//   IPtr<IResultat> r = service->SupprimerFichierParametreUtilisateur(ident, connecte, inexistant);
//
// Threads: the user-interface thread only.

#include "core/serialisation/Resultat.h"
#include "data/services/ServicesBase.h"

#include <cstdint>

namespace orv {

class TNetBase;

struct IServiceFichierParametreUtilisateur : virtual IInterface
{
    ORV_INTERFACE("{AB9BA197-755A-493D-8F91-BEEE1D5A671B}")
    // AIdentUtilisateur: the user's ident in the users base. None on success or when nothing
    // was to be deleted (see the two flags).
    [[nodiscard]] virtual IPtr<IResultat> SupprimerFichierParametreUtilisateur(uint32_t AIdentUtilisateur,
                                                                               bool& AUtilisateurConnecte,
                                                                               bool& AFichierInexistant) = 0;
    [[nodiscard]] virtual IPtr<IResultat> SupprimerFichierParametreImpression(uint32_t AIdentUtilisateur,
                                                                              bool& AUtilisateurConnecte,
                                                                              bool& AFichierInexistant) = 0;
};

inline constexpr int32_t AutorisationsSpecialesFichierParametreUtilisateur = 12;
inline constexpr int32_t VisibiliteFichierParametreUtilisateur = -1;

class TServiceFichierParametreUtilisateur : public TServicesBase, public virtual IServiceFichierParametreUtilisateur
{
public:
    TServiceFichierParametreUtilisateur(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                        TBaseXi* ABaseXi)
        : TServicesBase(AListeProxies, ABaseXi), FNetBase(ANetBase)
    {
    }
    ORV_INTERFACES(TServicesBase, IServiceFichierParametreUtilisateur)

    IPtr<IResultat> SupprimerFichierParametreUtilisateur(uint32_t AIdentUtilisateur, bool& AUtilisateurConnecte,
                                                         bool& AFichierInexistant) override;
    IPtr<IResultat> SupprimerFichierParametreImpression(uint32_t AIdentUtilisateur, bool& AUtilisateurConnecte,
                                                        bool& AFichierInexistant) override;

protected:
    void DefinirProxies() override;

private:
    IPtr<IResultat> Supprimer(const QString& ANomFichier, uint32_t AIdentUtilisateur, bool& AUtilisateurConnecte,
                              bool& AFichierInexistant);

    TNetBase* FNetBase;
};

} // namespace orv

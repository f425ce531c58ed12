#pragma once
// TCandidatsDestinataires: what the recipient chooser of booking requests works on, without its
// widgets. The candidates are the users who administer or may modify under the current server
// profile and the user groups of administration or modification rights; they are listed users
// without a group first, then each group followed by its users, groups by number and users by
// name. Each candidate counts the chosen requests it already receives, which gives its initial
// tick (none, all, or undetermined). Recipients of the requests that are no longer candidates
// are kept aside: the first successful addition removes them from every chosen request.
//
//   TCandidatsDestinataires c(contexte, {12, 13});
//   c.Appliquer(lignesCochees, lignesDecochees, memo);   // then the list is refreshed
//
// A failed addition or removal is told once, in one message with every service's reason.
// Threads: the user-interface thread only.

#include "controls/selection/OptionsSelec.h"
#include "core/objet/IPtr.h"
#include "domain/cours/Administre.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct IServiceDemandeReservation;

struct TCandidatDestinataire
{
    // The copy in the base of the user or the group.
    TypeAdministre Administre;
    // A user's rank in the users' name order; 0 for a group.
    uint32_t RangUtilisateur = 0;
    // A group's number in the users base; a user's group for the profile (0: none).
    uint32_t NumeroGroupePourIndex = 0;
    // How many chosen requests already have it as recipient.
    int32_t NombreUtilisation = 0;
    QString Nom;
};

struct TContexteDestinatairesDemandes
{
    // The users and groups that may receive requests, in any order.
    std::vector<TCandidatDestinataire> Candidats;
    // The recipients of a request (users and groups).
    std::function<TypeTableauAdministre(uint32_t ADemande)> Destinataires;
    // A request's own transfer reason.
    std::function<QString(uint32_t ADemande)> MotifTransfert;
    // The request service of the open base; null: nothing can be sent.
    std::function<IPtr<IServiceDemandeReservation>()> Service;
    // The connected user's copy, who transfers.
    uint32_t CopieUtilisateurConnecte = 0;
    // The single message box of the failures.
    std::function<void(const QString& AMessage)> Message;
};

class TCandidatsDestinataires
{
public:
    TCandidatsDestinataires(TContexteDestinatairesDemandes AContexte, std::vector<uint32_t> ADemandes);

    const std::vector<TCandidatDestinataire>& Candidats() const { return FCandidats; }
    int32_t NombreLignes() const { return int32_t(FCandidats.size()); }
    // A user's row: two spaces and the name; a group's: its name, in bold.
    QString Texte(int32_t ALigne, bool& AGras) const;
    TypeEtatCoche CocheInitiale(int32_t ALigne) const;
    // The reason of the only request, or the text that stands for each request's own reason.
    QString MotifInitial() const;
    const TypeTableauAdministre& HorsListe() const { return FHorsListe; }

    // The rows ticked and unticked by the user, then the reason as the memo holds it.
    void Appliquer(const std::vector<int32_t>& ALignesPlus, const std::vector<int32_t>& ALignesMoins,
                   const QString& AMotif);

private:
    // The users and groups of one administered party, as the service takes them.
    void Envoyer(bool AAjout, const TypeTableauAdministre& AAdministres, QStringList& AEchecs, bool& AReussi);

    TContexteDestinatairesDemandes FContexte;
    std::vector<uint32_t> FDemandes;
    std::vector<TCandidatDestinataire> FCandidats;
    // Recipients of the requests that are not candidates, removed at the first addition.
    TypeTableauAdministre FHorsListe;
};

} // namespace orv

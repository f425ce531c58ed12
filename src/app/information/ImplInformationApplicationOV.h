#pragma once
// The product's application information: the version texts by network kind and the main
// window's title. What the title says of the connected user and of the open base comes from the
// sources handed in (the application object gives them; without them the title is the version).
//
//   IPtr<TInformationApplicationOV> i = TInformationApplicationOV::CreerStandard();
//   i->StrVersionOV(4, false, TypeApplicationReseau::AR_Defaut, true);   // "ORVANEL  2011 - 0.2.8"
//
// Threads: read-only after construction (the sources are called on the user-interface thread).
//
// The maker's information service:
// The news and the update check talk to one SOAP 1.1 service through
// `app/infosdyn/ClientSoapInfos.h`; its address, XML namespace and identifying token are session
// settings, empty by default, and with no address nothing is ever sent. Only http and https
// addresses are called, redirections are not followed, a call gives up after
// `TReglagesServiceEditeur::DelaiMs` and refuses answers above `TailleMaxReponse`. Tests run the
// real client against `app/testing/ServeurSoapEssai.h` on the loopback.
//
// - **News request.** It runs on a detached worker thread with its own network manager. What it
//   writes (the cache file) is guarded by a shared state (`TEtatRequeteInfosDyn`) that the worker
//   and the manager both hold: a manager that goes away marks it abandoned (waiting for a cache
//   write under way) and lets go; the worker then writes nothing and frees the state with its last
//   reference. The manager never waits for the network. The cache is written whole through
//   `QSaveFile`. The user-interface thread reads the cache only once the worker said it ended.
//
// - **Received HTML.** The news window renders through a `QTextDocument` that loads no resource at
//   all (no remote or local picture or style sheet: the document reads local files itself when its
//   browser answers nothing, so the refusal sits in the document), and no script runs in a
//   `QTextBrowser`. Links and menu entries go through `OuvrirURLAutorisee`
//   (`app/information/OuvreurURL.h`): news links open for http, https and mailto only, menu entries
//   and update pages for http and https only; the opener is replaceable for tests.
//
// - **Updates.** A downloaded Windows installer has no meaning on this system and nothing downloaded
//   is ever run: the dialog's download button opens the update's page; `MAJAuto` never answers that
//   an installation runs. A program whose folder is on a network file system (NFS, SMB/CIFS, NCP,
//   AFS, Coda, 9P, FUSE) never asks.
//
// - **Licence words.** A news item is for this program when its "licence" list names none of the
//   words the program knows ("normal", "tous", "demo", "vs", "evaluation"), or names "normal" or
//   "tous".
//
// - **Read marks** are kept per login under the hexadecimal text of the login's enciphered block as
//   the users file holds it; the cache's user entries are found by comparing that attribute, never
//   by building a path from it.

#include "app/information/ImplInformationApplication.h"

#include <functional>

namespace orv {

// What the title shows beyond the version.
struct TSourcesTitre
{
    // The connected user's name (its login when the name is empty) and whether he is in
    // modification; false when nobody is logged in.
    std::function<bool(QString& ANom, bool& AEnModification)> Utilisateur;
    // The file name of the base of rank 0 and whether it is modified; false when none is loaded
    // or it has no file name.
    std::function<bool(QString& ANomFichier, bool& AModifiee)> Base;
};

class TInformationApplicationOV : public TInformationApplication, public virtual IInformationApplicationOV
{
public:
    ORV_INTERFACES(TInformationApplication, IInformationApplicationOV)

    TInformationApplicationOV(const QString& ANomProduit, TypeApplicationReseau AGenre, const QString& ANomApplication,
                              const QString& ANomLogicielMajFtp, const QString& AIDNomComposant);

    // The edition's information: ORVANEL 9.0.2.8, "Riredivod", single-workstation kind.
    static IPtr<TInformationApplicationOV> CreerStandard(TSourcesTitre ASources = {});

    void SetSourcesTitre(TSourcesTitre ASources) { FSources = std::move(ASources); }

    TypeApplicationReseau GetGenreApplicationReseau() override { return FGenreApplicationReseau; }
    // The product's own text at level 4 with the name, whatever level and label are asked.
    QString NumeroVersionEnChaine(const TypeVersion& AVersion, int32_t ANiveau, const QString& ALibelleForce) override;
    QString StrVersionOV(const TypeVersion& AVersion, int32_t ANiveau, TypeApplicationReseau AApplicationReseau,
                         bool AAvecNomApplication, bool AAvecDetailReseau) override;
    QString StrVersionOV(int32_t ANiveau, bool AAvecDetailReseau, TypeApplicationReseau AApplicationReseau,
                         bool AAvecNomApplication) override;
    QString StrTitreApplicationOV() override;

private:
    TypeApplicationReseau FGenreApplicationReseau;
    TSourcesTitre FSources;
};

} // namespace orv

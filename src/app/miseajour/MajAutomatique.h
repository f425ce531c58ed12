#pragma once
// The update check: asks the maker's information service which version is current, and shows
// the offer in the update dialog. On this system nothing downloaded is ever run: the offer leads
// to the update's page, MAJAuto never answers that an installation runs, and start-up goes on.
// At start-up the check is quiet (only a newer version is shown) and skipped when the program
// runs from a network file system, when "MAJ Automatique" is "0" or when the service cannot be
// reached; asked from the menu it explains connection failures.
//
//   TContexteMaj c;                       // settings, options, folder of the program
//   TMajLogicielSW::MAJAuto(c, true, true, QStringLiteral("ovm"), 0, 9, 0, 2, 8, {MajOR_VersionSuperieure});
//
// Threads: the user-interface thread only (the service call waits in a local event loop).

#include "app/miseajour/OptionsMajAutoServiceWeb.h"

#include "app/infosdyn/ReglagesServiceEditeur.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace orv {

class TFicheSkinMAJAuto;

ORV_DECLARER_EXCEPTION(EExceptionControleVersion, Exception)
ORV_DECLARER_EXCEPTION(EExceptionControleVersionNonProduite, Exception)
ORV_DECLARER_EXCEPTION(EExceptionMauvaiseConnection, Exception)
ORV_DECLARER_EXCEPTION(EExceptionCreationXmlDemande, Exception)
ORV_DECLARER_EXCEPTION(EExceptionReceptionXml, Exception)

enum TypeMajOptionRecherche : uint8_t
{
    MajOR_VersionSuperieure = 1u << 0,
    MajOR_VersionExacte = 1u << 1,
};
using TypeMajOptionsRecherche = uint8_t;

// What the check needs of its surroundings, handed in.
struct TContexteMaj
{
    TReglagesServiceEditeur Reglages;
    TypeOptionsMajAutoServiceWeb Options;
    // The program's folder (network file system: never asks).
    QString DossierProgramme;
    // Whether the service can be reached (its host resolves); by default a name look-up.
    std::function<bool()> InternetConnecte;
    // Shows the dialog modally; by default the dialog's own modal loop.
    std::function<void(TFicheSkinMAJAuto&)> AfficherDialogue;
    // The running program's identifiers (the application information's, when registered).
    QString IDNomProduit = QStringLiteral("ORVANEL");
    QString IDNomComposant = QStringLiteral("RIREDIVOD");
    QString Millesime = QStringLiteral("2011");
};

// The answer of the service.
struct TReponseMaj
{
    QString UrlDetailMAJ;
    QString UrlMAJ;
    QString VersionCommerciale;
    QString DateMAJ;
    int32_t Version = 0;
    int32_t SousVersion = 0;
    int32_t Release = 0;
    int32_t SousRelease = 0;
};

class TMAJAuto
{
public:
    TMAJAuto(const TContexteMaj& AContexte, bool ALancement, TypeMajOptionsRecherche AOptions, uint16_t AVersion,
             uint16_t ASousVersion, uint16_t ARelease, uint16_t ASousRelease, const QString& ALangue,
             const QString& AProduit);
    ~TMAJAuto();

    // Asks, then shows the offer (or, asked from the menu, that the program is up to date).
    // Always false here: nothing is installed.
    bool MettreAJour();
    void DemanderUrlMaj();
    bool MiseAJourNecessaire() const;
    // The request's XML text.
    QString DemandeXml() const;
    const TReponseMaj& Reponse() const { return FReponse; }
    TFicheSkinMAJAuto& Fiche() { return *FFiche; }

private:
    const TContexteMaj& FContexte;
    bool FLancement;
    TypeMajOptionsRecherche FOptions;
    uint16_t FVersion, FSousVersion, FRelease, FSousRelease;
    QString FLangue;
    QString FProduit;
    TReponseMaj FReponse;
    Possede<TFicheSkinMAJAuto> FFiche;
};

class TMajLogicielSW
{
public:
    // ALangue: the interface language (0 to 7 give "fr" to "ar"). False in every case here.
    static bool MAJAuto(const TContexteMaj& AContexte, bool AAutorisation, bool ALancement, const QString& ALogiciel,
                        uint8_t ALangue, uint16_t AVersion, uint16_t ASousVersion, uint16_t ARelease,
                        uint16_t ASousRelease, TypeMajOptionsRecherche AOptions);
    static bool EnTest(const TContexteMaj& AContexte) { return AContexte.Options.UrlTestActive; }
    // "MAJ Automatique" of the session settings: "0" is off, anything else on.
    static bool AlerteMajActive();
    static void SetAlerteMajActive(bool AActive);
    // The address the check calls.
    static QString AdresseService(const TContexteMaj& AContexte);
};

// Why the service could not be reached, then "Détails : " and ADetails when given.
QString DiagnosticConnexion(const TContexteMaj& AContexte, const QString& ADetails);

} // namespace orv

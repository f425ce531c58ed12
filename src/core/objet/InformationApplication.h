#pragma once
// The description of the running program, registered at start-up in the extension registry under
// IInformationApplication (and IInformationApplicationOV by the product) and read everywhere
// through DonnerInformationApplication / DonnerInformationApplicationOV, which answer nothing
// when nothing is registered.
//
// Threads: the application information is set at start-up and only read afterwards, from any
// thread.

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "core/objet/TypeProduitSarvex.h"
#include "core/objet/TypeVersion.h"

#include <QString>

#include <cstdint>

namespace orv {

enum class TypeApplicationSarvex : uint8_t
{
    TA_Riredivod,
    TA_Client,
    TA_Serveur,
    TA_Relais,
    TA_ServeurHTTP,
    TA_Controleur,
    TA_ServiceWeb,
    TA_ClientAdministration,
    TA_Kelvane,
    TA_Undefined,
};

enum class TypeApplicationReseau : uint8_t
{
    AR_Defaut,
    AR_Riredivod,
    AR_Controleur,
    AR_Serveur,
    AR_Client,
    AR_ServeurHttp,
    AR_ServiceWeb,
};

struct IInformationApplication : virtual IInterface
{
    ORV_INTERFACE("{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}")
    virtual TypeApplicationSarvex GetTypeApplication() = 0;
    virtual TypeVersion GetVersion() = 0;
    virtual QString GetNomProduit() = 0;
    // The application's name (used in messages such as those of the service installation).
    virtual QString GetNomApplication() = 0;
    // The name used in messages exchanged with the timetable product.
    virtual QString GetNomOzmMessage() = 0;
    // The version text built by TypeVersion::EnChaine with the name.
    virtual QString NumeroVersionEnChaine(const TypeVersion& AVersion, int32_t ANiveau,
                                          const QString& ALibelleForce) = 0;
    virtual QString GetIDNomProduit() = 0;
    virtual QString GetIDNomComposant() = 0;
    // The software name used by the automatic update.
    virtual QString GetNomLogicielMajFtp() = 0;
    // The vintage (year of the edition).
    virtual QString GetMillesime() = 0;
    // The language of the automatic update.
    virtual QString GetLangueMaj() = 0;
    virtual TypeProduitSarvex GetTypeProduitSarvex() = 0;
};

struct IInformationApplicationOV : virtual IInformationApplication
{
    ORV_INTERFACE("{F6BACC38-8FD3-4EDD-83A2-952E0B6939AA}")
    virtual TypeApplicationReseau GetGenreApplicationReseau() = 0;
    // The product's version text of AVersion; AApplicationReseau AR_Defaut means the
    // application's own network kind.
    virtual QString StrVersionOV(const TypeVersion& AVersion, int32_t ANiveau,
                                 TypeApplicationReseau AApplicationReseau, bool AAvecNomApplication,
                                 bool AAvecDetailReseau) = 0;
    // The same for the running version.
    virtual QString StrVersionOV(int32_t ANiveau, bool AAvecDetailReseau,
                                 TypeApplicationReseau AApplicationReseau, bool AAvecNomApplication) = 0;
    // The main window's title.
    virtual QString StrTitreApplicationOV() = 0;
};

inline IPtr<IInformationApplication> DonnerInformationApplication()
{
    return DonnerExtension<IInformationApplication>();
}

inline IPtr<IInformationApplicationOV> DonnerInformationApplicationOV()
{
    return DonnerExtension<IInformationApplicationOV>();
}

} // namespace orv

#pragma once
// The description of the running program behind IInformationApplication: names, version,
// vintage and the identifiers sent to the maker's services. Set once by the constructor and only
// read afterwards.
//
//   IPtr<TInformationApplication> i = CreerPartage<TInformationApplication>(QStringLiteral("ORVANEL"), v);
//
// Threads: read-only after construction; any thread may read it.

#include "core/objet/InformationApplication.h"
#include "core/objet/ObjetInterfacable.h"

namespace orv {

class TInformationApplication : public TObjetInterfacable, public virtual IInformationApplication
{
public:
    ORV_INTERFACES(TObjetInterfacable, IInformationApplication)

    TInformationApplication(const QString& AIDNomProduit, const TypeVersion& AVersion);

    TypeApplicationSarvex GetTypeApplication() override { return FTypeApplicationSarvex; }
    TypeVersion GetVersion() override { return FVersion; }
    QString GetNomProduit() override { return FNomProduit; }
    QString GetNomApplication() override { return FNomApplication; }
    QString GetNomOzmMessage() override { return FNomOzmMessage; }
    // The generic version text (TypeVersion::EnChaine with the name).
    QString NumeroVersionEnChaine(const TypeVersion& AVersion, int32_t ANiveau, const QString& ALibelleForce) override;
    QString GetIDNomProduit() override { return FIDNomProduit; }
    QString GetIDNomComposant() override { return FIDNomComposant; }
    QString GetNomLogicielMajFtp() override { return FNomLogicielMajFtp; }
    QString GetMillesime() override { return FMillesime; }
    QString GetLangueMaj() override { return FLangueMaj; }
    TypeProduitSarvex GetTypeProduitSarvex() override { return FTypeProduitSarvex; }

protected:
    TypeApplicationSarvex FTypeApplicationSarvex = TypeApplicationSarvex::TA_Undefined;
    TypeVersion FVersion;
    QString FNomProduit;
    QString FNomApplication;
    QString FNomOzmMessage;
    QString FMillesime;
    QString FIDNomProduit;
    QString FIDNomComposant;
    QString FNomLogicielMajFtp;
    QString FLangueMaj;
    TypeProduitSarvex FTypeProduitSarvex{};
};

} // namespace orv

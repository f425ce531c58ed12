#pragma once
// Test helpers of the external files: a temporary base folder with the product's configuration
// of the kinds, and the reading and writing of the files the tests look at.
//
//   TDossierBaseEssai d;                  // <tmp>/Lycée.orv, root <tmp>/Lycée
//   TXiFichierExterne t;
//   d.Configurer(t);                      // kinds 1 to 5 under the root
//   d.Ecrire(d.Racine() + "/FormatImp/Annuel.mimp", "...");

#include "core/serialisation/FluxSerialisable.h"
#include "domain/fichierexterne/ConfigurationFichierExterne.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/fichierexterne/ResultatFichierExterne.h"
#include "platform/rtl/Possede.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace orv::test {

class TDossierBaseEssai
{
public:
    QString NomBase() const { return FDossier.path() + QStringLiteral("/Lycée.orv"); }
    QString Dossier() const { return FDossier.path(); }
    QString Racine() const { return FDossier.path() + QStringLiteral("/Lycée"); }

    void Configurer(TXiFichierExterne& ATable, TBaseXi* ABase = nullptr) const
    {
        ATable.SetInstanciateurConfiguration(CreerPartage<TInstanciateurConfigurationFichierExterneOV>(ABase));
        ATable.ResetConfiguration(NomBase());
    }

    static bool Ecrire(const QString& AChemin, const QByteArray& AOctets)
    {
        if (!QDir().mkpath(QFileInfo(AChemin).absolutePath()))
            return false;
        QFile f(AChemin);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(AOctets) == AOctets.size();
    }
    // The file's bytes; "<absent>" when it cannot be read.
    static QByteArray Lire(const QString& AChemin)
    {
        QFile f(AChemin);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArrayLiteral("<absent>");
        return f.readAll();
    }

private:
    QTemporaryDir FDossier;
};

inline Possede<TFluxSerialisable> FluxDe(const QByteArray& AOctets)
{
    auto f = FairePossede<TFluxSerialisable>();
    f->SetDonnees(AOctets);
    return f;
}

// The outcome of the file result that the action raised; CRFEX_OK when it raised nothing, none
// for a failure that is no file result.
inline std::optional<TypeCompteRenduActionFichierExterne> CompteRenduLeve(const std::function<void()>& AAction)
{
    try {
        AAction();
    } catch (...) {
        TypeCompteRenduActionFichierExterne c = TypeCompteRenduActionFichierExterne::CRFEX_OK;
        if (CompteRenduDeException(std::current_exception(), c))
            return c;
        return std::nullopt;
    }
    return TypeCompteRenduActionFichierExterne::CRFEX_OK;
}

} // namespace orv::test

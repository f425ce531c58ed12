#pragma once
// For tests: plain text fields of the engine. The import field keeps the text it is given (a
// value counts as given when not empty) and fails as a field would: "!" raises an engine error,
// "?" an error of another kind (a failed conversion), which the correspondence wraps. The export
// field gives the text it holds.
//
//   auto nom = Creer<test::TChampImportTexteEssai>("NOM", true);

#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/ChampImport.h"
#include "exchange/moteur/ExceptionsImportExport.h"

#include <QString>

namespace orv::test {

class TChampImportTexteEssai : public TChampImport
{
public:
    TChampImportTexteEssai(const QString& ANom, bool AEstObligatoire, bool AAssociationMultiple = false)
        : TChampImport(ANom, AEstObligatoire), FAssociationMultiple(AAssociationMultiple)
    {
    }

    void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport&, bool AAutoCorrection) override
    {
        const QString texte = AVal.toString();
        if (texte == QLatin1String("!"))
            throw EExceptionImportExport(QStringLiteral("Valeur refusée"));
        if (texte == QLatin1String("?"))
            throw EConvertError(QStringLiteral("'?' n'est pas une valeur entière valide"));
        Val = texte;
        AutoCorrection = AAutoCorrection;
    }
    bool ValeurEstRenseignee() const override { return !Val.isEmpty(); }
    void InitialiserValeur() override
    {
        TChampImport::InitialiserValeur();
        Val.clear();
    }
    bool AutoriseAssociationMultiple() const override { return FAssociationMultiple; }

    QString Val;
    bool AutoCorrection = false;

private:
    bool FAssociationMultiple;
};

class TChampExportTexteEssai : public TChampExport
{
public:
    TChampExportTexteEssai(const QString& ANom, const QString& ANomColonne, bool AEstObligatoire = false)
        : TChampExport(ANom, ANomColonne, AEstObligatoire)
    {
    }

    void GetAs(const TOptionsFormatImportExport&, QVariant& AVal) override
    {
        if (Val == QLatin1String("!"))
            throw EExceptionImportExport(QStringLiteral("Valeur refusée"));
        if (Val == QLatin1String("?"))
            throw EConvertError(QStringLiteral("'?' n'est pas une valeur entière valide"));
        AVal = Val;
    }

    QString Val;
};

} // namespace orv::test

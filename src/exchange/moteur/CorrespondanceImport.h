#pragma once
// TCorrespondanceImport: the source columns of an import, sorted by name without regard to case
// and each named once, with the import field each is bound to (or none). The source delivers a
// tuple by handing each column's value to NotifierDonneeImport, which gives it to the bound
// field with the correspondence's auto-correction flag.
//
//   TCorrespondanceImport c(true);
//   c.Associer("Nom", champNom);
//   c.NotifierDonneeImport("Nom", options, QStringLiteral("Dupont"));

#include "exchange/moteur/CorrespondanceImportExport.h"

#include <QHash>
#include <QVariant>

namespace orv {

class TOptionsFormatImportExport;

class TCorrespondanceImport : public TCorrespondanceImportExport
{
public:
    explicit TCorrespondanceImport(bool AAutoCorrection);
    ~TCorrespondanceImport() override;

    // Fields replace invalid or out-of-range values by their defaults instead of raising.
    bool AutoCorrection() const { return FAutoCorrection; }
    void SetAutoCorrection(bool AValeur) { FAutoCorrection = AValeur; }

    // Binds the source column to the field, or to none (AffecterAssociation).
    void Associer(const QString& AChampSource, TChampImportExport* AChamp) { AffecterAssociation(AChampSource, AChamp); }

    // Gives AData to the import field bound to the column; false when the column has no import
    // field. An engine error of the field passes through; any other is replaced by an
    // EWrappeurExceptionChampImportExport naming the column, with the first message.
    bool NotifierDonneeImport(const QString& AChampSource, const TOptionsFormatImportExport& AFormat,
                              const QVariant& AData);

    // What the import dialog marks. Concerned: the field or one of its sub-fields is bound.
    bool ConcerneChamp(const TChampImportExport* AChamp) const;
    // Required: the mandatory rules ask a column for it here.
    bool RequiertChamp(const TChampImportExport* AChamp) const;
    // Missing: required, not concerned, and not made up for by another field of its group.
    bool ChampEstManquant(const TChampImportExport* AChamp) const;

protected:
    int32_t Chercher(const QString& ANom) const override;
    int32_t PlaceNouvelleEntree(const QString& ANom) const override;
    void VerifierNouvelleEntree(const QString& ANom) const override;
    void EntreesChangees() override;

private:
    // The first position whose name does not sort before ANom.
    int32_t BorneInferieure(const QString& ANom) const;

    bool FAutoCorrection;
    // The names exactly as written, to their positions: the lookup of every imported value
    // skips the collation when the source names its column as the correspondence does (an
    // exact match is the one entry equal without regard to case).
    // It is built again only once the entries have been looked up as many times as there are
    // entries since they last changed: a correspondence being filled (one change per column)
    // searches by collation alone, and a column added never costs a rebuild of the whole index.
    mutable QHash<QString, int32_t> FIndexExact;
    mutable bool FIndexExactValide = false;
    mutable int64_t FRecherchesDepuisChangement = 0;
};

} // namespace orv

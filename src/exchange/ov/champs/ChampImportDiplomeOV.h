#pragma once
// TChampImportDiplomeOV: a group, promotion, TD or option written in the notation of brackets
// (NotationPromotion.h); the text is read as a string field, then split into its parts.
// TChampImportPromotionsOV: a list of them, each value split on demand (PreparerValeurs).
//
//   champ.SetFrom(QStringLiteral("<6A><Groupes>G1"), options, false);
//   champ.Genre();        // TD; Diplome() "6A", Partition() "Groupes", Partie() "G1"

#include "exchange/champs/ChampImportListe.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/ov/champs/NotationPromotion.h"

namespace orv {

class TChampImportDiplomeOV : public TChampImportString
{
public:
    using TChampImportString::TChampImportString;
    ~TChampImportDiplomeOV() override;

    void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection) override;
    // A value of brackets alone ("[]", "<>") names nothing.
    bool ValeurEstRenseignee() const override;
    // The names empty, a promotion.
    void InitialiserValeur() override;

    const QString& Groupe() const { return FNom.Groupe; }
    const QString& Diplome() const { return FNom.Diplome; }
    const QString& Partition() const { return FNom.Partition; }
    const QString& Partie() const { return FNom.Partie; }
    TypeGenreRessource Genre() const { return FNom.Genre; }

private:
    TypeNomDiplome FNom;
};

class TChampImportPromotionsOV : public TChampImportListe
{
public:
    // Each value at most 255 characters.
    TChampImportPromotionsOV(const QString& ANom, bool AEstObligatoire);
    ~TChampImportPromotionsOV() override;

    // Splits the value at APosition (from 0); outside the values the names are empty and the
    // kind a promotion.
    void PreparerValeurs(int32_t APosition);

    const QString& Groupe() const { return FNom.Groupe; }
    const QString& Diplome() const { return FNom.Diplome; }
    const QString& Partition() const { return FNom.Partition; }
    const QString& Partie() const { return FNom.Partie; }
    TypeGenreRessource Genre() const { return FNom.Genre; }

private:
    TypeNomDiplome FNom;
};

} // namespace orv

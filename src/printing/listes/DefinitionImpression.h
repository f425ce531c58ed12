#pragma once
// TDefinitionImpression: the base of the print catalogue (IDefinitionImpression,
// display/moteur/AccesMoteursAffichage.h). It holds the entries (display key → print dialog,
// property key, list kind), the declared property keys with one settings tree each, the displays
// whose print may be e-mailed, and the options common to every print dialog. The keys of the
// three lists are compared without regard to case and kept in their order, duplicates included
// (the first wins). "ImpAucunePropriete" names a dialog that keeps no settings: it is never
// declared and has no tree. TDefinitionImpressionOV adds the saved settings of the user and the
// current display; the program's catalogue, TDefinitionImpressionClientOV, its entries.
//
// The entries are registered by DeclarerImpressions, which the factory runs once the object is
// made (AfterConstruction), and by the list print screens later on; none is ever removed.
//
//   IPtr<TDefinitionImpressionClientOV> c = CreerPartage<TDefinitionImpressionClientOV>();
//
// Threads: the user-interface thread only.
//
// The print catalogue:
// - Tests: `printing/listes` over a test base with the in-memory print-format service
//   (`FormatsImpressionEssai.h`) and `test::TFicheImpressionEssai` (`printing/testing`, a print
//   dialog that does what it is told); the program test `ImpressionBaseOuverte_test.cpp` over the
//   reference base. The screen tour's `--impressions` opens, photographs and closes the dialog of
//   each display that has one, then of each `--chemin-impression`, and fails on a dialog that raises
//   or never shows, on a path without dialog and on an `--impression` class never opened (CTest
//   `TourEcransImpressions`; each print dialog adds its `--impression`).

#include "core/objet/ObjetInterfacable.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/ContexteDefinitionImpression.h"
#include "printing/listes/DefFormImpression.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace orv {

class TOptionsImpressionCommun;
class TSXSkinFormImpression;

// The property key of a dialog that keeps no settings.
inline constexpr char16_t CleAucunePropriete[] = u"ImpAucunePropriete";

class TDefinitionImpression : public TObjetInterfacable, public virtual IDefinitionImpression
{
public:
    ORV_INTERFACES(TObjetInterfacable, IDefinitionImpression)

    // AOptions: the common options (the program's catalogue hands the program's own kind).
    explicit TDefinitionImpression(TContexteDefinitionImpression AContexte = {},
                                   Possede<TOptionsImpressionCommun> AOptions = {});
    ~TDefinitionImpression() override;
    TDefinitionImpression(const TDefinitionImpression&) = delete;
    TDefinitionImpression& operator=(const TDefinitionImpression&) = delete;

    // Registers the entries (DeclarerImpressions).
    void AfterConstruction() override;

    // ---- IDefinitionImpression
    QString FabriquerCleImpression(const QStringList& AIdentifiants) override;
    QStringList DecomposerCleImpression(const QString& ACle) override;
    // No current display here: false.
    bool ImpressionDisponible() override { return false; }
    bool ImpressionMailDisponible() override { return false; }
    bool ImprimerAffichageCourant() override { return false; }
    bool ImprimerAffichageCourantVersPdf(const QString&) override { return false; }
    bool Imprimer(const QStringList& AIdentifiants, TObject* AObjet) override;
    bool DeclarerCleProprietes(const QString& ACle) override;
    TProprietes* GetProprietes(const QString& ACle) override;
    Possede<TProprietes> GetToutesProprietes() override;
    // Nothing is kept here (TDefinitionImpressionOV replaces the trees).
    void SetProprietes(const QString&, const TProprietes&) override {}
    bool ProprietesDifferentes(const TProprietes*, const TProprietes*) override { return false; }
    void Reinitialiser() override;
    // Nothing is saved here: a failure.
    TStatut SauverProprietes() override;
    void AjouterImpression(const QString& AClasseFiche, const QStringList& AIdentifiants,
                           const QString& ACleProprietes) override;
    void AjouterImpressionListe(const QString& AClasseFiche, const QStringList& AIdentifiants,
                                int32_t AOrdEnumereListe, const QString& ACleProprietes) override;
    void AjouterImpressionMail(const QStringList& AIdentifiants) override;
    bool ImprimanteDisponible() override;

    TOptionsImpressionCommun& GetOptionsImpressionCommun() { return *FOptionsImpressionCommun; }
    const TOptionsImpressionCommun& GetOptionsImpressionCommun() const { return *FOptionsImpressionCommun; }
    // The first entry registered under that display key; null when there is none.
    const TDefFormImpression* Entree(const QString& ACle) const;
    // Whether the key is declared (compared without regard to case).
    bool EstCleDeclaree(const QString& ACle) const;
    // The declared keys, in declaration order.
    QStringList ClesProprietes() const;
    // Whether the display key is one whose print may be e-mailed.
    bool EstImpressionMail(const QString& ACle) const;

protected:
    // The entries of the catalogue; none here.
    virtual void DeclarerImpressions() {}
    // The common options put back to those of a fresh object, in place (pages keep them).
    virtual void ReinitialiserOptionsCommunes();
    // Makes the dialog of the key's entry, hands it the identifiers, the key's settings tree, the
    // object and the property key, shows it modally and frees it; false when the key has no
    // entry or its dialog's class is not registered. Saving the trees is the caller's business.
    virtual bool OuvrirFicheImpression(const QString& ACle, TObject* AObjet);

    const TContexteDefinitionImpression& Contexte() const { return FContexte; }
    // The dialog of an entry's class owned by the context's window; null when not registered.
    Possede<TSXSkinFormImpression> CreerFiche(const TDefFormImpression& AEntree) const;
    // The tree held for a declared key (null while it has none, and for a key not declared).
    TProprietes* ArbreDeCle(const QString& ACle) const;
    // Replaces the declared key's tree (null drops it); false for a key not declared.
    bool RemplacerArbre(const QString& ACle, Possede<TProprietes> AArbre);

private:
    struct TCleProprietes
    {
        QString Cle;
        Possede<TProprietes> Arbre;
    };
    int32_t IndiceCle(const QString& ACle) const;

    TContexteDefinitionImpression FContexte;
    std::vector<TCleProprietes> FListingProps;
    Possede<TOptionsImpressionCommun> FOptionsImpressionCommun;
    std::vector<std::pair<QString, TDefFormImpression>> FListingImpression;
    QStringList FListingImpMail;
};

} // namespace orv

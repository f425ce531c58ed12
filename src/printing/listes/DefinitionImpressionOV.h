#pragma once
// TDefinitionImpressionOV: the print catalogue of this program's editions over its base. It
// answers for the current display (a print, an e-mailed print, print it), compares settings
// trees, and keeps the print settings of the connected user in two places:
// - the options every dialog shares (TOptionsImpressionCommunOV) in his settings file, written and
//   read by its last section (TSectionOptionsImpression), a type-length-value tree
//   "PropsImpression"."PropsImpressionCommunes";
// - the tree of each property key in his personal print format of the open base
//   (TFormatsImpression, the document "FormatImpression"), one sub-tree per key.
// Settings files from 5.0.99 to before 7.0.99 held the keys' trees themselves: reading one moves
// them into the base. A tree the base holds for a key nobody declared (a print of another version) is kept
// and written back with the others, so that saving never loses it.
//
// Reads and writes answer a TStatut; a failure is journalled with the user and the step, and told
// to the user once until the next reading of his settings.
//
//   IPtr<IDefinitionImpressionOV> catalogue = application.Catalogue();   // the one the program owns
//   catalogue->OuvrirBase(&formats, colonnes);       // the base's user settings are read
//   if (TStatut s = catalogue->SauverProprietes(); !s) ...
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "presentation/colonnes/EnumereListe.h"
#include "printing/listes/DefinitionImpression.h"
#include "printing/listes/TrisImpression.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace orv {

class TCatalogueColonnes;
class TFormatsImpression;
class TOptionsImpressionCommunOV;
struct TypeVersionParametres;

// The program's extension of the catalogue.
struct IDefinitionImpressionOV : virtual IDefinitionImpression
{
    ORV_INTERFACE("{954377C1-EB20-4818-A0EB-B252057FC69A}")
    // The options every print dialog shares (the alert, the e-mail settings), the user's.
    virtual TOptionsImpressionCommunOV& OptionsImpressionCommunOV() = 0;
    // An entry whose printed columns are those of that print kind.
    virtual void AjouterImpressionEnumere(const QString& AClasseFiche, const QStringList& AIdentifiants,
                                          TypeEnumereListe AListe, const QString& ACleProprietes) = 0;
    // The print sort columns of the printed lists.
    virtual TTrisImpression& TrisImpression() = 0;
    // The display key of the current display; empty when none.
    virtual QString CleAffichageCourant() = 0;
    // Opens the dialog of a display key with the key's saved settings, saving them after it when
    // they changed; false when the key has no dialog in this version (nothing shown then).
    virtual bool OuvrirFicheImpression(const QString& ACle, TObject* AObjet) = 0;
    // The dialog class of a display key's entry; empty when there is none.
    virtual QString ClasseFicheImpression(const QString& ACle) = 0;
    // What the catalogue uses of the open base: the user's print formats and the list-column
    // catalogue of his settings (either may be null); both outlive the base's opening, until
    // FermerBase.
    virtual void OuvrirBase(TFormatsImpression* AFormats, TCatalogueColonnes* AColonnes) = 0;
    virtual void FermerBase() = 0;
};

class TDefinitionImpressionOV : public TDefinitionImpression, public virtual IDefinitionImpressionOV
{
public:
    ORV_INTERFACES(TDefinitionImpression, IDefinitionImpression, IDefinitionImpressionOV)

    explicit TDefinitionImpressionOV(TContexteDefinitionImpression AContexte = {});
    ~TDefinitionImpressionOV() override;

    // ---- IDefinitionImpression
    // CleAffichageCourant is a registered display key (also in the e-mail list).
    bool ImpressionDisponible() override;
    bool ImpressionMailDisponible() override;
    // Opens the current display's dialog without object: whether a dialog of it opened; a
    // registered display that has nothing to print now (ImpressionDisponible false) opens
    // nothing and answers true.
    bool ImprimerAffichageCourant() override;
    // With "ReinitialisationParametres" on, a declared key's tree is dropped first.
    TProprietes* GetProprietes(const QString& ACle) override;
    void SetProprietes(const QString& ACle, const TProprietes& AProprietes) override;
    bool ProprietesDifferentes(const TProprietes* A, const TProprietes* B) override;
    void Reinitialiser() override;
    // Into the open base's personal format (OuvrirBase); a failure without one.
    TStatut SauverProprietes() override;

    // ---- IDefinitionImpressionOV
    TOptionsImpressionCommunOV& OptionsImpressionCommunOV() override;
    void AjouterImpressionEnumere(const QString& AClasseFiche, const QStringList& AIdentifiants, TypeEnumereListe AListe,
                                  const QString& ACleProprietes) override;
    TTrisImpression& TrisImpression() override { return FTris; }
    // None here: the program's catalogue knows the current display.
    QString CleAffichageCourant() override { return {}; }
    bool OuvrirFicheImpression(const QString& ACle, TObject* AObjet) override;
    QString ClasseFicheImpression(const QString& ACle) override;
    void OuvrirBase(TFormatsImpression* AFormats, TCatalogueColonnes* AColonnes) override;
    void FermerBase() override;

    // A key declared now takes the tree kept for it.
    bool DeclarerCleProprietes(const QString& ACle) override;

    // ---- the user's settings file and his print format, as the settings section reads them
    // The common options into the tree "PropsImpression".
    void EcrireProprietes(TProprietes& APropsImpression) const;
    // A settings file of that version: the common options from its "PropsImpression" (null:
    // none). A file from 5.0.99 to before 7.0.99 held the keys' trees there: they are detached from
    // it and saved into the base. Otherwise they are read from the user's print format, which is
    // made when he has none.
    TStatut LireProprietes(TProprietes* APropsImpression, const TypeVersionParametres& AVersion,
                           TFormatsImpression& AFormats);
    // The trees of the user's print format of the base, each under its key.
    TStatut LireProprietesBase(TFormatsImpression& AFormats);
    // Every tree (and those kept for keys nobody declared) as the user's print format.
    TStatut SauverProprietes(TFormatsImpression& AFormats);
    // Journals a failure of that step with the user, and tells it unless one was told since the
    // settings were last read.
    void SignalerEchec(const QString& AEtape, const TStatut& AStatut, const TFormatsImpression* AFormats);

    TFormatsImpression* Formats() const { return FFormats; }
    TCatalogueColonnes* Colonnes() const { return FColonnes; }

protected:
    void ReinitialiserOptionsCommunes() override;

private:
    // A tree read for a key: its tree when declared, else kept aside.
    void RangerArbre(const QString& ACle, Possede<TProprietes> AArbre);

    TTrisImpression FTris;
    TFormatsImpression* FFormats = nullptr;
    TCatalogueColonnes* FColonnes = nullptr;
    // The trees read for keys nobody declared, written back as they were.
    Possede<TProprietes> FArbresNonDeclares;
    bool FEchecSignale = false;
};

// The comparison of ProprietesDifferentes, for whoever holds two trees.
bool ArbresProprietesDifferents(const TProprietes* A, const TProprietes* B);

} // namespace orv

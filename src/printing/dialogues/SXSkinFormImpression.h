#pragma once
// TSXSkinFormImpression: the base form of every print and export dialog. It adds to the skinned
// rounded form only what the print catalogue hands a dialog (the parts of the display key that
// opened it, its saved settings tree and the key they are saved under, an object from whoever
// asked for the print) and what the dialog reports back (why there is nothing to print, whether
// its output went through). It has no controls of its own: each dialog brings its own.
//
// The catalogue drives a dialog in this order (TDefinitionImpressionClientOV::OuvrirFicheImpression):
//   1. makes it (the dialog's constructor may fill StrAucuneDonnee) and sets AccesFormatImpression;
//   2. Init(identifiants, reglages, objet, cle): the dialog's show handler relies on OptionsFiche;
//   3. shows StrAucuneDonnee in a message box instead of the dialog, or shows the dialog modally;
//   4. once it is closed, saves the settings the dialog wrote back into OptionsFiche when they
//      changed, and frees it.
//
//   class TFicheImpSalleListe : public TSXSkinFormImpression { ... };
//   if (rien) SetStrAucuneDonnee(Txt_(u"SupImpressionAucuneDonneeAImprimer"));
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <QString>
#include <QStringList>

class QRect;

namespace orv {

class TObject;
class TProprietes;

class TSXSkinFormImpression : public TSXSkinFormArrondie
{
public:
    explicit TSXSkinFormImpression(QWidget* AProprietaire = nullptr);
    ~TSXSkinFormImpression() override;

    // Called once, after construction and before the dialog is shown. The tree and the object
    // are not owned: the catalogue keeps the tree, the caller the object.
    void Init(const QStringList& AIdentifiants, TProprietes* AOptionsFiche, TObject* AObjetGenerique,
              const QString& ACleProprietes);

    // Sizes the dialog inside the desktop (the virtual desktop of the dialog's screens, or the
    // rectangle given): a height beyond the desktop's becomes the desktop's with the top at 0, a
    // width beyond it likewise with the left at 0; otherwise the position is kept.
    void SetSize(int AHauteur, int ALargeur);
    void SetSize(int AHauteur, int ALargeur, const QRect& ABureau);

    // Whether one of the identifiers is exactly AId (case counts); false before Init.
    bool ChaineDansIdentifiants(const QString& AId) const;

    // Why there is nothing to print; empty when there is something.
    const QString& StrAucuneDonnee() const { return FStrAucuneDonnee; }
    TObject* ObjetGenerique() const { return FObjetGenerique; }
    // The tree of this dialog's saved settings (null for a dialog that keeps none).
    TProprietes* OptionsFiche() const { return FOptionsFiche; }
    const QString& CleProprietes() const { return FCleProprietes; }
    const QStringList& Identifiants() const { return FIdentifiants; }
    // Whether the output actually went through.
    bool DeroulementOK() const { return FDeroulementOK; }
    // Prints with the settings as they stand into that PDF file, no window shown (the display
    // tests); false when the dialog cannot (here) or the output did not go through.
    virtual bool ImprimerVersPdf(const QString& AChemin)
    {
        (void)AChemin;
        return false;
    }
    // Whether the user may open the management of print formats.
    bool AccesFormatImpression() const { return FAccesFormatImpression; }
    void SetAccesFormatImpression(bool AValeur) { FAccesFormatImpression = AValeur; }

protected:
    void SetStrAucuneDonnee(const QString& ATexte) { FStrAucuneDonnee = ATexte; }
    // A dialog that reloads a saved print format points at that format's tree (not owned).
    void SetOptionsFiche(TProprietes* AOptions) { FOptionsFiche = AOptions; }
    void SetDeroulementOK(bool AValeur) { FDeroulementOK = AValeur; }

private:
    QString FStrAucuneDonnee;
    TObject* FObjetGenerique = nullptr;
    TProprietes* FOptionsFiche = nullptr;
    QString FCleProprietes;
    QStringList FIdentifiants;
    bool FDeroulementOK = false;
    bool FAccesFormatImpression = false;
};

} // namespace orv

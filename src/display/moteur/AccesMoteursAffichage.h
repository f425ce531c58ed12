#pragma once
// The display engines as the extension registry holds them, each nil while nothing is
// registered, and the interface of the print catalogue, which the program's application object
// owns and hands to the worlds that print.
//
//   if (IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage()) moteur->PermuterSurAdresse(adresse, false);

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "data/utilisateurs/ServicesClient.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

class TProprietes;

// The print catalogue (printing/listes): every print command goes through it. It binds the key
// of a display (the identifiers of its tab and display, or of a special print, joined by ".":
// "PROFESSEURS.GRILLEOZMNG", "SPECIAL.CALENDRIER") to the print dialog that prints it and to the
// key under which the user's settings of that dialog are saved, keeps one settings tree per
// property key, and saves them in the user's print format of the open base.
struct IDefinitionImpression : virtual IInterface
{
    ORV_INTERFACE("{21DC3C27-800B-4C83-B8F7-6B8CA58AEEC0}")

    // The identifiers, each trimmed, joined by "."; the empty ones are left out.
    virtual QString FabriquerCleImpression(const QStringList& AIdentifiants) = 0;
    // The key cut at each ".", each part trimmed, the empty parts dropped.
    virtual QStringList DecomposerCleImpression(const QString& ACle) = 0;
    // Whether the current display has a print, and one that may also be e-mailed.
    virtual bool ImpressionDisponible() = 0;
    virtual bool ImpressionMailDisponible() = 0;
    // Opens the print dialog of the current display; false when the display has none or its
    // dialog is not in this version (nothing shown then).
    virtual bool ImprimerAffichageCourant() = 0;
    // The display tests' print: the current display printed by its dialog with its saved
    // settings into that PDF file, no window shown; false when the display has nothing to print,
    // its dialog is not in this version or cannot print so, or the file did not go through.
    virtual bool ImprimerAffichageCourantVersPdf(const QString& ACheminPdf) = 0;
    // Opens the dialog of the key those identifiers make, handing it AObjet (the caller keeps
    // it); false when the key has no dialog in this version (nothing shown then).
    virtual bool Imprimer(const QStringList& AIdentifiants, TObject* AObjet) = 0;

    // A key of saved settings; false for "ImpAucunePropriete" (no settings), an empty key and a
    // key already declared.
    virtual bool DeclarerCleProprietes(const QString& ACle) = 0;
    // The settings tree of a declared key, made empty at its first request and kept by the
    // catalogue; null for a key not declared and for "ImpAucunePropriete".
    virtual TProprietes* GetProprietes(const QString& ACle) = 0;
    // A copy of the tree of every declared key that has one, each under its key.
    virtual Possede<TProprietes> GetToutesProprietes() = 0;
    // The key's tree replaced by a copy of AProprietes; with an empty key, each declared key
    // AProprietes holds takes a copy of its sub-tree.
    virtual void SetProprietes(const QString& ACle, const TProprietes& AProprietes) = 0;
    // Whether two trees differ: a missing tree always differs; otherwise the properties compared
    // position by position, names exactly, kinds, values and sub-trees.
    virtual bool ProprietesDifferentes(const TProprietes* A, const TProprietes* B) = 0;
    // Every tree dropped (the keys stay declared) and the common options back to their defaults.
    virtual void Reinitialiser() = 0;
    // Every tree saved into the connected user's print format of the open base; the failure says
    // why (it is journalled and told).
    virtual TStatut SauverProprietes() = 0;

    // An entry: the dialog class (its name in the registry of print dialogs), the display
    // identifiers, the list kind of its printed columns (-1 for none), the property key, which is
    // declared. Entries are kept in their order; the first of a key wins.
    virtual void AjouterImpression(const QString& AClasseFiche, const QStringList& AIdentifiants,
                                   const QString& ACleProprietes) = 0;
    virtual void AjouterImpressionListe(const QString& AClasseFiche, const QStringList& AIdentifiants,
                                        int32_t AOrdEnumereListe, const QString& ACleProprietes) = 0;
    // A display whose print may also be e-mailed.
    virtual void AjouterImpressionMail(const QStringList& AIdentifiants) = 0;
    // Whether the system has a printer; otherwise the user is told and false.
    virtual bool ImprimanteDisponible() = 0;
};

IPtr<IMoteurAffichage> DonnerMoteurAffichage();
IPtr<IMoteurAffichageParametre> DonnerMoteurAffichageParametre();
IPtr<IMoteurAffichageParametresPref> DonnerMoteurAffichageParametresPref();

} // namespace orv

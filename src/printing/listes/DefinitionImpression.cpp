/*
 * Keeps the print catalogue in plain lists searched from the start, and opens a dialog from it. A
 * display key is built from identifiers, leads to an entry, and the entry gives both the dialog
 * class to create and the property key whose settings tree the dialog receives. Registering an
 * entry also declares its property key, which has to be done before a tree can be obtained for it.
 * Trees are made on first request and stay owned by the catalogue.
 */
#include "printing/listes/DefinitionImpression.h"

#include "controls/socle/MessageOzm.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/listes/Messages.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/plateforme/Imprimantes.h"

#include <QApplication>

#include <utility>

namespace orv {

TDefinitionImpression::TDefinitionImpression(TContexteDefinitionImpression AContexte,
                                             Possede<TOptionsImpressionCommun> AOptions)
    : FContexte(std::move(AContexte)),
      FOptionsImpressionCommun(AOptions ? std::move(AOptions) : FairePossede<TOptionsImpressionCommun>())
{
    // After these four defaults the printers, the message function, the dialog registry and the
    // owner window are always set, which is why the methods below use them without a test. The
    // other members stay as they were handed over and may still be empty.
    if (!FContexte.Imprimantes)
        FContexte.Imprimantes = &ImprimantesSysteme();
    if (!FContexte.Informer)
        FContexte.Informer = [](const QString& AMessage, const QString& ATitre) {
            (void)OzmMessage(true, AMessage, ATitre, TOzMMsgDlgType::MDTInformation, MDBOK);
        };
    if (!FContexte.Fiches)
        FContexte.Fiches = &TRegistreFichesImpression::Programme();
    // Asked again for each dialog, so the owner is the window active at that moment and not the
    // one active at construction.
    if (!FContexte.Fenetre)
        FContexte.Fenetre = [] { return QApplication::activeWindow(); };
}

TDefinitionImpression::~TDefinitionImpression() = default;

// Registration waits for this step because a virtual call made from the constructor would reach
// the empty DeclarerImpressions of this class instead of the derived one.
void TDefinitionImpression::AfterConstruction()
{
    TObjetInterfacable::AfterConstruction();
    DeclarerImpressions();
}

// Identifiers are trimmed and blank ones dropped, so " A ", "" and "B" give "A.B". An identifier
// that itself holds a dot comes back from DecomposerCleImpression as two.
QString TDefinitionImpression::FabriquerCleImpression(const QStringList& AIdentifiants)
{
    QStringList parties;
    for (const QString& identifiant : AIdentifiants)
        if (const QString p = identifiant.trimmed(); !p.isEmpty())
            parties << p;
    return parties.join(u'.');
}

QStringList TDefinitionImpression::DecomposerCleImpression(const QString& ACle)
{
    QStringList parties;
    for (const QString& partie : ACle.split(u'.'))
        if (const QString p = partie.trimmed(); !p.isEmpty())
            parties << p;
    return parties;
}

int32_t TDefinitionImpression::IndiceCle(const QString& ACle) const
{
    for (size_t i = 0; i < FListingProps.size(); ++i)
        if (FListingProps[i].Cle.compare(ACle, Qt::CaseInsensitive) == 0)
            return int32_t(i);
    return -1;
}

bool TDefinitionImpression::EstCleDeclaree(const QString& ACle) const
{
    return !ACle.isEmpty() && IndiceCle(ACle) >= 0;
}

QStringList TDefinitionImpression::ClesProprietes() const
{
    QStringList cles;
    for (const TCleProprietes& c : FListingProps)
        cles << c.Cle;
    return cles;
}

// False means that nothing was added: the key is empty, reserved, or already declared in whatever
// case. Entries that name the same key therefore share one tree.
bool TDefinitionImpression::DeclarerCleProprietes(const QString& ACle)
{
    if (ACle.isEmpty() || ACle == QStringView(CleAucunePropriete) || IndiceCle(ACle) >= 0)
        return false;
    FListingProps.push_back({ACle, nullptr});
    return true;
}

// Unlike GetProprietes, this makes no tree, so it can tell a key that has none yet.
TProprietes* TDefinitionImpression::ArbreDeCle(const QString& ACle) const
{
    const int32_t i = ACle.isEmpty() ? -1 : IndiceCle(ACle);
    return i < 0 ? nullptr : FListingProps[size_t(i)].Arbre.get();
}

bool TDefinitionImpression::RemplacerArbre(const QString& ACle, Possede<TProprietes> AArbre)
{
    const int32_t i = ACle.isEmpty() ? -1 : IndiceCle(ACle);
    if (i < 0)
        return false;
    FListingProps[size_t(i)].Arbre = std::move(AArbre);
    return true;
}

// The tree returned belongs to the catalogue; RemplacerArbre and Reinitialiser drop it, so a
// pointer must not be kept across those calls.
TProprietes* TDefinitionImpression::GetProprietes(const QString& ACle)
{
    const int32_t i = ACle.isEmpty() ? -1 : IndiceCle(ACle);
    if (i < 0)
        return nullptr;
    Possede<TProprietes>& arbre = FListingProps[size_t(i)].Arbre;
    if (!arbre)
        arbre = FairePossede<TProprietes>();
    return arbre.get();
}

Possede<TProprietes> TDefinitionImpression::GetToutesProprietes()
{
    auto tout = FairePossede<TProprietes>();
    // Declared keys without a tree are left out, and the others are copied so that the result does
    // not share trees with the catalogue.
    for (const TCleProprietes& c : FListingProps)
        if (c.Arbre)
            tout->Affecter(c.Cle, TypeValeurProp::DepuisProprietes(c.Arbre->CreerCopie()));
    return tout;
}

void TDefinitionImpression::ReinitialiserOptionsCommunes()
{
    // A fresh object supplies the default values; an option not copied below keeps its current
    // value.
    const TOptionsImpressionCommun defauts;
    FOptionsImpressionCommun->RepertoirePDF = defauts.RepertoirePDF;
    FOptionsImpressionCommun->RepertoireICAL = defauts.RepertoireICAL;
    FOptionsImpressionCommun->PublipostageAvecEtiquettes = defauts.PublipostageAvecEtiquettes;
}

void TDefinitionImpression::Reinitialiser()
{
    ReinitialiserOptionsCommunes();
    // The keys stay declared: the next GetProprietes on one of them starts an empty tree.
    for (TCleProprietes& c : FListingProps)
        c.Arbre = nullptr;
}

TStatut TDefinitionImpression::SauverProprietes()
{
    return TStatut::Echec(LoadResString(CatalogueImpression_RS_AucuneBase));
}

void TDefinitionImpression::AjouterImpression(const QString& AClasseFiche, const QStringList& AIdentifiants,
                                              const QString& ACleProprietes)
{
    AjouterImpressionListe(AClasseFiche, AIdentifiants, -1, ACleProprietes);
}

void TDefinitionImpression::AjouterImpressionListe(const QString& AClasseFiche, const QStringList& AIdentifiants,
                                                   int32_t AOrdEnumereListe, const QString& ACleProprietes)
{
    TDefFormImpression entree;
    entree.ClasseFiche = AClasseFiche;
    entree.ClePropriete = ACleProprietes;
    entree.IDs = AIdentifiants;
    entree.OrdEnumereListe = AOrdEnumereListe;
    // No check for a key already present: a later duplicate is stored but Entree keeps finding the
    // first one.
    FListingImpression.emplace_back(FabriquerCleImpression(AIdentifiants), std::move(entree));
    (void)DeclarerCleProprietes(ACleProprietes);
}

void TDefinitionImpression::AjouterImpressionMail(const QStringList& AIdentifiants)
{
    FListingImpMail << FabriquerCleImpression(AIdentifiants);
}

// The pointer leads into the vector of entries, so it holds only until the next registration,
// which may move them.
const TDefFormImpression* TDefinitionImpression::Entree(const QString& ACle) const
{
    for (const auto& [cle, entree] : FListingImpression)
        if (cle.compare(ACle, Qt::CaseInsensitive) == 0)
            return &entree;
    return nullptr;
}

bool TDefinitionImpression::EstImpressionMail(const QString& ACle) const
{
    return FListingImpMail.contains(ACle, Qt::CaseInsensitive);
}

bool TDefinitionImpression::ImprimanteDisponible()
{
    if (!FContexte.Imprimantes->NomsImprimantes().isEmpty())
        return true;
    FContexte.Informer(LoadResString(CatalogueImpression_RS_AucuneImprimante),
                       LoadResString(CatalogueImpression_RS_ImpressionImpossible));
    return false;
}

bool TDefinitionImpression::Imprimer(const QStringList& AIdentifiants, TObject* AObjet)
{
    // No printer is asked for here: a dialog may print to PDF, the preview or calendar files; its
    // printer target asks (ImprimanteDisponible).
    const QString cle = FabriquerCleImpression(AIdentifiants);
    // The entry is checked first, so an override of OuvrirFicheImpression is called from here only
    // with a registered key.
    return Entree(cle) && OuvrirFicheImpression(cle, AObjet);
}

Possede<TSXSkinFormImpression> TDefinitionImpression::CreerFiche(const TDefFormImpression& AEntree) const
{
    return FContexte.Fiches->Creer(AEntree.ClasseFiche, FContexte.Fenetre());
}

bool TDefinitionImpression::OuvrirFicheImpression(const QString& ACle, TObject* AObjet)
{
    const TDefFormImpression* entree = Entree(ACle);
    Possede<TSXSkinFormImpression> fiche = entree ? CreerFiche(*entree) : nullptr;
    // Tested before the settings are asked for, so a dialog that cannot be made leaves no empty
    // tree behind.
    if (!fiche)
        return false;
    // The dialog gets the catalogue's own tree, not a copy, and a null one when the entry's
    // property key is empty or CleAucunePropriete, since neither is ever declared.
    fiche->Init(DecomposerCleImpression(ACle), GetProprietes(entree->ClePropriete), AObjet, entree->ClePropriete);
    fiche->Afficher();
    return true;
}

} // namespace orv

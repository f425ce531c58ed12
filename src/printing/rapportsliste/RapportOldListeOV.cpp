/*
 * Measures how many rows fit on a page of the current target before a list is printed, then
 * prepares the list for the requested number of rows. A print goes through the measure, the
 * preparation of the sources and the base class's launch, in that order. Page numbers rest on the
 * rows per page held in the printable's options. A separate drawing surface with its own converter
 * serves text measurements and lives until it is freed or prepared again.
 */
#include "printing/rapportsliste/RapportOldListeOV.h"

#include "printing/dessin/ExceptionsImpression.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"

namespace orv {

TRapportOldListeOV::TRapportOldListeOV(const TIdentiteRapportOV& AIdentite, TServicesRapportListe AServices)
    : TRapportListeOV(AIdentite, AServices)
{
}

TRapportOldListeOV::~TRapportOldListeOV()
{
    // An explicit release keeps the canvas-before-page order instead of leaving it to member
    // destruction; it does nothing more if the surface was already freed.
    LibererCanvasTest();
}

TImprimableOldListe& TRapportOldListeOV::GetImprimableOldListe() const
{
    // The first printable must exist and be an older-style list: the reference cast throws
    // std::bad_cast for another type.
    return dynamic_cast<TImprimableOldListe&>(*GetImprimable(0));
}

TOptionsImprimableOldListe& TRapportOldListeOV::GetOptionsOldImprimable() const
{
    return GetImprimableOldListe().OptionsOldListe();
}

int32_t TRapportOldListeOV::NumeroPage(int32_t ANumeroLigneAbsolue) const
{
    if (ANumeroLigneAbsolue <= 0)
        return 0;
    const int32_t parPage = GetOptionsOldImprimable().NombreLignesParPage;
    if (parPage <= 0)
        return 0;
    // Integer ceiling: with 25 rows a page, row 25 gives 49 / 25 = 1 and row 26 gives 50 / 25 = 2.
    return (ANumeroLigneAbsolue + parPage - 1) / parPage;
}

void TRapportOldListeOV::RecupereInfosBande()
{
    TCibleRapport* cible = CibleRapport();
    // Without a target nothing is measured and the options keep the rows per page they had.
    if (!cible)
        return;
    TImprimableOldListe& imprimable = GetImprimableOldListe();
    cible->ConfigurerCible();
    Possede<TConvertisseurUnitesImp> convertisseur = cible->CreerConvertisseur();
    if (!convertisseur)
        convertisseur = FairePossede<TConvertisseurUnitesImp>();
    // Declared after the converter it refers to and before the cleanup, so the pages are released
    // while the converter is still published.
    const TPublicationConvertisseur publication(*convertisseur);
    // A destructor does the cleanup so that it also runs when the generation or the count throws.
    struct TNettoyage
    {
        TRapportOldListeOV& Rapport;
        TImprimableOldListe& Imprimable;
        ~TNettoyage()
        {
            // Pages and documents go, the printable is no longer the current one (a failed
            // heading would leave it so) and the printer gets back the settings the measure
            // applied over.
            Rapport.LibererPages();
            // The measure leaves the screen's columns declared, as a print would find them.
            Imprimable.RedefinirColonnes();
        }
    } nettoyage{*this, imprimable};
    imprimable.PropagerPolice();
    Generer(true);
    // The count follows the generation and comes before the cleanup releases the pages.
    imprimable.CalculNombreLigneParBande();
}

bool TRapportOldListeOV::CreerEtat(int32_t ANombreLignes)
{
    if (ANombreLignes <= 0)
        throw EExceptionImpressionAucuneDonnee();
    RecupereInfosBande();
    // The measure has run by now, so the sources are set up with the rows per page already known.
    GetImprimableOldListe().InitSourcesListes(ANombreLignes);
    return true;
}

bool TRapportOldListeOV::LancementImpression(bool AViaApercu, int32_t ANombreLignesAbsolues)
{
    // With no rows CreerEtat throws rather than answering false, so the base launch is not
    // reached.
    return CreerEtat(ANombreLignesAbsolues) && TRapportListeOV::LancementImpression(AViaApercu);
}

void TRapportOldListeOV::PreparerCanvasTest()
{
    LibererCanvasTest();
    TCibleRapport* cible = CibleRapport();
    if (!cible)
        return;
    FConvertTest = cible->CreerConvertisseur();
    if (!FConvertTest)
        FConvertTest = FairePossede<TConvertisseurUnitesImp>();
    // The converter is created first because the font height below needs it. If no canvas comes
    // back, the converter stays and LargeurTexteTest still answers 0.
    FMetafileTest = cible->CreerMetafileEtCanvas();
    if (!FMetafileTest.Canevas)
        return;
    const TOptionsImprimableOldListe& o = GetOptionsOldImprimable();
    FMetafileTest.Canevas->Police.Nom = o.Police.Nom;
    FMetafileTest.Canevas->Police.SetHauteurCaractere(FConvertTest->PicasEnPixelsY(o.Police.TailleSouhaitee));
}

TCanevasImp* TRapportOldListeOV::GetCanvasTest() const
{
    return FMetafileTest.Canevas.get();
}

long double TRapportOldListeOV::LargeurTexteTest(const QString& ATexte) const
{
    if (!FMetafileTest.Canevas || !FConvertTest)
        return 0;
    return FConvertTest->PixelsEnMillimetresX(FMetafileTest.Canevas->TextWidth(ATexte));
}

void TRapportOldListeOV::LibererCanvasTest()
{
    // The canvas draws on the page: it goes first.
    FMetafileTest.Canevas.reset();
    FMetafileTest.Page.reset();
    FConvertTest.reset();
}

} // namespace orv

#include "screens/impression/listes/ImprimableDiplomeLiens.h"

#include "controls/socle/CacheImages.h"
#include "printing/dessin/DessinImp.h"
#include "printing/plateforme/CanevasImp.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QImage>

#include <algorithm>

namespace orv {

namespace {

using MLI = TypeMarqueurLiens;

constexpr TColor KFondTitreLiens = 0x00C0C0C0;
constexpr TColor KBlancLiens = 0x00FFFFFF;
constexpr uint8_t KCadreCompletLiens = 15;
constexpr uint8_t KSansCadreLiens = 0;
constexpr uint32_t KGaucheLiens = DT_LEFT | DT_VCENTER;
constexpr uint32_t KCentreLiens = DT_CENTER | DT_VCENTER;

QString ImageMarqueLien(TypeLien ALien)
{
    switch (ALien) {
    case TypeLien::TLien: return QStringLiteral("LienEntrePartie");
    case TypeLien::TLienEleveCommun: return QStringLiteral("LienAvecEtudiants");
    case TypeLien::TSansLienEleveCommun: return QStringLiteral("LienEtudiantsSansLien");
    case TypeLien::TAucun: break;
    }
    return {};
}

} // namespace

QString TexteMarqueLien(TypeLien ALien)
{
    switch (ALien) {
    case TypeLien::TLien: return QStringLiteral("<--->");
    case TypeLien::TLienEleveCommun: return QStringLiteral("<-X->");
    case TypeLien::TSansLienEleveCommun: return QStringLiteral("  X  ");
    case TypeLien::TAucun: break;
    }
    return QStringLiteral("??");
}

TImprimableDiplomeLiens::TImprimableDiplomeLiens(TRapport& ARapport, const TCatalogueColonnes&, const TSXSkinListeParametrable&)
    : TImprimableLignesMesurees(ARapport)
{
}

void TImprimableDiplomeLiens::Init(const TTableImpressionDiplomeLiens& ATable, int32_t ALignesParPage, long double ALargeurLien,
                                   long double ALargeurCousin)
{
    InitLignes(ATable, ALignesParPage, {LargeurRetraitLiens, ALargeurLien, ALargeurCousin});
}

void TImprimableDiplomeLiens::AfficherCellule(int32_t, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                                              uint32_t AIndice)
{
    // The page's title line stays empty.
    if (!AMarque.ContenuDansXi || !LigneLue())
        return;
    const TypeImpressionDiplomeLiens& ligne = Ligne();
    switch (ligne.Marqueur) {
    case MLI::LigneDiplome:
        if (AIndice == 0) {
            TRect rect = ARect;
            FusionColonnes(rect, 1, 3);
            (void)ImprimerCellule(ACanvas, rect, ligne.StrRessource, KGaucheLiens, KSansCadreLiens, KBlancLiens, fsBold, clBlack,
                                  false);
        }
        break;
    case MLI::LigneEntete:
        if (AIndice != 0)
            (void)ImprimerCellule(ACanvas, ARect,
                                  AIndice == 1 ? TxtOuDefaut(u"SupConstLien1", QStringLiteral("Lien")) : ligne.StrRessourceCousin,
                                  KCentreLiens, KCadreCompletLiens, KFondTitreLiens, fsBold, clBlack, true);
        break;
    case MLI::LigneRessource:
        if (AIndice == 1)
            ImprimerMarque(ACanvas, ARect, ligne.LienCourant);
        else if (AIndice == 2)
            ImprimerCousin(ACanvas, ARect, ligne);
        break;
    case MLI::Vide: break;
    }
}

void TImprimableDiplomeLiens::ImprimerMarque(TCanevasImp& ACanvas, const TRect& ARect, TypeLien ALien) const
{
    AffecterFond(ACanvas, ARect, KBlancLiens, true);
    if (ALien != TypeLien::TAucun) {
        if (EstNoirEtBlanc()) {
            AffecterFont(ACanvas, clBlack, 0);
            AffecterChaine(ACanvas, ARect, TexteMarqueLien(ALien), KCentreLiens, false, QString());
        } else {
            // The cell less a sixth of its width on either side and of its height above and below.
            const int32_t dx = (ARect.Right - ARect.Left) / 6;
            const int32_t dy = (ARect.Bottom - ARect.Top) / 6;
            const TRect rect{ARect.Left + dx, ARect.Top + dy, ARect.Right - dx, ARect.Bottom - dy};
            const QImage& image = DonnerImageDepuisCache(ImageMarqueLien(ALien));
            TDessinImp::DessinerImageSurCanvas(ACanvas, rect, &image, false, KBlancLiens);
        }
    }
    AffecterCadre(ACanvas, ARect, KCadreCompletLiens, clBlack);
}

void TImprimableDiplomeLiens::ImprimerCousin(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionDiplomeLiens& ALigne) const
{
    AffecterFond(ACanvas, ARect, KBlancLiens, true);
    TRect texte = ARect;
    if (ALigne.BlocCourant == TypeBlocLiens::BlocLien && !EstNoirEtBlanc()) {
        // The partition's colour in a square of half the line's height, a quarter of it in; the
        // text one line's height in.
        const int32_t hauteur = ARect.Bottom - ARect.Top;
        const TRect carre{ARect.Left + hauteur / 4, ARect.Top + hauteur / 4, ARect.Left + hauteur / 4 + hauteur / 2,
                          ARect.Top + hauteur / 4 + hauteur / 2};
        AffecterFond(ACanvas, carre, ALigne.FondCouleurCousin, false);
        texte.Left += hauteur;
    }
    AffecterFont(ACanvas, clBlack, 0);
    AffecterChaine(ACanvas, texte, ALigne.StrRessourceCousin, KGaucheLiens, false, QString());
    AffecterCadre(ACanvas, ARect, KCadreCompletLiens, clBlack);
}

} // namespace orv

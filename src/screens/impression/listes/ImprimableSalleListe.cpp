#include "screens/impression/listes/ImprimableSalleListe.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/dessin/DessinImp.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/listes/salles/AffichageListeSalle.h"

#include <QImage>

namespace orv {

namespace {

using ColSa = TypeColonneSalle;
using MSa = TypeMarqueurSalle;

constexpr TColor KFondTitreSalle = 0x00C0C0C0;
constexpr TColor KBlancSalle = 0x00FFFFFF;
constexpr TColor KRougeSalle = 0x000000FF;
constexpr uint8_t KCadreSalle = 15;
constexpr uint32_t KGaucheSalle = DT_LEFT | DT_VCENTER;
constexpr uint32_t KCentreSalle = DT_CENTER | DT_VCENTER;
// A picture takes this part of the cell's smaller side.
constexpr double KCarreImageSalle = 0.875;

// Millimetres in pixels of the device, truncated.
int32_t MMEnPixelsSalle(const TCanevasImp& ACanvas, double AMillimetres)
{
    return int32_t(ACanvas.PixelsParPouce() * AMillimetres / 25.4);
}

bool SansDessinSalle(ColSa AColonne)
{
    return AColonne == ColSa::ColSalleBidon || AColonne == ColSa::ColSalleAccessibleALaReservation ||
           AColonne == ColSa::ColSalleDocumentJoint;
}

} // namespace

TImprimableSalleListe::TImprimableSalleListe(TRapport& ARapport, const TCatalogueColonnes& ACatalogue,
                                             const TSXSkinListeParametrable& AListe)
    : TImprimableOldListe(ARapport), FCatalogue(ACatalogue), FListe(AListe)
{
}

void TImprimableSalleListe::Init(const TTableImpressionSalle& ATable, const QString& ANomFamille,
                                 const TTextesColonnesListeEcran<TypeAffichageListeSalle>& ATextes)
{
    FTable = &ATable;
    FNomFamille = ANomFamille;
    FTextes = ATextes;
}

void TImprimableSalleListe::DefinirColonnes()
{
    const int32_t n = FListe.NbColVisibleImpression();
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        FListe.NomColonneAffichee(p, nom);
        const ColSa colonne = ColonneSalleImpressionDeNom(nom);
        if (SansDessinSalle(colonne))
            continue;
        DefinirColonneIndice(
            FListe.LargeurImpressionColonne(p), 0, 255,
            [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndice) { AfficherCelluleSalle(ALigne, AMarque, ACanvas, ARect, AIndice); },
            uint32_t(colonne));
    }
}

bool TImprimableSalleListe::Lire(int32_t APosition)
{
    FRang = APosition;
    return FTable && APosition >= 1 && APosition <= FTable->Nombre();
}

void TImprimableSalleListe::AfficherCelluleSalle(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                                                 uint32_t AIndice)
{
    if (AMarque.Titre && ALigne == 0) {
        ImprimerTitreColonneSalle(ACanvas, ARect, AIndice);
        return;
    }
    if (!AMarque.ContenuDansXi || !FTable || FRang < 1 || FRang > FTable->Nombre())
        return;
    const TypeImpressionSalle& ligne = FTable->Ligne(FRang);
    switch (ligne.Marqueur) {
    case MSa::LigneRubrique: {
        // One cell across the band, whichever column draws it.
        TRect rect = ARect;
        FusionColonnes(rect, 1, int32_t(RecupereNombreColonnes()));
        (void)ImprimerCellule(ACanvas, rect, ligne.StrRubrique, KGaucheSalle, KCadreSalle, TColor(ligne.Couleur), 0, clBlack,
                              true);
        return;
    }
    case MSa::LigneRessource: ImprimerTexteCelluleSalle(ACanvas, ARect, ligne, AIndice); return;
    case MSa::Vide: return;
    }
}

void TImprimableSalleListe::ImprimerTitreColonneSalle(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const
{
    const ColSa colonne = ColSa(AIndice);
    if (colonne == ColSa::ColSalleVisible && !EstNoirEtBlanc()) {
        AffecterFond(ACanvas, ARect, KFondTitreSalle, true);
        AffecterCadre(ACanvas, ARect, KCadreSalle, clBlack);
        ImprimerImageSalle(ACanvas, ARect, QStringLiteral("Oeil"));
        return;
    }
    TypeInfosColonne infos;
    QString libelle;
    AffecterFont(ACanvas, clBlack, fsBold);
    if (colonne == ColSa::ColSalleFamille) {
        libelle = !FNomFamille.isEmpty() ? FNomFamille : TxtOuDefaut(u"SupConstFamille1", QStringLiteral("Famille"));
    } else if (TInfosColonneImp::GetByNom(FCatalogue, TypeEnumereListe::ListeImpressionSalle, NomColonneSalle(colonne),
                                          infos)) {
        libelle = infos.LibelleLong;
        if (ACanvas.TextWidth(libelle) > ARect.Largeur() - 2 * ACanvas.TextWidth(QStringLiteral("i")))
            libelle = infos.LibelleCourt;
    }
    (void)ImprimerCellule(ACanvas, ARect, libelle, KCentreSalle, KCadreSalle, KFondTitreSalle, fsBold, clBlack, true);
}

void TImprimableSalleListe::ImprimerImageSalle(TCanevasImp& ACanvas, const TRect& ARect, const QString& AImage) const
{
    const QImage& image = DonnerImageDepuisCache(AImage);
    TDessinImp::DessinerImageSurCanvas(ACanvas, TDessinImp::ReductionCarre(ARect, KCarreImageSalle), &image, false,
                                       KBlancSalle);
}

void TImprimableSalleListe::ImprimerSiteSalle(TCanevasImp& ACanvas, const TRect& ARect, const TypeAffichageListeSalle& S,
                                              const QString& ATexte) const
{
    // A room of a group shows no site of its own: it stays black and without box.
    const bool coherent = S.EstMembreDeGroupe() || S.PeindreCouleurSite;
    AffecterFond(ACanvas, ARect, KBlancSalle, true);
    TRect texte = ARect;
    const int32_t hauteur = ARect.Bottom - ARect.Top;
    if (coherent && !ATexte.isEmpty() && !EstNoirEtBlanc()) {
        const TRect boite{ARect.Left + hauteur / 5, ARect.Top + hauteur / 5, ARect.Left + hauteur * 3 / 5,
                          ARect.Bottom - hauteur / 5};
        AffecterFond(ACanvas, boite, TColor(S.NomEtCouleurSite.Couleur), false);
        texte.Left = ARect.Left + hauteur * 4 / 5;
    }
    AffecterFont(ACanvas, coherent ? clBlack : KRougeSalle, 0);
    AffecterChaine(ACanvas, texte, ATexte, KGaucheSalle, true, QStringLiteral("."));
    AffecterCadre(ACanvas, ARect, KCadreSalle, clBlack);
}

void TImprimableSalleListe::ImprimerAccesSalle(TCanevasImp& ACanvas, const TRect& ARect, const TypeAffichageListeSalle& S,
                                               const QString& ATexte) const
{
    AffecterFond(ACanvas, ARect, KBlancSalle, true);
    const int32_t reserve = MMEnPixelsSalle(ACanvas, 5);
    // The mark in the 5 mm reserved at the cell's left, the owner after them.
    if (S.Salle.Protection == TypeProtectionAcces::AccesProtege) {
        const TRect marque{ARect.Left, ARect.Top, ARect.Left + reserve, ARect.Bottom};
        if (EstNoirEtBlanc()) {
            AffecterFont(ACanvas, clBlack, 0);
            ACanvas.DessinerTexteFormate(marque, S.EstProtegee ? QStringLiteral("(R)") : QStringLiteral("(V)"),
                                         KCentreSalle);
        } else {
            ImprimerImageSalle(ACanvas, marque,
                               S.EstProtegee ? QStringLiteral("PointRougeEnRelief") : QStringLiteral("PointVertEnRelief"));
        }
    }
    TRect texte = ARect;
    texte.Left += reserve;
    AffecterFont(ACanvas, clBlack, S.EstMembreDeGroupe() ? fsItalic : 0);
    AffecterChaine(ACanvas, texte, ATexte, KGaucheSalle, true, QStringLiteral("."));
    AffecterCadre(ACanvas, ARect, KCadreSalle, clBlack);
}

void TImprimableSalleListe::ImprimerTexteCelluleSalle(TCanevasImp& ACanvas, const TRect& ARect,
                                                      const TypeImpressionSalle& ALigne, uint32_t AIndice) const
{
    const ColSa colonne = ColSa(AIndice);
    const TypeAffichageListeSalle& S = ALigne.Ligne;
    const QString nom = NomColonneSalle(colonne);
    const QString texte = FTextes.Texte(nom, S);
    const bool noirEtBlanc = EstNoirEtBlanc();
    switch (colonne) {
    case ColSa::ColSalleNom:
        if (S.EstMembreDeGroupe()) {
            // A room of a room group: in italics after 5 mm.
            AffecterFond(ACanvas, ARect, KBlancSalle, true);
            TRect decale = ARect;
            decale.Left += MMEnPixelsSalle(ACanvas, 5);
            AffecterFont(ACanvas, clBlack, fsItalic);
            AffecterChaine(ACanvas, decale, texte, KGaucheSalle, true, QStringLiteral("."));
            AffecterCadre(ACanvas, ARect, KCadreSalle, clBlack);
            return;
        }
        break;
    case ColSa::ColSalleSite: ImprimerSiteSalle(ACanvas, ARect, S, texte); return;
    case ColSa::ColSalleAcces: ImprimerAccesSalle(ACanvas, ARect, S, texte); return;
    case ColSa::ColSalleVisible:
    case ColSa::ColSallePubliable:
        // In colour, the list's picture instead of its word.
        if (!noirEtBlanc && (colonne == ColSa::ColSalleVisible ? S.Visible : S.Salle.EstPublie)) {
            AffecterFond(ACanvas, ARect, KBlancSalle, true);
            AffecterCadre(ACanvas, ARect, KCadreSalle, clBlack);
            ImprimerImageSalle(ACanvas, ARect,
                               colonne == ColSa::ColSalleVisible ? QStringLiteral("Oeil") : QStringLiteral("Publiable"));
            return;
        }
        break;
    default: break;
    }
    (void)ImprimerCellule(ACanvas, ARect, texte, FTextes.Format(nom) | DT_VCENTER, KCadreSalle, KBlancSalle, 0, clBlack,
                          true);
}

} // namespace orv

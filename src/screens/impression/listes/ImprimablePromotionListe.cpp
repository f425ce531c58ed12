#include "screens/impression/listes/ImprimablePromotionListe.h"

#include "controls/socle/Canevas.h"
#include "controls/socle/CacheImages.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/dessin/DessinImp.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QImage>

namespace orv {

namespace {

using ColCl = TypeColonneClasse;
using MPr = TypeMarqueurPromotion;

constexpr TColor KFondTitrePromotion = 0x00C0C0C0;
constexpr TColor KBlancPromotion = 0x00FFFFFF;
constexpr uint8_t KCadrePromotion = 15;
constexpr uint32_t KGauchePromotion = DT_LEFT | DT_VCENTER;
constexpr uint32_t KCentrePromotion = DT_CENTER | DT_VCENTER;
// A picture takes this part of the cell's smaller side.
constexpr double KCarreImagePromotion = 0.875;

// Millimetres in pixels of the device, truncated.
int32_t MMEnPixelsPromotion(const TCanevasImp& ACanvas, double AMillimetres)
{
    return int32_t(ACanvas.PixelsParPouce() * AMillimetres / 25.4);
}

} // namespace

TImprimablePromotionListe::TImprimablePromotionListe(TRapport& ARapport, const TCatalogueColonnes& ACatalogue,
                                                     const TSXSkinListeParametrable& AListe)
    : TImprimableOldListe(ARapport), FCatalogue(ACatalogue), FListe(AListe)
{
}

void TImprimablePromotionListe::Init(const TTableImpressionPromotion& ATable, bool AAfficherPartitionDansListe,
                                     const QString& ANomFamille,
                                     const TTextesColonnesListeEcran<TypeAffichageListePromotion>& ATextes, bool AModeCFA)
{
    FTable = &ATable;
    FAfficherPartitionDansListe = AAfficherPartitionDansListe;
    FNomFamille = ANomFamille;
    FTextes = ATextes;
    FModeCFA = AModeCFA;
}

void TImprimablePromotionListe::DefinirColonnes()
{
    const int32_t n = FListe.NbColVisibleImpression();
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        FListe.NomColonneAffichee(p, nom);
        const ColCl colonne = ColonnePromotionDeNom(nom);
        // The columns that print nothing take no place.
        if (colonne == ColCl::ColClasseBidon || colonne == ColCl::ColClasseNomComplet || colonne == ColCl::ColClassePresents)
            continue;
        DefinirColonneIndice(
            FListe.LargeurImpressionColonne(p), 0, 255,
            [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndice) { AfficherCellulePromotion(ALigne, AMarque, ACanvas, ARect, AIndice); },
            uint32_t(colonne));
    }
}

bool TImprimablePromotionListe::Lire(int32_t APosition)
{
    FRang = APosition;
    return FTable && APosition >= 1 && APosition <= FTable->Nombre();
}

void TImprimablePromotionListe::AfficherCellulePromotion(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                                         const TRect& ARect, uint32_t AIndice)
{
    if (AMarque.Titre && ALigne == 0) {
        ImprimerTitreColonnePromotion(ACanvas, ARect, AIndice);
        return;
    }
    if (!AMarque.ContenuDansXi || !FTable || FRang < 1 || FRang > FTable->Nombre())
        return;
    const TypeImpressionPromotion& ligne = FTable->Ligne(FRang);
    switch (ligne.Marqueur) {
    case MPr::LigneRubrique: {
        // One cell across the band, whichever column draws it.
        TRect rect = ARect;
        FusionColonnes(rect, 1, int32_t(RecupereNombreColonnes()));
        (void)ImprimerCellule(ACanvas, rect, ligne.StrRubrique, KGauchePromotion, KCadrePromotion, TColor(ligne.Couleur), 0,
                              clBlack, true);
        return;
    }
    case MPr::LignePartition: {
        if (ColCl(AIndice) != ColCl::ColClasseNom)
            return;
        TRect ligneEntiere = ARect;
        FusionColonnes(ligneEntiere, 1, int32_t(RecupereNombreColonnes()));
        AffecterCadre(ACanvas, ligneEntiere, KCadrePromotion, clBlack);
        AffecterFont(ACanvas, clBlack, 0);
        TRect texte = ligneEntiere;
        texte.Left = ARect.Left;
        AffecterChaine(ACanvas, texte, QStringLiteral("  ") + ligne.Promotion.NomPartition, KGauchePromotion, true,
                       QStringLiteral("."));
        return;
    }
    case MPr::LigneRessource: ImprimerTexteCellulePromotion(ACanvas, ARect, ligne, AIndice); return;
    case MPr::Vide: return;
    }
}

void TImprimablePromotionListe::ImprimerTitreColonnePromotion(TCanevasImp& ACanvas, const TRect& ARect,
                                                              uint32_t AIndice) const
{
    const ColCl colonne = ColCl(AIndice);
    if (colonne == ColCl::ColClasseVisible && !EstNoirEtBlanc()) {
        AffecterFond(ACanvas, ARect, KFondTitrePromotion, true);
        AffecterCadre(ACanvas, ARect, KCadrePromotion, clBlack);
        ImprimerImagePromotion(ACanvas, ARect, QStringLiteral("Oeil"), false);
        return;
    }
    // The entered head count's title over the head count of a base managed without students.
    const ColCl titre = colonne == ColCl::ColClasseEffectif ? ColCl::ColClasseEffSaisi : colonne;
    TypeInfosColonne infos;
    QString libelle;
    AffecterFont(ACanvas, clBlack, fsBold);
    if (colonne == ColCl::ColClasseFamille) {
        libelle = !FNomFamille.isEmpty() ? FNomFamille : TxtOuDefaut(u"SupConstFamille1", QStringLiteral("Famille"));
    } else if (TInfosColonneImp::GetByNom(FCatalogue, TypeEnumereListe::ListeImpressionClasse, NomColonnePromotion(titre),
                                          infos)) {
        libelle = infos.LibelleLong;
        if (ACanvas.TextWidth(libelle) > ARect.Largeur() - 2 * ACanvas.TextWidth(QStringLiteral("i")))
            libelle = infos.LibelleCourt;
    }
    (void)ImprimerCellule(ACanvas, ARect, libelle, KCentrePromotion, KCadrePromotion, KFondTitrePromotion, fsBold, clBlack,
                          true);
}

void TImprimablePromotionListe::ImprimerImagePromotion(TCanevasImp& ACanvas, const TRect& ARect, const QString& AImage,
                                                       bool ANiveauDeGris) const
{
    const QImage& image = DonnerImageDepuisCache(AImage);
    TDessinImp::DessinerImageSurCanvas(ACanvas, TDessinImp::ReductionCarre(ARect, KCarreImagePromotion), &image, ANiveauDeGris,
                                       KBlancPromotion);
}

void TImprimablePromotionListe::ImprimerNomOuCodePromotion(TCanevasImp& ACanvas, const TRect& ARect,
                                                           const TypeImpressionPromotion& ALigne,
                                                           const QString& ATexte) const
{
    if (ALigne.Promotion.Genre == TypeGenreRessource::Classe) {
        (void)ImprimerCellule(ACanvas, ARect, ATexte, KGauchePromotion, KCadrePromotion, KBlancPromotion, fsBold, clBlack,
                              true);
        return;
    }
    // A part: its text in italics after 5 mm that hold the square of its partition's colour.
    AffecterFond(ACanvas, ARect, KBlancPromotion, true);
    const int32_t retrait = MMEnPixelsPromotion(ACanvas, 5);
    const int32_t cote = MMEnPixelsPromotion(ACanvas, 1.5);
    const int32_t hauteur = ARect.Bottom - ARect.Top;
    const int32_t ecart = cote < hauteur ? (hauteur - cote) / 2 : 0;
    const TRect carre{ARect.Left + ecart, ARect.Top + ecart, ARect.Left + ecart + cote, ARect.Top + ecart + cote};
    if (!FAfficherPartitionDansListe)
        AffecterFond(ACanvas, carre, TColor(ALigne.Promotion.CouleurPartie), true);
    TRect texte = ARect;
    texte.Left += retrait;
    AffecterFont(ACanvas, clBlack, fsItalic);
    AffecterChaine(ACanvas, texte, ATexte, KGauchePromotion, true, QStringLiteral("."));
    AffecterCadre(ACanvas, ARect, KCadrePromotion, clBlack);
}

void TImprimablePromotionListe::ImprimerTexteCellulePromotion(TCanevasImp& ACanvas, const TRect& ARect,
                                                              const TypeImpressionPromotion& ALigne, uint32_t AIndice) const
{
    const bool noirEtBlanc = EstNoirEtBlanc();
    const ColCl colonne = ColCl(AIndice);
    const TypeAffichageListePromotion& P = ALigne.Promotion;
    const QString texte = TexteCellulePromotion(FTextes, FModeCFA, ALigne, colonne);
    // In colour, the list's picture instead of its word or mark.
    QString image;
    switch (colonne) {
    case ColCl::ColClasseCode:
    case ColCl::ColClasseNom: ImprimerNomOuCodePromotion(ACanvas, ARect, ALigne, texte); return;
    case ColCl::ColClasseLiensEleve:
        AffecterFond(ACanvas, ARect, KBlancPromotion, true);
        AffecterCadre(ACanvas, ARect, KCadrePromotion, clBlack);
        if (P.Genre == TypeGenreRessource::Classe)
            ImprimerImagePromotion(ACanvas, ARect,
                                   ALigne.BAvecUnLienEleve ? QStringLiteral("Etudiant") : QStringLiteral("PetiteMain"),
                                   noirEtBlanc);
        return;
    case ColCl::ColClasseHE: image = QStringLiteral("CocheCroixRouge"); break;
    case ColCl::ColClasseVisible: image = QStringLiteral("Oeil"); break;
    case ColCl::ColClassePubliable: image = QStringLiteral("Publiable"); break;
    default: break;
    }
    if (!image.isEmpty() && !texte.isEmpty() && !noirEtBlanc) {
        AffecterFond(ACanvas, ARect, KBlancPromotion, true);
        AffecterCadre(ACanvas, ARect, KCadrePromotion, clBlack);
        ImprimerImagePromotion(ACanvas, ARect, image, false);
        return;
    }
    (void)ImprimerCellule(ACanvas, ARect, texte, FormatCellulePromotion(FTextes, colonne) | DT_VCENTER, KCadrePromotion,
                          KBlancPromotion, 0, clBlack, true);
}

} // namespace orv

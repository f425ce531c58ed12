#include "screens/impression/listes/ImprimableMatiereListe.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/dessin/DessinImp.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"

#include <QImage>

namespace orv {

namespace {

using ColMatImp = TypeColonneMatiere;
using MarqMatImp = TypeMarqueurMatiere;

constexpr TColor KFondTitreMatiere = 0x00C0C0C0;
constexpr TColor KBlancMatiere = 0x00FFFFFF;
constexpr uint8_t KCadreMatiere = 15;
constexpr uint32_t KGaucheMatiere = DT_LEFT | DT_VCENTER;
constexpr uint32_t KCentreMatiere = DT_CENTER | DT_VCENTER;
// The columns whose text the paper prints without its surrounding blanks.
const TEnsembleColonnesLignes ColonnesMatiereRognees{ColMatImp::ColMatiereCode, ColMatImp::ColMatiereLibelle,
                                                     ColMatImp::ColMatiereLibelleLong, ColMatImp::ColMatiereIdentifiant};
// A picture takes this part of the cell's smaller side.
constexpr double KCarreImageMatiere = 0.875;

} // namespace

TImprimableMatiereListe::TImprimableMatiereListe(TRapport& ARapport, const TCatalogueColonnes& ACatalogue,
                                                 const TSXSkinListeParametrable& AListe)
    : TImprimableOldListe(ARapport), FCatalogue(ACatalogue), FListe(AListe)
{
}

void TImprimableMatiereListe::Init(const TTableImpressionMatiere& ATable, const QString& ANomFamille, bool AModeCFA,
                                   const TTextesColonnesListeEcran<TypeAffichageListeMatiere>& ATextes)
{
    FTable = &ATable;
    FNomFamille = ANomFamille;
    FModeCFA = AModeCFA;
    FTextes = ATextes;
}

void TImprimableMatiereListe::DefinirColonnes()
{
    const int32_t n = FListe.NbColVisibleImpression();
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        FListe.NomColonneAffichee(p, nom);
        const ColMatImp colonne = ColonneMatiereImpressionDeNom(nom);
        // A saved layout may still hold the coefficient outside apprenticeship-centre mode.
        if (colonne == ColMatImp::ColMatiereBidon || (colonne == ColMatImp::ColMatiereCoeff && !FModeCFA))
            continue;
        DefinirColonneIndice(
            FListe.LargeurImpressionColonne(p), 0, 255,
            [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndice) { AfficherCelluleMatiere(ALigne, AMarque, ACanvas, ARect, AIndice); },
            uint32_t(colonne));
    }
}

bool TImprimableMatiereListe::Lire(int32_t APosition)
{
    FRang = APosition;
    return FTable && APosition >= 1 && APosition <= FTable->Nombre();
}

void TImprimableMatiereListe::AfficherCelluleMatiere(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                                     const TRect& ARect, uint32_t AIndice)
{
    if (AMarque.Titre && ALigne == 0) {
        ImprimerTitreColonneMatiere(ACanvas, ARect, AIndice);
        return;
    }
    if (!AMarque.ContenuDansXi || !FTable || FRang < 1 || FRang > FTable->Nombre())
        return;
    const TypeImpressionMatiere& ligne = FTable->Ligne(FRang);
    switch (ligne.Marqueur) {
    case MarqMatImp::LigneRubrique: {
        // One cell across the band, whichever column draws it.
        TRect rect = ARect;
        FusionColonnes(rect, 1, int32_t(RecupereNombreColonnes()));
        (void)ImprimerCellule(ACanvas, rect, ligne.StrRubrique, KGaucheMatiere, KCadreMatiere, TColor(ligne.Couleur),
                              0, clBlack, true);
        return;
    }
    case MarqMatImp::LigneRessource: ImprimerCelluleMatiere(ACanvas, ARect, ligne, AIndice); return;
    case MarqMatImp::Vide: return;
    }
}

void TImprimableMatiereListe::ImprimerTitreColonneMatiere(TCanevasImp& ACanvas, const TRect& ARect,
                                                          uint32_t AIndice) const
{
    const ColMatImp colonne = ColMatImp(AIndice);
    const bool image = !EstNoirEtBlanc() && colonne == ColMatImp::ColMatiereVisible;
    if (colonne == ColMatImp::ColMatiereCouleur || image) {
        AffecterFond(ACanvas, ARect, KFondTitreMatiere, true);
        AffecterCadre(ACanvas, ARect, KCadreMatiere, clBlack);
        ImprimerImageMatiere(ACanvas, ARect,
                             colonne == ColMatImp::ColMatiereCouleur ? QStringLiteral("PaletteDesCouleurs")
                                                               : QStringLiteral("Oeil"));
        return;
    }
    QString libelle;
    AffecterFont(ACanvas, clBlack, fsBold);
    TypeInfosColonne infos;
    if (colonne == ColMatImp::ColMatiereFamille && !FNomFamille.isEmpty()) {
        libelle = FNomFamille;
    } else if (TInfosColonneImp::GetByNom(FCatalogue, TypeEnumereListe::ListeImpressionMatiere,
                                          QString::fromLatin1(NomColonneMatiere(colonne)), infos)) {
        libelle = infos.LibelleLong;
        if (ACanvas.TextWidth(libelle) > ARect.Largeur() - 2 * ACanvas.TextWidth(QStringLiteral("i")))
            libelle = infos.LibelleCourt;
    }
    (void)ImprimerCellule(ACanvas, ARect, libelle, KCentreMatiere, KCadreMatiere, KFondTitreMatiere, fsBold, clBlack,
                          true);
}

void TImprimableMatiereListe::ImprimerImageMatiere(TCanevasImp& ACanvas, const TRect& ARect,
                                                   const QString& AImage) const
{
    const QImage& image = DonnerImageDepuisCache(AImage);
    // Grey pictures in black and white.
    TDessinImp::DessinerImageSurCanvas(ACanvas, TDessinImp::ReductionCarre(ARect, KCarreImageMatiere), &image,
                                       EstNoirEtBlanc(), KBlancMatiere);
}

void TImprimableMatiereListe::ImprimerCelluleMatiere(TCanevasImp& ACanvas, const TRect& ARect,
                                                     const TypeImpressionMatiere& ALigne, uint32_t AIndice) const
{
    const ColMatImp colonne = ColMatImp(AIndice);
    const TypeAffichageListeMatiere& M = ALigne.Ligne;
    const QString nom = QString::fromLatin1(NomColonneMatiere(colonne));
    if (colonne == ColMatImp::ColMatiereCouleur) {
        AffecterFond(ACanvas, ARect, TColor(M.Matiere.CouleurMatiere), true);
        AffecterCadre(ACanvas, ARect, KCadreMatiere, clBlack);
        return;
    }
    // In colour, the list's picture instead of its word.
    if (!EstNoirEtBlanc()) {
        const QString image = colonne == ColMatImp::ColMatiereImprimable && !M.Matiere.NonImprimable ? QStringLiteral("CocheVerte")
                              : colonne == ColMatImp::ColMatiereVisible && M.Visible                ? QStringLiteral("Oeil")
                              : colonne == ColMatImp::ColMatierePubliable && M.Matiere.EstPublie    ? QStringLiteral("Publiable")
                                                                                                 : QString();
        if (!image.isEmpty()) {
            AffecterFond(ACanvas, ARect, KBlancMatiere, true);
            AffecterCadre(ACanvas, ARect, KCadreMatiere, clBlack);
            ImprimerImageMatiere(ACanvas, ARect, image);
            return;
        }
    }
    QString texte = FTextes.Texte(nom, M);
    // The paper drops the blanks a stored code, name or identifier may keep around it.
    if (ColonnesMatiereRognees.Contient(colonne))
        texte = texte.trimmed();
    (void)ImprimerCellule(ACanvas, ARect, texte, FTextes.Format(nom) | DT_VCENTER, KCadreMatiere, KBlancMatiere, 0,
                          clBlack, true);
}

} // namespace orv

#include "screens/impression/listes/ImprimableGroupeListe.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "domain/enums/Enumerations.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/dessin/DessinImp.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"

#include <QImage>

#include <cmath>

namespace orv {

namespace {

using ColGrL = TypeColonneGroupe;

constexpr TColor KFondTitreGroupeListe = 0x00C0C0C0;
constexpr TColor KBlancGroupeListe = 0x00FFFFFF;
constexpr TColor KRougeGroupeListe = 0x000000FF;
constexpr uint8_t KCadreGroupeListe = 15;
constexpr uint32_t KGaucheGroupeListe = DT_LEFT | DT_VCENTER;
constexpr uint32_t KCentreGroupeListe = DT_CENTER | DT_VCENTER;
// A picture takes this part of the cell's smaller side.
constexpr double KCarreImageGroupeListe = 0.875;

// Millimetres in pixels of the device, rounded.
int32_t MMEnPixelsGroupeListe(const TCanevasImp& ACanvas, double AMillimetres)
{
    return int32_t(std::lround(ACanvas.PixelsParPouce() * AMillimetres / 25.4));
}

} // namespace

TImprimableGroupeListe::TImprimableGroupeListe(TRapport& ARapport, const TCatalogueColonnes& ACatalogue,
                                               const TSXSkinListeParametrable& AListe)
    : TImprimableOldListe(ARapport), FCatalogue(ACatalogue), FListe(AListe)
{
}

void TImprimableGroupeListe::Init(const TTableImpressionGroupe& ATable, bool AAvecComposantes,
                                  const TTextesColonnesListeEcran<TypeAffichageListeRegroupement>& ATextes)
{
    FTable = &ATable;
    FAvecComposantes = AAvecComposantes;
    FTextes = ATextes;
}

void TImprimableGroupeListe::DefinirColonnes()
{
    const int32_t n = FListe.NbColVisibleImpression();
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        FListe.NomColonneAffichee(p, nom);
        const ColGrL colonne = ColonneGroupeImpressionDeNom(nom);
        // A name outside the group columns adds nothing.
        if (colonne == ColGrL::ColGroupeBidon)
            continue;
        DefinirColonneIndice(
            FListe.LargeurImpressionColonne(p), 0, 255,
            [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndice) { AfficherCelluleGroupe(ALigne, AMarque, ACanvas, ARect, AIndice); },
            uint32_t(colonne));
    }
}

bool TImprimableGroupeListe::Lire(int32_t APosition)
{
    FRang = APosition;
    return FTable && APosition >= 1 && APosition <= FTable->Nombre();
}

void TImprimableGroupeListe::AfficherCelluleGroupe(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                                                   uint32_t AIndice)
{
    if (AMarque.Titre && ALigne == 0) {
        ImprimerTitreColonneGroupe(ACanvas, ARect, AIndice);
        return;
    }
    if (!AMarque.ContenuDansXi || !FTable || FRang < 1 || FRang > FTable->Nombre())
        return;
    const TypeImpressionGroupe& ligne = FTable->Ligne(FRang);
    if (ligne.Marqueur == TypeMarqueurGroupe::LigneRessource)
        ImprimerTexteCelluleGroupe(ACanvas, ARect, ligne, AIndice);
}

void TImprimableGroupeListe::ImprimerOeilGroupe(TCanevasImp& ACanvas, const TRect& ARect, TColor AFond) const
{
    AffecterFond(ACanvas, ARect, AFond, true);
    AffecterCadre(ACanvas, ARect, KCadreGroupeListe, clBlack);
    const QImage& image = DonnerImageDepuisCache(QStringLiteral("Oeil"));
    TDessinImp::DessinerImageSurCanvas(ACanvas, TDessinImp::ReductionCarre(ARect, KCarreImageGroupeListe), &image, false, AFond);
}

void TImprimableGroupeListe::ImprimerTitreColonneGroupe(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const
{
    const ColGrL colonne = ColGrL(AIndice);
    if (colonne == ColGrL::ColGroupeVisible && !EstNoirEtBlanc()) {
        ImprimerOeilGroupe(ACanvas, ARect, KFondTitreGroupeListe);
        return;
    }
    TypeInfosColonne infos;
    QString libelle;
    AffecterFont(ACanvas, clBlack, fsBold);
    if (TInfosColonneImp::GetByNom(FCatalogue, TypeEnumereListe::ListeImpressionGroupe, NomColonneGroupeImpression(colonne),
                                   infos)) {
        libelle = infos.LibelleLong;
        if (ACanvas.TextWidth(libelle) > ARect.Largeur() - 2 * ACanvas.TextWidth(QStringLiteral("i")))
            libelle = infos.LibelleCourt;
    }
    (void)ImprimerCellule(ACanvas, ARect, libelle, KCentreGroupeListe, KCadreGroupeListe, KFondTitreGroupeListe, fsBold, clBlack, true);
}

void TImprimableGroupeListe::ImprimerCodeOuNomGroupe(TCanevasImp& ACanvas, const TRect& ARect,
                                                     const TypeImpressionGroupe& ALigne, const QString& ATexte,
                                                     TColor ACouleur) const
{
    AffecterFond(ACanvas, ARect, KBlancGroupeListe, true);
    TRect texte = ARect;
    TFontStyles style = 0;
    const TypeGenreRessource genre = ALigne.Groupe.Ressource.Genre;
    if (genre == TypeGenreRessource::Groupe) {
        if (FAvecComposantes)
            style = fsBold;
    } else {
        const int32_t retrait = MMEnPixelsGroupeListe(ACanvas, 5);
        const bool partie = genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option;
        if (FAvecComposantes && partie) {
            style = fsItalic;
            // The partition's colour square, centred down the line inside the indent.
            const int32_t cote = MMEnPixelsGroupeListe(ACanvas, 1.5);
            const int32_t hauteur = ARect.Bottom - ARect.Top;
            if (cote < hauteur) {
                const int32_t marge = (hauteur - cote) / 2;
                const TRect carre{ARect.Left + marge, ARect.Top + marge, ARect.Left + marge + cote, ARect.Top + marge + cote};
                AffecterFond(ACanvas, carre, TColor(ALigne.Groupe.CouleurPartie), false);
            }
        }
        texte.Left += retrait;
    }
    AffecterFont(ACanvas, ACouleur, style);
    AffecterChaine(ACanvas, texte, ATexte, KGaucheGroupeListe, true, QStringLiteral("."));
    AffecterCadre(ACanvas, ARect, KCadreGroupeListe, clBlack);
}

void TImprimableGroupeListe::ImprimerTexteCelluleGroupe(TCanevasImp& ACanvas, const TRect& ARect,
                                                        const TypeImpressionGroupe& ALigne, uint32_t AIndice) const
{
    const ColGrL colonne = ColGrL(AIndice);
    if (colonne == ColGrL::ColGroupeBidon)
        return;
    const TypeAffichageListeRegroupement& G = ALigne.Groupe;
    const QString nom = NomColonneGroupeImpression(colonne);
    const QString texte = FTextes.Texte(nom, G);
    switch (colonne) {
    case ColGrL::ColGroupeCode: ImprimerCodeOuNomGroupe(ACanvas, ARect, ALigne, texte, clBlack); return;
    case ColGrL::ColGroupeNom: {
        // A grouping without parts: its name in red.
        const bool vide = G.Ressource.Genre == TypeGenreRessource::Groupe && G.NombreParties == 0;
        ImprimerCodeOuNomGroupe(ACanvas, ARect, ALigne, texte, vide ? KRougeGroupeListe : clBlack);
        return;
    }
    case ColGrL::ColGroupeVisible:
        if (G.Visible && !EstNoirEtBlanc()) {
            ImprimerOeilGroupe(ACanvas, ARect, KBlancGroupeListe);
            return;
        }
        break;
    default: break;
    }
    (void)ImprimerCellule(ACanvas, ARect, texte, FTextes.Format(nom) | DT_VCENTER, KCadreGroupeListe, KBlancGroupeListe, 0,
                          clBlack, true);
}

} // namespace orv

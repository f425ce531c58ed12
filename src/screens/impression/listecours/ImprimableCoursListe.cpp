#include "screens/impression/listecours/ImprimableCoursListe.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Skin.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/dessin/DessinImp.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listecours/CellulesColonnesCours.h"

#include <QImage>

#include <algorithm>

namespace orv {

namespace {

using C = TypeColonneCours;
using M = TypeMarqueurLigneCours;

constexpr TColor KFondTitreCours = 0x00C0C0C0;
constexpr TColor KBlancCours = 0x00FFFFFF;
constexpr TColor KRougeCours = 0x000000FF;
constexpr uint8_t KCadreCours = 15;
constexpr double KCarreImageCours = 0.875;
// A child course's texts start this far right, in millimetres.
constexpr double KRetraitFilsMM = 5.0;

uint32_t FormatCellule(TypeAlignementCelluleCours AAlignement)
{
    switch (AAlignement) {
    case TypeAlignementCelluleCours::Centre: return DT_CENTER | DT_VCENTER;
    case TypeAlignementCelluleCours::Droite: return DT_RIGHT | DT_VCENTER;
    case TypeAlignementCelluleCours::Gauche: break;
    }
    return DT_LEFT | DT_VCENTER;
}

// The columns a block's lines fill one by one; the others are one cell over the block.
bool ColonneParLigne(C AColonne)
{
    return AColonne == C::ColCoursPeriode || EstColonneRessourceCours(AColonne);
}

} // namespace

TImprimableCoursListe::TImprimableCoursListe(TRapport& ARapport, const TCatalogueColonnes& ACatalogue,
                                             const TSXSkinListeParametrable& AListe)
    : TImprimableOldListe(ARapport), FCatalogue(ACatalogue), FListe(AListe)
{
}

void TImprimableCoursListe::Init(const TTableImpressionCours& ATable, const TOptionsImpCoursListe& AOptions,
                                 const QString& ANomFamille)
{
    FTable = &ATable;
    FOptions = AOptions;
    FNomFamille = ANomFamille;
}

void TImprimableCoursListe::DefinirColonnes()
{
    const int32_t n = FListe.NbColVisibleImpression();
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        FListe.NomColonneAffichee(p, nom);
        const C colonne = TBaseColonneCoursHelper::ChercherTypeColonne(nom);
        if (colonne == C::ColCoursBidon)
            continue;
        DefinirColonneIndice(
            FListe.LargeurImpressionColonne(p), 0, 255,
            [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndice) { AfficherCelluleCours(ALigne, AMarque, ACanvas, ARect, AIndice); },
            uint32_t(colonne));
    }
}

bool TImprimableCoursListe::Lire(int32_t APosition)
{
    FRang = APosition;
    return FTable && APosition >= 1 && APosition <= FTable->Nombre();
}

void TImprimableCoursListe::AfficherCelluleCours(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                                                 uint32_t AIndice)
{
    if (AMarque.Titre && ALigne == 0) {
        ImprimerTitreColonneCours(ACanvas, ARect, AIndice);
        return;
    }
    if (!AMarque.ContenuDansXi || !FTable || FRang < 1 || FRang > FTable->Nombre())
        return;
    const TypeImpressionCours& ligne = FTable->Ligne(FRang);
    switch (ligne.Marqueur) {
    case M::LIGNE_CUMUL: {
        TRect rect = ARect;
        FusionColonnes(rect, 1, int32_t(RecupereNombreColonnes()));
        (void)ImprimerCellule(ACanvas, rect, ligne.StrFamille, DT_CENTER | DT_VCENTER, KCadreCours, TColor(CouleurClaireSkinCourant()), fsBold,
                              clBlack, true);
        return;
    }
    case M::LIGNE_COURS:
    case M::LIGNE_COURS_SUB: ImprimerLigneCours(ALigne, ACanvas, ARect, ligne, AIndice); return;
    case M::VIDE: return;
    }
}

void TImprimableCoursListe::ImprimerTitreColonneCours(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const
{
    const C colonne = C(AIndice);
    TypeInfosColonne infos;
    QString libelle;
    AffecterFont(ACanvas, clBlack, fsBold);
    if (colonne == C::ColCoursFamille && !FNomFamille.isEmpty()) {
        libelle = FNomFamille;
    } else if (TInfosColonneImp::GetByNom(FCatalogue, TypeEnumereListe::ListeImpressionCours,
                                          QString::fromLatin1(TColonnesCours::Noms[size_t(colonne)]), infos)) {
        libelle = infos.LibelleLong;
        if (ACanvas.TextWidth(libelle) > ARect.Largeur() - 2 * ACanvas.TextWidth(QStringLiteral("i")))
            libelle = infos.LibelleCourt;
    }
    (void)ImprimerCellule(ACanvas, ARect, libelle, DT_CENTER | DT_VCENTER, KCadreCours, KFondTitreCours, fsBold, clBlack,
                          true);
}

void TImprimableCoursListe::ImprimerLigneCours(int32_t ALigne, TCanevasImp& ACanvas, const TRect& ARect,
                                               const TypeImpressionCours& ARow, uint32_t AIndice) const
{
    const C colonne = C(AIndice);
    const size_t i = AIndice < uint32_t(NombreColonnesCoursImprimees) ? size_t(AIndice) : 0;
    const bool noirEtBlanc = EstNoirEtBlanc();
    const bool parLigne = ColonneParLigne(colonne) || FOptions.AvecRedondance;
    if (ARow.Marqueur == M::LIGNE_COURS_SUB && !parLigne)
        return;
    TRect rect = ARect;
    if (ARow.Marqueur == M::LIGNE_COURS && !parLigne && ARow.NbMaxRessources > 1) {
        const TOptionsImprimableOldListe& o = OptionsOldListe();
        const int32_t derniere = o.NombreLignesParPage + o.NombreLignesFixes - 1;
        FusionLignes(rect, ALigne, std::min(ALigne + ARow.NbMaxRessources - 1, derniere));
    }
    const TypeCelluleCours cellule = CelluleColonneCours(ARow, colonne, noirEtBlanc);
    const bool dessinee = ValeurDessinee(ARow, colonne, FOptions.AvecRedondance);
    AffecterFond(ACanvas, rect, TColor(ARow.TabColFondCouleur[i]), true);
    if (dessinee && !cellule.Image.isEmpty()) {
        if (!noirEtBlanc) {
            const QImage& image = DonnerImageDepuisCache(cellule.Image);
            TDessinImp::DessinerImageSurCanvas(ACanvas, TDessinImp::ReductionCarre(rect, KCarreImageCours), &image, false,
                                               TColor(ARow.TabColFondCouleur[i]));
        }
    } else if (dessinee) {
        TRect texte = rect;
        if (cellule.Retrait)
            texte.Left += int32_t(ACanvas.PixelsParPouce() * KRetraitFilsMM / 25.4);
        const int32_t hauteur = ARect.Bottom - ARect.Top;
        // The colour squares of the course type and of the subject, before their names.
        const uint32_t carre = colonne == C::ColCoursTypologie ? ARow.CouleurCarreTypo
                               : colonne == C::ColCoursMatiere  ? ARow.CouleurCarreMatiere
                                                                : CouleurBlancheCours;
        if (!noirEtBlanc && carre != CouleurBlancheCours && !cellule.Texte.isEmpty()) {
            const TRect boite{texte.Left + hauteur / 5, texte.Top + hauteur / 5, texte.Left + hauteur * 4 / 5,
                              texte.Top + hauteur * 4 / 5};
            AffecterFond(ACanvas, boite, TColor(carre), false);
            AffecterCadre(ACanvas, boite, KCadreCours, clBlack);
            texte.Left += hauteur;
        }
        // The capacity sign before a room too small.
        if (colonne == C::ColCoursSalle && ARow.Marqueur == M::LIGNE_COURS &&
            AvecSigneCapaciteSalle(ARow, FOptions.AvecSigneCapacite)) {
            AffecterFont(ACanvas, noirEtBlanc ? clBlack : KRougeCours, fsBold);
            const QString signe = QStringLiteral("<");
            AffecterChaine(ACanvas, texte, signe, DT_LEFT | DT_VCENTER, false, {});
            texte.Left += ACanvas.TextWidth(signe) + ACanvas.TextWidth(QStringLiteral("i"));
        }
        // The site of an incoherent course in red.
        const TColor couleur = colonne == C::ColCoursSite && !ARow.BSiteCoherent ? KRougeCours
                                                                                 : TColor(ARow.TabColFontCouleur[i]);
        AffecterFont(ACanvas, couleur, TFontStyles(ARow.TabColFontStyle[i]));
        AffecterChaine(ACanvas, texte, cellule.Texte, FormatCellule(cellule.Alignement), true, QStringLiteral("."));
    }
    // The protected-access mark before the owner, in red for a course protected against the user.
    if (dessinee && colonne == C::ColCoursProprietaire && ARow.BAccesProtege && !noirEtBlanc &&
        ARow.Cours != TypeFamilleLigneCours::Fils && ARow.Cours != TypeFamilleLigneCours::DernierFils) {
        const int32_t cote = (rect.Bottom - rect.Top) / 3;
        const TRect marque{rect.Right - cote - 2, rect.Top + 2, rect.Right - 2, rect.Top + 2 + cote};
        AffecterFond(ACanvas, marque, ARow.BImpSigneAccesProtege ? KRougeCours : TColor(0x0000A000), false);
    }
    AffecterCadre(ACanvas, rect, KCadreCours, clBlack);
}

} // namespace orv

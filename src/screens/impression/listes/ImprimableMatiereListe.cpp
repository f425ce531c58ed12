/*
 * Draws the subject list cell by cell from the row table given to Init. IndiceColonne decides
 * which columns exist, and its index comes back with each cell, where it is cast to the column
 * again. A row's marker then sends the cell to a merged heading, a subject cell or nothing. Init
 * comes before the launch, because the choice of columns reads the mode and the rows are read from
 * the table it sets.
 */
#include "screens/impression/listes/ImprimableMatiereListe.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "printing/dessin/DessinImp.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"

#include <QImage>

namespace orv {

namespace {

using ColMatImp = TypeColonneMatiere;
using MarqMatImp = TypeMarqueurMatiere;

// The columns whose text the paper prints without its surrounding blanks.
const TEnsembleColonnesLignes ColonnesMatiereRognees{ColMatImp::ColMatiereCode, ColMatImp::ColMatiereLibelle,
                                                     ColMatImp::ColMatiereLibelleLong, ColMatImp::ColMatiereIdentifiant};

} // namespace

void TImprimableMatiereListe::Init(const TTableImpressionMatiere& ATable, const QString& ANomFamille, bool AModeCFA,
                                   const TTextesColonnesListeEcran<TypeAffichageListeMatiere>& ATextes)
{
    // Only the table's address is kept, while the family name and the texts are copied into
    // members.
    FTable = &ATable;
    FNomFamille = ANomFamille;
    FModeCFA = AModeCFA;
    FTextes = ATextes;
}

std::optional<uint32_t> TImprimableMatiereListe::IndiceColonne(const QString& ANom) const
{
    // The dummy column stands for a name that is not a subject column. Both it and a refused
    // coefficient return no index, so the base defines no column for them.
    const ColMatImp colonne = ColonneMatiereImpressionDeNom(ANom);
    // A saved layout may still hold the coefficient outside apprenticeship-centre mode.
    if (colonne == ColMatImp::ColMatiereBidon || (colonne == ColMatImp::ColMatiereCoeff && !FModeCFA))
        return std::nullopt;
    // The enum value itself is the index, so ImprimerTitre and ImprimerCelluleMatiere can cast it
    // straight back.
    return uint32_t(colonne);
}

void TImprimableMatiereListe::ImprimerLigne(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionMatiere& ALigne, uint32_t AIndice)
{
    // Called once per column of the row. A heading ignores AIndice and draws the same merged cell
    // each time; an empty row draws nothing, not even a frame.
    switch (ALigne.Marqueur) {
    case MarqMatImp::LigneRubrique: ImprimerRubrique(ACanvas, ARect, ALigne.StrRubrique, TColor(ALigne.Couleur)); return;
    case MarqMatImp::LigneRessource: ImprimerCelluleMatiere(ACanvas, ARect, ALigne, AIndice); return;
    case MarqMatImp::Vide: return;
    }
}

void TImprimableMatiereListe::ImprimerTitre(TCanevasImp& ACanvas, const TRect& ARect,
                                                          uint32_t AIndice) const
{
    const ColMatImp colonne = ColMatImp(AIndice);
    // In black and white the title of the visible column falls through to the text below, while
    // the colour column keeps its palette picture, printed in grey.
    const bool image = !EstNoirEtBlanc() && colonne == ColMatImp::ColMatiereVisible;
    if (colonne == ColMatImp::ColMatiereCouleur || image) {
        // The fill comes first, since it would cover a frame or a picture already drawn.
        AffecterFond(ACanvas, ARect, KFondTitre, true);
        AffecterCadre(ACanvas, ARect, KCadre, clBlack);
        ImprimerImageMatiere(ACanvas, ARect,
                             colonne == ColMatImp::ColMatiereCouleur ? QStringLiteral("PaletteDesCouleurs")
                                                               : QStringLiteral("Oeil"));
        return;
    }
    AffecterFont(ACanvas, clBlack, fsBold);
    // A family name given to Init is taken as it stands, without the width test that LibelleTitre
    // makes between the long and short titles.
    const QString libelle = colonne == ColMatImp::ColMatiereFamille && !FNomFamille.isEmpty()
                                ? FNomFamille
                                : LibelleTitre(ACanvas, ARect, TypeEnumereListe::ListeImpressionMatiere,
                                               QString::fromLatin1(NomColonneMatiere(colonne)));
    (void)ImprimerCellule(ACanvas, ARect, libelle, KCentre, KCadre, KFondTitre, fsBold, clBlack,
                          true);
}

void TImprimableMatiereListe::ImprimerImageMatiere(TCanevasImp& ACanvas, const TRect& ARect,
                                                   const QString& AImage) const
{
    const QImage& image = DonnerImageDepuisCache(AImage);
    // Grey pictures in black and white.
    TDessinImp::DessinerImageSurCanvas(ACanvas, TDessinImp::ReductionCarre(ARect, KCarreImage), &image,
                                       EstNoirEtBlanc(), KBlanc);
}

void TImprimableMatiereListe::ImprimerCelluleMatiere(TCanevasImp& ACanvas, const TRect& ARect,
                                                     const TypeImpressionMatiere& ALigne, uint32_t AIndice) const
{
    const ColMatImp colonne = ColMatImp(AIndice);
    const TypeAffichageListeMatiere& M = ALigne.Ligne;
    const QString nom = QString::fromLatin1(NomColonneMatiere(colonne));
    // Filled whatever the colour mode, and left before any text is asked for.
    if (colonne == ColMatImp::ColMatiereCouleur) {
        AffecterFond(ACanvas, ARect, TColor(M.Matiere.CouleurMatiere), true);
        AffecterCadre(ACanvas, ARect, KCadre, clBlack);
        return;
    }
    // In colour, the list's picture instead of its word.
    if (!EstNoirEtBlanc()) {
        // A picture is chosen only when its column's condition holds. A subject that is not
        // visible gets no picture in the visible column, so the cell goes on to the text path and
        // prints what FTextes gives for it.
        const QString image = colonne == ColMatImp::ColMatiereImprimable && !M.Matiere.NonImprimable ? QStringLiteral("CocheVerte")
                              : colonne == ColMatImp::ColMatiereVisible && M.Visible                ? QStringLiteral("Oeil")
                              : colonne == ColMatImp::ColMatierePubliable && M.Matiere.EstPublie    ? QStringLiteral("Publiable")
                                                                                                 : QString();
        if (!image.isEmpty()) {
            AffecterFond(ACanvas, ARect, KBlanc, true);
            AffecterCadre(ACanvas, ARect, KCadre, clBlack);
            ImprimerImageMatiere(ACanvas, ARect, image);
            return;
        }
    }
    // Only the ends are trimmed: " MATHS  1 " prints as "MATHS  1", its inner blanks kept. The
    // other columns print the text unchanged.
    QString texte = FTextes.Texte(nom, M);
    // The paper drops the blanks a stored code, name or identifier may keep around it.
    if (ColonnesMatiereRognees.Contient(colonne))
        texte = texte.trimmed();
    (void)ImprimerCellule(ACanvas, ARect, texte, FTextes.Format(nom) | DT_VCENTER, KCadre, KBlanc, 0,
                          clBlack, true);
}

} // namespace orv

/*
 * Prints tables of subjects with their credits and a column per course type, from one list for all
 * the resources or one list each. Init has to come before DebuterImpression, which has the derived
 * class make the lists from the resources it was given. ImprimerEnTetes and ImprimerCellules walk
 * the same column indices, so titles and figures line up. For each cell ImprimerCellules asks the
 * caller's own function first, then EcrireCelluleMatiere; whichever answers gives the sides to
 * frame, and ImprimerCellules draws them.
 */
#include "screens/impression/rapports/ImprimableMatieresParType.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "screens/impression/rapports/LigneMatiereImp.h"
#include "screens/impression/rapports/ListeMatieresParType.h"

#include <cmath>
#include <utility>

namespace orv {

namespace {

const QString KCoupure = QStringLiteral(".");
constexpr TColor KFondTitre = 0x00C0C0C0;

} // namespace

TImprimableMatieresParType::TImprimableMatieresParType(TRapport& ARapport, Possede<TOptionsImprimableListe> AOptions)
    : TImprimableListeTitreeDe(ARapport, std::move(AOptions), 1, QStringLiteral(", "))
{
}

TImprimableMatieresParType::~TImprimableMatieresParType() = default;

void TImprimableMatieresParType::EcrireTexte(TCanevasImp& ACanvas, const TRect& ACellule, const QString& ATexte)
{
    EcrireTexteAvecMarges(ACanvas, ACellule, ATexte, taLeftJustify, taCenter, true, KCoupure);
}

void TImprimableMatieresParType::EcrireNombre(TCanevasImp& ACanvas, const TRect& ACellule, const QString& ATexte)
{
    EcrireTexteAvecMarges(ACanvas, ACellule, ATexte, taRightJustify, taCenter, true, KCoupure);
}

TypeTraitsCellule TImprimableMatieresParType::EcrireCelluleMatiere(TCanevasImp& ACanvas, const TRect& ACellule,
                                                                  const TListeMatieresParType& AListe, int32_t AIdentifiant,
                                                                  const TLigneMatiereImp& ALigne,
                                                                  const TPlaceMatiere& APlace, int32_t AHauteur)
{
    // Cells merge downwards by leaving out the sides between them. For three lines of one subject,
    // the first has the text and the left, right and top sides, the second left and right, the
    // third left, right and bottom; a lone line is both first and last and gets all four.
    if (AIdentifiant == APlace.ColonneMatiere || AIdentifiant == APlace.ColonneNature) {
        TypeTraitsCellule traits = impTraitGauche | impTraitDroite;
        if (APlace.Premiere) {
            TRect texte = ACellule;
            const bool matiere = AIdentifiant == APlace.ColonneMatiere;
            // Only the text moves, as the caller frames the whole cell: with a row height of 40, a
            // cell starting at 100 has its text rectangle start at 140. A line marked
            // EstLigneLibelleAuChoix is not indented.
            if (matiere && ALigne.EstMatiereAuChoix && !ALigne.EstLigneLibelleAuChoix)
                texte.Left += AHauteur;
            EcrireTexte(ACanvas, texte, matiere ? ALigne.Matiere : ALigne.Nature);
            traits |= impTraitHaut;
        }
        if (APlace.Derniere)
            traits |= impTraitBas;
        return traits;
    }
    if (AIdentifiant == AListe.ColonneECTS())
        EcrireNombre(ACanvas, ACellule, ALigne.ECTS);
    else if (const TTypeCoursImp* type = AListe.TypeDeColonne(AIdentifiant))
        EcrireNombre(ACanvas, ACellule, ALigne.Apport(type->Numero));
    // Also reached by a column that is neither the credits nor a known course type: nothing is
    // written, but the cell keeps its full frame.
    return impTraitCadre;
}

void TImprimableMatieresParType::ImprimerCellules(TBlocImpression& ABloc, TListeMatieresParType& AListe,
                                                  const TLigneMatiereImp& ALigne, const TPlaceMatiere& APlace,
                                                  int32_t AHauteur, const TCellulePropre& ACellulePropre)
{
    AffecterPoliceParDefaut(ABloc);
    ABloc.SetHauteurCellule(AHauteur);
    TCanevasImp& canvas = *ABloc.Canvas();
    canvas.Police.Couleur = clBlack;
    canvas.Police.Style = 0;
    const TColonnesImprimableListe& colonnes = AListe.Colonnes();
    const int32_t ligneBloc = ABloc.NumLigneRef();
    for (const int32_t i : AListe.GetIndicesColonnes()) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        const TRect cellule = AListe.GetColonneDeLigne(ABloc, i, ligneBloc, 1);
        // Empty means that the report's own function left the column to EcrireCelluleMatiere. A
        // returned value without any side still counts as an answer and stops the fallback.
        std::optional<TypeTraitsCellule> traits;
        if (ACellulePropre)
            traits = ACellulePropre(canvas, cellule, identifiant);
        if (!traits)
            traits = EcrireCelluleMatiere(canvas, cellule, AListe, identifiant, ALigne, APlace, AHauteur);
        ABloc.EncadrerRect(cellule, *traits);
    }
    ABloc.AvancerLigneRef(1, true);
}

void TImprimableMatieresParType::DebuterImpression()
{
    Sources().Vider();
    if (UneListeParRessource() || UnDocParRessource()) {
        // One document a resource forces whole blocks; one list a resource alone leaves the choice
        // to the option, and the single shared list below asks for them outright. Resources 3 and
        // 5 give two lists here and one list of both below; with no resource, no list is made
        // here, while below one is made from an empty set.
        const bool blocsEntiers = UnDocParRessource() || OptionsListe().AutoriserSautPageAnticipe;
        for (const uint32_t r : FListeRessources)
            Sources().AjouterListe(CreerListe(std::vector<uint32_t>{r}, blocsEntiers), false);
    } else {
        Sources().AjouterListe(CreerListe(FListeRessources, true), false);
    }
    TImprimableListe::DebuterImpression();
}

QString TImprimableMatieresParType::TitreDe(const TListeMatieresParType& AListe) const
{
    return AListe.Libelles();
}

void TImprimableMatieresParType::ImprimerEnTetes(TBlocImpression& ABloc, TListeMatieresParType& AListe, int32_t ALigne)
{
    TCanevasImp& canvas = *ABloc.Canvas();
    const TColonnesImprimableListe& colonnes = AListe.Colonnes();
    for (const int32_t i : AListe.GetIndicesColonnes()) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        const TRect cellule = AListe.GetColonneDeLigne(ABloc, i, ALigne, 1);
        // Identifiers from ColonneType() upwards belong to course types, and lower ones get their
        // title from TitreColonne. A course-type identifier without a type is passed over, its
        // cell neither filled nor framed.
        if (identifiant >= AListe.ColonneType()) {
            const TTypeCoursImp* type = AListe.TypeDeColonne(identifiant);
            if (!type)
                continue;
            ABloc.PeindreRect(cellule, KFondTitre);
            TRect reste = cellule;
            if (!EstNoirEtBlanc()) {
                // The type's colour in a square at the left, 0.7 of the cell's height.
                const int32_t cote = cellule.Bottom - cellule.Top;
                // For a height of 40 the square is 28 wide with a margin of 6, and the title's
                // rectangle starts 40 from the cell's left edge, clear of the square.
                const int32_t carre = int32_t(std::lround(cote * 0.7));
                const int32_t marge = (cote - carre) / 2;
                ABloc.PeindreRect(TRect{cellule.Left + marge, cellule.Top + marge, cellule.Left + marge + carre,
                                        cellule.Top + marge + carre},
                                  type->Couleur);
                reste.Left += cote;
            }
            // The title keeps to the part beside the square, while the fill and the frame take the
            // whole cell; in black and white the two are the same rectangle.
            EcrireCelluleTitre(canvas, reste, type->Nom, clNone, false);
            ABloc.EncadrerRect(cellule, impTraitCadre);
            continue;
        }
        EcrireCelluleTitre(canvas, cellule, TitreColonne(identifiant), KFondTitre, true);
    }
    ABloc.AvancerLigneRef(1, true);
}

} // namespace orv

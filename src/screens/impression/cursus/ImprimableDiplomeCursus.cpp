/*
 * Prints one list for each promotion, with two title rows and then either a full-width band or a
 * line of subject cells for each row. DebuterImpression rebuilds the lists from the resources
 * given to Init, so Init has to come first. Titles and rows find a course type the same way: the
 * column identifier less KColonneType is an index into FSource.Types. Both printing methods place
 * their cells from a fixed row of the block and advance the block only once the cells are drawn.
 */
#include "screens/impression/cursus/ImprimableDiplomeCursus.h"

#include "controls/socle/CacheImages.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/impression/cursus/ListeCursusDePromo.h"

#include <cmath>

namespace orv {

namespace {

using LP = TListeCursusDePromo;

const QString KCoupurePromo = QStringLiteral(".");
constexpr TColor KFondTitrePromo = 0x00C0C0C0;

const QImage& CocheVerte()
{
    return DonnerImageDepuisCache(QStringLiteral("CocheVerte"));
}

// The square at the left of a cell, as high as the cell.
TRect CarreGauche(const TRect& ACellule)
{
    // The width is taken from the height and not limited to the cell: a cell with Left 10, Top 20
    // and Bottom 50 gives a square from 10 to 40, even if the cell ends before 40.
    return TRect{ACellule.Left, ACellule.Top, ACellule.Left + (ACellule.Bottom - ACellule.Top), ACellule.Bottom};
}

} // namespace

TImprimableDiplomeCursus::TImprimableDiplomeCursus(TRapport& ARapport, const TSourceCursusDePromo& ASource)
    : TImprimableListeTitreeDe(ARapport, nullptr, 2), FSource(ASource)
{
}

TImprimableDiplomeCursus::~TImprimableDiplomeCursus() = default;

void TImprimableDiplomeCursus::DebuterImpression()
{
    // Emptied first, so that a second printing does not add its lists to those of the previous
    // one.
    Sources().Vider();
    // One document per resource turns this on even when the option for early page breaks is off.
    const bool blocsEntiers = UnDocParRessource() || OptionsListe().AutoriserSautPageAnticipe;
    for (const uint32_t p : FListeRessources)
        Sources().AjouterListe(FairePossede<TListeCursusDePromo>(p, FSource, blocsEntiers), false);
    // Called last, so that the base starts with the lists already in place.
    TImprimableListe::DebuterImpression();
}

QString TImprimableDiplomeCursus::TitreDe(const TListeCursusDePromo& AListe) const
{
    return AListe.TitreListe();
}

void TImprimableDiplomeCursus::ImprimerEnTetes(TBlocImpression& ABloc, TListeCursusDePromo& AListe, int32_t ALigne)
{
    TCanevasImp& canvas = *ABloc.Canvas();
    const TColonnesImprimableListe& colonnes = AListe.Colonnes();
    for (const int32_t i : AListe.GetIndicesColonnes()) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        // Identifiers below KColonneType are the fixed columns, whose title cell spans both rows.
        // Those from KColonneType on are course types, with one cell in each row.
        if (identifiant < LP::KColonneType) {
            const QString titre = identifiant == LP::KColonneMatiere ? Txt_(u"SupConstMatière2")
                                  : identifiant == LP::KColonneNature ? Txt_(u"SupConstNature")
                                                                      : Txt_(u"SupConstECTS");
            EcrireCelluleTitre(canvas, AListe.GetColonneDeLigne(ABloc, i, ALigne, 2), titre, KFondTitrePromo, true);
            continue;
        }
        // For example, KColonneType + 2 reads Types[2]; a column beyond the known types gets no
        // title.
        const size_t k = size_t(identifiant - LP::KColonneType);
        if (k >= FSource.Types.size())
            continue;
        const TTypeCoursImp& type = FSource.Types[k];
        // Row 1: the type, with its colour square unless in black and white.
        const TRect haut = AListe.GetColonneDeLigne(ABloc, i, ALigne, 1);
        ABloc.PeindreRect(haut, KFondTitrePromo);
        TRect reste = haut;
        if (!EstNoirEtBlanc()) {
            // With a title row 40 high, the square is 28 wide with a margin of 6, so it runs from
            // Left + 6 to Left + 34, and the name starts at Left + 40. In black and white the name
            // keeps the whole cell.
            const int32_t cote = haut.Bottom - haut.Top;
            const int32_t carre = int32_t(std::lround(cote * 0.7));
            const int32_t marge = (cote - carre) / 2;
            ABloc.PeindreRect(
                TRect{haut.Left + marge, haut.Top + marge, haut.Left + marge + carre, haut.Top + marge + carre},
                type.Couleur);
            reste.Left += cote;
        }
        EcrireCelluleTitre(canvas, reste, type.Nom, clNone, false);
        // Framed after the fill and the text, so that the background does not cover the lines.
        ABloc.EncadrerRect(haut, impTraitCadre);
        // Row 2: the green tick in its square, a line on its right, then "Duree".
        const TRect bas = AListe.GetColonneDeLigne(ABloc, i, ALigne + 1, 1);
        ABloc.PeindreRect(bas, KFondTitrePromo);
        const TRect carre = CarreGauche(bas);
        DessinerImageSurCanvas(canvas, carre, &CocheVerte(), KFondTitrePromo);
        ABloc.EncadrerRect(carre, impTraitDroite);
        EcrireCelluleTitre(canvas, TRect{carre.Right, bas.Top, bas.Right, bas.Bottom}, QStringLiteral("Duree"), clNone,
                           false);
        ABloc.EncadrerRect(bas, impTraitCadre);
    }
    // Both title rows are consumed at once, after the loop, because every column is placed from
    // the same ALigne.
    ABloc.AvancerLigneRef(2, true);
}

void TImprimableDiplomeCursus::ImprimerLigne(TBlocImpression& ABloc, TListeCursusDePromo& AListe, bool)
{
    const size_t n = size_t(AListe.IndiceParcoursVertical);
    // Nothing is drawn and the block does not advance when the index is past the rows.
    if (n >= AListe.Lignes().size())
        return;
    const TLigneCursusDePromoImp& ligne = AListe.Lignes()[n];
    const int32_t hauteur = HauteurLigne(ABloc);
    AffecterPoliceParDefaut(ABloc);
    ABloc.SetHauteurCellule(hauteur);
    TCanevasImp& canvas = *ABloc.Canvas();
    canvas.Police.Couleur = clBlack;
    const int32_t ligneBloc = ABloc.NumLigneRef();
    // A heading row has no columns: it fills the whole row with one centred text, advances the
    // block itself and returns before the cell loop.
    if (ligne.EstEntete) {
        const TRect rect = ABloc.GetLignes(ligneBloc, 1);
        ABloc.PeindreRect(rect, FSource.CouleurEntete);
        canvas.Police.Style = 0;
        EcrireTexteAvecMarges(canvas, rect, ligne.CursusEtPeriode, taCenter, taCenter, true, KCoupurePromo);
        ABloc.EncadrerRect(rect, impTraitCadre);
        ABloc.AvancerLigneRef(1, true);
        return;
    }
    canvas.Police.Style = 0;
    const TColonnesImprimableListe& colonnes = AListe.Colonnes();
    for (const int32_t i : AListe.GetIndicesColonnes()) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        const TRect cellule = AListe.GetColonneDeLigne(ABloc, i, ligneBloc, 1);
        switch (identifiant) {
        case LP::KColonneMatiere: {
            TRect texte = cellule;
            // Only a subject offered as a choice moves right, by one row height; the line that
            // introduces the choice stays at the margin. With rows 30 high, the text of such a
            // subject starts at Left + 30.
            if (ligne.EstMatiereAuChoix && !ligne.EstLigneLibelleAuChoix)
                texte.Left += hauteur;
            EcrireTexteAvecMarges(canvas, texte, ligne.Matiere, taLeftJustify, taCenter, true, KCoupurePromo);
            break;
        }
        case LP::KColonneNature:
            EcrireTexteAvecMarges(canvas, cellule, ligne.Nature, taLeftJustify, taCenter, true, KCoupurePromo);
            break;
        case LP::KColonneECTS:
            EcrireTexteAvecMarges(canvas, cellule, ligne.ECTS, taRightJustify, taCenter, true, KCoupurePromo);
            break;
        default: {
            const size_t k = size_t(identifiant - LP::KColonneType);
            // The column gives the type's position, but the contribution is looked up by the
            // type's Numero, so a row may hold its contributions for some types only. No
            // contribution leaves the cell blank.
            const TApportPromoImp* apport = k < FSource.Types.size() ? ligne.Apport(FSource.Types[k].Numero) : nullptr;
            if (apport) {
                if (apport->EstCocheVerte)
                    DessinerImageSurCanvas(canvas, CarreGauche(cellule), &CocheVerte(), clWhite);
                // The text gets the whole cell whether or not there is a tick, which keeps the
                // durations of a column aligned on the right.
                EcrireTexteAvecMarges(canvas, cellule, apport->Texte, taRightJustify, taCenter, true, KCoupurePromo);
            }
            break;
        }
        }
        // Blank cells are framed too, so the grid stays complete.
        ABloc.EncadrerRect(cellule, impTraitCadre);
    }
    ABloc.AvancerLigneRef(1, true);
}

} // namespace orv

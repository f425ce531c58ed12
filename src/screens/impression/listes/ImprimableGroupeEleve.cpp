/*
 * Prints the student table one cell at a time, the kind of row deciding how each cell looks. Init
 * stores the table and the user's column choices, and must come before DefinirColonnes, which
 * turns the choices into columns and shares the band's width among them by weight. Each column is
 * declared with its enumerator as index, and AfficherCellule casts that index back to know which
 * field to draw. Ordinary rows and title rows fill each column, while headings are drawn once,
 * from the name column, and span the others.
 */
#include "screens/impression/listes/ImprimableGroupeEleve.h"

#include "controls/socle/Canevas.h"
#include "domain/enums/Enumerations.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/listes/etudiants/ColonnesEleve.h"

#include <algorithm>

namespace orv {

namespace {

using ColG = TypeColonneGroupeEleve;
using GenreLigneGE = TypeGenreLigneDiplomeEleve;

// The smallest share of the band: the name, the birth date and the classes.
constexpr int32_t KPoidsMinimalGroupe = 5;

// The student column whose catalogue title a column takes; none for the translated ones.
bool ColonneCatalogue(ColG AColonne, TypeColonneEleve& AEleve)
{
    // A false return leaves AEleve untouched, so the caller may read it only after true. The
    // Diplome column borrows the title of the students' class column.
    switch (AColonne) {
    case ColG::Nom: AEleve = TypeColonneEleve::ColEleveNom; return true;
    case ColG::Naissance: AEleve = TypeColonneEleve::ColEleveNaissance; return true;
    case ColG::Groupes: AEleve = TypeColonneEleve::ColEleveGroupes; return true;
    case ColG::Diplome: AEleve = TypeColonneEleve::ColEleveClasse; return true;
    default: return false;
    }
}

QString ValeurGroupeEleve(const TypeImpressionDiplomeEleve& ARow, ColG AColonne)
{
    switch (AColonne) {
    // Trimming removes the joining space when either part is empty: an empty StrNom with StrPrenom
    // "Paul" gives "Paul", not " Paul".
    case ColG::Nom: return (ARow.StrNom + QLatin1Char(' ') + ARow.StrPrenom).trimmed();
    case ColG::Naissance: return ARow.StrNaissance;
    case ColG::Groupes: return ARow.StrGroupe;
    case ColG::Diplome: return ARow.StrDiplome;
    case ColG::TD: return ARow.StrTD;
    case ColG::Options: return ARow.StrOption;
    case ColG::Email: return ARow.StrEmail;
    }
    return {};
}

// A group's heading in bold, a promotion's in bold italics, a part's in italics.
TFontStyles StyleEntete(TypeGenreRessource AGenre)
{
    if (AGenre == TypeGenreRessource::Groupe)
        return fsBold;
    if (AGenre == TypeGenreRessource::Classe)
        return TFontStyles(fsBold | fsItalic);
    return fsItalic;
}

} // namespace

std::vector<TypeColonneGroupeEleve> ColonnesGroupeEleve(const TColonnesGroupeEleve& AChoix)
{
    // The name must stay first: AfficherCellule draws headings from its cell and widens them from
    // there to the right.
    std::vector<ColG> r{ColG::Nom, ColG::Naissance};
    if (!AChoix.UneListeParGroupe)
        r.push_back(ColG::Groupes);
    r.push_back(ColG::Diplome);
    if (AChoix.AvecTD)
        r.push_back(ColG::TD);
    if (AChoix.AvecOptions)
        r.push_back(ColG::Options);
    if (AChoix.AvecEmail)
        r.push_back(ColG::Email);
    return r;
}

// These units count only relative to their sum. With one list per group, TD and options but no
// e-mail, the columns weigh 2 + 1 + 2 + 2 + 2 = 9.
int32_t PoidsColonneGroupeEleve(TypeColonneGroupeEleve AColonne)
{
    switch (AColonne) {
    case ColG::Naissance: return 1;
    case ColG::Email: return 3;
    default: return 2;
    }
}

TImprimableGroupeEleve::TImprimableGroupeEleve(TRapport& ARapport, const TCatalogueColonnes& ACatalogue,
                                               const TSXSkinListeParametrable&)
    : TImprimableElevesDeRessources(ARapport, ACatalogue)
{
}

void TImprimableGroupeEleve::Init(const TTableImpressionDiplomeEleve& ATable, int32_t ALignesParPage,
                                  const TColonnesGroupeEleve& AColonnes, TColor ACouleurRubrique)
{
    InitLignes(ATable, ALignesParPage, ACouleurRubrique);
    FChoix = AColonnes;
}

void TImprimableGroupeEleve::DefinirColonnes()
{
    // Emptied first, so that declaring the columns again replaces the recorded widths instead of
    // adding to them.
    FColonnes.clear();
    const std::vector<ColG> colonnes = ColonnesGroupeEleve(FChoix);
    int32_t poids = 0;
    for (ColG c : colonnes)
        poids += PoidsColonneGroupeEleve(c);
    // The three columns that are always present already weigh 2 + 1 + 2 = 5, so the division below
    // has a divisor of at least 5.
    poids = std::max(poids, KPoidsMinimalGroupe);
    // The band in tenths of a millimetre, shared out by weights.
    const long double unite = LargeurBande() * 10 / poids;
    for (ColG c : colonnes) {
        // For a band of 180 mm and a total weight of 9, a unit is 1800 / 9 = 200 tenths: the birth
        // date gets 20 mm and the name 40 mm.
        const long double largeur = unite * PoidsColonneGroupeEleve(c);
        // The index handed over is the enumerator, not the position on the page. Positions shift
        // when the groups, TD or options column is left out, while the enumerator still names the
        // right field in AfficherCellule.
        DefinirColonneIndice(
            largeur, 0, 255,
            [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndice) { AfficherCellule(ALigne, AMarque, ACanvas, ARect, AIndice); },
            uint32_t(c));
        FColonnes.emplace_back(c, largeur);
    }
}

void TImprimableGroupeEleve::AfficherCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                                             uint32_t AIndice)
{
    // The page's title line stays empty: the titles are rows of the table.
    if (!AMarque.ContenuDansXi || !FTable || FRang < 1 || FRang > FTable->Nombre())
        return;
    // Rows are numbered from 1, and the test above must pass before this read, since it also
    // covers a table that has not been set.
    const TypeImpressionDiplomeEleve& ligne = FTable->Ligne(FRang);
    const ColG colonne = ColG(AIndice);
    switch (ligne.Genre) {
    case GenreLigneGE::tiColonne: ImprimerTitre(ACanvas, ARect, colonne); break;
    case GenreLigneGE::tiListe:
        (void)ImprimerCellule(ACanvas, ARect, ValeurGroupeEleve(ligne, colonne), KGauche, KCadreComplet, KBlanc,
                              0, clBlack, true);
        break;
    case GenreLigneGE::tiEntete:
        // The other columns draw nothing on a heading row, otherwise they would paint over the
        // merged heading.
        if (colonne == ColG::Nom)
            ImprimerEntete(ACanvas, ARect, ALigne, ligne.StrNom, StyleEntete(ligne.GenreRessource));
        break;
    case GenreLigneGE::tiRubrique:
        if (colonne == ColG::Nom) {
            TRect rect = ARect;
            // The merge runs from column 1 to the current column count, which depends on the
            // user's choices, and widens a copy so that ARect keeps the size of the single cell.
            FusionColonnes(rect, 1, int32_t(RecupereNombreColonnes()));
            (void)ImprimerCellule(ACanvas, rect, ligne.StrNom, KGauche, KCadreComplet, FCouleurRubrique, 0, clBlack,
                                  true);
        }
        break;
    case GenreLigneGE::tiVide: break;
    }
}

void TImprimableGroupeEleve::ImprimerTitre(TCanevasImp& ACanvas, const TRect& ARect, TypeColonneGroupeEleve AColonne) const
{
    // If the catalogue has no entry for the column, the title stays empty but its cell is still
    // framed and filled.
    QString libelle;
    TypeColonneEleve eleve = TypeColonneEleve::ColEleveBidon;
    if (ColonneCatalogue(AColonne, eleve)) {
        TypeInfosColonne infos;
        if (TInfosColonneImp::GetByNom(FCatalogue, TypeEnumereListe::ListeImpressionEleve, NomColonneEleve(eleve), infos)) {
            libelle = infos.LibelleLong;
            // The bold font is set before measuring because the title is printed in bold, and a
            // width taken in another font could let a title through that is too long.
            AffecterFont(ACanvas, clBlack, fsBold);
            // The long title must leave the width of an "i" free on both sides. In a cell of 100
            // pixels with an "i" of 3, a title of 94 still fits, and one of 95 gives way to the
            // short title.
            if (ACanvas.TextWidth(libelle) > ARect.Largeur() - 2 * ACanvas.TextWidth(QStringLiteral("i")))
                libelle = infos.LibelleCourt;
        }
    } else if (AColonne == ColG::TD) {
        libelle = TxtOuDefaut(u"SupConstTd2", QStringLiteral("TD"));
    } else if (AColonne == ColG::Options) {
        libelle = TxtOuDefaut(u"SupConstOptions1", QStringLiteral("Options"));
    } else {
        libelle = TxtOuDefaut(u"SupConstEmail", QStringLiteral("E-mail"));
    }
    (void)ImprimerCellule(ACanvas, ARect, libelle, KCentre, KCadreComplet, KFondTitre, fsBold, clBlack, true);
}

} // namespace orv

/*
 * Prints tables of subjects for the modules set by Init, which has to come before
 * DebuterImpression because the lists are built there from FListeRessources. The methods called
 * for a block work on the current list through ListeModules and do nothing when there is none. The
 * heading is measured and printed by two separate methods that must use the same font, text and
 * separator, or the reserved height no longer matches. Rows are printed one at a time, and the
 * cells of a subject look merged because the lines between its rows are left out.
 */
#include "printing/rapports/ImprimableModules.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/rapports/ListeMatieresModules.h"
#include "printing/rapports/OptionsListeModules.h"
#include "printing/rapports/SourceModulesImp.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <cmath>

namespace orv {

namespace {

using L = TListeMatieresModules;

const QString KCoupure = QStringLiteral(".");
constexpr TColor KFondTitre = 0x00C0C0C0;

} // namespace

TImprimableModules::TImprimableModules(TRapport& ARapport, const TSourceMatieresModules& ASource)
    : TImprimableListe(ARapport, FairePossede<TOptionsListeModules>()), FSource(ASource)
{
}

TImprimableModules::~TImprimableModules() = default;

TOptionsListeModules& TImprimableModules::OptionsModules() const
{
    // Valid because the constructor creates the options as TOptionsListeModules.
    return static_cast<TOptionsListeModules&>(OptionsListe());
}

TListeMatieresModules* TImprimableModules::ListeModules() const
{
    // DebuterImpression adds lists of this type alone, which makes the cast valid. A null current
    // list stays null, so callers test the result.
    return static_cast<TListeMatieresModules*>(GetListeCourante());
}

void TImprimableModules::DebuterImpression()
{
    Sources().Vider();
    const TOptionsListeModules& o = OptionsModules();
    if (o.FUneListeParModule || UnDocParRessource()) {
        // One document per resource forces the flag to true; otherwise, with one list per module,
        // it follows the option. The single list for all modules below is given true regardless of
        // the option.
        const bool blocsEntiers = UnDocParRessource() || o.AutoriserSautPageAnticipe;
        // The braces in the vector make one element holding m; parentheses would make m elements
        // of zero. An empty FListeRessources adds no list here, whereas the other branch adds one
        // list without modules.
        for (const uint32_t m : FListeRessources)
            Sources().AjouterListe(FairePossede<TListeMatieresModules>(std::vector<uint32_t>{m}, FSource, blocsEntiers),
                                   false);
    } else {
        Sources().AjouterListe(FairePossede<TListeMatieresModules>(FListeRessources, FSource, true), false);
    }
    TImprimableListe::DebuterImpression();
}

void TImprimableModules::DefinirColonnesListe(TBlocImpression& ABloc)
{
    AffecterPoliceParDefaut(ABloc);
    if (TListeMatieresModules* liste = ListeModules())
        liste->InitialiserColonnes(ABloc);
}

int32_t TImprimableModules::HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    const TListeMatieresModules* liste = ListeModules();
    if (!liste)
        return 0;
    AffecterPoliceParDefaut(ABloc);
    AjusterHauteurCelluleBloc(ABloc, 1);
    // Bold must be set before the lines are counted, since wider letters can wrap the labels onto
    // more lines.
    ABloc.Canvas()->Police.Style = fsBold;
    const int32_t ligne = HauteurLigne(ABloc);
    const int32_t lignes = NombreLignesTexteMultiligne(ABloc, liste->LibellesModules(), ABloc.Rect().Left,
                                                       ABloc.Rect().Right, QStringLiteral(", "));
    // Labels, gap, then titles. With labels on 2 lines, a cell height of 14 and a row of 15, this
    // gives 28 + 8 + 15 = 51, the half row of 7.5 being rounded up.
    return lignes * ABloc.HauteurCellule() + int32_t(std::lround(ligne / 2.0)) + ligne;
}

void TImprimableModules::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListeMatieresModules* liste = ListeModules();
    if (!liste)
        return;
    AffecterPoliceParDefaut(ABloc);
    AjusterHauteurCelluleBloc(ABloc, 1);
    TCanevasImp& canvas = *ABloc.Canvas();
    canvas.Police.Style = fsBold;
    // Filled in by EcrireTexteMultiLigne with the number of lines written, which is then the
    // distance to advance.
    int32_t lignes = 0;
    EcrireTexteMultiLigne(ABloc, liste->LibellesModules(), taLeftJustify, taCenter, ABloc.Rect().Left,
                          ABloc.Rect().Right, lignes, QStringLiteral(", "));
    ABloc.AvancerLigneRef(lignes, true);
    ABloc.AvancerLigneRef(0.5);
    const TColonnesImprimableListe& colonnes = liste->Colonnes();
    const int32_t ligneBloc = ABloc.NumLigneRef();
    for (const int32_t i : liste->GetIndicesColonnes()) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        const TRect cellule = liste->GetColonneDeLigne(ABloc, i, ligneBloc, 1);
        // Identifiers from KColonneType upwards stand for course types, and the offset is the
        // position in FSource.Types: KColonneType + 2 is Types[2]. The fixed columns lie below.
        if (identifiant >= L::KColonneType) {
            const size_t k = size_t(identifiant - L::KColonneType);
            if (k >= FSource.Types.size())
                continue;
            const TTypeCoursModuleImp& type = FSource.Types[k];
            ABloc.PeindreRect(cellule, KFondTitre);
            TRect reste = cellule;
            if (!EstNoirEtBlanc()) {
                // The type's colour in a square at the left, 0.7 of the cell's height.
                const int32_t cote = cellule.Bottom - cellule.Top;
                // For a cell 20 high the square is 14 wide with a margin of 3, so it covers Left +
                // 3 to Left + 17, and the name starts at Left + 20.
                const int32_t carre = int32_t(std::lround(cote * 0.7));
                const int32_t marge = (cote - carre) / 2;
                ABloc.PeindreRect(TRect{cellule.Left + marge, cellule.Top + marge, cellule.Left + marge + carre,
                                        cellule.Top + marge + carre},
                                  type.Couleur);
                reste.Left += cote;
            }
            // The background is already painted, and the name may have only part of the cell. The
            // frame is therefore drawn separately round the whole cell.
            EcrireCelluleTitre(canvas, reste, type.Nom, clNone, false);
            ABloc.EncadrerRect(cellule, impTraitCadre);
            continue;
        }
        QString titre;
        switch (identifiant) {
        case L::KColonneMatiere: titre = TxtOuDefaut(u"SupConstMatière2", QStringLiteral("Matière")); break;
        case L::KColonneNature: titre = TxtOuDefaut(u"SupConstNature", QStringLiteral("Nature")); break;
        default: titre = TxtOuDefaut(u"SupConstECTS", QStringLiteral("ECTS")); break;
        }
        EcrireCelluleTitre(canvas, cellule, titre, KFondTitre, true);
    }
    ABloc.AvancerLigneRef(1, true);
}

bool TImprimableModules::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListeMatieresModules* liste = ListeModules();
    if (!liste || liste->EstEpuise())
        return false;
    // Starts as true at each call, so a subject continued from the previous block has its name
    // written again.
    bool premiere = true;
    while (!liste->EstEpuiseVertical() && LigneTient(ABloc)) {
        ImprimerLigne(ABloc, *liste, premiere);
        premiere = false;
        liste->AvancerVertical();
    }
    liste->Avancer();
    return true;
}

void TImprimableModules::ImprimerLigne(TBlocImpression& ABloc, TListeMatieresModules& AListe, bool APremiereDuBloc)
{
    const std::vector<TLigneMatiereModuleImp>& lignes = AListe.Lignes();
    const size_t n = size_t(AListe.IndiceParcoursVertical);
    // An index past the rows returns before anything is drawn and leaves the block's row where it
    // is.
    if (n >= lignes.size())
        return;
    const TLigneMatiereModuleImp& ligne = lignes[n];
    const int32_t hauteur = HauteurLigne(ABloc);
    // The subject's cell goes on over the next line only when that line still fits the block.
    const bool commePrecedente = !APremiereDuBloc && n > 0 && lignes[n - 1].MemeMatiere(ligne);
    // Twice the height stands for this row and the next. If just this row fits, the cell is closed
    // here with a bottom line, and the next block opens it again with a top line.
    const bool commeSuivante = n + 1 < lignes.size() && lignes[n + 1].MemeMatiere(ligne) && Tient(ABloc, 2 * hauteur);

    AffecterPoliceParDefaut(ABloc);
    ABloc.SetHauteurCellule(hauteur);
    TCanevasImp& canvas = *ABloc.Canvas();
    canvas.Police.Couleur = clBlack;
    canvas.Police.Style = 0;
    const TColonnesImprimableListe& colonnes = AListe.Colonnes();
    const int32_t ligneBloc = ABloc.NumLigneRef();
    for (const int32_t i : AListe.GetIndicesColonnes()) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        const TRect cellule = AListe.GetColonneDeLigne(ABloc, i, ligneBloc, 1);
        TypeTraitsCellule traits = impTraitCadre;
        switch (identifiant) {
        case L::KColonneMatiere:
        case L::KColonneNature:
            if (!commePrecedente) {
                TRect texte = cellule;
                // The line that is itself the label of the choice is not indented. Only the text
                // rectangle moves; the frame below still uses the full cell.
                if (identifiant == L::KColonneMatiere && ligne.EstMatiereAuChoix && !ligne.EstLigneLibelleAuChoix)
                    texte.Left += hauteur;
                EcrireTexteAvecMarges(canvas, texte, identifiant == L::KColonneMatiere ? ligne.Matiere : ligne.Nature,
                                      taLeftJustify, taCenter, true, KCoupure);
            }
            // A subject on three rows of one block gets the sides and top on the first, the sides
            // alone on the second, and the sides and bottom on the third. A subject on a single
            // row gets all four lines.
            traits = impTraitGauche | impTraitDroite;
            if (!commePrecedente)
                traits |= impTraitHaut;
            if (!commeSuivante)
                traits |= impTraitBas;
            break;
        case L::KColonneECTS:
            EcrireTexteAvecMarges(canvas, cellule, ligne.ECTS, taRightJustify, taCenter, true, KCoupure);
            break;
        default: {
            // An identifier below KColonneType would turn into a huge unsigned value and fail the
            // test below, leaving the cell without text.
            const size_t k = size_t(identifiant - L::KColonneType);
            // The contribution is looked up by the type's own number, not by its position k in the
            // table.
            if (k < FSource.Types.size())
                EcrireTexteAvecMarges(canvas, cellule, ligne.Apport(FSource.Types[k].Numero), taRightJustify, taCenter,
                                      true, KCoupure);
            break;
        }
        }
        ABloc.EncadrerRect(cellule, traits);
    }
    ABloc.AvancerLigneRef(1, true);
}

} // namespace orv

/*
 * Prints the subjects of the chosen promotions, each with the personalised subject shown under its
 * name. DebuterImpression groups the promotions into lists, then hands over to the base class.
 * Each list carries its own columns and its position in the rows, so printing goes on from one
 * block to the next where it stopped. The height announced by HauteurTitresColonnes and the lines
 * advanced by ImprimerTitresColonnes have to stay equal, so a change to one needs the same change
 * in the other.
 */
#include "screens/impression/listes/ImprimableMatierePerso.h"

#include "controls/socle/CacheImages.h"
#include "domain/matieres/Matiere.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/DessinImp.h"
#include "printing/listesimprimables/ColonnesImprimableListe.h"
#include "printing/plateforme/CanevasImp.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/ListeMatierePerso.h"
#include "screens/impression/listes/OptionsMatierePerso.h"

#include <QImage>

#include <cmath>

namespace orv {

namespace {

constexpr TColor KFondTitreMatierePerso = 0x00C0C0C0;
const QString KCoupureMatierePerso = QStringLiteral(".");
// A picture takes this part of its cell's square; the colour square before a personalised
// subject this part of the row's height.
constexpr double KCarreImageMatierePerso = 0.875;
constexpr double KCarreCouleurMatierePerso = 0.7;

} // namespace

// The options object created here is handed to the base class; its concrete type is what
// OptionsMatierePerso relies on.
TImprimableMatierePerso::TImprimableMatierePerso(TRapport& ARapport, const TContexteMatieresPerso& AContexte)
    : TImprimableListe(ARapport, FairePossede<TOptionsMatierePerso>()), FContexte(AContexte)
{
}

TImprimableMatierePerso::~TImprimableMatierePerso() = default;

TOptionsMatierePerso& TImprimableMatierePerso::OptionsMatierePerso() const
{
    // The cast is unchecked: it holds because the constructor supplies a TOptionsMatierePerso.
    // Another options type passed there would make it undefined behaviour.
    return static_cast<TOptionsMatierePerso&>(OptionsListe());
}

void TImprimableMatierePerso::DebuterImpression()
{
    // Emptied first, so that a second run does not print the previous run's lists again.
    Sources().Vider();
    const TOptionsMatierePerso& options = OptionsMatierePerso();
    const bool unDocument = UnDocParRessource();
    // With promotions 3, 7 and 9, this branch makes three lists of one promotion each; the other
    // makes a single list of all three. Without promotions neither branch adds a list.
    if (options.FUneListeParDiplome || unDocument) {
        // One document per resource sets the page-end flag whatever the option says. A single
        // common list is always given false.
        const bool terminerPage = unDocument || options.AutoriserSautPageAnticipe;
        for (const uint32_t promotion : FListeRessources)
            Sources().AjouterListe(FairePossede<TListeMatierePerso>(std::vector<uint32_t>{promotion}, terminerPage,
                                                                    options, FContexte),
                                   false);
    } else if (!FListeRessources.empty()) {
        Sources().AjouterListe(FairePossede<TListeMatierePerso>(FListeRessources, false, options, FContexte), false);
    }
    // Called last, once the sources are filled.
    TImprimableListe::DebuterImpression();
}

void TImprimableMatierePerso::DefinirColonnesListe(TBlocImpression& ABloc)
{
    TColonnesImprimableListe* colonnes = ColonnesCourantesVidees();
    if (!colonnes)
        return;
    // The colour column exists only in colour. Its width is the height of a cell, which makes it
    // square, and the row font is set before that height is read.
    if (!EstNoirEtBlanc()) {
        PoliceLigne(ABloc);
        colonnes->AjouterColonne(ColCouleur, ABloc.HauteurCellule(), 0);
    }
    // These three widths are marked adaptive. The fit to the available width comes after the last
    // column is added, so that it takes them all into account.
    colonnes->AjouterColonneMM(ColCode, 5, impLargeurAdaptative);
    colonnes->AjouterColonneMM(ColLibelle, 10, impLargeurAdaptative);
    colonnes->AjouterColonneMM(ColMatierePerso, 20, impLargeurAdaptative);
    (void)colonnes->AdapterColonnesSurLargeur();
}

int32_t TImprimableMatierePerso::HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    // The cast gives null when there is no current list or it is of another type; the names then
    // count for no line.
    const auto* liste = dynamic_cast<const TListeMatierePerso*>(GetListeCourante());
    PoliceLigne(ABloc);
    const int32_t ligne = ABloc.HauteurCellule();
    int32_t lignesNoms = 0;
    if (liste) {
        // The names are measured in bold, then the style is put back to plain. The row height was
        // read before, in the row font.
        ABloc.Canvas()->Police.Style = fsBold;
        lignesNoms = NombreLignesTexteMultiligne(ABloc, liste->StrRessourcesEnChaine(), ABloc.Rect().Left,
                                                 ABloc.Rect().Right);
        ABloc.Canvas()->Police.Style = 0;
    }
    // Names, half a line of space, then two title rows. With a row of 40 pixels and names on two
    // lines: 80 + 20 + 80 = 180.
    return lignesNoms * ligne + int32_t(std::lround(ligne * 0.5)) + 2 * ligne;
}

void TImprimableMatierePerso::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    const auto* liste = dynamic_cast<const TListeMatierePerso*>(GetListeCourante());
    if (!liste)
        return;
    TCanevasImp& canvas = PoliceEnTetes(ABloc);
    // Filled by the writing call with the number of lines the names took, which is how far the
    // block then moves down.
    int32_t lignesNoms = 0;
    (void)EcrireTexteMultiLigne(ABloc, liste->StrRessourcesEnChaine(), taLeftJustify, taCenter, ABloc.Rect().Left,
                                ABloc.Rect().Right, lignesNoms);
    ABloc.AvancerLigneRef(lignesNoms, true);
    ABloc.AvancerLigneRef(0.5);

    const TColonnesImprimableListe& colonnes = liste->Colonnes();
    // Read after the names and the space are passed, so it is the upper of the two title rows;
    // ligne + 1 is the lower one.
    const int32_t ligne = ABloc.NumLigneRef();
    TRect groupe{};
    bool groupeCommence = false;
    for (const int32_t i : liste->GetIndicesColonnes()) {
        const int32_t indice = colonnes.GetColonneParNum(i).Identifiant;
        const TRect bas = liste->GetColonneDeLigne(ABloc, i, ligne + 1, 1);
        switch (indice) {
        case ColCouleur: {
            // Background, picture, then frame: painting later would cover the other two.
            ABloc.PeindreRect(bas, KFondTitreMatierePerso);
            const QImage& image = DonnerImageDepuisCache(QStringLiteral("PaletteDesCouleurs"));
            DessinerImageSurCanvas(canvas, TDessinImp::ReductionCarre(bas, KCarreImageMatierePerso), &image,
                                   KFondTitreMatierePerso);
            ABloc.EncadrerRect(bas, impTraitCadre);
            break;
        }
        case ColCode:
            EcrireCelluleTitre(canvas, bas, TxtOuDefaut(u"SupConstCode", QStringLiteral("Code")), KFondTitreMatierePerso,
                               true);
            break;
        case ColLibelle:
            EcrireCelluleTitre(canvas, bas, TxtOuDefaut(u"SupConstLibelle", QStringLiteral("Libellé")),
                               KFondTitreMatierePerso, true);
            break;
        case ColMatierePerso:
            // Starts on the upper row and spans both, since this column stays outside the common
            // subject title.
            EcrireCelluleTitre(canvas, liste->GetColonneDeLigne(ABloc, i, ligne, 2),
                               TxtOuDefaut(u"EcrAffLibelleLongMatiereTitreLibelle", QStringLiteral("Affichée sous le libellé de")),
                               KFondTitreMatierePerso, true);
            break;
        default: break;
        }
        // Joins the upper cells of the other columns into one rectangle. Cells at 0-40, 40-140 and
        // 140-340 give 0-340. Only the right edge grows, so the leftmost column has to come first
        // in the indices.
        if (indice != ColMatierePerso) {
            const TRect haut = liste->GetColonneDeLigne(ABloc, i, ligne, 1);
            if (!groupeCommence) {
                groupe = haut;
                groupeCommence = true;
            } else {
                groupe.Right = std::max(groupe.Right, haut.Right);
            }
        }
    }
    // The first row: one title over the subject's columns.
    if (groupeCommence)
        EcrireCelluleTitre(canvas, groupe, TxtOuDefaut(u"SupConstMatieres1", QStringLiteral("Matières")),
                           KFondTitreMatierePerso, true);
    // The cells were placed by row number without moving the block, so both title rows are passed
    // here at once.
    ABloc.AvancerLigneRef(2, true);
}

bool TImprimableMatierePerso::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    auto* liste = dynamic_cast<TListeMatierePerso*>(GetListeCourante());
    // False tells the caller that there was nothing left to print, or no list of this type.
    if (!liste || liste->EstEpuise())
        return false;
    // The room is tested again before each row, as the row just printed has moved the block down.
    // The list stays on the first row not printed, where the next call resumes.
    while (!liste->EstEpuise() && LigneTient(ABloc)) {
        ImprimerLigneMatiere(ABloc, *liste);
        liste->Avancer();
    }
    return true;
}

void TImprimableMatierePerso::ImprimerLigneMatiere(TBlocImpression& ABloc, const TListeMatierePerso& AListe)
{
    uint32_t numero = 0;
    int64_t perso = 0;
    TypeMatiere matiere;
    // LireMatiere may be unset, so it is tested before being called. A subject that cannot be read
    // leaves the row without cells or frames.
    const bool existe = AListe.AccederLigneCourante(numero, perso) && FContexte.LireMatiere &&
                        FContexte.LireMatiere(numero, matiere);
    if (existe) {
        PoliceLigne(ABloc);
        TCanevasImp& canvas = *ABloc.Canvas();
        canvas.Police.Couleur = clBlack;
        canvas.Police.Style = 0;
        const bool couleur = !EstNoirEtBlanc();
        const TColonnesImprimableListe& colonnes = AListe.Colonnes();
        const int32_t ligne = ABloc.NumLigneRef();
        for (const int32_t i : AListe.GetIndicesColonnes()) {
            const TRect cellule = AListe.GetColonneDeLigne(ABloc, i, ligne, 1);
            switch (colonnes.GetColonneParNum(i).Identifiant) {
            case ColCouleur: ABloc.PeindreRect(cellule, matiere.CouleurMatiere); break;
            case ColCode:
                EcrireTexteAvecMarges(canvas, cellule, matiere.CodeMatiere, taLeftJustify, taCenter, true,
                                      KCoupureMatierePerso);
                break;
            case ColLibelle:
                EcrireTexteAvecMarges(canvas, cellule, matiere.Libelle, taLeftJustify, taCenter, true,
                                      KCoupureMatierePerso);
                break;
            case ColMatierePerso: {
                TypeMatiere personnalisee;
                // The disputed mark is tested before the value is used as a subject number. Any
                // other value that is not positive, or a number that cannot be read, leaves the
                // cell framed and empty. LireMatiere needs no new test here, because existe
                // already required it.
                if (perso == MatierePersoDisputee) {
                    EcrireTexteAvecMarges(canvas, cellule, QStringLiteral("XXX"), taLeftJustify, taCenter, true,
                                          KCoupureMatierePerso);
                } else if (perso > 0 && FContexte.LireMatiere(uint32_t(perso), personnalisee)) {
                    TRect texte = cellule;
                    if (couleur) {
                        // In a cell from 300 to 700 and 40 high, the square's place is 300-340,
                        // the painted part has a side of 28, and the text starts at 340. In black
                        // and white the text keeps the whole cell.
                        const int32_t cote = cellule.Bottom - cellule.Top;
                        const TRect carre{cellule.Left, cellule.Top, cellule.Left + cote, cellule.Bottom};
                        ABloc.PeindreRect(TDessinImp::ReductionCarre(carre, KCarreCouleurMatierePerso),
                                          personnalisee.CouleurMatiere);
                        texte.Left += cote;
                    }
                    // The list's own name for the subject comes first; its stored label serves
                    // when no such function is set.
                    const QString nom = FContexte.NomMatiereListe ? FContexte.NomMatiereListe(uint32_t(perso))
                                                                  : personnalisee.Libelle;
                    EcrireTexteAvecMarges(canvas, texte, nom, taLeftJustify, taCenter, true, KCoupureMatierePerso);
                }
                break;
            }
            default: break;
            }
            // Drawn after the content, so that the colour fill does not cover it. Empty cells are
            // framed too.
            ABloc.EncadrerRect(cellule, impTraitCadre);
        }
    }
    // Outside the test on purpose: an unreadable subject still takes up one blank row.
    ABloc.AvancerLigneRef(1, true);
}

} // namespace orv

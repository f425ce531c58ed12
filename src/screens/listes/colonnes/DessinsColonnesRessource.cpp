// The drawings of the common resource-list columns and the two mouse routines of the lists.

#include "screens/listes/colonnes/InfoColonneOVListeRessource.h"
#include "screens/listes/colonnes/SourisListesRessource.h"

#include "controls/listes/OzMDrawAbstractList.h"
#include "controls/listeskinnee/SXInfoColonneClientGraphique.h"
#include "controls/socle/Canevas.h"
#include "domain/ressources/Ressource.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"

#include <QCursor>
#include <QWidget>

namespace orv {

namespace {

// The indents of the names in the promotions' column.
struct TRetraitsNomClasse
{
    int32_t Promotion = 15;
    // The indents of a part count from the cell's left edge to the text itself; MargeTexte is not
    // added on that side.
    int32_t PartieAvecPartitions = 30;
    int32_t PartieSansPartitions = 35;
    int32_t MargeTexte = 3;
    int32_t MarqueGauche = 10; // the colour mark, left of the text
    int32_t MarqueHaut = 5;
    int32_t MarqueLargeur = 5;
    int32_t MarqueHauteur = 7;
    // Used in the code column only: shifts a part's code right to make room for its colour mark.
    int32_t RetraitCode = 20;
};
const TRetraitsNomClasse KRetraits;

// The kinds drawn as parts of a promotion: in italics, further in, and possibly with a colour
// mark. Any other kind takes the plain drawing.
bool EstPartieDeClasse(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

} // namespace

void TInfoColonneOVListeRessource::AfficherCreationRessource(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                             const TypeRessource& ASaisie) const
{
    // Without a creation row nothing is painted, not even the background.
    if (!FMonde.AvecCreation())
        return;
    ACanevas.RemplirRectangle(ACellule.Rect);
    ACanevas.DessinerTexte(ACellule.Rect.adjusted(KRetraits.MargeTexte, MargeHautCellule, -KRetraits.MargeTexte, 0),
                           DT_LEFT, ASaisie.Nom);
}

// Draws a code upright for a whole resource, in italics for a part. In the groups' list,
// promotions and parts take the non-editable background, except on a selected row, whose brush is
// left as the caller set it.
void TInfoColonneOVListeRessource::AfficherCodeRessource(TCanevas& ACanevas, TypeGenreRessource AGenre,
                                                         const QString& ACode, TypeInfosCelluleListe& ACellule,
                                                         bool AAvecMarqueCouleur, int32_t ACouleur) const
{
    const bool selectionnee = (ACellule.State & EtatCelluleSelectionnee) != 0;
    const bool listeGroupes = FMonde.GenreListe() == TypeGenreListe::GL_Groupe;
    if (!EstPartieDeClasse(AGenre)) {
        if (!selectionnee && listeGroupes && AGenre == TypeGenreRessource::Classe)
            ACanevas.CouleurPinceau = CouleurCelluleNonEditable();
        ACanevas.RemplirRectangle(ACellule.Rect);
        ACanevas.DessinerTexte(ACellule.Rect.adjusted(2, MargeHautCellule, -2, 0), DT_LEFT, ACode);
        return;
    }
    // The part's drawing changes the brush and the italics, so the canvas state is kept here and
    // put back at the end; otherwise the next cell drawn could inherit them.
    const int32_t pinceau = ACanevas.CouleurPinceau;
    const int32_t police = ACanevas.CouleurPolice;
    const bool italique = ACanevas.Police.italic();
    ACanevas.Police.setItalic(true);
    if (listeGroupes && !selectionnee)
        ACanevas.CouleurPinceau = CouleurCelluleNonEditable();
    // The background goes first, while the brush still holds its colour: the mark below reuses the
    // same brush and would be covered by a later fill.
    ACanevas.RemplirRectangle(ACellule.Rect);
    QRect texte = ACellule.Rect.adjusted(2, MargeHautCellule, -2, 0);
    if (AAvecMarqueCouleur) {
        // In a cell whose left edge is 0, the text moves from 2 to 22 and the mark takes pixels 12
        // to 16, clear of the text.
        texte.setLeft(texte.left() + KRetraits.RetraitCode);
        ACanevas.CouleurPinceau = ACouleur;
        ACanevas.RemplirRectangle(QRect(texte.left() - KRetraits.MarqueGauche, ACellule.Rect.top() + KRetraits.MarqueHaut,
                                        KRetraits.MarqueLargeur, KRetraits.MarqueHauteur));
    }
    ACanevas.DessinerTexte(texte, DT_LEFT, ACode);
    ACanevas.CouleurPinceau = pinceau;
    ACanevas.CouleurPolice = police;
    ACanevas.Police.setItalic(italique);
}

// Draws a promotion's name, with its unfolding button if asked, or a part's name in italics. With
// a button, ACellule.Rect is changed for the caller too: it becomes the area left by the button.
void TInfoColonneOVListeRessource::AfficherNomClasse(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                     bool AAvecPartitions, const QString& ANom, TypeGenreRessource AGenre,
                                                     bool ADeploye, bool ATriangle, int32_t ACouleurPartie,
                                                     const TSXbsSkinData* ASkinData) const
{
    const QRect cellule = ACellule.Rect;
    ACanevas.RemplirRectangle(cellule);
    if (!EstPartieDeClasse(AGenre)) {
        QRect texte = cellule.adjusted(KRetraits.Promotion, 0, 0, 0);
        if (ATriangle) {
            // The button in the area left of the text; the cell goes on past it.
            TypeInfosCelluleListe bouton = ACellule;
            DessinerBoutonDeploiementLigne(ACanevas, bouton, true, ASkinData, ADeploye);
            ACellule.Rect = bouton.Rect;
            // The name keeps its usual indent unless the button reaches further. If the area left
            // starts at 12, the text area stays at 15; if it starts at 20, it moves to 20. The
            // text margin of 3 is added after that.
            texte.setLeft(std::max(texte.left(), bouton.Rect.left()));
        }
        ACanevas.DessinerTexte(texte.adjusted(KRetraits.MargeTexte, MargeHautCellule, -KRetraits.MargeTexte, 0), DT_LEFT,
                               ANom);
        return;
    }
    const int32_t retrait = AAvecPartitions ? KRetraits.PartieAvecPartitions : KRetraits.PartieSansPartitions;
    const QRect texte = cellule.adjusted(retrait, MargeHautCellule, -KRetraits.MargeTexte, 0);
    const bool italique = ACanevas.Police.italic();
    ACanevas.Police.setItalic(true);
    ACanevas.DessinerTexte(texte, DT_LEFT, ANom);
    ACanevas.Police.setItalic(italique);
    // Only a part shown without partitions carries the colour mark, hence its wider indent: in a
    // cell starting at 0 the name begins at 35 and the mark covers 25 to 29.
    if (!AAvecPartitions) {
        const int32_t pinceau = ACanevas.CouleurPinceau;
        ACanevas.CouleurPinceau = ACouleurPartie;
        ACanevas.RemplirRectangle(QRect(texte.left() - KRetraits.MarqueGauche, cellule.top() + KRetraits.MarqueHaut,
                                        KRetraits.MarqueLargeur, KRetraits.MarqueHauteur));
        ACanevas.CouleurPinceau = pinceau;
    }
}

void TInfoColonneOVListeRessource::AfficherOccupationRessource(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                               const QString& ATexte) const
{
    DessinerTexteCellule(ACanevas, ACellule, !FMonde.Consultation(), DT_RIGHT, ATexte);
}

void TInfoColonneOVListeRessource::AfficherDomaineDePresence(
    TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, int32_t ALigneVisible,
    const std::function<void(TCanevas&, const QRect&, int32_t)>& ADessiner) const
{
    // Calling an empty std::function would throw, so a column given no drawing leaves the cell as
    // it is.
    if (ADessiner)
        ADessiner(ACanevas, ACellule.Rect, ALigneVisible);
}

// Only a TD has this setting. Other kinds get an empty cell in the non-editable colour, unless
// selected; a TD without the setting gets nothing painted here.
void TInfoColonneOVListeRessource::AfficherTDHorsEnseignement(TCanevas& ACanevas, TypeGenreRessource AGenre,
                                                              bool AHorsEnseignement, TypeInfosCelluleListe& ACellule) const
{
    if (AGenre != TypeGenreRessource::TD) {
        if ((ACellule.State & EtatCelluleSelectionnee) == 0)
            ACanevas.CouleurPinceau = CouleurCelluleNonEditable();
        ACanevas.RemplirRectangle(ACellule.Rect);
        return;
    }
    if (AHorsEnseignement)
        DessinerCocheVerte(ACanevas, ACellule, true);
}

// Reads the pointer's position at the time of the call, not that of a mouse event, and brings it
// into the viewport's coordinates before comparing. The right bound is excluded: with a cell
// starting at 40 and two buttons of 12, x from 40 to 63 answers true and 64 false. A cell narrower
// than the buttons limits the zone to itself.
bool CurseurSurBoutonDeploiement(const TOzMCustomAbstractList& AListe, int32_t AColonne, int32_t ALigne,
                                 int32_t ALargeurEnBoutons, int32_t ALargeurBouton)
{
    const QPoint p = AListe.viewport()->mapFromGlobal(QCursor::pos());
    const QRect cellule = AListe.CellRect(AColonne, ALigne);
    return cellule.contains(p) && p.x() < cellule.left() + ALargeurEnBoutons * ALargeurBouton;
}

// Answers true when the click fell on a family header and toggled it; on false neither the table
// nor the list was changed.
bool PloyerOuDeployerRubriqueEleveSurClic(TOzMDrawAbstractList& AListe, TAffichageListeEtudiant& ATable, int32_t AX,
                                          int32_t AY)
{
    int32_t colonne = 0, ligne = 0;
    AListe.MouseToCell(AX, AY, colonne, ligne);
    // Ranks start at 1 under the title rows: with 2 fixed rows, grid row 2 is rank 1 and grid row
    // 1 is rank 0. Ranks below 1 must be refused before the cast to unsigned, which would turn a
    // negative one into a huge rank.
    const int32_t rang = ligne - AListe.FixedRows() + 1;
    TypeAffichageListeEtudiant l;
    if (rang < 1 || !ATable.GetElementDeRang(uint32_t(rang), false, l) || l.FNiveauCumul != NiveauEnteteRubrique)
        return false;
    ATable.PloyerOuDeployerLaRubriqueNumero(l.FNumeroRubrique, !l.FRubriqueDeployee);
    // Folding changes how many rows the table shows, so the count is read after the toggle; the
    // grid's count includes the title rows.
    AListe.SetRowCount(int32_t(ATable.NombreArticlesVisibles()) + AListe.FixedRows());
    return true;
}

} // namespace orv

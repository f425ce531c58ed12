/*
 * Runs the page on which domain words get custom forms, over a world interface that holds the
 * stored data. The constructor builds the widgets and gives the list its columns, which call back
 * into the page to draw their cells and to open the input; a column only says which word it stands
 * for. Words are read from the world at each draw and written as soon as an input is validated.
 * The replace or complete mode waits in the radio buttons until EnregistrerMode sends it, at the
 * latest from the destructor.
 */
#include "screens/parametres/traduction/FicheParametreModificationTraduction.h"

#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "domain/referentiel/NomCopie.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/traduction/InfoColonneOVParamModifTraduction.h"
#include "screens/parametres/traduction/LibellesPersonnalisables.h"
#include "screens/parametres/traduction/MondeModificationTraduction.h"

#include <QButtonGroup>
#include <QFont>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <memory>
#include <utility>

namespace orv {

namespace {

// Measures of the page, in pixels.
struct TMesuresModificationTraduction
{
    // Shared by all the columns: DessinerCelluleTitre also steps back by this width to reach the
    // column at the left, so a width of its own for one column would misplace the joint title.
    int32_t LargeurColonne = 90;
    int32_t HauteurLigne = 19;
    int32_t HauteurTitrePage = 24;
    int32_t Marge = 10;
    int32_t HauteurTexte = 20;
    int32_t RetraitExemple = 20;
    int32_t DecalageTitreColonne = 2;
    int32_t LignesTitre = 2;
    // Room around the cells for the list's bars and panels.
    int32_t MargeListe = 48;
};
const TMesuresModificationTraduction Mesures;

struct TDescriptionColonne
{
    // The column reads its role from this name: a "New" prefix means the custom word, a "Pluriel"
    // suffix the plural. NewPluriel is both, OldSingulier neither.
    const char* Nom;
    bool Editable;
};
// The order counts: each New column comes right after its Old one, because the New column paints
// the title that spans the pair.
constexpr TDescriptionColonne Colonnes[] = {
    {"OldSingulier", false},
    {"NewSingulier", true},
    {"OldPluriel", false},
    {"NewPluriel", true},
};

} // namespace

// The world is kept by reference and must outlive the page, whose destructor still calls it.
TFicheParametreModificationTraduction::TFicheParametreModificationTraduction(QWidget* AProprietaire,
                                                                             IMondeModificationTraduction& AMonde)
    : TImplFrameAffichageParametre(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    (void)TerminerSaisieDynamique(true);

    FPanelTitre = FairePossede<TSXSkinPanelTitre>(this).release(); // owned by the page
    FPanelTitre->setObjectName(QStringLiteral("PanelTitre"));
    FPanelTitre->SetCaption(QLatin1Char(' ') + Txt_(u"EcrModificationTraductionTitre"));

    FLabelCbRemplacerCompleter = new QLabel(Txt_(u"EcrModificationTraductionExplication"), this);
    FLabelCbRemplacerCompleter->setObjectName(QStringLiteral("LabelCbRemplacerCompleter"));
    FCBRemplacer = new QRadioButton(Txt_(u"EcrModificationTraductionRemplacer"), this);
    FCBRemplacer->setObjectName(QStringLiteral("CBRemplacer"));
    FCBCompleter = new QRadioButton(Txt_(u"EcrModificationTraductionCompleter"), this);
    FCBCompleter->setObjectName(QStringLiteral("CBCompleter"));
    // Checking one button unchecks the other, so EnregistrerMode can read the mode from
    // FCBRemplacer alone.
    auto* groupe = new QButtonGroup(this);
    groupe->addButton(FCBRemplacer);
    groupe->addButton(FCBCompleter);
    QFont italique = font();
    italique.setItalic(true);
    FLabelExRemplacer = new QLabel(Txt_(u"EcrModificationTraductionExempleRemplacer"), this);
    FLabelExRemplacer->setObjectName(QStringLiteral("LabelExRemplacer"));
    FLabelExRemplacer->setFont(italique);
    FLabelExCompleter = new QLabel(Txt_(u"EcrModificationTraductionExempleCompleter"), this);
    FLabelExCompleter->setObjectName(QStringLiteral("LabelExCompleter"));
    FLabelExCompleter->setFont(italique);

    FListeTraduction = FairePossede<TSXSkinListe>(this).release(); // owned by the page
    FListeTraduction->setObjectName(QStringLiteral("ListeTraduction"));
    FListeTraduction->Liste()->SetFixedCols(0);
    FListeTraduction->SetFixedRows(Mesures.LignesTitre);
    FListeTraduction->SetDefaultRowHeight(Mesures.HauteurLigne);
    // No row is selected: a click only opens the input of a custom word.
    FListeTraduction->Liste()->SetOzMOptions(AvecModification | SansSelection);
    // Each request is granted here; the column and then EditerLibelle decide whether an input
    // really opens.
    FListeTraduction->SurRequeteModification = [](TSXSkinListe*, const TListCoord&) { return true; };
    DefinirColonnes();
    FListeTraduction->InitialiserNombreLignes(TLibellesPersonnalisables::NombreLibelles, 2);

    // Read once, when the page is built: a later change of access leaves the buttons as they are.
    // Disabled buttons still show the stored mode.
    const bool modifiable = !FMonde.Consultation() && FMonde.AdministrateurProfilServeur();
    FCBRemplacer->setEnabled(modifiable);
    FCBCompleter->setEnabled(modifiable);
    MontrerMode();
}

// The result of the save is dropped because the page goes in any case, and EnregistrerMode has
// already told a refusal. Emptying FListeTraduction first means that a column calling back during
// its destruction meets the null tests of the drawing and input methods. The list dies at the end
// of this body, while the page's own members still exist.
TFicheParametreModificationTraduction::~TFicheParametreModificationTraduction()
{
    (void)EnregistrerMode();
    // The columns call back into the page: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeTraduction, nullptr));
}

void TFicheParametreModificationTraduction::Actualiser()
{
    // A repaint is enough, since TexteCellule asks the world again for each custom word.
    if (FListeTraduction)
        FListeTraduction->Liste()->viewport()->update();
}

void TFicheParametreModificationTraduction::DefinirColonnes()
{
    (void)FListeTraduction->SupprimerColonnes(false);
    for (const TDescriptionColonne& d : Colonnes)
        (void)FListeTraduction->AjouterColonne(FairePossede<TInfoColonneOVParamModifTraduction>(
            *this, QString::fromLatin1(d.Nom), QString(), d.Editable, Mesures.LargeurColonne));
}

// Used for the first display and to go back to the stored mode after a refusal.
void TFicheParametreModificationTraduction::MontrerMode()
{
    if (FMonde.AvecRemplacement())
        FCBRemplacer->setChecked(true);
    else
        FCBCompleter->setChecked(true);
}

bool TFicheParametreModificationTraduction::EnregistrerMode()
{
    if (!FCBRemplacer)
        return true;
    const bool remplacer = FCBRemplacer->isChecked();
    // An untouched choice sends nothing, so closing the page without a change writes nothing.
    if (remplacer == FMonde.AvecRemplacement())
        return true;
    // Putting the buttons back also keeps the destructor quiet: its own call then finds no
    // difference, and the refusal is neither provoked nor told twice.
    if (TStatut s = FMonde.ModifierAvecRemplacement(remplacer); !s) {
        FMonde.Message(Txt_(u"EcrModificationTraductionModeImpossible") + QLatin1Char('\n') + s.Message(), QString());
        MontrerMode();
        return false;
    }
    return true;
}

QString TFicheParametreModificationTraduction::TexteCellule(int32_t ALigne, bool ANouveau, bool APluriel)
{
    const TLibellesPersonnalisables& libelles = FMonde.Libelles();
    if (!ANouveau)
        return libelles.DonnerMotParDefaut(ALigne, APluriel);
    // An empty key means that the row has no label; the cell stays empty and the world is not
    // asked.
    const QString clef = libelles.DonnerClefLibelle(ALigne, APluriel);
    return clef.isEmpty() ? QString() : FMonde.Traduction(clef);
}

// Takes one custom word from the opening of the input to its storage. AToucheFinale is left as it
// came when no input opens, and becomes tvRetour once one is validated.
void TFicheParametreModificationTraduction::EditerLibelle(int32_t ACol, int32_t ARow, bool APluriel,
                                                          TypeToucheDeValidation& AToucheFinale)
{
    TOzMStringList* liste = FListeTraduction ? FListeTraduction->Liste() : nullptr;
    if (!liste || FMonde.Consultation() || (liste->OzMOptions() & AvecCreation) != 0)
        return;
    // List rows count from 0 with the title rows first, labels from 1: with 2 title rows, list row
    // 2 is label 2 - 2 + 1 = 1 and list row 5 is label 4.
    const int32_t ligne = ARow - FListeTraduction->FixedRows() + 1;
    const QString clef = FMonde.Libelles().DonnerClefLibelle(ligne, APluriel);
    if (clef.isEmpty())
        return;
    // Goes in as the stored word, on which the input opens, and comes back as the typed one.
    QString texte = FMonde.Traduction(clef);
    // An empty input is not validated: blanks clear the word.
    if (!FMonde.SaisirTexte(liste, ACol, ARow, LongueurMaxLibellePersonnalise, true, AToucheFinale, texte))
        return;
    AToucheFinale = TypeToucheDeValidation::tvRetour;
    // Blanks go before the cut, so those around the word do not use up its 30 characters: "
    // professeur " gives "professeur", and blanks alone give an empty word.
    const QString mot = SansBlancsNiControles(texte).left(LongueurMaxLibellePersonnalise);
    if (mot == FMonde.Traduction(clef))
        return;
    if (TStatut s = FMonde.ModifierOuAjouterTraductions(clef, mot); !s)
        FMonde.Message(Txt_(u"EcrModificationTraductionLibelleImpossible") + QLatin1Char('\n') + s.Message(), QString());
    // Also reached after a refusal: the cell is then drawn from the world again, without the typed
    // word.
    liste->viewport()->update();
}

void TFicheParametreModificationTraduction::DessinerCellule(const TInfoColonneOVParamModifTraduction& AColonne,
                                                            int32_t ACol, int32_t ARow, QRect& ARect,
                                                            TListOzMDrawState AEtat)
{
    TCanevas* canevas = FListeTraduction ? FListeTraduction->Liste()->Canevas() : nullptr;
    if (!canevas)
        return;
    TypeInfosCelluleListe cellule;
    TSXInfoColonneClientGraphique::InitialiserParametresCellule(cellule, ACol, ARow, ARect, AEtat);
    const int32_t ligne = ARow - FListeTraduction->FixedRows() + 1;
    AColonne.AfficherChaine(*canevas, cellule, !AColonne.Nouveau(),
                            TexteCellule(ligne, AColonne.Nouveau(), AColonne.Pluriel()), DT_LEFT | DT_SINGLELINE);
}

// Relies on the columns being drawn from left to right. A default column writes its title on both
// title rows; on row 0 the custom column at its right then paints over it, so the default title
// remains on row 1 only.
void TFicheParametreModificationTraduction::DessinerCelluleTitre(const TInfoColonneOVParamModifTraduction& AColonne,
                                                                 int32_t, int32_t ARow, QRect& ARect)
{
    TCanevas* canevas = FListeTraduction ? FListeTraduction->Liste()->Canevas() : nullptr;
    if (!canevas)
        return;
    if (!AColonne.Nouveau()) {
        canevas->RemplirRectangle(ARect);
        AColonne.AfficherTitre(*canevas, ARect.adjusted(0, Mesures.DecalageTitreColonne, 0, 0),
                               Txt_(u"EcrModificationTraductionParDefaut"));
        return;
    }
    // A cell 90 wide starting at x = 90 becomes a joint one 180 wide starting at 0.
    if (ARow == 0) {
        // Over this column and the default one at its left, which was drawn before.
        const QRect joint = ARect.adjusted(-Mesures.LargeurColonne, 0, 0, 0);
        canevas->RemplirRectangle(joint);
        AColonne.AfficherTitre(*canevas, joint.adjusted(0, Mesures.DecalageTitreColonne, 0, 0),
                               Txt_(AColonne.Pluriel() ? u"EcrModificationTraductionPluriel"
                                                       : u"EcrModificationTraductionSingulier"));
        return;
    }
    canevas->RemplirRectangle(ARect);
    AColonne.AfficherTitre(*canevas, ARect.adjusted(0, Mesures.DecalageTitreColonne, 0, 0),
                           Txt_(u"EcrModificationTraductionPersonnalise"));
}

// Stacks the widgets downwards, y being the top of the next one: explanation at 34, the buttons at
// 59 and 104 with their examples at 79 and 124, the list at 154.
void TFicheParametreModificationTraduction::resizeEvent(QResizeEvent* AEvenement)
{
    TImplFrameAffichageParametre::resizeEvent(AEvenement);
    const int32_t m = Mesures.Marge;
    const int32_t h = Mesures.HauteurTexte;
    // A page narrower than its two margins gives 0 rather than a negative width.
    const int32_t largeur = std::max(0, width() - 2 * m);
    int32_t y = 0;
    FPanelTitre->setGeometry(0, y, width(), Mesures.HauteurTitrePage);
    y += Mesures.HauteurTitrePage + m;
    FLabelCbRemplacerCompleter->setGeometry(m, y, largeur, h);
    y += h + m / 2;
    FCBRemplacer->setGeometry(m, y, largeur, h);
    y += h;
    FLabelExRemplacer->setGeometry(m + Mesures.RetraitExemple, y, std::max(0, largeur - Mesures.RetraitExemple), h);
    y += h + m / 2;
    FCBCompleter->setGeometry(m, y, largeur, h);
    y += h;
    FLabelExCompleter->setGeometry(m + Mesures.RetraitExemple, y, std::max(0, largeur - Mesures.RetraitExemple), h);
    y += h + m;
    // Every row and column shows without scrolling, the list's own bars and panels included.
    const int32_t hauteurListe =
        (Mesures.LignesTitre + TLibellesPersonnalisables::NombreLibelles) * Mesures.HauteurLigne + Mesures.MargeListe;
    // No wider than its columns need, and cut to the page when that is narrower. The height does
    // not follow the page: (2 + 4) * 19 + 48 = 162.
    FListeTraduction->setGeometry(m, y, std::min(largeur, FListeTraduction->LargeurTotale() + Mesures.MargeListe),
                                  hauteurListe);
}

} // namespace orv

/*
 * Builds and runs the dialog that picks subjects by colour and sub-family. Executer resets the
 * controls, has FormShow fill the family tree, then displays the window. Ticked colours go
 * straight into the shared state on each click, whereas ticked sub-families are collected only
 * when an action button is pressed. That button also writes the mode into the state, runs the
 * extraction from it and closes the dialog. Grid rows reach colours through LigneCouleur, which
 * both the painting and the clicks use.
 */
#include "screens/selection/internal/FicheExtractionMatiere.h"

#include "business/familles/Familles.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXInfoColonneSkinnee.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/Possede.h"
#include "rules/extraction/ArticlesCourantsGlobaux.h"
#include "rules/extraction/CriteresExtractionCours.h"
#include "rules/extraction/ExtractionMatieresCriteres.h"
#include "rules/extraction/ModeExtraction.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

#include <QGuiApplication>
#include <QScreen>

#include <optional>

namespace orv {

namespace {

// Row 0 is the title row, so the colours start at grid row 1.
constexpr int32_t LignesFixesCouleurs = 1;

// The mode each action button carries; none for "Annuler".
std::optional<int32_t> ModeDuBouton(const TFicheExtractionMatiere& AFiche, const TSXbsSkinButton* ABouton)
{
    // The button is recognised by its address, not by its caption, so translated texts play no
    // part.
    if (ABouton == AFiche.BtnExtraire)
        return cModeExtractionRemplacer;
    if (ABouton == AFiche.BtnAjouter)
        return cModeExtractionAjouter;
    if (ABouton == AFiche.BtnEnlever)
        return cModeExtractionEnlever;
    return std::nullopt;
}

} // namespace

// The two columns of the colour list: the tick, then the colour itself.
class TFicheExtractionMatiere::TColonneCouleurs : public TSXInfoColonneSkinnee
{
public:
    TColonneCouleurs(TFicheExtractionMatiere& AFiche, const QString& ANom, int32_t ALargeur)
        : TSXInfoColonneSkinnee(ANom, ALargeur, QString()), FFiche(AFiche)
    {
    }
    void DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListOzMDrawState) override
    {
        TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (!c)
            return;
        // Nom serves as the column's key here: "1" is the tick column, another value the colour
        // column. It is not the text shown.
        if (Nom == QStringLiteral("1"))
            DessinerCoche(*c, ARect);
        else
            AfficherTitre(*c, ARect, Txt_(u"SupConstNom"));
    }
    void DessinerCellule(int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) override
    {
        TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (!c)
            return;
        // Turns the grid row into a rank counted from 1, then into an article number: row 3 gives
        // 3 - 1 + 1 = rank 3. The result is 0 when no colour stands at that rank, and the cell is
        // then left blank.
        const uint32_t ligne = FFiche.LigneCouleur(uint32_t(ARow - LignesFixesCouleurs + 1));
        TypeCouleurUtilisee couleur;
        const bool existe = ligne != 0 && FFiche.FEcrans.Etat.Couleurs->TryGet(ligne, couleur);
        // The white fill comes first, for both columns, so that a tick just removed does not stay
        // on screen.
        c->CouleurPinceau = 0x00FFFFFF;
        c->RemplirRectangle(ARect);
        if (Nom == QStringLiteral("1")) {
            if (existe && FFiche.FEcrans.Etat.CouleurChoisie(ligne))
                DessinerCoche(*c, ARect);
            return;
        }
        if (existe) {
            c->CouleurPinceau = couleur.NumCouleur;
            // The swatch is inset by 5 pixels at the sides and 2 above and below, which leaves a
            // white border between neighbouring colours.
            c->RemplirRectangle(ARect.adjusted(5, 2, -5, -2));
        }
    }

private:
    void DessinerCoche(TCanevas& ACanevas, const QRect& ARect) const
    {
        // The image is centred in the cell: one 12 pixels wide in a cell of 20 starts 4 pixels
        // from the left. If it could not be loaded, nothing is drawn.
        const QImage& coche = FFiche.FCocheVerte;
        if (!coche.isNull())
            ACanevas.DessinerImage(ARect.left() + (ARect.width() - coche.width()) / 2,
                                   ARect.top() + (ARect.height() - coche.height()) / 2, coche);
    }

    TFicheExtractionMatiere& FFiche;
};

TFicheExtractionMatiere::TFicheExtractionMatiere(TEcransExtractionMatieres& AEcrans, QWidget* AParent)
    : TSXSkinFormArrondie(AParent, Txt_(u"EcrExtMtExtractionMatieres")), FEcrans(AEcrans)
{
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] {
        if (FormCloseQuery())
            Fermer();
    };
    Client()->setFixedSize(488, 330);
    // The Qt parent owns the widget from here on, as with the other controls below; the members
    // are plain pointers that must not be deleted.
    PanelExtractionMatiere = FairePossede<QWidget>(Client()).release();
    PanelExtractionMatiere->setGeometry(0, 0, 488, 330);
    PanelCouleurs = FairePossede<QWidget>(PanelExtractionMatiere).release();
    PanelCouleurs->setGeometry(10, 5, 235, 250);
    LabelCouleurs = FairePossede<TSXSkinGroupBox>(PanelCouleurs).release();
    LabelCouleurs->setGeometry(0, 0, 235, 250);
    LabelCouleurs->SetCaption(Txt_(u"EcrExtMtCouleurs"));
    ListeCouleurs = FairePossede<TSXSkinListe>(LabelCouleurs).release();
    ListeCouleurs->setGeometry(8, 20, 219, 222);
    ListeCouleurs->SetFixedCols(0);
    ListeCouleurs->SetFixedRows(LignesFixesCouleurs);
    ListeCouleurs->SurSauverPointeurs = [this](TSXSkinListe*) {
        if (FEcrans.ArticlesCourants)
            FEcrans.ArticlesCourants->SauverArticlesCourantsGlobaux();
    };
    ListeCouleurs->SurRestaurerPointeurs = [this](TSXSkinListe*) {
        if (FEcrans.ArticlesCourants)
            FEcrans.ArticlesCourants->RestaurerArticlesCourantsGlobaux();
    };
    // A click on the title row gives 0 - 1 + 1 = 0, which LigneCouleur rejects, so no colour is
    // toggled.
    ListeCouleurs->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) {
        ListeCouleursSurSelection(uint32_t(C.Y - LignesFixesCouleurs + 1));
        return false;
    };

    PanelFenetreFamille = FairePossede<QWidget>(PanelExtractionMatiere).release();
    PanelFenetreFamille->setGeometry(250, 5, 233, 250);
    LabelTitreListeFamille = FairePossede<TSXSkinGroupBox>(PanelFenetreFamille).release();
    LabelTitreListeFamille->setGeometry(0, 0, 233, 250);
    LabelTitreListeFamille->SetCaption(Txt_(u"SupConstFamilles"));
    ChoixRubriquesTreeControl = FairePossede<TSXSkinTreeControl>(LabelTitreListeFamille).release();
    ChoixRubriquesTreeControl->setGeometry(8, 20, 217, 175);
    rbAuMoinsUne = FairePossede<TSXSkinRadioButton>(LabelTitreListeFamille).release();
    rbAuMoinsUne->setGeometry(8, 200, 217, 20);
    rbAuMoinsUne->SetCaption(Txt_(u"ChoixRubriquesAuMoinsUne"));
    rbToutesLesRubriques = FairePossede<TSXSkinRadioButton>(LabelTitreListeFamille).release();
    rbToutesLesRubriques->setGeometry(8, 222, 217, 20);
    rbToutesLesRubriques->SetCaption(Txt_(u"ChoixRubriquesToutesLesRubriques"));
    // The two radio buttons are kept exclusive by hand: each click gives the other button the
    // opposite value.
    rbAuMoinsUne->OnClick = [this](TSXCustomCBRB&) { rbToutesLesRubriques->InitialiserChecked(!rbAuMoinsUne->Checked()); };
    rbToutesLesRubriques->OnClick = [this](TSXCustomCBRB&) {
        rbAuMoinsUne->InitialiserChecked(!rbToutesLesRubriques->Checked());
    };
    rbAuMoinsUne->InitialiserChecked(true);
    rbToutesLesRubriques->InitialiserChecked(false);

    BtnDepuisListeMatieres = FairePossede<TSXSkinCheckBox>(PanelExtractionMatiere).release();
    BtnDepuisListeMatieres->setGeometry(15, 262, 318, 20);
    BtnDepuisListeMatieres->SetCaption(Txt_(u"EcrExtMtLimiterRechercheAuxMatieres"));
    BtnDepuisListeMatieres->OnClick = [this](TSXCustomCBRB&) {
        FEcrans.Contexte.Etat.LimiterAuxExtraits = BtnDepuisListeMatieres->Checked();
    };

    PanelBoutons = FairePossede<QWidget>(PanelExtractionMatiere).release();
    PanelBoutons->setGeometry(178, 295, 305, 25);
    const auto bouton = [this](const QString& ATexte, int AX) {
        TSXbsSkinButton* b = FairePossede<TSXbsSkinButton>(PanelBoutons).release();
        b->setGeometry(AX, 0, 75, 25);
        b->SetCaption(ATexte);
        // This default handler suits the three action buttons; the cancel button's is replaced
        // just after its creation.
        b->OnClick = [this, b] { BtnExtraireClick(b); };
        return b;
    };
    BtnAnnuler = bouton(Txt_(u"SupConstAnnuler"), 0);
    BtnAnnuler->SetCancel(true);
    BtnAnnuler->OnClick = [this] {
        if (FormCloseQuery())
            Fermer();
    };
    BtnAjouter = bouton(Txt_(u"SupConstAjouter"), 75);
    BtnEnlever = bouton(Txt_(u"SupConstEnlever1"), 150);
    BtnExtraire = bouton(Txt_(u"SupConstExtraire1"), 225);

    // The colour table is made again for each dialog; no colour is ticked at first.
    FEcrans.Etat.Couleurs = ConstruireCouleursUtilisees(FEcrans.Contexte.Base);
    // The ticks are article numbers of the table just replaced, so old ones could designate other
    // colours in the new table.
    FEcrans.Etat.CouleursChoisies.clear();
    (void)ListeCouleurs->SupprimerColonnes(false);
    // The names "1" and "2" are the keys the drawing methods test, so they must change together.
    ListeCouleurs->AjouterColonne(FairePossede<TColonneCouleurs>(*this, QStringLiteral("1"), 20));
    ListeCouleurs->AjouterColonne(FairePossede<TColonneCouleurs>(*this, QStringLiteral("2"), 190));
    ListeCouleurs->InitialiserNombreLignes(int32_t(FEcrans.Etat.Couleurs->NombreArticles()), 0);
    FCocheVerte = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheVerte"));
}

TFicheExtractionMatiere::~TFicheExtractionMatiere()
{
    // The state belongs to the caller and outlives the dialog, so the ticks are removed here.
    FEcrans.Etat.CouleursChoisies.clear();
}

// Converts a display rank, counted from 1, into the colour's article number through the hue and
// saturation index. The two numbers may differ, and ticks are stored by article number. With 12
// colours, ranks 1 to 12 are looked up, while 0 and 13 give 0, as does a missing table.
uint32_t TFicheExtractionMatiere::LigneCouleur(uint32_t ALigne) const
{
    TXiCouleurUtilisee* t = FEcrans.Etat.Couleurs.get();
    if (!t || ALigne == 0 || ALigne > t->NombreArticles())
        return 0;
    TypeCouleurUtilisee c;
    return t->FIndexParTeinteSaturation->ArticleDuRang(ALigne, c);
}

void TFicheExtractionMatiere::ListeCouleursSurSelection(uint32_t ALigne)
{
    if (const uint32_t n = LigneCouleur(ALigne); n != 0)
        FEcrans.Etat.BasculerCouleur(n);
    // The tick is painted from the state, so the list must be repainted for the change to appear.
    ListeCouleurs->Liste()->viewport()->update();
}

void TFicheExtractionMatiere::FormShow()
{
    if (FEcrans.MasquerFicheFlottante)
        FEcrans.MasquerFicheFlottante();
    FEcrans.Etat.AvecRubriques = false;
    if (FEcrans.CriteresCours)
        FEcrans.CriteresCours->NombreMinProfesseurs = FEcrans.CriteresCours->NombreMinClasses = 0;
    if (FEcrans.UtiliserFicheExtraction)
        FEcrans.UtiliserFicheExtraction(3);
    FEcrans.Etat.RubriquesChoisies.clear();
    ChoixRubriquesTreeControl->SetAvecChoixReduction(true);
    TBaseXiOV& base = FEcrans.Contexte.Base;
    if (ExisteFamilleDeGenre(base, FEcrans.GenreFamilles)) {
        ChoixRubriquesTreeControl->setEnabled(true);
        ChoixRubriquesTreeControl->EffaceTout();
        TNumerosFamille familles;
        ListerFamillesDeGenre(base, TypeGenreFamilles::GF_Matieres, familles);
        for (uint32_t f : familles) {
            const uint32_t n = NombreSousFamillesDeFamille(base, f);
            // A family without sub-families would be a label with nothing to tick beneath it, so
            // it is left out.
            if (n == 0)
                continue;
            TNoeudArbre* libelle = ChoixRubriquesTreeControl->AjouterLibelle(nullptr, NomFamille(base, f));
            for (uint32_t rang = 1; rang <= n; ++rang) {
                const uint32_t sf = SousFamilleDeRang(base, rang, f);
                // The node's identifier is the sub-family's number; BtnExtraireClick reads it back
                // from the ticked nodes as the criterion.
                ChoixRubriquesTreeControl->AjouterElement(libelle, TypeControlNoeud::cCaseCocher, false,
                                                          NomSousFamilleDeNumero(base, sf), int32_t(sf));
            }
        }
    } else {
        // Without subject family the dialog narrows to its colours, buttons and box.
        PanelFenetreFamille->hide();
        PanelBoutons->move(5, PanelBoutons->y());
        // The right edge is that of the wider element. With the constructor's sizes the buttons
        // end at 5 + 305 = 310 and the box at 15 + 318 = 333, so the client becomes 338 wide and
        // the colour panel moves to (338 - 235) / 2 = 51.
        const int droite = std::max(PanelBoutons->x() + PanelBoutons->width(),
                                    BtnDepuisListeMatieres->x() + BtnDepuisListeMatieres->width());
        Client()->setFixedWidth(droite + 5);
        PanelExtractionMatiere->setFixedWidth(droite + 5);
        PanelCouleurs->move((Client()->width() - PanelCouleurs->width()) / 2, PanelCouleurs->y());
    }
    FEcrans.Etat.AvecRubriques = false;
}

void TFicheExtractionMatiere::FormHide()
{
    if (FEcrans.UtiliserFicheExtraction)
        FEcrans.UtiliserFicheExtraction(0);
}

// Tells whether the dialog may close. The selection dialog is hidden even when the answer is no,
// and an empty input hook counts as no input under way.
bool TFicheExtractionMatiere::FormCloseQuery()
{
    if (FEcrans.MasquerSelection)
        FEcrans.MasquerSelection();
    return !(FEcrans.SaisieEnCours && FEcrans.SaisieEnCours());
}

void TFicheExtractionMatiere::BtnExtraireClick(TSXbsSkinButton* ABouton)
{
    const std::optional<int32_t> mode = ModeDuBouton(*this, ABouton);
    if (!mode)
        return;
    // Prevents a second extraction from being started while this one runs; Executer enables the
    // buttons again.
    for (TSXbsSkinButton* b : {BtnAjouter, BtnEnlever, BtnExtraire})
        b->setEnabled(false);
    // The extraction gets its mode and criteria from the shared state, so these must all be
    // written before it is run.
    DefinirModeExtraction(FEcrans.Contexte.Etat, *mode);
    FEcrans.Etat.RubriquesChoisies.clear();
    for (int32_t ident : ChoixRubriquesTreeControl->IdentsNoeudsCliquables())
        if (ChoixRubriquesTreeControl->GetCheckParIdent(ident))
            FEcrans.Etat.RubriquesChoisies.insert(uint32_t(ident));
    // With no sub-family ticked the flag stays false, so an empty set is not presented as a
    // criterion.
    FEcrans.Etat.AvecRubriques = !FEcrans.Etat.RubriquesChoisies.empty();
    FEcrans.Etat.GenreFamilles = FEcrans.GenreFamilles;
    Possede<IFichePatience> patience = DonnerDialoguesApplication().CreerFichePatience(
        Txt_(u"SupConstExtraction_en_cours_...7"), QString(), false, false, false);
    // The application may supply no waiting window; the extraction then runs without one.
    if (patience)
        patience->Afficher();
    try {
        TExtractionMatieresCriteres(FEcrans.Contexte, FEcrans.Etat).ExtraireMatieresSelonCriteres(rbAuMoinsUne->Checked());
    } catch (...) {
        // The waiting window must not stay up after a failure. The exception goes on to the
        // caller, and Fermer is not reached.
        if (patience)
            patience->Masquer();
        throw;
    }
    if (patience)
        patience->Masquer();
    Fermer();
}

// Releases the course sheet through FormHide, then hides the window. It does not ask
// FormCloseQuery itself; the cancel and title buttons do so beforehand.
void TFicheExtractionMatiere::Fermer()
{
    FormHide();
    hide();
}

void TFicheExtractionMatiere::Executer()
{
    for (TSXbsSkinButton* b : {BtnAjouter, BtnEnlever, BtnExtraire})
        b->setEnabled(true);
    SetCaption(Txt_(u"EcrExtMtExtractionMatieres"));
    // Box and flag are reset together, because otherwise the flag follows the box only through its
    // click handler.
    BtnDepuisListeMatieres->InitialiserChecked(false);
    FEcrans.Contexte.Etat.LimiterAuxExtraits = false;
    // Runs before the display, so the tree is filled and the width settled when the window
    // appears.
    FormShow();
    if (FEcrans.LargeurFichePrincipale && FEcrans.LargeurFichePrincipale() == 640)
        move(x(), 0);
    Afficher();
}

void OuvrirExtractionMatieres(TEcransExtractionMatieres& AEcrans)
{
    // The dialog lives on the stack, so its destructor clears the ticked colours on return, also
    // when an exception passes through.
    TFicheExtractionMatiere fiche(AEcrans);
    fiche.Executer();
}

} // namespace orv

/*
 * Lays a grid and two buttons over a TListeEdition: the model holds the entries and the choice,
 * and the dialog converts between grid rows and model indices. An edit goes from the column object
 * to Editer, which asks the text through SaisieCellule, hands it to the model and calls Actualiser
 * to size everything again. Selection and deletion events reach the same model through their own
 * handlers. The columns refer back to the dialog, so the grid has to go before the model does.
 * Executer returns what Fermer stored in FValide, and EditerListeReference wraps the whole
 * exchange in one call.
 */
#include "screens/personnes/listes/FicheListeEdition.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/TypesListe.h"
#include "controls/listeskinnee/SXInfoColonneSkinnee.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>

namespace orv {

namespace {

// The dialog's measures.
struct TypeDispositionFicheListeEdition
{
    int HauteurLigne = 19;
    // The strip under the list; the 23-pixel buttons are centred in it, with (31 - 23) / 2 = 4
    // pixels above them.
    int HauteurBoutons = 31;
    int LargeurBouton = 80;
    int Marge = 4;
};

const TypeDispositionFicheListeEdition KDispositionFicheListeEdition;

// One column of the list: it draws the model's text and edits through the dialog.
class TColonneListeEdition : public TSXInfoColonneSkinnee
{
public:
    // AColonne is the index of the text in the entry's Textes. AFiche is kept by reference, so the
    // column must not outlive the dialog.
    TColonneListeEdition(TFicheListeEdition& AFiche, int AColonne, int32_t ALargeur, const QString& ATitre)
        : TSXInfoColonneSkinnee(QString::number(AColonne), ALargeur, QString()), FFiche(AFiche), FColonne(AColonne),
          FTitre(ATitre)
    {
    }

    void DessinerCelluleTitre(int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) override
    {
        // Only grid row 0 can carry a heading. The one-column lists pass an empty title because
        // their row 0 is the creation row.
        if (TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr; c && ARow == 0 && !FTitre.isEmpty())
            AfficherTitre(*c, ARect, FTitre);
    }
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) override
    {
        TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
        const int ligne = ARow - FFiche.LignesFixes();
        const auto& lignes = FFiche.Liste().Lignes();
        // The negative test has to come before the cast: -1 as a size_t would be a huge index.
        if (!c || ligne < 0 || size_t(ligne) >= lignes.size())
            return;
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AEtat);
        AfficherChaine(*c, cellule, false, lignes[size_t(ligne)].Textes.value(FColonne), DT_LEFT | DT_SINGLELINE);
    }
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) override
    {
        // Editer asks the text and stores it itself, so AContinuer goes back false.
        AContinuer = false;
        FFiche.Editer(FColonne, ACol, ARow);
    }
    bool EditableAvecProcedureEdition() const override { return true; }

private:
    TFicheListeEdition& FFiche;
    int FColonne;
    QString FTitre;
};

} // namespace

// The widgets come first, then the columns, then the sizes: Actualiser reads the column widths and
// places both buttons, so it has to run last.
TFicheListeEdition::TFicheListeEdition(IMondeListeEdition& AMonde, TypeGenreListeEdition AGenre, const QString& ATitre,
                                       QWidget* AParent)
    : TSXSkinFormArrondie(AParent, QStringLiteral("TFICHELISTEEDITION")), FListe(AMonde, AGenre)
{
    const TypeDispositionFicheListeEdition& d = KDispositionFicheListeEdition;
    SetFermer(true);
    SetAide(false);
    SetConfiguration(false);
    SetCaption(ATitre);
    OnBoutonFermerTitreClick = [this] { BtnQuitterClick(); };
    // ListeEdition is a plain pointer from here on; the destructor wraps it again to delete it
    // ahead of the members.
    ListeEdition = FairePossede<TSXSkinListe>(Client()).release();
    ListeEdition->setObjectName(QStringLiteral("ListeEdition"));
    ListeEdition->SetDefaultRowHeight(d.HauteurLigne);
    TOzMStringList* grille = ListeEdition->Liste();
    grille->SetOzMOptions(AvecCreation | AvecSuppression | AvecModification);
    ListeEdition->SetFixedCols(0);
    ListeEdition->SetFixedRows(LignesFixes());
    const bool pays = AGenre == TypeGenreListeEdition::EditionNationalite;
    grille->LibelleCreationCourt = pays ? TxtOuDefaut(u"SupConstNouvelle1", QStringLiteral("Nouvelle"))
                                        : TxtOuDefaut(u"SupConstNouveau1", QStringLiteral("Nouveau"));
    grille->LibelleCreationLong =
        pays ? TxtOuDefaut(u"EcrLstEditionNouvelleNationalite", QStringLiteral("Cliquez ici pour créer une nationalité"))
             : TxtOuDefaut(u"EcrLstEditionNouveau", QStringLiteral("Cliquez ici pour créer un élément"));
    ListeEdition->SurSelection = [this](TSXSkinListe*) { SurSelection(); };
    ListeEdition->SurSuppression = [this](TSXSkinListe*) { SurSuppression(); };
    ListeEdition->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
        const int ligne = ARow - LignesFixes();
        const auto& lignes = FListe.Lignes();
        if (ligne < 0 || size_t(ligne) >= lignes.size())
            return QString();
        // A country is dragged by its nationality.
        return lignes[size_t(ligne)].Textes.value(FListe.Genre() == TypeGenreListeEdition::EditionNationalite ? 2 : 0);
    };
    ListeEdition->SurTerminerEdition = [this](TOzMStringList*) {
        // Editer only notes the row to show. The scroll waits for the end of the input, and the
        // request is then cleared so that the next edit does not scroll again.
        if (LigneAFaireVoir > 0) {
            ListeEdition->Liste()->SetTopRow(LigneAFaireVoir);
            LigneAFaireVoir = 0;
        }
    };
    // The default input, over the real grid. Being a public member, it can be replaced by a
    // scripted one; when it is empty, Editer behaves as if the user had cancelled.
    SaisieCellule = [this](int32_t ACol, int32_t ARow, int32_t ALongueurMax, QString& ATexte,
                           TypeToucheDeValidation& ATouche) {
        return SaisirTexteDansCellule(ListeEdition->Liste(), ACol, ARow, ALongueurMax, true, true, nullptr, ATouche, ATexte);
    };

    BtnQuitter = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnQuitter->setObjectName(QStringLiteral("BtnQuitter"));
    BtnQuitter->SetCaption(TxtOuDefaut(u"EcrLstEditionFermer", QStringLiteral("Fermer")));
    BtnQuitter->SetCancel(true);
    BtnQuitter->OnClick = [this] { BtnQuitterClick(); };
    BtnValider = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->SetCaption(TxtOuDefaut(u"EcrLstEditionValider", QStringLiteral("Valider")));
    BtnValider->SetDefault(true);
    BtnValider->OnClick = [this] { BtnValiderClick(); };

    DefinirColonnes();
    Actualiser();
}

// Members are destroyed before the base class, so a grid left to the base would still hold columns
// referring to a model already gone.
TFicheListeEdition::~TFicheListeEdition()
{
    // The columns reach the model: they go with the list first.
    Possede<TSXSkinListe>(std::exchange(ListeEdition, nullptr)).reset();
}

int32_t TFicheListeEdition::LignesFixes() const
{
    // Row conversions all rest on this number: entry i is on grid row i + LignesFixes(), and
    // creation on LignesFixes() - 1. For countries that makes row 0 the headings, row 1 creation
    // and row 2 the first entry.
    return FListe.Genre() == TypeGenreListeEdition::EditionNationalite ? 2 : 1;
}

void TFicheListeEdition::DefinirColonnes()
{
    // pointSize() is -1 for a font set in pixels; 9 is used then, so that the widths below stay
    // positive.
    const int police = ListeEdition->font().pointSize() > 0 ? ListeEdition->font().pointSize() : 9;
    const int ascenseur = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    switch (FListe.Genre()) {
    case TypeGenreListeEdition::EditionNationalite:
        ListeEdition->AjouterColonne(FairePossede<TColonneListeEdition>(
            *this, 0, 50, TxtOuDefaut(u"SupConstCode", QStringLiteral("Code"))));
        ListeEdition->AjouterColonne(FairePossede<TColonneListeEdition>(
            *this, 1, 200, TxtOuDefaut(u"SupAffInfosEleveIdentPays", QStringLiteral("Pays"))));
        ListeEdition->AjouterColonne(FairePossede<TColonneListeEdition>(
            *this, 2, 200, TxtOuDefaut(u"SupAffInfosEleveIdentNationalite", QStringLiteral("Nationalité"))));
        break;
    case TypeGenreListeEdition::EditionProvince:
        ListeEdition->AjouterColonne(FairePossede<TColonneListeEdition>(*this, 0, 200, QString()));
        break;
    case TypeGenreListeEdition::EditionModaliteAdmission:
        // The width follows the font: at 9 points, 60 * 9 = 540 pixels plus the scroll bar.
        ListeEdition->AjouterColonne(FairePossede<TColonneListeEdition>(*this, 0, ascenseur + 60 * police, QString()));
        break;
    default:
        ListeEdition->AjouterColonne(FairePossede<TColonneListeEdition>(*this, 0, ascenseur + 30 * police, QString()));
        break;
    }
}

void TFicheListeEdition::Actualiser()
{
    const TypeDispositionFicheListeEdition& d = KDispositionFicheListeEdition;
    ListeEdition->InitialiserNombreLignes(int32_t(FListe.Lignes().size()), 0);
    const int hauteurLigne = ListeEdition->Liste()->DefaultRowHeight();
    // The fixed rows come on top of the bounded count: 40 countries give 12 + 2 = 14 rows of
    // height.
    const int hauteurListe = hauteurLigne * (FListe.LignesAffichees() + LignesFixes());
    // Each column takes one pixel more than its width, and 3 are added once. The country columns
    // at their initial widths give 3 + 51 + 201 + 201 = 456.
    int largeurListe = 3;
    for (int c = 0; c < FListe.NombreColonnes(); ++c)
        largeurListe += ListeEdition->LargeurColonne(c) + 1;
    if (FListe.AvecAscenseur())
        largeurListe += QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    ListeEdition->setGeometry(0, 0, largeurListe, hauteurListe);
    // A narrow list still leaves room for two buttons and three margins: 2 * 80 + 3 * 4 = 172
    // pixels.
    const int largeur = std::max(largeurListe, 2 * d.LargeurBouton + 3 * d.Marge);
    Client()->setFixedSize(largeur, hauteurListe + d.HauteurBoutons);
    const int y = hauteurListe + (d.HauteurBoutons - 23) / 2;
    // With a width of 456, this button starts at 372 and the other at 288, ending at 368: a margin
    // of 4 separates them.
    BtnValider->setGeometry(largeur - d.LargeurBouton - d.Marge, y, d.LargeurBouton, 23);
    BtnQuitter->setGeometry(largeur - 2 * (d.LargeurBouton + d.Marge), y, d.LargeurBouton, 23);
    ListeEdition->Liste()->viewport()->update();
}

void TFicheListeEdition::Editer(int AColonne, int32_t ACol, int32_t ARow)
{
    const int32_t fixes = LignesFixes();
    // Shared by the successive inputs of one creation: each input writes the key that ended it,
    // and the next column reads it.
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    if (ARow == fixes - 1) {
        // The creation row: a country's code, name and nationality one after the other, each
        // next cell only when the previous one ended with Enter or Tab.
        const bool ok = FListe.Creer([&](int AColonneSaisie, QString& ATexte) {
            // The first column has no earlier key to check. Returning false makes FListe.Creer
            // give up before anything reaches the base, so a code cell ended in another way drops
            // the whole entry.
            if (AColonneSaisie > 0 && touche != TypeToucheDeValidation::tvRetour &&
                touche != TypeToucheDeValidation::tvTabulationAvant)
                return false;
            ATexte.clear();
            // ACol - AColonne is the grid column of the first text, so a creation started from the
            // nationality cell (2 and 2) still begins with the code, in column 0.
            return SaisieCellule && SaisieCellule(ACol - AColonne + AColonneSaisie, ARow,
                                                  FListe.LongueurMax(AColonneSaisie), ATexte, touche);
        });
        Actualiser();
        if (ok && FListe.Selection() >= 0) {
            // The grid's selection counts entries from 1, the model from 0.
            const int32_t rang = FListe.Selection() + 1;
            ListeEdition->DeselectionnerLignes();
            (void)ListeEdition->AjouterSelection(uint32_t(rang));
            const int visibles = FListe.LignesAffichees();
            // TopRow is a grid row and PremiereLigneVisible works on entries from 1, hence the
            // conversion here and its reverse below. For countries with TopRow 2, the first entry
            // shown is 1; a new entry 15 among 12 visible rows gives 15 - 12 + 1 = 4, stored as
            // grid row 5.
            const int32_t premiere = std::max(1, ListeEdition->Liste()->TopRow() - fixes + 1);
            LigneAFaireVoir = TListeEdition::PremiereLigneVisible(rang, premiere, visibles) + fixes - 1;
        }
        return;
    }
    const int ligne = ARow - fixes;
    // A heading cell of the countries ends here too: row 0 gives 0 - 2 = -2.
    if (ligne < 0 || size_t(ligne) >= FListe.Lignes().size())
        return;
    // The input receives the present text to start from; a cancelled one returns before the model
    // is touched.
    QString texte = FListe.Lignes()[size_t(ligne)].Textes.value(AColonne);
    if (!SaisieCellule || !SaisieCellule(ACol, ARow, FListe.LongueurMax(AColonne), texte, touche))
        return;
    (void)FListe.Renommer(ligne, AColonne, texte);
    // Run after a refusal as well: the repaint takes the text from the model, which has kept the
    // old one.
    Actualiser();
}

void TFicheListeEdition::SurSelection()
{
    // Only the first selected row counts, and LigneSelectionnee numbers it from 1. With nothing
    // selected, -1 clears the model's choice.
    FListe.Selectionner(ListeEdition->NombreLignesSelectionnees() > 0 ? int(ListeEdition->LigneSelectionnee(1)) - 1 : -1);
}

void TFicheListeEdition::SurSuppression()
{
    if (FListe.Selection() < 0)
        return;
    // The model asks the question and shows its own alerts. Once it returns true it has no chosen
    // row left, so the grid's selection is cleared to match before the row count changes.
    if (FListe.Supprimer(FListe.Selection())) {
        ListeEdition->DeselectionnerLignes();
        Actualiser();
    }
}

void TFicheListeEdition::BtnValiderClick()
{
    Fermer(true);
}

void TFicheListeEdition::BtnQuitterClick()
{
    Fermer(false);
}

// The answer is stored before hide(), because Executer reads FValide once Afficher returns.
void TFicheListeEdition::Fermer(bool AValide)
{
    // No row chosen: the dialog answers as cancelled, whatever the button.
    FValide = AValide && FListe.Valider();
    hide();
}

bool TFicheListeEdition::Executer()
{
    // Cleared at each run, so that an earlier OK cannot be returned by a later one.
    FValide = false;
    Afficher();
    return FValide;
}

bool EditerListeReference(IMondeListeEdition& AMonde, TypeGenreListeEdition AGenre, uint32_t& ANumero)
{
    QString titre;
    switch (AGenre) {
    case TypeGenreListeEdition::EditionNationalite:
        titre = TxtOuDefaut(u"EcrLstEditionNationalites", QStringLiteral("Edition des nationalités"));
        break;
    case TypeGenreListeEdition::EditionProvince:
        titre = TxtOuDefaut(u"EcrLstEditionProvinces", QStringLiteral("Edition des provinces"));
        break;
    case TypeGenreListeEdition::EditionModaliteAdmission:
        titre = TxtOuDefaut(u"EcrLstEditionModaliteAdmission", QStringLiteral("Edition des modalités d'admission"));
        break;
    default: titre = TxtOuDefaut(u"EcrLstEditionLieux", QStringLiteral("Edition des lieux")); break;
    }
    TFicheListeEdition dialogue(AMonde, AGenre, titre);
    // A cancelled dialog therefore leaves 0, not the number the caller passed in.
    ANumero = 0;
    if (!dialogue.Executer())
        return false;
    // Executer returns true only if Fermer found a row chosen, so Selection() is not -1 here.
    ANumero = dialogue.Liste().Lignes()[size_t(dialogue.Liste().Selection())].Numero;
    return true;
}

} // namespace orv

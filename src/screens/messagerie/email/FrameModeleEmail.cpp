/*
 * Shows the e-mail templates of one category and keeps the chosen one in step with two memos.
 * FModeles holds only template numbers, in the order of the rows; labels and texts are read from
 * FMonde when needed. A choice goes through ListeSelection, which sets FNumeroSelection, fills the
 * memos and runs the caller's callback; deletion and saving then act on that number. Creating,
 * renaming and deleting all end in Actualiser, which resizes the list and may choose a template
 * again. Init must run before the list has anything to show.
 */
#include "screens/messagerie/email/FrameModeleEmail.h"

#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/messagerie/email/MondeEmail.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace orv {

namespace {

constexpr int32_t KLongueurLibelleModele = 50;
constexpr int32_t KHauteurLigne = 18;

} // namespace

TFrameModeleEmail::TFrameModeleEmail(IMondeEmail& AMonde, QWidget* AParent) : TSXSkinFrame(AParent), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FrameModeleEmail"));
    auto* disposition = FairePossede<QVBoxLayout>(this).release();
    disposition->setContentsMargins(0, 0, 0, 0);
    PanelTop = ControleNomme<QWidget>(this, "PanelTop");
    auto* haut = FairePossede<QVBoxLayout>(PanelTop).release();
    haut->setContentsMargins(0, 0, 0, 2);
    LabelChoixModele = FairePossede<QLabel>(QStringLiteral("Choisissez un modèle"), PanelTop).release();
    haut->addWidget(LabelChoixModele);
    disposition->addWidget(PanelTop);
    ListeMail = ControleNomme<TSXSkinListe>(this, "ListeMail");
    // The stretch of 1 gives the list all the height left by the panel above.
    disposition->addWidget(ListeMail, 1);
    DefinirColonne();
    ListeMail->SurSelection = [this](TSXSkinListe*) { ListeSelection(); };
    ListeMail->SurSuppression = [this](TSXSkinListe*) { SupprimerSelection(); };
    ListeMail->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t, QString&, int32_t&) {
        return LibelleModele(FNumeroSelection);
    };
}

// Deleting the list also detaches it from its Qt parent, so it is not deleted twice. Left to the
// base destructor, it would go only after FModeles and the callback had been destroyed.
TFrameModeleEmail::~TFrameModeleEmail()
{
    // The column's procedures reach this frame: the list goes first.
    Possede<TSXSkinListe>(std::exchange(ListeMail, nullptr)).reset();
}

void TFrameModeleEmail::DefinirColonne()
{
    TOzMStringList* grille = ListeMail->Liste();
    (void)ListeMail->SupprimerColonnes(false);
    grille->SetOzMOptions(AvecCreation | AvecSuppression | AvecModification);
    grille->LibelleCreationCourt = Txt_(u"SupConstNouveau1");
    grille->LibelleCreationLong = Txt_(u"EcrListeSMSCliquez");
    ListeMail->SetDefaultRowHeight(KHauteurLigne);
    // Row 0 is the title, row 1 the creation row.
    ListeMail->SetFixedRows(2);
    // At least 100 wide, even when the width left to fill is smaller: 60 would give 100.
    auto colonne = grille->CreerColonne(QStringLiteral("1"), std::max(ListeMail->LargeurColonnePourRemplir(1), 100));
    colonne->ProcedureDrawCellTitre = [](TOzMStringList* L, int32_t, int32_t ARow, QRect& R, TListOzMDrawState) {
        TCanevas* canevas = L->Canevas();
        // Row 1 is fixed too, but it is the creation row and gets no title from here.
        if (!canevas || ARow != 0)
            return;
        canevas->RemplirRectangle(R);
        canevas->Police.setBold(true);
        canevas->DessinerTexte(R.adjusted(2, 0, -2, 0), DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                               QStringLiteral("Modèle de mail"));
        // The canvas is shared with the other cells, so bold is switched off again after the
        // title.
        canevas->Police.setBold(false);
    };
    colonne->ProcedureDrawCell = [this](TOzMStringList* L, int32_t, int32_t ARow, QRect& R, TListOzMDrawState) {
        TCanevas* canevas = L->Canevas();
        // Grid rows include the two fixed ones: row 2 shows FModeles[0]. The negative test comes
        // before the conversion to size_t, which would turn -1 into a huge index.
        const int32_t ligne = ARow - L->FixedRows();
        if (!canevas || ligne < 0 || size_t(ligne) >= FModeles.size())
            return;
        canevas->RemplirRectangle(R);
        canevas->DessinerTexte(R.adjusted(2, 0, -2, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                               LibelleModele(FModeles[size_t(ligne)]));
    };
    colonne->ProcedureEdition = [this](TOzMStringList*, int32_t, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                       bool& AContinuer) { EditerLigne(ARow, AToucheFinale, AContinuer); };
    ListeMail->AjouterColonne(std::move(colonne));
    grille->DefinirOrdreCreation(1, 1);
}

void TFrameModeleEmail::Init(TypeCategorieModeleMail AGenreModele, QPlainTextEdit* AObjet, QPlainTextEdit* AContenu,
                             std::function<void()> APostSelect)
{
    FGenreModele = AGenreModele;
    FMemoEMailObjet = AObjet;
    FMemoEMailContenu = AContenu;
    FToDoPostSelect = std::move(APostSelect);
    // Forgets the choice made in the previous category, whose number must not be used for a
    // deletion or a save in the new one.
    FNumeroSelection = 0;
    Actualiser(true, 0);
}

void TFrameModeleEmail::Actualiser(bool AvecRelecture, uint32_t AModeleSelect)
{
    if (AvecRelecture)
        FModeles = FMonde.ModelesEmail(FGenreModele);
    // Deselected before the row count changes, since a selected row may no longer stand for the
    // same template.
    ListeMail->DeselectionnerLignes();
    ListeMail->InitialiserNombreLignes(int32_t(FModeles.size()), 2);
    if (AModeleSelect != 0)
        Selectionner(AModeleSelect);
    // Cells read their label while being drawn, so a repaint is enough to show a rename that
    // leaves the rows unchanged.
    ListeMail->Liste()->viewport()->update();
}

// A number not in FModeles changes nothing.
void TFrameModeleEmail::Selectionner(uint32_t ANumero)
{
    for (size_t i = 0; i < FModeles.size(); ++i) {
        if (FModeles[i] == ANumero) {
            ListeMail->AjouterSelection(uint32_t(i + 1));
            // Fills the memos and runs the callback, so a template just created or renamed has its
            // stored subject and body put into the memos.
            ListeSelection();
            return;
        }
    }
}

QString TFrameModeleEmail::LibelleModele(uint32_t ANumero) const
{
    // 0 stands for no template and gives an empty label, as does a number that FMonde no longer
    // knows.
    if (ANumero == 0)
        return {};
    const std::optional<TModeleEmail> modele = FMonde.ModeleEmail(ANumero);
    return modele ? modele->Libelle : QString();
}

void TFrameModeleEmail::ListeSelection()
{
    // Reset first, so that an empty selection, a line out of range or a template that has
    // disappeared all leave no choice. The memos keep their text in those cases.
    FNumeroSelection = 0;
    if (ListeMail->NombreLignesSelectionnees() > 0) {
        const uint32_t ligne = ListeMail->LigneSelectionnee(1);
        if (ligne >= 1 && ligne <= FModeles.size()) {
            const uint32_t numero = FModeles[ligne - 1];
            if (const std::optional<TModeleEmail> modele = FMonde.ModeleEmail(numero)) {
                FNumeroSelection = numero;
                if (FMemoEMailObjet)
                    FMemoEMailObjet->setPlainText(modele->Objet);
                if (FMemoEMailContenu)
                    FMemoEMailContenu->setPlainText(modele->Texte);
            }
        }
    }
    // Runs even when nothing is chosen, so the caller can also react to the loss of a choice.
    if (FToDoPostSelect)
        FToDoPostSelect();
}

void TFrameModeleEmail::EditerLigne(int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuer)
{
    // Set before the first return, so every way out leaves it false.
    AContinuer = false;
    TOzMStringList* grille = ListeMail->Liste();
    // The creation row lies among the fixed rows: row 1 is below 2, so it creates, while row 2
    // edits FModeles[0]. For a creation, "ligne" is negative and is not used as an index.
    const bool creation = ARow < grille->FixedRows();
    const int32_t ligne = ARow - grille->FixedRows();
    uint32_t numero = 0;
    QString texte;
    if (!creation) {
        const std::optional<TModeleEmail> modele = ligne >= 0 && size_t(ligne) < FModeles.size()
                                                       ? FMonde.ModeleEmail(FModeles[size_t(ligne)])
                                                       : std::nullopt;
        // The row has no template, or FMonde no longer finds it: the user is told and no editor
        // opens.
        if (!modele) {
            FMonde.Alerter(Txt_(u"EcrFamilleRubriqueNonEditable"));
            return;
        }
        numero = FModeles[size_t(ligne)];
        texte = modele->Libelle;
    }
    // False means the entry was not validated, and nothing is saved.
    if (!SaisirTexteDansCellule(grille, 0, ARow, KLongueurLibelleModele, true, false, nullptr, AToucheFinale, texte))
        return;
    // Spaces around the label are dropped first, so a label made only of spaces counts as empty
    // and is abandoned without an alert.
    texte = texte.trimmed();
    if (texte.isEmpty())
        return;
    TStatut statut;
    if (creation) {
        TStatutOu<uint32_t> cree = FMonde.CreerModeleEmail(FGenreModele, texte);
        if (cree)
            numero = cree.Valeur();
        // The number is read above, before the status is moved out of the result. Both branches
        // end in one status, tested once below.
        statut = std::move(cree).Statut();
    } else {
        statut = FMonde.ModifierLibelleModeleEmail(numero, texte);
    }
    if (!statut) {
        FMonde.Alerter(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"));
        return;
    }
    // A rename keeps the order of the templates shown; a creation adds one.
    Actualiser(creation, numero);
}

void TFrameModeleEmail::SupprimerSelection()
{
    if (FNumeroSelection == 0)
        return;
    // A refused deletion leaves the list and the choice as they were.
    if (!FMonde.SupprimerModeleEmail(FNumeroSelection))
        return;
    FNumeroSelection = 0;
    Actualiser(true, 0);
}

bool TFrameModeleEmail::UnModeleChoisi() const
{
    // The number alone is not enough: the template may have been deleted in FMonde since it was
    // chosen.
    return FNumeroSelection != 0 && FMonde.ModeleEmail(FNumeroSelection).has_value();
}

bool TFrameModeleEmail::EnregistrerModele()
{
    if (!UnModeleChoisi())
        return false;
    // The test above guarantees a value to dereference. The copy keeps the stored subject and body
    // for both comparisons, whatever the first change does.
    const TModeleEmail modele = *FMonde.ModeleEmail(FNumeroSelection);
    const QString objet = FMemoEMailObjet ? FMemoEMailObjet->toPlainText() : QString();
    const QString texte = FMemoEMailContenu ? FMemoEMailContenu->toPlainText() : QString();
    if (objet != modele.Objet && !FMonde.ModifierObjetModeleEmail(FNumeroSelection, objet))
        return false;
    // Reached only once the subject is unchanged or accepted; a refusal here comes after the
    // subject has been saved.
    if (texte != modele.Texte && !FMonde.ModifierTexteModeleEmail(FNumeroSelection, texte))
        return false;
    return true;
}

} // namespace orv

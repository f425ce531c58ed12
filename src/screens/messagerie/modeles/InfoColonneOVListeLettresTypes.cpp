/*
 * Draws and edits the cells of one letter-template column, finding the template behind a list row
 * through the shared table. Edits enter through AppliquerProcedureEdition, which sends the
 * creation row to Creer and a template's label cell to Renommer. Both use FMonde for typing,
 * lookups, storage and messages. The template's number then goes to FApresEdition, which leaves
 * the follow-up to that callback.
 */
#include "screens/messagerie/modeles/InfoColonneOVListeLettresTypes.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/DateTime.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/messagerie/modeles/CategoriesMessage.h"
#include "screens/messagerie/modeles/FicheAffichageCourrier.h"
#include "screens/messagerie/modeles/AffichageListeLettreType.h"
#include "screens/messagerie/modeles/ModeleDisparu.h"
#include "screens/messagerie/modeles/MondeModelesMessages.h"
#include "screens/messagerie/modeles/RenommageLettreType.h"

#include <algorithm>

namespace orv {

namespace {

using Col = TypeColonneCourrier;
using G = TypeGenreIndividuMessage;

constexpr int32_t MargeTitreLettres = 3;

} // namespace

const char* NomColonneCourrier(TypeColonneCourrier AColonne)
{
    switch (AColonne) {
    case Col::ColCourrierBidon:
        return "ColCourrierBidon";
    case Col::ColCourrierLibelle:
        return "ColCourrierLibelle";
    case Col::ColCourrierCategorie:
        return "ColCourrierCategorie";
    case Col::ColCourrierDefaut:
        return "ColCourrierDefaut";
    }
    return "";
}

TInfoColonneOVListeLettresTypes::TInfoColonneOVListeLettresTypes(TAffichageListeLettreType& ATable, TSXSkinListe& AListe,
                                                                 IMondeModelesMessages& AMonde, TypeColonneCourrier AGenre,
                                                                 const TypeInfosColonne& AInfos, int32_t ALargeur, bool AEditable,
                                                                 std::function<void(const std::vector<uint32_t>&)> AApresEdition)
    : TInfoColonneOVModeleMessage(AGenre, AInfos, ALargeur, AEditable), FTable(ATable), FListe(AListe), FMonde(AMonde),
      FApresEdition(std::move(AApresEdition))
{
}

// The rank is tested before the cast to uint32_t, since a negative one would become a huge
// unsigned rank. False means there is no template row to draw or edit, and callers must then leave
// ALigne unused.
bool TInfoColonneOVListeLettresTypes::LigneDuRang(int32_t ARow, TypeAffichageListeLettreType& ALigne)
{
    const int32_t rang = RangDeLigne(ARow);
    return rang > 0 && FTable.GetElementDeRang(uint32_t(rang), true, ALigne);
}

void TInfoColonneOVListeLettresTypes::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    TypeAffichageListeLettreType L;
    if (!canevas || !LigneDuRang(ARow, L))
        return;
    // Paired with RestituerParametresCellule at the end: a return added between the two would skip
    // the restoring, so the early exits come before this call.
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    if (L.EstTitre) {
        // One bold band across the line on the skin's light colour, the kind's title laid from
        // the line's first cell.
        canevas->CouleurPinceau = FListe.JeuxCouleurs().CouleurClaire;
        canevas->RemplirRectangle(cellule.Rect);
        const QRect premiere = OzmStringList->CellRect(OzmStringList->FixedCols(), ARow);
        // The title starts from the line's first cell whichever column is being painted, so the
        // cells of one line agree on its position. When that cell has an empty rectangle, the
        // painted cell's own left edge is used.
        const int32_t gauche = premiere.isEmpty() ? cellule.Rect.left() : premiere.left();
        canevas->Police.setBold(true);
        // The width reaches for the whole list rather than the cell: with the first cell at 40 and
        // a list 360 wide, the text starts at 43 and gets 320, so a long title is not cut to one
        // column.
        const QRect r(gauche + MargeTitreLettres, cellule.Rect.top(),
                      std::max(OzmStringList->width(), cellule.Rect.right()) - gauche, cellule.Rect.height());
        canevas->DessinerTexte(r, DT_LEFT | DT_VCENTER | DT_SINGLELINE, L.GenreDestinataire);
        canevas->Police.setBold(false);
    } else {
        // A delivered template takes the read-only look; a missing file greys the text (on the
        // read-only fill the grey would not show).
        const bool modifiable = FMonde.LettreTypeModifiable(L.Numero);
        const bool nonEditable = !modifiable;
        // The label only turns grey for a missing file. The category is also coloured when the
        // template cannot be modified, and that blue wins over the grey when both apply.
        if (FGenre == Col::ColCourrierLibelle)
            DessinerTexteCelluleEnCouleur(*canevas, cellule, nonEditable, DT_LEFT, L.LettreType.Libelle, !L.LettreTypeExiste,
                                          CouleurLettreTypeSansFichier);
        else
            DessinerTexteCelluleEnCouleur(*canevas, cellule, nonEditable, DT_LEFT, L.Categorie,
                                          !modifiable || !L.LettreTypeExiste,
                                          !modifiable ? CouleurLettreTypeLivree : CouleurLettreTypeSansFichier);
    }
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVListeLettresTypes::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                                bool& AContinuerEdition)
{
    // Set before any exit, so editing does not carry on to another cell, whatever the outcome.
    AContinuerEdition = false;
    // The creation row is handled before LigneDuRang because it has no template behind it. Only
    // the label column creates, and the callback runs only for a non-zero number.
    if (EstLigneCreation(ARow)) {
        if (FGenre == Col::ColCourrierLibelle)
            if (const uint32_t cree = Creer(ACol, ARow, AToucheFinale); cree != 0 && FApresEdition)
                FApresEdition({cree});
        return;
    }
    TypeAffichageListeLettreType L;
    if (!LigneDuRang(ARow, L) || L.EstTitre)
        return;
    if (!FMonde.LettreTypeExiste(L.Numero)) {
        SignalerModeleDisparu(FMonde);
        return;
    }
    // Renommer writes the new label into the table's LettreTypeSaisie while this mode is on. Keep
    // early returns out of the span up to the matching call, or the table stays in edition mode.
    FTable.SetModeEdition(true);
    if (FGenre == Col::ColCourrierLibelle)
        Renommer(L, ACol, ARow, AToucheFinale);
    FTable.SetModeEdition(false);
    // Runs after a cancelled or refused rename too, so the callback cannot take the number as
    // proof of a change.
    if (FApresEdition)
        FApresEdition({L.Numero});
}

void TInfoColonneOVListeLettresTypes::Renommer(const TypeAffichageListeLettreType& ALigne, int32_t ACol, int32_t ARow,
                                               TypeToucheDeValidation& ATouche)
{
    // A delivered template, or one without its file, keeps its name.
    if (!FMonde.LettreTypeModifiable(ALigne.Numero) || !FMonde.FichierEnregistre(ALigne.Numero))
        return;
    QString texte = ALigne.LettreType.Libelle;
    if (!FMonde.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxLibelleLettreType, ATouche, texte))
        return;
    const TypeIssueRenommage issue = RenommerLettreType(
        ALigne.LettreType.Libelle, FMonde.NomFichierLettreType(ALigne.Numero), texte,
        [this](const QString& ANom) { return FMonde.NomFichierPris(ANom); },
        [this, &ALigne](const QString& ANom) { return FMonde.RenommerFichierLettreType(ALigne.Numero, ANom).EstSucces(); });
    // Only a successful rename touches the table. An outcome with an empty message ends silently,
    // without a beep.
    if (issue.Resultat == TypeResultatRenommage::RR_Renomme) {
        FTable.LettreTypeSaisie().Libelle = issue.Libelle;
    } else if (!issue.Message.isEmpty()) {
        FMonde.Bip();
        FMonde.Message(issue.Message, QString());
    }
}

uint32_t TInfoColonneOVListeLettresTypes::Creer(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche)
{
    // Checked before the user types anything, because the blank letter's content comes from this
    // display.
    TFicheAffichageCourrier* affichage = FMonde.AffichageCourrier();
    if (!affichage)
        return 0;
    QString texte;
    if (!FMonde.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxLibelleLettreType, true, ATouche, texte))
        return 0;
    // Trailing blanks dropped.
    while (!texte.isEmpty() && texte.back().isSpace())
        texte.chop(1);
    // A label made only of blanks ends here as empty and is dropped like a cancelled entry.
    if (texte.isEmpty())
        return 0;
    // The categories of the kind the list shows, or of every kind the base manages.
    const TypeGenresIndividuMessage genres = GenresAffiches ? GenresAffiches() : TypeGenresIndividuMessage{};
    std::optional<G> genre;
    // An empty set leaves genre unset, which asks for the categories of all managed kinds. If
    // several kinds were present, the last in this order would win.
    for (G g : {G::GIM_Enseignant, G::GIM_Etudiant, G::GIM_Parent})
        if (genres.Contient(g))
            genre = g;
    const std::vector<TypeCategorieLettre> lignes = ConstruireCategoriesMessage(genre, FMonde.GestionParEleves());
    const std::optional<size_t> choix = FMonde.ChoisirCategorie(lignes);
    // The list holds title lines among the categories, so a valid index is not enough: a title
    // carries no category to store.
    if (!choix || *choix >= lignes.size() || lignes[*choix].EstTitre)
        return 0;
    TypeLettreType lettre;
    lettre.Libelle = texte;
    lettre._GenreDestinataire = EnumEnEntierStocke(lignes[*choix].Genre);
    lettre._Categorie = EnumEnEntierStocke(lignes[*choix].Categorie);
    // Leading blanks survive in the label but not in the file name: " Conseil" keeps its blank as
    // a label and gives "Conseil.COU".
    const QString nomFichier = texte.trimmed() + QStringLiteral(".COU");
    QByteArray contenu;
    if (!affichage->CreerContenuLettreVierge(lettre, Now().Valeur(), contenu))
        return 0;
    // A file name taken is refused before the service is asked; the screen tells its own text.
    TStatutOu<uint32_t> cree = TStatutOu<uint32_t>::Echec(QString());
    // The result starts as a failure, so a taken name skips the service and falls into the same
    // error branch below.
    if (!FMonde.NomFichierPris(nomFichier))
        cree = FMonde.CreerLettreType(lettre, nomFichier, contenu);
    // The name is looked up again to choose the text: taken gives the duplicate message, free
    // means the service itself failed.
    if (!cree) {
        FMonde.Bip();
        FMonde.Message(FMonde.NomFichierPris(nomFichier) ? Txt_(u"SupConstLettreTypeDejaPresente")
                                                         : Txt_(u"SupConstLettreTypeErreurCreation"),
                       QString());
        return 0;
    }
    return cree.Valeur();
}

} // namespace orv

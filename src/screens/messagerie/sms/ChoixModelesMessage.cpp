/*
 * Turns a map of pairs and preselected lines into parallel lists, shows them in a selection box
 * and hands back one line per pair. The map's order ties everything together: the initial lines,
 * the stored keys, the lists and the resulting selection are all indexed alike, so entry i of each
 * concerns the same pair. Title rows are told from template rows by a negative element number.
 */
#include "screens/messagerie/sms/ChoixModelesMessage.h"

#include "controls/selection/SXSelec.h"

#include <QFont>
#include <QRect>

namespace orv {

namespace {

// Runs before the constructor's body, to feed the base class, and walks the same map as the loop
// there: line i thus belongs to the list added i-th.
TTableauEntiers LignesInitiales(const std::map<TypeInfosModele, int32_t>& AModeles)
{
    TTableauEntiers r;
    for (const auto& [cle, ligne] : AModeles)
        r.push_back(ligne);
    return r;
}

} // namespace

TContenuModelesMessage::TContenuModelesMessage(TypeMediaMessage ASupport, const std::map<TypeInfosModele, int32_t>& AModeles,
                                               const TLibellesModelesMessage& ALibelles)
    : TContenuStringsParallele(LignesInitiales(AModeles))
{
    // A pair without template shows its title alone: the user sees that nothing is offered there.
    SetAvecTitresListesVides(true);
    // The association keeps its pairs sorted by kind, then category: the box's order.
    for (const auto& [cle, ligne] : AModeles) {
        // Key and list are added together, even when the pair has no label; skipping one would
        // shift every later index.
        FCles.push_back(cle);
        // An empty std::function throws when called, hence the test: without a label source, each
        // list is simply empty.
        AjouterListe(TitreListeModeles(cle._genreDestinataire), ALibelles ? ALibelles(ASupport, cle) : QStringList());
    }
}

QString TContenuModelesMessage::TitreListeModeles(int32_t AGenreDestinataire)
{
    // The key holds the kind as a plain integer. A value that matches none of the three kinds
    // gives an empty title rather than an error.
    switch (EntierStockeEnEnum<TypeGenreIndividuMessage>(AGenreDestinataire)) {
    case TypeGenreIndividuMessage::GIM_Enseignant: return QStringLiteral("Destiné aux enseignants");
    case TypeGenreIndividuMessage::GIM_Etudiant: return QStringLiteral("Destiné aux étudiants");
    case TypeGenreIndividuMessage::GIM_Parent: return QStringLiteral("Destiné aux parents");
    default: return {};
    }
}

TypeEtatCoche TContenuModelesMessage::GetCheckInitiale(TSXSelec* ASender, int32_t ARow)
{
    int32_t liste, element;
    LigneEnListeEtElement(ARow, liste, element);
    // Titles are answered here, so that the base class is asked only about rows that carry a
    // template.
    if (element < 0)
        return TypeEtatCoche::cEtatDecoche;
    return TContenuStringsParallele::GetCheckInitiale(ASender, ARow);
}

QString TContenuModelesMessage::GetTexte(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont,
                                         int32_t& ABrush, QRect& ARect, uint32_t& AFormat, int32_t ANoGroupeColonnes)
{
    int32_t liste, element;
    LigneEnListeEtElement(ARow, liste, element);
    // The font is passed by reference, so bold set here reaches the caller. It is never set back
    // to normal: the caller must supply a fresh font for each row.
    if (ARow >= 0 && liste >= 0 && element < 0)
        AFont.setBold(true);
    return TContenuStringsParallele::GetTexte(ASender, ACol, ARow, ASelectionne, AFont, ABrush, ARect, AFormat, ANoGroupeColonnes);
}

bool ChoisirModelesMessage(TypeMediaMessage ASupport, const std::map<TypeInfosModele, int32_t>& AModeles,
                           std::vector<int32_t>& ASelection, const TLibellesModelesMessage& ALibelles,
                           TSXbsSkinData* ASkinData, const TLanceurChoixModeles& ALanceur)
{
    // Cleared before any exit, so a refusal or a cancelled box cannot leave an earlier choice in
    // place.
    ASelection.clear();
    TContenuModelesMessage contenu(ASupport, AModeles, ALibelles);
    if (!contenu.AuMoinsUnModele())
        return false;
    TSXSelec boite(nullptr, QRect(), ASkinData, QStringLiteral("Sélectionner un modèle"));
    // A supplied launcher replaces the modal run entirely, options included; its answer is judged
    // in the same way, and anything but SelecResultatOk counts as giving up.
    const int32_t resultat =
        ALanceur ? ALanceur(boite, contenu)
                 : boite.ExecuterSaisie(&contenu, {TypeOptionSelec::cSelecModale, TypeOptionSelec::cSelecAvecCheck});
    if (resultat != SelecResultatOk)
        return false;
    ASelection = contenu.SelectionFinale();
    // A list the box showed no row for (no template) answers -1.
    ASelection.resize(contenu.Cles().size(), -1);
    return true;
}

} // namespace orv

#pragma once
// TFicheListeEdition: the modal dialog in which the user keeps a pick list (places, countries
// with their code and nationality, admission modes, provinces) and picks one entry: a creation
// row, renames in place, deletion of the selected row asked first and refused when the entry is
// used, 8 to 12 rows high, the new row chosen and scrolled into view. OK answers true only with a
// row chosen, whose entry is then the base table's current article.
//
//   TFicheListeEdition dialogue(monde, TypeGenreListeEdition::EditionLieuNaissance, titre);
//   if (dialogue.Executer()) numero = dialogue.Liste().Lignes()[dialogue.Liste().Selection()].Numero;
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "screens/personnes/listes/ListeEdition.h"

#include <cstdint>
#include <functional>

namespace orv {

class TSXbsSkinButton;
class TSXSkinListe;
enum class TypeToucheDeValidation : uint8_t;

class TFicheListeEdition : public TSXSkinFormArrondie
{
public:
    // Asks a cell's text in place (ALongueurMax characters at most); false when cancelled.
    using TSaisieCellule =
        std::function<bool(int32_t ACol, int32_t ARow, int32_t ALongueurMax, QString& ATexte, TypeToucheDeValidation& ATouche)>;

    // AMonde outlives the dialog.
    TFicheListeEdition(IMondeListeEdition& AMonde, TypeGenreListeEdition AGenre, const QString& ATitre,
                       QWidget* AParent = nullptr);
    ~TFicheListeEdition() override;

    // Shows the dialog modally; true when it ended with OK and a row chosen.
    bool Executer();

    TListeEdition& Liste() { return FListe; }
    // The rows above the data: the creation row, under the headings for countries.
    int32_t LignesFixes() const;

    // ---- what the list's events run (public so that tests reach them)
    // The cell of grid row ARow and data column AColonne is edited: creation on the creation row.
    void Editer(int AColonne, int32_t ACol, int32_t ARow);
    void SurSelection();
    void SurSuppression();
    void BtnValiderClick();
    void BtnQuitterClick();
    // The number of rows and the sizes.
    void Actualiser();

    TSaisieCellule SaisieCellule;
    TSXSkinListe* ListeEdition = nullptr;
    TSXbsSkinButton* BtnQuitter = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    // The grid row to show first once the current input ended (0: none asked).
    int32_t LigneAFaireVoir = 0;

private:
    void DefinirColonnes();
    void Fermer(bool AValide);

    TListeEdition FListe;
    bool FValide = false;
};

// The dialog of one list over the world; true with an entry chosen (the base table's current
// article), whose number comes back in ANumero.
bool EditerListeReference(IMondeListeEdition& AMonde, TypeGenreListeEdition AGenre, uint32_t& ANumero);

} // namespace orv

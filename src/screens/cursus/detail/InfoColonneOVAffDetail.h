#pragma once
// TInfoColonneOVAffDetail<TGenre>: one column of the detail of a kind of curriculum record
// (TGenre, the column's traits: the cursus detail's, TGenreColonneAffCursus, or the module
// detail's, TGenreColonneAffModule): "Matiere", "Nature", "ECTS", a course type named by its
// ident, or a column of the kind's own ("Module" on the cursus detail). It draws the lines of the
// kind's table (merged cells of one subject over several lines, grey names of lines not common
// to every shown record, label lines and their indented subjects) and applies the in-place
// edits: the creation row opens the kind's choice, a label line is renamed with the label lines
// right after it, credits and durations are changed through the subject-in-cursus service.
//
// The kinds differ in the traits only: which columns merge and grey, which cells show read only,
// the title's font, the lines edited elsewhere, and what an input's outcome does to the edit
// (whether a refusal clears the final key, whether the edit goes on to the next line whatever
// came of the input or only once it was not cancelled).
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVAffModule>(TParametresColonneAffModule{
//       table, monde, QStringLiteral("ECTS"), 0, 50, true, apresEdition}));
//
// The members are in InfoColonneOVAffDetail.cpp, instantiated there for both kinds.
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TSXSkinListe;

// The longest label text, the indent of a label's subject.
inline constexpr int32_t LongueurMaxLibelleMatiereCursus = 30;
inline constexpr int32_t RetraitMatiereAuChoix = 20;
// The grey of a line not common to every shown record (0x00BBGGRR).
inline constexpr int32_t CouleurLigneNonCommune = 0x00808080;

template <class TGenre>
struct TParametresColonneAffDetail
{
    typename TGenre::TTable& Table;
    typename TGenre::TMonde& Monde;
    QString Nom;
    // The course type of a typology column, 0 for the other columns.
    uint32_t Typologie = 0;
    int32_t Largeur = 0;
    bool Editable = false;
    // After an edit outside the creation row: the screen refreshes the selected lines; answers
    // whether the edit may go on to the next line.
    std::function<bool(bool AValideeParTouche)> ApresEdition;
};

// What came of an in-place input of credits or of a duration.
enum class TypeIssueSaisieDetail : uint8_t { Annulee, Inchangee, Refusee, Prise };

template <class TGenre>
class TInfoColonneOVAffDetail : public TInfoColonneOVClientGraphique
{
public:
    using TLigne = typename TGenre::TLigne;

    explicit TInfoColonneOVAffDetail(const TParametresColonneAffDetail<TGenre>& AParametres);

    uint32_t Typologie() const { return FTypologie; }

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

private:
    bool EstLigneCreation(int32_t ARow) const;
    int32_t RangDeRangee(int32_t ARow) const;
    void RenommerLibelles(const TLigne& ALigne, int32_t ARang, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);
    TypeIssueSaisieDetail ModifierECTS(const TLigne& ALigne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);
    TypeIssueSaisieDetail ModifierDuree(const TLigne& ALigne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);
    // A refused input: the beep, the message, and the final key cleared where the kind asks it.
    void Refuser(const QString& AMessage, const QString& ATitre, TypeToucheDeValidation& ATouche);

    typename TGenre::TTable& FTable;
    typename TGenre::TMonde& FMonde;
    uint32_t FTypologie;
    std::function<bool(bool)> FApresEdition;
};

// The course types' columns of the detail added to AListe after its fixed ones, one a course type
// of the base, named by its ident, over AModele (its table, world, width, editability and answer
// after an edit); the names of the columns of types no line uses, made but to be hidden, when
// AUniquementUtilises.
template <class TGenre>
std::vector<QString> AjouterColonnesTypologiesDetail(TSXSkinListe& AListe, const TParametresColonneAffDetail<TGenre>& AModele,
                                                     bool AUniquementUtilises);

} // namespace orv

#pragma once
// TInfoColonneOVListeCursusModules<TGenre>: one column of the curriculum list over a kind of
// record (TGenre, the screen's traits class). It reads its rows from the kind's row table, draws
// its title (the family column with the family button and the shown family's name, the eye column
// with the eye) and its cells (a heading across the whole line; below it each column's cells as
// one table of column descriptors gives them: the name of an empty record in red, the owner in
// grey once he left the users base), and applies the user's in-place edits:
// code, name (and the creation of a record on the creation row), families, owner, visibility.
// The key an input reports says whether its value was taken: Return once the service took it,
// none when it refused it or nothing was typed.
//
//   auto col = FairePossede<TInfoColonneOVListeCursus>(TParametresColonneListeCursus{
//       table, liste, monde, panelFamille, TypeColonneCursus::ColCursusLibelle, infos, 50, hint, true, apres});
//   liste.AjouterColonne(std::move(col));
//
// The members are in InfoColonneOVListeCursusModulesCorps.h, instantiated by each kind's column
// source file.
// Threads: the user-interface thread only.

#include "presentation/cellules/ColonneImprimee.h"
#include "presentation/cellules/DescripteurColonne.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "presentation/colonnes/InfosColonne.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace orv {

class TCanevas;
class TSXSkinListe;

template <class TGenre>
struct TParametresColonneListeCursusModules
{
    typename TGenre::TTable& Table;
    TSXSkinListe& Liste;
    typename TGenre::TMonde& Monde;
    // The family button's panel, placed in the family column's title (may be null).
    QWidget* PanelBtnFamille = nullptr;
    typename TGenre::TCol Genre = TGenre::ColBidon;
    TypeInfosColonne Infos;
    int32_t Largeur = 0;
    QString HintCelluleTitre;
    bool Editable = false;
    // After an edit changed these records: their rows are updated, they are selected and the
    // selection is shown and published (the screen's answer).
    std::function<void(const std::vector<uint32_t>&)> MontrerElements;
};

template <class TGenre>
class TInfoColonneOVListeCursusModules : public TInfoColonneOVClientGraphique, public IColonneImprimee
{
public:
    using TCol = typename TGenre::TCol;
    using TLigne = typename TGenre::TLigne;

    explicit TInfoColonneOVListeCursusModules(const TParametresColonneListeCursusModules<TGenre>& AParametres);

    TCol Genre() const { return FGenre; }
    const TypeInfosColonne& InfosColonne() const { return FInfosColonne; }

    // What a print of the list reads of the column (IColonneImprimee): the title its header shows,
    // its descriptor's format and texts.
    QString TitreImprime() const override { return TitreImprimeDeColonne(*this, FInfosColonne); }
    uint32_t FormatImprime() const override { return FDescripteur ? FDescripteur->Alignement : 0; }
    QString TexteImprime(int32_t ARang) const override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

private:
    // A column's cells: a row of the kind's table, read by the column that paints it.
    using TTableDescripteursCellules = TTableDescripteurs<TLigne, TInfoColonneOVListeCursusModules, TCol>;
    // The cells of every column of the kind, by column.
    static const TTableDescripteursCellules& Descripteurs();

    bool EstLigneCreation(int32_t ARow) const;
    bool LigneDuRang(int32_t ARow, TLigne& ALigne);
    void DessinerCelluleSur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule);
    // The column's own input; true when the input goes on to the next line.
    bool EditerCode(const TLigne& ALigne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);
    bool EditerLibelle(const TLigne& ALigne, bool ACreation, int32_t ACol, int32_t ARow,
                       TypeToucheDeValidation& ATouche);
    void Refuser();
    bool LigneSuivanteEstElement(int32_t ARow);

    TypeInfosColonne FInfosColonne;
    TCol FGenre;
    typename TGenre::TTable& FTableAffichage;
    TSXSkinListe& FListe;
    typename TGenre::TMonde& FMonde;
    QWidget* FPanelBtnFamille;
    std::function<void(const std::vector<uint32_t>&)> FMontrerElements;
    // This column's cells (null for a column without cells).
    const typename TTableDescripteursCellules::TDescripteur* FDescripteur = nullptr;
};

} // namespace orv

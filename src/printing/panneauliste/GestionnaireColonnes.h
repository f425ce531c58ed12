#pragma once
// TGestionnaireColonnes: the column manager of one list print. It keeps three things in step
// for one print kind: the transfer control of the panel (the available columns on the left, the
// printed ones in print order on the right), the columns panel (the printed columns side by side
// at their printed widths, with the sort cursors) and the column catalogue with the print sort
// columns, which the print run reads. Every change the user makes goes straight into the
// catalogue and the sort columns; the print catalogue saves them when the dialog closes.
//
//   auto g = CreerPartage<TGestionnaireColonnesAbsence>(catalogue, tris, panneau.OzmSelection,
//                                                       colonnes, TypeEnumereListe::ListeImpressionAbsenceEleve);
//   g->Initialiser();                         // ColonneAutorisee applied to the catalogue
//   panneau.SetGestionnaireColonnes(g);
//   g->DefinirContenuColonnes(dessinTitre);   // when the dialog is shown, after a template
//   ...
//   panneau.SetGestionnaireColonnes({});      // before the dialog frees the manager
//
// A subclass decides which columns may be printed (ColonneAutorisee) and which must stay
// printed (ColonneObligatoire). Columns whose catalogue record cannot be read are skipped.
// Threads: the user-interface thread only.

#include "controls/listes/InfoColonne.h"
#include "core/objet/ObjetInterfacable.h"
#include "presentation/colonnes/EnumereListe.h"
#include "presentation/colonnes/InfosColonne.h"
#include "printing/panneauliste/ColonnesListeEcran.h"
#include "printing/panneauliste/IGestionnaireColonnes.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TCatalogueColonnes;
class TOzMStringList;
class TSXSkinListe;
class TSXSkinListeParametrable;
class TSXSkinTransfert;
class TTrisImpression;

class TGestionnaireColonnes : public TObjetInterfacable, public IGestionnaireColonnes
{
public:
    ORV_INTERFACES(TObjetInterfacable, IGestionnaireColonnes)

    // The narrow column of both transfer windows and their wide one, in pixels.
    static constexpr int32_t TailleColonneGaucheDefaut = 45;
    static constexpr int32_t TailleColonneDroiteDefaut = 137;

    // The controls are not owned; AListe may be null (a dialog without columns panel).
    TGestionnaireColonnes(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                          TSXSkinListeParametrable* AListe, TypeEnumereListe AListeEnumere);
    ~TGestionnaireColonnes() override;

    // For each column of the kind in rank order: InitialiserColonne, then ColAutorise set as
    // ColonneAutorisee answers. Called once, after construction (the answers are virtual).
    void Initialiser();

    // The printed columns put in step with the list on screen the print is opened from, over the
    // print's saved ones. Of the columns the print may print and the list has, the printed ones
    // follow the list's order, taking the ranks those columns held among the print's (a column
    // only the print has keeps its saved rank); a printed column the list hides is not printed
    // this time (but one the print cannot do without), and a column taken off the print stays
    // off. Every saved width in mm stays. Called once, after Initialiser.
    void SuivreListeEcran(const TColonnesListeEcran& AEcran);
    // The columns SuivreListeEcran took off the print because the list hid them printed again in
    // the catalogue (those the user has not put back meanwhile), so that the print's saved
    // columns stay the user's: called when the dialog closes.
    void RetablirColonnesCacheesParLaListe();

    // Builds both controls from the catalogue.
    void DefinirContenuColonnes(TInfoColonneCallbacks::TOzMDrawCellProc AProcedureDrawCellTitre);
    // The sort cursors of the columns panel from the kind's sort columns.
    void InitialiserTriListe();

    // Tells the user why an operation was refused (title, message); the dialog shows its box.
    std::function<void(const QString& ATitre, const QString& AMessage)> SurInformation;

    TypeEnumereListe ListeEnumere() const { return FListeEnumere; }
    int32_t TailleColonneGaucheOZMSelection() const { return FTailleColonneGaucheOZMSelection; }

    // IGestionnaireColonnes.
    void ActualiserStructureInfosColonnes() override;
    void ActualiserSelectionColonnes() override;
    void TrierColonnes(uint8_t ATrisChanges) override;
    void SelectionClickBoutonBas(uint32_t ANouvelElementInf, uint32_t ANouvelElementSup) override;
    void SelectionClickBoutonHaut(uint32_t ANouvelElementInf, uint32_t ANouvelElementSup) override;
    bool SelectionSurAutoriserBoutonBas() override;
    bool SelectionSurAutoriserBoutonHaut() override;
    void SelectionColonnesChange() override;
    bool SelectionColonnesSurRequetePassage(uint32_t AElement) override;

    // The number of a column in the kind's column-name table (course lists: the course column
    // types; student absences: the absence column types), -1 when unknown; and the reverse.
    static int32_t NumeroColonneTri(TypeEnumereListe AListe, const QString& ANomColonne);
    static QString NomColonneTri(TypeEnumereListe AListe, int32_t ANumero);

protected:
    virtual bool ColonneAutorisee(const TypeInfosColonne& AInfosColonne);
    virtual bool ColonneObligatoire(const TypeInfosColonne& AInfosColonne);
    virtual void InitialiserColonne(uint32_t ANumero);

    TCatalogueColonnes& Catalogue() const { return FCatalogue; }

private:
    bool Lire(uint32_t ANumero, TypeInfosColonne& AInfos) const;
    void Ecrire(uint32_t ANumero, const TypeInfosColonne& AInfos);
    TSXSkinListe* SkinListe() const;
    void DefinirColonnesTransfert();
    void DimensionnerColonnesTransfert();
    void DessinerCelluleTransfert(TOzMStringList* AListe, bool AOrigine, bool ALibelleCourt, int32_t ARow, QRect& ARect);
    // The sorts whose current column is the hidden one go back to the kind's fallback.
    void ReinitialiserTriColonneCachee(const QString& ANomColonne);
    uint32_t RangDe(uint32_t ANumero) const;
    void DonnerRang(uint32_t ANumero, uint32_t ARang);

    TCatalogueColonnes& FCatalogue;
    TTrisImpression& FTris;
    TSXSkinTransfert* FOzmSelection;
    TSXSkinListeParametrable* FListe;
    TypeEnumereListe FListeEnumere;
    int32_t FTailleColonneGaucheOZMSelection = TailleColonneGaucheDefaut;
    // The catalogue numbers of the columns hidden because the list on screen hid them.
    std::vector<uint32_t> FCacheesParLaListe;
    // While the manager itself rebuilds or changes the controls.
    bool FChangementInterne = false;
};

} // namespace orv

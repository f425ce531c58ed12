/*
 * Sets up a skinned list from a configuration, then reads and changes its selection by rank, and
 * looks up an owner's name and group for a row. The configuration's callbacks are copied into the
 * list's handlers, so the configuration itself may be a temporary. Callbacks left empty are
 * allowed: each handler tests its own before calling it.
 */
#include "screens/parametres/listesproprietaire/ListeProprietaire.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// The rank of a list row under the fixed rows; 0 or less above them.
int32_t RangDeLigneListe(const TSXSkinListe& AListe, int32_t ALigne)
{
    return ALigne - AListe.FixedRows() + 1;
}

} // namespace

void ConfigurerListeProprietaire(TSXSkinListe& AListe, const TConfigurationListeProprietaire& C)
{
    TOzMStringList* liste = AListe.Liste();
    liste->SetFixedCols(0);
    liste->ShowOzMHint = true;
    // Drawn only on a creation row.
    liste->LibelleCreationCourt = C.LibelleCreationCourt;
    liste->LibelleCreationLong = C.LibelleCreationLong;
    AListe.SetDefaultRowHeight(C.HauteurLigne);
    if (C.Creation) {
        liste->SetOzMOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
        // Goes with AvecCreation: the titles and the creation row, so data starts at row 2.
        AListe.SetFixedRows(2);
        AListe.SurSuppression = [S = C.SurSuppression](TSXSkinListe*) {
            if (S)
                S();
        };
        // This handler receives a list row, so it converts it: row 2 under two fixed rows is rank
        // 1, the creation row is 0 and gets no name. The fixed rows are read at each call.
        AListe.SurAccederInfoFantome = [&AListe, N = C.NomDuRang](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            const int32_t rang = RangDeLigneListe(AListe, ARow);
            return rang > 0 && N ? N(uint32_t(rang)) : QString();
        };
    } else {
        liste->SetOzMOptions(AvecMultiSelec | AvecModification);
        AListe.SetFixedRows(1);
    }
    AListe.SurSelection = [S = C.SurSelection](TSXSkinListe*) {
        if (S)
            S();
    };
    AListe.SurTerminerCreation = [T = C.SurTerminerCreation](TOzMStringList*) { return T ? T() : false; };
    AListe.SurTerminerEdition = [T = C.SurTerminerEdition](TOzMStringList*) {
        if (T)
            T();
    };
    // Unlike the ghost's handler, this one already receives a rank and must not convert it. The
    // test above 0 comes before the cast, which would turn a negative rank into a huge one.
    AListe.SurAccederHint = [H = C.HintDuRang](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol,
                                                        int32_t&) {
        return ALigne > 0 && H ? H(ANomCol, uint32_t(ALigne)) : QString();
    };
}

std::vector<uint32_t> RangsSelectionnesListe(const TSXSkinListe& AListe)
{
    std::vector<uint32_t> rangs;
    // Selected lines are numbered from 1, so the last index is the count itself.
    for (int32_t i = 1; i <= AListe.NombreLignesSelectionnees(); ++i)
        rangs.push_back(AListe.LigneSelectionnee(i));
    return rangs;
}

void MontrerSelectionListe(TSXSkinListe& AListe, uint32_t ANombreLignes, const std::vector<uint32_t>& ARangs)
{
    // Emptied first because AjouterSelection adds to what is selected; the rows are counted before
    // their ranks are selected.
    AListe.DeselectionnerLignes();
    AListe.InitialiserNombreLignes(int32_t(ANombreLignes), 2);
    for (uint32_t rang : ARangs)
        AListe.AjouterSelection(rang);
    AListe.Liste()->viewport()->update();
}

void ViderSelectionListe(TSXSkinListe& AListe)
{
    AListe.DeselectionnerLignes();
    AListe.Liste()->viewport()->update();
}

void SelectionnerToutListe(TSXSkinListe& AListe, uint32_t ANombreLignes)
{
    // Adds to the selection without emptying it; zero rows select nothing.
    for (uint32_t r = 1; r <= ANombreLignes; ++r)
        AListe.AjouterSelection(r);
    AListe.Liste()->viewport()->update();
}

void RemplirProprietaireEtProfil(TBaseXiOV& ABase, uint32_t AProprietaire, QString& AProprietaireNom, QString& AProfil)
{
    // Cleared before any lookup, so each early return leaves both texts empty.
    AProprietaireNom.clear();
    AProfil.clear();
    TypeCopieUtilisateur copie;
    if (AProprietaire == 0 || !ABase.XiCopieUtilisateur()->TryGet(AProprietaire, copie))
        return;
    AProprietaireNom = copie.Nom;
    TypeCopieGroupeUtilisateur groupe;
    // An owner without a group, or whose group is not found, keeps his name with an empty profile.
    if (copie.NoCopieGroupe != 0 && ABase.XiCopieGroupeUtilisateur()->TryGet(copie.NoCopieGroupe, groupe))
        AProfil = groupe.Nom;
}

} // namespace orv

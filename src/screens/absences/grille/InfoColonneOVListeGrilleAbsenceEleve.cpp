/*
 * Paints and edits the cells of one column of the absence list. The kind given at construction
 * decides which text of the line is painted, which message medium the column stands for and what a
 * click changes. Painting and editing both look their line up in the display table by rank, so
 * neither keeps a line between two calls. An edit goes through the world first; the table then
 * reads the rows of that absence again, the listeners are called, and the list's row count is set
 * last.
 */
#include "screens/absences/grille/InfoColonneOVListeGrilleAbsenceEleve.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/MessageOzm.h"
#include "presentation/cellules/CelluleDeLigne.h"
#include "screens/absences/MondeListeAbsenceEleve.h"
#include "screens/listes/etudiants/AffichageListeGrilleAbsenceEleve.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"

#include <QApplication>

namespace orv {

using CG = TypeColonneGrilleAbsenceEleve;

TInfoColonneOVListeGrilleAbsenceEleve::TInfoColonneOVListeGrilleAbsenceEleve(TAffichageListeGrilleAbsenceEleve& ATable,
                                                                             TSXSkinListe& AListe,
                                                                             IMondeListeAbsenceEleve& AMonde,
                                                                             TypeColonneGrilleAbsenceEleve AGenre,
                                                                             int32_t ALargeur, const QString& AHint,
                                                                             bool AEditable, QWidget* APanelBtnLettre,
                                                                             QWidget* APanelBtnSMS)
    : TInfoColonneOVListeAbsence(TColonneGrilleAbsenceEleveHelper::NomColonne(AGenre), ALargeur, AHint), FGenre(AGenre),
      FTableAffichage(ATable), FListe(AListe), FMonde(AMonde), FPanelBtnLettre(APanelBtnLettre),
      FPanelBtnSMS(APanelBtnSMS)
{
    DefaultHint = AHint;
    Editable = AEditable;
}

// AMedia is written only when the result is true. For the other kinds it keeps the caller's value,
// so the result has to be tested before AMedia is used.
bool TInfoColonneOVListeGrilleAbsenceEleve::Media(TypeMediaMessage& AMedia) const
{
    if (FGenre == CG::ColGrilleAbsenceEleveCourrier)
        AMedia = TypeMediaMessage::MM_Lettre;
    else if (FGenre == CG::ColGrilleAbsenceEleveSms)
        AMedia = TypeMediaMessage::MM_SMS;
    else
        return false;
    return true;
}

int32_t TInfoColonneOVListeGrilleAbsenceEleve::Rang(int32_t ARow) const
{
    // Ranks start at 1 on the first row below the fixed ones. With one fixed row, row 1 gives 1 -
    // 1 + 1 = 1, and the title row 0 gives 0, which is refused as below 1. Without an attached
    // list nothing is deducted.
    return ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
}

void TInfoColonneOVListeGrilleAbsenceEleve::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect,
                                                            TListOzMDrawState AState)
{
    DessinerCelluleDeLigne<TypeAffichageListeGrilleAbsenceEleve>(
        *this, ACol, ARow, ARect, AState, TCelluleSansLigne::Laissee,
        [&](int32_t ARang, TypeAffichageListeGrilleAbsenceEleve& L) {
            return ARang >= 1 && FTableAffichage.GetElementDeRang(uint32_t(ARang), true, L);
        },
        [&](TCanevas& c, TypeInfosCelluleListe& cellule, const TypeAffichageListeGrilleAbsenceEleve& L) {
            switch (FGenre) {
            case CG::ColGrilleAbsenceEleveEtudiant: DessinerTexteCellule(c, cellule, true, DT_LEFT, L.Etudiant); break;
            case CG::ColGrilleAbsenceEleveDateHeur: DessinerTexteCellule(c, cellule, true, DT_LEFT, L.DateEtHeure); break;
            case CG::ColGrilleAbsenceEleveHCours: DessinerTexteCellule(c, cellule, true, DT_LEFT, L.StrHCours); break;
            case CG::ColGrilleAbsenceEleveHOblig: DessinerTexteCellule(c, cellule, true, DT_LEFT, L.StrHOblig); break;
            case CG::ColGrilleAbsenceEleveCourrier:
                AfficherModelesMessage(c, cellule, TypeMediaMessage::MM_Lettre, L.AbsenceEleve.CompteurLettresEnvoyees,
                                       L.ChaineLettres, !Editable);
                break;
            case CG::ColGrilleAbsenceEleveSms:
                AfficherModelesMessage(c, cellule, TypeMediaMessage::MM_SMS, L.AbsenceEleve.CompteurSMSEnvoyes, L.ChaineSMS,
                                       !Editable);
                break;
            case CG::ColGrilleAbsenceEleveJustif: DessinerTexteCellule(c, cellule, false, DT_LEFT, L.Justif); break;
            // A kind without a case of its own still fills its rectangle, so that the cell does
            // not keep what was drawn there before.
            default: c.RemplirRectangle(cellule.Rect); break;
            }
        });
}

void TInfoColonneOVListeGrilleAbsenceEleve::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                                 TListOzMDrawState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas)
        return;
    TypeInfosColonne infos;
    infos.Liste = TypeEnumereListe::ListeAffichageGrilleAbsenceEleve;
    infos.NomColonne = Nom;
    (void)TColonneGrilleAbsenceEleveHelper::InitialiserLibellesColonnes(infos);
    DessinerTitreAvecEnvoi(*canevas, ARect, ACol, ARow, infos, FPanelBtnLettre, FPanelBtnSMS, FListe,
                           Dimensions().HautPanelTitreSimple);
}

void TInfoColonneOVListeGrilleAbsenceEleve::AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                                                      TypeToucheDeValidation&, bool& AContinuerEdition)
{
    // Set before the first return, so that each way out leaves the cell without a continued edit:
    // the whole change is made within this call.
    AContinuerEdition = false;
    const int32_t rang = Rang(ARow);
    TypeAffichageListeGrilleAbsenceEleve L;
    if (rang < 1 || !FTableAffichage.GetElementDeRang(uint32_t(rang), false, L))
        return;
    TypeMediaMessage media{};
    if (Media(media)) {
        // The order of the tests matters: the right and the cursor's place are checked before
        // ChoisirModeles asks the user anything, and the rows are read again only when it answers
        // true.
        if (FMonde.Droit(TypeDroitAbsences::ModelesMessages) && !CurseurDansZoneEnvoi(ACol, ARow, Dimensions().ZoneEnvoi)
            && FMonde.ChoisirModeles({L.Numero}, media))
            FTableAffichage.MettreAJourLignes({L.Numero});
    } else if (FGenre == CG::ColGrilleAbsenceEleveJustif && !FMonde.Consultation()) {
        // The value asked for is the opposite of the one in the line just read: a settled absence
        // (Reglee true) asks for false.
        const TStatut statut = FMonde.ModifierReglement(L.Numero, !L.AbsenceEleve.Reglee);
        if (!statut) {
            QApplication::beep();
            OzmMessage(true, statut.Message(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
        }
        // Runs after a refusal too, so that the cell shows what the table reads rather than what
        // the click asked for.
        FTableAffichage.MettreAJourLignes({L.Numero});
    }
    // The loop runs over a copy, so that a listener may add to or empty OnEdition without breaking
    // the iteration. A listener must not destroy this column, whose members are used just after.
    const auto gestionnaires = OnEdition;
    for (const auto& g : gestionnaires)
        if (g)
            g();
    // Counted last, once the rows have been read again and the listeners have run, so that the
    // list matches what the table holds now.
    FListe.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesVisibles()), 1);
}

} // namespace orv

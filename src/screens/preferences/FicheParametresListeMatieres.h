#pragma once
// TFicheParametresListeMatieres: the preference page of the subjects: whether a subject's code is
// optional on input, and how subjects are named in the lists, the course sheet and the grids.
// Every change is stored at once.
//
// Threads: the user-interface thread only.
//
// The list-column dialog, the family columns and the list preferences:
// `screens/preferences` holds the eight pages of the preference group "PRFDON"
// (`TFicheParametresListeMatieres` … `TFicheParametresListeCours`, over `TPageParametresListe`),
// their three choosers (`TFrameChoixChampsAffichageCodeNom`, `…Etudiants`, `…Groupes`, on the
// planning screens' `TFrameChoixChamps` and its rules) and the content-reduction frame
// (`TFicheReductionListe` over `TXiAffPreferenceVisibilite` and its world `IMondeReductionListe`).
// A page copies its `TContextePreferencesListes` (settings as shared `IParametresAffichagePlanning`
// and `IParametresPreferencesListes`, refresh hooks, the in-place inputs); the preferences family
// (`CreerEcransPreferences`) registers the pages over a context made for each page. A default count
// outside 0 .. 9999 is not stored, whatever the input answered.
//
// The same folder holds the general pages of the groups "PRFAFF", "PRFIMP" and "PRFPLN": the
// display page (week numbering, confirmations, and the content-reduction frame when the context
// hands it a world), the print page (the alert and its page limit, written into the print
// catalogue's common options), the two hosts of the planning configuration frames, the language
// page and the colour page. The first four and the language page are made from one
// `TContextePreferencesGenerales` (`EnregistrerFichesPreferencesGenerales`); a page whose part of
// it is missing stays the registry's placeholder. Decisions:
//
// - **The common print options live in the print catalogue** (`IDefinitionImpressionOV::
//   OptionsImpressionCommunOV`, `printing/listes`) and in the last section of the user's settings
//   file (`TSectionOptionsImpression`, registered by start-up for each base when a catalogue is
//   registered): one type-length-value tree whose "PropsImpression.PropsImpressionCommunes" the
//   options read and write; whatever else the tree holds is written back as read. Files before
//   5.0.99 (four trees of dialog settings) are not read (the settings reader refuses files before
//   6.0.0 anyway); the dialogs' own trees are the user's print format in the base (the print
//   catalogue, below).
//
// - **The language switch** (`TChangementDeLangueOV::AppliquerLaLangue`) works over
//   `TContexteChangementDeLangue`; start-up fills it (`app/demarrage/ChangementDeLangueDemarrage`)
//   over the label step: `TEtapeLibelles::ChangerDeLangue` loads the new module, keeps its texts
//   aside for the next label steps and writes the base's words into them. The waiting box is hidden
//   however the switch ends; the user's language is stored only after a switch that succeeded. The
//   page runs the switch on the next turn of the event loop (the preferences window makes its page
//   anew once the language is stored) and over a copy of its context.
//
// - **The colour page** (`TFramePreferenceCouleur`) changes the work groups of the main engine
//   directly and reaches the rest through `IMondePreferenceCouleur`
//   (`TMondePreferenceCouleurProgramme` in `app/mondes/preferences`): skin data 1 and 3, the
//   settings and preferences engines' window set, the repaints and the user's colour choices, which
//   it writes when it goes ("Boite", "FicheCours", one entry per work group). It repaints the main
//   work-group bar only when the grey mode or the current group's set changed, and the other engines
//   only when their window set did. The preview (`TFrameDemoCouleurs`) is painted by the frame
//   itself; its test compares the page with `references/preference_couleur_*.png` in a colour set
//   and in grey.
//
// - The content-reduction frame has no world in the program yet (the visibility of a group's or a
//   user's data and the filtering switch applied to the lists): the display page shows it only when
//   its context hands one.
//
// - The screen tour over the preferences window (`TourEcransPreferences`) requires the six pages to
//   be shown for real.

#include "screens/preferences/PageParametresListe.h"

namespace orv {

class TSXSkinCheckBox;

class TFicheParametresListeMatieres : public TPageParametresListe
{
public:
    static constexpr const char* NomClasse = "TFicheParametresListeMatieres";

    TFicheParametresListeMatieres(QWidget* AProprietaire, const TContextePreferencesListes& AContexte);
    void CheckBoxCodeMatFacultatifClick();

    TSXSkinCheckBox* CheckBoxCodeMatFacultatif = nullptr;
};

} // namespace orv

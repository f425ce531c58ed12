#pragma once
// IMondeAffLstParties: what the screen of the selected students' parts (TFicheAffLstParties)
// asks outside the open base: the students selected in the students list, the session access
// and the right to modify students, the user's labels, the start date, the boxes (the leaving
// question, the alert, the waiting box), the student service's two operations that take
// students out, the dialog that assigns promotions, TDs and options, and what the lists do after
// a change. The program answers it over the open base (app/mondes/parties); tests with a
// recording fake.
//
// Threads: the user-interface thread only.

#include "business/relations/AccesUtilisateur.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Statut.h"
#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct IParametresUtilisateurClient;

struct IMondeAffLstParties : IHoteEcran
{
    // The students selected in the students list (none when the current display has no primary
    // list).
    virtual std::vector<uint32_t> ElevesSelectionnes() = 0;
    virtual bool DroitModificationEleve() = 0;
    // The user's labels and sort fields (names and sort texts of students and promotions).
    virtual const IParametresUtilisateurClient& ParametresClient() = 0;
    // Today within the school year: the first date before it, the last valid date after it.
    virtual TDateTime DateDuJourDansAnnee() = 0;

    // The leaving question: on Yes, ASortir tells whether the students leave at ADate (the
    // first choice) or are taken out as if they never belonged. True for Yes.
    virtual bool ConfirmerSortie(TDateTime& ADate, bool& ASortir) = 0;
    virtual void Alerte(const QString& AMessage) = 0;
    // Runs the work under an endless waiting box.
    virtual void ExecuterSousAttente(const std::function<void()>& ATravail) = 0;

    // The students leave the resources at the date; a failure when a student or a resource
    // failed or the service refused.
    virtual TStatut SortirElevesALaDate(const std::vector<uint32_t>& AEleves, TDateTime ADate,
                                        const std::vector<uint32_t>& ARessources) = 0;
    // The students are taken out of the resources as if they never belonged to them.
    virtual TStatut RetirerEleves(const std::vector<uint32_t>& AEleves, const std::vector<uint32_t>& ARessources) = 0;

    // The dialog of the promotions, TDs and options of the students, modal.
    virtual void OuvrirSelectionPromoEtudiant(const std::vector<uint32_t>& AEleves) = 0;
    // The current display's lists refreshed; the students list's rows of its selection updated.
    virtual void MettreAJourLignesEleves() = 0;
};

} // namespace orv

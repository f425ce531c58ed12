#pragma once
// TMondeAffLstPartiesProgramme: the world of the selected students' parts over the open base:
// the students list's selection (GL_Eleve of InfosListes), the session access and the right to
// modify students, the connected user's labels, today within the school year, the leaving
// question, the program's boxes and waiting box, the student service (leaving at a date, taking
// out), the dialog of the students' promotions, TDs and options, and the refreshes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/parties/appartenances/MondeAffLstParties.h"

#include <memory>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;

class TMondeAffLstPartiesProgramme : public THoteEcranProgramme<IMondeAffLstParties>
{
public:
    // The base and the settings outlive this object.
    TMondeAffLstPartiesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres);
    ~TMondeAffLstPartiesProgramme() override;

    std::vector<uint32_t> ElevesSelectionnes() override;
    bool DroitModificationEleve() override;
    const IParametresUtilisateurClient& ParametresClient() override;
    TDateTime DateDuJourDansAnnee() override;
    bool ConfirmerSortie(TDateTime& ADate, bool& ASortir) override;
    void Alerte(const QString& AMessage) override;
    void ExecuterSousAttente(const std::function<void()>& ATravail) override;
    TStatut SortirElevesALaDate(const std::vector<uint32_t>& AEleves, TDateTime ADate,
                                const std::vector<uint32_t>& ARessources) override;
    TStatut RetirerEleves(const std::vector<uint32_t>& AEleves, const std::vector<uint32_t>& ARessources) override;
    void OuvrirSelectionPromoEtudiant(const std::vector<uint32_t>& AEleves) override;
    void MettreAJourLignesEleves() override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    Possede<IParametresUtilisateurClient> FClient;
};

} // namespace orv

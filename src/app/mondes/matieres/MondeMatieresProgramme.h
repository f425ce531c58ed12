#pragma once
// TMondeMatieresProgramme: the subject screens' world over the open base: the lists' selections
// (InfosListes), the session access and the right to see teachers' hours, the program's boxes
// and waiting box, the connected user's displayed weeks, confirmation setting, subject filters
// and display labels, the subject selection dialog and the refresh of the current display.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "screens/matieres/MondeMatieres.h"

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;

class TFicheSelection;

class TMondeMatieresProgramme : public THoteEcranProgramme<IMondeMatieres>
{
public:
    // The base and the settings outlive this object.
    TMondeMatieresProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TFicheSelection& ASelection);

    std::vector<uint32_t> Selection(TypeGenreListe AGenre) override;
    TypeGenreListe GenreListeCourante() override;
    std::vector<uint32_t> RessourcesSelectionnees(TypeGenreListe AGenre) override;
    uint32_t MatiereCouranteDeLaListe() override;
    bool DroitEnseignantsOccConsult() override;
    void Alerte(const QString& AMessage) override;
    void ExecuterSousAttente(const QString& ACaption, const std::function<void()>& ATravail) override;
    TypeDomaine SemainesAffichees() override;
    bool ClasseDeployee(uint32_t AClasse) override;
    bool CompterCoursNonPlaces() override;
    bool UniquementMatieresDesDiplomes() override;
    void DefinirUniquementMatieresDesDiplomes(bool AValeur) override;
    bool FiltrageDonneesActif() override;
    bool MatiereVisible(uint32_t AMatiere) override;
    QString NomMatiere(uint32_t AMatiere) override;
    int32_t ValeurTriMatiere(uint32_t AMatiere) override;
    TypeParametresAffichage ChampsMatieres() override;
    QString NomEnseignant(uint32_t AProfesseur) override;
    QString NomRessource(uint32_t ARessource) override;
    QString TexteNombreElements(TypeGenreListe AGenre, const std::vector<uint32_t>& ARessources) override;
    std::vector<uint32_t> ChoisirMatieres(bool AMultiple, const QRect& ARect) override;

    // The connected user's settings (the prints of the subject screens read them).
    TParametresUtilisateur& Parametres() const { return FParametres; }

private:
    TBaseXiOV& FBase;
    TFicheSelection& FFicheSelection;
    TParametresUtilisateur& FParametres;
};

} // namespace orv

#pragma once
// TMondeArchivesCourriersProgramme: the world of the archive of sent letters over the open base:
// its sent-letter table (the letters of a kind, by period or all, their records, archives
// registered, the external files missing from the disk), the students' classes and the people's
// current names, the user's settings of each archive kind, the active weeks, the display engine's
// selection of sent letters (GL_ArchiveCourrier), the right to print and the administration of
// the current profile, the archives read and deleted through the sent-letter service and the
// letters printed on the system printer. Its family (CreerEcransArchivesCourriers) makes it when
// a base has opened and frees it before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "screens/messagerie/archives/MondeArchivesCourriers.h"

namespace orv {

class TParametresUtilisateur;

class TMondeArchivesCourriersProgramme : public THoteEcranProgramme<IMondeArchivesCourriers>
{
public:
    // Both arguments outlive this object.
    TMondeArchivesCourriersProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres);

    // ---- ILettresEnvoyeesAffichees
    std::vector<uint32_t> NumerosLettresEnvoyeesEntreDeuxDates(TypeGenreIndividuMessage AGenre, double ADebut,
                                                               double AFin) override;
    std::vector<uint32_t> NumerosLettresEnvoyees(TypeGenreIndividuMessage AGenre) override;
    bool LettreEnvoyeeExiste(uint32_t ANumero) override;
    TypeLettreEnvoyee LettreEnvoyee(uint32_t ANumero) override;
    bool ArchiveEnregistree(uint32_t ANumero) override;
    bool FichierLettreTypePresent(uint32_t ANumero) override;
    QString LibelleLettreType(uint32_t ANumero) override;
    QString CategorieLettreEnvoyee(uint32_t ANumero) override;
    std::vector<TypeClasseDeLEleve> ClassesDeLEleve(uint32_t ANumeroEleve) override;
    bool PersonneExiste(TypeGenreIndividuMessage AGenre, uint32_t ANumero) override;
    QString NomPersonne(TypeGenreIndividuMessage AGenre, uint32_t ANumero) override;

    // ---- IMondeArchivesCourriers
    QString OngletCourant() override;
    TypeReglagesArchiveCourriers Reglages(TypeGenreIndividuMessage AGenre) override;
    void DefinirReglages(TypeGenreIndividuMessage AGenre, const TypeReglagesArchiveCourriers& AReglages) override;
    TypeDomaine SemainesActives() override;
    const TParametresTemps& Grille() override;
    std::set<uint32_t> FichiersArchivesAbsents() override;
    std::vector<uint32_t> LettresEnvoyeesDeFichierExterne(uint32_t ANumeroFichierExterne) override;
    std::vector<uint32_t> LettresEnvoyeesSelectionnees() override;
    void PublierLettresEnvoyeesSelectionnees(const std::vector<uint32_t>& ANumeros) override;
    bool DroitImpressions() override;
    bool EstAdministrateurDuProfilCourant() override;
    TContexteRubriques ContexteRubriques() override;
    bool LireArchive(uint32_t ANumero, TCourrier& ALettre) override;
    bool ImprimerLettre(const TCourrier& ALettre) override;
    TStatut SupprimerLettreEnvoyee(uint32_t ANumero) override;
    TStatut SupprimerLettresEnvoyees(const std::vector<uint32_t>& ANumeros) override;
    void ExecuterSousAttente(const QString& ATexte, const std::function<void()>& ATravail) override;
    std::optional<int32_t> LargeurCatalogueColonne(const QString& ANomColonne, uint8_t AGenreTaille) override;
    void DefinirListeLettresEnvoyees(TFicheListeLettresEnvoyees* AListe) override { FListe = AListe; }
    TFicheListeLettresEnvoyees* ListeLettresEnvoyees() override { return FListe; }

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TFicheListeLettresEnvoyees* FListe = nullptr;
};

} // namespace orv

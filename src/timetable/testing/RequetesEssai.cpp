#include "timetable/testing/RequetesEssai.h"

namespace orv::test {

TBaseRequetesEssai::TBaseRequetesEssai()
{
    const TTypeInfo* genre = TypeInfoGenreFamilles();
    C.InfoParGenre.Declarer(genre, uint32_t(TypeGenreFamilles::GF_Matieres), C.Matieres.get());
    for (TypeGenreFamilles g :
         {TypeGenreFamilles::GF_Professeurs, TypeGenreFamilles::GF_Classes, TypeGenreFamilles::GF_Salles})
        C.InfoParGenre.Declarer(genre, uint32_t(g), C.R.Ressources.get());
    C.InfoParGenre.Declarer(genre, uint32_t(TypeGenreFamilles::GF_Eleves), E.Eleves.get());
    C.InfoParGenre.Declarer(genre, uint32_t(TypeGenreFamilles::GF_Cursus), &K.Cursus);
    C.InfoParGenre.Declarer(genre, uint32_t(TypeGenreFamilles::GF_Modules), &K.Modules);
    C.InfoParGenre.Declarer(genre, uint32_t(TypeGenreFamilles::GF_Cours), C.Cours.get());
    C.Preparer({&RelationsRessources, &LiensPartie, &RelationsCours, &Parente, &DisponibilitesCours,
                &DisponibilitesRessources, &Sejours, &Partitions, &RelationsPartition, &Familles, &SousFamilles,
                &RelationsFamille, &RelationsRessourceMatiere, &RelationsProfesseurDiplome});
    // A fixed grid: Monday 31 August 2026 starts week 1, Monday to Saturday, 20 places a day,
    // 2 places an hour.
    C.Temps->FPremiereDate = EncodeDate(2026, 8, 31);
    RequetesSalles = std::make_unique<TRequetesSalles>(C.R.Ressources.get(), &RelationsRessources);
    RequetesRessources = std::make_unique<TRequetesRessources>(
        C.R.Configuration.get(), C.R.Ressources.get(), &RelationsRessources, &RelationsFamille,
        &RelationsPartition, &LiensPartie, RequetesSalles.get());
    RequetesClasses = std::make_unique<TRequetesClasses>(C.R.Ressources.get(), &RelationsRessources,
                                                         &RelationsFamille, &RelationsPartition);
    RequetesEleves = std::make_unique<TRequetesEleves>(E.Eleves.get(), C.R.Ressources.get(), &Sejours,
                                                       RequetesRessources.get(), RequetesClasses.get(),
                                                       C.Temps.get());
    RequetesCours = std::make_unique<TRequetesCours>(C.Cours.get(), &Parente, &C.Regroupements, &RelationsCours,
                                                     C.R.Ressources.get(), nullptr, RequetesRessources.get(),
                                                     &DisponibilitesCours, C.Temps.get());
    RequetesProfesseurs = std::make_unique<TRequetesProfesseurs>(
        C.Cours.get(), C.Matieres.get(), &RelationsCours, &RelationsProfesseurDiplome, &RelationsRessourceMatiere,
        RequetesRessources.get());
    RequetesRessourcesCours = std::make_unique<TRequetesRessourcesCours>(
        C.R.Ressources.get(), C.Cours.get(), &RelationsCours, RequetesCours.get(), RequetesRessources.get(),
        RequetesClasses.get(), C.Temps.get());
    RequetesElevesCours = std::make_unique<TRequetesElevesCours>(
        E.Eleves.get(), &Sejours, &RelationsCours, C.Cours.get(), RequetesCours.get(), RequetesEleves.get(),
        RequetesRessources.get(), C.Temps.get());
    LibelleHeure.Initialiser();
    Fabrique = std::make_unique<TFactoryTypeSemaineEtPlace>(C.Temps.get(), &RequetesParametresTemps, &LibelleHeure);
    RequetesSeance = std::make_unique<TRequetesSeance>(C.Cours.get(), &RelationsCours, &Sejours, E.Absences.get(),
                                                       C.R.Ressources.get(), RequetesEleves.get(),
                                                       RequetesElevesCours.get(), Fabrique.get());
    RequetesAbsenceEleve = std::make_unique<TRequetesAbsenceEleve>(E.Absences.get(), C.Temps.get());
    RequetesSites = std::make_unique<TRequetesSites>(C.Cours.get(), &RelationsCours, C.R.Ressources.get(),
                                                     &C.R.Sites, nullptr, RequetesCours.get(),
                                                     RequetesRessources.get(), RequetesSalles.get());
    RequetesLieu = std::make_unique<TRequetesLieu>(C.R.Ressources.get(), &P.Responsables, E.Eleves.get());
    RequetesPays =
        std::make_unique<TRequetesPays>(C.R.Ressources.get(), &P.Responsables, E.Eleves.get(), E.Lieux.get());
    RequetesProvince = std::make_unique<TRequetesProvince>(C.R.Ressources.get(), &P.Responsables, E.Eleves.get());
    RequetesDisponibilite = std::make_unique<TRequetesDisponibilite>(&DisponibilitesRessources, C.Temps.get());
}

TBaseRequetesEssai::~TBaseRequetesEssai() = default;

} // namespace orv::test

/*
 * Assembles the in-memory base in one constructor: family kinds are tied to their tables, the
 * tables are prepared, the calendar is fixed, then the query objects are built over them. Query
 * objects receive plain pointers to those built earlier, so the order of creation matters: one
 * moved too early would be handed an empty pointer. The first date set here is the origin of
 * Date(): week 2, day 1 gives 31 August plus 8 days, 8 September 2026.
 */
#include "platform/rtl/Possede.h"
#include "timetable/testing/RequetesEssai.h"

namespace orv::test {

TBaseRequetesEssai::TBaseRequetesEssai()
{
    const TTypeInfo* genre = TypeInfoGenreFamilles();
    C.InfoParGenre.Declarer(genre, uint32_t(TypeGenreFamilles::GF_Matieres), C.Matieres.get());
    // Teachers, classes and rooms share the resource table, so three kinds lead to the same table.
    for (TypeGenreFamilles g :
         {TypeGenreFamilles::GF_Professeurs, TypeGenreFamilles::GF_Classes, TypeGenreFamilles::GF_Salles})
        C.InfoParGenre.Declarer(genre, uint32_t(g), C.R.Ressources.get());
    C.InfoParGenre.Declarer(genre, uint32_t(TypeGenreFamilles::GF_Eleves), E.Eleves.get());
    C.InfoParGenre.Declarer(genre, uint32_t(TypeGenreFamilles::GF_Cursus), &K.Cursus);
    C.InfoParGenre.Declarer(genre, uint32_t(TypeGenreFamilles::GF_Modules), &K.Modules);
    C.InfoParGenre.Declarer(genre, uint32_t(TypeGenreFamilles::GF_Cours), C.Cours.get());
    // Lists the tables this class declares itself, so a table added to the class belongs here too.
    // Tables that others point to come first, such as Partitions before RelationsPartition, and
    // Familles before SousFamilles.
    C.Preparer({&RelationsRessources, &LiensPartie, &RelationsCours, &Parente, &DisponibilitesCours,
                &DisponibilitesRessources, &Sejours, &Partitions, &RelationsPartition, &Familles, &SousFamilles,
                &RelationsFamille, &RelationsRessourceMatiere, &RelationsProfesseurDiplome});
    // A fixed grid: Monday 31 August 2026 starts week 1, Monday to Saturday, 20 places a day,
    // 2 places an hour.
    C.Temps->FPremiereDate = EncodeDate(2026, 8, 31);
    // Built first because RequetesRessources takes it, and most of the later objects take
    // RequetesRessources in turn.
    RequetesSalles = FairePossede<TRequetesSalles>(C.R.Ressources.get(), &RelationsRessources);
    RequetesRessources = FairePossede<TRequetesRessources>(
        C.R.Configuration.get(), C.R.Ressources.get(), &RelationsRessources, &RelationsFamille,
        &RelationsPartition, &LiensPartie, RequetesSalles.get());
    RequetesClasses = FairePossede<TRequetesClasses>(C.R.Ressources.get(), &RelationsRessources,
                                                     &RelationsFamille, &RelationsPartition);
    RequetesEleves = FairePossede<TRequetesEleves>(E.Eleves.get(), C.R.Ressources.get(), &Sejours,
                                                   RequetesRessources.get(), RequetesClasses.get(),
                                                   C.Temps.get());
    // Must precede the queries on resources' courses, students' courses and sites, which all
    // receive this object.
    RequetesCours = FairePossede<TRequetesCours>(C.Cours.get(), &Parente, &C.Regroupements, &RelationsCours,
                                                 C.R.Ressources.get(), nullptr, RequetesRessources.get(),
                                                 &DisponibilitesCours, C.Temps.get());
    RequetesProfesseurs = FairePossede<TRequetesProfesseurs>(
        C.Cours.get(), C.Matieres.get(), &RelationsCours, &RelationsProfesseurDiplome, &RelationsRessourceMatiere,
        RequetesRessources.get());
    RequetesRessourcesCours = FairePossede<TRequetesRessourcesCours>(
        C.R.Ressources.get(), C.Cours.get(), &RelationsCours, RequetesCours.get(), RequetesRessources.get(),
        RequetesClasses.get(), C.Temps.get());
    RequetesElevesCours = FairePossede<TRequetesElevesCours>(
        E.Eleves.get(), &Sejours, &RelationsCours, C.Cours.get(), RequetesCours.get(), RequetesEleves.get(),
        RequetesRessources.get(), C.Temps.get());
    // Runs once the first date is set and before the factory is given the labels.
    LibelleHeure.Initialiser();
    Fabrique = FairePossede<TFactoryTypeSemaineEtPlace>(C.Temps.get(), &RequetesParametresTemps, &LibelleHeure);
    // End of the longest chain: it needs the student queries, the student-course queries and the
    // factory, all built above.
    RequetesSeance = FairePossede<TRequetesSeance>(C.Cours.get(), &RelationsCours, &Sejours, E.Absences.get(),
                                                   C.R.Ressources.get(), RequetesEleves.get(),
                                                   RequetesElevesCours.get(), Fabrique.get());
    RequetesAbsenceEleve = FairePossede<TRequetesAbsenceEleve>(E.Absences.get(), C.Temps.get());
    RequetesSites = FairePossede<TRequetesSites>(C.Cours.get(), &RelationsCours, C.R.Ressources.get(),
                                                 &C.R.Sites, nullptr, RequetesCours.get(),
                                                 RequetesRessources.get(), RequetesSalles.get());
    // From here on the objects take only tables, so their order among themselves is free.
    RequetesLieu = FairePossede<TRequetesLieu>(C.R.Ressources.get(), &P.Responsables, E.Eleves.get());
    RequetesPays =
        FairePossede<TRequetesPays>(C.R.Ressources.get(), &P.Responsables, E.Eleves.get(), E.Lieux.get());
    RequetesProvince = FairePossede<TRequetesProvince>(C.R.Ressources.get(), &P.Responsables, E.Eleves.get());
    RequetesDisponibilite = FairePossede<TRequetesDisponibilite>(&DisponibilitesRessources, C.Temps.get());
}

// Members are destroyed in reverse order of declaration, so the query objects go before the tables
// they point to.
TBaseRequetesEssai::~TBaseRequetesEssai() = default;

} // namespace orv::test

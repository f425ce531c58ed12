/*
 * Turns a print request into a filled screen table behind the ITableListeImp interface.
 * CreerTableListeImpression picks a builder by list kind; the builder checks the sort columns
 * asked, makes contexts of its own, constructs the table over them and calls Initialiser.
 * Programme then wraps table and contexts in one TTableProgramme, and the builder hands it the
 * functions in which the lists differ: how a selection is applied, how rubrics fold, how a row
 * gives its relation. Printing calls reach the table through that wrapper, which forwards them or,
 * where no function was given, does nothing or answers 0.
 */
#include "app/mondes/impression/TablesListesImpression.h"

#include "app/mondes/cursus/MondeListeCursusProgramme.h"
#include "app/mondes/etudiants/MondeListesEtudiantsProgramme.h"
#include "app/mondes/listegroupes/ContextePersonnesProgramme.h"
#include "app/mondes/modules/MondeListeModulesProgramme.h"
#include "data/basexi/ListeNetBases.h"
#include "presentation/colonnes/ColonnesAbsenceEleve.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "presentation/colonnes/ColonnesGrilleAbsenceEleve.h"
#include "presentation/colonnes/ColonnesParents.h"
#include "printing/communs/ListesImpression.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/lignes/ContexteAffichageListeCours.h"
#include "screens/cursus/listes/AffichageListeCursus.h"
#include "screens/cursus/modules/AffichageListeModule.h"
#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "screens/listes/etudiants/AffichageListeGrilleAbsenceEleve.h"
#include "screens/listes/personnes/AffichageListeParents.h"
#include "screens/listes/personnes/AffichageListeRegroupement.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
#include "screens/listes/ressources/RubriquesDeployeesParametres.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <functional>
#include <utility>
#include <vector>

namespace orv {

namespace {

using L = TypeListeImp;

// A column of the list's enumeration of ANombre columns, its default for any other number.
template <class C>
C Colonne(int32_t ANumero, C ADefaut, int32_t ANombre)
{
    // Both ends are excluded: with ANombre at 12, the numbers 1 to 11 are kept, while 0, 12 and -1
    // give ADefaut. The enumerator of value 0 can thus come out only as the default. The test
    // comes before the cast, so a number out of range never becomes a column.
    return ANumero > 0 && ANumero < ANombre ? C(ANumero) : ADefaut;
}

// What every table of the program answers, the few differences handed in; the contexts the
// table keeps references to live as long as it.
template <class TTable>
class TTableProgramme final : public ITableListeImp
{
public:
    using TSelection = std::function<void(TTable&, const std::vector<uint32_t>&, ISelectionFamille*)>;
    using TDeploiement = std::function<void(TTable&, bool)>;
    using TLecture = std::function<uint32_t(TTable&, uint32_t)>;

    // Takes over both arguments and leaves the three functions below empty; the builder fills them
    // before it returns the table as an ITableListeImp.
    TTableProgramme(std::vector<std::shared_ptr<void>> AContextes, Possede<TTable> ATable)
        : FContextes(std::move(AContextes)), FTable(std::move(ATable))
    {
    }

    // Receives the numbers as the caller gave them, with the families or null. Whether they are
    // relations or item numbers depends on the list, and the function set by the builder decides
    // how to read them.
    TSelection Selection;
    // Left empty by the builders whose table has no folding step of its own at print time;
    // DeployerToutPourImpression then has no effect.
    TDeploiement Deploiement;
    // The relation of a row; none: the table has no relations.
    TLecture Relation;

    void Selectionner(const std::vector<uint32_t>& ASelection, ISelectionFamille* AFamilles) override
    {
        // Calling an empty std::function throws std::bad_function_call, hence the test here, and
        // the same one before Deploiement and Relation.
        if (Selection)
            Selection(*FTable, ASelection, AFamilles);
    }
    std::vector<uint32_t> RangsSelectionnes() override { return FTable->GetSelection(); }
    void DeployerToutPourImpression(bool ADeployer) override
    {
        if (Deploiement)
            Deploiement(*FTable, ADeployer);
    }
    // Counts visible rows only, so rows under a folded rubric would be missing from the count.
    // This is why grouped tables are unfolded when they are built.
    uint32_t NombreLignes() override { return FTable->NombreArticlesVisibles(); }
    uint32_t NumeroDuRang(uint32_t ARang) override { return FTable->NumeroDuRang(ARang); }
    // 0 stands for no relation, both for a table without the function and for a row whose function
    // finds none, so callers can't tell the two apart.
    uint32_t RelationDuRang(uint32_t ARang) override { return Relation ? Relation(*FTable, ARang) : 0; }

private:
    // Must stay declared before FTable. Members are destroyed in reverse order, so the table goes
    // first, while the contexts it refers to still exist; swapping the two lines would leave it
    // with dangling references during its destruction.
    std::vector<std::shared_ptr<void>> FContextes;
    Possede<TTable> FTable;
};

// Returns the concrete wrapper rather than the interface, because the builders still have to
// assign its functions, which ITableListeImp does not offer here.
template <class TTable>
Possede<TTableProgramme<TTable>> Programme(std::vector<std::shared_ptr<void>> AContextes, Possede<TTable> ATable)
{
    // The contexts travel as shared_ptr<void>, so that one vector can hold unrelated types. Each
    // pointer keeps the deleter of the type it was made with, and the right destructor still runs.
    return FairePossede<TTableProgramme<TTable>>(std::move(AContextes), std::move(ATable));
}

// The relation a resource list's row shows; none on a heading.
template <class TTable, class TLigne>
uint32_t RelationDeLigne(TTable& ATable, uint32_t ARang)
{
    // The fields of ligne are read only once GetElementDeRang has succeeded, thanks to the
    // short-circuit. A rank it refuses and a row whose Numero is 0 both give 0.
    TLigne ligne;
    return ATable.GetElementDeRang(ARang, false, ligne) && ligne.Numero != 0 ? ligne.NumeroRelationRessources : 0;
}

// The resources of resource-relation rows, in their order.
std::vector<uint32_t> Ressources(TBaseXiOV& ABase, const std::vector<uint32_t>& ARelations)
{
    // The result can be shorter than the input, since a relation that leads to resource 0 is
    // dropped: relations leading to 5, 0 and 7 give {5, 7}. Positions therefore don't match those
    // of ARelations. Duplicates stay, so two relations of one resource list it twice.
    std::vector<uint32_t> ressources;
    for (const uint32_t r : ARelations)
        if (const uint32_t n = ABase.XiRelationRessources()->NumeroRessourceDeRelation(r); n != 0)
            ressources.push_back(n);
    return ressources;
}

// The context of the teacher, promotion and room tables: the user's choices, rubrics read as
// folded and never recorded.
std::shared_ptr<TContexteListesRessources>
ContexteRessources(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TypeGenreFamilles AFamilles,
                   TypeGenreOccupation AOccupation)
{
    // This object is local while the context outlives the function, so Rubriques is set to null
    // after the fill: the context must not keep the address of a destroyed local there. The reset
    // also comes before CompleterContexteListesRessources, which sees the context without rubrics.
    TRubriquesDeployeesParametres rubriques(AParametres, AFamilles);
    auto c = std::make_shared<TContexteListesRessources>();
    RenseignerContexteSelonParametres(*c, AParametres, rubriques, AOccupation);
    c->Rubriques = nullptr;
    CompleterContexteListesRessources(*c, ABase);
    return c;
}

// Null when the base's net base is not a TSupNetBaseUtilisateur; the students' world gets that
// null as its visibility table.
const TVisibiliteElements* VisibiliteEleves(const TBaseXiOV& ABase)
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    return net ? TableVisibiliteElements(*net, TypeElementVisible::Eleve) : nullptr;
}

// The pattern the other builders follow with small changes: check the sort column, build the
// context, construct the table, initialise it, unfold it if grouped, wrap it, then set its
// functions.
Possede<ITableListeImp> Professeurs(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TDemandeTableImp& D)
{
    using C = TypeColonneProf;
    const C tri = Colonne(D.ColonneTri1, C::ColProfNom, int32_t(TColonnesListe<C>::Nombre));
    auto contexte
        = ContexteRessources(ABase, AParametres, TypeGenreFamilles::GF_Professeurs, TypeGenreOccupation::GOccup_Professeur);
    // The name column is in the set whatever the sort, beside the sort column. The table receives
    // the context by reference, so the shared pointer must also go to Programme below; otherwise
    // the context would be freed on return.
    auto table = FairePossede<TAffichageListeProfesseur>(tri, TEnsembleColonnesLignes{C::ColProfNom, tri}, *contexte);
    table->Initialiser(D.IdentFamillePourCumul, D.RangFamilleCourante, D.AfficherParCumul, D.AvecNonExtrait, 0);
    // The context reads rubrics as folded, so a grouped table would show its headings without
    // their items. Unfolding comes after Initialiser, which is given the grouping.
    if (D.AfficherParCumul)
        table->DeployerToutesLesRubriques(false);
    auto t = Programme<TAffichageListeProfesseur>({contexte}, std::move(table));
    // The selection holds relations: the family selection reads them as such, the plain one
    // by their resources.
    t->Selection = [&ABase](TAffichageListeProfesseur& T, const std::vector<uint32_t>& S, ISelectionFamille* F) {
        if (F)
            T.SetSelectionSelonRelationFamille(F, S, false);
        else
            T.SetSelectionSelonProfesseurs(Ressources(ABase, S));
    };
    // Deploiement is not set for this list: a later request to fold or unfold for printing leaves
    // the teachers as they were built.
    t->Relation = RelationDeLigne<TAffichageListeProfesseur, TypeAffichageListeProfesseur>;
    return t;
}

// Built like the teachers, with a Deploiement added, so printing can fold or unfold the rubrics
// again after the build.
Possede<ITableListeImp> Promotions(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TDemandeTableImp& D)
{
    using C = TypeColonneClasse;
    const C tri = Colonne(D.ColonneTri1, C::ColClasseNom, int32_t(TColonnesListe<C>::Nombre));
    auto contexte = ContexteRessources(ABase, AParametres, TypeGenreFamilles::GF_Classes, TypeGenreOccupation::GOccup_Classe);
    auto table = FairePossede<TAffichageListePromotion>(tri, TEnsembleColonnesLignes{C::ColClasseNom, tri}, *contexte);
    table->Initialiser(D.IdentFamillePourCumul, D.RangFamilleCourante, false, D.AfficherParCumul, D.AvecNonExtrait, 0);
    if (D.AfficherParCumul)
        table->DeployerToutesLesRubriques(false);
    auto t = Programme<TAffichageListePromotion>({contexte}, std::move(table));
    // The selection holds relations: the family selection reads them as such, the plain one
    // by their resources.
    t->Selection = [&ABase](TAffichageListePromotion& T, const std::vector<uint32_t>& S, ISelectionFamille* F) {
        if (F)
            T.SetSelectionSelonRelationFamille(F, S, false);
        else
            T.SetSelectionSelonPromotions(Ressources(ABase, S));
    };
    t->Deploiement
        = [](TAffichageListePromotion& T, bool ADeployer) { T.PloyerOuDeployerToutPourImpression(ADeployer); };
    t->Relation = RelationDeLigne<TAffichageListePromotion, TypeAffichageListePromotion>;
    return t;
}

// Same steps as the promotions. ABase is captured by reference in the selection function and used
// long after this call returns, which relies on the base outliving the table.
Possede<ITableListeImp> Salles(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TDemandeTableImp& D)
{
    using C = TypeColonneSalle;
    const C tri = Colonne(D.ColonneTri1, C::ColSalleNom, int32_t(TColonnesListe<C>::Nombre));
    auto contexte = ContexteRessources(ABase, AParametres, TypeGenreFamilles::GF_Salles, TypeGenreOccupation::GOccup_Salle);
    auto table = FairePossede<TAffichageListeSalle>(tri, TEnsembleColonnesLignes{C::ColSalleNom, tri}, *contexte);
    table->Initialiser(D.IdentFamillePourCumul, D.RangFamilleCourante, D.AfficherParCumul, D.AvecNonExtrait);
    if (D.AfficherParCumul)
        table->DeployerToutesLesRubriques(false);
    auto t = Programme<TAffichageListeSalle>({contexte}, std::move(table));
    // The selection holds relations: the family selection reads them as such, the plain one
    // by their resources.
    t->Selection = [&ABase](TAffichageListeSalle& T, const std::vector<uint32_t>& S, ISelectionFamille* F) {
        if (F)
            T.SetSelectionSelonRelationFamille(F, S, false);
        else
            T.SetSelectionSelonSalles(Ressources(ABase, S));
    };
    t->Deploiement = [](TAffichageListeSalle& T, bool ADeployer) { T.PloyerOuDeployerToutPourImpression(ADeployer); };
    t->Relation = RelationDeLigne<TAffichageListeSalle, TypeAffichageListeSalle>;
    return t;
}

// Only the first sort column and the extraction flag of the request are used: the grouping fields
// have no effect on this list, and no unfolding is needed at build time.
Possede<ITableListeImp> Regroupements(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TDemandeTableImp& D)
{
    using C = TypeColonneGroupe;
    const C tri = Colonne(D.ColonneTri1, C::ColGroupeNom, int32_t(TColonnesListe<C>::Nombre));
    // The table refers to what Contexte() returns, so the whole owner is kept in the wrapper's
    // contexts, not just that part.
    auto contexte = std::make_shared<TContextePersonnesProgramme>(ABase, AParametres);
    auto table = FairePossede<TAffichageListeRegroupement>(contexte->Contexte(), tri,
                                                           TEnsembleColonnesLignes{C::ColGroupeNom, tri});
    table->Initialiser(D.AvecNonExtrait);
    auto t = Programme<TAffichageListeRegroupement>({contexte}, std::move(table));
    // The group list keeps its selection as relations, which its rows are numbered by.
    t->Selection = [](TAffichageListeRegroupement& T, const std::vector<uint32_t>& S, ISelectionFamille*) {
        // The families passed by the caller are ignored: a selection made by family is applied
        // like a plain one.
        T.SetSelectionSelonRelationsRessources(S);
    };
    t->Deploiement
        = [](TAffichageListeRegroupement& T, bool ADeployer) { T.PloyerOuDeployerToutPourImpression(ADeployer); };
    t->Relation = [](TAffichageListeRegroupement& T, uint32_t ARang) {
        // The qualified name calls the base class's NumeroDuRang, which gives the relation. The
        // wrapper's own NumeroDuRang makes the unqualified call, so the two answers may differ for
        // one rank; dropping the qualifier would make them the same.
        return T.TAffichageLignes<TypeAffichageListeRegroupement, TypeColonneGroupe>::NumeroDuRang(ARang);
    };
    return t;
}

// The students' world: the user's settings, every rubric unfolded after filling.
std::shared_ptr<TMondeListesEtudiantsProgramme> MondeEtudiants(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                               std::vector<std::shared_ptr<void>>& AContextes)
{
    // Ownership passes from the returned pointer to a shared one, because the client must be kept
    // beside the world that refers to it.
    std::shared_ptr<IParametresUtilisateurClient> client(ClientParametresUtilisateur(AParametres).release());
    // Visibility is given as a function, not a value, so the table is looked up at the time of the
    // call. It holds ABase by reference.
    auto monde = std::make_shared<TMondeListesEtudiantsProgramme>(ABase, *client, nullptr,
                                                                  [&ABase] { return VisibiliteEleves(ABase); });
    // Replaces whatever the vector held, so callers pass an empty one. They must then move it into
    // Programme: their own pointer to the world ends with the builder, and the client has no other
    // owner once this function returns.
    AContextes = {client, monde};
    return monde;
}

// The two sort columns are checked separately, so a bad second number falls back to the first name
// without touching the first. No Relation is set, and RelationDuRang answers 0 for students.
Possede<ITableListeImp> Eleves(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TDemandeTableImp& D)
{
    using C = TypeColonneEleve;
    const C tri1 = Colonne(D.ColonneTri1, C::ColEleveNom, NombreColonnesEleve);
    const C tri2 = Colonne(D.ColonneTri2, C::ColElevePrenom, NombreColonnesEleve);
    std::vector<std::shared_ptr<void>> contextes;
    auto monde = MondeEtudiants(ABase, AParametres, contextes);
    auto table = FairePossede<TAffichageListeEtudiant>(*monde, tri1, tri2,
                                                       TEnsembleColonnesLignes{C::ColEleveNom, tri1, tri2}, false);
    table->Initialiser(D.IdentFamillePourCumul, D.RangFamilleCourante, D.AfficherParCumul, D.AvecNonExtrait);
    if (D.AfficherParCumul)
        table->DeployerToutesLesRubriques(false);
    auto t = Programme<TAffichageListeEtudiant>(std::move(contextes), std::move(table));
    // The meaning of the numbers changes with the families: relations when families are given,
    // student numbers otherwise. Unlike the teachers, no conversion takes place between the two.
    t->Selection = [](TAffichageListeEtudiant& T, const std::vector<uint32_t>& S, ISelectionFamille* F) {
        if (F)
            T.SetSelectionSelonRelationFamille(F, S, false);
        else
            T.SetSelectionSelonEtudiants(S);
    };
    return t;
}

// A flat list: the grouping fields of the request are not read, and a selection is taken as parent
// numbers even when families are given.
Possede<ITableListeImp> Parents(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TDemandeTableImp& D)
{
    using C = TypeColonneParents;
    const C tri1 = Colonne(D.ColonneTri1, C::ColParentsNom, TColonnesParents::Nombre);
    const C tri2 = Colonne(D.ColonneTri2, C::ColParentsPrenom, TColonnesParents::Nombre);
    auto contexte = std::make_shared<TContextePersonnesProgramme>(ABase, AParametres);
    auto table = FairePossede<TAffichageListeParents>(contexte->Contexte(), tri1, tri2,
                                                      TEnsembleColonnesLignes{C::ColParentsNom, tri1, tri2});
    table->Initialiser(D.AvecNonExtrait);
    auto t = Programme<TAffichageListeParents>({contexte}, std::move(table));
    t->Selection = [](TAffichageListeParents& T, const std::vector<uint32_t>& S, ISelectionFamille*) {
        T.SetSelectionSelonParents(S);
    };
    return t;
}

// Falls back to day and time, then teacher, as sort columns. The column put in the set beside them
// is the duration, not the default sort column as in most other lists.
Possede<ITableListeImp> Cours(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TDemandeTableImp& D)
{
    using C = TypeColonneCours;
    const C tri1 = Colonne(D.ColonneTri1, C::ColCoursJourHeure, TColonnesCours::Nombre);
    const C tri2 = Colonne(D.ColonneTri2, C::ColCoursProf, TColonnesCours::Nombre);
    std::shared_ptr<IParametresUtilisateurClient> client(ClientParametresUtilisateur(AParametres).release());
    // Without a set of unfolded rubrics, every heading is unfolded and nothing is recorded.
    auto contexte = std::make_shared<TContexteAffichageListeCours>(ABase, *client);
    auto table = FairePossede<TAffichageListeCours>(*contexte, tri1, tri2,
                                                    TEnsembleColonnesLignes{C::ColCoursDuree, tri1, tri2});
    // No unfolding call follows, even when grouped, since the context already treats headings as
    // unfolded.
    table->Initialiser(D.IdentFamillePourCumul, D.RangFamilleCourante, D.AfficherParCumul, D.AvecNonExtrait);
    auto t = Programme<TAffichageListeCours>({client, contexte}, std::move(table));
    t->Selection = [](TAffichageListeCours& T, const std::vector<uint32_t>& S, ISelectionFamille* F) {
        if (F)
            T.SetSelectionSelonRelationFamille(F, S, false);
        else
            T.SetSelectionSelonCours(S);
    };
    return t;
}

Possede<ITableListeImp> Modules(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TDemandeTableImp& D)
{
    using C = TypeColonneModule;
    // The count is taken from one enumerator plus one, so ColModuleVisible is the highest column
    // accepted. A column added after it would silently fall back to the label until this bound is
    // changed.
    const C tri = Colonne(D.ColonneTri1, C::ColModuleLibelle, int32_t(C::ColModuleVisible) + 1);
    auto monde = std::make_shared<TMondeListeModulesProgramme>(ABase, AParametres);
    auto contexte = std::make_shared<TContexteAffichageListeModule>(monde->Cursus());
    monde->RenseignerContexteTable(*contexte);
    // These two settings come after RenseignerContexteTable, so that they replace anything it put
    // there: no rubric set to write to, and a function that reports any heading as unfolded. Moved
    // above the fill, they could be overwritten.
    contexte->Rubriques = nullptr;
    contexte->RubriqueDeployee = [](uint32_t) { return true; };
    TGenreTableModules::CompleterContexte(*contexte);
    auto table = FairePossede<TAffichageListeModule>(tri, TEnsembleColonnesLignes{C::ColModuleLibelle, tri}, *contexte);
    table->Initialiser(D.IdentFamillePourCumul, D.RangFamilleCourante, D.AfficherParCumul, D.AvecNonExtrait);
    // Both objects are kept, as the context is built on the world's Cursus().
    auto t = Programme<TAffichageListeModule>({monde, contexte}, std::move(table));
    t->Selection = [](TAffichageListeModule& T, const std::vector<uint32_t>& S, ISelectionFamille*) {
        T.SetSelectionSelonNumeros(S);
    };
    return t;
}

// Mirrors the modules with cursus types, including the bound taken from the last accepted
// enumerator and the rubric settings made after the fill. A change to one builder usually needs
// the same change in the other.
Possede<ITableListeImp> Cursus(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TDemandeTableImp& D)
{
    using C = TypeColonneCursus;
    const C tri = Colonne(D.ColonneTri1, C::ColCursusLibelle, int32_t(C::ColCursusVisible) + 1);
    auto monde = std::make_shared<TMondeListeCursusProgramme>(ABase, AParametres);
    auto contexte = std::make_shared<TContexteAffichageListeCursus>(monde->Cursus());
    monde->RenseignerContexteTable(*contexte);
    contexte->Rubriques = nullptr;
    contexte->RubriqueDeployee = [](uint32_t) { return true; };
    TGenreTableCursus::CompleterContexte(*contexte);
    auto table = FairePossede<TAffichageListeCursus>(tri, TEnsembleColonnesLignes{C::ColCursusLibelle, tri}, *contexte);
    table->Initialiser(D.IdentFamillePourCumul, D.RangFamilleCourante, D.AfficherParCumul, D.AvecNonExtrait);
    auto t = Programme<TAffichageListeCursus>({monde, contexte}, std::move(table));
    t->Selection = [](TAffichageListeCursus& T, const std::vector<uint32_t>& S, ISelectionFamille*) {
        T.SetSelectionSelonNumeros(S);
    };
    return t;
}

Possede<ITableListeImp> AbsencesEleves(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TDemandeTableImp& D)
{
    using C = TypeColonneAbsenceEleve;
    const C tri = Colonne(D.ColonneTri1, C::ColAbsenceEleveEtudiant, TColonnesAbsenceEleve::Nombre);
    std::vector<std::shared_ptr<void>> contextes;
    auto monde = MondeEtudiants(ABase, AParametres, contextes);
    auto table = FairePossede<TAffichageListeAbsenceEleve>(*monde, tri,
                                                           TEnsembleColonnesLignes{C::ColAbsenceEleveEtudiant, tri});
    // Rows are chosen by a domain of weeks and a range of places instead of the extraction flag,
    // which this list does not read. The checked tri is passed again here; D.ColonneTri1 would
    // bring back a number that may be out of range.
    table->Initialiser(D.Domaine, D.PlaceDebut, D.PlaceFin, tri, D.AfficherParCumul, D.IdentFamillePourCumul);
    if (D.AfficherParCumul)
        table->DeployerToutesLesRubriquesPourImpression();
    auto t = Programme<TAffichageListeAbsenceEleve>(std::move(contextes), std::move(table));
    t->Selection = [](TAffichageListeAbsenceEleve& T, const std::vector<uint32_t>& S, ISelectionFamille* F) {
        if (F)
            T.SetSelectionSelonRelationFamille(F, S, false);
        else
            T.SetSelectionSelonAbsenceEleves(S);
    };
    return t;
}

// Covers the students of D.Eleves between a start and an end, both given as a week and a place.
// These are fields apart from the Domaine and places of the absence list. There is no grouping,
// and the column set holds the sort column alone.
Possede<ITableListeImp> GrilleAbsences(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TDemandeTableImp& D)
{
    using C = TypeColonneGrilleAbsenceEleve;
    const C tri = Colonne(D.ColonneTri1, C::ColGrilleAbsenceEleveDateHeur, TColonnesGrilleAbsenceEleve::Nombre);
    std::vector<std::shared_ptr<void>> contextes;
    auto monde = MondeEtudiants(ABase, AParametres, contextes);
    auto table = FairePossede<TAffichageListeGrilleAbsenceEleve>(*monde, tri, TEnsembleColonnesLignes{tri});
    table->Initialiser(D.Eleves, D.SemaineDebutGrille, D.PlaceDebutGrille, D.SemaineFinGrille, D.PlaceFinGrille);
    auto t = Programme<TAffichageListeGrilleAbsenceEleve>(std::move(contextes), std::move(table));
    // The numbers are read as absences, not as the students the grid was built from; families are
    // ignored.
    t->Selection = [](TAffichageListeGrilleAbsenceEleve& T, const std::vector<uint32_t>& S, ISelectionFamille*) {
        T.SetSelectionSelonAbsenceEleves(S);
    };
    return t;
}

} // namespace

Possede<ITableListeImp> CreerTableListeImpression(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                  const TDemandeTableImp& ADemande)
{
    // There is no default label, so a compiler that checks enum switches can point out a list kind
    // that has no case.
    switch (ADemande.Liste) {
    case L::Professeurs: return Professeurs(ABase, AParametres, ADemande);
    case L::Promotions: return Promotions(ABase, AParametres, ADemande);
    case L::Salles: return Salles(ABase, AParametres, ADemande);
    case L::Regroupements: return Regroupements(ABase, AParametres, ADemande);
    case L::Eleves: return Eleves(ABase, AParametres, ADemande);
    case L::Cours: return Cours(ABase, AParametres, ADemande);
    case L::Modules: return Modules(ABase, AParametres, ADemande);
    case L::Cursus: return Cursus(ABase, AParametres, ADemande);
    case L::Parents: return Parents(ABase, AParametres, ADemande);
    case L::AbsencesEleves: return AbsencesEleves(ABase, AParametres, ADemande);
    case L::GrilleAbsences: return GrilleAbsences(ABase, AParametres, ADemande);
    }
    // Reached for a value that matches no case; the caller must test for null before using the
    // table.
    return nullptr;
}

} // namespace orv

#include "timetable/base/BaseXiOV.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/cours/Administre.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/cours/ProtectionRessource.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/Programme.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/documents/FormatImpression.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/enums/Enumerations.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/etablissements/LibelleSalle.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/JourFerie.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/MemoCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/MailType.h"
#include "domain/messages/SMSEnvoye.h"
#include "domain/messages/SMSType.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/publication/PublicationSurInternet.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/LienParente.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Profession.h"
#include "domain/referentiel/Province.h"
#include "domain/referentiel/Site.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/testing/ReferentielEssai.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/Module.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"
#include "timetable/parametres/ParametresModificationTraduction.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"
#include "timetable/requetes/RequetesAdministre.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesCoursProtectionDemande.h"
#include "timetable/requetes/RequetesCursus.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/requetes/RequetesDisponibilite.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "timetable/requetes/RequetesLieu.h"
#include "timetable/requetes/RequetesMessageCP.h"
#include "timetable/requetes/RequetesModelesCours.h"
#include "timetable/requetes/RequetesPays.h"
#include "timetable/requetes/RequetesProfesseurs.h"
#include "timetable/requetes/RequetesProvince.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/RequetesRessourcesCours.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/requetes/RequetesSeance.h"
#include "timetable/requetes/RequetesSites.h"
#include "timetable/requetes/RequetesTypologieCours.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"
#include "timetable/tables/RelationDemandeReservationSousFamille.h"
#include "timetable/tables/RelationDocumentJoint.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationMatieres.h"
#include "timetable/tables/RelationParenteCours.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/RelationProgrammeRessource.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/Responsable.h"
#include "timetable/tables/Situation.h"
#include "timetable/tables/SousFamille.h"
#include "timetable/tables/TrajetSite.h"
#include "timetable/visu/RequetesVisuAbsenceEleve.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuCours.h"
#include "timetable/visu/RequetesVisuCursus.h"
#include "timetable/visu/RequetesVisuDemandeReservation.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "timetable/visu/RequetesVisuGroupe.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "timetable/visu/RequetesVisuMessage.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "timetable/visu/RequetesVisuResponsable.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "timetable/visu/RequetesVisuSalle.h"
#include "timetable/visu/RequetesVisuTypologieCours.h"

#include <QStringList>

#include <set>

#include <gtest/gtest.h>

namespace orv {
namespace {

// The 80 tables of a timetable base, in creation order.
const QStringList cTablesDeLaBase = {
    "TXiFichierExterne", "TXiCopieUtilisateur", "TXiCopieGroupeUtilisateur", "TXiCivilite", "TXiPonderation",
    "TXiCalendrier", "TXiJourFerie", "TXiModaliteAdmission", "TXiPays", "TXiProvince", "TXiLieu", "TXiEleve",
    "TXiFamille", "TXiSousFamille", "TXiTypologieCours", "TXiMatiere", "TXiRelationMatieres", "TXiCursus",
    "TXiModule", "TXiStatutProfesseur", "TXiSite", "TXiTrajetSite", "TXiRessource", "TXiPartition",
    "TXiRelationRessourcePartition", "TXiRelationRessources", "TXiLiensPartie", "TXiLibelleClasse",
    "TXiRegroupementCours", "TXiMemoCours", "TXiCours", "TXiRelationFamille", "TXiRelationCours",
    "TXiRelationParenteCours", "TXiDisponibiliteRessource", "TXiDisponibiliteCours", "TXiModeleCours",
    "TXiProtectionModeleCours", "TXiLibelleMatiereCursus", "TXiMatiereCursus", "TXiApportCursus",
    "TXiRessourceCursus", "TXiPersonnalisationCursus", "TXiRelationCoursCursus", "TXiProtectionRessource",
    "TXiProtectionCours", "TXiQuotitesProfesseur", "TXiRelationRessourceEleve", "TXiLibelleSalle",
    "TXiGenreEtablissement", "TXiEtablissement", "TXiPublicationSurInternet", "TXiRelationRessourceMatiere",
    "TXiRelationCursusModule", "TXiProgramme", "TXiProgrammeContenu", "TXiRelationProgrammeRessource",
    "TXiDocumentJoint", "TXiRelationDocumentJoint", "TXiDemandeReservationHistoriqueCours", "TXiDemandeReservation",
    "TXiRelationDemandeReservationSalleInitiale", "TXiRelationDemandeReservationDestinataire",
    "TXiRelationDemandeReservationRelationCours", "TXiRelationDemandeReservationSousFamille",
    "TXiRelationDemandeReservationHistoriqueCoursRessource", "TXiLettreTypeOV", "TXiLettreEnvoyeeOV",
    "TXiSMSTypeOV", "TXiSMSEnvoyeOV", "TXiRelationProfesseurDiplome", "TXiSituation", "TXiProfession",
    "TXiResponsable", "TXiLienParente", "TXiRelationEleveResponsable", "TXiAbsenceEleve", "TXiAppel",
    "TXiFormatImpression", "TXiMailTypeOV"};

// GoogleTest constructs this class anew for each test, so no test sees rows or changes left by
// another. Its members are built in declaration order and destroyed in reverse: the user exists
// before the base that receives it, and the base goes before the fixture's own hold on the user.
class ConstructionBaseXiOV : public ::testing::Test
{
protected:
    // Runs once, before the first fixture object of the suite is constructed, so the module is
    // initialised before any CreerBase call made here.
    static void SetUpTestSuite() { InitialiserModule_timetable_base(); }

    // Must stay declared above FBase, whose initialiser calls FConnecte.get(); in the other order
    // that call would read a pointer not yet constructed.
    IPtr<test::TUtilisateurConnecteFactice> FConnecte{CreerPartage<test::TUtilisateurConnecteFactice>()};
    // The first argument is the rank of the base, 0 here; the last test creates a second base with
    // rank 1 and reads it back through RangBase. The user is passed as a raw pointer, and the base
    // takes its own hold on it.
    Possede<TBaseXiOV> FBase{TBaseXi::CreerBase<TBaseXiOV>(0, FConnecte.get())};
};

// Compares the base's indexed lists with its named accessors. An index and an accessor that
// disagree mean that an instantiation was moved or that an accessor returns the wrong field.
// Adding a table to the base means adding it at the same position in cTablesDeLaBase and in
// accesTables, and raising the count of 80.
TEST_F(ConstructionBaseXiOV, CreeLesBlocsLesTablesEtLesRequetesDansLOrdre)
{
    // Reading through a const reference also requires the accessors used below to be callable on a
    // constant base.
    const TBaseXiOV& b = *FBase;
    // The nine blocks, each in its slot of the list.
    const std::vector<void*> accesBlocs = {b.ParametresTemps(), b.LibelleHeure(), b.DemiPension(),
                                           b.ParametresTaches(), b.ParametresStatutProfesseur(), b.ParametresSite(),
                                           b.ParametresConfiguration(), b.ParametresEtablissementEntete(),
                                           b.ParametresModificationTraduc()};
    // An ASSERT rather than an EXPECT, because the loop below reads nine slots and would go past
    // the end of a shorter list.
    ASSERT_EQ(b.NombreParametresBase(), 9);
    // Both sides are compared as plain addresses, since the blocks have unrelated accessor types.
    // A conversion to void pointer keeps the address of the subobject it starts from, so equality
    // also relies on the type returned by ParametresBase sitting at the start of the block. The
    // message counts from 1: slot 0 is reported as bloc 1.
    for (int32_t i = 0; i < 9; ++i)
        EXPECT_EQ(static_cast<void*>(b.ParametresBase(i)), accesBlocs[size_t(i)]) << "bloc " << i + 1;

    // The tables in creation order, each the one its accessor answers.
    const std::vector<TXiClientServeur_*> accesTables = {
        b.XiFichierExterne(), b.XiCopieUtilisateur(), b.XiCopieGroupeUtilisateur(), b.XiCivilite(),
        b.XiPonderation(), b.XiCalendrier(), b.XiJourFerie(), b.XiModaliteAdmission(), b.XiPays(), b.XiProvince(),
        b.XiLieu(), b.XiEleve(), b.XiFamille(), b.XiSousFamille(), b.XiTypologieCours(), b.XiMatiere(),
        b.XiRelationMatieres(), b.XiCursus(), b.XiModule(), b.XiStatutProfesseur(), b.XiSite(), b.XiTrajetSite(),
        b.XiRessource(), b.XiPartition(), b.XiRelationRessourcePartition(), b.XiRelationRessources(),
        b.XiLiensPartie(), b.XiLibelleClasse(), b.XiRegroupementCours(), b.XiMemoCOurs(), b.XiCours(),
        b.XiRelationFamille(), b.XiRelationCours(), b.XiRelationParenteCours(), b.XiDisponibiliteRessource(),
        b.XiDisponibiliteCours(), b.XiModeleCours(), b.XiProtectionModeleCours(), b.XiLibelleMatiereCursus(),
        b.XiMatiereCursus(), b.XiApportCursus(), b.XiRessourceCursus(), b.XiPersonnalisationCursus(),
        b.XiRelationCoursCursus(), b.XiProtectionRessource(), b.XiProtectionCours(), b.XiQuotitesProfesseur(),
        b.XiRelationRessourceEleve(), b.XiLibelleSalle(), b.XiGenreEtablissement(), b.XiEtablissement(),
        b.XiPublicationSurInternet(), b.XiRelationRessourceMatiere(), b.XiRelationCursusModule(),
        b.XiProgramme(), b.XiProgrammeContenu(), b.XiRelationProgrammeRessource(), b.XiDocumentJoint(),
        b.XiRelationDocumentJoint(), b.XiDemandeReservationHistoriqueCours(), b.XiDemandeReservation(),
        b.XiRelationDemandeReservationSalleInitiale(), b.XiRelationDemandeReservationDestinataire(),
        b.XiRelationDemandeReservationRelationCours(), b.XiRelationDemandeReservationSousFamille(),
        b.XiRelationDemandeReservationHistoriqueCoursRessource(), b.XiLettreType(), b.XiLettreEnvoyee(),
        b.XiSMSType(), b.XiSMSEnvoye(), b.XiRelationProfesseurDiplome(), b.XiSituation(),
        b.XiProfession(), b.XiResponsable(), b.XiLienParente(), b.XiRelationEleveResponsable(),
        b.XiAbsenceEleve(), b.XiAppel(), b.XiFormatImpression(), b.XiMailType()};
    // The two hand-written lists are measured before they are used as indexes. A name or accessor
    // forgotten in one of them stops the test here instead of shifting later comparisons or
    // reading out of range.
    ASSERT_EQ(accesTables.size(), size_t(80));
    ASSERT_EQ(cTablesDeLaBase.size(), 80);

    // With the two sizes above, this makes the three sequences equal in length, so the single
    // index i is valid in all of them.
    ASSERT_EQ(b.NombreTables(), 80);
    // For i = 37 the expected name is TXiProtectionModeleCours, the first table added by
    // InstancierTablesCursus, and the accessor is XiProtectionModeleCours. For i = 49 it is
    // TXiGenreEtablissement, the first one added by InstancierTablesReservations. A table inserted
    // too early therefore shows up as a run of failures starting at its own index.
    for (int32_t i = 0; i < 80; ++i) {
        const QString& nom = cTablesDeLaBase[i];
        // Puts the expected class name in front of any failure in this pass, which matters for the
        // pointer comparison, as it would otherwise print only two addresses.
        SCOPED_TRACE(nom.toStdString());
        // The name is the run-time class of the object in the slot, so this catches a table of the
        // wrong class, while the next comparison catches an accessor bound to another object.
        EXPECT_EQ(b.Table(i)->ClassType().Nom(), nom) << "table " << i + 1;
        EXPECT_EQ(b.Table(i), accesTables[size_t(i)]);
    }

    // The queries in their list, the factory outside it.
    EXPECT_EQ(b.NombreRequetes(), 40);
    // Checked on its own because the factory is not counted among the 40 queries.
    ASSERT_NE(b.FactoryTypeSemaineEtPlace(), nullptr);
    // One entry for each of the 40 query accessors. Unlike the tables, they are checked for being
    // present and distinct rather than for their position in the base's list.
    const std::vector<TRequetesXi*> requetes = {
        b.RequetesCours(), b.RequetesCoursProtectionDemande(), b.RequetesClasses(), b.RequetesRessources(),
        b.RequetesRessourcesCours(), b.RequetesAdministreUtilisateur(), b.RequetesAdministre(),
        b.RequetesParametresTemps(), b.RequetesSeance(), b.RequetesDemandeReservation(), b.RequetesCursus(),
        b.RequetesLieu(), b.RequetesModelesCours(), b.RequetesPays(), b.RequetesTypologieCours(),
        b.RequetesProvince(), b.RequetesSalles(), b.RequetesAbsenceEleve(), b.RequetesDisponibilite(),
        b.RequetesSites(), b.RequetesEleves(), b.RequetesElevesCours(), b.RequetesProfesseurs(),
        b.RequetesMessage(), b.RequetesVisuParametresTemps(), b.RequetesVisuRessources(), b.RequetesVisuClasse(),
        b.RequetesVisuGroupe(), b.RequetesVisuSalle(), b.RequetesVisuProfesseur(), b.RequetesVisuCursus(),
        b.RequetesVisuMatiere(), b.RequetesVisuMessage(), b.RequetesVisuResponsable(), b.RequetesVisuLibelleHeure(),
        b.RequetesVisuDemandeReservation(), b.RequetesVisuTypologieCours(), b.RequetesVisuEleve(),
        b.RequetesVisuCours(), b.RequetesVisuAbsenceEleve()};
    // A set keeps one copy of equal pointers. If two accessors returned the same query, 40 entries
    // would leave 39 distinct ones and the size comparison would fail.
    const std::set<TRequetesXi*> distinctes(requetes.begin(), requetes.end());
    EXPECT_EQ(distinctes.size(), requetes.size());
    // Needed besides the size check: a single null pointer counts as one distinct value, so 39
    // queries and one null would still give 40.
    EXPECT_EQ(distinctes.count(nullptr), 0u);
}

// Covers two lookups with different rules. DonnerTable answers for the exact class a table was
// registered with and gives null for its base class, whereas TableDeriveeDe starts from a base
// class and finds the table derived from it.
TEST_F(ConstructionBaseXiOV, LaTableDUneClasseEstCelleDeSonAcces)
{
    EXPECT_EQ(FBase->DonnerTable<TXiSite>(), FBase->XiSite());
    // The letter table is registered as TXiLettreTypeOV, although its accessor is named
    // XiLettreType. The class asked for here must be the derived one.
    EXPECT_EQ(FBase->DonnerTable<TXiLettreTypeOV>(), FBase->XiLettreType());
    EXPECT_EQ(FBase->DonnerTable<TXiTrajetSite>(), FBase->XiTrajetSite());
    // Registered under their exact class only.
    EXPECT_EQ(FBase->DonnerTable<TXiLettreType>(), nullptr);
    // The same base class that gave null just above now leads to the TXiLettreTypeOV table. Code
    // that knows only the base class has to take this route.
    EXPECT_EQ(FBase->TableDeriveeDe(MetaClasseDe<TXiLettreType>()), FBase->XiLettreType());
}

// A reference may carry a kind value that says which table its number points into. This test lists
// pairs of enumeration and value with the table expected for them, and asks the base's association
// to resolve each pair.
TEST_F(ConstructionBaseXiOV, ChaqueValeurDeGenreDesigneSaTable)
{
    const TBaseXiOV& b = *FBase;
    // One row of the list: a label for failure messages, the enumeration, a value of it, and the
    // expected table.
    struct Cas
    {
        const char* Nom;
        // The enumeration is part of the key, because values of different enumerations can share
        // the same number once converted to an integer.
        const TTypeInfo* Type;
        // Stored as an unsigned integer so that rows from different enumeration types fit in one
        // array and match what TableDuGenre is given.
        uint32_t Valeur;
        TXiClientServeur_* Table;
    };
    // The generic parameter lets one lambda convert values of all the enumerations below, which
    // scoped values would not do implicitly.
    auto v = [](auto AValeur) { return uint32_t(AValeur); };
    // Several values may lead to one table: the six TypeGenreRessource rows all expect
    // XiRessource, since teachers, groups, classes and rooms share it. Conversely, one enumeration
    // can spread over several tables, as TypeGenreFamilles does with subjects, resources,
    // students, curricula, modules and courses.
    const Cas cas[] = {
        {"ddrProfesseur", TypeInfoDemandeurDemandeReservation(), v(TypeDemandeurDemandeReservation::ddrProfesseur),
         b.XiRessource()},
        {"ddrUtilisateur", TypeInfoDemandeurDemandeReservation(), v(TypeDemandeurDemandeReservation::ddrUtilisateur),
         b.XiCopieUtilisateur()},
        {"ApportCursus", TypeInfoGenreApport(), v(TypeGenreApport::ApportCursus), b.XiCursus()},
        {"ApportModule", TypeInfoGenreApport(), v(TypeGenreApport::ApportModule), b.XiModule()},
        {"GF_Matieres", TypeInfoGenreFamilles(), v(TypeGenreFamilles::GF_Matieres), b.XiMatiere()},
        {"GF_Professeurs", TypeInfoGenreFamilles(), v(TypeGenreFamilles::GF_Professeurs), b.XiRessource()},
        {"GF_Classes", TypeInfoGenreFamilles(), v(TypeGenreFamilles::GF_Classes), b.XiRessource()},
        {"GF_Eleves", TypeInfoGenreFamilles(), v(TypeGenreFamilles::GF_Eleves), b.XiEleve()},
        {"GF_Salles", TypeInfoGenreFamilles(), v(TypeGenreFamilles::GF_Salles), b.XiRessource()},
        {"GF_Cursus", TypeInfoGenreFamilles(), v(TypeGenreFamilles::GF_Cursus), b.XiCursus()},
        {"GF_Modules", TypeInfoGenreFamilles(), v(TypeGenreFamilles::GF_Modules), b.XiModule()},
        {"GF_Cours", TypeInfoGenreFamilles(), v(TypeGenreFamilles::GF_Cours), b.XiCours()},
        {"User", TypeInfoGenreAdministre(), v(TypeGenreAdministre::User), b.XiCopieUtilisateur()},
        {"Grp", TypeInfoGenreAdministre(), v(TypeGenreAdministre::Grp), b.XiCopieGroupeUtilisateur()},
        {"Professeur", TypeInfoGenreRessource(), v(TypeGenreRessource::Professeur), b.XiRessource()},
        {"Groupe", TypeInfoGenreRessource(), v(TypeGenreRessource::Groupe), b.XiRessource()},
        {"Classe", TypeInfoGenreRessource(), v(TypeGenreRessource::Classe), b.XiRessource()},
        {"TD", TypeInfoGenreRessource(), v(TypeGenreRessource::TD), b.XiRessource()},
        {"Option", TypeInfoGenreRessource(), v(TypeGenreRessource::Option), b.XiRessource()},
        {"Salle", TypeInfoGenreRessource(), v(TypeGenreRessource::Salle), b.XiRessource()},
        {"GIM_Enseignant", TypeInfoGenreIndividuMessage(), v(TypeGenreIndividuMessage::GIM_Enseignant),
         b.XiRessource()},
        {"GIM_Etudiant", TypeInfoGenreIndividuMessage(), v(TypeGenreIndividuMessage::GIM_Etudiant), b.XiEleve()},
        {"GIM_Parent", TypeInfoGenreIndividuMessage(), v(TypeGenreIndividuMessage::GIM_Parent), b.XiResponsable()},
        {"dmRessource", TypeInfoGenreModifiant(), v(TypeGenreModifiant::dmRessource), b.XiRessource()},
        {"dmUtilisateur", TypeInfoGenreModifiant(), v(TypeGenreModifiant::dmUtilisateur), b.XiCopieUtilisateur()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Without this check, an accessor returning null and a lookup finding nothing would
        // compare equal and the row would pass.
        ASSERT_NE(c.Table, nullptr);
        EXPECT_EQ(b.InfoParGenre()->TableDuGenre(c.Type, c.Valeur), c.Table);
    }
    // Every table received the association before declaring its references.
    for (int32_t i = 0; i < b.NombreTables(); ++i)
        EXPECT_EQ(b.Table(i)->InfoParGenre(), b.InfoParGenre()) << b.Table(i)->ClassType().Nom().toStdString();
}

// Uses the travel-time table as a sample: its constructor receives the site table, and the refusal
// shows that the link between the two is active as soon as the base exists, with no further setup
// call.
TEST_F(ConstructionBaseXiOV, LesReferencesSontDeclareesALaConstruction)
{
    // A travel time between sites that do not exist is refused by its declared references.
    TypeTrajetSite trajet;
    // Called before the two site numbers are assigned, so that whatever it writes into the record
    // cannot overwrite them.
    FBase->XiTrajetSite()->InitialiserArticle(trajet);
    trajet.NumeroSiteA = 1;
    trajet.NumeroSiteB = 2;
    // The cast to void discards the result of CreerCS, because only the exception matters. Its
    // exact type is expected, so a failure for another reason does not count as a refused
    // reference.
    EXPECT_THROW((void)FBase->XiTrajetSite()->CreerCS(trajet), EExceptionReferencementInvalide);
    // A refused creation must leave nothing behind: the row count is still 0 after the exception.
    EXPECT_EQ(FBase->XiTrajetSite()->NombreArticles(), 0u);
}

// Shows that the base shares ownership of the connected user: the fixture gives up its hold and
// the object must still be usable through the base.
TEST_F(ConstructionBaseXiOV, LUtilisateurConnecteResteTenuParLaBase)
{
    // The number is set while the fixture can still reach the object; reading 7 back later shows
    // that the base uses this very user and not a fresh one.
    FConnecte->Numero = 7;
    IGestionUtilisateurConnecte* u = FConnecte.get();
    // Releases the fixture's share. From here the raw pointer u stays valid only through the hold
    // kept by the base.
    FConnecte = nullptr;
    // Stops the test if the base returns another pointer, since the next line goes through it.
    ASSERT_EQ(FBase->InfosUtilisateurConnecte(), u);
    EXPECT_EQ(FBase->InfosUtilisateurConnecte()->GetNumero(), 7u);
}

// Checks that the factory of positions is already given its week parameters when the base is
// created, and that it belongs to one base rather than being shared.
TEST_F(ConstructionBaseXiOV, LaFabriqueDesPositionsSuitLaGrilleDeLaBase)
{
    ASSERT_NE(FBase->FactoryTypeSemaineEtPlace()->ParametresSemaineEtPlace(), nullptr);
    // Two bases, two factories of their own.
    Possede<TBaseXiOV> autre = TBaseXi::CreerBase<TBaseXiOV>(1, nullptr);
    // The second base is created with no connected user, so construction has to accept a null one.
    // It is a local variable and is destroyed at the end of the test body, before the fixture's
    // own base.
    EXPECT_NE(autre->FactoryTypeSemaineEtPlace(), FBase->FactoryTypeSemaineEtPlace());
    // The rank read back is the first argument of CreerBase, here 1, against 0 for the fixture's
    // base.
    EXPECT_EQ(autre->RangBase(), 1u);
}

} // namespace
} // namespace orv

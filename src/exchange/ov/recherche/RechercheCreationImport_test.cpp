// The look-ups of what an imported line names, over a base built in the test with the real
// services: one table of base state and line against the article answered (one of the base's,
// a new one or none), the created flag and the report key; then what the creations leave in the
// base (identifiers given, the weighting's value, a new calendar's periods, a room group's rooms),
// and a service that refuses.

#include "exchange/ov/recherche/RechercheCalendriers.h"
#include "exchange/ov/recherche/RechercheCursus.h"
#include "exchange/ov/recherche/RechercheDiplomes.h"
#include "exchange/ov/recherche/RechercheEnseignants.h"
#include "exchange/ov/recherche/RechercheFamilles.h"
#include "exchange/ov/recherche/RechercheMatieres.h"
#include "exchange/ov/recherche/RechercheSalles.h"
#include "exchange/ov/recherche/ReferencesSimples.h"
#include "exchange/ov/recherche/RessourcesParIdentifiant.h"

#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ImportOV.h"
#include "exchange/testing/ChampsTexteEssai.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"

#include "data/acces/ServicesReferentiels.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/ServiceCivilite.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "platform/rtl/Exception.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"

#include <QHash>

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using G = TypeGenreRessource;

// The base of one case: the test base and the articles the case made, by name.
struct TEtatRecherche
{
    // Writes straight into the resource table, not through the service. That is how a case can
    // hold two teachers of the same name, first name and code. Arguments left out give empty
    // fields.
    uint32_t Professeur(const QString& ANom, const QString& APrenom = {}, const QString& ACode = {},
                        const QString& ACAS = {}, const QString& AUID = {})
    {
        TypeRessource r;
        B.Base->XiRessource()->InitialiserRessource(r, G::Professeur);
        r.Nom = ANom;
        r.Prenom = APrenom;
        r.Code = ACode;
        r.IdentifiantCAS = ACAS;
        r.Identifiant = AUID;
        return B.Base->XiRessource()->CreerCS(r);
    }
    uint32_t Matiere(const QString& ALibelle, const QString& ACode, const QString& AUID = {})
    {
        TypeMatiere m;
        B.Base->XiMatiere()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.CodeMatiere = ACode;
        m.Identifiant = AUID;
        return B.Base->XiMatiere()->CreerCS(m);
    }
    uint32_t Cursus(const QString& ALibelle, const QString& ACode)
    {
        TypeCursus c;
        B.Base->XiCursus()->InitialiserArticle(c);
        c.Libelle = ALibelle;
        c.Code = ACode;
        return B.Base->XiCursus()->CreerCS(c);
    }
    // The module is tied to its cursus by a separate relation row, which needs the module's number
    // and so is written second. The number returned is the module's, not the relation's.
    uint32_t Module(const QString& ALibelle, uint32_t ACursus)
    {
        TypeModule m;
        B.Base->XiModule()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        const uint32_t n = B.Base->XiModule()->CreerCS(m);
        TypeRelationCursusModule r;
        r.NumeroCursus = ACursus;
        r.NumeroModule = n;
        B.Base->XiRelationCursusModule()->CreerCS(r);
        return n;
    }
    // Makes the subject a contribution of the module. With ALibelle left at 0 the contribution has
    // no label row.
    uint32_t Apport(uint32_t AMatiere, uint32_t AModule, uint32_t ALibelle = 0)
    {
        TypeMatiereCursus a;
        a.NumeroMatiere = AMatiere;
        a.GenreApport = TypeGenreApport::ApportModule;
        a.NumeroElement = AModule;
        a.NumeroLibelle = ALibelle;
        return B.Base->XiMatiereCursus()->CreerCS(a);
    }
    // The context refers to this state's base, so it must not be used after the state is gone.
    TContexteRechercheImport C() { return B.Contexte(); }

    test::TBaseImportOVEssai B;
    // Filled by Preparer and read back by Ligne and by the final comparison. A name used in
    // Attendu has to be stored here first, since looking up an absent one gives 0, the same number
    // as "none".
    QHash<QString, uint32_t> Articles;
};

// One row of the table: Preparer puts the base in its starting state, Ligne makes the look-up as
// an imported line would, and the remaining fields are compared with the answer.
struct CasRecherche
{
    const char* Nom;
    std::function<void(TEtatRecherche&)> Preparer;
    std::function<TypeReponseRecherche(TEtatRecherche&)> Ligne;
    // The article answered: one the case made ("Durand"), "+" a new one, "" none.
    const char* Attendu;
    // Read together with Attendu: "+" only asks for a number other than 0, and it is this flag
    // that tells a new article from one found.
    bool Cree;
    // The report key the answer must carry, empty when nothing is to be counted.
    const char* Cle;
    // The service's refusal, when one is expected.
    const char* Raison = "";
};

// The teacher's answer as the common answer, the homonym flag checked against the key.
TypeReponseRecherche Enseignant(const TypeReponseEnseignant& AReponse)
{
    // The table compares the common answer only, so the teacher's own flag has to be checked here.
    // EXPECT lets the case go on after a mismatch, and the row's other checks still run.
    EXPECT_EQ(AReponse.Homonyme, AReponse.CleRapport == QLatin1String("ProfHomonyme"));
    return AReponse;
}

// Decodes as UTF-8, which the accented refusal text of one row needs to compare equal. An empty
// literal gives an empty string.
const QString S(const char* ATexte) { return QString::fromUtf8(ATexte); }

TEST(RechercheCreationImport, CasDeRecherche)
{
    const CasRecherche cas[] = {
        // ---- teachers
        {"un nom que personne ne porte", [](TEtatRecherche&) {},
         [](TEtatRecherche& E) { return Enseignant(TrouverOuCreerEnseignant(E.C(), S("Leroy"), {}, S("Marc"), 0)); },
         "+", true, "Professeur"},
        {"deux homonymes sans prenom, le nom seul",
         [](TEtatRecherche& E) {
             // Different codes make these two distinct teachers, but the line gives no code to
             // choose by. The look-up must not pick one of them: it creates a third and reports it
             // as a homonym.
             E.Professeur(S("Martin"), {}, S("M1"));
             E.Professeur(S("Martin"), {}, S("M2"));
         },
         [](TEtatRecherche& E) { return Enseignant(TrouverOuCreerEnseignant(E.C(), S("Martin"), {}, {}, 0)); }, "+",
         true, "ProfHomonyme"},
        // The homonym is made past the resource service's refusal of a key another holds (the
        // check of what a user types): the same name alone, name and first name, name and code.
        {"deux homonymes sans prenom ni code, le nom seul",
         [](TEtatRecherche& E) {
             E.Professeur(S("ZZSONDE"));
             E.Professeur(S("ZZSONDE"));
         },
         [](TEtatRecherche& E) { return Enseignant(TrouverOuCreerEnseignant(E.C(), S("ZZSONDE"), {}, {}, 0)); }, "+",
         true, "ProfHomonyme"},
        {"deux homonymes de meme prenom sans code, nom et prenom",
         [](TEtatRecherche& E) {
             // Here the first name matches both teachers equally, so it does not settle the choice
             // and a third one is created.
             E.Professeur(S("Martin"), S("Luc"));
             E.Professeur(S("Martin"), S("Luc"));
         },
         [](TEtatRecherche& E) { return Enseignant(TrouverOuCreerEnseignant(E.C(), S("Martin"), {}, S("Luc"), 0)); },
         "+", true, "ProfHomonyme"},
        {"deux homonymes de meme code sans prenom, nom et code",
         [](TEtatRecherche& E) {
             E.Professeur(S("Blanc"), {}, S("BL1"));
             E.Professeur(S("Blanc"), {}, S("BL1"));
         },
         [](TEtatRecherche& E) { return Enseignant(TrouverOuCreerEnseignant(E.C(), S("Blanc"), S("BL1"), {}, 0)); },
         "+", true, "ProfHomonyme"},
        {"un seul de ce nom, le nom seul", [](TEtatRecherche& E) { E.Articles["Martin"] = E.Professeur(S("Martin"), S("Luc")); },
         [](TEtatRecherche& E) { return Enseignant(TrouverOuCreerEnseignant(E.C(), S("martin"), {}, {}, 0)); },
         "Martin", false, ""},
        {"un seul de ce nom sans prenom, la ligne en donne un",
         [](TEtatRecherche& E) { E.Articles["Durand"] = E.Professeur(S("Durand")); },
         [](TEtatRecherche& E) { return Enseignant(TrouverOuCreerEnseignant(E.C(), S("Durand"), {}, S("Paul"), 0)); },
         "Durand", false, ""},
        {"un seul de ce nom avec un autre prenom",
         [](TEtatRecherche& E) { E.Professeur(S("Durand"), S("Anne")); },
         [](TEtatRecherche& E) { return Enseignant(TrouverOuCreerEnseignant(E.C(), S("Durand"), {}, S("Paul"), 0)); },
         "+", true, "ProfHomonyme"},
        {"nom, prenom et code d'un enseignant", [](TEtatRecherche& E) {
             // The first teacher is a decoy with the same name and first name but no code. A
             // look-up that ignored the code PT could answer this one instead of the second.
             E.Professeur(S("Petit"), S("Anne"));
             E.Articles["Petit"] = E.Professeur(S("Petit"), S("Anne"), S("PT"));
         },
         [](TEtatRecherche& E) {
             return Enseignant(TrouverOuCreerEnseignant(E.C(), S("Petit"), S("PT"), S("Anne"), 0));
         },
         "Petit", false, ""},
        {"meme nom et code, autre prenom", [](TEtatRecherche& E) { E.Professeur(S("Petit"), S("Anne"), S("PT")); },
         [](TEtatRecherche& E) {
             // Name and code agree with the existing teacher, but Luc contradicts Anne. The line
             // is taken as another person, and the key says homonym.
             return Enseignant(TrouverOuCreerEnseignant(E.C(), S("Petit"), S("PT"), S("Luc"), 0));
         },
         "+", true, "ProfHomonyme"},
        {"le seul de ce nom n'a ni code ni prenom",
         [](TEtatRecherche& E) { E.Articles["Petit"] = E.Professeur(S("Petit")); },
         [](TEtatRecherche& E) {
             // The line says more than the base knows: the stored teacher has no code and no first
             // name, so nothing contradicts PT or Luc. He is answered, and no one is created.
             return Enseignant(TrouverOuCreerEnseignant(E.C(), S("Petit"), S("PT"), S("Luc"), 0));
         },
         "Petit", false, ""},
        {"nom, prenom et code inconnus sous un nom porte: pas un homonyme",
         [](TEtatRecherche& E) {
             // Neither teacher fits the line: the first differs by code (PA against PL) and by
             // first name, the second by first name. The name is shared, yet the key expected is
             // the plain one, unlike the row where name and code both matched.
             E.Professeur(S("Petit"), S("Anne"), S("PA"));
             E.Professeur(S("Petit"), S("Eve"));
         },
         [](TEtatRecherche& E) {
             return Enseignant(TrouverOuCreerEnseignant(E.C(), S("Petit"), S("PL"), S("Luc"), 0));
         },
         "+", true, "Professeur"},
        {"nom et code: le seul de ce nom sans code",
         [](TEtatRecherche& E) {
             // The line's code BL1 rules out the teacher coded BL2. The one without a code
             // contradicts nothing and is answered, although two teachers bear the name.
             E.Articles["Blanc"] = E.Professeur(S("Blanc"));
             E.Professeur(S("Blanc"), {}, S("BL2"));
         },
         [](TEtatRecherche& E) { return Enseignant(TrouverOuCreerEnseignant(E.C(), S("Blanc"), S("BL1"), {}, 0)); },
         "Blanc", false, ""},
        {"nom et code: aucun sans code", [](TEtatRecherche& E) { E.Professeur(S("Blanc"), {}, S("BL2")); },
         [](TEtatRecherche& E) { return Enseignant(TrouverOuCreerEnseignant(E.C(), S("Blanc"), S("BL1"), {}, 0)); },
         "+", true, "ProfHomonyme"},
        {"CAS connu, autre UID", [](TEtatRecherche& E) { E.Professeur(S("Roux"), {}, {}, S("c1"), S("u1")); },
         [](TEtatRecherche& E) {
             // The CAS identifier c1 leads to Roux, whose UID is u1, while the line says u2.
             // Identifiers that disagree give no article: nothing is found, created or counted,
             // and no reason is given in the status.
             return Enseignant(TrouverOuCreerEnseignantParIdentifiants(E.C(), S("c1"), S("u2"), S("Roux"), {}, {}, 0));
         },
         "", false, ""},
        {"CAS connu, autre nom et autre code",
         [](TEtatRecherche& E) { E.Professeur(S("Roux"), {}, S("RX"), S("c1")); },
         [](TEtatRecherche& E) {
             // The CAS identifier is known, but both the name and the code contradict its holder,
             // so the line is not attributed to him. No new teacher is made either.
             return Enseignant(
                 TrouverOuCreerEnseignantParIdentifiants(E.C(), S("c1"), {}, S("Noir"), {}, S("NR"), 0));
         },
         "", false, ""},
        {"CAS connu, autre nom sans code",
         [](TEtatRecherche& E) { E.Articles["Roux"] = E.Professeur(S("Roux"), {}, S("RX"), S("c1")); },
         [](TEtatRecherche& E) {
             // The same line as the case before but without a code: a differing name alone does
             // not outweigh the identifier, and Roux is answered.
             return Enseignant(TrouverOuCreerEnseignantParIdentifiants(E.C(), S("c1"), {}, S("Noir"), {}, {}, 0));
         },
         "Roux", false, ""},
        {"CAS inconnu sans nom", [](TEtatRecherche&) {},
         [](TEtatRecherche& E) {
             // An unknown identifier would call for a creation, but a first name without a name is
             // not enough to make a teacher.
             return Enseignant(TrouverOuCreerEnseignantParIdentifiants(E.C(), S("c9"), {}, {}, S("Luc"), {}, 0));
         },
         "", false, ""},
        {"UID connu, meme nom", [](TEtatRecherche& E) { E.Articles["Roux"] = E.Professeur(S("Roux"), {}, {}, {}, S("u1")); },
         [](TEtatRecherche& E) {
             // The UID finds the teacher and the name agrees whatever its case. The code X, which
             // the stored teacher does not have, does not prevent the match.
             return Enseignant(TrouverOuCreerEnseignantParIdentifiants(E.C(), {}, S("u1"), S("ROUX"), {}, S("X"), 0));
         },
         "Roux", false, ""},
        // ---- subjects
        {"identifiant d'une matiere dont libelle et code different",
         [](TEtatRecherche& E) { E.Matiere(S("Maths"), S("MA"), S("M-1")); },
         [](TEtatRecherche& E) { return TrouverOuCreerMatiereParIdentifiant(E.C(), S("Physique"), S("PH"), S("M-1")); },
         "", false, ""},
        {"identifiant d'une matiere de meme code, autre libelle",
         [](TEtatRecherche& E) { E.Articles["Maths"] = E.Matiere(S("Maths"), S("MA"), S("M-1")); },
         [](TEtatRecherche& E) { return TrouverOuCreerMatiereParIdentifiant(E.C(), S("Algebre"), S("MA"), S("M-1")); },
         "Maths", false, ""},
        {"un libelle seul porte par une matiere",
         [](TEtatRecherche& E) { E.Articles["Maths"] = E.Matiere(S("Maths"), S("MA")); },
         [](TEtatRecherche& E) { return TrouverOuCreerMatiere(E.C(), S("maths"), {}); }, "Maths", false, ""},
        {"un libelle seul porte par deux matieres",
         [](TEtatRecherche& E) {
             // Two subjects share the label and the line has no code to tell them apart, so a
             // third subject is created instead of choosing one.
             E.Matiere(S("Histoire"), S("H1"));
             E.Matiere(S("Histoire"), S("H2"));
         },
         [](TEtatRecherche& E) { return TrouverOuCreerMatiere(E.C(), S("Histoire"), {}); }, "+", true, "Matiere"},
        {"un identifiant inconnu sans libelle", [](TEtatRecherche&) {},
         [](TEtatRecherche& E) { return TrouverOuCreerMatiereParIdentifiant(E.C(), {}, S("CH"), S("M-9")); }, "",
         false, ""},
        // ---- the small tables
        {"un coefficient de 1,5", [](TEtatRecherche&) {},
         [](TEtatRecherche& E) { return TrouverOuCreerPonderation(E.C(), 1.5); }, "+", true, "Ponderation"},
        {"le coefficient 1, la ponderation par defaut",
         [](TEtatRecherche& E) { E.Articles["defaut"] = E.B.Base->XiPonderation()->FNumeroArticleDefaut; },
         [](TEtatRecherche& E) { return TrouverOuCreerPonderation(E.C(), 1.0); }, "defaut", false, ""},
        {"une nationalite qu'aucun pays ne porte", [](TEtatRecherche&) {},
         [](TEtatRecherche& E) { return TrouverOuCreerNationalite(E.C(), S("Islandaise")); }, "+", true,
         "Nationalite"},
        {"une civilite trop longue, deja creee coupee",
         [](TEtatRecherche& E) {
             uint32_t n = 0;
             // The title is created with the five letters the table keeps. The line's "Madame" has
             // six; cut to five it becomes "Madam", which must be found and not created a second
             // time.
             DonnerServiceOV<IServiceCivilite>(&E.B.Liste)->Creer(S("Madam"), n);
             E.Articles["Madam"] = n;
         },
         [](TEtatRecherche& E) { return TrouverOuCreerCivilite(E.C(), S("Madame")); }, "Madam", false, ""},
        {"un lieu nouveau", [](TEtatRecherche&) {},
         [](TEtatRecherche& E) { return TrouverOuCreerLieu(E.C(), S("Lyon")); }, "+", true, "Lieu"},
        {"un texte vide", [](TEtatRecherche&) {},
         [](TEtatRecherche& E) { return TrouverOuCreerProfession(E.C(), S("  ")); }, "", false, ""},
        {"un site nouveau", [](TEtatRecherche&) {},
         [](TEtatRecherche& E) { return TrouverOuCreerSite(E.C(), S("Annexe")); }, "+", true, "Site"},
        // ---- promotions, partitions, parts
        {"un TD de ce nom dans une autre partition",
         [](TEtatRecherche& E) {
             // G1 exists, but in the partition "Groupes". The line asks for it in "Langues", which
             // is left empty, so a part of the same name in another partition must not be
             // answered.
             test::TRemplissageBaseEssai r(E.B.Base);
             const uint32_t p = r.Ressource(G::Classe, S("6A"));
             const uint32_t g1 = r.Ressource(G::TD, S("G1"));
             r.Partition(p, S("Groupes"), {g1});
             E.Articles["Langues"] = r.Partition(p, S("Langues"), {});
         },
         [](TEtatRecherche& E) {
             const TypeReponseDiplome d = TrouverOuCreerDiplome(E.C(), G::TD, S("6A"), {}, S("Langues"), S("G1"), {});
             EXPECT_FALSE(d.Promotion.Cree);
             EXPECT_FALSE(d.Partition.Cree);
             EXPECT_EQ(d.Partition.Numero, E.Articles["Langues"]);
             // Reads the relation back from the base: the answer's partition number alone would
             // not prove that the new part was really attached to "Langues".
             EXPECT_EQ(E.B.Base->XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(d.Numero),
                       E.Articles["Langues"]);
             // The row's expected values describe the part. What is expected of the promotion and
             // of the partition is checked above, inside the lambda.
             return d.Partie;
         },
         "+", true, "TD"},
        {"un TD de sa partition",
         [](TEtatRecherche& E) {
             test::TRemplissageBaseEssai r(E.B.Base);
             const uint32_t p = r.Ressource(G::Classe, S("6A"));
             // The part is created before its partition because the partition is given its parts'
             // numbers when it is made.
             E.Articles["G1"] = r.Ressource(G::TD, S("G1"));
             r.Partition(p, S("Groupes"), {E.Articles["G1"]});
         },
         [](TEtatRecherche& E) {
             // The partition is named in lower case here and was made as "Groupes": the look-up
             // must ignore case, or it would create a second partition and a second G1.
             return TrouverOuCreerDiplome(E.C(), G::TD, S("6A"), {}, S("groupes"), S("G1"), {}).Partie;
         },
         "G1", false, ""},
        {"une promotion, sa partition et son TD nouveaux", [](TEtatRecherche&) {},
         [](TEtatRecherche& E) {
             // One line creates three articles, each with its own report key. The part's key is
             // checked by the table, the other two here.
             const TypeReponseDiplome d = TrouverOuCreerDiplome(E.C(), G::TD, S("5B"), {}, S("Groupes"), S("G2"), {});
             EXPECT_EQ(d.Promotion.CleRapport, S("Diplome"));
             EXPECT_EQ(d.Partition.CleRapport, S("Partition"));
             EXPECT_TRUE(d.Promotion.Cree && d.Partition.Cree);
             return d.Partie;
         },
         "+", true, "TD"},
        {"un TD sans partition", [](TEtatRecherche&) {},
         [](TEtatRecherche& E) {
             const TypeReponseDiplome d = TrouverOuCreerDiplome(E.C(), G::TD, S("5B"), {}, {}, S("G2"), {});
             // A part of this kind needs a partition, and the line names none. The absence of
             // promotions in the base shows that the line is turned down before 5B is created, so
             // no half-made result remains.
             EXPECT_EQ(E.B.Base->XiRessource()->NumerosArticlesDeGenre(G::Classe, false, false).size(), 0u);
             return d.Partie;
         },
         "", false, ""},
        // A new promotion has a partition of no name, its options'.
        {"une option de la promotion", [](TEtatRecherche&) {},
         [](TEtatRecherche& E) {
             const TypeReponseDiplome d = TrouverOuCreerDiplome(E.C(), G::Option, S("5B"), {}, {}, S("Latin"), {});
             EXPECT_EQ(d.Partition.Numero, TrouverPartition(*E.B.Base, {}, d.Promotion.Numero));
             // Needed beside the equality above: if neither the answer nor the look-up had a
             // partition, both numbers would be 0 and would compare equal.
             EXPECT_NE(d.Partition.Numero, 0u);
             return d.Partie;
         },
         "+", true, "Option"},
        // No partition of that name: the option would belong to none, which the service refuses.
        {"une option d'une partition absente", [](TEtatRecherche&) {},
         [](TEtatRecherche& E) {
             const TypeReponseDiplome d = TrouverOuCreerDiplome(E.C(), G::Option, S("5B"), {}, S("Aucune"), S("Latin"), {});
             // Unlike the TD rows, where a missing partition is created, an option's missing
             // partition stays missing and its number is 0.
             EXPECT_EQ(d.Partition.Numero, 0u);
             // The refusal of the part is also the status of the whole answer. Its text is
             // compared with the row's reason in the loop below.
             EXPECT_EQ(d.Statut.Message(), d.Partie.Statut.Message());
             return d.Partie;
         },
         "", false, "", "Cet article existe déjà"},
        {"un regroupement nouveau", [](TEtatRecherche&) {},
         [](TEtatRecherche& E) { return TrouverOuCreerRegroupement(E.C(), S("Langues"), S("LG")); }, "+", true,
         "Groupe"},
        // ---- families
        {"une famille d'un autre genre prend celui de la ligne",
         [](TEtatRecherche& E) {
             // The family starts with the subjects' kind only, so the rooms' kind checked
             // afterwards can only come from the look-up.
             uint32_t n = 0;
             DonnerServiceOV<IServiceFamille>(&E.B.Liste)->Creer({TypeGenreFamilles::GF_Matieres}, S("Niveau"), n);
             E.Articles["Niveau"] = n;
         },
         [](TEtatRecherche& E) {
             // The family is found by its label whatever the case, and its kinds are extended on
             // the way. It counts as found, so the row expects no creation and no key.
             const TypeReponseRecherche f = TrouverOuCreerFamille(E.C(), S("niveau"), TypeGenreFamilles::GF_Salles);
             EXPECT_TRUE(E.B.Base->XiFamille()->EstUneFamilleDuGenre(f.Numero, TypeGenreFamilles::GF_Salles));
             return f;
         },
         "Niveau", false, ""},
        {"une sous-famille d'une famille d'un autre genre",
         [](TEtatRecherche& E) {
             uint32_t n = 0;
             DonnerServiceOV<IServiceFamille>(&E.B.Liste)->Creer({TypeGenreFamilles::GF_Matieres}, S("Niveau"), n);
             E.Articles["Niveau"] = n;
         },
         [](TEtatRecherche& E) {
             // The family is of the subjects' kind and the line is about rooms. Looking up a
             // sub-family does not extend its parent's kinds as the family look-up does, so
             // nothing is created under it.
             return TrouverOuCreerSousFamille(E.C(), S("Bas"), E.Articles["Niveau"], TypeGenreFamilles::GF_Salles);
         },
         "", false, ""},
        {"une famille et sa sous-famille nouvelles", [](TEtatRecherche&) {},
         [](TEtatRecherche& E) {
             // The family comes first because the sub-family is created under its number. Its key
             // is checked here, since only the sub-family's answer is returned.
             const TypeReponseRecherche f = TrouverOuCreerFamille(E.C(), S("Etage"), TypeGenreFamilles::GF_Salles);
             EXPECT_EQ(f.CleRapport, S("Famille"));
             return TrouverOuCreerSousFamille(E.C(), S("Premier"), f.Numero, TypeGenreFamilles::GF_Salles);
         },
         "+", true, "SousFamille"},
        // ---- cursus, modules and contributions
        {"un cursus nouveau", [](TEtatRecherche&) {},
         [](TEtatRecherche& E) { return TrouverOuCreerCursus(E.C(), S("Licence 1"), S("L1")); }, "+", true, "Cursus"},
        {"le seul cursus d'un libelle, la ligne sans code",
         [](TEtatRecherche& E) { E.Articles["L1"] = E.Cursus(S("Licence 1"), S("L1")); },
         [](TEtatRecherche& E) { return TrouverOuCreerCursus(E.C(), S("licence 1"), {}); }, "L1", false, ""},
        {"deux cursus d'un libelle, la ligne sans code",
         [](TEtatRecherche& E) {
             // With no code in the line, either cursus would fit, so a new one is created, as for
             // subjects that share a label.
             E.Cursus(S("Licence 1"), S("L1A"));
             E.Cursus(S("Licence 1"), S("L1B"));
         },
         [](TEtatRecherche& E) { return TrouverOuCreerCursus(E.C(), S("Licence 1"), {}); }, "+", true, "Cursus"},
        {"un module nouveau", [](TEtatRecherche&) {},
         [](TEtatRecherche& E) { return TrouverOuCreerModule(E.C(), S("Algebre"), S("ALG")); }, "+", true, "Module"},
        {"une matiere deja apportee au cursus par un autre de ses modules",
         [](TEtatRecherche& E) {
             // Both modules belong to this one cursus, and the subject is already contributed
             // through the first. That is what blocks the second contribution.
             const uint32_t cursus = E.Cursus(S("Licence 1"), S("L1"));
             const uint32_t m1 = E.Module(S("Algebre"), cursus);
             E.Articles["M2"] = E.Module(S("Analyse"), cursus);
             E.Articles["Maths"] = E.Matiere(S("Maths"), S("MA"));
             E.Apport(E.Articles["Maths"], m1);
         },
         [](TEtatRecherche& E) {
             // A subject is contributed once per cursus: asking for it in "Analyse" when "Algebre"
             // already has it gives no article, and the status carries no reason.
             return TrouverOuCreerMatiereCursus(E.C(), E.Articles["Maths"], TypeGenreApport::ApportModule,
                                                E.Articles["M2"], 0, 3);
         },
         "", false, ""},
        {"une matiere apportee a un module d'un autre cursus",
         [](TEtatRecherche& E) {
             // Compared with the case before, only the cursus changes: each module has its own, so
             // the same subject may be contributed to both.
             const uint32_t m1 = E.Module(S("Algebre"), E.Cursus(S("Licence 1"), S("L1")));
             E.Articles["M2"] = E.Module(S("Analyse"), E.Cursus(S("Licence 2"), S("L2")));
             E.Articles["Maths"] = E.Matiere(S("Maths"), S("MA"));
             E.Apport(E.Articles["Maths"], m1);
         },
         [](TEtatRecherche& E) {
             const TypeReponseRecherche a = TrouverOuCreerMatiereCursus(
                 E.C(), E.Articles["Maths"], TypeGenreApport::ApportModule, E.Articles["M2"], 0, 3);
             // The contribution is read back to check that it was made compulsory, which the call
             // does not ask for by name. The row also expects an empty key: the creation is
             // flagged but has nothing to be counted under.
             EXPECT_EQ(E.B.Base->XiMatiereCursus()->Get(a.Numero).Nature, TypeNatureApport::NA_Obligatoire);
             return a;
         },
         "+", true, ""},
        {"un libelle du module aux credits changes",
         [](TEtatRecherche& E) {
             E.Articles["M1"] = E.Module(S("Algebre"), E.Cursus(S("Licence 1"), S("L1")));
             TypeLibelleMatiereCursus l;
             l.Libelle = S("Options");
             l.ECTS = 3;
             E.Articles["Options"] = E.B.Base->XiLibelleMatiereCursus()->CreerCS(l);
             // The label row itself is given only a text and credits. It is this contribution,
             // made with the label's number, that ties it to the module and lets the look-up find
             // it there.
             E.Apport(E.Matiere(S("Latin"), S("LA")), E.Articles["M1"], E.Articles["Options"]);
         },
         [](TEtatRecherche& E) {
             const TypeReponseLibelleCursus l = TrouverOuCreerLibelleMatiereCursus(
                 E.C(), S("options"), TypeGenreApport::ApportModule, E.Articles["M1"], 4);
             // The label is found with 3 credits and the line says 4, so the existing row is
             // changed instead of a second one being made. Modifie tells this apart from a
             // creation, and the row expects Cree to be false.
             EXPECT_TRUE(l.Modifie);
             EXPECT_EQ(E.B.Base->XiLibelleMatiereCursus()->Get(l.Numero).ECTS, 4.0);
             return l;
         },
         "Options", false, ""},
        // ---- calendars
        {"un calendrier nouveau", [](TEtatRecherche&) {},
         [](TEtatRecherche& E) { return TrouverOuCreerCalendrier(E.C(), S("Semestres")); }, "+", true,
         "Calendrier"},
    };
    for (const CasRecherche& c : cas) {
        // Names the case in the message of a failed check, since the rows share the same checks.
        SCOPED_TRACE(c.Nom);
        // Each row gets its own base, so what one case creates cannot be found by the next, and
        // rows can be added or moved freely.
        TEtatRecherche etat;
        c.Preparer(etat);
        const TypeReponseRecherche r = c.Ligne(etat);
        // Compared for every row: an empty reason requires an empty message, so an unexpected
        // refusal shows even when the number is right.
        EXPECT_EQ(r.Statut.Message(), S(c.Raison));
        const QString attendu = S(c.Attendu);
        // The empty text is tested first because it means "no article"; it must not reach the
        // look-up by name in the last branch.
        if (attendu.isEmpty()) {
            EXPECT_EQ(r.Numero, 0u);
        } else if (attendu == QLatin1String("+")) {
            EXPECT_NE(r.Numero, 0u);
        } else {
            EXPECT_EQ(r.Numero, etat.Articles.value(attendu));
        }
        EXPECT_EQ(r.Cree, c.Cree);
        EXPECT_EQ(r.CleRapport, S(c.Cle));
    }
}

// GoogleTest builds the fixture anew for each test, so these tests start from separate bases and
// can run in any order.
class RechercheCreation : public ::testing::Test
{
protected:
    TContexteRechercheImport C() { return B.Contexte(); }

    test::TBaseImportOVEssai B;
};

TEST_F(RechercheCreation, TheSameTextTwiceCreatesOnceAndWhatIsCreatedIsExtracted)
{
    const TypeReponseEnseignant p1 = TrouverOuCreerEnseignant(C(), QStringLiteral("Leroy"), {}, {}, 0);
    // Differs from the first call by case and by a trailing blank. Both must be ignored, or one
    // teacher written two ways in a file would be created twice.
    const TypeReponseEnseignant p2 = TrouverOuCreerEnseignant(C(), QStringLiteral("LEROY "), {}, {}, 0);
    EXPECT_TRUE(p1.Cree);
    EXPECT_FALSE(p2.Cree);
    EXPECT_EQ(p2.Numero, p1.Numero);
    const TypeReponseRecherche m = TrouverOuCreerMatiere(C(), QStringLiteral("Chimie"), QStringLiteral("CH"));
    EXPECT_EQ(TrouverOuCreerMatiere(C(), QStringLiteral("Chimie"), QStringLiteral("CH")).Numero, m.Numero);
    const TypeReponseRecherche c1 = TrouverOuCreerCivilite(C(), QStringLiteral("Docteur"));
    // The stored title is shorter than the text of the line, so the text has to be cut before the
    // comparison; comparing the whole word would find nothing and create it again.
    const TypeReponseRecherche c2 = TrouverOuCreerCivilite(C(), QStringLiteral("Docteur"));
    EXPECT_TRUE(c1.Cree);
    EXPECT_FALSE(c2.Cree);
    EXPECT_EQ(c2.Numero, c1.Numero);
    // Seven letters are given and the first five are kept.
    EXPECT_EQ(B.Base->XiCivilite()->Get(c1.Numero).Nom.EnChaine(), QStringLiteral("Docte"));

    // A single entry in each list although each text was looked up twice: what is created is
    // marked as extracted, what is found is not marked again.
    EXPECT_EQ(B.Extraction.Ressources, std::vector<uint32_t>{p1.Numero});
    EXPECT_EQ(B.Extraction.Matieres, std::vector<uint32_t>{m.Numero});
}

// Two teachers "ZZSONDE" without first name nor code, then a line of that name alone: a third
// teacher of that name beside them, a homonym, extracted; a second such line makes a fourth.
TEST_F(RechercheCreation, ANameAloneBesideTwoNamesakesCreatesAThirdHomonym)
{
    // Reads the table anew at each call, so the same lambda gives the count before and after the
    // last creation.
    const auto sondes = [&] {
        std::vector<uint32_t> n;
        for (const uint32_t r : B.Base->XiRessource()->NumerosArticlesDeGenre(TypeGenreRessource::Professeur, false, false))
            if (B.Base->XiRessource()->Get(r).Nom == QLatin1String("ZZSONDE"))
                n.push_back(r);
        return n;
    };
    TypeRessource r;
    B.Base->XiRessource()->InitialiserRessource(r, TypeGenreRessource::Professeur);
    r.Nom = QStringLiteral("ZZSONDE");
    const uint32_t premier = B.Base->XiRessource()->CreerCS(r);
    // The same record stored a second time makes a second teacher with another number, because the
    // table is written directly.
    const uint32_t second = B.Base->XiRessource()->CreerCS(r);
    const TypeReponseEnseignant p = TrouverOuCreerEnseignant(C(), QStringLiteral("ZZSONDE"), {}, {}, 0);
    // Stops the test here on a refusal and prints the service's reason; the checks below read the
    // teacher by this number.
    ASSERT_TRUE(p.Statut) << p.Statut.Message().toStdString();
    EXPECT_TRUE(p.Cree);
    EXPECT_TRUE(p.Homonyme);
    EXPECT_EQ(p.CleRapport, QStringLiteral("ProfHomonyme"));
    EXPECT_NE(p.Numero, premier);
    EXPECT_NE(p.Numero, second);
    // Two made by the test and one by the look-up. The number being new does not by itself show
    // that only one was added.
    ASSERT_EQ(sondes().size(), 3u);
    const TypeRessource troisieme = B.Base->XiRessource()->Get(p.Numero);
    EXPECT_TRUE(troisieme.Prenom.isEmpty());
    EXPECT_TRUE(troisieme.Code.isEmpty());
    // The two teachers written directly into the table are not marked, only the one the look-up
    // created.
    EXPECT_EQ(B.Extraction.Ressources, std::vector<uint32_t>{p.Numero});
    // With three namesakes the name is no less ambiguous, so repeating the line does not find the
    // homonym just made: it adds one more, from 3 to 4.
    EXPECT_TRUE(TrouverOuCreerEnseignant(C(), QStringLiteral("ZZSONDE"), {}, {}, 0).Homonyme);
    EXPECT_EQ(sondes().size(), 4u);
}

TEST_F(RechercheCreation, CreationsLeaveWhatTheLineSays)
{
    // A teacher and a subject created by an identifier's line receive it.
    const TypeReponseEnseignant p = TrouverOuCreerEnseignantParIdentifiants(
        C(), QStringLiteral("cas-7"), QStringLiteral("uid-7"), QStringLiteral("Noir"), {}, {}, 0);
    ASSERT_TRUE(p.Cree);
    EXPECT_EQ(B.Base->XiRessource()->Get(p.Numero).IdentifiantCAS, QStringLiteral("cas-7"));
    // The identifier must be usable by the next line of an import, so the new teacher is also
    // looked up by it, beyond reading the field back.
    EXPECT_EQ(TrouverEnseignantParIdentifiantCAS(*B.Base, QStringLiteral("cas-7")), p.Numero);
    const TypeReponseRecherche m =
        TrouverOuCreerMatiereParIdentifiant(C(), QStringLiteral("Chimie"), {}, QStringLiteral("M-9"));
    ASSERT_TRUE(m.Cree);
    EXPECT_EQ(B.Base->XiMatiere()->Get(m.Numero).Identifiant, QStringLiteral("M-9"));

    // 1.5 as 54,000.
    const TypeReponseRecherche w = TrouverOuCreerPonderation(C(), 1.5);
    EXPECT_EQ(B.Base->XiPonderation()->Get(w.Numero).Valeur, 54000u);
    // 54,000 for 1.5 is 36,000 for one unit. At that scale 1.50001 gives 54,000.36, which as a
    // whole number is 54,000 again, so the existing weighting is answered.
    EXPECT_EQ(TrouverOuCreerPonderation(C(), 1.50001).Numero, w.Numero);
    // A negative coefficient is refused through the status, without an exception reaching the
    // caller.
    EXPECT_FALSE(TrouverOuCreerPonderation(C(), -2.0).Statut);

    // A country made from a nationality: its name and nationality the text, its code a blank.
    const TypeReponseRecherche n = TrouverOuCreerNationalite(C(), QStringLiteral("Islandaise"));
    const TypePays pays = B.Base->XiPays()->Get(n.Numero);
    EXPECT_EQ(pays.Nom, QStringLiteral("Islandaise"));
    EXPECT_EQ(pays.Nationalite, QStringLiteral("Islandaise"));
    EXPECT_EQ(pays.Code, QStringLiteral(" "));

    // A calendar created has no week in its periods 2 to 5.
    const TypeReponseRecherche cal = TrouverOuCreerCalendrier(C(), QStringLiteral("Semestres"));
    // Read back from the base, because the emptying is a second service call after the creation
    // and the answer's number does not prove it took place.
    const TypeCalendrier calendrier = B.Base->XiCalendrier()->Get(cal.Numero);
    for (TypeGenreCalendrier periode :
         {TypeGenreCalendrier::P2, TypeGenreCalendrier::P3, TypeGenreCalendrier::P4, TypeGenreCalendrier::P5})
        EXPECT_TRUE(calendrier.Periode(periode).EstVide());

    // A site has the colour of a button's face.
    const TypeReponseRecherche site = TrouverOuCreerSite(C(), QStringLiteral("Annexe"));
    EXPECT_EQ(B.Base->XiSite()->Get(site.Numero).Couleur, clBtnFace);
}

TEST_F(RechercheCreation, ARoomPutIntoANewGroup)
{
    const TypeReponseRecherche salle = TrouverOuCreerSalle(C(), QStringLiteral("L101"), {});
    // The group does not exist yet: this one call creates it and attaches the room. The answer
    // describes the group, not the room.
    const TypeReponseRecherche groupe = RattacherSalleAGroupeDeSalles(C(), salle.Numero, QStringLiteral("Labs"), {});
    ASSERT_TRUE(groupe.Statut) << groupe.Statut.Message().toStdString();
    EXPECT_TRUE(groupe.Cree);
    EXPECT_EQ(groupe.CleRapport, QStringLiteral("GroupeSalle"));
    // A new group counts two rooms even though a single one is attached to it so far.
    EXPECT_EQ(B.Base->XiRessource()->Get(groupe.Numero).NombreSalles, 2u);
    // The link is a row of its own between the group, given first, and the room. The count above
    // does not show that it exists.
    EXPECT_NE(B.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(groupe.Numero, salle.Numero), 0u);

    // Again: nothing more is made; a third room counts in the group.
    const TypeReponseRecherche encore = RattacherSalleAGroupeDeSalles(C(), salle.Numero, QStringLiteral("labs"), {});
    // Attaching the same room again, with the group's name in lower case, must find both the group
    // and the link.
    EXPECT_FALSE(encore.Cree);
    EXPECT_EQ(encore.Numero, groupe.Numero);
    const TypeReponseRecherche autre = TrouverOuCreerSalle(C(), QStringLiteral("L102"), {});
    const TypeReponseRecherche troisieme = TrouverOuCreerSalle(C(), QStringLiteral("L103"), {});
    (void)RattacherSalleAGroupeDeSalles(C(), autre.Numero, QStringLiteral("Labs"), {});
    (void)RattacherSalleAGroupeDeSalles(C(), troisieme.Numero, QStringLiteral("Labs"), {});
    // Three distinct rooms are attached by now. The count is 3, not the starting 2 plus the 2
    // added since, so the second room fills a place already counted and L101's repeated attachment
    // adds nothing.
    EXPECT_EQ(B.Base->XiRessource()->Get(groupe.Numero).NombreSalles, 3u);
    // Joining a group leaves the room's own count at 1.
    EXPECT_EQ(B.Base->XiRessource()->Get(salle.Numero).NombreSalles, 1u);
}

// The country service refusing every creation with its reason.
class TServicePaysRefus : public TObjetInterfacable, public virtual IServicePays
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServicePays)
    void Creer(const QString&, const QString&, const QString&, uint32_t&) override
    {
        // Thrown before any number is given back. The look-up has to turn this exception into a
        // status with the same text, which the tests below compare.
        throw EInvalidOperation(QStringLiteral("Les pays sont en lecture seule."));
    }
    // This and the next three operations do nothing: the tests that use the class rely on the
    // refusal of Creer alone.
    void ModifierNom(uint32_t, const QString&) override {}
    void ModifierNationalite(uint32_t, const QString&) override {}
    void ModifierCode(uint32_t, const QString&) override {}
    void Supprimer(uint32_t) override {}
};

TEST_F(RechercheCreation, ARefusingServiceGivesNoneAndItsReason)
{
    // Must be done before the look-up, which takes its service from this list. The list belongs to
    // the fixture, so other tests keep the real service.
    test::EnregistrerService<IServicePays>(B.Liste, CreerPartage<TServicePaysRefus>());
    // Taken before the attempt, to show afterwards that the refused creation left no row behind.
    const uint32_t avant = B.Base->XiPays()->NombreArticles();
    const TypeReponseRecherche r = TrouverOuCreerPays(C(), QStringLiteral("Chili"));
    EXPECT_EQ(r.Numero, 0u);
    EXPECT_FALSE(r.Cree);
    // No key, so a caller that counts creations by key has nothing to count for the refused line.
    EXPECT_TRUE(r.CleRapport.isEmpty());
    EXPECT_EQ(r.Statut.Message(), QStringLiteral("Les pays sont en lecture seule."));
    EXPECT_EQ(B.Base->XiPays()->NombreArticles(), avant);
}

// An import of countries by name: a line whose country is neither found nor created is refused
// with the look-up's reason.
class TImportPaysEssai : public TImportOV
{
public:
    // Nothing is left to transfer: ValiderTuple has already created the country through the
    // look-up.
    void ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) override {}
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport&, const TypeHandlerImportExport& AHandler) override
    {
        // Contexte is followed without a test, so it has to be set before the import is run.
        const TypeReponseRecherche pays = TrouverOuCreerPays(*Contexte, FNom->Val);
        // The number decides, not the status: 0 covers a refused creation as well as an answer
        // with no article and no reason. The message is passed on as the line's reason.
        if (pays.Numero == 0)
            return RefuserLigne(CodeRefus, pays.Statut.Message(), ANumeroLigne, AHandler);
        // Called for a country that was found too; Cree is handed over so that the two can be told
        // apart.
        CompterCreation(pays.CleRapport, pays.Cree, true);
        return true;
    }
    // The import's own code for a refused line, which the test expects ahead of the general one.
    static constexpr TypeCodeValidationImportExport CodeRefus = 120;
    // Lent by the test, which must keep the context alive as long as the import runs.
    const TContexteRechercheImport* Contexte = nullptr;
    // Set by DeclarerChamps. The field itself is handed to AjouterChampType, and this pointer only
    // gives access to it.
    test::TChampImportTexteEssai* FNom = nullptr;

protected:
    void DeclarerChamps() override
    {
        TImportOV::DeclarerChamps();
        FNom = AjouterChampType(Creer<test::TChampImportTexteEssai>(QStringLiteral("PAYS"), true));
    }
};

TEST_F(RechercheCreation, TheReportGivesTheReasonOfTheRefusingService)
{
    // Kept in a named variable because the import stores its address. Declared before the import,
    // it is also destroyed after it.
    const TContexteRechercheImport contexte = C();
    Possede<TImportPaysEssai> import = Creer<TImportPaysEssai>();
    import->SetXiBase(B.Base);
    import->Contexte = &contexte;
    TCorrespondanceImport correspondance(true);
    // Ties the source's column to the field by its title, which must be the same as in the sources
    // built below. FNom must already be set at this point.
    correspondance.Associer(QStringLiteral("Pays"), import->FNom);
    // Runs the same import over a source of one column and one line, and returns the errors
    // reported during that run.
    const auto importer = [&](const QString& APays) {
        test::TSourceImportScriptee source({QStringLiteral("Pays")}, {{APays}});
        test::TRapportErreursEssai rapport;
        // The expected result is 1 for the line accepted and 0 for the line refused. It is tied to
        // the two names used here: Chili is imported while the real service is in place, any other
        // country after it was replaced.
        EXPECT_EQ(import->LancerImport(source, correspondance, rapport.Handler()), APays == QLatin1String("Chili") ? 1 : 0);
        return rapport;
    };
    // Chili is created by the real service, so the run must report no error.
    EXPECT_TRUE(importer(QStringLiteral("Chili")).Reports.empty());
    EXPECT_EQ(import->RecupererRapportFinal(), QStringLiteral("\r\n- Un pays a été ajouté"));

    // Replaced between two runs of the same import: the second run must meet the new service, not
    // one kept from the first.
    test::EnregistrerService<IServicePays>(B.Liste, CreerPartage<TServicePaysRefus>());
    // Another country is needed here. Chili is in the base since the first run and would be found
    // without the service being asked.
    const test::TRapportErreursEssai rapport = importer(QStringLiteral("Pérou"));
    // One refused line gives two reports, the import's own code with the reason and then the
    // general code of a refused line. ASSERT protects the access to the first report below.
    ASSERT_EQ(rapport.Codes(), (std::vector<int32_t>{TImportPaysEssai::CodeRefus, CodeIETupleRefuse}));
    EXPECT_EQ(rapport.Reports[0].Message, QStringLiteral("Les pays sont en lecture seule."));
    // The country counted in the first run must not appear again: the final report covers the last
    // run only.
    EXPECT_EQ(import->RecupererRapportFinal(), QStringLiteral("Aucune nouvelle donnée n'a été importée"));
}

} // namespace
} // namespace orv

/*
 * Runs the client routines against stub services that write each call to a journal as text, then
 * compares journals, answers and table cursors with what is expected. The fixture registers the
 * stubs under their service interfaces, so a routine given only the base ends up in them. Two
 * switches steer a stub: the journal's Echouer makes a call raise "refusé", and NumeroCree picks
 * the number a creation hands back. The subject stub can also insert an article, which lets a test
 * look a subject up after its creation. Articles a test needs beforehand are built through F, and
 * a cursor is placed explicitly before its position is checked.
 */
#include "rules/ressources/ClientsMatieres.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/acces/ServicesEleves.h"
#include "data/testing/AccesEssai.h"
#include "data/testing/ServiceRessourceEssai.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Partition.h"
#include "rules/ressources/AppelClientService.h"
#include "rules/ressources/ClientsServiceEleve.h"
#include "rules/ressources/SousFamilles.h"
#include "rules/ressources/StatutsProfesseur.h"
#include "rules/testing/ServicesReglesEssai.h"
#include "services/ressources/ServicesPartitions.h"
#include "storage/cursus/ServiceMatiere.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace orv {
namespace {

using test::TJournalAppelsEssai;

// Stands in for the subject service. Creer is the one method here that touches the base; the
// others leave a journal line and change no article, so a test on them reads the journal and not
// the table.
class TServiceMatiereEssai : public TObjetInterfacable, public virtual IServiceMatiere
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceMatiere)

    uint32_t Creer(const QString& ALibelle, const QString& ACode) override
    {
        // Comes before the insertion because a journal set to Echouer raises here: a refused
        // creation then leaves no article behind. The line gives the code first although the label
        // is the first parameter, and an empty code leaves two blanks, as in "Creer  Matière à
        // preciser".
        J.Noter(QStringLiteral("Creer %1 %2").arg(ACode, ALibelle));
        // Tested for presence, not for zero: a NumeroCree holding 0 is handed back as it is, which
        // is how a service that gives no number is played.
        if (NumeroCree)
            return *NumeroCree;
        // Inserts directly in the table, with the fields set after InitialiserArticle so that the
        // initial values do not overwrite them. The number CreerCS returns is the creation's
        // answer.
        TypeMatiere m;
        Base->XiMatiere()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.CodeMatiere = ACode;
        return Base->XiMatiere()->CreerCS(m);
    }
    void ModifierLibelle(uint32_t n, const QString& v) override { J.Noter(QStringLiteral("Libelle %1 %2").arg(n).arg(v)); }
    void ModifierCouleur(uint32_t n, int32_t v) override { J.Noter(QStringLiteral("Couleur %1 %2").arg(n).arg(v)); }
    // Answers an empty result, which the client routines take as a success. The option is dropped,
    // so no test can check it through this journal.
    IPtr<IResultat> ModifierMHJDuTableau(const TNumeros& t, uint32_t v, TOption) override
    {
        // Liste joins the numbers with commas: subjects 3 and 4 with the value 6 give "MHJ 3,4 6".
        J.Noter(QStringLiteral("MHJ %1 %2").arg(TJournalAppelsEssai::Liste(t)).arg(v));
        return {};
    }
    IPtr<IResultat> EffacerIdentifiantTableau(const TNumeros& t, TOption) override
    {
        J.Noter(QStringLiteral("EffacerIdentifiant %1").arg(TJournalAppelsEssai::Liste(t)));
        return {};
    }
    // Deletes nothing: the subjects are still in the table after the call.
    IPtr<IResultat> SupprimerTableau(const TNumeros& t, TOption) override
    {
        J.Noter(QStringLiteral("Supprimer %1").arg(TJournalAppelsEssai::Liste(t)));
        return {};
    }

    // Not owned. SetUp must fill it before a creation without NumeroCree, which dereferences it.
    TBaseXiOV* Base = nullptr;
    // Lines are appended in call order until a test clears Appels, so a test that makes several
    // calls either clears it or expects the whole list.
    TJournalAppelsEssai J;
    // Given: the number a creation answers instead of creating a subject.
    std::optional<uint32_t> NumeroCree;
};

// Handles the resource service's calls in one place: the base class passes them to Recevoir as a
// TAppelEssai, whose text holds the method name and its arguments, for example
// "AjouterLiensAvecTableau([3,4],2,vrai,o1)". A change in argument order therefore shows up in the
// expected text.
class TServiceRessourceLiensEssai : public TServiceRessourceEssaiSur<>
{
public:
    IPtr<IResultat> Recevoir(const test::TAppelEssai& AAppel) override
    {
        J.Noter(AAppel.Texte());
        // Numeros points at the call's output numbers. They are all given the same value, and 0
        // without NumeroCree. A journal that raises skips this loop, so the caller's numbers stay
        // untouched on a refusal.
        for (uint32_t* n : AAppel.Numeros)
            *n = NumeroCree.value_or(0);
        return {};
    }
    TJournalAppelsEssai J;
    std::optional<uint32_t> NumeroCree;
};

// The creations of the other services: each gives NumeroCree (0 when not given).
class TServiceStatutCreationEssai : public TObjetInterfacable, public virtual IServiceStatutProfesseur
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceStatutProfesseur)
    void Creer(const QString& ANom, int32_t, int32_t, int32_t, uint32_t& ANumero) override
    {
        // Only the name is kept; the three amounts passed to CreerStatut are not checked by this
        // journal.
        J.Noter(QStringLiteral("Creer %1").arg(ANom));
        ANumero = NumeroCree.value_or(0);
    }
    void ModifierNom(uint32_t, const QString&) override {}
    void ModifierQuotite(uint32_t, int32_t) override {}
    void ModifierT1(uint32_t, int32_t) override {}
    void ModifierT2Forfait(uint32_t, int32_t) override {}
    void ModifierT3(uint32_t, int32_t) override {}
    void ModifierDefaut(uint32_t, bool) override {}
    void ModifierMaxT1ParSemaine(uint32_t, int32_t) override {}
    void ModifierMaxT1ParCycle(uint32_t, int32_t) override {}
    void ModifierDomaineApplication(uint32_t, const TypeDomaine&) override {}
    IPtr<IResultat> ModifierDomaineApplicationTableau(const std::vector<uint32_t>&, const TypeDomaine&, const TypeDomaine&,
                                                      TypeOptionOperationTableau) override
    {
        return {};
    }
    void ModifierQuotiteHebdo(uint32_t, int32_t) override {}
    void Supprimer(uint32_t) override {}
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override { return {}; }
    TJournalAppelsEssai J;
    std::optional<uint32_t> NumeroCree;
};

// Inserts no sub-family: the caller gets NumeroCree, so an article of that number has to exist
// already for the creation to succeed.
class TServiceSousFamilleCreationEssai : public TObjetInterfacable, public virtual IServiceSousFamille
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceSousFamille)
    void Creer(const QString& ANom, uint32_t AFamille, uint32_t& ANumero) override
    {
        J.Noter(QStringLiteral("Creer %1 %2").arg(ANom).arg(AFamille));
        ANumero = NumeroCree.value_or(0);
    }
    TJournalAppelsEssai J;
    std::optional<uint32_t> NumeroCree;
};

// Replaces the insertion into a resource and leaves the rest of the student service to the shared
// stub it derives from.
class TServiceEleveCreationEssai : public test::TServiceEleveEssai
{
public:
    void InsererDansLaRessource(uint32_t AEleve, uint32_t ARessource, TDateTime, uint32_t& ANumeroCree) override
    {
        // The date is left out of the text, so the line depends on the student and the resource
        // alone.
        J.Noter(QStringLiteral("Inserer %1 %2").arg(AEleve).arg(ARessource));
        ANumeroCree = NumeroCree.value_or(0);
    }
    TJournalAppelsEssai J;
    std::optional<uint32_t> NumeroCree;
};

// Writes a distinct word for the single-partition methods and for their array counterparts. A
// client routine that called Supprimer instead of SupprimerTableau would be caught by the journal
// comparison.
class TServicePartitionEssai : public TObjetInterfacable, public virtual IServicePartition
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServicePartition)
    void Creer(const QString& ANom, uint32_t AClasse, uint32_t& ANumero) override
    {
        J.Noter(QStringLiteral("Creer %1 %2").arg(ANom).arg(AClasse));
        ANumero = NumeroCree.value_or(0);
    }
    IPtr<IResultat> CreerPourTableauClasse(const QString& ANom, const std::vector<uint32_t>& t,
                                           TypeOptionOperationTableau) override
    {
        J.Noter(QStringLiteral("CreerPourClasses %1 %2").arg(ANom, TJournalAppelsEssai::Liste(t)));
        return {};
    }
    // Journals without arguments and leaves the output number as the caller set it, unlike Creer.
    void DupliquerPourLaClasse(uint32_t, uint32_t, uint32_t&) override { J.Noter(QStringLiteral("Dupliquer")); }
    void ModifierNom(uint32_t, const QString&) override { J.Noter(QStringLiteral("ModifierNom")); }
    IPtr<IResultat> ModifierNomPourTableauClasses(const std::vector<uint32_t>& t, const QString& a, const QString& n,
                                                  TypeOptionOperationTableau) override
    {
        J.Noter(QStringLiteral("Renommer %1 %2 %3").arg(TJournalAppelsEssai::Liste(t), a, n));
        return {};
    }
    void Supprimer(uint32_t, bool) override { J.Noter(QStringLiteral("Supprimer")); }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& t, bool ASurPromotion, TypeOptionOperationTableau) override
    {
        // The boolean is formatted as an integer: partition 4 with ASurPromotion false gives
        // "SupprimerTableau 4 0", which pins the flag SupprimerPartitions sends.
        J.Noter(QStringLiteral("SupprimerTableau %1 %2").arg(TJournalAppelsEssai::Liste(t)).arg(ASurPromotion));
        return {};
    }
    TJournalAppelsEssai J;
    std::optional<uint32_t> NumeroCree;
};

// Gives each test a fresh base, fresh stubs and empty journals. F is declared before Services
// because Services is built from *F.Base, and members are initialised in declaration order.
class ClientsMatieres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Matiere->Base = F.Base;
        // Registered under the interface type, while the fixture keeps the concrete type so that
        // tests can reach J and NumeroCree.
        Services.Enregistrer<IServiceMatiere>(Matiere.get());
        Services.Enregistrer<IServiceRessource>(Ressource.get());
        Services.Enregistrer<IServicePartition>(Partition.get());
        Services.Enregistrer<IServiceStatutProfesseur>(Statut.get());
        Services.Enregistrer<IServiceSousFamille>(SousFamille.get());
        Services.Enregistrer<IServiceEleve>(Eleve.get());
    }
    // Reads the subject table's cursor, so it also tells which subject is being visited when
    // called from inside a traversal.
    uint32_t Courante() { return F.Base->XiMatiere()->_Courant()->Numero(); }

    test::TBaseEssaiVide F;
    test::TServicesReglesEssai Services{*F.Base};
    IPtr<TServiceMatiereEssai> Matiere{CreerPartage<TServiceMatiereEssai>()};
    IPtr<TServiceRessourceLiensEssai> Ressource{CreerPartage<TServiceRessourceLiensEssai>()};
    IPtr<TServicePartitionEssai> Partition{CreerPartage<TServicePartitionEssai>()};
    IPtr<TServiceStatutCreationEssai> Statut{CreerPartage<TServiceStatutCreationEssai>()};
    IPtr<TServiceSousFamilleCreationEssai> SousFamille{CreerPartage<TServiceSousFamilleCreationEssai>()};
    IPtr<TServiceEleveCreationEssai> Eleve{CreerPartage<TServiceEleveCreationEssai>()};
};

// One table per family of routines: the call each sends, none for an empty array; and a
// service that raises makes each of them answer a failure carrying the service's reason.
TEST_F(ClientsMatieres, EnveloppesParFamille)
{
    // The call is stored as a function because the loop runs it twice, once with a working service
    // and once with a raising one.
    struct Cas
    {
        const char* nom;
        TJournalAppelsEssai* journal;
        std::function<TStatut()> appel;
        QString attendu; // empty: no call
    };
    const std::vector<uint32_t> vide;
    // The rows on empty input mark where the routines differ. Adding protections sends nothing
    // without rooms, or without both groups and users, whereas removing them with three empty
    // arrays still reaches the service as "EnleverProtectionsAuTableau([],[],[],o1)".
    const std::vector<Cas> cas = {
        {"libellé", &Matiere->J, [this] { return ModifierTexteMatiere(*F.Base, 5, TypeChampMatiere::Libelle, QStringLiteral("Maths")); },
         "Libelle 5 Maths"},
        {"couleur", &Matiere->J, [this] { return ModifierValeurMatiere(*F.Base, 5, TypeValeurMatiere::Couleur, 255); }, "Couleur 5 255"},
        {"MHJ", &Matiere->J, [this] { return ModifierMatieres(*F.Base, {3, 4}, TypeModificationMatieres::MHJ, 6); }, "MHJ 3,4 6"},
        {"MHJ vide", &Matiere->J, [&] { return ModifierMatieres(*F.Base, vide, TypeModificationMatieres::MHJ, 6); }, ""},
        {"identifiants", &Matiere->J,
         [this] { return ModifierMatieres(*F.Base, {7}, TypeModificationMatieres::EffacerIdentifiant, 0); }, "EffacerIdentifiant 7"},
        {"suppression vide", &Matiere->J, [&] { return SupprimerMatieres(*F.Base, vide); }, ""},
        {"liens", &Ressource->J, [this] { return AjouterLiensRessources(*F.Base, 2, {3, 4}, true); },
         "AjouterLiensAvecTableau([3,4],2,vrai,o1)"},
        {"liens vides", &Ressource->J, [&] { return SupprimerLiensRessources(*F.Base, 2, vide, true); }, ""},
        {"protections sans groupe ni utilisateur", &Ressource->J,
         [&] { return AjouterProtectionsSalles(*F.Base, {3}, vide, vide); }, ""},
        {"protections sans salle", &Ressource->J, [&] { return AjouterProtectionsSalles(*F.Base, vide, {1}, vide); }, ""},
        {"enlever des protections vides", &Ressource->J, [&] { return EnleverProtectionsSalles(*F.Base, vide, vide, vide); },
         "EnleverProtectionsAuTableau([],[],[],o1)"},
        {"partitions", &Partition->J, [this] { return CreerPartitionPourClasses(*F.Base, QStringLiteral("Groupes"), {8, 9}); },
         "CreerPourClasses Groupes 8,9"},
        {"suppression de partitions", &Partition->J, [this] { return SupprimerPartitions(*F.Base, {4}); }, "SupprimerTableau 4 0"},
        {"partitions vides", &Partition->J, [&] { return RenommerPartitionPourClasses(*F.Base, vide, "a", "b"); }, ""},
    };
    for (const Cas& c : cas) {
        // Rows share a journal per service, so without this the lines of earlier rows would be
        // compared too.
        c.journal->Appels.clear();
        c.journal->Echouer = false;
        EXPECT_TRUE(c.appel()) << c.nom;
        // No call means an empty list, which differs from a list holding one empty string; hence
        // the two branches.
        EXPECT_EQ(c.journal->Appels, c.attendu.isEmpty() ? QStringList{} : QStringList{c.attendu})
            << c.nom << ": " << c.journal->Appels.join(QLatin1Char('|')).toStdString();
        // Second pass, with the service raising. A row that expects no call must still succeed
        // with an empty message, since the service is not reached: "MHJ vide" succeeds here while
        // "MHJ" fails with "refusé".
        c.journal->Echouer = true;
        const TStatut s = c.appel();
        EXPECT_EQ(s.EstSucces(), c.attendu.isEmpty()) << c.nom << ": a raising service is a failure";
        EXPECT_EQ(s.Message(), c.attendu.isEmpty() ? QString() : QStringLiteral("refusé")) << c.nom;
        c.journal->Echouer = false;
    }
}

TEST_F(ClientsMatieres, UneCreationRefuseeGardeLaMatiereCourante)
{
    const uint32_t physique = F.Matiere(QStringLiteral("Physique"));
    // Puts the cursor on a known subject, so that a creation that moved it, refused or not, would
    // be seen.
    F.Base->XiMatiere()->_Courant()->Acceder(physique);
    Matiere->J.Echouer = true;
    EXPECT_EQ(CreerMatiere(*F.Base, QStringLiteral("CHI"), QStringLiteral("Chimie")).Message(), QStringLiteral("refusé"));
    EXPECT_EQ(Courante(), physique);
    Matiere->J.Echouer = false;
    const TStatutOu<uint32_t> chimie = CreerMatiere(*F.Base, QStringLiteral("CHI"), QStringLiteral("Chimie"));
    ASSERT_TRUE(chimie);
    EXPECT_EQ(Courante(), physique);
    // Also proves that code and label are not swapped on the way: CreerMatiere takes the code
    // first, the service takes the label first. A swap would read "Chimie - CHI".
    EXPECT_EQ(LibelleMatiere(*F.Base, chimie.Valeur(), true, true, false, QStringLiteral("-")), QStringLiteral("CHI - Chimie"));
}

// Covers the choice of a course's subject: the fixed one, the teacher's own, then the two default
// subjects, which are created at first need and found again afterwards.
TEST_F(ClientsMatieres, MatierePourCreationCours)
{
    const uint32_t maths = F.Matiere(QStringLiteral("Mathématiques"));
    const uint32_t durand = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t martin = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    const uint32_t salle = F.Salle(QStringLiteral("101"));
    const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    // Durand gets a subject and Martin none, which separates the teacher's first subject from the
    // fallback.
    F.RelationMatiere(durand, maths, 0);
    using G = TypeGenreRessourceEx;

    EXPECT_EQ(MatierePourCreationCours(*F.Base, {G::ProfesseurEx, durand}), maths);
    // 77 comes back although the test creates no such subject and Durand has one: the fixed number
    // is answered as given, with no lookup.
    EXPECT_EQ(MatierePourCreationCours(*F.Base, {G::ProfesseurEx, durand}, 77), 77u) << "a fixed subject wins";
    const uint32_t aPreciser = MatierePourCreationCours(*F.Base, {G::ProfesseurEx, martin});
    EXPECT_EQ(F.Base->XiMatiere()->Get(aPreciser).Libelle, QStringLiteral("Matière à preciser"));
    EXPECT_EQ(MatierePourCreationCours(*F.Base, {G::ClasseEx, classe}), aPreciser) << "found, not created again";
    const uint32_t reservation = MatierePourCreationCours(*F.Base, {G::SalleEx, salle});
    EXPECT_EQ(F.Base->XiMatiere()->Get(reservation).Libelle, QStringLiteral("Réservation de salles"));
    // Five calls without a fixed subject or with one lead to just two creations. The class reuses
    // the subject created for Martin, and the empty code explains the double blank.
    EXPECT_EQ(Matiere->J.Appels, (QStringList{QStringLiteral("Creer  Matière à preciser"),
                                              QStringLiteral("Creer  Réservation de salles")}));
}

// Uses the overload that takes the article itself, so neither a base nor the fixture is needed.
// The blanks around the code and after the label are there to check the trimming.
TEST(LibelleMatiere, SelonLesPartiesDemandees)
{
    TypeMatiere m;
    m.CodeMatiere = QStringLiteral(" MATH ");
    m.Libelle = QStringLiteral("Mathématiques ");
    m.NomComplet = QStringLiteral("Mathématiques générales");
    struct Cas
    {
        bool code, toujours, complet;
        QString separateur, attendu;
    };
    // With the three flags off the label still appears, as the text would otherwise be empty;
    // asking for the code or the full name removes it unless "toujours" is set. An empty separator
    // leaves a single blank between the parts, not two.
    const Cas cas[] = {
        {true, true, false, "-", "MATH - Mathématiques"},
        {true, false, false, "-", "MATH"},
        {false, false, false, "-", "Mathématiques"},
        {false, false, true, "-", "Mathématiques générales"},
        {true, false, true, "/", "MATH / Mathématiques générales"},
        {true, true, true, "", "MATH Mathématiques Mathématiques générales"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LibelleMatiere(m, c.code, c.toujours, c.complet, c.separateur), c.attendu) << c.attendu.toStdString();
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// Covers the routines that read the subject tables without the subject service: references,
// traversal and the count by cursus.
TEST_F(ClientsMatieres, MatieresReferenceesParcoursEtCursus)
{
    const uint32_t maths = F.Matiere(QStringLiteral("Mathématiques"));
    const uint32_t physique = F.Matiere(QStringLiteral("Physique"));
    const uint32_t cours = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, DomainePlein);
    // Works on a copy of the course, so the subject counts as used only once ModifierCS has
    // written the copy back.
    TypeCours c = F.Base->XiCours()->Get(cours);
    c.NumeroMatiere = physique;
    F.Base->XiCours()->ModifierCS(cours, c);

    const struct
    {
        const char* quoi;
        uint32_t matiere;
        // Subjects 0 and 9999 have no usable article and answer true like a used one, so a caller
        // asking whether a subject may go gets a refusal for them as well.
        bool referencee;
    } cas[] = {{"free", maths, false}, {"a course has it", physique, true}, {"none", 0, true}, {"gone", 9999, true}};
    for (const auto& k : cas)
        EXPECT_EQ(MatiereEstReferencee(*F.Base, k.matiere), k.referencee) << k.quoi;

    // Every subject but the empty one, in the table's order, the current subject kept.
    F.Base->XiMatiere()->_Courant()->Acceder(maths);
    std::vector<uint32_t> vues;
    // The callback receives only the parameter, here null, so it learns the subject from the
    // cursor the traversal has moved. Answering false asks for the next one.
    const TMethodeParcours noter = [this, &vues](void*) {
        vues.push_back(Courante());
        return false;
    };
    EXPECT_FALSE(PourChaqueMatiere(*F.Base, noter, nullptr));
    const std::vector<uint32_t> toutes = F.Base->XiMatiere()->NumerosArticles();
    // The +1 drops the table's first article, the empty subject, which the traversal skips.
    EXPECT_EQ(vues, std::vector<uint32_t>(toutes.begin() + 1, toutes.end()));
    EXPECT_EQ(Courante(), maths);
    int appels = 0;
    // Answers true at the second call: the traversal must stop there and answer true.
    // Mathématiques and Physique guarantee that a second call takes place.
    EXPECT_TRUE(PourChaqueMatiere(*F.Base, [&appels](void*) { return ++appels == 2; }, nullptr));
    EXPECT_EQ(appels, 2);

    TypeCursus cursus;
    F.Base->XiCursus()->InitialiserArticle(cursus);
    cursus.Libelle = QStringLiteral("Bac pro");
    TypeMatiereCursus lien;
    F.Base->XiMatiereCursus()->InitialiserArticle(lien);
    lien.NumeroMatiere = physique;
    // The cursus is created here because the link needs its number, so this has to precede the
    // link's own CreerCS.
    lien.NumeroElement = F.Base->XiCursus()->CreerCS(cursus);
    F.Base->XiMatiereCursus()->CreerCS(lien);
    // Only Physique is linked, hence 1 of the 2 subjects.
    EXPECT_EQ(CompterMatieresAvecCursus(*F.Base, {maths, physique}), 1u);
    EXPECT_EQ(CompterMatieresAvecCursus(*F.Base, {}), 0u);
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// Each creator answers the number its service gives, with its table's cursor left on another
// article; the service's refusal is the reason; a service that gives no number, or one that
// names no article, is a failure.
TEST_F(ClientsMatieres, LesCreateursRepondentLeNumeroCree)
{
    const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    const uint32_t td = F.Ressource(TypeGenreRessource::TD, QStringLiteral("6A G1"));
    const uint32_t eleve = F.Eleve(QStringLiteral("Alice"));
    int rang = 0; // the articles' names differ: a name may be a key of its table
    const auto nom = [&rang](const char* ANom) { return QString::fromUtf8(ANom) + QString::number(++rang); };
    const auto statut = [&] {
        TypeStatutProfesseur s;
        F.Base->XiStatutProfesseur()->InitialiserArticle(s);
        s.Nom = nom("Certifié");
        return F.Base->XiStatutProfesseur()->CreerCS(s);
    };
    TypeFamille poles;
    F.Base->XiFamille()->InitialiserArticle(poles);
    poles.Nom = QStringLiteral("Pôles");
    const uint32_t famille = F.Base->XiFamille()->CreerCS(poles);
    // Each call adds a sub-family under the one family created above, with a new name from the
    // shared counter.
    const auto sousFamille = [&] {
        TypeSousFamille s;
        F.Base->XiSousFamille()->InitialiserArticle(s);
        s.NumeroFamille = famille;
        s.Nom = nom("Sciences");
        return F.Base->XiSousFamille()->CreerCS(s);
    };
    // Lets one loop drive six creators on different tables: the cursor is held through its common
    // base type, and journal and number through pointers into the stub concerned.
    struct Cas
    {
        const char* nom;
        TGestionCourant_* curseur;
        TJournalAppelsEssai* journal;
        std::optional<uint32_t>* numeroCree;
        std::function<uint32_t()> article; // one more article of the table
        std::function<TStatutOu<uint32_t>()> creer;
    };
    // In each row, "article" inserts directly through the fixture or the table, and "creer" is the
    // client routine under test. Insertions of the first kind leave no line in the journal, which
    // the count of one call below relies on.
    const std::vector<Cas> cas = {
        {"statut", F.Base->XiStatutProfesseur()->_Courant(), &Statut->J, &Statut->NumeroCree, statut,
         [this] { return CreerStatut(*F.Base, QStringLiteral("Agrégé"), 1, 2, 3); }},
        {"élève dans une ressource", F.Base->XiRelationRessourceEleve()->_Courant(), &Eleve->J, &Eleve->NumeroCree,
         [&] { return F.Inscrire(eleve, classe); }, [&] { return InsererEleveDansRessource(*F.Base, eleve, td, TDateTime()); }},
        {"matière", F.Base->XiMatiere()->_Courant(), &Matiere->J, &Matiere->NumeroCree, [&] { return F.Matiere(nom("Physique")); },
         [this] { return CreerMatiere(*F.Base, QStringLiteral("CHI"), QStringLiteral("Chimie")); }},
        {"lien de ressources", F.Base->XiRelationRessources()->_Courant(), &Ressource->J, &Ressource->NumeroCree,
         [&] { return F.Relier(classe, F.Ressource(TypeGenreRessource::TD, nom("TD"))); }, [&] { return AjouterLienRessources(*F.Base, classe, td, true); }},
        {"partition", F.Base->XiPartition()->_Courant(), &Partition->J, &Partition->NumeroCree,
         [&] { return F.Partition(classe, nom("Groupes"), {}); },
         [&] { return CreerPartition(*F.Base, QStringLiteral("Options"), classe); }},
        {"sous-famille", F.Base->XiSousFamille()->_Courant(), &SousFamille->J, &SousFamille->NumeroCree,
         sousFamille, [&] { return CreerSousFamille(*F.Base, QStringLiteral("Langues"), famille); }},
    };
    for (const Cas& c : cas) {
        // Two articles are needed: one holds the cursor, the other plays the article just created.
        // With a single one, a cursor moved onto the new article could not be told from one left
        // alone.
        const uint32_t courant = c.article();
        const uint32_t cree = c.article();
        // Placed after both insertions, so the starting position does not depend on what they did
        // to the cursor.
        ASSERT_TRUE(c.curseur->Acceder(courant)) << c.nom;

        *c.numeroCree = cree;
        const TStatutOu<uint32_t> r = c.creer();
        ASSERT_TRUE(r) << c.nom << ": " << r.Message().toStdString();
        EXPECT_EQ(r.Valeur(), cree) << c.nom;
        EXPECT_EQ(c.curseur->Numero(), courant) << c.nom << ": the cursor stays where it was";
        EXPECT_EQ(c.journal->Appels.size(), 1) << c.nom;

        // 0 plays a service that gives no number, 9999 one whose number names no article. Both
        // must give the same message rather than be passed on as a success.
        for (const uint32_t sansArticle : {0u, 9999u}) {
            *c.numeroCree = sansArticle;
            EXPECT_EQ(c.creer().Message(), acces::MsgCreeIntrouvable()) << c.nom << " " << sansArticle;
        }

        // NumeroCree still holds 9999 here, yet the reason is "refusé": the stub raises before it
        // gives a number, so the missing article is not what gets reported.
        c.journal->Echouer = true;
        EXPECT_EQ(c.creer().Message(), QStringLiteral("refusé")) << c.nom;
        c.journal->Echouer = false;
        // Checked once more after the two unknown numbers and the refusal, since a failed creation
        // must leave the cursor in place too.
        EXPECT_EQ(c.curseur->Numero(), courant) << c.nom;
        *c.numeroCree = std::nullopt;
    }
}

} // namespace
} // namespace orv

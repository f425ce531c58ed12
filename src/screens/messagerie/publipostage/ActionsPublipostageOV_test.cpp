// The mail-merge actions of the list displays and of the course sheet, and the runs they fill,
// over a small base and a fake program: a list without rows opens nothing, a class list turns to
// its teachers beside the teaching-team display, a student list of the absences offers the
// absence letters and the parents for letters only, students chosen take the place of their
// parents, two courses sharing a teacher address him once and every student of a group not yet
// addressed is reached, and the actions are unavailable in consultation mode or for groups the
// base cannot offer.

#include "screens/messagerie/publipostage/ActionsPublipostageOV.h"
#include "screens/messagerie/publipostage/InfosPublipostageOVCours.h"
#include "screens/messagerie/publipostage/InfosPublipostageOVListe.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/eleves/Eleve.h"
#include "mail/publipostage/DestinatairesPersonnes.h"
#include "screens/messagerie/publipostage/testing/MondeActionsPublipostageEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using C = TypeCategorieMessage;
using GL = TypeGenreListe;
using R = TypeGenreRessource;
using FA = TypeFiltrageAffichage;
using MM = TypeMediaMessage;
using VN = std::vector<uint32_t>;

// The dialog as the actions see it: counts its openings and keeps the recipients of the run.
class TDialogueEspion : public IDialoguePublipostage
{
public:
    bool Ouvrir(TInfosPublipostage& AInfos) override
    {
        ++Ouvertures;
        Sources = AInfos.NombreAffichagesSource();
        return true;
    }
    int Ouvertures = 0;
    int Sources = -1;
};

class ActionsPublipostageOV : public ::testing::Test
{
protected:
    ActionsPublipostageOV() : M(F.Base) {}

    uint32_t Eleve(const QString& ANom)
    {
        TypeEleve e;
        B().XiEleve()->InitialiserArticle(e);
        e.Nom = ANom;
        return B().XiEleve()->CreerCS(e);
    }
    uint32_t Parent(const QString& ANom, bool AAccepteLettres, uint32_t AEleve)
    {
        TypeResponsable p;
        B().XiResponsable()->InitialiserArticle(p);
        p.Nom = ANom;
        p.DestinataireEnvoiInfo = AAccepteLettres;
        const uint32_t n = B().XiResponsable()->CreerCS(p);
        TypeRelationEleveResponsable r;
        B().XiRelationEleveResponsable()->InitialiserArticle(r);
        r.NumeroEleve = AEleve;
        r.NumeroResponsable = n;
        r.Niveau = uint32_t(B().XiRelationEleveResponsable()->NumerosArticlesDEleveNumero(AEleve).size() + 1);
        (void)B().XiRelationEleveResponsable()->CreerCS(r);
        return n;
    }
    TBaseXiOV& B() { return *F.Base; }

    // Each recipient as kind letter and number ("E12", "P3", "T101"), in the run's order.
    static std::vector<std::string> Destinataires(const TInfosPublipostage& ARun)
    {
        std::vector<std::string> r;
        for (int i = 0; i < ARun.NombreDestinataires(); ++i) {
            const TDestinataire* d = ARun.Destinataire(i);
            const G g = d->GenreDestinataireMessageConverti();
            r.push_back((g == G::GIM_Enseignant ? "T" : g == G::GIM_Etudiant ? "E" : "P") + std::to_string(d->NumeroRessource()));
        }
        return r;
    }

    test::TBaseEssaiVide F;
    test::TMondeActionsPublipostageEssai M;
};

TEST_F(ActionsPublipostageOV, UneListeSansLigneNOuvreAucunDialogue)
{
    TDialogueEspion dialogue;
    M.Genre = GL::GL_Professeur;
    TSXActionPublipostageCourrierOV action(M, [this] { return FairePossede<TInfosPublipostageOVListe>(M); }, {}, &dialogue);
    EXPECT_FALSE(action.Traitement(nullptr));
    EXPECT_EQ(dialogue.Ouvertures, 0);

    // With rows (two listed, one of them selected) the dialog opens on the list's entry.
    M.S.L.Lignes[TypeListeImp::Professeurs] = {{101, 0}, {102, 0}};
    M.S.L.Selections[GL::GL_Professeur] = {102};
    EXPECT_TRUE(action.Traitement(nullptr));
    EXPECT_EQ(dialogue.Ouvertures, 1);
    EXPECT_EQ(dialogue.Sources, 1);
}

TEST_F(ActionsPublipostageOV, UneListeDePromotionsSAdresseAuxIntervenantsSeulementAcoteDeLEquipe)
{
    M.Genre = GL::GL_Classe;
    M.Chemin = {QStringLiteral("PLANNINGS"), QStringLiteral("CLASSES"), QStringLiteral("INTERVENANT")};
    M.S.Genres = {{20, R::Classe}};
    M.S.L.Lignes[TypeListeImp::Promotions] = {{20, 0}};
    M.S.Eleves[20] = {7, 8};
    M.S.EquipesTravail[20] = {101};
    struct TCas
    {
        bool equipe;
        G genre;
        std::vector<std::string> attendus;
    } const cas[] = {{true, G::GIM_Enseignant, {"T101"}}, {false, G::GIM_Etudiant, {"E7", "E8"}}};
    for (const TCas& c : cas) {
        M.S.Equipe = c.equipe ? std::optional<TEquipeAffichee>(TEquipeAffichee{}) : std::nullopt;
        TInfosPublipostageOVListe run(M);
        run.SetMediaMessage(MM::MM_Lettre);
        run.RemplirDonnees();
        ASSERT_EQ(run.NombreAffichagesSource(), 1) << c.equipe;
        EXPECT_EQ(run.TableGenresDestinatairesMessagePossibles(), std::vector<G>{c.genre}) << c.equipe;
        run.SetArticleMessageChoisi(c.genre, 5);
        run.ConstruireListeDestinataires(0, FA::FA_Tous);
        EXPECT_EQ(Destinataires(run), c.attendus) << c.equipe;
        EXPECT_EQ(run.Destinataire(0)->NumeroSupportType(), 5u);
    }
}

TEST_F(ActionsPublipostageOV, UnRelevedAbsencesOffreLesAbsencesEtLesParentsPourLesLettresSeulement)
{
    M.Genre = GL::GL_Eleve;
    M.Chemin = {QStringLiteral("ABSENCES"), QStringLiteral("ETUDIANTS"), QStringLiteral("RELEVEABSENCES")};
    const uint32_t lea = Eleve(QStringLiteral("Bernard"));
    M.S.L.Lignes[TypeListeImp::Eleves] = {{lea, 0}};
    struct TCas
    {
        MM media;
        bool absences;
        std::vector<G> genres;
    } const cas[] = {{MM::MM_Lettre, true, {G::GIM_Etudiant, G::GIM_Parent}}, {MM::MM_SMS, false, {G::GIM_Etudiant}}};
    for (const TCas& c : cas) {
        TInfosPublipostageOVListe run(M);
        run.SetMediaMessage(c.media);
        run.RemplirDonnees();
        EXPECT_EQ(run.EstPublipostagePourAbsences(), c.absences);
        EXPECT_EQ(run.TableGenresDestinatairesMessagePossibles(), c.genres);
        EXPECT_EQ(run.EstCategoriePossible(G::GIM_Etudiant, C::CM_Absence), c.absences);
    }
    // The same list elsewhere writes to students alone, without absences.
    M.Chemin[2] = QStringLiteral("LISTE");
    TInfosPublipostageOVListe run(M);
    run.RemplirDonnees();
    EXPECT_FALSE(run.EstPublipostagePourAbsences());
    EXPECT_EQ(run.TableGenresDestinatairesMessagePossibles(), std::vector<G>{G::GIM_Etudiant});
}

TEST_F(ActionsPublipostageOV, LesEtudiantsChoisisPrennentLaPlaceDeLeursParents)
{
    M.Genre = GL::GL_Eleve;
    M.Chemin = {QStringLiteral("ABSENCES"), QStringLiteral("ETUDIANTS"), QStringLiteral("RELEVEABSENCES")};
    const uint32_t lea = Eleve(QStringLiteral("Bernard"));
    const uint32_t zoe = Eleve(QStringLiteral("Zidane"));
    const uint32_t marc = Parent(QStringLiteral("Aubert"), true, lea);
    const uint32_t anne = Parent(QStringLiteral("Blanc"), false, lea);
    (void)Parent(QStringLiteral("Colin"), false, zoe);
    M.S.L.Lignes[TypeListeImp::Eleves] = {{lea, 0}, {zoe, 0}};
    M.Absences[lea] = {41, 40};
    TInfosPublipostageOVListe run(M);
    run.RemplirDonnees();

    // A student template: the students, each with his absences; no parent.
    run.SetArticleMessageChoisi(G::GIM_Etudiant, 3);
    run.ConstruireListeDestinataires(0, FA::FA_Tous);
    EXPECT_EQ(Destinataires(run), (std::vector<std::string>{"E" + std::to_string(lea), "E" + std::to_string(zoe)}));
    const auto* absences = run.Destinataire(0)->FindContexte<TContextePublipostageAbsence>();
    ASSERT_NE(absences, nullptr);
    EXPECT_EQ(absences->TableAbsences(), (VN{40, 41}));

    // A parents' template only: the parents who accept letters, each about his student; Anne,
    // who declined them, is not written to although Marc, of the same student, accepts.
    run.ResetMessagesChoisis();
    run.SetArticleMessageChoisi(G::GIM_Parent, 4);
    run.ConstruireListeDestinataires(0, FA::FA_Tous);
    EXPECT_EQ(Destinataires(run), (std::vector<std::string>{"P" + std::to_string(marc)}));
    EXPECT_EQ(run.FindDestinataire(G::GIM_Parent, anne), nullptr);
    ASSERT_NE(run.Destinataire(0)->FindContexte<TContextePublipostageEtudiant>(), nullptr);
    EXPECT_EQ(run.Destinataire(0)->FindContexte<TContextePublipostageEtudiant>()->NumeroEtudiant(), lea);
    const auto* absencesParent = run.Destinataire(0)->FindContexte<TContextePublipostageAbsence>();
    ASSERT_NE(absencesParent, nullptr);
    EXPECT_EQ(absencesParent->TableAbsences(), (VN{40, 41}));
}

TEST_F(ActionsPublipostageOV, UnCoursSAdresseAChacunUneFoisSansSauterLesEtudiantsDesGroupes)
{
    // Courses 1 and 2 share teacher 101; group 30 of course 1 holds student 7, group 31 of
    // course 2 holds 7 then 8: 8 comes after a student already addressed and is reached.
    M.S.Genres = {{101, R::Professeur}, {102, R::Professeur}, {30, R::Groupe}, {31, R::TD}, {70, R::Salle}};
    M.S.Eleves = {{30, {7}}, {31, {7, 8}}};
    M.Cours = {{1, {101, 30, 70}}, {2, {102, 101, 31}}};
    TInfosPublipostageOVCours run(M);
    run.Init({2, 1, 2});
    run.RemplirDonnees();
    EXPECT_TRUE(run.MultiTypeDestinataire());
    EXPECT_TRUE(run.ChoixDestinataireDirect());
    ASSERT_EQ(run.NombreAffichagesSource(), 1);
    EXPECT_EQ(run.AffichageSource(0)->GetDonneesPourFiltreAffichage(FA::FA_Selection), (VN{1, 2}));

    // Nothing chosen: nobody.
    EXPECT_EQ(run.ConstruireListeDestinataires(0, FA::FA_Selection), 0);

    run.SetArticleMessageChoisi(G::GIM_Enseignant, 5);
    run.SetArticleMessageChoisi(G::GIM_Etudiant, 6);
    run.ConstruireListeDestinataires(0, FA::FA_Selection);
    EXPECT_EQ(Destinataires(run), (std::vector<std::string>{"T101", "E7", "T102", "E8"}));
    // Each about the first course that reached him.
    const auto* cours = run.Destinataire(3)->FindContexte<TContextePublipostageCours>();
    ASSERT_NE(cours, nullptr);
    EXPECT_EQ(cours->NumeroCours(), 2u);
    EXPECT_EQ(run.Destinataire(0)->FindContexte<TContextePublipostageCours>()->NumeroCours(), 1u);

    // A base that does not manage students one by one writes to the teachers alone.
    M.ParEleves = false;
    run.ConstruireListeDestinataires(0, FA::FA_Selection);
    EXPECT_EQ(Destinataires(run), (std::vector<std::string>{"T101", "T102"}));

    // No course: no entry.
    TInfosPublipostageOVCours vide(M);
    vide.RemplirDonnees();
    EXPECT_EQ(vide.NombreAffichagesSource(), 0);
}

TEST_F(ActionsPublipostageOV, DisponibiliteDesActions)
{
    struct TCas
    {
        const char* nom;
        VN options;
        bool consultation, parEleves;
        uint32_t eleves;
        GL genre;
        const char* affichage;
        bool intervenants, salleEmail, attendu;
    } const cas[] = {
        {"sans options", {}, false, true, 0, GL::GL_Professeur, "LISTE", false, false, true},
        {"consultation", {}, true, true, 1, GL::GL_Professeur, "LISTE", false, false, false},
        {"etudiants", {0}, false, true, 3, GL::GL_Eleve, "LISTE", false, false, true},
        {"sans etudiant", {0}, false, true, 0, GL::GL_Eleve, "LISTE", false, false, false},
        {"pas par etudiants", {0}, false, false, 3, GL::GL_Eleve, "LISTE", false, false, false},
        {"intervenants", {1}, false, true, 0, GL::GL_Classe, "INTERVENANT", true, false, true},
        {"intervenants ailleurs", {1}, false, true, 0, GL::GL_Classe, "LISTE", true, false, false},
        {"sans intervenant", {1}, false, true, 0, GL::GL_Salle, "INTERVENANT", false, false, false},
        {"intervenants des professeurs", {1}, false, true, 0, GL::GL_Professeur, "INTERVENANT", true, false, false},
        {"responsables de salles", {2}, false, true, 0, GL::GL_Salle, "LISTE", false, true, true},
        {"salles sans adresse", {2}, false, true, 0, GL::GL_Salle, "LISTE", false, false, false},
    };
    for (const TCas& c : cas) {
        M.Consultation = c.consultation;
        M.ParEleves = c.parEleves;
        M.Eleves = c.eleves;
        M.Genre = c.genre;
        M.Chemin[2] = QString::fromLatin1(c.affichage);
        M.AvecIntervenants = c.intervenants;
        M.SalleEmail = c.salleEmail;
        TSXActionPublipostageCourrierOV courrier(M, nullptr, c.options, nullptr);
        TSXActionPublipostageSMSOV sms(M, nullptr, c.options, nullptr);
        EXPECT_EQ(courrier.IsEnabled(), c.attendu) << c.nom;
        EXPECT_EQ(sms.IsEnabled(), c.attendu) << c.nom;
    }
}

TEST_F(ActionsPublipostageOV, LesEtiquettesPassentLeRunAuDialogueDesEtiquettes)
{
    M.S.L.Lignes[TypeListeImp::Professeurs] = {{101, 0}};
    TSXActionPublipostageEtiquette etiquettes(M, [this] { return FairePossede<TInfosPublipostageOVListe>(M); }, {});
    EXPECT_EQ(etiquettes.GetMediaMessage(), MM::MM_Lettre);
    EXPECT_TRUE(etiquettes.Traitement(nullptr));
    EXPECT_EQ(M.SourcesEtiquettes, std::vector<int>{1});
}

} // namespace
} // namespace orv

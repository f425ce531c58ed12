// The room replacement of the course sheet on a base the program opened: the program started on
// a copy of the reference base, a guest connected (a guest administers nothing, so a course
// protected by its owner is protected against him, but he holds the right to the rooms of
// protected courses), a few courses made in a committed transaction, then the course service of
// the base's list replaces room A by room B on weeks 1 to 6 over a simple course, a protected
// course and a child of a family. The rooms change on the processed weeks only, the protected
// course's room included (nothing fails), the family is merged back, the
// destinations come once each in increasing order, and the change reaches the base file as
// appended commands: a copy of the file taken then and opened again holds the same rooms.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "business/services/ServiceCours.h"
#include "controls/socle/MessageOzm.h"
#include "core/serialisation/Resultat.h"
#include "data/base/NetBaseTrans.h"
#include "data/basexi/ListeNetBases.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "runtime/application/CmdLine.h"
#include "runtime/application/InstanceUnique.h"
#include "runtime/testing/ApplicationEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationParenteCours.h"
#include "users/ecrans/Login.h"
#include "users/parametres/EtatSession.h"
#include "values/testing/DomaineEssai.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace orv;

namespace {

// Names no article of the reference base carries.
const QString NomSalleA = QStringLiteral("Remplacement A");
const QString NomSalleB = QStringLiteral("Remplacement B");

// The courses of the scenario, made in one committed transaction.
struct TCoursRemplacement
{
    uint32_t SalleA = 0, SalleB = 0;
    uint32_t Simple = 0;  // weeks 1-10 in room A
    uint32_t Protege = 0; // weeks 1-10 in room A, protected by another user
    uint32_t Pere = 0;
    uint32_t Fils1 = 0;   // weeks 1-5 in room A
    uint32_t Fils2 = 0;   // weeks 6-10 in room B, at the same place as Fils1
};

uint32_t CreerSalle(TBaseXiOV& ABase, const QString& ANom)
{
    TypeRessource r;
    ABase.XiRessource()->InitialiserRessource(r, TypeGenreRessource::Salle);
    r.Nom = ANom;
    r.NombreSalles = 1;
    return ABase.XiRessource()->CreerCS(r);
}

uint32_t CreerCours(TBaseXiOV& ABase, TypeParenteCours AParente, uint32_t APlace, const TypeDomaine& ASemaines)
{
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = AParente;
    c.Etat = TypeEtatCours::Pose;
    c.Place = APlace;
    c.Duree = 1;
    c.DomaineCours = ASemaines;
    c.DomainePotentiel = ASemaines;
    c.NombreSemaines = ASemaines.NombreSemaines();
    c.EstVisualisable = true;
    c.DansDomaine = true;
    return ABase.XiCours()->CreerCS(c);
}

void Relier(TBaseXiOV& ABase, uint32_t ACours, uint32_t ASalle, const TypeDomaine& ASemaines)
{
    TypeRelationCours r;
    ABase.XiRelationCours()->InitialiserArticle(r);
    r.NumeroCours = ACours;
    r.NumeroRessource = ASalle;
    r.Genre = TypeGenreRessource::Salle;
    r.DomaineRelation = ASemaines;
    (void)ABase.XiRelationCours()->CreerCS(r);
}

TCoursRemplacement CreerCoursRemplacement(TNetBaseTrans& ANet, TBaseXiOV& ABase)
{
    TCoursRemplacement c;
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    c.SalleA = CreerSalle(ABase, NomSalleA);
    c.SalleB = CreerSalle(ABase, NomSalleB);
    c.Simple = CreerCours(ABase, TypeParenteCours::CoursSimple, 2, test::Intervalle(1, 10));
    Relier(ABase, c.Simple, c.SalleA, test::Intervalle(1, 10));
    c.Protege = CreerCours(ABase, TypeParenteCours::CoursSimple, 4, test::Intervalle(1, 10));
    Relier(ABase, c.Protege, c.SalleA, test::Intervalle(1, 10));
    TypeCopieUtilisateur proprietaire{0, 0, QStringLiteral("Propriétaire du cours"), 0};
    TypeCours protege = ABase.XiCours()->Get(c.Protege);
    protege.Protection = TypeProtectionAcces::AccesProtege;
    protege.Proprietaire = ABase.XiCopieUtilisateur()->CreerCS(proprietaire);
    ABase.XiCours()->ModifierCS(c.Protege, protege);
    c.Pere = CreerCours(ABase, TypeParenteCours::CoursPere, 6, test::Intervalle(1, 10));
    c.Fils1 = CreerCours(ABase, TypeParenteCours::CoursFils, 6, test::Intervalle(1, 5));
    c.Fils2 = CreerCours(ABase, TypeParenteCours::CoursFils, 6, test::Intervalle(6, 10));
    for (uint32_t fils : {c.Fils1, c.Fils2}) {
        TypeRelationParenteCours parente{0, c.Pere, fils};
        (void)ABase.XiRelationParenteCours()->CreerCS(parente);
    }
    Relier(ABase, c.Fils1, c.SalleA, test::Intervalle(1, 5));
    Relier(ABase, c.Fils2, c.SalleB, test::Intervalle(6, 10));
    Relier(ABase, c.Pere, c.SalleA, test::Intervalle(1, 5));
    Relier(ABase, c.Pere, c.SalleB, test::Intervalle(6, 10));
    t->Commit();
    return c;
}

// The rooms A and B in every course, found by name: for each relation, the room, the course's
// kinship, place and protection, and the relation's weeks; sorted.
QStringList SallesDesCours(TBaseXiOV& ABase)
{
    QStringList r;
    for (uint32_t salle : ABase.XiRessource()->NumerosArticles()) {
        const TypeRessource s = ABase.XiRessource()->Get(salle);
        if (s.Genre != TypeGenreRessource::Salle || (s.Nom != NomSalleA && s.Nom != NomSalleB))
            continue;
        for (uint32_t n : ABase.XiRelationCours()->ListeRelationsDeRessource(salle)) {
            const TypeRelationCours relation = ABase.XiRelationCours()->Get(n);
            const TypeCours c = ABase.XiCours()->Get(relation.NumeroCours);
            r << QStringLiteral("%1 parente %2 place %3 protection %4 %5")
                     .arg(s.Nom)
                     .arg(int(c.ParenteCours))
                     .arg(c.Place)
                     .arg(int(c.Protection))
                     .arg(relation.DomaineRelation.EnChaine());
        }
    }
    r.sort();
    return r;
}

QByteArray LireFichier(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The number of commands appended after the base's image.
qsizetype NombreCommandes(const QByteArray& AFichier)
{
    return AFichier.count(QByteArray("\x03\x00\x00\x00" "CMD", 7));
}

class RemplacementSallesBaseOuverte : public ::testing::Test
{
public:
    void SetUp() override { ASSERT_TRUE(FProgramme.Preparer()); }

    // Runs the program on the base with the guest connected; APendant runs once the loop turns,
    // on the opened base.
    int32_t Executer(const QString& ABase, const std::function<void(TNetBaseTrans&, TBaseXiOV&)>& APendant)
    {
        const int32_t code = FProgramme.Executer(ABase, APendant);
        EXPECT_TRUE(FProgramme.BaseOuverte) << "la base n'est pas ouverte";
        return code;
    }

    test::TFauxDialogues FDialogues;
    test::TProgrammeSurBaseEssai FProgramme{mrOk};
};

} // namespace

TEST_F(RemplacementSallesBaseOuverte, LesSallesRemplaceesAtteignentLeFichierDeLaBase)
{
    const QString copie = FProgramme.Dossier.filePath(QStringLiteral("relue.orv"));
    QStringList sallesApres;
    const int32_t code = Executer(FProgramme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const TCoursRemplacement c = CreerCoursRemplacement(ANet, ABase);
        const QByteArray avant = LireFichier(FProgramme.Base);
        ASSERT_GT(NombreCommandes(avant), 0) << "la création des cours n'a pas atteint le fichier";

        const IPtr<IServiceCours> service = DonnerServiceCours(ANet.ProxiesServicesLocaux());
        ASSERT_TRUE(service);
        TTableauNumeros destinations;
        const IPtr<IResultat> r =
            service->RemplacerRessourcesPourTableau({c.Simple, c.Protege, c.Fils1}, destinations, c.SalleA, {c.SalleB},
                                                    test::Intervalle(1, 6), false, TypeOptionOperationTableau::OOT_ContinuerSiErreur);

        // No course failed.
        EXPECT_TRUE(!r || r->NombreFils() == 0);

        // Room B on the processed weeks only, in the protected course as well: the guest may
        // manage the rooms of protected courses.
        EXPECT_EQ(ABase.XiRelationCours()->GetDomaineDeCoursEtRessource(c.Simple, c.SalleB), test::Intervalle(1, 6));
        EXPECT_EQ(ABase.XiRelationCours()->GetDomaineDeCoursEtRessource(c.Simple, c.SalleA), test::Intervalle(7, 10));
        EXPECT_EQ(ABase.XiRelationCours()->GetDomaineDeCoursEtRessource(c.Protege, c.SalleB), test::Intervalle(1, 6));
        EXPECT_EQ(ABase.XiRelationCours()->GetDomaineDeCoursEtRessource(c.Protege, c.SalleA), test::Intervalle(7, 10));

        // The two children, now alike, are merged back and the family ends in one simple course
        // in room B on weeks 1 to 10.
        const TTableauNumeros familles = {c.Pere, c.Fils1, c.Fils2};
        uint32_t famille = 0;
        for (uint32_t n : destinations)
            if (std::find(familles.begin(), familles.end(), n) != familles.end())
                famille = n;
        ASSERT_NE(famille, 0u);
        const TypeCours fin = ABase.XiCours()->Get(famille);
        EXPECT_EQ(fin.ParenteCours, TypeParenteCours::CoursSimple);
        EXPECT_EQ(fin.DomaineCours, test::Intervalle(1, 10));
        EXPECT_EQ(fin.Place, 6u);
        EXPECT_EQ(ABase.XiRelationCours()->GetDomaineDeCoursEtRessource(famille, c.SalleB), test::Intervalle(1, 10));
        EXPECT_TRUE(ABase.XiRelationCours()->GetDomaineDeCoursEtRessource(famille, c.SalleA).EstVide());
        uint32_t restants = 0;
        for (uint32_t n : familles)
            restants += ABase.XiCours()->Existe(n) ? 1 : 0;
        EXPECT_EQ(restants, 1u);

        // The courses the given ones end in, once each and ascending.
        TTableauNumeros attendues{c.Simple, c.Protege, famille};
        std::sort(attendues.begin(), attendues.end());
        EXPECT_EQ(destinations, attendues);

        // The change is appended to the base file as commands after those of the creation.
        const QByteArray apres = LireFichier(FProgramme.Base);
        EXPECT_GT(apres.size(), avant.size());
        EXPECT_GT(NombreCommandes(apres), NombreCommandes(avant));
        EXPECT_TRUE(apres.startsWith(avant));
        sallesApres = SallesDesCours(ABase);
        ASSERT_TRUE(QFile::copy(FProgramme.Base, copie));
    });
    EXPECT_EQ(code, 0) << FProgramme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(sallesApres.size(), 5) << sallesApres.join(QLatin1Char('|')).toStdString();

    // The file as it stood after the replacement: reading it replays the commands.
    QStringList sallesRelues;
    QFile::setPermissions(copie, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(Executer(copie, [&](TNetBaseTrans&, TBaseXiOV& ABase) { sallesRelues = SallesDesCours(ABase); }), 0);
    EXPECT_EQ(sallesRelues, sallesApres);
}

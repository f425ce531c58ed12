// The subject tick dialog's steps over two teachers: the ticks a subject starts with, the click
// cycle, what the validation sends, and a refused addition that leaves the others going on.

#include "screens/listes/edition/MatieresRessources.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "business/testing/ServicesEssai.h"
#include "domain/matieres/Matiere.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/selectionmatieres/SelectionPourMatiere.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Refuses (raises) the addition of one subject.
class TServiceRessourceMatiereRefusee : public test::TServiceRessourceFaux
{
public:
    // The subject number written as text, because it is compared with the second argument of the
    // recorded call.
    QString MatiereRefusee;

protected:
    IPtr<IResultat> Recevoir(const test::TAppelEssai& AAppel) override
    {
        if (AAppel.Operation == QStringLiteral("AjouterMatiereAuTableau") && AAppel.Arguments.value(1) == MatiereRefusee) {
            // Noted before raising, so a refused call still appears in the journal and in
            // Operations().
            Journal << AAppel.Texte();
            throw EInvalidOperation(QStringLiteral("refusé"));
        }
        return test::TServiceRessourceFaux::Recevoir(AAppel);
    }
};

// Durand teaches Maths and Français, Martin only Français, and nobody Anglais, which gives the
// three starting ticks: grey, green and none. The table is created empty; each test fills it after
// setting its context.
class MatieresRessources : public testing::Test
{
protected:
    void SetUp() override
    {
        Services.EnregistrerTout();
        // Registered after the full set, so that this service is the one answering the resource
        // calls.
        Services.Enregistrer<IServiceRessource>(Ressource.get());
        Services.Attacher(F.Base);
        Maths = F.Matiere(QStringLiteral("Maths"));
        Francais = F.Matiere(QStringLiteral("Français"));
        Anglais = F.Matiere(QStringLiteral("Anglais"));
        F.RelationMatiere(F.Durand, Maths, 0);
        F.RelationMatiere(F.Durand, Francais, 0);
        F.RelationMatiere(F.Martin, Francais, 0);
        Table = CreerSelectionPourMatiere();
    }
    // The row of a subject.
    uint32_t Ligne(uint32_t AMatiere)
    {
        for (const uint32_t n : Table->NumerosArticles())
            if (Table->Get(n).NoElement == AMatiere)
                return n;
        // No row carries the subject; the filtering test relies on this 0.
        return 0;
    }
    // A copy of the row as it is now, so it has to be asked for again after each click.
    TypeSelecPourMatiere Contenu(uint32_t AMatiere) { return Table->Get(Ligne(AMatiere)); }

    test::TBaseEssaiRelations F;
    test::TServicesEssai Services;
    IPtr<TServiceRessourceMatiereRefusee> Ressource = CreerPartage<TServiceRessourceMatiereRefusee>();
    test::TDialoguesEssai Dialogues;
    Possede<TXiSelecPourMatiere> Table;
    // Built from F, which must therefore stay declared above it.
    const std::set<uint32_t> Professeurs{F.Durand, F.Martin};
    TContexteMatieresRessources Contexte;
    uint32_t Maths = 0, Francais = 0, Anglais = 0;
};

TEST_F(MatieresRessources, UneMatiereDeLUnDesDeuxCommenceGriseEtCycleAuClic)
{
    ASSERT_TRUE(RemplirSelectionMatieres(*F.Base, *Table, Professeurs, Contexte));
    EXPECT_TRUE(Contenu(Maths).EstCocheGris);
    EXPECT_FALSE(Contenu(Maths).EstCocheVerte);
    EXPECT_TRUE(Contenu(Francais).EstCocheVerte);
    EXPECT_FALSE(Contenu(Anglais).EstCocheVerte || Contenu(Anglais).EstCocheGris);

    // Grey → none → green.
    BasculerCocheOuDeploiementMatiere(*Table, Ligne(Maths));
    EXPECT_FALSE(Contenu(Maths).EstCocheVerte || Contenu(Maths).EstCocheGris);
    EXPECT_TRUE(Contenu(Maths).AEteModifie);
    ASSERT_TRUE(AppliquerSelectionMatieres(*F.Base, *Table, Professeurs));
    // The set hands the teachers over in ascending order, whichever of the two was created first.
    const QString profs = QStringLiteral("[%1,%2]").arg(std::min(F.Durand, F.Martin)).arg(std::max(F.Durand, F.Martin));
    // Maths alone is sent: Français is green too but was not clicked.
    EXPECT_EQ(Ressource->Journal, QStringList{QStringLiteral("EnleverMatieresAuTableau(%1,[%2],o1)").arg(profs).arg(Maths)});

    // The table is not refilled between the two validations: Maths is still marked changed and has
    // no tick, so one click makes it green.
    Ressource->Journal.clear();
    BasculerCocheOuDeploiementMatiere(*Table, Ligne(Maths));
    EXPECT_TRUE(Contenu(Maths).EstCocheVerte);
    ASSERT_TRUE(AppliquerSelectionMatieres(*F.Base, *Table, Professeurs));
    ASSERT_EQ(Ressource->Journal.size(), 1);
    EXPECT_TRUE(Ressource->Journal.front().startsWith(QStringLiteral("AjouterMatiereAuTableau(%1,%2,").arg(profs).arg(Maths)));
    // One showing for the removal and one for the addition.
    EXPECT_EQ(Dialogues.Patience.count(QStringLiteral("afficher")), 2) << "each call behind the waiting box";
}

// The rows' headings follow the sort the host keeps (by name without one): a subject named Z… and
// coded A… falls under Z by name and under A by code.
TEST_F(MatieresRessources, LesRubriquesSuiventLeTriDeLHote)
{
    TypeMatiere m;
    F.Base->XiMatiere()->InitialiserArticle(m);
    m.Libelle = QStringLiteral("Zoologie");
    m.CodeMatiere = QStringLiteral("AZ");
    const uint32_t zoologie = F.Base->XiMatiere()->CreerCS(m);
    int32_t parCode = TriSelectionParCode, parNom = TriSelectionParNom;
    const struct
    {
        const char* Nom;
        int32_t* Tri;
        QChar Rubrique;
    } cas[] = {{"no sort kept", nullptr, QLatin1Char('Z')},
               {"the host's sort by name", &parNom, QLatin1Char('Z')},
               {"the host's sort by code", &parCode, QLatin1Char('A')}};
    // Each case refills the same table, which RemplirSelectionMatieres empties first, so no
    // heading is left over from the case before.
    for (const auto& c : cas) {
        Contexte.TriMatieres = c.Tri;
        ASSERT_TRUE(RemplirSelectionMatieres(*F.Base, *Table, Professeurs, Contexte)) << c.Nom;
        EXPECT_TRUE(Contenu(zoologie).RangDuTri.startsWith(c.Rubrique)) << c.Nom << ": " << Contenu(zoologie).RangDuTri.toStdString();
    }
}

TEST_F(MatieresRessources, UnAjoutRefuseAlerteEtLesAutresMatieresSuivent)
{
    ASSERT_TRUE(RemplirSelectionMatieres(*F.Base, *Table, Professeurs, Contexte));
    Ressource->MatiereRefusee = QString::number(Anglais);
    BasculerCocheOuDeploiementMatiere(*Table, Ligne(Anglais)); // none → green, refused
    BasculerCocheOuDeploiementMatiere(*Table, Ligne(Maths));   // grey → none
    BasculerCocheOuDeploiementMatiere(*Table, Ligne(Maths));   // none → green
    BasculerCocheOuDeploiementMatiere(*Table, Ligne(Francais)); // green → none
    // One refusal is enough for false, although the other calls succeed.
    EXPECT_FALSE(AppliquerSelectionMatieres(*F.Base, *Table, Professeurs));
    // Two additions, Maths and the refused Anglais, then the removal: the refusal stops neither
    // kind of call.
    EXPECT_EQ(Ressource->Operations(),
              (QStringList{QStringLiteral("AjouterMatiereAuTableau"), QStringLiteral("AjouterMatiereAuTableau"),
                           QStringLiteral("EnleverMatieresAuTableau")}));
    // Told once, by the screen, with the service's reason.
    EXPECT_EQ(Dialogues.Textes, QStringList{QStringLiteral("Echec à la création de la relation ressource matière\nrefusé")});
    // Only Français is removed: Maths passed through "none" but ended green, and the state at
    // validation is what counts.
    EXPECT_TRUE(Ressource->Journal.last().contains(QStringLiteral(",[%1],").arg(Francais)));
}

TEST_F(MatieresRessources, LeFiltrageEtLaCaseDesExtraitesChoisissentLesLignes)
{
    // The filter and the box act differently: Anglais, hidden by the filter, gets no row at all,
    // while Français, merely not extracted, keeps its row with EstExtrait false.
    Contexte.FiltrageActif = true;
    Contexte.MatiereVisible = [this](uint32_t m) { return m != Anglais; };
    Contexte.CaseExtraits = true;
    Contexte.MatiereExtraiteEtVisible = [this](uint32_t m) { return m == Maths; };
    ASSERT_TRUE(RemplirSelectionMatieres(*F.Base, *Table, Professeurs, Contexte));
    EXPECT_EQ(Ligne(Anglais), 0u) << "hidden by the filtering";
    EXPECT_TRUE(Contenu(Maths).EstExtrait);
    EXPECT_FALSE(Contenu(Francais).EstExtrait);
    // No resource: nothing to edit.
    EXPECT_FALSE(ModifierMatieresRessources(*F.Base, {}, Contexte));
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// The filter hides every subject, so the table stays empty and the function returns before it
// builds the dialog; that is why this test can call it whole.
TEST_F(MatieresRessources, SansMatiereAMontrerUneInformationEtRien)
{
    Contexte.FiltrageActif = true;
    Contexte.MatiereVisible = [](uint32_t) { return false; };
    EXPECT_FALSE(ModifierMatieresRessources(*F.Base, {F.Durand}, Contexte));
    EXPECT_EQ(Dialogues.Textes, QStringList{Txt_(u"EcrSelecPasElementCorrespondantSelection")});
    EXPECT_EQ(Dialogues.Types, QList<TOzMMsgDlgType>{TOzMMsgDlgType::MDTInformation});
    // Leaving this early also means that nothing was sent to the resource service.
    EXPECT_TRUE(Ressource->Journal.isEmpty());
}

} // namespace
} // namespace orv

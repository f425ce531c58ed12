// The students' check of the base verification on a copy of the reference base the program
// opened: once a student is put in both TDs of one partition of a class that links its parts by
// students, the check reports the problem (its dialog of the students in common is shown);
// before, nothing. The reference base keeps faults of its own that the verification service
// reports first (its tests need them), so the check is asked of the verification's environment,
// the step the verification runs once the service found nothing.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/gestionmenus/EnvironnementVerificationProgramme.h"
#include "data/base/NetBaseTrans.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "operations/coherence/VerificationBaseAvecPatience.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ElevesEnCommunRegles.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The dialog of the pairs, counted and left at once.
class TFicheElevesEnCommunComptee : public IFicheElevesEnCommuns
{
public:
    explicit TFicheElevesEnCommunComptee(int& AAffichages) : FAffichages(AAffichages) {}
    void AfficherElevesEnCommun(TypeBilanElevesEnCommun&) override { ++FAffichages; }

private:
    int& FAffichages;
};

uint32_t RessourceDeNom(TBaseXiOV& ABase, TypeGenreRessource AGenre, const QString& ANom)
{
    for (const uint32_t n : ABase.XiRessource()->NumerosArticles()) {
        const TypeRessource r = ABase.XiRessource()->Get(n);
        if (r.Genre == AGenre && r.Nom == ANom)
            return n;
    }
    return 0;
}

} // namespace

TEST(VerificationElevesBaseOuverte, UnEleveDansDeuxTDDUnePartitionEstSignale)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool avant = true, apres = false, verification = false;
    int affichages = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TEnvironnementVerificationProgramme environnement(
            ABase, [] { return nullptr; }, {},
            [&affichages] { return FairePossede<TFicheElevesEnCommunComptee>(affichages); });
        avant = environnement.VerifierCoherenceEleves(false);

        const uint32_t classe = RessourceDeNom(ABase, TypeGenreRessource::Classe, QStringLiteral("3A"));
        const std::vector<uint32_t> eleves = ABase.XiEleve()->NumerosArticles();
        ASSERT_NE(classe, 0u);
        ASSERT_FALSE(eleves.empty());
        {
            // A partition of two TDs of 3A, unlinked, and the student in both.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeRessource c = ABase.XiRessource()->Get(classe);
            c.LiensSelonEleves = true;
            ABase.XiRessource()->ModifierCS(classe, c);
            TypePartition partition;
            ABase.XiPartition()->InitialiserArticle(partition);
            partition.Nom = QStringLiteral("Ateliers");
            partition.NumeroClasse = classe;
            const uint32_t numeroPartition = ABase.XiPartition()->CreerCS(partition);
            std::vector<uint32_t> inscrits{classe};
            for (const char* nom : {"3A Atelier 1", "3A Atelier 2"}) {
                TypeRessource td;
                ABase.XiRessource()->InitialiserRessource(td, TypeGenreRessource::TD);
                td.Nom = QString::fromLatin1(nom);
                const uint32_t numero = ABase.XiRessource()->CreerCS(td);
                TypeRelationRessourcePartition rp;
                ABase.XiRelationRessourcePartition()->InitialiserArticle(rp);
                rp.NumeroRessource = numero;
                rp.NumeroPartition = numeroPartition;
                (void)ABase.XiRelationRessourcePartition()->CreerCS(rp);
                TypeRelationRessources rr;
                ABase.XiRelationRessources()->InitialiserArticle(rr);
                rr.GenreRessource1 = TypeGenreRessource::Classe;
                rr.NumeroRessource1 = classe;
                rr.GenreRessource2 = TypeGenreRessource::TD;
                rr.NumeroRessource2 = numero;
                rr.NomRessource2 = td.Nom;
                rr.EstExtrait = rr.EstVisualisable = true;
                (void)ABase.XiRelationRessources()->CreerCS(rr);
                inscrits.push_back(numero);
            }
            for (const uint32_t r : inscrits) {
                TypeRelationRessourceEleve re;
                ABase.XiRelationRessourceEleve()->InitialiserArticle(re);
                re.NumeroEleve = eleves.front();
                re.NumeroRessource = r;
                re.GenreRessource = ABase.XiRessource()->GenreRessourceNumero(r);
                (void)ABase.XiRelationRessourceEleve()->CreerCS(re);
            }
            t->Commit();
        }
        apres = environnement.VerifierCoherenceEleves(false);
        const TStatutOu<TBilanVerificationBase> bilan =
            VerifierBaseAvecPatience(ABase, TypeGenreVerification::AvecExtraction, {}, nullptr, &environnement);
        EXPECT_TRUE(bilan) << bilan.Message().toStdString();
        verification = bilan && bilan.Valeur().Probleme;
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_FALSE(avant);
    EXPECT_TRUE(apres);
    EXPECT_TRUE(verification);
    EXPECT_EQ(affichages, 1);
}

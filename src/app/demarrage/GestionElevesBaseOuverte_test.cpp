// The students module switched on and off by the establishment settings' world on a copy of the
// reference base the program opened, through the students module's own procedures:
// - switched on while a student follows both TDs of one partition of a class that links its parts
//   by students, the check of the students in common shows its dialog, and cancelling that
//   dialog refuses the change;
// - switched off: "Non" to the first question changes nothing and refuses; "Oui" without the
//   deletion box makes the mandatory links optional and keeps the students; "Oui" with the box
//   ticked and the second question answered "Oui" deletes every student.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/etablissement/MondeEtablissementProgramme.h"
#include "data/base/NetBaseTrans.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "presentation/confirmations/EcrConfi.h"
#include "rules/ressources/ElevesEnCommunRegles.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>

using namespace orv;

namespace {

// The students-in-common dialog: counted, and left cancelled or not as the test says.
class TFicheElevesEnCommunReponse : public IFicheElevesEnCommuns
{
public:
    TFicheElevesEnCommunReponse(int& AAffichages, bool AAnnuler) : FAffichages(AAffichages), FAnnuler(AAnnuler) {}
    void AfficherElevesEnCommun(TypeBilanElevesEnCommun& ABilan) override
    {
        ++FAffichages;
        ABilan.Annule = FAnnuler;
    }

private:
    int& FAffichages;
    bool FAnnuler;
};

uint32_t LiensObligatoires(TBaseXiOV& ABase)
{
    uint32_t n = 0;
    for (const uint32_t l : ABase.XiLiensPartie()->NumerosArticles())
        n += ABase.XiLiensPartie()->Get(l).Obligatoire ? 1 : 0;
    return n;
}

// Two unlinked TDs of a new partition of the class and a student in both; their numbers.
std::pair<uint32_t, uint32_t> EleveDansDeuxTD(TNetBaseTrans& ANet, TBaseXiOV& ABase, uint32_t AClasse, uint32_t AEleve)
{
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    TypeRessource c = ABase.XiRessource()->Get(AClasse);
    c.LiensSelonEleves = true;
    ABase.XiRessource()->ModifierCS(AClasse, c);
    TypePartition partition;
    ABase.XiPartition()->InitialiserArticle(partition);
    partition.Nom = QStringLiteral("Ateliers");
    partition.NumeroClasse = AClasse;
    const uint32_t numeroPartition = ABase.XiPartition()->CreerCS(partition);
    std::vector<uint32_t> inscrits{AClasse};
    for (const char* nom : {"Atelier 1", "Atelier 2"}) {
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
        rr.NumeroRessource1 = AClasse;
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
        re.NumeroEleve = AEleve;
        re.NumeroRessource = r;
        re.GenreRessource = ABase.XiRessource()->GenreRessourceNumero(r);
        (void)ABase.XiRelationRessourceEleve()->CreerCS(re);
    }
    t->Commit();
    return {inscrits[1], inscrits[2]};
}

} // namespace

TEST(GestionElevesBaseOuverte, LesProceduresDuModuleEtudiants)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    // The boxes' answers in order, each with the state its check box is left in.
    std::deque<std::pair<int32_t, bool>> reponses;
    int boites = 0;
    bool annuleeRefusee = false, accepteeSansAnnulation = false, nonRefuse = false, nonGarde = false,
         sansCaseAccepte = false, sansCaseGardeEleves = false, liensFacultatifs = false, avecCaseAccepte = false,
         tousSupprimes = false;
    int affichages = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        HookOzmMessage() = [&](bool, const QString& AMessage, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons,
                               QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
            ++boites;
            programme.Messages << AMessage;
            if (reponses.empty())
                return int32_t(mrOk);
            const auto [reponse, cochee] = reponses.front();
            reponses.pop_front();
            EtatsBoitesConfirmation()[1] = cochee;
            return reponse;
        };
        uint32_t classe = 0;
        for (const uint32_t n : ABase.XiRessource()->NumerosArticlesDeGenre(TypeGenreRessource::Classe, false, false))
            if (classe == 0)
                classe = n;
        const std::vector<uint32_t> eleves = ABase.XiEleve()->NumerosArticles();
        ASSERT_NE(classe, 0u);
        ASSERT_FALSE(eleves.empty());
        const auto [td1, td2] = EleveDansDeuxTD(ANet, ABase, classe, eleves.front());

        // Switched on: the check finds the student shared by the two TDs.
        for (const bool annuler : {true, false}) {
            TProceduresElevesEtablissement procedures;
            procedures.CreationFiche = [&affichages, annuler] {
                return FairePossede<TFicheElevesEnCommunReponse>(affichages, annuler);
            };
            Possede<IMondeEtablissement> monde = CreerMondeEtablissementProgramme([&ABase] { return &ABase; }, std::move(procedures));
            const int avant = affichages;
            const bool accepte = monde->ActiverGestionEleves();
            if (affichages != avant + 1)
                continue;
            (annuler ? annuleeRefusee : accepteeSansAnnulation) = annuler ? !accepte : accepte;
        }

        // A mandatory link between the two TDs, which leaving the students module makes optional.
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeLiensPartie l;
            ABase.XiLiensPartie()->InitialiserArticle(l);
            l.Obligatoire = true;
            l.NumeroRessource1 = td1;
            l.NumeroRessource2 = td2;
            (void)ABase.XiLiensPartie()->CreerCS(l);
            t->Commit();
        }
        Possede<IMondeEtablissement> monde = CreerMondeEtablissementProgramme([&ABase] { return &ABase; });
        const size_t nombreEleves = ABase.XiEleve()->NumerosArticles().size();
        const uint32_t obligatoires = LiensObligatoires(ABase);
        ASSERT_GT(obligatoires, 0u);

        reponses = {{mrNo, true}};
        nonRefuse = !monde->ConfirmerDesactivationGestionEleves();
        nonGarde = ABase.XiEleve()->NumerosArticles().size() == nombreEleves && LiensObligatoires(ABase) == obligatoires;

        reponses = {{mrYes, false}};
        sansCaseAccepte = monde->ConfirmerDesactivationGestionEleves();
        sansCaseGardeEleves = ABase.XiEleve()->NumerosArticles().size() == nombreEleves;
        liensFacultatifs = LiensObligatoires(ABase) == 0;

        reponses = {{mrYes, true}, {mrYes, false}};
        const int boitesAvant = boites;
        avecCaseAccepte = monde->ConfirmerDesactivationGestionEleves() && boites == boitesAvant + 2;
        tousSupprimes = ABase.XiEleve()->NumerosArticles().empty();
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(affichages, 2) << "the check showed its dialog each time";
    EXPECT_TRUE(annuleeRefusee) << "a cancelled check refuses the students module";
    EXPECT_TRUE(accepteeSansAnnulation);
    EXPECT_TRUE(nonRefuse);
    EXPECT_TRUE(nonGarde);
    EXPECT_TRUE(sansCaseAccepte);
    EXPECT_TRUE(sansCaseGardeEleves);
    EXPECT_TRUE(liensFacultatifs);
    EXPECT_TRUE(avecCaseAccepte) << messages;
    EXPECT_TRUE(tousSupprimes) << messages;
}

// The teachers' import over bases built in the test, with the real resource services: which
// teacher a line names, what changes him and what the report counts, subjects by parallel lists,
// and a service that refuses.

#include "exchange/genres/enseignants/ImportProfesseur.h"

#include "business/testing/ServicesEssai.h"
#include "data/acces/EnveloppesPersonnes.h"
#include "data/testing/ServiceRessourceEssai.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "exchange/genres/enseignants/Module.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/recherche/RechercheMatieres.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/rapport/EntitePourRapport.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "runtime/application/ApplicationOV.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace orv {
namespace {

using TG = TypeGenreRessource;

// Serves the CAS identifier's change into the table and refuses every other call: an identifier
// stored before the teacher's record is refused.
class TServiceIdentifiantSeul : public TServiceRessourceEssaiSur<TObjetInterfacable>
{
public:
    explicit TServiceIdentifiantSeul(TXiRessource* ATable) : FTable(ATable) {}
    void ModifierIdentifiantCAS(uint32_t ANumeroRessource, const QString& AIdentifiantCAS) override
    {
        TypeRessource r = FTable->Get(ANumeroRessource);
        r.IdentifiantCAS = AIdentifiantCAS;
        FTable->ModifierCS(ANumeroRessource, r);
    }

private:
    TXiRessource* FTable;
};

enum class TypeServiceCas : uint8_t { Reel, RefusTotal, IdentifiantSeul };

struct TCasImportProfesseur
{
    const char* Nom;
    QStringList Colonnes;
    QStringList Ligne;
    TypeServiceCas Service;
    std::vector<TypeCodeValidationImportExport> Codes;
    // "Professeur" counted: creations, modifications.
    int32_t Creations;
    int32_t Modifications;
    // The teachers afterwards, "name first-name code cas uid email [subjects]", by number.
    QStringList Professeurs;
};

class ImportProfesseur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_exchange_genres_enseignants();
        DefinirVersionPaysCourante(uint8_t(TypePaysDistribution::FRANCE));
    }
    void TearDown() override { DefinirVersionPaysCourante(uint8_t(TypePaysDistribution::FRANCE)); }
};

// Martin Paul, code MP, CAS c1, UID u1, teaching Maths (code MA).
uint32_t Martin(test::TBaseImportOVEssai& B)
{
    const uint32_t p = B.Vide.Ressource(TG::Professeur, u"Martin"_qs);
    TypeRessource r = B.Base->XiRessource()->Get(p);
    r.Prenom = u"Paul"_qs;
    r.Code = u"MP"_qs;
    r.IdentifiantCAS = u"c1"_qs;
    r.Identifiant = u"u1"_qs;
    B.Base->XiRessource()->ModifierCS(p, r);
    const TypeReponseRecherche maths = TrouverOuCreerMatiere(B.Contexte(), u"Maths"_qs, u"MA"_qs);
    EXPECT_TRUE(TEnveloppesRessource::AjouterMatiere(*B.Base, p, maths.Numero, uint8_t(TG::Professeur)));
    return p;
}

QStringList ProfesseursDeLaBase(test::TBaseImportOVEssai& B)
{
    QStringList professeurs;
    TypeRessource masque;
    masque.Genre = TG::Professeur;
    std::vector<uint32_t> numeros = B.Base->XiRessource()->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros(masque, 1);
    std::sort(numeros.begin(), numeros.end());
    for (const uint32_t n : numeros) {
        const TypeRessource r = B.Base->XiRessource()->Get(n);
        if (r.Nom.isEmpty())
            continue;
        QStringList matieres;
        for (const uint32_t m : B.Base->XiRelationRessourceMatiere()->NumerosMatieresDeRessourceNumero(n))
            matieres << B.Base->XiMatiere()->Get(m).Libelle;
        std::sort(matieres.begin(), matieres.end());
        QStringList parties{r.Nom, r.Prenom, r.Code, r.IdentifiantCAS, r.Identifiant, r.Email,
                            matieres.isEmpty() ? QString() : QLatin1Char('[') + matieres.join(QLatin1Char(',')) + QLatin1Char(']')};
        parties.removeAll(QString());
        professeurs << parties.join(QLatin1Char(' '));
    }
    return professeurs;
}

TEST_F(ImportProfesseur, UneLigneSurLaBase)
{
    const QString martin = u"Martin Paul MP c1 u1 [Maths]"_qs;
    const std::vector<TCasImportProfesseur> cas{
        {"seulement un autre prénom pour un enseignant qui en a un : rien ne change",
         {"UID", "CODE", "PRENOM"}, {"u1", "MP", "Pierre"}, TypeServiceCas::Reel, {}, 0, 0, {martin}},
        {"un autre champ change : le prénom de la ligne est écrit avec lui",
         {"UID", "CODE", "PRENOM", "EMAIL"}, {"u1", "MP", "Pierre", "m@x.fr"}, TypeServiceCas::Reel, {}, 0, 1,
         {u"Martin Pierre MP c1 u1 m@x.fr [Maths]"_qs}},
        {"NEW_UID égal à celui enregistré : rien n'est compté",
         {"UID", "NEW_UID"}, {"u1", "u1"}, TypeServiceCas::Reel, {}, 0, 0, {martin}},
        {"NEW_CAS : l'identifiant CAS changé, une modification",
         {"CAS", "NEW_CAS"}, {"c1", "c2"}, TypeServiceCas::Reel, {}, 0, 1, {u"Martin Paul MP c2 u1 [Maths]"_qs}},
        {"MAT_ID de deux valeurs et MAT_NOM de trois : aucune matière affectée",
         {"NOM", "PRENOM", "MAT_ID", "MAT_NOM"}, {"Martin", "Paul", "m1,m2", "Physique,Chimie,SVT"},
         TypeServiceCas::Reel, {}, 0, 0, {martin}},
        {"des champs changent, toutes les matières déjà affectées : une modification",
         {"NOM", "PRENOM", "EMAIL", "MAT_NOM", "MAT_CODE"}, {"Martin", "Paul", "m@x.fr", "Maths", "MA"},
         TypeServiceCas::Reel, {}, 0, 1, {u"Martin Paul MP c1 u1 m@x.fr [Maths]"_qs}},
        {"une matière ajoutée seule : une modification",
         {"NOM", "PRENOM", "MAT_NOM"}, {"Martin", "Paul", "Physique"}, TypeServiceCas::Reel, {}, 0, 1,
         {u"Martin Paul MP c1 u1 [Maths,Physique]"_qs}},
        {"aucun enseignant de ce nom : créé avec ses matières, compté en création seulement",
         {"NOM", "PRENOM", "EMAIL", "MAT_NOM"}, {"Durand", "Anne", "a@x.fr", "Maths,Chimie"}, TypeServiceCas::Reel,
         {}, 1, 0, {martin, u"Durand Anne a@x.fr [Chimie,Maths]"_qs}},
        {"des clés qui se contredisent : refusée",
         {"CAS", "NOM", "CODE"}, {"c1", "Durand", "AD"}, TypeServiceCas::Reel, {CodeImportEnseignantRefuse, 32}, 0, 0,
         {martin}},
        {"le service refuse tout : refusée, rien ne change",
         {"UID", "NEW_CAS"}, {"u1", "c2"}, TypeServiceCas::RefusTotal, {CodeImportEnseignantRefuse, 32}, 0, 0, {martin}},
        {"l'enregistrement refusé après l'identifiant CAS : refusée, l'identifiant reste changé",
         {"UID", "NEW_CAS", "EMAIL"}, {"u1", "c2", "m@x.fr"}, TypeServiceCas::IdentifiantSeul,
         {CodeImportEnseignantRefuse, 32}, 0, 0, {u"Martin Paul MP c2 u1 [Maths]"_qs}},
    };
    for (const TCasImportProfesseur& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBaseImportOVEssai B;
        Martin(B);
        if (c.Service == TypeServiceCas::RefusTotal)
            test::EnregistrerService<IServiceRessource>(B.Liste,
                                                        CreerPartage<TServiceRessourceEssaiSur<TObjetInterfacable>>());
        if (c.Service == TypeServiceCas::IdentifiantSeul)
            test::EnregistrerService<IServiceRessource>(B.Liste,
                                                        CreerPartage<TServiceIdentifiantSeul>(B.Base->XiRessource()));
        Possede<TImportProfesseur> imp = Creer<TImportProfesseur>();
        imp->SetXiBase(B.Base);
        imp->SetRecherche(&B.Extraction, B.Parametres);
        TCorrespondanceImport correspondance(true);
        for (const QString& colonne : c.Colonnes)
            correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
        test::TSourceImportScriptee source(c.Colonnes, {c.Ligne});
        source.Options().SetSeparateurListe(QLatin1Char(','));
        test::TRapportErreursEssai rapport;
        EXPECT_EQ(imp->LancerImport(source, correspondance, rapport.Handler()), c.Codes.empty() ? 1 : 0);
        EXPECT_EQ(rapport.Codes(), c.Codes);
        const TEntitePourRapport* compte = imp->EntiteRapport(cles_rapport::Professeur);
        EXPECT_EQ(compte ? compte->NbCreation() : 0, c.Creations);
        EXPECT_EQ(compte ? compte->NbModification() : 0, c.Modifications);
        EXPECT_EQ(ProfesseursDeLaBase(B).join(u"\n"_qs).toStdString(), c.Professeurs.join(u"\n"_qs).toStdString());
    }
}

// Two teachers "ZZSONDE" without first name nor code, then a line of that name alone: a third
// is created and counted a homonym, not a teacher; when the teacher service still refuses the
// homonym (here for the user's rights), the line is refused with the service's reason.
TEST_F(ImportProfesseur, LeNomSeulDeDeuxHomonymesCreeUnTroisiemeOuDitPourquoiNon)
{
    const struct
    {
        const char* Nom;
        bool Refus;
        std::vector<TypeCodeValidationImportExport> Codes;
        int32_t Homonymes;
        size_t Sondes;
    } cas[] = {
        {"le service cree l'homonyme", false, {}, 1, 3},
        {"le service refuse l'homonyme", true, {CodeImportEnseignantRefuse, 32}, 0, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBaseImportOVEssai B;
        TypeRessource sonde;
        B.Base->XiRessource()->InitialiserRessource(sonde, TG::Professeur);
        sonde.Nom = u"ZZSONDE"_qs;
        B.Base->XiRessource()->CreerCS(sonde);
        B.Base->XiRessource()->CreerCS(sonde);
        if (c.Refus) {
            const IPtr<test::TServiceProfesseurEssai> refus = CreerPartage<test::TServiceProfesseurEssai>();
            refus->Levee = test::TypeLevee::RefusDroits;
            test::EnregistrerService<IServiceProfesseur>(B.Liste, refus);
        }
        Possede<TImportProfesseur> imp = Creer<TImportProfesseur>();
        imp->SetXiBase(B.Base);
        imp->SetRecherche(&B.Extraction, B.Parametres);
        TCorrespondanceImport correspondance(true);
        correspondance.Associer(u"NOM"_qs, imp->ChercherChampParNomRef(u"NOM"_qs));
        test::TSourceImportScriptee source({u"NOM"_qs}, {{u"ZZSONDE"_qs}});
        test::TRapportErreursEssai rapport;
        EXPECT_EQ(imp->LancerImport(source, correspondance, rapport.Handler()), c.Codes.empty() ? 1 : 0);
        EXPECT_EQ(rapport.Codes(), c.Codes);
        if (c.Refus) {
            ASSERT_FALSE(rapport.Reports.empty());
            EXPECT_EQ(rapport.Reports[0].Message, u"Droits insuffisants"_qs);
        }
        const TEntitePourRapport* homonymes = imp->EntiteRapport(cles_rapport::ProfHomonyme);
        EXPECT_EQ(homonymes ? homonymes->NbCreation() : 0, c.Homonymes);
        const TEntitePourRapport* professeurs = imp->EntiteRapport(cles_rapport::Professeur);
        EXPECT_EQ(professeurs ? professeurs->NbCreation() : 0, 0);
        const QStringList base = ProfesseursDeLaBase(B);
        EXPECT_EQ(size_t(base.count(u"ZZSONDE"_qs)), c.Sondes) << base.join(u"|"_qs).toStdString();
    }
}

TEST_F(ImportProfesseur, LaProvinceSeulementDansLaVersionItalienne)
{
    for (const auto pays : {TypePaysDistribution::FRANCE, TypePaysDistribution::ITALIE}) {
        SCOPED_TRACE(int(pays));
        DefinirVersionPaysCourante(uint8_t(pays));
        Possede<TImportProfesseur> imp = Creer<TImportProfesseur>();
        EXPECT_EQ(imp->ChercherChampParNomRef(u"PROVINCE"_qs) != nullptr, pays == TypePaysDistribution::ITALIE);
    }
}

} // namespace
} // namespace orv

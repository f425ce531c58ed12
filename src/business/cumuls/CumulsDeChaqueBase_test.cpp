// Each base keeps its own cumulated families, family cumulations and marked resources: a base
// recomputed while another is the open one counts with its own families and leaves the open
// base's table, families, marks and occupations as they were.

#include "business/cumuls/CumulsFamilles.h"
#include "business/cumuls/MiseAJourOccupation.h"
#include "business/cumuls/Module.h"
#include "business/cumuls/XiCumulFamille.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

#include <optional>

namespace orv {
namespace {

using R = test::TRemplissageBaseEssai;

// A teacher whose subject is in the rubric "T1" of a family "CFA", with a course of ADuree places
// (2 places an hour) on Mondays of weeks 1 to 4; the apprenticeship-centre mode as asked.
struct TBaseCfa
{
    uint32_t Cfa = 0, T1 = 0, Durand = 0;

    TBaseCfa(R& ARemplir, bool AModeCfa, uint32_t ADuree)
    {
        TBaseXiOV& b = *ARemplir.Base;
        b.ParametresConfiguration()->FActivationCFA = AModeCfa;
        TypeFamille f;
        b.XiFamille()->InitialiserArticle(f);
        f.Nom = QStringLiteral("CFA");
        f.Genres.Inclure(TypeGenreFamilles::GF_Matieres);
        Cfa = b.XiFamille()->CreerCS(f);
        b.XiFamille()->FNumeroFamilleCFA = Cfa;
        TypeSousFamille s;
        b.XiSousFamille()->InitialiserArticle(s);
        s.NumeroFamille = Cfa;
        s.Nom = QStringLiteral("T1");
        T1 = b.XiSousFamille()->CreerCS(s);
        TypeMatiere m;
        b.XiMatiere()->InitialiserArticle(m);
        m.CodeMatiere = QStringLiteral("ANG");
        m.Libelle = QStringLiteral("Anglais");
        const uint32_t anglais = b.XiMatiere()->CreerCS(m);
        TypeRelationFamille r;
        r.NumeroElement = anglais;
        r.GenreFamille = TypeGenreFamilles::GF_Matieres;
        r.NumeroFamille = Cfa;
        r.NumeroSousFamille = T1;
        b.XiRelationFamille()->CreerCS(r);
        Durand = ARemplir.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        const uint32_t cours = ARemplir.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, ADuree,
                                              R::Semaines(1, 4));
        ARemplir.RelationCours(cours, Durand, R::Semaines(1, 4));
        TypeCours c = b.XiCours()->Get(cours);
        c.NumeroMatiere = anglais;
        b.XiCours()->ModifierCS(cours, c);
    }
};

// What a base answers of its families, of its teacher's cumulation and occupation, and of its
// marks.
struct TReponses
{
    std::vector<uint32_t> Familles;
    // The minutes of week 1 in the rubric T1, -1 without a record.
    int32_t CumulT1 = -1;
    int32_t Occupation = 0;
    std::vector<uint32_t> Marquees;
    bool operator==(const TReponses&) const = default;
};

TReponses ReponsesDe(TBaseXiOV& ABase, const TBaseCfa& ACfa)
{
    TReponses r;
    r.Familles = FamillesCumulees(ABase);
    if (TXiCumulFamille* cumuls = CumulsFamilles(ABase))
        if (const TypeCumulFamille* c = cumuls->Trouver(true, ACfa.Durand, ACfa.Cfa, ACfa.T1))
            r.CumulT1 = c->CumulHebdomadaire.GetValeur(1);
    r.Occupation = ABase.XiRessource()->Get(ACfa.Durand).TauxOccupation1;
    r.Marquees = TableauIndicesVersCardinaux(MiseAJourOccupations(ABase).Ressources);
    return r;
}

TEST(CumulsDeChaqueBase, ChaqueBaseCompteAvecSesFamillesEtLaisseLAutreIntacte)
{
    InitialiserModule_business_cumuls();
    struct TCas
    {
        const char* Nom;
        bool ModeCfaOuverte, ModeCfaSeconde;
    };
    const TCas cas[] = {
        {"the apprenticeship centre on in the open base only", true, false},
        {"the apprenticeship centre on in the second base only", false, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBaseEssaiVide ouverte;
        std::optional<test::TBaseEssaiSeconde> seconde;
        seconde.emplace(ouverte);
        TBaseXiOV& o = *ouverte.Base;
        TBaseXiOV& s = *seconde->Base;
        ASSERT_EQ(DonnerBaseXiOVCourante(), &o);
        // One hour a week in the open base, two in the second.
        const TBaseCfa cfaOuverte(ouverte, c.ModeCfaOuverte, 2);
        const TBaseCfa cfaSeconde(*seconde, c.ModeCfaSeconde, 4);
        CreerCumulsFamilles(o);
        CreerCumulsFamilles(s);

        MettreAJourTauxOccupationRessources(o);
        MarquerRessource(o, cfaOuverte.Durand);
        const TReponses ouverteAvant = ReponsesDe(o, cfaOuverte);
        const TReponses ouverteAttendue{c.ModeCfaOuverte ? std::vector<uint32_t>{cfaOuverte.Cfa}
                                                         : std::vector<uint32_t>{},
                                        c.ModeCfaOuverte ? 60 : -1, 4 * 60, {cfaOuverte.Durand}};
        EXPECT_EQ(ouverteAvant, ouverteAttendue);

        // The second base, recomputed and marked while the first is open, answers its own.
        MettreAJourTauxOccupationRessources(s);
        MarquerRessourceEtMere(s, cfaSeconde.Durand);
        const TReponses secondeAttendue{c.ModeCfaSeconde ? std::vector<uint32_t>{cfaSeconde.Cfa}
                                                         : std::vector<uint32_t>{},
                                        c.ModeCfaSeconde ? 120 : -1, 4 * 120, {cfaSeconde.Durand}};
        EXPECT_EQ(ReponsesDe(s, cfaSeconde), secondeAttendue);
        EXPECT_EQ(ReponsesDe(o, cfaOuverte), ouverteAvant) << "the open base was touched";

        // Freeing the second base's cumulations, then the second base itself, leaves the open
        // base's as they were.
        LibererCumulsFamilles(s);
        EXPECT_EQ(CumulsFamilles(s), nullptr);
        seconde.reset();
        EXPECT_EQ(ReponsesDe(o, cfaOuverte), ouverteAvant) << "the open base was touched";
        ASSERT_NE(CumulsFamilles(o), nullptr);
    }
}

} // namespace
} // namespace orv

#include "timetable/grille/ConversionGrille.h"
#include "timetable/grille/MarquageModifications.h"
#include "storage/base/StructuresNet.h"
#include "storage/testing/BaseNetCoursEssai.h"
#include "storage/cours/Messages.h"
#include "storage/testing/OctetsCoursEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

class TablesAutourDesCoursEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConversionGrilleHoraire().Reinitialiser();
        ReinitialiserMarquageModifications();
        ViderInfosDeReplacement();
    }
    void TearDown() override
    {
        ConversionGrilleHoraire().Reinitialiser();
        ReinitialiserMarquageModifications();
        ViderInfosDeReplacement();
    }

    // The former grid 10 places a day, 2 an hour, Monday to Friday; the new one 10 places a day
    // over 5 hours, Monday to Thursday; the base converting its grid.
    static void ConvertirVersLundiJeudi(TBaseNetCoursEssai& b)
    {
        TConversionGrilleHoraire& g = ConversionGrilleHoraire();
        g.AnciennesPlacesParJour = 10;
        g.AnciennesPlacesParHeure = 2;
        g.AnciensJoursOuvres.SetValeur(TypeEnsembleJoursOV{1, 2, 3, 4, 5});
        b.BaseXi->Temps->FPlacesParJour = 10;
        b.BaseXi->Temps->FHeuresParJour = 5;
        b.BaseXi->Temps->JoursOuvres().SetValeur(TypeEnsembleJoursOV{1, 2, 3, 4});
        b.Net->ActiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
    }
};

} // namespace

TEST_F(TablesAutourDesCoursEssai, RelationsSansCoursOuRessourceAbandonneesEnUneLigne)
{
    TBaseNetCoursEssai b(VersionOrvanel(9, 0, 0));
    const uint32_t salle = b.Ressource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    const uint32_t cours = b.UnCours([](TypeCours&) {});
    const uint32_t identSalle = b.Ident(b.BaseXi->Ressources, salle);
    const uint32_t identCours = b.Ident(b.BaseXi->Cours, cours);
    const auto relation = [](uint32_t AIdent, uint32_t ARessource, uint32_t ACours) {
        return Octets().Canary().U32(AIdent).U32(ARessource).U32(ACours).U64(DomainePlein.FValeur).Donnees;
    };
    const IPtr<IErreur> e = b.LireArticles(
        QStringLiteral("RELATIONCOURS"),
        relation(1, identSalle, identCours) + relation(2, 999, identCours) + relation(3, identSalle, 0), 3);
    TXiRelationCours& relations = *b.BaseXi->Relations;
    ASSERT_EQ(relations.NombreArticles(), 1u);
    EXPECT_EQ(relations.Get(relations.IdentEnNumero(1)).Genre, TypeGenreRessource::Salle);
    const QString texte = TexteErreurParLigne(e);
    EXPECT_TRUE(texte.contains(QStringLiteral("RELATIONCOURS : 2 article(s) non repris"))) << texte.toStdString();
    EXPECT_EQ(texte.count(QStringLiteral("non repris")), 1) << "one line, whatever the number";

    const auto parente = [](uint32_t AIdent, uint32_t APere, uint32_t AFils) {
        return Octets().Canary().U32(AIdent).U32(APere).U32(AFils).Donnees;
    };
    const uint32_t fils = b.UnCours([](TypeCours& c) { c.ParenteCours = TypeParenteCours::CoursFils; });
    (void)b.LireArticles(QStringLiteral("RELATIONPARENTECOURS"),
                         parente(1, identCours, b.Ident(b.BaseXi->Cours, fils)) + parente(2, identCours, 77), 2);
    EXPECT_EQ(b.BaseXi->Parentes->NombreArticles(), 1u);
}

TEST_F(TablesAutourDesCoursEssai, ConversionDeGrilleDisponibilitesEtAbsencesHorsGrille)
{
    TBaseNetCoursEssai b(VersionOrvanel(9, 0, 0));
    const uint32_t cours = b.Ident(b.BaseXi->Cours, b.UnCours([](TypeCours&) {}));
    TypeEleve eleve;
    b.BaseXi->Eleves->InitialiserArticle(eleve);
    eleve.Nom = QStringLiteral("Martin");
    const uint32_t identEleve = b.Ident(b.BaseXi->Eleves, b.BaseXi->Eleves->CreerCS(eleve));
    ConvertirVersLundiJeudi(b);

    const auto dispo = [&](uint32_t AIdent, uint32_t ADebut, uint32_t AFin) {
        return Octets().Canary().U32(AIdent).U32(cours).U8(1).U32(ADebut).U32(AFin).U64(DomainePlein.FValeur).Donnees;
    };
    // Tuesday 2..6 stays; Friday 42..46 is no longer worked.
    const IPtr<IErreur> e =
        b.LireArticles(QStringLiteral("DISPONIBILITECOURS"), dispo(1, 12, 16) + dispo(2, 42, 46), 2);
    TXiDisponibiliteCours& dispos = *b.BaseXi->Disponibilites;
    ASSERT_EQ(dispos.NombreArticles(), 1u);
    const TypeDisponibiliteCours d = dispos.Get(dispos.IdentEnNumero(1));
    EXPECT_EQ(d.PlaceDebut, 12u);
    EXPECT_EQ(d.PlaceFin, 16u);
    EXPECT_TRUE(TexteErreurParLigne(e).contains(QStringLiteral("DISPONIBILITECOURS : 1 article(s)")));

    const auto absence = [&](uint32_t AIdent, uint32_t ASemaineDebut, uint32_t ADebut, uint32_t ASemaineFin,
                             uint32_t AFin) {
        return Octets()
            .Canary()
            .U32(AIdent)
            .U32(ASemaineDebut)
            .U32(ADebut)
            .U32(ASemaineFin)
            .U32(AFin)
            .U32(identEleve)
            .U8(0)
            .U32(0)
            .U32(0)
            .U32(0)
            .U32(0)
            .U32(1)
            .U32(0)
            .Donnees;
    };
    // Friday only: dropped. Thursday to next Tuesday: kept (the start on Thursday, the end on
    // Tuesday). Monday: kept.
    const IPtr<IErreur> ea = b.LireArticles(
        QStringLiteral(".ABE"), absence(1, 5, 41, 5, 44) + absence(2, 5, 33, 6, 14) + absence(3, 7, 2, 7, 3), 3);
    TXiAbsenceEleve& absences = *b.BaseXi->Absences;
    ASSERT_EQ(absences.NombreArticles(), 2u);
    EXPECT_EQ(absences.IdentEnNumero(1), 0u);
    const TypeAbsenceEleve a2 = absences.Get(absences.IdentEnNumero(2));
    EXPECT_EQ(a2.PlaceDebut, 33u);
    EXPECT_EQ(a2.PlaceFin, 14u);
    EXPECT_TRUE(TexteErreurParLigne(ea).contains(stockagecours::MsgAbsenceHorsGrille)) << TexteErreurParLigne(ea).toStdString();
}

TEST_F(TablesAutourDesCoursEssai, MemosEtRegroupementsDesAnciennesBases)
{
    TBaseNetCoursEssai b(VersionOrvanel(7, 0, 5));
    const QByteArray long300 = QByteArray(255, 'm');
    (void)b.LireArticles(QStringLiteral("MEMOCOURS"),
                         Octets().U32(4).ChaineAnsi(QByteArrayLiteral("R\xE9union"), 255).U32(5).ChaineAnsi(long300, 255).Donnees,
                         2);
    TXiMemoCours& memos = *b.BaseXi->Memos;
    ASSERT_EQ(memos.NombreArticles(), 2u);
    EXPECT_EQ(memos.Get(memos.IdentEnNumero(4)).Texte, QString::fromUtf8("R\xC3\xA9union"));
    EXPECT_EQ(memos.Get(memos.IdentEnNumero(5)).Texte.size(), 255);

    (void)b.LireArticles(QStringLiteral("REGROUPEMENTCOURS"), Octets().U32(9).ChaineAnsi("GROUPE-A", 8).Donnees, 1);
    EXPECT_EQ(b.BaseXi->Regroupements->Get(b.BaseXi->Regroupements->IdentEnNumero(9)).Nom.EnChaine(),
              QStringLiteral("GROUPE-A"));

    TBaseNetCoursEssai v603(VersionOrvanel(6, 0, 3));
    (void)v603.LireArticles(QStringLiteral("REGROUPEMENTCOURS"), Octets().ChaineAnsi("G2", 8).Donnees, 1);
    ASSERT_EQ(v603.BaseXi->Regroupements->NombreArticles(), 1u);
    EXPECT_NE(v603.BaseXi->Regroupements->Get(v603.BaseXi->Regroupements->NumerosArticles().at(0)).Ident, 0u)
        << "a new ident";
}

TEST_F(TablesAutourDesCoursEssai, ProtectionsDesAnciennesBasesRetrouventOuCreentLesCopies)
{
    TBaseNetCoursEssai b(VersionOrvanel(7, 0, 5));
    const uint32_t cours = b.UnCours([](TypeCours&) {});
    const uint32_t identCours = b.Ident(b.BaseXi->Cours, cours);
    const uint32_t autre = b.Ident(b.BaseXi->Cours, b.UnCours([](TypeCours&) {}));
    const auto groupe = [&](uint32_t AIdent, uint32_t ACours, const QByteArray& ANom) {
        return Octets().U32(AIdent).U32(ACours).U8(0).ChaineAnsi(ANom, 32).Zeros(3).Donnees;
    };
    const QByteArray utilisateur =
        Octets().U32(3).U32(identCours).U8(1).Brut(LoginAncien(QStringLiteral("leroy"))).Donnees;
    const QByteArray horsBornes = Octets().U32(4).U32(identCours).U8(7).Zeros(36).Donnees;
    const IPtr<IErreur> e = b.LireArticles(QStringLiteral("PROTECTIONCOURS"),
                                           groupe(1, identCours, "PROFS") + groupe(2, autre, "PROFS") + utilisateur + horsBornes, 4);
    TXiProtectionCours& protections = *b.BaseXi->Protections;
    ASSERT_EQ(protections.NombreArticles(), 4u);
    const TypeAdministre a1 = protections.Get(protections.IdentEnNumero(1)).Administre;
    const TypeAdministre a2 = protections.Get(protections.IdentEnNumero(2)).Administre;
    EXPECT_EQ(a1.Genre, TypeGenreAdministre::Grp);
    ASSERT_NE(a1.NumeroAdministre, 0u);
    EXPECT_EQ(a2.NumeroAdministre, a1.NumeroAdministre) << "the same group finds the same copy";
    EXPECT_EQ(b.BaseXi->CopiesGroupes->Get(a1.NumeroAdministre).Nom, QStringLiteral("PROFS"));
    EXPECT_EQ(b.BaseXi->CopiesGroupes->Get(a1.NumeroAdministre).NoOriginal, 0u);
    EXPECT_EQ(b.BaseXi->CopiesGroupes->NombreArticles(), 1u);
    const TypeAdministre a3 = protections.Get(protections.IdentEnNumero(3)).Administre;
    EXPECT_EQ(a3.Genre, TypeGenreAdministre::User);
    EXPECT_EQ(b.BaseXi->Copies->Get(a3.NumeroAdministre).Nom, QStringLiteral("LEROY"));
    EXPECT_EQ(protections.Get(protections.IdentEnNumero(4)).Administre.NumeroAdministre, 0u);
    EXPECT_TRUE(TexteErreurParLigne(e).contains(QStringLiteral("Valeur hors bornes TypeGenreAdministre (7)")));

    TBaseNetCoursEssai v603(VersionOrvanel(6, 0, 3));
    const IPtr<IErreur> e603 = v603.LireArticles(
        QStringLiteral("PROTECTIONCOURS"), Octets().U32(0).U8(1).ChaineAnsi("", 32).Zeros(2).Donnees, 1);
    ASSERT_EQ(v603.BaseXi->Protections->NombreArticles(), 1u);
    EXPECT_EQ(v603.BaseXi->Protections->Get(v603.BaseXi->Protections->NumerosArticles().at(0)).Administre.NumeroAdministre,
              0u);
    EXPECT_FALSE(TexteErreurParLigne(e603).contains(QStringLiteral("TypeGenreAdministre")));
}

TEST_F(TablesAutourDesCoursEssai, ModeleSansTypologieEcritSansErreur)
{
    TBaseNetCoursEssai b(VersionOrvanel(9, 0, 0));
    const QByteArray modele = Octets()
                                  .Canary()
                                  .U32(1)
                                  .Texte(QStringLiteral("Sans type"))
                                  .U32(0)
                                  .U8(1)
                                  .U8(2)
                                  .U32(0)
                                  .U32(b.Ident(b.BaseXi->Ponderations, b.BaseXi->Ponderations->FNumeroArticleDefaut))
                                  .U32(0)
                                  .U32(25)
                                  .Texte(QString())
                                  .U8(1)
                                  .U8(0)
                                  .Donnees;
    const IPtr<IErreur> e = b.LireArticles(QStringLiteral("MODELECOURS"), modele, 1);
    EXPECT_TRUE(TexteErreurParLigne(e).contains(QStringLiteral("IDENT = 0"))) << "a model needs a typology";
    ASSERT_EQ(b.BaseXi->Modeles->NombreArticles(), 1u);
    const TypeModeleCours m = b.BaseXi->Modeles->Get(b.BaseXi->Modeles->IdentEnNumero(1));
    EXPECT_EQ(m.NumeroTypologie, 0u);
    EXPECT_EQ(m.Fractionnement, TypeGenreFractionnement::Superposable);

    const QByteArray image = b.Image();
    EXPECT_FALSE(b.Erreurs) << TexteErreurParLigne(b.Erreurs).toStdString();
    TBaseNetCoursEssai relue(VersionOrvanel(9, 0, 0), false);
    (void)relue.LireImage(image);
    EXPECT_EQ(relue.BaseXi->Modeles->NombreArticles(), 1u);
}

TEST_F(TablesAutourDesCoursEssai, AppelsBrutsDesBases603)
{
    TBaseNetCoursEssai b(VersionOrvanel(6, 0, 3));
    const uint32_t cours = b.Ident(b.BaseXi->Cours, b.UnCours([](TypeCours&) {}));
    EXPECT_TRUE(b.NetXi(QStringLiteral("APPEL"))) << "the calls live in the base file";
    EXPECT_FALSE(b.NetXi(QStringLiteral(".ABE"))) << "no absences before 8.0";
    (void)b.LireArticles(QStringLiteral("APPEL"), Octets().U32(6).U32(cours).U32(12).Donnees, 1);
    ASSERT_EQ(b.BaseXi->Appels->NombreArticles(), 1u);
    const TypeAppel a = b.BaseXi->Appels->Get(b.BaseXi->Appels->IdentEnNumero(6));
    EXPECT_EQ(a.Semaine, 12u);
    EXPECT_EQ(a.NumeroCours, b.BaseXi->Cours->IdentEnNumero(cours));
}

TEST_F(TablesAutourDesCoursEssai, StructuresCleEtrangeresVersDesTablesAnterieures)
{
    TBaseNetCoursEssai b(VersionOrvanel(9, 0, 0));
    TAssociationStringObject structures(true, false);
    DeclarerStructures(*b.Net, TypeFormatSpecifiqueSQL::FSSQL_Aucun, structures);
    std::vector<QString> declarees;
    int32_t cles = 0;
    for (int32_t i = 0; i < b.Net->GetNbNetTables(); ++i) {
        TNetXi* t = b.Net->GetNetTable(i);
        auto* s = dynamic_cast<TStructureTable*>(structures.GetValeur(t->TableXi()->ClassType().Nom()));
        ASSERT_TRUE(s) << t->NomDonnee().toStdString();
        EXPECT_TRUE(s->NomTable().startsWith(QStringLiteral("ORV_")));
        EXPECT_EQ(s->NombreContraintesAlterFK(), 0);
        for (int32_t k = 0; k < s->NombreContraintesFK(); ++k) {
            ++cles;
            const TStructureTable* cible = s->GetContrainteFK(k)->TableFK();
            EXPECT_NE(std::find(declarees.begin(), declarees.end(), cible->NomTable()), declarees.end())
                << s->GetContrainteFK(k)->Nom().toStdString() << " names a table declared before";
        }
        declarees.push_back(s->NomTable());
    }
    EXPECT_GT(cles, 20);

    auto* cours = dynamic_cast<TStructureTable*>(structures.GetValeur(QStringLiteral("TXiCours")));
    ASSERT_TRUE(cours);
    QStringList noms;
    for (int32_t k = 0; k < cours->NombreContraintesFK(); ++k)
        noms << cours->GetContrainteFK(k)->Nom();
    EXPECT_EQ(noms, (QStringList{"FK_COURSMATIERE", "FK_COURSPONDERATION", "FK_COURSPONDERATIONT2", "FK_COURSTYPOLOGIE",
                                 "FK_COURSREGROUPEMENT", "FK_COURSMEMO", "FK_COURSSITE", "FK_COURSPROPRIETAIRE"}))
        << "no key on the last modifier, a user copy or a resource by its kind";
    EXPECT_FALSE(cours->ChercherChamp(QStringLiteral("IDENTTYPOLOGIE"))->NullInterdit());
    EXPECT_TRUE(cours->ChercherChamp(QStringLiteral("IDENTMATIERE"))->NullInterdit());
}

TEST_F(TablesAutourDesCoursEssai, ValeursExporteesParNomsDeValeurs)
{
    TBaseNetCoursEssai b(VersionOrvanel(9, 0, 0));
    TAssociationStringObject structures(true, false);
    DeclarerStructures(*b.Net, TypeFormatSpecifiqueSQL::FSSQL_Aucun, structures);
    const auto dictionnaire = [&](const char* AClasse) {
        TDictionnaireStructureChamp d;
        auto* s = dynamic_cast<TStructureTable*>(structures.GetValeur(QString::fromLatin1(AClasse)));
        for (int32_t i = 0; i < s->NombreChamps(); ++i)
            d.Add(s->GetChamp(i));
        return d;
    };
    TypeNetCours n{};
    n.Ident = 5;
    n.ParenteCours = TypeParenteCours::CoursFils;
    n.Etat = TypeEtatCours::NonPlacable;
    n.StatusExportationLumerel = TypeStatusExportationLumerel::SLM_NonExporte;
    n.IdentTypologie = 0;
    TDictionnaireStructureChamp champsCours = dictionnaire("TXiCours");
    dynamic_cast<IGestionStructure*>(b.NetXi(QStringLiteral("COURS")))->GetValeursStructure(champsCours, &n);
    EXPECT_EQ(champsCours.GetChamp(QStringLiteral("PARENTECOURS"))->GetValeur(), QStringLiteral("'CoursFils'"));
    EXPECT_EQ(champsCours.GetChamp(QStringLiteral("ETAT"))->GetValeur(), QStringLiteral("'NonPlacable'"));
    EXPECT_EQ(champsCours.GetChamp(QStringLiteral("STATUSEXPORTATIONLUMEREL"))->GetValeur(),
              QStringLiteral("'SPN_NonExporte'"));
    EXPECT_EQ(champsCours.GetChamp(QStringLiteral("IDENTTYPOLOGIE"))->GetValeur(), QStringLiteral("NULL"));

    TypeNetProtectionCours p{};
    p.Ident = 2;
    p.IdentCours = 5;
    p.NetAdministre.Genre = TypeGenreAdministre::User;
    p.NetAdministre.IdentAdministre = 9;
    TDictionnaireStructureChamp champsProtection = dictionnaire("TXiProtectionCours");
    dynamic_cast<IGestionStructure*>(b.NetXi(QStringLiteral("PROTECTIONCOURS")))
        ->GetValeursStructure(champsProtection, &p);
    EXPECT_EQ(champsProtection.GetChamp(QStringLiteral("GENREADMINISTRE"))->GetValeur(), QStringLiteral("'User'"));
    EXPECT_EQ(champsProtection.GetChamp(QStringLiteral("IDENTUTILISATEUR"))->GetValeur(), QStringLiteral("9"));
    EXPECT_EQ(champsProtection.GetChamp(QStringLiteral("IDENTGROUPE"))->GetValeur(), QStringLiteral("NULL"));
}

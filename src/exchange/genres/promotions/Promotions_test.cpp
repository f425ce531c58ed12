// The promotions' kind over bases built in the test, with the real resource, partition, cursus
// and family services: the lines of the promotions list and their numbers, the article a line
// names in the notation of brackets and what the report counts, the calendar and the cursus.

#include "exchange/genres/promotions/ExportPromotion.h"
#include "exchange/genres/promotions/ImportPromotion.h"

#include "domain/cursus/Cursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "exchange/genres/promotions/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/recherche/RechercheDiplomes.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/ov/vues/ContexteTypesOV.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "exchange/rapport/EntitePourRapport.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "values/testing/TexteQtEssai.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv {
namespace {

using G = TypeGenreRessource;

// Every test needs the kind registered; the start-up may be called before each of them because it
// only works the first time.
class Promotions : public ::testing::Test
{
protected:
    void SetUp() override { InitialiserModule_exchange_genres_promotions(); }
};

// Gets the number of a promotion, or of a part of it, through the same look-up the import uses,
// which creates the missing levels. A promotion is asked for with empty partition and part; codes
// are left empty.
uint32_t Diplome(test::TBaseImportOVEssai& B, G AGenre, const QString& APromotion, const QString& APartition,
                 const QString& APartie)
{
    const TypeReponseDiplome r = TrouverOuCreerDiplome(B.Contexte(), AGenre, APromotion, {}, APartition, APartie, {});
    // A failed look-up marks the test as failed but does not stop it, and the part's name is shown
    // to tell which call it was.
    EXPECT_NE(r.Numero, 0u) << APartie.toStdString();
    return r.Numero;
}

// The row of the promotions list showing that article of the promotion, visible and extracted.
void Rangee(test::TBaseImportOVEssai& B, uint32_t APromotion, uint32_t AArticle)
{
    TXiRelationRessources* relations = B.Base->XiRelationRessources();
    const TypeRessource p = B.Base->XiRessource()->Get(APromotion);
    const TypeRessource a = B.Base->XiRessource()->Get(AArticle);
    TypeRelationRessources r;
    // An existing relation is updated and a missing one created, so the helper works whether or
    // not the services have already made the row.
    const uint32_t n = relations->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(p.Genre, APromotion, a.Genre, AArticle);
    if (n != 0)
        r = relations->Get(n);
    else
        relations->InitialiserArticle(r);
    r.GenreRessource1 = p.Genre;
    r.NumeroRessource1 = APromotion;
    r.NomRessource1 = p.Nom;
    r.GenreRessource2 = a.Genre;
    r.NumeroRessource2 = AArticle;
    r.NomRessource2 = a.Nom;
    // Both flags are set because the test wants the row exported; the article H1 further down,
    // which gets no row, shows the contrary.
    r.EstVisualisable = r.EstExtrait = true;
    if (n != 0)
        relations->ModifierCS(n, r);
    else
        (void)relations->CreerCS(r);
}

// A target that keeps each tuple as its texts joined by ";".
class TCibleEssai : public TCibleExport
{
public:
    // The options are the target's own and are passed both here and when the values are read, so
    // the tree is prepared and walked with the same settings.
    void InitialiserCible(TCorrespondanceExport& ACorrespondance) override { ACorrespondance.InitialiserArbre(Options); }
    void ExporterTuple(TCorrespondanceExport& ACorrespondance) override
    {
        QStringList textes;
        TChampImportExport* champ = nullptr;
        QVariant valeur;
        ACorrespondance.InitialiserParcoursArbre();
        // Each step yields one field's value, in the order of the mapping; the variant is emptied
        // afterwards so that no value can leak into the next field.
        while (ACorrespondance.GetNextDonneeExport(Options, champ, valeur)) {
            textes << valeur.toString();
            valeur = QVariant();
        }
        Lignes << textes.join(QLatin1Char(';'));
    }
    TOptionsFormatImportExport* GetOptionsFormat() const override { return &Options; }

    // Mutable because GetOptionsFormat is const and yet hands out a pointer through which the
    // options can be changed.
    mutable TOptionsFormatExportOV Options;
    QStringList Lignes;
};

// Runs a whole export of the base with the given fields and returns one text per tuple. The order
// of AChamps decides the order of the texts within a line.
QStringList Exporter(test::TBaseImportOVEssai& B, const QStringList& AChamps)
{
    Possede<TExportPromotion> exp = Creer<TExportPromotion>();
    exp->SetXiBase(B.Base);
    exp->SetNombreTuple(-1);
    TCibleEssai cible;
    TCorrespondanceExport correspondance(QStringLiteral("Promotions"));
    for (const QString& nom : AChamps)
        correspondance.AjouterChampAExporter(exp->GetChampParPath(nom));
    exp->LancerExport(cible, correspondance, nullptr, nullptr);
    return cible.Lignes;
}

// Promotion P of two partitions of two TDs each, and promotion Q alone; a TD not extracted.
TEST_F(Promotions, LExportNumeroteLesPromotionsPartitionsEtParties)
{
    test::TBaseImportOVEssai B;
    const uint32_t p = Diplome(B, G::Classe, u"P"_qs, {}, {});
    Rangee(B, p, p);
    for (const auto& [partition, partie] : {std::pair{u"Groupes"_qs, u"G1"_qs}, {u"Groupes"_qs, u"G2"_qs},
                                            {u"Langues"_qs, u"L1"_qs}, {u"Langues"_qs, u"L2"_qs}})
        Rangee(B, p, Diplome(B, G::TD, u"P"_qs, partition, partie));
    const uint32_t q = Diplome(B, G::Classe, u"Q"_qs, {}, {});
    Rangee(B, q, q);
    // Creates a TD of Q that exists in the base but has no row in the list. If the export walked
    // the resources instead of the rows, a line for H1 would appear after Q.
    const uint32_t cachee = Diplome(B, G::TD, u"Q"_qs, u"Groupes"_qs, u"H1"_qs);
    (void)cachee; // no row of the list: not exported
    // The three numbers are promotion, partition and part, each restarting under its parent: L1 is
    // 1.2.1 as the first part of the second partition of P. A promotion alone shows just its own
    // number.
    EXPECT_EQ(Exporter(B, {u"NUMERO"_qs, u"NOM"_qs}).join(u'\n').toStdString(),
              "1;P\n1.1.1;<P><Groupes>G1\n1.1.2;<P><Groupes>G2\n1.2.1;<P><Langues>L1\n1.2.2;<P><Langues>L2\n2;Q");
}

// What one import leaves behind, split so that a test can see both that the expected entity was
// created and that no other was.
struct TResultat
{
    // The value returned by LancerImport; a line that the kind refuses is not included, as the
    // cases expecting 0 show.
    int32_t Lues = 0;
    int32_t Creations = 0; // under the key asked
    int32_t Autres = 0;    // any other creation of the line's own entities
    int32_t Modifications = 0;
    // The messages of the lines the kind refused.
    QStringList Messages;
};

// Imports the lines into the base of the test and gathers the counts from the report entities.
// ACle is the key whose creations are expected.
TResultat Importer(test::TBaseImportOVEssai& B, const QStringList& AColonnes, const std::vector<QStringList>& ALignes,
                   const QString& ACle)
{
    Possede<TImportPromotion> imp = Creer<TImportPromotion>();
    imp->SetXiBase(B.Base);
    imp->SetRecherche(&B.Extraction, B.Parametres);
    TCorrespondanceImport correspondance(true);
    // Source columns bear the reference names of the fields, so a column is mapped to the field of
    // the same name.
    for (const QString& colonne : AColonnes)
        correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
    test::TSourceImportScriptee source(AColonnes, ALignes);
    // Cursus lists in the test lines are separated by commas, as in "Licence,Master".
    source.Options().SetSeparateurListe(QLatin1Char(','));
    test::TRapportErreursEssai rapport;
    TResultat r;
    r.Lues = imp->LancerImport(source, correspondance, rapport.Handler());
    // Only reports with the code of a refused promotion are kept, so other messages of the engine
    // do not disturb the comparison.
    for (const test::TReportImportExportEssai& report : rapport.Reports)
        if (report.Code == CodeImportPromotionRefusee)
            r.Messages << report.Message;
    // An entity absent from the report counts as zero. Modifications are added up over the four
    // keys, whereas creations are split between the asked key and the rest. Families and cursus
    // are not looked at.
    for (const QString& cle : {cles_rapport::Diplome, cles_rapport::Partition, cles_rapport::TD, cles_rapport::Option}) {
        const TEntitePourRapport* e = imp->EntiteRapport(cle);
        const int32_t creees = e == nullptr ? 0 : e->NbCreation();
        (cle == ACle ? r.Creations : r.Autres) += creees;
        r.Modifications += e == nullptr ? 0 : e->NbModification();
    }
    return r;
}

// The cursus of the promotion as "name@calendar/period", and its calendar.
QStringList CursusDe(test::TBaseImportOVEssai& B, uint32_t APromotion)
{
    QStringList cursus;
    for (const uint32_t n : B.Base->XiRessourceCursus()->NumerosArticlesDeRessourceNumero(APromotion)) {
        const TypeRessourceCursus a = B.Base->XiRessourceCursus()->Get(n);
        cursus << QStringLiteral("%1@%2/%3")
                      .arg(B.Base->XiCursus()->Get(a.NumeroCursus).Libelle,
                           B.Base->XiCalendrier()->Get(a.NumeroCalendrier).Libelle)
                      .arg(a.PeriodeCalendrier);
    }
    // Sorted so that the comparison does not depend on the order in which the assignments are
    // stored.
    cursus.sort();
    return cursus;
}

// One line imported into the prepared base and what must follow. Lues, Creations, Autres and
// Modifications are compared with the result of the import, Calendrier and CursusP with the base
// itself.
struct TCasImport
{
    const char* Nom;
    bool Cursus;
    QStringList Colonnes;
    std::vector<QStringList> Lignes;
    QString Cle;
    int32_t Lues;
    int32_t Creations;
    int32_t Autres;
    int32_t Modifications;
    // Promotion P's calendar and cursus after the run.
    QString Calendrier;
    QStringList CursusP;
};

// Runs each case on a base of its own, which holds promotion P with 25 students entered and the
// calendar Semestres, and its TD G1 with the UID uid-g1.
TEST_F(Promotions, UneLigneSurLaBase)
{
    // Each expectation follows from that starting state: 25 for EFF_SAISI changes nothing, whereas
    // 12 for uid-g1 gives one modification. The cases with cursus also show that assigning one is
    // not counted as a modification of the promotion.
    const std::vector<TCasImport> cas{
        {"un TD d'une promotion et d'une partition existantes : seul le TD créé", false, {"NOM"}, {{"<P><Groupes>G3"}},
         cles_rapport::TD, 1, 1, 0, 0, "Semestres", {}},
        {"une promotion nouvelle : une création de promotion, rien d'autre", false, {"NOM", "CODE"}, {{"N", "n"}},
         cles_rapport::Diplome, 1, 1, 0, 0, "Semestres", {}},
        {"un calendrier inconnu garde celui de la promotion, ses cursus suivis sur celui-ci", true,
         {"NOM", "CALENDRIER", "NOMCURSUS"}, {{"P", "Inconnu", "Licence"}}, cles_rapport::Diplome, 1, 0, 0, 0, "Semestres",
         {"Licence@Semestres/0"}},
        {"un calendrier nommé : la promotion et ses cursus le prennent", true, {"NOM", "CALENDRIER", "NOMCURSUS"},
         {{"P", "Défaut", "Licence"}}, cles_rapport::Diplome, 1, 0, 0, 1, "Défaut", {"Licence@Défaut/0"}},
        {"un calendrier nommé remplace celui de la promotion", false, {"NOM", "CALENDRIER"}, {{"P", "Défaut"}},
         cles_rapport::Diplome, 1, 0, 0, 1, "Défaut", {}},
        {"deux cursus sur toute l'année : le second reste", true, {"NOM", "NOMCURSUS"}, {{"P", "Licence,Master"}},
         cles_rapport::Diplome, 1, 0, 0, 0, "Semestres", {"Master@Semestres/0"}},
        {"un cursus par période : la période nommée du calendrier, une inconnue toute l'année", true,
         {"NOM", "NOMCURSUS", "CALCURSUS"}, {{"P", "Licence,Master", "S2,S9"}}, cles_rapport::Diplome, 1, 0, 0, 0, "Semestres",
         {"Licence@Semestres/2", "Master@Semestres/0"}},
        {"listes de cursus inégales : aucun", true, {"NOM", "NOMCURSUS", "CODECURSUS"}, {{"P", "Licence,Master", "L"}},
         cles_rapport::Diplome, 1, 0, 0, 0, "Semestres", {}},
        {"cursus sans modules ni cursus : lus pas", false, {"NOM", "NOMCURSUS"}, {{"P", "Licence"}}, cles_rapport::Diplome,
         1, 0, 0, 0, "Semestres", {}},
        {"ni UID ni nom : refusée", false, {"ID_EXT", "NOM", "EFF_SAISI"}, {{"", "", "30"}}, cles_rapport::Diplome, 0, 0, 0,
         0, "Semestres", {}},
        {"UID d'un TD que le nom et le code contredisent : refusée", false, {"ID_EXT", "NOM", "CODE"},
         {{"uid-g1", "<P><Groupes>Autre", "<P><Groupes>zz"}},
         cles_rapport::TD, 0, 0, 0, 0, "Semestres", {}},
        {"UID d'un TD : son effectif changé, une modification de TD", false, {"ID_EXT", "EFF_SAISI"}, {{"uid-g1", "12"}},
         cles_rapport::TD, 1, 0, 0, 1, "Semestres", {}},
        {"la même promotion, rien qui diffère : rien", false, {"NOM", "EFF_SAISI"}, {{"P", "25"}}, cles_rapport::Diplome, 1,
         0, 0, 0, "Semestres", {}},
    };
    for (const TCasImport& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Built anew inside the loop, so no case sees the articles or assignments left by the one
        // before.
        test::TBaseImportOVEssai B;
        B.Base->ParametresConfiguration()->FModulesEtCursusActives = c.Cursus;
        TypeCalendrier defaut;
        // The default calendar is renamed if the base already has one and created otherwise; in
        // both cases a line can name it as "Défaut".
        if (const uint32_t n = B.Base->XiCalendrier()->NumeroDuCalendrierParDefaut(); n != 0) {
            defaut = B.Base->XiCalendrier()->Get(n);
            defaut.Libelle = u"Défaut"_qs;
            B.Base->XiCalendrier()->ModifierCS(n, defaut);
        } else {
            B.Base->XiCalendrier()->InitialiserArticle(defaut);
            defaut.Libelle = u"Défaut"_qs;
            defaut.EstParDefaut = true;
            (void)B.Base->XiCalendrier()->CreerCS(defaut);
        }
        // A second calendar with two named periods. Their positions give the numbers the cursus
        // are expected to bear: S1 is 1 and S2 is 2, so "S2" appears as "Licence@Semestres/2".
        TypeCalendrier semestres;
        B.Base->XiCalendrier()->InitialiserArticle(semestres);
        semestres.Libelle = u"Semestres"_qs;
        semestres.LibPeriodes[0] = u"S1"_qs;
        semestres.LibPeriodes[1] = u"S2"_qs;
        const uint32_t calendrier = B.Base->XiCalendrier()->CreerCS(semestres);
        const uint32_t p = Diplome(B, G::Classe, u"P"_qs, {}, {});
        TypeRessource rp = B.Base->XiRessource()->Get(p);
        // P is given a calendar other than the default one, so a case can tell a kept calendar
        // from a fallback to the default.
        rp.NumeroCalendrier = calendrier;
        rp.EffectifSaisi = 25;
        B.Base->XiRessource()->ModifierCS(p, rp);
        const uint32_t g1 = Diplome(B, G::TD, u"P"_qs, u"Groupes"_qs, u"G1"_qs);
        TypeRessource rg = B.Base->XiRessource()->Get(g1);
        // The UID is written straight into the table, since the look-up that created G1 does not
        // take one.
        rg.Identifiant = u"uid-g1"_qs;
        B.Base->XiRessource()->ModifierCS(g1, rg);

        const TResultat r = Importer(B, c.Colonnes, c.Lignes, c.Cle);
        EXPECT_EQ(r.Lues, c.Lues);
        EXPECT_EQ(r.Creations, c.Creations);
        EXPECT_EQ(r.Autres, c.Autres);
        EXPECT_EQ(r.Modifications, c.Modifications);
        // Checked in every case, including those about a TD or another promotion, so an import
        // that touched P by mistake would be seen.
        EXPECT_EQ(B.Base->XiCalendrier()->Get(B.Base->XiRessource()->Get(p).NumeroCalendrier).Libelle, c.Calendrier);
        EXPECT_EQ(CursusDe(B, p), c.CursusP);
        B.Base->ParametresConfiguration()->FModulesEtCursusActives = false;
    }
}

// A line whose update the service refuses tells the report the article and the service's reason.
// The promotions' file read back by their import over the same base: the promotions and their
// parts are all found again, nothing is created nor changed, also where a code is empty.
TEST_F(Promotions, ExporteesPuisReluesRienNeChange)
{
    // P has a code, a UID and maxima while its parts have none, so the file holds both full and
    // empty cells and the lines are found again by UID for P and by name for the parts.
    test::TBaseImportOVEssai B;
    const uint32_t p = Diplome(B, G::Classe, u"P"_qs, {}, {});
    TypeRessource r = B.Base->XiRessource()->Get(p);
    r.Code = u"p1"_qs;
    r.Identifiant = u"uid-p"_qs;
    r.EffectifSaisi = 28;
    r.MaxHeuresJour = 6;
    B.Base->XiRessource()->ModifierCS(p, r);
    Rangee(B, p, p);
    for (const QString& partie : {u"G1"_qs, u"G2"_qs})
        Rangee(B, p, Diplome(B, G::TD, u"P"_qs, u"Groupes"_qs, partie));
    Rangee(B, p, Diplome(B, G::Option, u"P"_qs, {}, u"Latin"_qs));
    const QStringList champs{u"ID_EXT"_qs, u"CODE"_qs, u"NOM"_qs, u"EFF_SAISI"_qs, u"MHJ"_qs, u"MHH"_qs};
    const QStringList lignes = Exporter(B, champs);
    // Four rows are expected: P itself, G1, G2 and the option Latin. The test stops here
    // otherwise, as the import would have nothing meaningful to compare.
    ASSERT_EQ(lignes.size(), 4) << lignes.join(u'\n').toStdString();
    std::vector<QStringList> fichier;
    // Splitting keeps empty texts, so a missing UID or code still takes up its column and the
    // following values stay aligned.
    for (const QString& ligne : lignes)
        fichier.push_back(ligne.split(QLatin1Char(';')));
    const TResultat relu = Importer(B, champs, fichier, cles_rapport::Diplome);
    EXPECT_EQ(relu.Lues, 4) << relu.Messages.join(u'\n').toStdString();
    EXPECT_EQ(relu.Creations + relu.Autres, 0);
    EXPECT_EQ(relu.Modifications, 0);
    // A second export catches a stored value that the import changed without counting it.
    EXPECT_EQ(Exporter(B, champs), lignes);
}

// The line's name belongs to another article, so the service refuses the renaming. The message
// must show the stored name, P or G1, and not the one the line asked for.
TEST_F(Promotions, UneModificationRefuseeDitLaRaisonDuService)
{
    struct TCas
    {
        const char* Nom;
        QStringList Ligne;
        QString Message;
    };
    // The name differs from the stored one but the code c is the same, so the line is not refused
    // as contradicting its UID and really reaches the update.
    const std::vector<TCas> cas{
        {"une promotion renommée comme une autre", {"uid-p", "Q", "c"}, u"P n'a pas pu être modifié : Cet article existe déjà"_qs},
        {"un TD renommé comme un autre de sa partition", {"uid-g1", "<P><Groupes>G2", "<P><Groupes>c"},
         u"G1 n'a pas pu être modifié : Cet article existe déjà"_qs},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBaseImportOVEssai B;
        // Only the article to be renamed gets a UID; the one whose name it will clash with is left
        // without. All four share the code c, which the lines repeat.
        for (const auto& [article, uid] : {std::pair{Diplome(B, G::Classe, u"P"_qs, {}, {}), u"uid-p"_qs},
                                           std::pair{Diplome(B, G::Classe, u"Q"_qs, {}, {}), QString()},
                                           std::pair{Diplome(B, G::TD, u"P"_qs, u"Groupes"_qs, u"G1"_qs), u"uid-g1"_qs},
                                           std::pair{Diplome(B, G::TD, u"P"_qs, u"Groupes"_qs, u"G2"_qs), QString()}}) {
            TypeRessource r = B.Base->XiRessource()->Get(article);
            r.Identifiant = uid;
            r.Code = u"c"_qs;
            B.Base->XiRessource()->ModifierCS(article, r);
        }
        const TResultat r = Importer(B, {u"ID_EXT"_qs, u"NOM"_qs, u"CODE"_qs}, {c.Ligne}, cles_rapport::Diplome);
        // Comparing the whole list also proves that the line was refused once and for this reason
        // alone.
        EXPECT_EQ(r.Messages, QStringList{c.Message});
    }
}

// The dialogs list the cursus only with modules and cursus on, the students' fields only on a
// base managing its students one by one.
TEST_F(Promotions, ChampsOffertsSelonLaBase)
{
    // Goes through the four combinations, so a filter that tied the two settings together would
    // fail at least one of them.
    for (const bool cursus : {false, true})
        for (const bool eleves : {false, true}) {
            // The trace shows the two settings as digits: 10 is cursus on and students off, 1 the
            // reverse.
            SCOPED_TRACE(int(cursus) * 10 + int(eleves));
            TContexteTypesOV contexte;
            contexte.ModulesEtCursusActives = cursus;
            contexte.GestionParEleves = eleves;
            // The same expectations are run on the export entry and on the import entry, as both
            // are registered with the same filter.
            for (const TypeEnregistrementTypeOV* e :
                 {TypeExportOVEnregistre(u"Promotions"_qs), TypeImportOVEnregistre(u"Promotions"_qs)}) {
                // Stops the test if the kind is not registered, before the pointer is used.
                ASSERT_NE(e, nullptr);
                QStringList noms;
                for (const auto& champ : e->ChampsCalcules(contexte))
                    noms << champ.NomRef;
                EXPECT_EQ(noms.contains(u"NOMCURSUS"_qs), cursus);
                EXPECT_EQ(noms.contains(u"CALCURSUS"_qs), cursus);
                EXPECT_EQ(noms.contains(u"ID_ELEVE"_qs), eleves);
                // A field tied to neither setting must be there in every combination, which shows
                // that the filter does not drop too much.
                EXPECT_TRUE(noms.contains(u"CALENDRIER"_qs));
            }
        }
}

} // namespace
} // namespace orv
